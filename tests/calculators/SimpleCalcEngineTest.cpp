/*
 * Tests a keypad calculator engine by pressing keys named by their captions and checking the
 * display text, the flags, the pending operator, the accumulator and a memory value kept in a
 * double outside the engine. Table cases go through run and expectDisplays, and each case builds a
 * new engine over its own zeroed double, so no state carries from one case to the next. Other
 * tests step one engine through a sequence and check its state between keys, so the order of calls
 * within a test matters. MemoryOutlivesTheEngine shows that the memory keys write through to the
 * caller's double, which a second engine over the same variable can read back.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "calculators/SimpleCalcEngine.h"

using tz::SimpleCalcEngine;
using Key = SimpleCalcEngine::Key;

namespace {
// Presses the keys named by their captions, blank separated: "1 2 + 3 =".
void run(SimpleCalcEngine& calc, const QString& keys)
{
    // SkipEmptyParts makes the empty key string press nothing and keeps doubled blanks from
    // producing empty captions.
    for (const QString& caption : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const std::optional<Key> key = SimpleCalcEngine::keyFromCaption(caption);
        // ASSERT_TRUE in a void helper returns only from run, so an unknown caption stops the rest
        // of that sequence while the caller still checks the display; the caption is streamed to
        // name it.
        ASSERT_TRUE(key.has_value()) << caption.toStdString();
        calc.press(*key);
    }
}

// One table row: the blank-separated key captions and the exact display text expected after
// pressing them.
struct Case {
    const char* keys;
    const char* display;
};

void expectDisplays(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        // Each case gets a fresh zero memory, so an MS or M+ in one case cannot change what the
        // next case recalls.
        double memory = 0;
        SimpleCalcEngine calc(memory);
        run(calc, QString::fromLatin1(c->keys));
        // Streaming the key string makes a failure name the sequence that produced the wrong
        // display.
        EXPECT_EQ(calc.display(), QLatin1String(c->display)) << c->keys;
    }
}
}   // namespace

TEST(SimpleCalcEngine, EntryAndImmediateExecution)
{
    // Results follow strict left-to-right order, so "5 + 3 * 2 =" is (5 + 3) * 2 = 16, not 11.
    // Whole values keep a trailing point ("16.") and fractions drop it. Percent divides the
    // display by 100, so 50 becomes 0.5.
    const Case cases[] = {
        {"", "0."},
        {"1", "1."},
        {"1 2", "12."},
        {"1 2 3", "123."},
        {"1 2 3 . 4", "123.4"},
        {"1 2 3 . 4 + 1 =", "124.4"},
        {"0 0 7", "7."},
        {"5 + 3 * 2 =", "16."},   // left to right
        {"5 + * 2 =", "10."},     // a repeated operator only replaces the pending one
        {"2 + 3 = =", "5."},
        {"9 - 1 2 =", "-3."},
        {"1 0 / 4 =", "2.5"},
        {"2 + 3 = . 5", ".5"},   // after a result the point starts 0.5
        {"2 + 3 = . 5 + 1 =", "1.5"},
        {". . 5", ".5"},
        {"1 . 5 . 2", "1.52"},
        {"4 + 6 = 7", "7."},   // a digit after a result starts a new number
        {"+ =", "0."},
        {"5 CE 3 + 1 =", "4."},
        {"5 + 2 C 3 =", "3."},   // C forgets the pending sum
        {"1 2 3 Backspace", "12."},
        {"1 Backspace", "0."},
        {"Backspace", "0."},
        {"1 . 2 5 Backspace", "1.2"},
        {"1 . Backspace", "0."},
        {"5 +/-", "-5."},
        {"5 +/- +/-", "5."},
        {"5 +/- 3", "-53."},
        {"2 sqrt", "1.4142135624"},
        {"4 sqrt", "2.0"},
        {"0 sqrt", "0.0"},
        {"4 +/- sqrt", "-4."},
        {". 5 1/x", "2.0"},
        {"3 1/x", "0.3333333333"},
        {"4 +/- 1/x", "-0.25"},
        {"5 0 %", "0.5"},
        {"5 0 % 3", "3."},
        {"2 sqrt 7", "17.4142135624"},   // sqrt keeps the flags: a digit goes before the point
    };
    expectDisplays(std::begin(cases), std::end(cases));
}

TEST(SimpleCalcEngine, DisplayRuleKeepsAPointAndCutsLongNumbers)
{
    // An empty string gets a point, and a whole number gets one appended. The cut does not count a
    // leading sign: 26 sevens become 25 sevens plus the point, with or without "-". A fraction is
    // cut to the same 26 characters, so "1." followed by 30 fives keeps 24 fives.
    EXPECT_EQ(SimpleCalcEngine::fitDisplay(""), ".");
    EXPECT_EQ(SimpleCalcEngine::fitDisplay("12"), "12.");
    EXPECT_EQ(SimpleCalcEngine::fitDisplay(QString(26, '7') + "."), QString(25, '7') + ".");
    EXPECT_EQ(SimpleCalcEngine::fitDisplay("-" + QString(26, '7') + "."), "-" + QString(25, '7') + ".");
    EXPECT_EQ(SimpleCalcEngine::fitDisplay("1." + QString(30, '5')), "1." + QString(24, '5'));

    double memory = 0;
    SimpleCalcEngine calc(memory);
    // The display stops growing at 25 digits, however many more digit keys are pressed.
    for (int i = 0; i < 30; ++i) calc.press(Key::D9);
    EXPECT_EQ(calc.display(), QString(25, '9') + ".");   // 26 characters with the point
    // Negating sends the 25 nines through a double, and about 1e25 comes back in exponent form
    // rather than as digits.
    calc.press(Key::PlusMinus);
    EXPECT_EQ(calc.display(), "-1E+25.");
}

TEST(SimpleCalcEngine, DivisionByZeroShowsTheErrorAndKeepsTheOperator)
{
    double memory = 0;
    SimpleCalcEngine calc(memory);
    // The error replaces only the display text; the division and its first operand 8 stay pending.
    run(calc, "8 / 0 =");
    EXPECT_EQ(calc.display(), "Error: Positive Infinity.");
    EXPECT_EQ(calc.pendingOperator(), Key::Divide);
    EXPECT_EQ(calc.accumulator(), 8);

    // The keys that convert the display ignore the error text.
    for (const char* keys : {"+/-", "sqrt", "1/x", "%"}) {
        // +/-, sqrt, 1/x and % each leave the error text unchanged instead of reading it as a
        // number.
        run(calc, keys);
        EXPECT_EQ(calc.display(), "Error: Positive Infinity.") << keys;
    }
    // The digit 0 after the error starts a new number, and its reciprocal produces the same error
    // again.
    run(calc, "0 1/x");
    EXPECT_EQ(calc.display(), "Error: Positive Infinity.");
}

TEST(SimpleCalcEngine, AfterAnErrorTextDigitsAndThePointStartANewNumber)
{
    // After the error a typed 5 becomes the divisor, so "=" gives 8 / 5 = 1.6.
    const Case cases[] = {
        {"8 / 0 = 5", "5."},   {"8 / 0 = 5 =", "1.6"},   // the pending division goes on with the new number
        {"8 / 0 = . 5", ".5"}, {"8 / 0 = Backspace", "0."}, {"8 / 0 = Backspace 4", "4."},
        {"0 1/x 3", "3."},     {"8 / 0 = C 2 + 2 =", "4."},
    };
    expectDisplays(std::begin(cases), std::end(cases));
}

TEST(SimpleCalcEngine, ResultsBeyondTheDoubleRangeShowAnErrorNotInfinity)
{
    double memory = 0;
    SimpleCalcEngine calc(memory);
    // Paste puts a value near the double limit on the display without typing hundreds of digits.
    calc.paste("1e308");
    // 1e308 * 10 exceeds the largest double; the accumulator keeps its value and only the display
    // shows the error.
    run(calc, "* 1 0 =");
    EXPECT_EQ(calc.display(), "Error: Positive Infinity.");
    EXPECT_EQ(calc.accumulator(), 1e308);
    run(calc, "C");
    calc.paste("-1e308");
    // Subtracting a number of a couple of dozen digits from -1e308 is lost in rounding, so the
    // result stays -1E+308.
    run(calc, "- 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 =");
    EXPECT_EQ(calc.display(), "-1E+308.");   // the difference is below the precision
    calc.paste("1e-308");
    run(calc, "1/x");
    EXPECT_EQ(calc.display(), "1E+308.");
    // 4.9e-324 is the smallest positive subnormal double; negated, its reciprocal overflows toward
    // negative infinity, which is shown as an error.
    calc.paste("4.9e-324");
    run(calc, "+/- 1/x");
    EXPECT_EQ(calc.display(), "Error: Negative Infinity.");
    // Digits typed onto an exponent text can take it beyond the range.
    run(calc, "C 1");
    calc.paste("1e300");
    // Typing 9 onto "1E+300." appends it before the point, giving "1E+3009", a value far beyond
    // the double range.
    run(calc, "9");
    EXPECT_EQ(calc.display(), "1E+3009.");
    run(calc, "+/-");
    EXPECT_EQ(calc.display(), "1E+3009.");
    // Only when + reads the display as an operand does the out-of-range text turn into the error.
    run(calc, "+");
    EXPECT_EQ(calc.display(), "Error: Positive Infinity.");
}

TEST(SimpleCalcEngine, FixedPointResultsNeverHideTheValue)
{
    double memory = 0;
    SimpleCalcEngine calc(memory);
    // The fixed-point form would round 1e-20 to 0.0, so the engine switches to exponent form.
    calc.paste("1e20");
    run(calc, "1/x");
    EXPECT_EQ(calc.display(), "1E-20.");   // not 0.0
    calc.paste("1e300");
    run(calc, "sqrt");
    EXPECT_EQ(calc.display(), "1E+150.");   // not 26 digits of a 151-digit number
    // sqrt(1e20) = 1e10 fits the fixed-point form, so it keeps its digits and ".0".
    calc.paste("1e20");
    run(calc, "sqrt");
    EXPECT_EQ(calc.display(), "10000000000.0");
}

TEST(SimpleCalcEngine, MemoryKeysAndTheirDisplay)
{
    double memory = 0;
    SimpleCalcEngine calc(memory);
    // The memory mark stays blank until a nonzero value is stored.
    EXPECT_EQ(calc.memoryText(), "0.");
    EXPECT_EQ(calc.memoryMark(), "");

    run(calc, "MS");   // 0 on the display
    EXPECT_EQ(calc.memoryMark(), "");
    EXPECT_EQ(calc.memoryLabel(), "");

    run(calc, "1 2 . 5 MS");
    EXPECT_EQ(memory, 12.5);
    EXPECT_EQ(calc.memoryMark(), "M");
    EXPECT_EQ(calc.memoryText(), "12.5");
    EXPECT_EQ(calc.memoryLabel(), "12.5");
    // A store ends the entry, so the following 3 starts a new number, and M+ makes 12.5 + 3 =
    // 15.5.
    EXPECT_TRUE(calc.newNumber());

    run(calc, "3 M+");
    EXPECT_EQ(memory, 15.5);
    run(calc, "C MR");
    EXPECT_EQ(calc.display(), "15.5");
    EXPECT_TRUE(calc.entering());
    // MR counts as an entry, so + MR = adds 15.5 to itself and gives 31.
    run(calc, "+ MR =");
    EXPECT_EQ(calc.display(), "31.");

    // The test expects MC to clear both the memory and the display; memoryText then has no
    // trailing point ("0", not the "0." seen before any memory key).
    run(calc, "2 MC");
    EXPECT_EQ(memory, 0);
    EXPECT_EQ(calc.display(), "0.");
    EXPECT_EQ(calc.memoryMark(), "");
    EXPECT_EQ(calc.memoryLabel(), "");
    EXPECT_EQ(calc.memoryText(), "0");

    // The label rounds to 10 decimals, the same as the display.
    run(calc, "3 1/x MS");
    EXPECT_EQ(calc.memoryLabel(), "0.3333333333");

    // A tiny value goes into exponent form in both the label and the text, not 0.
    calc.paste("-1e-20");
    run(calc, "MS");
    EXPECT_EQ(calc.memoryLabel(), "-1E-20");
    EXPECT_EQ(calc.memoryText(), "-1E-20");
}

TEST(SimpleCalcEngine, MemoryBeyondTheDoubleRangeIsRefused)
{
    // 1e308 + 1e308 overflows, so M+ leaves the memory at 1e308, shows the error on the display,
    // and the label keeps the stored value.
    double memory = 1e308;
    SimpleCalcEngine calc(memory);
    calc.paste("1e308");
    run(calc, "M+");
    EXPECT_EQ(memory, 1e308);
    EXPECT_EQ(calc.display(), "Error: Positive Infinity.");
    EXPECT_EQ(calc.memoryLabel(), "1E+308");
}

TEST(SimpleCalcEngine, MemoryOutlivesTheEngine)
{
    double memory = 0;
    {
        // The inner scope destroys the engine; the double it wrote to outlives it.
        SimpleCalcEngine calc(memory);
        run(calc, "4 2 MS");
    }
    SimpleCalcEngine reopened(memory);
    // A new engine shows no mark even though memory holds 42, until a memory key is pressed.
    EXPECT_EQ(reopened.memoryMark(), "");   // blank until a memory key is used
    run(reopened, "MR");
    EXPECT_EQ(reopened.display(), "42.");
}

TEST(SimpleCalcEngine, PasteTakesNumbersAndRefusesEverythingElse)
{
    // QString cases allow clipboards built at run time, such as 10000 ones.
    const struct {
        QString clipboard;
        const char* display;
    } cases[] = {
        {"42", "42."},
        {"123.", "123."},
        {" -0.5 ", "-0.5"},
        {"1e5", "100000."},
        {"12345678901234567890123456789", "1.23456789012346E+28"},
        {"abc", "Error: Invalid Input."},
        {"", "Error: Invalid Input."},
        {"12abc", "Error: Invalid Input."},
        {"Error: Positive Infinity.", "Error: Invalid Input."},
        {QString(10000, '1'), "Error: Invalid Input."},
        {"0." + QString(10000, '0') + "1", "0."},
    };
    for (const auto& c : cases) {
        double memory = 0;
        SimpleCalcEngine calc(memory);
        calc.paste(c.clipboard);
        // left(40) keeps the failure message short for the 10000-character clipboards.
        EXPECT_EQ(calc.display(), QLatin1String(c.display)) << c.clipboard.left(40).toStdString();
    }

    double memory = 0;
    SimpleCalcEngine calc(memory);
    run(calc, "7 +");
    // A paste while + is pending counts as an entry, so = gives 7 + 3 = 10.
    calc.paste("3");
    EXPECT_TRUE(calc.entering());
    run(calc, "=");
    EXPECT_EQ(calc.display(), "10.");
    // A refused paste shows the error; 5 then starts a new number, and = has no pending operator
    // left, so the display stays 5.
    calc.paste("junk");
    run(calc, "5 =");
    EXPECT_EQ(calc.display(), "5.");
}

TEST(SimpleCalcEngine, FlagsFollowTheKeys)
{
    double memory = 0;
    SimpleCalcEngine calc(memory);
    EXPECT_TRUE(calc.newNumber());
    EXPECT_FALSE(calc.decimal());
    EXPECT_FALSE(calc.entering());
    EXPECT_EQ(calc.operandCount(), 0);
    run(calc, "3 .");
    EXPECT_TRUE(calc.decimal());
    EXPECT_TRUE(calc.entering());
    run(calc, "+");
    EXPECT_EQ(calc.operandCount(), 1);
    EXPECT_TRUE(calc.newNumber());
    EXPECT_FALSE(calc.entering());
    EXPECT_EQ(calc.pendingOperator(), Key::Add);
    // CE clears the entry and the decimal flag but keeps the pending Add and its operand.
    run(calc, "2 CE");
    EXPECT_FALSE(calc.decimal());
    EXPECT_EQ(calc.display(), "0.");
    run(calc, "C");
    EXPECT_EQ(calc.operandCount(), 0);
    EXPECT_FALSE(calc.pendingOperator().has_value());
}

TEST(SimpleCalcEngine, KeyboardCharacters)
{
    // Character 8 (backspace) maps to Backspace, while '.', 'C', '%', blank, carriage return and
    // the null character map to no key.
    EXPECT_EQ(SimpleCalcEngine::keyFromTyped('7'), Key::D7);
    EXPECT_EQ(SimpleCalcEngine::keyFromTyped('*'), Key::Multiply);
    EXPECT_EQ(SimpleCalcEngine::keyFromTyped('='), Key::Equals);
    EXPECT_EQ(SimpleCalcEngine::keyFromTyped(QChar(8)), Key::Backspace);
    for (QChar c : {QChar('.'), QChar('C'), QChar('%'), QChar(' '), QChar('\r'), QChar()})
        EXPECT_FALSE(SimpleCalcEngine::keyFromTyped(c).has_value()) << int(c.unicode());
}
