/*
 * Checks the Roman numeral routines in tz::roman. Decimal text converts to numerals, with
 * non-digits counted as 0. Numerals convert back by subtraction, and anything but the uppercase
 * letters counts nothing. ValidateRomanNumeral checks a fixed list of rules and reports the first
 * one broken. The helpers CountSubstring and OccursAfter are tested directly, as is the key filter
 * that limits what may be typed in each direction. The round-trip test ties the pieces together:
 * every number from 1 to 3999 converts, validates and converts back.
 */
#include <gtest/gtest.h>

#include "converters/RomanNumerals.h"

using namespace tz::roman;

TEST(RomanNumerals, DecimalToRoman)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1", "I"},
        {"4", "IV"},
        {"9", "IX"},
        {"14", "XIV"},
        {"40", "XL"},
        {"49", "XLIX"},
        {"90", "XC"},
        {"400", "CD"},
        {"490", "CDXC"},
        {"999", "CMXCIX"},
        {"1987", "MCMLXXXVII"},
        {"1994", "MCMXCIV"},
        {"3999", "MMMCMXCIX"},
        {"0012", "XII"},
        {"0", ""},
        {"0000", ""},
        {"", ""},
        // pasted text: a non-digit counts 0 in its place
        {"1a", "X"},
        {"a5", "V"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertDecimalToRoman(QString::fromLatin1(c.in)), QLatin1String(c.out)) << c.in;
}

TEST(RomanNumerals, RomanToDecimalSumsBySubtraction)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"MCMLXXXVII", "1987"}, {"MCMXCIV", "1994"}, {"XLIX", "49"},  {"MMMCMXCIX", "3999"}, {"", "0"},
        {"IXC", "89"},          {"mcm", "0"},        {"M1M", "2000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertRomanToDecimal(QString::fromLatin1(c.in)), QLatin1String(c.out)) << c.in;
}

TEST(RomanNumerals, EveryConvertedNumberPassesValidationAndConvertsBack)
{
    // Covers the full range the decimal direction accepts, 1 to 3999; ASSERT stops at the first
    // number that fails.
    for (int n = 1; n <= 3999; ++n) {
        const QString roman = ConvertDecimalToRoman(QString::number(n));
        const Validation v = ValidateRomanNumeral(roman);
        ASSERT_TRUE(v.ok) << n << " " << roman.toStdString() << ": " << v.message.toStdString();
        ASSERT_EQ(ConvertRomanToDecimal(roman), QString::number(n));
    }
}

// Each invalid numeral breaks exactly the rule whose message is expected; the once-only,
// run-length and illegal-pair checks come before the follow rules.
TEST(RomanNumerals, ValidationReportsTheFirstBrokenRule)
{
    const QString once = "'D', 'L', or 'V' may only appear at most once.";
    const QString run = "'M', 'C', 'X', or 'I' may appear no more than three times in a row.";
    const QString illegal = "The Roman Numeral string contains an illegal sequence of characters.";
    const struct {
        const char* in;
        QString message;
    } cases[] = {
        {"VV", once},
        {"DCD", once},
        {"LXL", once},
        {"IIII", run},
        {"MMMM", run},
        {"XXXXV", run},
        {"IL", illegal},
        {"IC", illegal},
        {"VX", illegal},
        {"DM", illegal},
        {"XM", illegal},
        {"IXX", "'X' cannot follow 'IX'."},
        {"IXV", "'V' cannot follow 'IX'."},
        {"XCC", "'C' cannot follow 'XC'."},
        {"XCL", "'L' cannot follow 'XC'."},
        {"CMM", "'M' cannot follow 'CM'."},
        {"CMD", "'D' cannot follow 'CM'."},
        {"CDC", "'C' cannot follow 'CD'."},
        {"CMC", "'C' cannot follow 'CD'."},
        {"XLX", "'X' cannot follow 'XL'."},
        {"IVI", "'I' cannot follow 'IV'."},
        {"IIV", "'IV' cannot follow 'I'."},
        {"IIX", "'IX' cannot follow 'I'."},
        {"VIX", "'IX' cannot follow 'V'."},
        {"XXL", "'XL' cannot follow 'X'."},
        {"XXC", "'XC' cannot follow 'X'."},
        {"LXC", "'XC' cannot follow 'L'."},
        {"CCD", "'CD' cannot follow 'C'."},
        {"CCM", "'CM' cannot follow 'C'."},
        {"DCM", "'CM' cannot follow 'D'."},
    };
    for (const auto& c : cases) {
        const Validation v = ValidateRomanNumeral(QString::fromLatin1(c.in));
        EXPECT_FALSE(v.ok) << c.in;
        EXPECT_EQ(v.message, c.message) << c.in;
    }
    EXPECT_TRUE(ValidateRomanNumeral("").ok);
    // "IXC" passes because validation checks only a fixed list of rules; no overall numeral
    // grammar is enforced.
    EXPECT_TRUE(ValidateRomanNumeral("IXC").ok);   // a fixed list, not a grammar
}

