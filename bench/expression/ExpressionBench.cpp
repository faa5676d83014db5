// Nanoseconds per Value(x, y) for the twelve predefined plotter equations, beside
// muParser and beside the same formulas as plain C++, on the same grid; then a whole
// 1000 x 1000 "Calculate" for equations 0 and 6.
#include "MathGridModel.h"

#include <muParser.h>

#include <ctime>
#include <cmath>
#include <cstdio>

using namespace expr;

namespace {

constexpr int kLines = 400;
constexpr int kRounds = 15;

double atn1 = std::atan(1.0);
double ln10 = std::log(10.0);

struct Peer {
    const char* muParser; // the same formula in muParser's syntax (true is 1 there, so comparisons are negated)
    double (*plain)(double, double);
};

const Peer kPeers[] = {
    {"sin(x^2 + y^2) / (x^2 + y^2)", [](double x, double y) { return std::sin(x * x + y * y) / (x * x + y * y); }},
    {"cos(sin(x*y)) + sin(cos(x/y))", [](double x, double y) { return std::cos(std::sin(x * y)) + std::sin(std::cos(x / y)); }},
    {"3*x*y - x*x*x - y*y*y", [](double x, double y) { return 3 * x * y - x * x * x - y * y * y; }},
    {"(-(y*y <= 1) - (x*x > 1)) * sin(x-y)",
     [](double x, double y) { return (-double(y * y <= 1) - double(x * x > 1)) * std::sin(x - y); }},
    {"cos(4*(sin(x) + cos(y)))", [](double x, double y) { return std::cos(4 * (std::sin(x) + std::cos(y))); }},
    {"y * (y-1) * (y-1.1) - 10*x*x*(x*x-1)", [](double x, double y) { return y * (y - 1) * (y - 1.1) - 10 * x * x * (x * x - 1); }},
    {"acos(x*y)", [](double x, double y) { return std::acos(x * y); }},
    {"(x^(-log10(y)))^(y^(-log10(x)))",
     [](double x, double y) { return std::pow(std::pow(x, -std::log(y) / ln10), std::pow(y, -std::log(x) / ln10)); }},
    {"atan(x^y)", [](double x, double y) { return std::atan(std::pow(x, y)); }},
    {"sin(x*y)", [](double x, double y) { return std::sin(x * y); }},
    {"cos(x*y)", [](double x, double y) { return std::cos(x * y); }},
    {"tan(x*y)", [](double x, double y) { return std::tan(x * y); }},
};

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

double evaluators()
{
    std::printf("ns of thread CPU time per Value(x, y), %d x %d grid, best of %d interleaved rounds\n", kLines, kLines, kRounds);
    std::printf("%-3s %-40s %9s %9s %7s %9s %7s\n", "#", "equation", "ours", "muParser", "ratio", "plain", "ratio");
    double logRatioSum = 0;
    for (int k = 0; k < 12; ++k) {
        const Equation& e = kEquations[k];
        CExpression ours;
        ours.setExpression(QString::fromLatin1(e.text));
        double mx = 0, my = 0;
        mu::Parser mp;
        mp.DefineVar("x", &mx);
        mp.DefineVar("y", &my);
        mp.SetExpr(kPeers[k].muParser);
        double tOurs = 1e300, tMu = 1e300, tPlain = 1e300;
        // Interleaved, so that a busy machine slows all three alike.
        for (int round = 0; round < kRounds; ++round) {
            tOurs = std::min(tOurs, timeOnce(e, [&](double x, double y) {
                const double z = ours.Value(x, y).num;
                if (ours.ErrorCode() != 0) ours.ClearError();
                return z;
            }));
            tMu = std::min(tMu, timeOnce(e, [&](double x, double y) {
                mx = x;
                my = y;
                return mp.Eval();
            }));
            tPlain = std::min(tPlain, timeOnce(e, kPeers[k].plain));
        }
        logRatioSum += std::log(tOurs / tPlain);
        std::printf("%-3d %-40s %9.1f %9.1f %7.2f %9.1f %7.2f\n", k, e.text, tOurs, tMu, tOurs / tMu, tPlain,
                    tOurs / tPlain);
    }
    return std::exp(logRatioSum / 12);
}

double calculateSeconds(int equation)
{
    MathGridModel model;
    model.load();
    model.chooseEquation(equation);
    for (int axis = 0; axis < 2; ++axis) model.grid.setText(GridInfo::box(axis, GridInfo::Lines), QStringLiteral("1000"));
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

} // namespace

int main()
{
    const double geomean = evaluators();
    std::printf("geometric mean of ours / plain C++: %.2f (target <= 3)\n\n", geomean);
    for (int equation : {0, 6}) {
        const double s = calculateSeconds(equation);
        std::printf("Calculate 1000 x 1000, equation %d: %.3f s CPU (target <= 0.5 s), ratio to target %.2f\n", equation, s,
                    s / 0.5);
    }
    return 0;
}
