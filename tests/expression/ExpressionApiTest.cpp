// The object's contract around the table of cases: variables and their order, the
// error life cycle, raised parse failures and the limits.
#include "CExpression.h"

#include <gtest/gtest.h>

#include <utility>

#include <QStringList>

#include <bit>

using expr::CExpression;
using expr::CVariable;
using expr::Kind;
using expr::Variant;

namespace {

// nested(2) gives "((1))".
QString nested(int depth) { return QString(depth, u'(') + u'1' + QString(depth, u')'); }

// repeatedSum(3) gives "1+1+1".
QString repeatedSum(int terms)
{
    QStringList ones(terms, QStringLiteral("1"));
    return ones.join(u'+');
}

TEST(Expression, PiIsTheFifteenDigitValue)
{
    CExpression e;
    e.setExpression(QStringLiteral("PI"));
    // Compares bit patterns, so a value differing only in its last bit fails.
    EXPECT_EQ(std::bit_cast<uint64_t>(e.Value().num), 0x400921FB54442D11u);
}

TEST(Expression, ValuesGoToVariablesInSortedOrderOfUpperCasedNames)
{
    CExpression e;
    // Values are taken in the order of the sorted upper-cased names: X gets 1 and Y gets 2, so y-x
    // = 1. Variables are indexed from 1.
    EXPECT_EQ(e.Evaluate(QStringLiteral("y-x"), 1, 2).num, 1);
    EXPECT_EQ(e.Variable(1)->Name, QStringLiteral("x"));
    // An expression in y alone takes the first value.
    EXPECT_EQ(e.Evaluate(QStringLiteral("b * 10"), 7.0, 8.0).num, 70);
    // x and y stay listed from the previous parse, so B, X and Y make three.
    EXPECT_EQ(e.VariablesCount(), 3);
    // Values beyond the variables are ignored; variables without one keep theirs.
    EXPECT_EQ(e.Evaluate(QStringLiteral("x + y"), 5, 6, 7, 8, 9).num, 13);
    // The single value goes to B, which x + y doesn't use, so the result stays 13.
    EXPECT_EQ(e.Value(1).num, 13);
}

TEST(Expression, AddVariableKeepsCharacterCodeOrderAndReplacesByName)
{
    CExpression e;
    // The return value is the 1-based position after inserting by upper-cased character code. "_"
    // sorts after letters, so _x lands behind B.
    EXPECT_EQ(e.AddVariable(std::make_shared<CVariable>(QStringLiteral("b"))), 1);
    EXPECT_EQ(e.AddVariable(std::make_shared<CVariable>(QStringLiteral("_x"))), 2);
    EXPECT_EQ(e.AddVariable(std::make_shared<CVariable>(QStringLiteral("A"))), 1);
    EXPECT_EQ(e.AddVariable(std::make_shared<CVariable>(QStringLiteral("a1"))), 2);
    QStringList names;
    for (int i = 1; i <= e.VariablesCount(); ++i) names << e.Variable(i)->Name;
    EXPECT_EQ(names.join(u','), QStringLiteral("A,a1,b,_x"));

    e.setExpression(QStringLiteral("a + 1"));
    e.Variable(QStringLiteral("A"))->Value = Variant::longValue(1);
    auto replacement = std::make_shared<CVariable>(QStringLiteral("a"));
    replacement->Value = Variant::longValue(100);
    // "a" matches "A" regardless of case and replaces it in place, so the count stays 4. The
    // parsed expression still holds the old variable, whose value 1 gives 1 + 1 = 2.
    EXPECT_EQ(e.AddVariable(replacement), 1);
    EXPECT_EQ(e.VariablesCount(), 4);
    EXPECT_EQ(e.Variable(QStringLiteral("a")), replacement);
    EXPECT_EQ(e.Value().num, 2) << "the parsed list keeps the replaced variable";
}

TEST(Expression, VariableLookUpAndCreation)
{
    CExpression e;
    EXPECT_EQ(e.Variable(QStringLiteral("Speed")), nullptr);
    EXPECT_EQ(e.VariablesCount(), 0);
    // Passing true creates the variable when the lookup fails. The lookup itself ignores case, and
    // indexes 0 and 2 are out of range for the single variable.
    const auto created = e.Variable(QStringLiteral("Speed"), true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Name, QStringLiteral("Speed"));
    EXPECT_EQ(e.Variable(QStringLiteral("SPEED")), created);
    EXPECT_EQ(std::as_const(e).Variable(1), created);
    EXPECT_EQ(std::as_const(e).Variable(0), nullptr);
    EXPECT_EQ(std::as_const(e).Variable(2), nullptr);
}

TEST(Expression, AnErrorBlocksEvaluationUntilClearedOrReparsed)
{
    CExpression e;
    e.setExpression(QStringLiteral("1/x"));
    // The failing evaluation still returns a Double and sets code 5. After that, every Value
    // returns Empty until ClearError runs or the text is parsed again, and reparsing also resets
    // the code to 0.
    EXPECT_EQ(e.Value(0.0).kind, Kind::Double);
    EXPECT_EQ(e.ErrorCode(), 5);
    EXPECT_EQ(e.Value(2.0).kind, Kind::Empty);
    e.ClearError();
    EXPECT_EQ(e.ErrorDescription(), QString());
    EXPECT_EQ(e.Value(4.0).num, 0.25);
    e.Value(0.0);
    e.setExpression(QStringLiteral("1/x"));
    EXPECT_EQ(e.ErrorCode(), 0);
    EXPECT_EQ(e.Value(2.0).num, 0.5);
}

TEST(Expression, ClearErrorAfterAFailedParseEvaluatesWhatWasListed)
{
    CExpression e;
    // The stray ")" fails the parse with code 1. The list built before it, " 1 2 +", is hidden
    // until ClearError runs and then evaluates to 3.
    e.setExpression(QStringLiteral("1+2)"));
    EXPECT_EQ(e.ErrorCode(), 1);
    EXPECT_EQ(e.RPNExpression(), QString());
    EXPECT_EQ(e.Value().kind, Kind::Empty);
    e.ClearError();
    EXPECT_EQ(e.RPNExpression(), QStringLiteral(" 1 2 +"));
    EXPECT_EQ(e.Value().num, 3);
}

TEST(Expression, RpnTextQuotesLiteralsAndNamesVariables)
{
    CExpression e;
    e.setExpression(QStringLiteral("2*(Abc+1.5) & 'a\"b' & \"it's\" & 'x\"''y'"));
    // A literal is quoted with whichever quote it doesn't contain. When it holds both kinds, as
    // x"'y does, it goes in double quotes with its inner double quote doubled.
    EXPECT_EQ(e.RPNExpression(), QStringLiteral(" 2 Abc 1.5 + * 'a\"b' & \"it's\" & \"x\"\"'y\" &"));
    e.setExpression(QString());
    EXPECT_EQ(e.RPNExpression(), QString());
    EXPECT_EQ(e.Value().kind, Kind::Empty);
}

TEST(Expression, EvaluateReturnsEmptyForAFailedParse)
{
    CExpression e;
    // A failed parse inside Evaluate gives Empty and code 1, and the next Evaluate with valid text
    // parses again and succeeds.
    EXPECT_EQ(e.Evaluate(QStringLiteral("x*"), 3).kind, Kind::Empty);
    EXPECT_EQ(e.ErrorCode(), 1);
    EXPECT_EQ(e.Evaluate(QStringLiteral("x*2"), 3).num, 6);
}

struct Raised {
    QString expression;
    const char* message;
    // nullptr means the partial list is checked by its count of spaces instead of its text.
    const char* partialRpn;
};

TEST(Expression, ToolkitFailuresAreRaisedWithThePartialListKept)
{
    // Together with the cases in LimitsAreReachedButNotExceeded, these fix the limits: nested(29)
    // and 100 terms pass, while 30 or more levels and 101 terms are raised.
    const Raised cases[] = {
        {QStringLiteral("1e10"), "Overflow", ""},
        {QStringLiteral("2147483648"), "Overflow", ""},
        {QStringLiteral("7 + 1.5e999"), "Overflow", " 7"},
        {QStringLiteral("1 + 2 * 2e"), "Type mismatch", " 1 2"},
        {nested(31), "Subscript out of range", ""},
        {nested(30), "Subscript out of range", ""},
        {repeatedSum(101), "Subscript out of range", nullptr},
    };
    for (const Raised& c : cases) {
        SCOPED_TRACE(c.expression.toStdString());
        CExpression e;
        try {
            e.setExpression(c.expression);
            ADD_FAILURE() << "nothing raised";
        } catch (const expr::ExpressionFailure& failure) {
            EXPECT_STREQ(failure.what(), c.message);
        }
        // A raised failure leaves ErrorCode at 0 and keeps the tokens listed before it.
        EXPECT_EQ(e.ErrorCode(), 0);
        if (c.partialRpn) {
            EXPECT_EQ(e.RPNExpression().toStdString(), c.partialRpn);
        } else {
            // Each token in the text starts with a space, so this counts the 200 tokens kept
            // before the raise.
            EXPECT_EQ(e.RPNExpression().count(u' '), 200);
        }
    }
}

TEST(Expression, EvaluatingAPartialListAfterARaiseIsSafe)
{
    CExpression e;
    EXPECT_THROW(e.setExpression(QStringLiteral("1 + 2 * 1e10")), expr::ExpressionFailure);
    // The list " 1 2" survives the raise, and its evaluation gives 2.
    EXPECT_EQ(e.Value().num, 2);
}

TEST(Expression, LimitsAreReachedButNotExceeded)
{
    CExpression e;
    e.setExpression(nested(29));
    EXPECT_EQ(e.Value().num, 1);
    e.setExpression(repeatedSum(100));
    EXPECT_EQ(e.Value().num, 100);
    // Fourteen nested three-argument calls keep 29 values on the stack at once.
    QString deep = QStringLiteral("x");
    for (int i = 0; i < 14; ++i) deep = QStringLiteral("IIF(0, 1, %1)").arg(deep);
    e.setExpression(deep);
    EXPECT_EQ(e.ErrorCode(), 0);
    // Each IIF(0, 1, …) takes its third argument, so the value passes out through all 14 levels.
    EXPECT_EQ(e.Value(42.0).num, 42);
}

TEST(Expression, TextResultsAreBounded)
{
    CExpression e;
    e.setExpression(QStringLiteral("LEN(SPACE(1048576) & \"x\")"));
    EXPECT_EQ(e.Value().num, 1) << "the join over the limit fails, leaving its right operand";
    e.setExpression(QStringLiteral("LEN(STRING(2000000000, \"x\"))"));
    // A single call that would build text past the bound is held to it just as the join is, again
    // giving a length of 1.
    EXPECT_EQ(e.Value().num, 1);
}

}   // namespace
