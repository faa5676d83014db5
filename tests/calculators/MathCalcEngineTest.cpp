/*
 * Drives the simple calculator engine by key captions. press() feeds each token to the engine with
 * the current display text and carries the returned display forward, as the window would. Digits
 * go to digit(), quoted tokens replace the display outright, and other captions are looked up in
 * keysByCaption. A key that returns a message must leave the display unchanged, and messages are
 * recorded as title|text. runCases uses a fresh engine and an empty display for each row.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "calculators/MathCalcEngine.h"
#include "common/NumberText.h"

using namespace tz::mathcalc;

namespace {

const std::map<QString, Key>& keysByCaption()
{
    // at() throws for a caption not listed here, which fails the test.
    static const std::map<QString, Key> keys = {
        {".", Key::Point},        {"C", Key::Clear},     {"+", Key::Plus},        {"-", Key::Minus},
        {"x", Key::Times},        {"/", Key::Divide},    {"=", Key::Equals},      {"Pi", Key::Pi},
        {"CubR", Key::CubeRoot},  {"Cube", Key::Cube},   {"Sqr", Key::Square},    {"SqrR", Key::SquareRoot},
        {"1/X", Key::Reciprocal}, {"%", Key::Percent},   {"+/-", Key::PlusMinus}, {"n!", Key::Factorial},
        {"log", Key::Log},        {"Sin", Key::Sin},     {"Cos", Key::Cos},       {"Tan", Key::Tan},
        {"Sec", Key::Sec},        {"Cosec", Key::Cosec}, {"Cot", Key::Cot},
    };
    return keys;
}

struct Run {
    QString display;
    QStringList messages;   // "title|text"
};

// Keys by caption separated by blanks; a token starting with ' is typed into the display.
Run press(Engine& engine, const QString& keys, QString display = {})
{
    Run run;
    for (const QString& token : keys.split(u' ', Qt::SkipEmptyParts)) {
        Outcome o;
        // Quoted tokens bypass the engine and stand in for text typed straight into the display.
        if (token.startsWith(u'\''))
            o = {token.mid(1), std::nullopt};
        else if (token.size() == 1 && token[0].isDigit())
            o = engine.digit(display, token[0].digitValue());
        else
            o = engine.press(keysByCaption().at(token), display);
        if (o.message) {
            run.messages << o.message->title + u'|' + o.message->text;
            EXPECT_EQ(o.display, display) << "a refused key keeps the display: " << token.toStdString();
        }
        display = o.display;
    }
    run.display = display;
    return run;
}

struct Case {
    const char* keys;
    QString display;
    QString message = {};
};

template <std::size_t N>
void runCases(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        Engine engine;
        const Run run = press(engine, QString::fromUtf8(c.keys));
        EXPECT_EQ(run.display, c.display) << c.keys;
        EXPECT_EQ(run.messages.join(u'/'), c.message) << c.keys;
    }
}

const QString kNegativeRoot = "|Cannot calculate the square root of a negative number";
const QString kNotANumberRoot = "|Cannot calculate the square root of a value that is not a number";
const QString kNotANumberCube = "|Cannot calculate the cube root of a value that is not a number";
const QString kFactorialHint = "|Enter values for n! between 0 and 170 only.";
const QString kTooLarge = "|Cannot calculate a number this large";
const QString kLog = "Math|ILLEGAL. LOG  NON  POSITIVE.";

}   // namespace

TEST(MathCalcEngine, TwoOperandsAndRepeatedEquals)
{
    // Each = combines the kept first operand with the current display. So 2 + 3 = gives 5, then 2
    // + 5 gives 7, then 2 + 7 gives 9; likewise 8 / 2 = gives 4, then 8 / 4 gives 2. Division by 0
    // shows 0 with no message. Text is read for its leading number, so abc counts as 0.
    const Case cases[] = {
        {"2 + 3 =", "5"},
        {"2 + 3 = =", "7"},
        {"2 + 3 = = =", "9"},
        {"=", "0"},
        {"5 =", "0"},   // no operator yet
        {"8 / 0 =", "0"},
        {"8 / 2 =", "4"},
        {"8 / 2 = =", "2"},
        {"9 - 4 =", "5"},
        {"6 x 7 =", "42"},
        {"1 . 5 x 2 =", "3"},
        {"5 + 2 - 1 =", "1"},   // no chaining: a second operator replaces operand and operation
        {"2 + 3 = 1", "51"},    // a digit after "=" is appended to the result
        {"1 + =", "1"},         // the emptied display counts 0
        {"'0.1 + '0.2 =", "0.3"},
        {"'1e200 x '1e200 =", "1e200", kTooLarge},
        {"'1e308 + '1e308 =", "1e308", kTooLarge},
        {"'abc + '12abc =", "12"},
    };
    runCases(cases);
}

TEST(MathCalcEngine, DisplayEditing)
{
    // A second point is ignored once the display has one, and C empties the display.
    const Case cases[] = {
        {"1 2 3", "123"}, {"1 . 5 .", "1.5"}, {". .", "."}, {"1 2 C", ""}, {"C", ""},
    };
    runCases(cases);
}

TEST(MathCalcEngine, OneKeyFunctions)
{
    // Square root refuses negatives with a message, while cube root takes the real root of a
    // negative. An empty display counts as "not a number" for both roots, but 1/X leaves it empty,
    // and 0 1/X shows 0. Overflowing results keep the input and give the too-large message.
    const Case cases[] = {
        {"Pi", "3.14159265358979"},
        {"2 7 CubR", "3"},
        {"8 CubR", "2"},
        {"2 CubR", "1.25992104989487"},
        {"'-27 CubR", "-3"},   // the real cube root of a negative number
        {"CubR", "", kNotANumberCube},
        {"'abc CubR", "abc", kNotANumberCube},
        {"3 Cube", "27"},
        {"'-2 Cube", "-8"},
        {"1 2 Sqr", "144"},
        {"'1e200 Sqr", "1e200", kTooLarge},
        {"'1e103 Cube", "1e103", kTooLarge},
        {"1 6 SqrR", "4"},
        {"2 SqrR", "1.4142135623731"},
        {"'-4 SqrR", "-4", kNegativeRoot},
        {"SqrR", "", kNotANumberRoot},
        {"'4x SqrR", "4x", kNotANumberRoot},
        {"' 9 SqrR", "3"},
        {"4 1/X", "0.25"},
        {"0 1/X", "0"},
        {"1/X", ""},
        {"'1e-320 1/X", "1e-320", kTooLarge},
        {"5 0 %", "0.5"},
        {"5 +/-", "-5"},
        {"+/-", "0"},
        {"'-0.5 +/-", "0.5"},
        {"'1e999 +/-", "1e999", kTooLarge},
    };
    runCases(cases);
}

TEST(MathCalcEngine, FactorialMultipliesDownToOne)
{
    // The factorial multiplies n, n − 1 and so on while the factor is at least 1. So 3.5 gives 3.5
    // × 2.5 × 1.5 = 13.125, and 0, 0.5 and −3 all give the empty product 1. Inputs above 170 and
    // non-numbers get the range hint.
    const Case cases[] = {
        {"5 n!", "120"},
        {"0 n!", "1"},
        {"'-3 n!", "1"},
        {"'0.5 n!", "1"},
        {"3 . 5 n!", "13.125"},
        {"1 7 0 n!", "7.257415615308E+306"},
        {"1 7 1 n!", "171", kFactorialHint},
        {"'1e300 n!", "1e300", kFactorialHint},
        {"n!", "", kFactorialHint},
        {"'abc n!", "abc", kFactorialHint},
        {"'5x n!", "5x", kFactorialHint},
    };
    runCases(cases);
}

TEST(MathCalcEngine, CommonLogShowsSignedText)
{
    // Non-negative logs show a leading blank where a sign would go and drop the zero before the
    // point. Zero, negatives and an empty display give the Math message.
    const Case cases[] = {
        {"1 0 0 log", " 2"},     {"1 0 0 0 log", " 3"}, {"2 log", " .301029995663981"},
        {"1 log", " 0"},         {"'0.01 log", "-2"},   {"0 log", "0", kLog},
        {"'-5 log", "-5", kLog}, {"log", "", kLog},     {"'1e999 log", "1e999", kTooLarge},
    };
    runCases(cases);
}

TEST(MathCalcEngine, DegreesRoundedToThreeDecimals)
{
    // Angles are in degrees and results are rounded to three places, so sin 1° = 0.01745 shows
    // 0.017. Exact poles typed as 90 or 0 show Infinity. Typed as 90.0, the angle goes through the
    // tangent and gives a large finite value.
    const Case cases[] = {
        {"3 0 Sin", "0.5"},
        {"6 0 Cos", "0.5"},
        {"4 5 Tan", "1"},
        {"9 0 Sin", "1"},
        {"6 0 Sec", "2"},
        {"3 0 Cosec", "2"},
        {"4 5 Cot", "1"},
        {"'-30 Sin", "-0.5"},
        {"1 Sin", "0.017"},
        {"9 0 Tan", "Infinity"},
        {"9 0 Sec", "Infinity"},
        {"0 Cosec", "Infinity"},
        {"0 Cot", "Infinity"},
        {"9 0 . 0 Tan", "1.63312393531954E+16"},
        {"Cosec", "Infinity"},
        {"Cot", "Infinity"},   // empty display: the same pole as "0"
        {"0 Tan", "0"},
        {"0 Sec", "1"},
        {"Sin", "0"},
        {"'1e999 Sin", "1e999", kTooLarge},
    };
    runCases(cases);
    Engine engine;
    // leadingNumber reads the display text as a number, so this check holds whatever the exact
    // digits are.
    EXPECT_GT(tz::leadingNumber(press(engine, "9 0 . 0 Tan").display), 1e15);
}

TEST(MathCalcEngine, OperandsPersistWithTheEngine)
{
    Engine engine;
    press(engine, "4 x 5 =");
    // The window is closed and reopened: a new display, the same engine.
    EXPECT_EQ(press(engine, "= ", "2").display, "8");
}

TEST(MathCalcEngine, VeryLongDisplaysStayQuick)
{
    Engine engine;
    const QString nines(10000, u'9');
    // 10,000 nines lie beyond the double range, so each of these one-key functions must answer
    // with a message.
    for (Key key : {Key::Square, Key::SquareRoot, Key::CubeRoot, Key::Factorial, Key::Log, Key::Sin})
        EXPECT_TRUE(engine.press(key, nines).message.has_value()) << static_cast<int>(key);
    // "+" only keeps the operand; the sum is refused when it is made.
    EXPECT_FALSE(engine.press(Key::Plus, nines).message.has_value());
    // The kept out-of-range operand makes the sum too large.
    EXPECT_EQ(engine.press(Key::Equals, "1").message->text, "Cannot calculate a number this large");
}
