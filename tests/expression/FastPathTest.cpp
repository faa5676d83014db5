// The typed fast path must give exactly what the variant evaluator gives: the same
// value, kind and error, point for point, or give up.
#include "Evaluator.h"
#include "FastProgram.h"
#include "Parser.h"

#include <gtest/gtest.h>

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
            }
        }
        EXPECT_GT(ran, 0);
    }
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
