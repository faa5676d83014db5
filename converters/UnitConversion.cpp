/*
 * Holds the option tables of the time and bytes windows, and converts one input by the selected
 * option's single factor. A result that is not finite is refused with an empty text.
 */
#include "converters/UnitConversion.h"

#include <cmath>

#include "common/NumberText.h"

namespace tz::units {
namespace {

// Rows are in button order, not name order. Each row gives the button name, the caption, the input
// and output labels, the factor, and whether the input is divided. For example, Seconds to Hours
// turns 7200 into 7200/3600 = 2.
constexpr UnitOption kTime[] = {
    {"Option5", "Hours to Minutes", "Hours:", "Minutes:", 60, false},
    {"Option6", "Minutes to Hours", "Minutes:", "Hours:", 60, true},
    {"Option2", "Minutes to Seconds", "Minutes:", "Seconds:", 60, false},
    {"Option1", "Seconds to Minutes", "Seconds:", "Minutes:", 60, true},
    {"Option4", "Seconds to Hours", "Seconds:", "Hours:", 3600, true},
    {"Option3", "Hours to Seconds", "Hours:", "Seconds:", 3600, false},
};

// The factors are 1024, 1024² and 1024³, so Kilobytes to Bytes turns 2 into 2*1024 = 2048.
constexpr UnitOption kBytes[] = {
    {"Option5", "Bytes to Kilobytes", "Bytes : ", "Kilobytes : ", 1024, true},
    {"Option2", "Kilobytes to Bytes", "Kilobytes : ", "Bytes : ", 1024, false},
    {"Option4", "Kilobytes to Gigabytes", "Kilobytes : ", "Gigabytes : ", 1048576, true},
    {"Option3", "Gigabytes to Kilobytes", "Gigabytes : ", "Kilobytes : ", 1048576, false},
    {"Option6", "Bytes to Gigabytes", "Bytes : ", "Gigabytes : ", 1073741824, true},
    {"Option1", "Gigabytes to Bytes", "Gigabytes : ", "Bytes : ", 1073741824, false},
};

}   // namespace

std::span<const UnitOption> timeOptions() { return kTime; }
std::span<const UnitOption> byteOptions() { return kBytes; }

Conversion convert(const UnitOption& option, const QString& input)
{
    const double value = leadingNumber(input);
    // divides picks between division and multiplication; the same factor serves both directions of
    // a pair.
    const double result = option.divides ? value / option.factor : value * option.factor;
    // Catches infinity and NaN, such as a very large input multiplied by 1073741824, before the
    // result is formatted.
    if (!std::isfinite(result))
        return {{},
                std::nullopt,
                Message{QStringLiteral("Number out of range. The result is too large to be shown; please enter a "
                                       "smaller number."),
                        QStringLiteral("Number Out of Range"), Icon::Exclamation}};
    return {generalNumber(result)};
}

}   // namespace tz::units