TEST(RomanNumerals, SupportingRoutines)
{
    // Trace: "II" is found at positions 0, 1 and 2 of "IIII", giving 3.
    EXPECT_EQ(CountSubstring("IIII", "II"), 3);   // overlapping matches count
    EXPECT_EQ(CountSubstring("", "I"), 0);
    EXPECT_EQ(CountSubstring("XVX", "V"), 1);
    // The first sequence must appear as given, but the follower is searched without regard to
    // case, so "IXx" counts and "ixX" does not.
    EXPECT_TRUE(OccursAfter("IXx", "IX", "X"));    // the later search ignores case
    EXPECT_FALSE(OccursAfter("ixX", "IX", "X"));   // the earlier one does not
    EXPECT_FALSE(OccursAfter("XIX", "IX", "X"));
    // "IXAX" is true because the follower may appear anywhere after the first sequence; "XIX" is
    // false because no X lies after its IX.
    EXPECT_TRUE(OccursAfter("IXAX", "IX", "X"));   // anywhere behind, not only next
}

// Decimal direction keeps digits and passes backspace and character 22 through; Roman direction
// uppercases the seven numeral letters and drops everything else except backspace.
TEST(RomanNumerals, KeyFilter)
{
    const struct {
        Direction direction;
        QChar typed;
        QChar kept;
    } cases[] = {
        {Direction::DecimalToRoman, '7', '7'},
        {Direction::DecimalToRoman, 'a', QChar()},
        {Direction::DecimalToRoman, 'M', QChar()},
        {Direction::DecimalToRoman, '\b', '\b'},
        {Direction::DecimalToRoman, QChar(22), QChar(22)},
        {Direction::RomanToDecimal, 'm', 'M'},
        {Direction::RomanToDecimal, 'x', 'X'},
        {Direction::RomanToDecimal, 'C', 'C'},
        {Direction::RomanToDecimal, 'a', QChar()},
        {Direction::RomanToDecimal, 'Z', QChar()},
        {Direction::RomanToDecimal, '5', QChar()},
        {Direction::RomanToDecimal, QChar(0xE9), QChar()},
        {Direction::RomanToDecimal, '\b', '\b'},
    };
    for (const auto& c : cases) EXPECT_EQ(filterKey(c.direction, c.typed), c.kept) << int(c.typed.unicode());
    // A limit of 4 still admits 4000 to 9999, which convert then refuses as out of range.
    EXPECT_EQ(maxInputLength(Direction::DecimalToRoman), 4);
    EXPECT_EQ(maxInputLength(Direction::RomanToDecimal), 16);
}

TEST(RomanConvert, WarningsAndRefusalsComeFromTheRules)
{
    using tz::roman::Direction;
    struct Row {
        Direction direction;
        const char* input;
        const char* output;
        // An empty string stands for no message, matching the empty QString compared when the
        // optional is absent.
        const char* warningTitle;   // "" for none
        const char* refusalTitle;
    };
    const Row rows[] = {
        {Direction::DecimalToRoman, "1987", "MCMLXXXVII", "", ""},
        {Direction::DecimalToRoman, "3999", "MMMCMXCIX", "", ""},
        {Direction::DecimalToRoman, "4000", "", "", "Number Out of Range"},
        {Direction::DecimalToRoman, "", "", "ERROR", ""},
        {Direction::RomanToDecimal, "XIV", "14", "", ""},
        {Direction::RomanToDecimal, "IIII", "", "", "Invalid Roman Numeral String"},
    };
    for (const Row& r : rows) {
        const tz::roman::Conversion c = tz::roman::convert(r.direction, r.input);
        EXPECT_EQ(c.value, r.output) << r.input;
        EXPECT_EQ(c.warning ? c.warning->title : QString(), r.warningTitle) << r.input;
        EXPECT_EQ(c.refusal ? c.refusal->title : QString(), r.refusalTitle) << r.input;
        // Every refusal in the table carries the Exclamation icon.
        if (c.refusal) {
            EXPECT_EQ(c.refusal->icon, tz::Icon::Exclamation) << r.input;
        }
    }
}
