// Every documented example and edge case of the evaluator, one row each: the
// expression, the variable values by position, and what the object reports.
#include "CExpression.h"

#include <gtest/gtest.h>

using expr::CExpression;
using expr::Kind;
using expr::Variant;

namespace {

// One row of the table: the expression, the values given in order to Variable(1), Variable(2) and
// so on, then the expected ErrorCode, ErrorDescription, ErrorPos, result text as formatted by
// textOf, and result kind. Rows without an error expect an empty description and position 0.
struct Case {
    const char* expression;
    std::vector<Variant> values;
    // The table pairs each code with its text: 0 with no error, 1 with the syntax messages, 3 with
    // "Unknown operator", 4 with a wrong argument count and 5 with the checked run-time failures.
    int code;
    const char* description;
    // Counts from 1 and may point one past the text, as for "(1+2", which has 4 characters and
    // reports 5. Rows with code 5 expect 0 here because evaluation has gone on past the failing
    // step.
    int position;
    // Still set for code 5 rows: "1/0 + 5" reports the division error yet yields 5, since the
    // failed division leaves the accumulator holding its right operand and the addition then runs.
    const char* value;
    Kind kind;
};

// L, D and T build the Variant kinds that rows assign to variables: a long, a double and a text
// from UTF-8.
Variant L(int v) { return Variant::longValue(v); }
Variant D(double v) { return Variant::real(v); }
Variant T(const char* v) { return Variant::string(QString::fromUtf8(v)); }

// Shared by the rows whose syntax error carries no detail after the colon, such as "2MOD3" at
// position 2.
const char* const kSyntax = "Syntax Error";

// Each row becomes one test instance, so rows are independent and their order does not matter. For
// example, "2^3^2" expects 64 because the powers group from the left: 2^3 = 8, then 8^2 = 64.
// "-2^2" expects 4 because the minus applies to 2 before the power.
const Case kCases[] = {
    // precedence, associativity, prefix operators
    {"2^3^2", {}, 0, "", 0, "64", Kind::Double},
    {"-2^2", {}, 0, "", 0, "4", Kind::Double},
    {"-x^2", {L(2)}, 0, "", 0, "-4", Kind::Double},
    {"-x*3", {D(2)}, 0, "", 0, "-6", Kind::Double},
    {"2*-3", {}, 0, "", 0, "-6", Kind::Long},
    {"--2", {}, 0, "", 0, "2", Kind::Long},
    {"+5", {}, 0, "", 0, "5", Kind::Long},
    {"NOT a = b", {L(1), L(2)}, 0, "", 0, "True", Kind::Boolean},
    {"NOT a AND b", {L(0), L(6)}, 0, "", 0, "6", Kind::Long},
    {"1 + 2 * 3 - 4 / 8", {}, 0, "", 0, "6.5", Kind::Double},
    {"2 + 3 & 4", {}, 0, "", 0, "54", Kind::Text},
    // MOD, AND, OR, XOR need a blank or bracket on both sides
    {"2 MOD 3", {}, 0, "", 0, "2", Kind::Long},
    {"(5)MOD(3)", {}, 0, "", 0, "2", Kind::Long},
    {"2MOD3", {}, 1, kSyntax, 2, "", Kind::Empty},
    {"1 ORX", {}, 1, kSyntax, 3, "", Kind::Empty},
    // functions and constants
    {"sin x", {}, 1, "Syntax Error: missing brackets", 1, "", Kind::Empty},
    {"pi", {}, 0, "", 0, "3.14159265358979", Kind::Double},
    {"pi()", {}, 0, "", 0, "3.14159265358979", Kind::Double},
    {"DEG * 180", {}, 0, "", 0, "3.14159265358979", Kind::Double},
    {"RAD", {}, 0, "", 0, "57.2957795130823", Kind::Double},
    {"ASIN(1)", {}, 0, "", 0, "1.5707963267949", Kind::Double},
    {"ACOS(-1)", {}, 0, "", 0, "3.14159265358979", Kind::Double},
    {"ACOS(0.5)", {}, 0, "", 0, "1.0471975511966", Kind::Double},
    {"LOG(1000)", {}, 0, "", 0, "3", Kind::Double},
    {"SIN_D(30) + COS_D(60)", {}, 0, "", 0, "1", Kind::Double},
    {"SEC(0) + CSC(PI/2) + COT(PI/4)", {}, 0, "", 0, "3", Kind::Double},
    {"ABS(-3) + INT(-2.5) + FIX(-2.5)", {}, 0, "", 0, "-2", Kind::Double},
    {"ABS(-3)", {}, 0, "", 0, "3", Kind::Long},
    {"SGN(-7.5)", {}, 0, "", 0, "-1", Kind::Integer},
    {"POW(2, 10)", {}, 0, "", 0, "1024", Kind::Double},
    {"MIN(3, 2)", {}, 0, "", 0, "2", Kind::Long},
    {"MAX(3, 2.5)", {}, 0, "", 0, "3", Kind::Long},
    {"IIF(1>0, 10, 20)", {}, 0, "", 0, "10", Kind::Long},
    {"IIF(x, 10, 20)", {}, 0, "", 0, "20", Kind::Long},
    {"MID(\"abcdef\", 2, 3)", {}, 0, "", 0, "bcd", Kind::Text},
    {"LEFT(\"abcdef\", 2) & RIGHT(\"abcdef\", 9)", {}, 0, "", 0, "ababcdef", Kind::Text},
    {"INSTR(4, \"abcabc\", \"c\") + INSTR(1, \"abc\", \"x\")", {}, 0, "", 0, "6", Kind::Long},
    {"LEN(123.5) + ASC(\"A\")", {}, 0, "", 0, "70", Kind::Long},
    {"STRING(3, \"xy\") & STRING(2, 66) & SPACE(2) & \"|\"", {}, 0, "", 0, "xxxBB  |", Kind::Text},
    {"sin(x^2+y^2)/(x^2+y^2)", {D(0.5), D(1)}, 0, "", 0, "0.759187695484469", Kind::Double},
    // wrong argument counts
    {"POW(2)", {}, 4, "Wrong number of arguments for POW", 6, "", Kind::Empty},
    {"SIN(1,2)", {}, 4, "Wrong number of arguments for SIN", 6, "", Kind::Empty},
    {"MIN(1,2,3)", {}, 4, "Wrong number of arguments for MIN", 8, "", Kind::Empty},
    {"1,2", {}, 4, "Wrong number of arguments for ", 2, "", Kind::Empty},
    {"2*(1,2)", {}, 4, "Wrong number of arguments for ", 5, "", Kind::Empty},
    // brackets, end of text, unknown symbols and operators
    {"(1+2", {}, 1, kSyntax, 5, "", Kind::Empty},
    {"1+2)", {}, 1, kSyntax, 4, "", Kind::Empty},
    {"", {}, 1, "Syntax Error: unexpected end of expression", 1, "", Kind::Empty},
    {"1 +  ", {}, 1, "Syntax Error: unexpected end of expression", 6, "", Kind::Empty},
    {"2 3", {}, 3, "Unknown operator", 3, "", Kind::Empty},
    {"2x", {}, 3, "Unknown operator", 2, "", Kind::Empty},
    {"#", {}, 1, "Syntax Error: unknown symbol", 1, "", Kind::Empty},
    {"1+\t2", {}, 1, "Syntax Error: unknown symbol", 3, "", Kind::Empty},
    // text literals
    {"'it''s'", {}, 0, "", 0, "it's", Kind::Text},
    {"\"say \"\"hi\"\"\"", {}, 0, "", 0, "say \"hi\"", Kind::Text},
    {"'abc", {}, 1, "Syntax Error: missing string delimiter", 1, "", Kind::Empty},
    // number literals
    {"25e-1", {}, 0, "", 0, "2", Kind::Long},
    {"1e3 + 1d2", {}, 0, "", 0, "1100", Kind::Long},
    {"1. + .5 + 1.5e", {}, 0, "", 0, "3", Kind::Double},
    {".", {}, 0, "", 0, "0", Kind::Double},
    // checked run-time errors: the step does nothing else, evaluation goes on
    {"1/0", {}, 5, "Division by zero", 0, "0", Kind::Long},
    {"1/0 + 5", {}, 5, "Division by zero", 0, "5", Kind::Long},
    {"LN(0)", {}, 5, "Cannot take Natural Log of a negative number", 0, "0", Kind::Long},
    {"LOG(-1)", {}, 5, "Cannot take LOG of a negative number", 0, "-1", Kind::Long},
    {"ASIN(2)", {}, 5, "Invalid Input for ASIN", 0, "2", Kind::Long},
    {"ACOS(x*y)", {D(2), D(2)}, 5, "Invalid Input for ACOS", 0, "4", Kind::Double},
    // unchecked failures: the accumulator keeps the right operand, no error code
    {"SQR(-4)", {}, 0, "", 0, "-4", Kind::Long},
    {"(-8) ^ 0.5", {}, 0, "", 0, "0.5", Kind::Double},
    {"7 \\ 0", {}, 0, "", 0, "0", Kind::Long},
    {"\"a\" * 2", {}, 0, "", 0, "2", Kind::Long},
    {"EXP(1000) + 1", {}, 0, "", 0, "1001", Kind::Long},
    {"COT(0)", {}, 0, "", 0, "0", Kind::Long},
    {"x * x", {D(1e200)}, 0, "", 0, "1E+200", Kind::Double},
    // variant arithmetic
    {"2147483647 + 1", {}, 0, "", 0, "2147483648", Kind::Double},
    {"SGN(1) + SGN(1)", {}, 0, "", 0, "2", Kind::Integer},
    {"ASC(\"A\") * 1000", {}, 0, "", 0, "65000", Kind::Long},
    {"x + 1", {}, 0, "", 0, "1", Kind::Long},
    {"x & \"a\"", {}, 0, "", 0, "a", Kind::Text},
    {"\"3\" + 2", {}, 0, "", 0, "5", Kind::Double},
    {"\"a\" + \"b\"", {}, 0, "", 0, "ab", Kind::Text},
    {"7.5 \\ 2 + 6.5 MOD 4", {}, 0, "", 0, "6", Kind::Long},
    {"-7 MOD 3", {}, 0, "", 0, "-1", Kind::Long},
    {"(1 < 2) + (2 < 3)", {}, 0, "", 0, "-2", Kind::Integer},
    {"(1 < 2) AND (3 <= 3)", {}, 0, "", 0, "True", Kind::Boolean},
    {"6 AND 3 OR 8 XOR 1", {}, 0, "", 0, "11", Kind::Long},
    {"NOT 0", {}, 0, "", 0, "-1", Kind::Long},
    {"\"b\" > \"a\" AND \"B\" < \"a\"", {}, 0, "", 0, "True", Kind::Boolean},
    {"1 <> 1.5", {}, 0, "", 0, "True", Kind::Boolean},
    {"1 & TRUE", {}, 0, "", 0, "1", Kind::Text},
    {"x & y", {T("p"), Variant::boolean(true)}, 0, "", 0, "pTrue", Kind::Text},
    {"x / 4", {T("3")}, 0, "", 0, "0.75", Kind::Double},
    {"x ^ 2 + 1.0E-5", {D(1e-3)}, 0, "", 0, "1.1E-05", Kind::Double},
};

// Carries no state: every instance builds a fresh CExpression from its own row.
class ExpressionCase : public testing::TestWithParam<Case> {};

TEST_P(ExpressionCase, ReportsCodeDescriptionPositionAndValue)
{
    // The row that ValuesIn handed to this instance.
    const Case& c = GetParam();
    CExpression e;
    // The expression is set before variables are looked up, because Variable is asked for 1-based
    // positions of the variables this expression names.
    e.setExpression(QString::fromUtf8(c.expression));
    for (std::size_t i = 0; i < c.values.size(); ++i)
        if (auto v = e.Variable(int(i + 1))) v->Value = c.values[i];
    // The error getters are read after Value, so they reflect this evaluation, including checked
    // run-time errors that still return a value.
    const Variant value = e.Value();
    EXPECT_EQ(e.ErrorCode(), c.code);
    EXPECT_EQ(e.ErrorDescription().toStdString(), c.description);
    EXPECT_EQ(e.ErrorPos(), c.position);
    // Both sides are compared as std::string, so the QString from textOf is converted first.
    EXPECT_EQ(expr::textOf(value).toStdString(), c.value);
    EXPECT_EQ(value.kind, c.kind);
}

// Expands kCases into one named test per row, under the prefix Table.
INSTANTIATE_TEST_SUITE_P(Table, ExpressionCase, testing::ValuesIn(kCases));

}   // namespace
