// The evaluator on the twelve predefined plotter equations, each on its own grid:
// - one point at a time, Value(x, y) beside muParser's Eval();
// - in bulk, a row of points per call, beside the same formulas as plain C++ over the
//   same arrays (one thread each; muParser's bulk mode, which takes every core, shown
//   beside in wall time);
// - a whole 1000 x 1000 "Calculate", wall time, beside muParser's bulk mode on the same
//   million points.
// Rounds are interleaved so that a busy machine slows every side alike; each figure is
// the median of the rounds with their range, a ratio the median of the rounds' own
// ratios, printed beside its goal.
#include "BatchEvaluator.h"
#include "MathGridModel.h"

#include <muParser.h>

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>
#include <utility>

using namespace expr;

namespace {

constexpr int kLines = 400;
constexpr int kRounds = 9;
constexpr int kCalculateRounds = 7;
constexpr double kSingleGoal = 0.8;   // ours / muParser, one point at a time
constexpr double kBulkGoal = 1.5;     // ours / plain C++, geometric mean
constexpr double kCalculateGoalMs = 20;

const double kLn10 = std::log(10.0);
const double kAtn1 = std::atan(1.0);

// The same formulas in muParser's syntax (true is 1 there, so comparisons are negated).
const char* const kMuParser[] = {
    "sin(x^2 + y^2) / (x^2 + y^2)",
    "cos(sin(x*y)) + sin(cos(x/y))",
    "3*x*y - x*x*x - y*y*y",
    "(-(y*y <= 1) - (x*x > 1)) * sin(x-y)",
    "cos(4*(sin(x) + cos(y)))",
    "y * (y-1) * (y-1.1) - 10*x*x*(x*x-1)",
    "acos(x*y)",
    "(x^(-log10(y)))^(y^(-log10(x)))",
    "atan(x^y)",
    "sin(x*y)",
    "cos(x*y)",
    "tan(x*y)",
};

// The evaluator's ACOS: Atn(-x / Sqr(1 - x^2)) + 2 Atn(1), its ends exact, and the
// argument itself outside the domain (where the evaluator reports an error).
inline double designAcos(double x)
{
    if (x < -1 || x > 1) return x;
    if (x == 1) return 0;
    if (x == -1) return 4 * kAtn1;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * kAtn1;
}

// The same formulas as plain C++, chosen at compile time so the compiler inlines them.
template <int K>
inline double plain(double x, double y)
{
    if constexpr (K == 0)
        return std::sin(x * x + y * y) / (x * x + y * y);
    else if constexpr (K == 1)
        return std::cos(std::sin(x * y)) + std::sin(std::cos(x / y));
    else if constexpr (K == 2)
        return 3 * x * y - x * x * x - y * y * y;
    else if constexpr (K == 3)
        return (-double(y * y <= 1) - double(x * x > 1)) * std::sin(x - y);
    else if constexpr (K == 4)
        return std::cos(4 * (std::sin(x) + std::cos(y)));
    else if constexpr (K == 5)
        return y * (y - 1) * (y - 1.1) - 10 * x * x * (x * x - 1);
    else if constexpr (K == 6)
        return designAcos(x * y);
    else if constexpr (K == 7)
        return std::pow(std::pow(x, -std::log(y) / kLn10), std::pow(y, -std::log(x) / kLn10));
    else if constexpr (K == 8)
        return std::atan(std::pow(x, y));
    else if constexpr (K == 9)
        return std::sin(x * y);
    else if constexpr (K == 10)
        return std::cos(x * y);
    else
        return std::tan(x * y);
}

// The formula over a row of points, in a loop the compiler vectorises as it does the
// evaluator's own loops, with the same wider instruction set where the processor has it.
template <int K>
void plainRow(const double* x, const double* y, double* out, int n)
{
    for (int i = 0; i < n; ++i) out[i] = plain<K>(x[i], y[i]);
}

template <int K>
__attribute__((target("avx2"))) void plainRowAvx2(const double* x, const double* y, double* out, int n)
{
    for (int i = 0; i < n; ++i) out[i] = plain<K>(x[i], y[i]);
}

volatile double sink;

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Median and range of one figure's rounds.
struct Figure {
    std::vector<double> rounds;

    void add(double v) { rounds.push_back(v); }
    double median() const
    {
        std::vector<double> r = rounds;
        std::sort(r.begin(), r.end());
        const std::size_t n = r.size();
        return n % 2 ? r[n / 2] : (r[n / 2 - 1] + r[n / 2]) / 2;
    }
    double low() const { return *std::min_element(rounds.begin(), rounds.end()); }
    double high() const { return *std::max_element(rounds.begin(), rounds.end()); }
};

// The equation's grid, row by row: the x of every column, and each row's y.
struct Grid {
    std::vector<double> xs;
    std::vector<double> ys;

