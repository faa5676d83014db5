// Nanoseconds per Value(x, y) for the twelve predefined plotter equations, beside
// muParser and beside the same formulas as plain C++, on the same grid; then a whole
// 1000 x 1000 "Calculate" for equations 0 and 6.
#include "MathGridModel.h"

#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

using namespace expr;

namespace {

constexpr int kLines = 400;
constexpr int kRounds = 15;

double ln10 = std::log(10.0);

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

// The same formulas as plain C++, chosen at compile time so the compiler inlines them.
template <int K>
double plain(double x, double y)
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
        return std::acos(x * y);
    else if constexpr (K == 7)
        return std::pow(std::pow(x, -std::log(y) / ln10), std::pow(y, -std::log(x) / ln10));
    else if constexpr (K == 8)
        return std::atan(std::pow(x, y));
    else if constexpr (K == 9)
        return std::sin(x * y);
    else if constexpr (K == 10)
        return std::cos(x * y);
    else
        return std::tan(x * y);
}

volatile double sink;

// Time this thread spent running, so that other work on a busy machine does not count.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One pass over the equation's own grid, in nanoseconds per point.
template <class F>
double timeOnce(const Equation& e, F&& f)
{
    const double x0 = std::atof(e.xMin), y0 = std::atof(e.yMin);
    const double dx = (std::atof(e.xMax) - x0) / (kLines - 1), dy = (std::atof(e.yMax) - y0) / (kLines - 1);
    double sum = 0;
    const double start = cpuSeconds();
    for (int i = 0; i < kLines; ++i)
        for (int j = 0; j < kLines; ++j) sum += f(x0 + i * dx, y0 + j * dy);
    const double ns = (cpuSeconds() - start) * 1e9;
    sink = sum;
    return ns / (kLines * kLines);
}

bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

struct Sides {
    CExpression ours;
    mu::Parser mu;
    double mx = 0, my = 0;

    explicit Sides(int k)
    {
        ours.setExpression(QString::fromLatin1(kEquations[k].text));
        mu.DefineVar("x", &mx);
        mu.DefineVar("y", &my);
        mu.SetExpr(kMuParser[k]);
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
        return mu.Eval();
    }
};

// Before any timing: the three sides give the same value at every point of the grid
// where ours gives one (ours reports an error where the others give NaN or infinity).
template <int K>
bool valuesAgree(Sides& s)
{
    const Equation& e = kEquations[K];
    const double x0 = std::atof(e.xMin), y0 = std::atof(e.yMin);
    const double dx = (std::atof(e.xMax) - x0) / (kLines - 1), dy = (std::atof(e.yMax) - y0) / (kLines - 1);
    for (int i = 0; i < kLines; i += 7)
        for (int j = 0; j < kLines; j += 7) {
            const double x = x0 + i * dx, y = y0 + j * dy;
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

template <int K>
double evaluator(bool& agree)
{
    const Equation& e = kEquations[K];
    Sides s(K);
    agree = valuesAgree<K>(s) && agree;
    double tOurs = 1e300, tMu = 1e300, tPlain = 1e300;
    // Interleaved, so that a busy machine slows all three alike.
    for (int round = 0; round < kRounds; ++round) {
        tOurs = std::min(tOurs, timeOnce(e, [&](double x, double y) {
                             const double z = s.ours.Value(x, y).num;
                             if (s.ours.ErrorCode() != 0) s.ours.ClearError();
                             return z;
                         }));
        tMu = std::min(tMu, timeOnce(e, [&](double x, double y) { return s.muAt(x, y); }));
        tPlain = std::min(tPlain, timeOnce(e, [](double x, double y) { return plain<K>(x, y); }));
    }
    std::printf("%-3d %-40s %9.1f %9.1f %7.2f %9.1f %7.2f\n", K, e.text, tOurs, tMu, tOurs / tMu, tPlain,
                tOurs / tPlain);
    return std::log(tOurs / tPlain);
}

template <int... K>
double evaluators(std::integer_sequence<int, K...>, bool& agree)
{
    std::printf("ns of thread CPU time per Value(x, y), %d x %d grid, best of %d interleaved rounds\n", kLines, kLines,
                kRounds);
    std::printf("%-3s %-40s %9s %9s %7s %9s %7s\n", "#", "equation", "ours", "muParser", "ratio", "plain", "ratio");
    double logRatioSum = 0;
    ((logRatioSum += evaluator<K>(agree)), ...);   // in order: the comma sequences them
    return std::exp(logRatioSum / sizeof...(K));
}

double calculateSeconds(int equation)
{
    MathGridModel model;
    model.load();
    model.chooseEquation(equation);
    for (int axis = 0; axis < 2; ++axis)
        model.grid.setText(GridInfo::box(axis, GridInfo::Lines), QStringLiteral("1000"));
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        const double start = cpuSeconds();
        model.calculate([](const QString&) {});
        // The window then shows the map scaled to the picture box.
        const QImage shown = model.map.scaled(369, 601, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        best = std::min(best, cpuSeconds() - start);
        sink = shown.pixel(0, 0);
    }
    return best;
}

}   // namespace

int main()
{
    bool agree = true;
    const double geomean = evaluators(std::make_integer_sequence<int, 12>(), agree);
    if (!agree) {
        std::fprintf(stderr, "the three sides disagree: the figures above compare different work\n");
        return 1;
    }
    std::printf("values of ours, muParser and plain C++ agree on every equation\n");
    std::printf("geometric mean of ours / plain C++: %.2f (target <= 3)\n\n", geomean);
    for (int equation : {0, 6}) {
        const double s = calculateSeconds(equation);
        std::printf("Calculate 1000 x 1000, equation %d: %.3f s CPU (target <= 0.5 s), ratio to target %.2f\n",
                    equation, s, s / 0.5);
    }
    return 0;
}
