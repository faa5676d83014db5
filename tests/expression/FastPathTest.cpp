// The typed fast path must give exactly what the variant evaluator gives: the same
// value, kind and error, point for point, or give up.
#include "Evaluator.h"
#include "FastProgram.h"
#include "Parser.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <bit>

using namespace expr;

namespace {

struct Compiled {
    PostfixList list;
    std::vector<std::shared_ptr<CVariable>> variables;   // in sorted order: x, y
};

Compiled compile(const char* text)
{
    Compiled c;
    for (const char* name : {"x", "y"}) c.variables.push_back(std::make_shared<CVariable>(QString::fromLatin1(name)));
    ErrorState error;
    parse(QString::fromLatin1(text), c.list, error,
          [&](const QString& name) { return name.toUpper() == QStringLiteral("X") ? c.variables[0] : c.variables[1]; });
    EXPECT_EQ(error.code, 0) << text;
    return c;
}

const char* const kTyped[] = {
    "Sin(x^2 + Y^2) / (x^2 + Y^2)",
    "COS(SIN(X*Y)) + SIN(COS(X/Y))",
    "3*X*Y - X*X*X - Y*Y*Y",
    "((Y*Y <=1) + (X*X >1)) * SIN(X-Y)",
    "COS(4*(SIN(X) + COS(Y)))",
    "Y * (Y-1) * (Y-1.1) - 10*X*X*(X*X-1)",
    "ACOS(X*Y)",
    "POW(POW(X, -LOG(Y)), POW(Y, -LOG(X)))",
    "ATAN(POW(X, Y))",
    "SIN(X*Y)",
    "COS(X*Y)",
    "TAN(X*Y)",
    "x > y",
    "IIF(x > y, x, y) + MIN(x, y) * MAX(x, 2.5)",
    "-x + ABS(y) - INT(x) * FIX(y) + SGN(x) * SQR(y)",
    "LN(x) + EXP(y) + ASIN(x) + ATN(y) + SEC(x) - CSC(y) + COT(x)",
    "SIN_D(x) + COS_D(y) * TAN_D(x) + PI * DEG / RAD",
    "x / y",
    "x ^ y",
    "((x = y) + (x <> y) * (x >= y) - (x < 1)) * x",
    // Parts that come again are computed once, except those that can name an error.
    "x*y + SIN(x*y) - x*y*(x*y) / (1 + x*y)",
    "LOG(x) + LN(y) + LOG(x)",
};

TEST(FastPath, MatchesTheVariantEvaluatorEverywhere)
{
    const double samples[] = {0, -0.0, 1, -1, 0.5, -2.5, 3, 1e-300, 1e300, -1e300, 7.25, 1e10};
    for (const char* text : kTyped) {
        SCOPED_TRACE(text);
        Compiled c = compile(text);
        const auto fast = FastProgram::compile(c.list);
        ASSERT_TRUE(fast.has_value());
        int ran = 0;
        for (double x : samples) {
            for (double y : samples) {
                c.variables[0]->Value.setReal(x);
                c.variables[1]->Value.setReal(y);
                double r = 0;
                numeric::Domain domain = numeric::Domain::None;
                if (!fast->run(r, domain)) continue;
                ++ran;
                ErrorState slowError;
                const Variant slow = evaluatePostfix(c.list, slowError);
                EXPECT_EQ(slow.kind, fast->boolean() ? Kind::Boolean : Kind::Double) << x << ", " << y;
                EXPECT_EQ(std::bit_cast<uint64_t>(slow.num), std::bit_cast<uint64_t>(r)) << x << ", " << y;
                EXPECT_EQ(slowError.code, domain == numeric::Domain::None ? 0 : 5) << x << ", " << y;
                if (slowError.code == 5) {
                    EXPECT_EQ(slowError.evaluationMessage, uint8_t(domain)) << x << ", " << y;
                }
            }
        }
        EXPECT_GT(ran, 0);
    }
}

// Every operator and function, with every kind of operand in every place the typed form
// folds differently (variable, constant, whole number, comparison, computed value): the
// typed form compiles exactly when the variant evaluator's result is a double or a
// boolean it can predict, and then agrees with it. The IIF probe sees the operator's own
// kind, which the whole expression's kind can hide.
struct Operand {
    const char* text;
    Kind kind;
};

const Operand kOperands[] = {
    {"x", Kind::Double},        {"0.5", Kind::Double},     {"2", Kind::Long},
    {"(x > y)", Kind::Boolean}, {"(x * 1)", Kind::Double},
};

const char* const kBinary[] = {"%1 ^ %2", "%1 * %2",     "%1 / %2",     "%1 + %2",    "%1 - %2",
                               "%1 = %2", "%1 <> %2",    "%1 <= %2",    "%1 < %2",    "%1 >= %2",
                               "%1 > %2", "POW(%1, %2)", "MIN(%1, %2)", "MAX(%1, %2)"};
const char* const kUnary[] = {"-%1",      "ABS(%1)",   "INT(%1)",   "FIX(%1)",  "SGN(%1)",  "SQR(%1)",
                              "LOG(%1)",  "LN(%1)",    "EXP(%1)",   "SIN(%1)",  "ASIN(%1)", "COS(%1)",
                              "ACOS(%1)", "TAN(%1)",   "ATN(%1)",   "ATAN(%1)", "SEC(%1)",  "CSC(%1)",
                              "COT(%1)",  "SIN_D(%1)", "COS_D(%1)", "TAN_D(%1)"};

// At each point (the comparison true, then false) where the variant evaluator gives a
// value and the typed form does not give up on a failing step, both must agree on the
// kind and the value. A step that fails keeps the variant evaluator's accumulator as it
// was, so only such points say what kind the operator gives.
void checkKind(const QString& text, bool mixedOperands)
{
    SCOPED_TRACE(text.toStdString());
    Compiled c = compile(text.toLatin1().constData());
    Compiled probe = compile(QStringLiteral("IIF(x > y, %1, x)").arg(text).toLatin1().constData());
    const auto fast = FastProgram::compile(c.list);
    const auto probeFast = FastProgram::compile(probe.list);
    int agreed = 0;
    for (const auto& [x, y] : {std::pair{0.75, 0.25}, std::pair{0.25, 0.75}}) {
        c.variables[0]->Value.setReal(x);
        c.variables[1]->Value.setReal(y);
        ErrorState error;
        const Variant slow = evaluatePostfix(c.list, error);
        double r = 0;
        numeric::Domain domain = numeric::Domain::None;
        const bool ran = fast && fast->run(r, domain) && domain == numeric::Domain::None;
        if (error.code != 0) {
            EXPECT_FALSE(ran) << x;
            continue;
        }
        if (fast && !ran) continue;
        // MIN and MAX of mixed kinds take the kind of whichever operand wins: no fixed kind.
        const bool predictable = (slow.kind == Kind::Double || slow.kind == Kind::Boolean) && !mixedOperands;
        EXPECT_EQ(fast.has_value(), predictable) << x;
        EXPECT_EQ(probeFast.has_value(), predictable && slow.kind == Kind::Double) << x;
        if (fast) {
            EXPECT_EQ(fast->boolean(), slow.kind == Kind::Boolean) << x;
            EXPECT_EQ(std::bit_cast<uint64_t>(slow.num), std::bit_cast<uint64_t>(r)) << x;
        }
        ++agreed;
    }
    // Outside the function's domain at both points: nothing to compare.
    const QStringList nowhere = {"ASIN(2)", "ACOS(2)", "LOG((x > y))", "LN((x > y))"};
    if (agreed == 0) {
        EXPECT_TRUE(nowhere.contains(text));
    }
}

TEST(FastPath, PredictsEachOperatorsKindLikeTheVariantEvaluator)
{
    for (const char* form : kBinary) {
        const bool minMax = QString::fromLatin1(form).startsWith(QLatin1String("M"));
        for (const Operand& a : kOperands)
            for (const Operand& b : kOperands)
                checkKind(QString::fromLatin1(form).arg(QLatin1String(a.text), QLatin1String(b.text)),
                          minMax && a.kind != b.kind);
    }
    for (const char* form : kUnary)
        for (const Operand& a : kOperands) checkKind(QString::fromLatin1(form).arg(QLatin1String(a.text)), false);
}

TEST(FastPath, StaysOutOfTextAndWholeNumberResults)
{
    for (const char* text : {"x & y", "LEN(x)", "1 + 2", "x \\ y", "SGN(x)", "IIF(x, 1, y)", "'a' < x", "x AND y"}) {
        Compiled c = compile(text);
        EXPECT_FALSE(FastProgram::compile(c.list).has_value()) << text;
    }
}

TEST(FastPath, GivesUpUnlessEveryVariableHoldsADouble)
{
    Compiled c = compile("x * y");
    const auto fast = FastProgram::compile(c.list);
    ASSERT_TRUE(fast.has_value());
    c.variables[0]->Value = Variant::longValue(2);
    c.variables[1]->Value.setReal(3);
    double r = 0;
    numeric::Domain domain{};
    EXPECT_FALSE(fast->run(r, domain));
    c.variables[0]->Value.setReal(2);
    EXPECT_TRUE(fast->run(r, domain));
    EXPECT_EQ(r, 6);
}

}   // namespace