    explicit Grid(const Equation& e, int lines)
    {
        const double x0 = std::atof(e.xMin), y0 = std::atof(e.yMin);
        const double dx = (std::atof(e.xMax) - x0) / (lines - 1), dy = (std::atof(e.yMax) - y0) / (lines - 1);
        for (int i = 0; i < lines; ++i) {
            xs.push_back(x0 + i * dx);
            ys.push_back(y0 + i * dy);
        }
    }
};

struct Sides {
    const Grid grid;
    CExpression ours;
    std::optional<BatchEvaluator> batch;
    mu::Parser muPoint;
    mu::Parser muBulk;
    double mx = 0, my = 0;
    std::vector<double> rowX, rowY, values;
    std::vector<uint8_t> errors;
    std::vector<double> gridX, gridY, gridValues;   // every point, for muParser's bulk mode

    explicit Sides(int k)
        : grid(kEquations[k], kLines), rowX(grid.xs), rowY(kLines), values(kLines), errors(kLines),
          gridValues(kLines * kLines)
    {
        for (double y : grid.ys)
            for (double x : grid.xs) {
                gridX.push_back(x);
                gridY.push_back(y);
            }
        ours.setExpression(QString::fromLatin1(kEquations[k].text));
        batch = BatchEvaluator::of(ours);
        muPoint.DefineVar("x", &mx);
        muPoint.DefineVar("y", &my);
        muPoint.SetExpr(kMuParser[k]);
        muBulk.DefineVar("x", gridX.data());
        muBulk.DefineVar("y", gridY.data());
        muBulk.SetExpr(kMuParser[k]);
    }

    double oursAt(double x, double y)
    {
        const double z = ours.Value(x, y).num;
        if (ours.ErrorCode() != 0) {
            ours.ClearError();
            return std::nan("");
        }
        return z;
    }
    double muAt(double x, double y)
    {
        mx = x;
        my = y;
        return muPoint.Eval();
    }

    // muParser's bulk mode over the whole grid in one call, on all cores: wall time.
    double muWholeGrid()
    {
        const double start = wallSeconds();
        muBulk.Eval(gridValues.data(), int(gridValues.size()));
        const double ns = (wallSeconds() - start) * 1e9;
        sink = gridValues[gridValues.size() / 2];
        return ns / double(gridValues.size());
    }

    // Nanoseconds per point of one pass over the grid, point by point.
    template <class F>
    double perPoint(F&& f)
    {
        double sum = 0;
        const double start = threadSeconds();
        for (double y : grid.ys)
            for (double x : grid.xs) sum += f(x, y);
        const double ns = (threadSeconds() - start) * 1e9;
        sink = sum;
        return ns / (kLines * kLines);
    }

    // The same in bulk: `row` fills `values` for the columns of one row.
    template <class Row>
    double perRow(Row&& row)
    {
        double sum = 0;
        const double start = threadSeconds();
        for (double y : grid.ys) {
            std::fill(rowY.begin(), rowY.end(), y);
            row();
            sum += values[kLines / 2];
        }
        const double ns = (threadSeconds() - start) * 1e9;
        sink = sum;
        return ns / (kLines * kLines);
    }
};

bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// Before any timing: the sides give the same value at every point where ours gives one
// (ours reports an error where the others give NaN or infinity).
template <int K>
bool valuesAgree(Sides& s)
{
    for (int j = 0; j < kLines; j += 7)
        for (int i = 0; i < kLines; i += 7) {
            const double x = s.grid.xs[std::size_t(i)], y = s.grid.ys[std::size_t(j)];
            const double a = s.oursAt(x, y), b = s.muAt(x, y), c = plain<K>(x, y);
            if (std::isnan(a) || !std::isfinite(c)) continue;
            if (!same(a, b) || !same(a, c)) {
                std::fprintf(stderr, "equation %d at (%g, %g): ours %.17g, muParser %.17g, plain %.17g\n", K, x, y, a,
                             b, c);
                return false;
            }
        }
    return true;
}

void printFigure(const Figure& f) { std::printf(" %7.1f [%5.1f-%6.1f]", f.median(), f.low(), f.high()); }

template <int K>
double equation(bool& agree, double& worstSingle)
{
    Sides s(K);
    agree = s.batch && valuesAgree<K>(s) && agree;
    Figure ours, mu, oursBulk, plainBulk, muBulk, singleRatio, bulkRatio;
    for (int round = 0; round < kRounds; ++round) {
        ours.add(s.perPoint([&](double x, double y) {
            const double z = s.ours.Value(x, y).num;
            if (s.ours.ErrorCode() != 0) s.ours.ClearError();
            return z;
        }));
        mu.add(s.perPoint([&](double x, double y) { return s.muAt(x, y); }));
        oursBulk.add(
            s.perRow([&] { s.batch->run(s.rowX.data(), s.rowY.data(), kLines, s.values.data(), s.errors.data()); }));
        const auto row = __builtin_cpu_supports("avx2") ? &plainRowAvx2<K> : &plainRow<K>;
        plainBulk.add(s.perRow([&] { row(s.rowX.data(), s.rowY.data(), s.values.data(), kLines); }));
        muBulk.add(s.muWholeGrid());
        singleRatio.add(ours.rounds.back() / mu.rounds.back());
        bulkRatio.add(oursBulk.rounds.back() / plainBulk.rounds.back());
    }
    const double single = singleRatio.median();
    const double bulk = bulkRatio.median();
    worstSingle = std::max(worstSingle, single);
    std::printf("%2d %-38s", K, kEquations[K].text);
    printFigure(ours);
    printFigure(mu);
    std::printf(" %5.2f %s |", single, single <= kSingleGoal ? "met" : "NOT");
    printFigure(oursBulk);
    printFigure(plainBulk);
    std::printf(" %5.2f |", bulk);
    printFigure(muBulk);
    std::printf("\n");
    return std::log(bulk);
}

template <int... K>
void evaluators(std::integer_sequence<int, K...>, bool& agree)
{
    std::printf("Evaluator, ns per point on each equation's %d x %d grid; median [range] of %d interleaved rounds;\n"
                "one thread, thread CPU time, except muParser's bulk mode (the whole grid in one call on all\n"
                "cores, wall time); the bulk loops of both sides vectorised alike\n",
                kLines, kLines, kRounds);
    std::printf("%2s %-38s %23s %23s %11s | %23s %23s %5s | %23s\n", "#", "equation", "ours, one point",
                "muParser, one point", "ratio", "ours, bulk", "plain C++, bulk", "ratio", "muParser bulk (wall)");
    double worstSingle = 0;
    double logRatioSum = 0;
    ((logRatioSum += equation<K>(agree, worstSingle)), ...);   // in order: the comma sequences them
    const double geomean = std::exp(logRatioSum / sizeof...(K));
    std::printf("one point: worst ratio to muParser %.2f (goal <= %.1f on every equation): %s\n", worstSingle,
                kSingleGoal, worstSingle <= kSingleGoal ? "met" : "NOT met");
    std::printf("bulk: geometric mean of ours / plain C++ %.2f (goal <= %.1f): %s\n\n", geomean, kBulkGoal,
                geomean <= kBulkGoal ? "met" : "NOT met");
}

// A loaded plotter on equation `k` with 1000 lines each way.
struct Plotter {
    MathGridModel model;
    QImage shown{369, 601, QImage::Format_RGB32};

