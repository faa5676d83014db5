// Batch evaluation gives every point exactly what Value(x, y) followed by ClearError
// gives it, the number bit for bit and the error alike, on every plotter equation and
// every expression of the fuzzing corpus; and the plot grid, spread over threads, holds
// at every point what the point-by-point algorithm stores there.
#include "BatchEvaluator.h"
#include "Evaluator.h"
#include "MathGridModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace expr;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Ordinary values, the edges of the functions' domains, extremes and non-finite values.
const double kValues[] = {-3, -2.5,   -1,    -0.5,   -0.0, 0,    0.5,   1,           2,
                          3,  1e-300, 1e300, -1e300, 7.25, kInf, -kInf, std::nan("")};

struct Case {
    QString text;
    std::vector<double> values;   // grid values besides kValues
};

// The corpus inputs are a byte of kinds, two doubles, then the expression text.
std::vector<Case> corpus()
{
    std::vector<Case> cases;
    const QDir dir(QStringLiteral(TZ_EXPRESSION_CORPUS));
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray data = f.readAll();
        Case c{QString::fromUtf8(data), {}};
        if (data.size() >= 17) {
            double raw[2];
            std::memcpy(raw, data.constData() + 1, sizeof raw);
            c = {QString::fromUtf8(data.mid(17)), {raw[0], raw[1]}};
        }
        cases.push_back(c);
    }
    return cases;
}

// Runs the batch over every pair of values, then Value point by point; false when the
// expression has no batch form.
bool batchMatchesSingle(CExpression& e, const std::vector<double>& extra)
{
    auto batch = BatchEvaluator::of(e);
    if (!batch) return false;
    std::vector<double> values(std::begin(kValues), std::end(kValues));
    values.insert(values.end(), extra.begin(), extra.end());
    std::vector<double> xs, ys;
    for (double x : values)
        for (double y : values) {
            xs.push_back(x);
            ys.push_back(y);
        }
    std::vector<double> z(xs.size());
    std::vector<uint8_t> errors(xs.size());
    batch->run(xs.data(), ys.data(), xs.size(), z.data(), errors.data());
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const auto single = toNumber(e.Value(xs[k], ys[k]));
        if (!single) {
            ADD_FAILURE() << "a batch form's result is always a number";
            continue;
        }
        EXPECT_EQ(std::bit_cast<uint64_t>(z[k]), std::bit_cast<uint64_t>(*single))
            << "at " << xs[k] << ", " << ys[k] << ": batch " << z[k] << ", single " << *single;
        EXPECT_EQ(e.ErrorCode(), errors[k] ? 5 : 0) << "at " << xs[k] << ", " << ys[k];
        EXPECT_EQ(e.ErrorDescription(), kEvaluationMessages[errors[k]]) << "at " << xs[k] << ", " << ys[k];
        e.ClearError();
    }
    return true;
}

TEST(Batch, GivesEveryPointWhatValueGivesItOnEveryPlotterEquation)
{
    for (const Equation& equation : kEquations) {
        SCOPED_TRACE(equation.text);
        CExpression e;
        e.setExpression(QString::fromLatin1(equation.text));
        const double bounds[] = {std::atof(equation.xMin), std::atof(equation.xMax), std::atof(equation.yMin),
                                 std::atof(equation.yMax)};
        EXPECT_TRUE(batchMatchesSingle(e, {bounds, bounds + 4})) << "every plotter equation has a batch form";
    }
}

