/*
 * Checks tz::units::convert on the time and byte option tables. Each option is looked up by its
 * name, and the test compares the shown text or the refusal. The expectations fix each option's
 * factor: Option5 turns 2 into 120, and byte Option1 turns 1 into 1073741824. Results keep 15
 * significant digits and switch to E notation when they are large or small.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "converters/UnitConversion.h"

using namespace tz::units;

namespace {

// The name must be one of the options, because the found element is dereferenced without a
// not-found check.
const UnitOption& option(std::span<const UnitOption> options, const char* name)
{
    return *std::find_if(options.begin(), options.end(),
                         [name](const UnitOption& o) { return QLatin1String(o.name) == QLatin1String(name); });
}

struct Case {
    const char* option;
    const char* input;
    const char* shown;
};

// Uses EXPECT rather than ASSERT so every case runs after a failure, and tags each failure with
// its option and input.
void expectResults(std::span<const UnitOption> options, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        const Conversion result = convert(option(options, c.option), QString::fromLatin1(c.input));
        EXPECT_FALSE(result.refusal) << c.option << " " << c.input;
        EXPECT_EQ(result.value, QLatin1String(c.shown)) << c.option << " " << c.input;
    }
}

}   // namespace

TEST(UnitConversion, HoursMinutesSeconds)
{
    // Worked: Option6 turns 1 into 1/60, shown as 0.0166666666666667 in 15 significant digits.
    // Option5 reads only the leading 12.5 of "12.5kg", giving 12.5 × 60 = 750.
    expectResults(timeOptions(), {
                                     {"Option5", "2", "120"},
                                     {"Option6", "90", "1.5"},
                                     {"Option2", "1.5", "90"},
                                     {"Option1", "30", "0.5"},
                                     {"Option4", "7200", "2"},
                                     {"Option3", "2", "7200"},
                                     {"Option6", "1", "0.0166666666666667"},
                                     {"Option4", "1", "0.000277777777777778"},
                                     {"Option5", "", "0"},
                                     {"Option5", "abc", "0"},
                                     {"Option5", "12.5kg", "750"},
                                     {"Option3", "-1", "-3600"},
                                     {"Option3", "1e300", "3.6E+303"},
                                 });
}

TEST(UnitConversion, Bytes)
{
    // Option6 on 1 gives 2^-30, shown as 9.31322574615479E-10, while Option5 on 1 gives 1/1024
    // exactly. Option1 on 1000000 gives 1.073741824E+15.
    expectResults(byteOptions(), {
                                     {"Option1", "1", "1073741824"},
                                     {"Option5", "2048", "2"},
                                     {"Option2", "1", "1024"},
                                     {"Option4", "1048576", "1"},
                                     {"Option3", "1", "1048576"},
                                     {"Option6", "1073741824", "1"},
                                     {"Option5", "1", "0.0009765625"},
                                     {"Option1", "1000000", "1.073741824E+15"},
                                     {"Option5", "", "0"},
                                     {"Option6", "1", "9.31322574615479E-10"},
                                 });
}

// Each input is refused because its product leaves the double range. Worked: 1e305 × 3600 =
// 3.6e308, -1e307 × 60 = -6e308, and 1e300 × 1073741824 is about 1.07e309. 1e309 is already out of
// range as an input.
TEST(UnitConversion, NothingBeyondTheDoubleRange)
{
    const struct {
        std::span<const UnitOption> options;
        const char* option;
        QString input;
    } cases[] = {
        {timeOptions(), "Option3", "1e305"},
        {timeOptions(), "Option5", "-1e307"},
        {timeOptions(), "Option6", "1e309"},
        {byteOptions(), "Option1", "1e300"},
        {byteOptions(), "Option5", QString(10000, '9')},
    };
    for (const auto& c : cases) {
        const Conversion result = convert(option(c.options, c.option), c.input);
        ASSERT_TRUE(result.refusal) << c.option;
        EXPECT_EQ(result.refusal->title, "Number Out of Range");
        EXPECT_TRUE(result.value.isEmpty());
    }
}