    explicit Plotter(int k)
    {
        model.load();
        model.chooseEquation(k);
        for (int axis = 0; axis < 2; ++axis)
            model.grid.setText(GridInfo::box(axis, GridInfo::Lines), QStringLiteral("1000"));
    }
    // "Calculate", then the map drawn into the picture box as the window draws it.
    double calculateMs()
    {
        const double start = wallSeconds();
        model.calculate([](const QString&) {});
        QPainter(&shown).drawImage(shown.rect(), model.map);
        return (wallSeconds() - start) * 1e3;
    }
};

// muParser's bulk mode over the same million points, in wall time.
double muBulkMs(int k)
{
    const Equation& e = kEquations[k];
    const Grid g(e, 1000);
    std::vector<double> xs, ys, out(1'000'000);
    for (double x : g.xs)
        for (double y : g.ys) {
            xs.push_back(x);
            ys.push_back(y);
        }
    mu::Parser p;
    p.DefineVar("x", xs.data());
    p.DefineVar("y", ys.data());
    p.SetExpr(kMuParser[k]);
    const double start = wallSeconds();
    p.Eval(out.data(), int(out.size()));
    const double ms = (wallSeconds() - start) * 1e3;
    sink = out[out.size() / 2];
    return ms;
}

void calculate()
{
    std::printf("Plotter \"Calculate\" at 1000 x 1000 with the map drawn, wall ms, median [range] of %d interleaved "
                "rounds, %u cores\n",
                kCalculateRounds, std::thread::hardware_concurrency());
    std::printf("%2s %-38s %23s %6s | %23s\n", "#", "equation", "ours", "goal", "muParser bulk, same points");
    std::vector<Plotter> plotters;
    for (int k = 0; k < 12; ++k) plotters.emplace_back(k);
    std::vector<Figure> ours(12), mu(12);
    for (int round = 0; round < kCalculateRounds; ++round)
        for (int k = 0; k < 12; ++k) {
            ours[std::size_t(k)].add(plotters[std::size_t(k)].calculateMs());
            mu[std::size_t(k)].add(muBulkMs(k));
        }
    double worst = 0;
    for (int k = 0; k < 12; ++k) {
        std::printf("%2d %-38s", k, kEquations[k].text);
        printFigure(ours[std::size_t(k)]);
        std::printf(" <= %2.0f |", kCalculateGoalMs);
        printFigure(mu[std::size_t(k)]);
        std::printf("\n");
        worst = std::max(worst, ours[std::size_t(k)].median());
    }
    std::printf("Calculate: slowest equation %.1f ms (goal <= %.0f ms on every equation): %s\n", worst,
                kCalculateGoalMs, worst <= kCalculateGoalMs ? "met" : "NOT met");
}

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // An argument picks one part: "evaluator" or "calculate".
    const QString part = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool agree = true;
    if (part != QLatin1String("calculate")) evaluators(std::make_integer_sequence<int, 12>(), agree);
    if (!agree) {
        std::fprintf(stderr, "the sides disagree: the figures above compare different work\n");
        return 1;
    }
    if (part != QLatin1String("evaluator")) calculate();
    return 0;
}
