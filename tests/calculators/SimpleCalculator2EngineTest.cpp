/*
 * Tests a second calculator engine whose key presses can return a warning message. run presses
 * captioned keys and collects each warning's text after checking its title and exclamation icon,
 * so a test can assert exactly which sequence warned. Besides the display, tests inspect the
 * last-input state by its name, the operation flag character, the operation count, the operand
 * strings and the decimal flag. Table cases use a new default-constructed engine each, while other
 * tests carry one engine through several run calls, using C between sequences.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "calculators/SimpleCalculator2Engine.h"

using tz::SimpleCalculator2Engine;
using Key = SimpleCalculator2Engine::Key;

namespace {
// Presses the keys named by their captions, blank separated; returns the warnings shown.
QStringList run(SimpleCalculator2Engine& calc, const QString& keys)
{
    QStringList warnings;
    for (const QString& caption : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const std::optional<Key> key = SimpleCalculator2Engine::keyFromCaption(caption);
        // An unknown caption records a failure and is skipped, so the remaining keys still run.
        if (!key) {
            ADD_FAILURE() << "no key " << caption.toStdString();
            continue;
        }
        // Only presses that return a message add to the list; an empty list means no key warned.
        if (const std::optional<tz::Message> warning = calc.press(*key)) {
            EXPECT_EQ(warning->title, "Calculator");
            EXPECT_EQ(warning->icon, tz::Icon::Exclamation);
            warnings << warning->text;
        }
    }
    return warnings;
}

QString lastInput(const SimpleCalculator2Engine& calc)
{
    // The state is turned into its name so expectations can be compared as strings.
    return SimpleCalculator2Engine::lastInputName(calc.lastInput());
}
}   // namespace

// Typed entries keep a trailing point ("123.") while computed results do not ("5"). A leading "-",
// or one right after an operator, starts a negative number. "5 0 + 1 0 % =" gives 5 because
// percent replaces the pending + with ten percent of fifty.
TEST(SimpleCalculator2Engine, KeySequences)
{
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"", "0."},
        {"1 2 3", "123."},
        {"1 . 5", "1.5"},
        {". 5", "0.5"},
        {"1 . 2 . 3", "1.23"},
        {"2 + 3 =", "5"},
        {"2 + 3 = =", "5"},
        {"5 + 3 X 2 =", "16"},
        {"9 / 4 =", "2.25"},
        {"- 5 X 2 =", "-10"},   // negative first number
        {"3 X - 2 =", "-6"},    // negative second number
        {"3 - 2 =", "1"},
        {"- . 5 + 1 =", "0.5"},
        {"5 0 X 1 0 % =", "5"},   // ten percent of fifty
        {"5 0 + 1 0 % =", "5"},   // percent replaces the pending operation
        {"5 0 %", "0.5"},
        {"2 + 3 = 4", "4."},
        {"2 + 3 = - 1 =", "4"},
        {"7 + 3 C", "0."},
        {"7 + 3 C 2 + 2 =", "4"},
        {"7 + 3 CE", "0."},
        {"7 + 3 CE 4 =", "11"},
        {"1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 X 1 0 =", "1E+16"},
    };
    for (const auto& c : cases) {
        SimpleCalculator2Engine calc;
        // Every case here is expected to finish without any warning.
        EXPECT_TRUE(run(calc, QString::fromLatin1(c.keys)).isEmpty()) << c.keys;
        EXPECT_EQ(calc.display(), QLatin1String(c.display)) << c.keys;
    }
}

TEST(SimpleCalculator2Engine, LastInputStates)
{
    const struct {
        const char* keys;
        const char* last;
        char flag;
        int count;
    } cases[] = {
        {"", "NONE", ' ', 0},
        {"5", "NUMS", ' ', 0},
        {"5 +", "OPS", '+', 1},
        {"5 + 3", "NUMS", '+', 1},
        {"5 + 3 =", "OPS", '=', 1},
        {"-", "NEG", ' ', 0},
        {"5 X -", "NEG", 'X', 1},
        {"5 CE", "CE", ' ', 0},
        {"5 0 X 1 0 %", "Ops", '%', 2},
        {"5 + 3 C", "NONE", ' ', 0},
        {".", "NUMS", ' ', 0},
        {"- - X", "NEG", ' ', 0},
        {"5 0 X 1 0 % %", "Ops", '%', 2},   // never beyond the counts the operators handle
    };
    for (const auto& c : cases) {
        SimpleCalculator2Engine calc;
        run(calc, QString::fromLatin1(c.keys));
        EXPECT_EQ(lastInput(calc), QLatin1String(c.last)) << c.keys;
        EXPECT_EQ(calc.operationFlag(), QLatin1Char(c.flag)) << c.keys;
        EXPECT_EQ(calc.operationCount(), c.count) << c.keys;
    }
}

TEST(SimpleCalculator2Engine, NegativeEntryDisplays)
{
    SimpleCalculator2Engine calc;
    run(calc, "-");
    EXPECT_EQ(calc.display(), "-0.");
    run(calc, "5");
    EXPECT_EQ(calc.display(), "-5.");
    run(calc, "X");
    run(calc, "-");
    // After X, the "-" begins a negative second number, shown as a bare "-".
    EXPECT_EQ(calc.display(), "-");
    run(calc, ".");
    EXPECT_EQ(calc.display(), "-0.");
    // -5 times -0.5 gives 2.5.
    run(calc, "5 =");
    EXPECT_EQ(calc.display(), "2.5");
}

TEST(SimpleCalculator2Engine, DivisionByZeroWarnsAndKeepsTheFirstOperand)
{
    SimpleCalculator2Engine calc;
    // After the warning the display falls back to the first operand "7.", and "=" becomes the
    // pending operation, so "2 =" simply shows 2.
    EXPECT_EQ(run(calc, "7 / 0 ="), QStringList{"Can't divide by zero"});
    EXPECT_EQ(calc.display(), "7.");
    EXPECT_EQ(calc.operand1(), "7.");
    EXPECT_EQ(run(calc, "2 ="), QStringList());   // "=" is pending now
    EXPECT_EQ(calc.display(), "2");
    // 0 / 0 warns the same way as any other division by zero.
    EXPECT_EQ(run(calc, "C 0 / 0 ="), QStringList{"Can't divide by zero"});
    EXPECT_EQ(calc.display(), "0.");
}

TEST(SimpleCalculator2Engine, AClearedEntryCountsAsZeroForThePendingOperation)
{
    SimpleCalculator2Engine calc;
    // The cleared entry counts as 0: 5 + 0 = 5 and 5 * 0 = 0, while at the start "-" still acts as
    // a sign.
    run(calc, "5 + 3 CE =");
    EXPECT_EQ(calc.display(), "5");
    run(calc, "C 5 X CE =");
    EXPECT_EQ(calc.display(), "0");
    run(calc, "C CE - 5 =");   // at the start, "-" still begins a negative number
    EXPECT_EQ(calc.display(), "-5.");
}

TEST(SimpleCalculator2Engine, ALoneMinusIsNoOperand)
{
    SimpleCalculator2Engine calc;
    // "=" does nothing while the second operand is only a minus; the 2 then completes -2, so 3 *
    // -2 = -6.
    run(calc, "3 X - = 2 =");
    EXPECT_EQ(calc.display(), "-6");
}

TEST(SimpleCalculator2Engine, PercentOfAPercentKeepsCalculating)
{
    SimpleCalculator2Engine calc;
    // Ten percent of 50 is 5, a second % turns it into 0.05, and the calculation can then go on: +
    // 1 = gives 1.05.
    run(calc, "5 0 X 1 0 % % =");
    EXPECT_EQ(calc.display(), "0.05");
    run(calc, "+ 1 =");
    EXPECT_EQ(calc.display(), "1.05");
}

TEST(SimpleCalculator2Engine, ResultsBeyondTheDoubleRangeWarn)
{
    SimpleCalculator2Engine calc;
    QString big;
    // 200 nines are about 1e200, and their square, about 1e400, is beyond the largest double
    // (about 1.8e308), so the display falls back to the first operand.
    for (int i = 0; i < 200; ++i) big += "9 ";
    EXPECT_EQ(run(calc, big + "X " + big + "="), QStringList{"Overflow"});
    EXPECT_EQ(calc.display(), calc.operand1());
    EXPECT_TRUE(calc.display().startsWith("999"));

    QString huge;
    // 400 nines already exceed the double range, so % warns and the display keeps all 400 digits
    // plus the point (401 characters).
    for (int i = 0; i < 400; ++i) huge += "9 ";
    EXPECT_EQ(run(calc, "C " + huge + "%"), QStringList{"Overflow"});
    EXPECT_EQ(calc.display().size(), 401);
    // After the overflow warning, neither = nor a new number warns again.
    EXPECT_EQ(run(calc, "="), QStringList());
    EXPECT_EQ(run(calc, "1 ="), QStringList());
    EXPECT_EQ(calc.display(), "1");
    EXPECT_EQ(run(calc, "C " + huge + "+ 1 ="), QStringList{"Overflow"});
}

TEST(SimpleCalculator2Engine, CancelResetsEverything)
{
    SimpleCalculator2Engine calc;
    // C resets the operand strings to "0", the display to "0.", the decimal flag and the count.
    run(calc, "1 . 5 X 4 C");
    EXPECT_EQ(calc.display(), "0.");
    EXPECT_EQ(calc.operand1(), "0");
    EXPECT_EQ(calc.operand2(), "0");
    EXPECT_FALSE(calc.decimal());
    EXPECT_EQ(calc.operationCount(), 0);
}
