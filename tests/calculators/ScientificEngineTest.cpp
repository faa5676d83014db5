/*
 * Drives the scientific calculator engine by key captions and keyboard characters, then checks its
 * working text, messages, beeps, memory and store. Each helper wraps one engine method as an
 * Action of the same shape, so keys() can map every caption to one. Methods that return nothing
 * give an empty Outcome. run() sends digits to digit(), "key:X" tokens to typed() and the rest
 * through the map, and requires every message to be titled Calculator. Each table row gets a fresh
 * engine with load() called first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "calculators/ScientificEngine.h"

using namespace tz::scientific;

namespace {

using Action = std::function<Outcome(Engine&)>;

Action op(Op o)
{
    return [o](Engine& e) { return e.operate(o); };
}
Action fn(Function f)
{
    return [f](Engine& e) { return e.function(f); };
}
Action mem(Memory m)
{
    return [m](Engine& e) { return e.memory(m); };
}
Action st(StoreKey k)
{
    return [k](Engine& e) { return e.store(k); };
}
Action constant(Constant c)
{
    return [c](Engine& e) {
        // The second argument is the value the Rnd key shows, as the memory-and-constants table
        // checks with " .7055475".
        e.constant(c, 0.7055475f);
        return Outcome{};
    };
}
Action angle(Angle a)
{
    return [a](Engine& e) {
        e.setAngle(a);
        return Outcome{};
    };
}
Action plain(void (Engine::*f)())
{
    // Calls the member function through its pointer; used for the C, AC and Back keys.
    return [f](Engine& e) {
        (e.*f)();
        return Outcome{};
    };
}

// The keys by caption, as the sequences below write them.
const std::map<QString, Action>& keys()
{
    static const std::map<QString, Action> map = {
        {"+", op(Op::Plus)},
        {"-", op(Op::Minus)},
        {"/", op(Op::Divide)},
        {"*", op(Op::Times)},
        {"=", op(Op::Equals)},
        {"ncr", op(Op::Ncr)},
        {"%", op(Op::Mod)},
        {"npr", op(Op::Npr)},
        {"xPOy", op(Op::Power)},
        {"sin", fn(Function::Sin)},
        {"cos", fn(Function::Cos)},
        {"tan", fn(Function::Tan)},
        {"cosec", fn(Function::Cosec)},
        {"sec", fn(Function::Sec)},
        {"cot", fn(Function::Cot)},
        {"1/X", fn(Function::Reciprocal)},
        {"X²", fn(Function::Square)},
        {"X³", fn(Function::Cube)},
        {"Sq[x]", fn(Function::Root)},
        {"n!", fn(Function::Factorial)},
        {"ln", fn(Function::Ln)},
        {"log", fn(Function::Log)},
        {"e(x]", fn(Function::Exp)},
        {"±", fn(Function::Negate)},
        {"M+", mem(Memory::Add)},
        {"M-", mem(Memory::Subtract)},
        {"M*", mem(Memory::Multiply)},
        {"M/", mem(Memory::Divide)},
        {"MR", mem(Memory::Recall)},
        {"MC", mem(Memory::Clear)},
        {"push", st(StoreKey::Push)},
        {"View", st(StoreKey::View)},
        {"del", st(StoreKey::Delete)},
        {"copy", st(StoreKey::Copy)},
        {"Rnd", constant(Constant::Random)},
        {"pi", constant(Constant::Pi)},
        {"e", constant(Constant::E)},
        {"g", constant(Constant::G)},
        {"h", constant(Constant::H)},
        {"deg", angle(Angle::Degrees)},
        {"rad", angle(Angle::Radians)},
        {"grd", angle(Angle::Grads)},
        {"C", plain(&Engine::clear)},
        {"AC", plain(&Engine::allClear)},
        {"Back", plain(&Engine::back)},
        {".", [](Engine& e) { return e.digit(kPointKey); }},
        {"00", [](Engine& e) { return e.digit(kDoubleZeroKey); }},
    };
    return map;
}

// Runs keys separated by blanks; a token "key:X" types X; returns the messages joined by "/".
QString run(Engine& engine, const char* sequence, int* beeps = nullptr)
{
    QStringList messages;
    for (const QString& token : QString::fromUtf8(sequence).split(u' ', Qt::SkipEmptyParts)) {
        Outcome o;
        // token.at(4) is the single character after the "key:" prefix.
        if (token.startsWith(QLatin1String("key:")))
            o = engine.typed(token.at(4));
        else if (token.size() == 1 && token[0].isDigit())
            o = engine.digit(token[0].digitValue());
        else
            o = keys().at(token)(engine);
        for (const tz::Message& m : o.messages) {
            EXPECT_EQ(m.title, "Calculator");
            messages << m.text;
        }
        if (beeps) *beeps += o.beeps;
    }
    return messages.join(u'/');
}

struct Case {
    const char* keys;
    const char* working;
    QString messages = {};
};

template <std::size_t N>
void runCases(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        Engine engine;
        engine.load();
        const QString messages = run(engine, c.keys);
        EXPECT_EQ(engine.workingText(), QString::fromUtf8(c.working)) << c.keys;
        EXPECT_EQ(messages, c.messages) << c.keys;
    }
}

const QString kDivide = " ILLEGAL  DIVIDE  0 ";
const QString kOverflow = "OVERFLOW. VALUE TOO LARGE ";
const QString kEntries = "ILLEGAL  ENTRIES  of  N ,R ";

}   // namespace

TEST(ScientificEngine, ChainedOperators)
{
    // Operators chain left to right, so 2 + 3 * 4 gives 5 and then 20. A second operator in a row
    // replaces the first. An = with no new entry repeats the display, so 5 + = gives 10, and a
    // digit after = starts a new number. A refused division keeps the accumulator, so the next sum
    // carries on from 8. A second decimal point in one number is refused: C keeps that state,
    // while an operator or AC clears it.
    const Case cases[] = {
        {"2 + 3 =", " 5"},
        {"5 + - 3 =", " 2"},
        {"5 + =", " 10"},
        {"2 + 3 * 4 =", " 20"},
        {"2 + 3 = 4", " 4"},
        {"2 + 3 = 4 + 1 =", " 5"},   // a digit after "=" starts a fresh sum
        {"9 - 1 2 =", "-3"},
        {"7 / 2 =", " 3.5"},
        {"1 / 3 =", " .333333333333333"},
        {"8 / 0 =", " 8", kDivide},
        {"8 / 0 = + 1 =", " 9", kDivide},
        {"0 0 0 5", " 5"},
        {"0 5", " 5"},
        {"00 3", " 003"},
        {"1 . 5 + 1 =", " 2.5"},
        {"1 . 5 .", " 1.5", "ILLEGAL MORVAN"},
        {"1 . 5 C .", " 0", "ILLEGAL MORVAN"},
        {"1 . 5 + .", " .", ""},
        {"1 . AC .", " .", ""},
    };
    runCases(cases);
}

TEST(ScientificEngine, CombinationsPermutationsRemainderPower)
{
    // ncr 2 on 5 gives 5! / (2! 3!) = 10, and 12 npr 12 gives 12!. An n of 13 gets the factorial's
    // VALUE TOO LARGE refusal. Fractional operands lose their fraction here, so 5.9 ncr 2.9 acts
    // as 5 ncr 2. The remainder takes the sign of the dividend. The power refuses a zero base, a
    // negative or empty exponent, and results beyond the double range.
    const Case cases[] = {
        {"5 ncr 2 =", " 10"},
        {"5 npr 2 =", " 20"},
        {"5 ncr 0 =", " 1"},
        {"5 ncr 5 =", " 1"},
        {"1 2 ncr 6 =", " 924"},
        {"1 2 npr 1 2 =", " 479001600"},
        {"5 . 9 ncr 2 . 9 =", " 10"},
        {"1 3 ncr 2 =", " 13", "VALUE TOO LARGE"},   // refused: nothing stands in for 13!
        {"2 ncr 3 =", " 2", kEntries},
        {"0 ncr 0 =", " 0", kEntries},
        {"5 ncr 2 ± =", " 5", kEntries},
        {"7 % 3 =", " 1"},
        {"7 ± % 3 =", "-1"},
        {"7 % 3 ± =", " 1"},
        {"7 . 5 % 2 =", " 0"},
        {"7 % . 4 =", " 7", kDivide},   // the divisor rounds to 0
        {"2 xPOy 1 0 =", " 1024"},
        {"2 xPOy 0 =", " 1"},
        {"0 xPOy 3 =", " 0", "ILLEGAL.  INVALIED ENTRIES"},
        {"2 xPOy 3 ± =", " 0", "ILLEGAL. POWER LESTHAN 0."},
        {"2 xPOy 2 . 9 =", " 4"},
        {"2 xPOy 3 Back Back =", " 2", "ILLEGAL.  INVALIED ENTRIES"},
        {"2 xPOy 2 0 0 0 =", " 2", kOverflow},   // beyond the double range
        {"1 0 0 0 0 0 0 0 0 0 0 xPOy 2 =", " 1E+20"},
        {"1 xPOy 5 0 0 0 0 0 0 0 0 0 =", " 1", kOverflow},   // exponent beyond 32 bits
    };
    runCases(cases);
}

TEST(ScientificEngine, OperandsBeyondThirtyTwoBits)
{
    // Whole-number operations refuse operands past 32 bits with the overflow message, while the
    // square root works on the double. The last row divides −2147483648 by −1, whose quotient
    // 2147483648 does not fit in 32 bits, yet the remainder shows 0.
    const Case cases[] = {
        {"5 0 0 0 0 0 0 0 0 0 ncr 2 =", " 5000000000", kOverflow},
        {"5 npr 5 0 0 0 0 0 0 0 0 0 =", " 5", kOverflow},
        {"5 0 0 0 0 0 0 0 0 0 % 3 =", " 5000000000", kOverflow},
        {"5 % 5 0 0 0 0 0 0 0 0 0 =", " 5", kOverflow},
        {"5 0 0 0 0 0 0 0 0 0 1/X", " 5000000000", kOverflow},
        {"5 0 0 0 0 0 0 0 0 0 X²", " 5000000000", kOverflow},
        {"5 0 0 0 0 0 0 0 0 0 X³", " 5000000000", kOverflow},
        {"5 0 0 0 0 0 0 0 0 0 n!", " 5000000000", kOverflow},
        {"5 0 0 0 0 0 0 0 0 0 Sq[x]", " 70710.6781186548"},   // the root needs no whole number
        {"2 1 4 7 4 8 3 6 4 8 ± % 1 ± =", " 0"},              // the one quotient that overflows 32 bits
    };
    runCases(cases);
}

TEST(ScientificEngine, ResultsBeyondTheDoubleRange)
{
    // 200 nines read as about 1E+200, so multiplying two of them passes the double range. The
    // refusal keeps the accumulator, and a later 1E+200 × 10 succeeds. After that, 400 ones make
    // the working text itself unreadable as a double, and each listed key refuses it.
    Engine engine;
    engine.load();
    const auto key200Nines = [&engine] {
        for (int i = 0; i < 200; ++i) engine.digit(9);
    };
    key200Nines();
    run(engine, "*");
    key200Nines();
    EXPECT_EQ(run(engine, "="), kOverflow);
    EXPECT_EQ(engine.workingText(), " 1E+200");   // the accumulator as it was
    EXPECT_EQ(run(engine, "* 1 0 ="), "");
    EXPECT_EQ(engine.workingText(), " 1E+201");

    for (int i = 0; i < 400; ++i) engine.digit(1);   // a working text beyond the double range
    for (const char* key : {"sin", "X²", "Sq[x]", "ln", "±", "M+", "push"})
        EXPECT_EQ(run(engine, key), kOverflow) << key;
    EXPECT_EQ(run(engine, "="), kOverflow);
}

TEST(ScientificEngine, FunctionKeys)
{
    // The table pins the limits of X² between 46299 and 46300, X³ between 1289 and 1290, and e(x)
    // between 699 and 700. Fractional inputs become whole numbers first: 2.5 gives 2, and .4
    // becomes 0, so 1/X refuses it. Trigonometry uses the chosen angle unit. cot returns the
    // arctangent, so 1 in radians gives π/4 ≈ 0.785. cosec and sec leave the working text as it
    // is.
    const Case cases[] = {
        {"1 2 n!", " 479001600"},
        {"0 n!", " 1"},
        {"1 3 n!", " 13", "VALUE TOO LARGE"},
        {"3 ± n!", "-3", "ILLEGAL  NEAGETIVE  FACTORIAL"},
        {"2 . 5 n!", " 2"},
        {"2 . 5 X²", " 4"},
        {"4 6 2 9 9 X²", " 2143597401"},
        {"4 6 3 0 0 X²", " 46300", kOverflow},
        {"4 6 3 0 0 ± X²", "-46300", kOverflow},
        {"1 2 8 9 X³", " 2141700569"},
        {"1 2 9 0 X³", " 1290", kOverflow},
        {"3 ± X³", "-27"},
        {"4 1/X", " .25"},
        {". 4 1/X", " .4", kDivide},
        {"2 . 5 1/X", " .5"},
        {"1 6 Sq[x]", " 4"},
        {"1 6 ± Sq[x]", "-16", " ILLEGAL  ATTEMPTING  NEGETIVE  ROOT"},
        {"1 ln", " 0"},
        {"0 ln", " 0", " ILLEGAL.  LOG  NON  POSITIVE "},
        {"1 0 0 0 log", " 3"},
        {"0 log", " 0", " ILLEGAL. LOG  NON  POSITIVE "},
        {"1 e(x]", " 2.71828182845905"},
        {"7 0 0 e(x]", " 700", " OVERFLOW. VALUE TOO BIG "},
        {"6 9 9 e(x]", " 3.73115121514077E+303"},
        {"5 ±", "-5"},
        {"5 ± ±", " 5"},
        {"3 0 cosec", " 30"},
        {"3 0 sec", " 30"},
        // the ten-digit pi shows in the last digits
        {"3 0 sin", " .500000000059208"},
        {"6 0 cos", " .499999999881584"},
        {"4 5 tan", " 1.0000000002051"},
        {"1 cot", " 44.9999999941242"},   // the arctangent, in the chosen unit
        {"rad 1 . 5 7 0 7 9 6 3 2 6 7 9 4 9 sin", " 1"},
        {"grd 1 0 0 sin", " 1"},
        {"rad 1 cot", " .785398163397448"},
    };
    runCases(cases);
}

TEST(ScientificEngine, FunctionKeysLeaveTheAccumulatorAndFlags)
{
    Engine engine;
    engine.load();
    // X² replaces only the entry, so the 5 and the + survive: 5 + 16 = 21.
    EXPECT_EQ(run(engine, "5 + 4 X² ="), "");
    EXPECT_EQ(engine.workingText(), " 21");
    EXPECT_EQ(run(engine, "AC 1 . 5 X² ."), "ILLEGAL MORVAN");   // the decimal flag stays on
}

TEST(ScientificEngine, MemoryAndConstants)
{
    // AC clears memory and C does not, and M/ by the 0 that C leaves is refused. The fixed
    // constants show without the leading blank, and further digits append to them, as pi then 5
    // shows. Back on an empty working text keeps it empty, while C and AC both show " 0".
    const Case cases[] = {
        {"3 M+ AC MR", " 0"},
        {"3 M+ C MR", " 3"},
        {"3 M+ C 5 + MR =", " 6"},
        {"3 M+ C 2 M- MR", " 1"},
        {"3 M+ C 4 M* MR", " 12"},
        {"3 M+ C 4 M/ MR", " .75"},
        {"3 M+ C M/ MR", " 3", "ILLEGAL. DIVIDE 0 ERROR "},
        {"3 M+ MC MR", " 0"},
        {"pi", "3.141592654"},
        {"pi 5", "3.1415926545"},
        {"e", "2.718281828"},
        {"g", "9.86"},
        {"h", "6.625"},
        {"2 + g =", " 11.86"},
        {"Rnd", " .7055475"},
        {"1 2 3 Back", " 12"},
        {"Back Back Back", ""},
        {"C", " 0"},
        {"5 AC", " 0"},
    };
    runCases(cases);
}

TEST(ScientificEngine, StorePushViewDeleteCopy)
{
    Engine engine;
    engine.load();
    // Deleting from an empty store gives no message.
    EXPECT_EQ(run(engine, "del"), "");
    EXPECT_EQ(engine.storeCount(), 0);
    run(engine, "1 push C 2 push C 3 push");
    EXPECT_EQ(engine.storeCount(), 3);
    // View advances the place from 0, so the first View after three pushes shows place 1, the
    // second value. Deleting there brings the third value into that place. The next View wraps to
    // place 0, and the one after returns to " 3", which copy puts into the working text.
    run(engine, "View");
    EXPECT_EQ(engine.viewer(), " 2");
    EXPECT_EQ(engine.viewPlace(), 1);
    run(engine, "del");
    EXPECT_EQ(engine.viewer(), " 3");
    EXPECT_EQ(engine.storeCount(), 2);
    run(engine, "View");
    EXPECT_EQ(engine.viewer(), " 1");
    run(engine, "View copy");
    EXPECT_EQ(engine.workingText(), " 3");

    // The store and the view place outlive a reopening; the count does not.
    engine.load();
    EXPECT_EQ(engine.storeCount(), 0);
    EXPECT_EQ(engine.viewer(), "");
    run(engine, "View");
    EXPECT_EQ(engine.viewPlace(), 0);
    EXPECT_EQ(engine.viewer(), " 1");
}

TEST(ScientificEngine, StoreHoldsTwentySixValues)
{
    Engine engine;
    engine.load();
    // kStorePlaces pushes fill the store. One more push is refused, and a single delete frees a
    // place again.
    for (int i = 0; i < kStorePlaces; ++i) EXPECT_EQ(run(engine, "7 push"), "");
    EXPECT_EQ(run(engine, "8 push"), "OVERFLOW. STORE FULL");
    EXPECT_EQ(engine.storeCount(), kStorePlaces);
    run(engine, "View del");
    EXPECT_EQ(engine.storeCount(), kStorePlaces - 1);
    EXPECT_EQ(run(engine, "8 push"), "");
}

TEST(ScientificEngine, Keyboard)
{
    Engine engine;
    engine.load();
    int beeps = 0;
    // Typed digits and operators act like the buttons, and each of these five counts one beep.
    // Characters with no key mapping give no beep. Lowercase c clears the working text to " 0".
    // Uppercase C also returns the accumulator to 0, while memory and the store survive. key:D
    // clears the working text too, with one beep.
    EXPECT_EQ(run(engine, "key:1 key:2 key:+ key:3 key:=", &beeps), "");
    EXPECT_EQ(engine.workingText(), " 15");
    EXPECT_EQ(beeps, 5);
    beeps = 0;
    run(engine, "key:x key:? key:a", &beeps);
    EXPECT_EQ(beeps, 0);
    run(engine, "3 M+ 4 push key:c", &beeps);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(engine.workingText(), " 0");
    EXPECT_EQ(run(engine, "5 + key:C 2 ="), "");
    EXPECT_EQ(engine.workingText(), " 2");   // the accumulator went back to 0
    run(engine, "MR");
    EXPECT_EQ(engine.workingText(), " 3");   // memory stays
    EXPECT_EQ(engine.storeCount(), 1);
    beeps = 0;
    run(engine, "7 key:D", &beeps);
    EXPECT_EQ(engine.workingText(), " 0");
    EXPECT_EQ(beeps, 1);
    // A typed second point is refused just like the button, and typed operators raise no messages.
    EXPECT_EQ(run(engine, "key:1 key:. key:5 key:."), "ILLEGAL MORVAN");
    EXPECT_EQ(run(engine, "key:* key:/ key:- key:="), "");
}

TEST(ScientificEngine, Fact_Power_Qnext)
{
    // fact gives either a value or refusal text, and 12! is the largest it accepts. power refuses
    // negative exponents with value 0, and must match std::pow even for an exponent of two
    // billion. qnext steps a place forward and wraps to 0 at the count, giving 0 when the count is
    // 0.
    EXPECT_EQ(fact(0).value, 1);
    EXPECT_EQ(fact(5).value, 120);
    EXPECT_EQ(fact(12).value, 479001600);
    EXPECT_EQ(fact(13).refusal, "VALUE TOO LARGE");
    EXPECT_EQ(fact(-1).refusal, "ILLEGAL  NEAGETIVE  FACTORIAL");
    EXPECT_EQ(power(3, 4).value, 81);
    EXPECT_EQ(power(-2, 3).value, -8);
    EXPECT_EQ(power(5, 0).value, 1);
    EXPECT_EQ(power(2, -1).refusal, "ILLEGAL. POWER LESTHAN 0.");
    EXPECT_EQ(power(2, -1).value, 0);
    EXPECT_DOUBLE_EQ(power(1.0000001, 2000000000).value, std::pow(1.0000001, 2000000000));
    EXPECT_EQ(qnext(0, 3), 1);
    EXPECT_EQ(qnext(2, 3), 0);
    EXPECT_EQ(qnext(5, 0), 0);
}
