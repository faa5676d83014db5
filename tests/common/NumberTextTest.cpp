/*
 * Tables of inputs and expected outputs fix how the tz number helpers read and write numbers as
 * text. leadingNumber takes whatever number opens a text and gives 0 when there is none.
 * strictNumber accepts a text only when all of it, apart from surrounding blanks, is one finite
 * number. generalNumber and signedNumber print up to fifteen significant digits and switch to an
 * exponent for large and small values, format lays a value out by a digit pattern, and
 * roundHalfEven, roundHalfEvenTo and truncateNumber cover rounding. A new case is a new row in the
 * right table.
 */
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Used both as inputs and as the expected results of texts whose value overflows a double.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row: the text read and the double it must give.
struct TextToNumber {
    const char* text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText)
{
    // A number ends at the first character that can't extend it. "1.2.3" stops at the second
    // point, "1e" and "1e+" drop the unfinished exponent and keep 1, "2D2" takes D as an exponent
    // mark, and "0x10" reads only the 0.
    const TextToNumber cases[] = {
        {"12ab", 12},
        {"abc", 0},
        {"", 0},
        {" -.5x", -0.5},
        {"1e3", 1000},
        {"1e", 1},
        {"1e+", 1},
        {"1E-3", 0.001},
        {"2D2", 200},
        {"12.5kg", 12.5},
        {"12 second(s)", 12},
        {"+7", 7},
        {"1.2.3", 1.2},
        {" \t42", 42},
        {".", 0},
        {"-", 0},
        {"0.0014,", 0.0014},
        {"1,000", 1},
        {"1 2", 1},
        {"0x10", 0},
        {"e5", 0},
        {"007", 7},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
        {"1e99999999999999999999999", kInf},
        {"0.5e-99999999999999999999", 0},
        {"9007199254740993", 9007199254740992.0},   // halfway: ties to even
    };
    // EXPECT_EQ compares doubles exactly, so each expected value must be the correctly rounded
    // result, not a near one.
    for (const auto& c : cases) EXPECT_EQ(tz::leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(LeadingNumber, LongTextsKeepPositionAndRounding)
{
    // Ten thousand nines exceed the double range, so the result is infinity.
    EXPECT_EQ(tz::leadingNumber(QString(10000, u'9')), kInf);
    // The digit 1 sits 10001 places after the point, giving 1e-10001, and the exponent 10005 lifts
    // it to 1e4, so the position must be tracked across the whole text.
    EXPECT_EQ(tz::leadingNumber(u"0."_qs + QString(10000, u'0') + u"1e10005"_qs), 10000);
    // Leading zeros, however many, must not push the digits 25 out of reach.
    EXPECT_EQ(tz::leadingNumber(QString(10000, u'0') + u"25"_qs), 25);
    // A non-zero digit far beyond the first ones still lifts a halfway value.
    EXPECT_EQ(tz::leadingNumber(u"9007199254740993."_qs + QString(2000, u'0') + u"1"_qs), 9007199254740994.0);
}

TEST(StrictNumber, AcceptsOnlyAWholeNumberText)
{
    const TextToNumber good[] = {
        {" 12.5 ", 12.5}, {"1e3", 1000}, {"-.5", -0.5}, {"+3", 3}, {"1.75", 1.75}, {"\t70\t", 70}, {"5.", 5},
    };
    for (const auto& c : good) {
        const auto v = tz::strictNumber(QString::fromUtf8(c.text));
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // Each of these fails even where leadingNumber would read a prefix: a trailing letter, an
    // unfinished exponent such as "2e", a second point, a comma, or a value out of range.
    for (const char* bad : {"12ab", "", " ", ".", "-", "2e", "1.2.3", "1e400", "-1e400", "1 2", "abc", "--1", "1,5"})
        EXPECT_FALSE(tz::strictNumber(QString::fromUtf8(bad)).has_value()) << bad;
}

struct NumberToText {
    double value;
    const char* text;
};

TEST(GeneralNumber, FifteenSignificantDigitsPlainOrExponent)
{
    // 2^50 is 1125899906842624, sixteen digits, so it prints with an exponent rounded to fifteen:
    // 1.12589990684262E+15. 999999999999999.9 rounds at fifteen digits to 10^15 and so also takes
    // exponent form. 0.0001 stays plain while 1e-5 does not, and the exponent keeps at least two
    // digits.
    const NumberToText cases[] = {
        {std::ldexp(1.0, 50), "1.12589990684262E+15"},
        {4 * std::atan(1.0), "3.14159265358979"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {0.00015, "0.00015"},
        {-2.5e20, "-2.5E+20"},
        {0.0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {13.125, "13.125"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {5 * 0.3048 + 10 * 0.025, "1.774"},
        {150 * 0.453592 + 8 * 0.028349, "68.265592"},
        {7.257415615307999e306, "7.257415615308E+306"},
        {1e300, "1E+300"},
        {5e-324, "4.94065645841247E-324"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {kNaN, "NaN"},
    };
    // Fifteen digits hide binary error: 0.1 + 0.2 is stored as 0.30000000000000004 yet prints 0.3,
    // and -0.0 prints as 0 with no sign.
    for (const auto& c : cases) EXPECT_EQ(tz::generalNumber(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(SignedNumber, BlankForNonNegativeAndNoZeroBeforeThePoint)
{
    // The leading blank stands where a minus would be, so signed values line up, and NaN gets no
    // blank. The ratio for log10(1000) falls just short of 3, yet it prints " 3" at fifteen
    // digits.
    const NumberToText cases[] = {
        {2, " 2"},
        {std::log(2.0) / std::log(10.0), " .301029995663981"},
        {std::log(1000.0) / std::log(10.0), " 3"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {-5, "-5"},
        {0, " 0"},
        {-0.0, " 0"},
        {1e20, " 1E+20"},
        {-1e-5, "-1E-05"},
        {kInf, " Infinity"},
        {-kInf, "-Infinity"},
        {kNaN, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(tz::signedNumber(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(RoundHalfEven, NearestWithHalvesToEvenInto32Bits)
{
    // nullopt marks a value whose rounding falls outside int32. 2147483647.5 ties up to the even
    // 2147483648, one too many, while -2147483648.5 ties to the even -2147483648, which fits.
    const struct {
        double value;
        std::optional<int32_t> rounded;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {-0.2, 0},
        {2147483647.4, 2147483647},
        {-2147483648.5, -2147483648},
        {2147483647.5, std::nullopt},
        {-2147483649.0, std::nullopt},
        {1e10, std::nullopt},
        {kNaN, std::nullopt},
        {kInf, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(tz::roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(TruncateNumber, DropsTheFractionTowardZero)
{
    EXPECT_EQ(tz::truncateNumber(2.7), 2);
    EXPECT_EQ(tz::truncateNumber(-2.7), -2);
    // Values this large have no fraction and come back unchanged.
    EXPECT_EQ(tz::truncateNumber(1e300), 1e300);
    // NaN passes through; isnan is used because NaN never compares equal.
    EXPECT_TRUE(std::isnan(tz::truncateNumber(kNaN)));
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

// N is deduced from the argument, so each test passes a plain array of any length.
template <std::size_t N>
void expectFormatted(const FormatCase (&cases)[N])
{
    for (const auto& c : cases)
        EXPECT_EQ(tz::format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.pattern << " " << c.value;
}

TEST(Format, DigitPlaceholdersRoundHalfAwayFromZero)
{
    // Patterns round half away from zero, unlike roundHalfEven: 2.5 gives 3 and -2.5 gives -3.
    // 1.005 is stored just below 1.005, yet 1.01 is expected, so rounding follows the value's
    // decimal form. A trailing point stays even with no digits after it (2 with "0.#" gives "2."),
    // and 2^50 with "0" keeps only fifteen significant digits, 1125899906842620.
    const FormatCase cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1234.5, "0", "1235"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {70 / (1.75 * 1.75), "0.00", "22.86"},
        {10, "0.0000", "10.0000"},
        {3.14159, "0.0#", "3.14"},
        {99.996, "0.0#", "100.0"},
        {1.5, "0.#", "1.5"},
        {2, "0.#", "2."},
        {1, "0.", "1."},
        {0.1, "#0.0#########", "0.1"},
        {std::sqrt(2.0), "#0.0#########", "1.4142135624"},
        {1.0 / 3, "#0.0##########", "0.33333333333"},
        {12, "000", "012"},
        {12, "0##", "012"},
        {std::ldexp(1.0, 50), "0", "1125899906842620"},
        {1e20, "0", "100000000000000000000"},
    };
    expectFormatted(cases);
}

TEST(Format, HashDropsInsignificantDigitsAndGroupsThousands)
{
    // A '#' shows nothing for a zero digit, so 0.4 with "#" is empty and 0 with "#.00" is ".00".
    // Commas group thousands after rounding, so 999.5 becomes 1,000.
    const FormatCase cases[] = {
        {0.5, "#.00", ".50"},
        {88.848, "#.00", "88.85"},
        {0, "#.00", ".00"},
        {5, "#.##", "5."},
        {0.6, "#", "1"},
        {0.4, "#", ""},
        {0, "###,###,###,###", ""},
        {1234567, "###,###,###,###", "1,234,567"},
        {999.5, "#,###", "1,000"},
        {123, "#,##0", "123"},
    };
    expectFormatted(cases);
}

TEST(Format, MinusOnlyWhenTheShownValueIsNotZero)
{
    // The sign follows the digits shown: -0.004 shows as 0.00 with no minus, while the exponent
    // form shows 4.00E-03 and so keeps its minus.
    const FormatCase cases[] = {
        {-0.004, "0.00", "0.00"},
        {-0.4, "#", ""},
        {-0.0, "0.0", "0.0"},
        {-0.005, "0.00", "-0.01"},
        {-0.004, "0.00E+00", "-4.00E-03"},
        {-88.848, "#.00", "-88.85"},
    };
    expectFormatted(cases);
}

TEST(Format, ExponentPatterns)
{
    // With "E-" the exponent gets a sign only when it is negative, and the zeros after E set the
    // fewest exponent digits, so 1e300 still shows all three.
    const FormatCase cases[] = {
        {1234.5, "0.00E+00", "1.23E+03"},       {0, "0.00E+00", "0.00E+00"},    {9.999, "0.00E+00", "1.00E+01"},
        {0.00012345, "0.000E+00", "1.235E-04"}, {12345, "0.00E-00", "1.23E04"}, {0.012345, "0.00E-00", "1.23E-02"},
        {1e300, "0.00E+00", "1.00E+300"},       {123456, "0.00e+0", "1.23e+5"}, {5, "0E+00", "5E+00"},
        {1234.5, "#.##E+00", "1.23E+03"},       {1e5, "0.0#E+00", "1.0E+05"},
    };
    expectFormatted(cases);
}

TEST(Format, OtherPatternsAndValuesThatHaveNoDigits)
{
    // A pattern that can't be read as a digit layout comes out as written. An empty pattern prints
    // the value plainly, and infinities and NaN ignore any pattern.
    const FormatCase cases[] = {
        {5, "abc", "abc"},
        {5, "0.0.0", "0.0.0"},
        {5, "E+00", "E+00"},
        {5, "0.00E", "0.00E"},
        {5, ",", ","},
        {5, ".", "."},
        {5, "0.0,0", "0.0,0"},
        {5, "0E+", "0E+"},
        {kNaN, "dd", "dd"},
        {5.5, "", "5.5"},
        {-0.5, "", "-0.5"},
        {kInf, "0.00", "Infinity"},
        {-kInf, "0.00E+00", "-Infinity"},
        {kNaN, "0", "NaN"},
    };
    expectFormatted(cases);
}

TEST(Format, LongPatternsGiveEveryPlace)
{
    // Every one of the 10000 zero places is filled, but '#' places stop after fifteen significant
    // digits, so 1/3 shows fifteen threes.
    const QString manyDecimals = tz::format(0.5, u"0."_qs + QString(10000, u'0'));
    EXPECT_EQ(manyDecimals, u"0.5"_qs + QString(9999, u'0'));
    EXPECT_EQ(tz::format(1.0 / 3, u"0."_qs + QString(10000, u'#')), u"0.333333333333333"_qs);
    EXPECT_EQ(tz::format(7, QString(10000, u'0')), QString(9999, u'0') + u"7"_qs);
}

}   // namespace

TEST(NumberText, RoundHalfEvenToDecimals)
{
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {37.7777, 1, 37.8},    {2.25, 1, 2.2},
        {2.35, 1, 2.4},        {-2.25, 1, -2.2},
        {0.5, 0, 0},           {1.5, 0, 2},
        {-459.67, 1, -459.7},  {1e300, 1, 1e300},
        {1.7e308, 1, 1.7e308}, {4503599627370497.0, 1, 4503599627370497.0},
    };
    // 2.25 is an exact tie and goes to the even 2.2, while 2.35 is stored just above 2.35 and goes
    // up. 1.7e308 times 10 would overflow, yet it must come back unchanged, as must
    // 4503599627370497, which has no fraction to round.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(tz::roundHalfEvenTo(c.value, c.decimals), c.rounded) << c.value;
}
