/*
 * Checks the body mass index and the unit converters by table. Each row pairs input texts with
 * either the expected result text or the expected refusal text, and every refusal must carry the
 * title ERROR.
 */
#include <gtest/gtest.h>

#include "calculators/BmiCalculator.h"

using namespace tz::bmi;

TEST(BmiCalculator, BodyMassIndex)
{
    // First row traced: 70 / 1.75² = 70 / 3.0625 = 22.857, shown as 22.86. A zero weight is
    // accepted, but a zero or negative height is refused. In the last row, 1e-200 squared
    // underflows to 0, so the quotient is infinite and is refused as too large.
    const struct {
        const char* height;
        const char* weight;
        QString text;
        QString error;
    } cases[] = {
        {"1.75", "70", "22.86", {}},
        {"1.5", "45", "20.00", {}},
        {"2", "0", "0.00", {}},
        {"", "70", {}, "Please enter your height in metres"},
        {"tall", "70", {}, "Please enter your height in metres"},
        {"1.75", "", {}, "Please enter your weight in kilograms"},
        {"1.75", "70kg", {}, "Please enter your weight in kilograms"},
        {"0", "70", {}, "Please enter a height of more than 0 metres"},
        {"-1.75", "70", {}, "Please enter a height of more than 0 metres"},
        {"1e-200", "1e200", {}, "The result is too large to calculate, please check the numbers"},
    };
    for (const auto& c : cases) {
        const Result r = bodyMassIndex(c.height, c.weight);
        EXPECT_EQ(r.text, c.text) << c.height << " " << c.weight;
        EXPECT_EQ(r.refusal ? r.refusal->text : QString(), c.error) << c.height << " " << c.weight;
        if (r.refusal) {
            EXPECT_EQ(r.refusal->title, "ERROR");
        }
    }
}

TEST(BmiCalculator, ConvertersUseTheSixDigitFactors)
{
    // Each converter takes two boxes, feet and inches or pounds and ounces, and empty boxes count
    // 0. For example, 5 ft 10 in gives 5 × 0.3048 + 10 × 0.025 = 1.774. Likewise 150 lb 8 oz gives
    // 150 × 0.453592 + 8 × 0.028349 = 68.265592.
    const struct {
        Result (*convert)(const QString&, const QString&);
        const char* first;
        const char* second;
        QString text;
    } cases[] = {
        {heightInMetres, "5", "10", "1.774"},         {heightInMetres, "", "", "0"},
        {heightInMetres, "6", "", "1.8288"},          {heightInMetres, "", "1", "0.025"},
        {heightInMetres, "6ft", "abc", "1.8288"},   // each box read for its leading number
        {weightInKilograms, "150", "8", "68.265592"}, {weightInKilograms, "1", "", "0.453592"},
        {weightInKilograms, "", "16", "0.453584"},    {weightInKilograms, "", "", "0"},
    };
    for (const auto& c : cases) {
        const Result r = c.convert(c.first, c.second);
        EXPECT_EQ(r.text, c.text) << c.first << " " << c.second;
        EXPECT_FALSE(r.refusal);
    }
    const tz::Message tooLarge{"The result is too large to calculate, please check the numbers", "ERROR"};
    // Both 400 nines and 1e309 lie beyond the double range, so each converter refuses them instead
    // of showing a result.
    EXPECT_EQ(heightInMetres(QString(400, u'9'), "").refusal, tooLarge);
    EXPECT_EQ(weightInKilograms("", "1e309").refusal, tooLarge);
}