TEST(Batch, GivesEveryPointWhatValueGivesItOnTheCorpus)
{
    // Beside the corpus: steps that fail or report errors mid-way, booleans, whole numbers.
    std::vector<Case> cases = corpus();
    for (const char* text :
         {"1 / x + y", "x ^ y - EXP(x * y)", "LOG(x) + LN(y) * ASIN(x) - ACOS(y)", "LOG((x > y)) + x", "-(x > y) * y",
          "IIF(x >= y, x / y, SQR(y))", "SEC(x) + COT(y)", "POW(x, 0.5) * MIN(x, y) / MAX(x, y)", "(x < y) = (x <> 0)"})
        cases.push_back({QString::fromLatin1(text), {}});
    int compared = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        CExpression e;
        try {
            e.setExpression(c.text);
        } catch (const ExpressionFailure&) {
            continue;
        }
        compared += batchMatchesSingle(e, c.values);
    }
    EXPECT_GE(compared, 20) << "most of the corpus has a batch form";
}

TEST(Batch, AThirdVariableIsAConstantOfTheBatchIfItHoldsAFiniteDouble)
{
    CExpression e;
    e.setExpression(QStringLiteral("x * y + z"));
    EXPECT_FALSE(BatchEvaluator::of(e).has_value()) << "z is still empty";
    e.Variable(QStringLiteral("z"))->Value = Variant::real(kInf);
    EXPECT_FALSE(BatchEvaluator::of(e).has_value());
    e.Variable(QStringLiteral("z"))->Value = Variant::real(2.5);
    EXPECT_TRUE(batchMatchesSingle(e, {}));
    e.setExpression(QStringLiteral("x & y"));
    EXPECT_FALSE(BatchEvaluator::of(e).has_value()) << "a text comes out";
}

// The point-by-point algorithm: column after column, an error or a z <= 0 on a log scale
// makes a hole, and a z that is no number keeps the previous point's.
std::vector<double> storedPointByPoint(CExpression& e, const GridLayout& g)
{
    std::vector<double> out(std::size_t(g.nx) * std::size_t(g.ny));
    double z = 0;
    for (int i = 1; i <= g.nx; ++i)
        for (int j = 1; j <= g.ny; ++j) {
            if (const auto n = toNumber(e.Value(g.x0 + (i - 1) * g.dx, g.y0 + (j - 1) * g.dy))) z = *n;
            double v = z;
            if (e.ErrorCode() != 0) {
                e.ClearError();
                v = kHole;
            } else if (g.logScale) {
                v = z > 0 ? std::log(z) / std::log(10.0) : kHole;
            }
            out[std::size_t(j - 1) * std::size_t(g.nx) + std::size_t(i - 1)] = std::clamp(v, -kExtreme, kExtreme);
        }
    return out;
}

TEST(Batch, ThePlotGridOnTwoThreadsHoldsWhatPointByPointGives)
{
    std::vector<const char*> texts;
    for (const Equation& equation : kEquations) texts.push_back(equation.text);
    texts.push_back("IIF(x > 0, x * y, \"a\")");   // no batch form: one point after another
    for (const char* text : texts) {
        for (bool logScale : {false, true}) {
            SCOPED_TRACE(std::string(text) + (logScale ? ", log scale" : ""));
            const GridLayout layout{230, 210, -2.5, -1.75, 0.0217, 0.0191, logScale};
            CExpression e;
            e.setExpression(QString::fromLatin1(text));
            PlotGrid grid;
            int reports = 0;
            grid.compute(
                e, layout, [&](int) { ++reports; }, 2);
            EXPECT_GT(reports, 0);
            const std::vector<double> expected = storedPointByPoint(e, layout);
            int differences = 0;
            for (int j = 1; j <= layout.ny; ++j)
                for (int i = 1; i <= layout.nx; ++i)
                    differences += std::bit_cast<uint64_t>(grid.value(i, j)) !=
                                   std::bit_cast<uint64_t>(expected[std::size_t(j - 1) * 230 + std::size_t(i - 1)]);
            EXPECT_EQ(differences, 0);
            EXPECT_EQ(grid.zMin(), *std::min_element(expected.begin(), expected.end()));
            EXPECT_EQ(grid.zMax(), *std::max_element(expected.begin(), expected.end()));
        }
    }
}

}   // namespace
