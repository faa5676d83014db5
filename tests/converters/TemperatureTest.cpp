/*
 * Checks tz::temperature::convert, which reads the leading number of a text in one scale, and
 * textOf, which shows that one result in any scale. A case either passes with no refusal and a
 * text for all three scales, or is refused as Number Out of Range with the value left empty.
 * Worked: 100 °F is 37.777… °C, shown as 37.8, and its Kelvin is 37.8 + 273.15 = 310.95 rather
 * than the exact 310.93.
 */
#include <gtest/gtest.h>

#include "converters/Temperature.h"

using namespace tz::temperature;

TEST(Temperature, ConvertsEachScaleToTheOtherTwo)
{
    const struct {
        Scale from;
        const char* input;
        const char* celsius;
        const char* fahrenheit;
        const char* kelvin;
    } cases[] = {
        {Scale::Celsius, "100", "100", "212", "373.15"},
        {Scale::Celsius, "-40", "-40", "-40", "233.15"},
        {Scale::Celsius, "37", "37", "98.6", "310.15"},
        {Scale::Celsius, "0.25", "0.25", "32.4", "273.4"},   // 32.45 rounds half to even
        {Scale::Celsius, "1e300", "1E+300", "1.8E+300", "1E+300"},
        {Scale::Fahrenheit, "100", "37.8", "100", "310.95"},   // Kelvin from the rounded Celsius
        {Scale::Fahrenheit, "32", "0", "32", "273.15"},
        {Scale::Fahrenheit, "-40", "-40", "-40", "233.15"},
        {Scale::Fahrenheit, "32.05", "0", "32.05", "273.15"},   // -0 shows as 0
        {Scale::Kelvin, "0", "-273.15", "-459.7", "0"},
        {Scale::Kelvin, "373.15", "100", "212", "373.15"},
        {Scale::Kelvin, "300", "26.85", "80.3", "300"},
        // the leading number: trailing text ignored, none at all reads 0
        {Scale::Celsius, "12.5kg", "12.5", "54.5", "285.65"},
        {Scale::Celsius, "", "0", "32", "273.15"},
        {Scale::Fahrenheit, "abc", "-17.8", "0", "255.35"},
        {Scale::Kelvin, "1e-5", "-273.14999", "-459.7", "1E-05"},
    };
    for (const auto& c : cases) {
        // All three expected texts come from the one r.value, so each row also checks that the
        // scales agree. ASSERT stops at the first refusal, because the texts would mean nothing
        // after one.
        const Conversion r = convert(c.from, QString::fromLatin1(c.input));
        ASSERT_FALSE(r.refusal) << c.input;
        EXPECT_EQ(textOf(r.value, Scale::Celsius), QLatin1String(c.celsius)) << c.input;
        EXPECT_EQ(textOf(r.value, Scale::Fahrenheit), QLatin1String(c.fahrenheit)) << c.input;
        EXPECT_EQ(textOf(r.value, Scale::Kelvin), QLatin1String(c.kelvin)) << c.input;
    }
}

// A case is refused even when only a derived scale leaves the range. For example, 1e308 °C times
// 1.8 is 1.8e308 °F, which is past the largest double, about 1.797e308.
TEST(Temperature, NothingBeyondTheDoubleRange)
{
    const struct {
        Scale from;
        QString input;
    } cases[] = {
        {Scale::Celsius, "1e308"},   // Fahrenheit overflows, Kelvin would not
        {Scale::Celsius, "-1.7e308"}, {Scale::Fahrenheit, "1.79e308"},
        {Scale::Kelvin, "1e309"},   // the input itself
        {Scale::Kelvin, "-1e308"},    {Scale::Celsius, QString(10000, '9')},
    };
    for (const auto& c : cases) {
        const Conversion r = convert(c.from, c.input);
        ASSERT_TRUE(r.refusal) << c.input.left(20).toStdString();
        EXPECT_EQ(r.refusal->title, "Number Out of Range");
        // The refused result equals a default Texts, so no scale keeps a partly computed text.
        EXPECT_EQ(r.value, Texts{}) << c.input.left(20).toStdString();
    }
}
