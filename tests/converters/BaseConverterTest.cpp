/*
 * Checks tz::bases::convert, which turns text in one of the bases 2, 8, 10 and 16 into another and
 * returns a Conversion. The Conversion holds either a value or a refusal message, or neither when
 * the input is empty. Numbers above 2^53 - 1 are refused rather than rounded, and blanks around a
 * number are trimmed except when the two bases are the same. The lower routines BaseToDecimal and
 * DecimalToBase are checked separately, including how they treat stray characters, huge inputs and
 * values with no digits to write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "converters/BaseConverter.h"

using namespace tz::bases;

namespace {
// The refusal titles: kInvalid for text that is not a number of the base, kOutOfRange for values
// above 2^53 - 1.
const QString kInvalid = "Invalid Number";
const QString kOutOfRange = "Number Out of Range";
}   // namespace

TEST(BaseConverter, ConvertsBetweenTheFourBases)
{
    const struct {
        const char* text;
        int from;
        int to;
        const char* shown;
    } cases[] = {
        {"64206", 10, 16, "FACE"},
        {"64206", 16, 2, "1100100001000000110"},   // the unchanged input read as hexadecimal
        {"255", 10, 16, "FF"},
        {"ff", 16, 10, "255"},
        {"Ff", 16, 8, "377"},
        {"377", 8, 2, "11111111"},
        {"11111111", 2, 16, "FF"},
        {"1010", 2, 10, "10"},
        {"64206", 10, 8, "175316"},
        {"1125899906842624", 10, 16, "4000000000000"},
        {"4000000000000", 16, 10, "1.12589990684262E+15"},   // 2^50 in the general number format
        {"999999999999999", 10, 16, "38D7EA4C67FFF"},
        {"38D7EA4C68000", 16, 10, "1E+15"},
        // beyond 15 digits a non-decimal pair still converts exactly: 2^53 - 1
        {"1FFFFFFFFFFFFF", 16, 2, "11111111111111111111111111111111111111111111111111111"},
        {"9007199254740991", 10, 16, "1FFFFFFFFFFFFF"},
        {"0", 10, 2, "0"},
        {"0", 2, 16, "0"},
        {"0", 16, 10, "0"},
        {"000", 8, 16, "0"},
        {"0017", 10, 2, "10001"},
        {" 255 ", 10, 16, "FF"},   // blanks around a pasted number are ignored
        {"abc", 16, 16, "abc"},    // the same base copies the text unchanged
        {" 12", 10, 10, " 12"},
    };
    for (const auto& c : cases) {
        const Conversion r = convert(QString::fromLatin1(c.text), c.from, c.to);
        EXPECT_EQ(r.value, QLatin1String(c.shown)) << c.text << " " << c.from << "->" << c.to;
        // A valid conversion never carries a refusal alongside its value.
        EXPECT_FALSE(r.refusal);
    }
}

TEST(BaseConverter, AnEmptyInputConvertsNothing)
{
    for (int from : {2, 8, 10, 16})
        for (int to : {2, 8, 10, 16}) {
            const Conversion r = convert("", from, to);
            // Empty text gives neither a value nor a refusal for every one of the 16 base pairs,
            // unlike blank text, which the next test refuses.
            EXPECT_FALSE(r.value || r.refusal) << from << "->" << to;
        }
}

// The refusal text names the from base and its allowed digits; signs, points, exponents and inner
// blanks all fail.
TEST(BaseConverter, RefusesWhatIsNotAWholeNumberOfTheCurrentBase)
{
    const struct {
        const char* text;
        int from;
        const char* hint;
    } cases[] = {
        {"-5", 10, "decimal number. Use only the digits 0 to 9."},
        {"1.5", 10, "decimal number. Use only the digits 0 to 9."},
        {"12ab", 10, "decimal number. Use only the digits 0 to 9."},
        {"1e5", 10, "decimal number. Use only the digits 0 to 9."},
        {"   ", 10, "decimal number. Use only the digits 0 to 9."},
        {"1 0", 2, "binary number. Use only the digits 0 and 1."},
        {"64206", 2, "binary number. Use only the digits 0 and 1."},   // read in the new current base
        {"9", 8, "octal number. Use only the digits 0 to 7."},
        {"FG", 16, "hexadecimal number. Use only the digits 0 to 9 and the letters A to F."},
        {"-FF", 16, "hexadecimal number. Use only the digits 0 to 9 and the letters A to F."},
        {"\xe9", 16, "hexadecimal number. Use only the digits 0 to 9 and the letters A to F."},
    };
    for (const auto& c : cases)
        for (int to : {2, 8, 10, 16}) {
            const Conversion r = convert(QString::fromLatin1(c.text), c.from, to);
            ASSERT_TRUE(r.refusal) << c.text << " " << to;
            EXPECT_FALSE(r.value);
            // Refusals are compared whole: text, title and the Exclamation icon.
            EXPECT_EQ(*r.refusal,
                      (tz::Message{QStringLiteral("The number to be converted is not a valid ") + QLatin1String(c.hint),
                                   kInvalid, tz::Icon::Exclamation}));
        }
}

// 2^53 is the first refused value: 9007199254740992 in decimal, 0x20000000000000 = 2*16^13 = 2^53,
// and 54 ones in binary = 2^54 - 1; very long inputs take the same path.
TEST(BaseConverter, RefusesNumbersAbove2To53RatherThanRoundThem)
{
    const struct {
        QString text;
        int from;
    } cases[] = {
        {"9007199254740992", 10},      {"9007199254740993", 10}, {"20000000000000", 16},    {QString(54, '1'), 2},
        {"1" + QString(400, '0'), 10}, {QString(10000, '7'), 8}, {QString(10000, 'f'), 16},
    };
    for (const auto& c : cases)
        for (int to : {2, 8, 10, 16}) {
            const Conversion r = convert(c.text, c.from, to);
            ASSERT_TRUE(r.refusal) << c.text.left(20).toStdString() << " " << to;
            EXPECT_EQ(r.refusal->title, kOutOfRange);
            EXPECT_EQ(r.refusal->text,
                      "Number out of range. Please enter a number between 0 and 9007199254740991 (decimal).");
        }
    // leading zeros do not count, however many
    EXPECT_EQ(convert(QString(10000, '0') + "1", 2, 16).value, "1");
}

TEST(BaseConverter, DigitRoutines)
{
    EXPECT_EQ(BaseToDecimal("FACE", 16), 64206);
    // BaseToDecimal does not check digits against the base: "9" in base 8 is 9.
    EXPECT_EQ(BaseToDecimal("9", 8), 9);     // a digit above the base counts its face value
    // Trace: '-' counts 0 but still takes a place, so "1-1" in base 2 is 1*4 + 0*2 + 1 = 5.
    EXPECT_EQ(BaseToDecimal("1-1", 2), 5);   // another character keeps its place
    EXPECT_EQ(BaseToDecimal("", 10), 0);
    // Overlong input overflows to infinity rather than wrapping.
    EXPECT_EQ(BaseToDecimal(QString(5000, '1'), 16), std::numeric_limits<double>::infinity());
    EXPECT_EQ(BaseToDecimal("1" + QString(5000, '0'), 16), std::numeric_limits<double>::infinity());

    EXPECT_EQ(DecimalToBase(64206, 16), "FACE");
    EXPECT_EQ(DecimalToBase(0, 2), "0");
    // 2^1023 = 2^3 * 16^255, so its hexadecimal form is 8 followed by 255 zeros.
    EXPECT_EQ(DecimalToBase(std::ldexp(1.0, 1023), 16), "8" + QString(255, '0'));   // ends, exactly
    // log2(1e300) is about 996.6, so the binary form has 997 digits.
    EXPECT_EQ(DecimalToBase(1e300, 2).size(), 997);
    // nothing to write for these, and the loop ends
    for (double bad : {-1.0, -0.5, 2.5, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(DecimalToBase(bad, 2), "") << bad;
}
