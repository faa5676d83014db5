#pragma once
// The fixed-factor conversions of the hours-minutes-seconds and bytes windows: each
// option of a window multiplies or divides the input by one factor.
#include <QString>
#include <optional>
#include <span>

#include "common/Checked.h"

namespace tz::units {

struct UnitOption {
    const char* name;   // the option button
    const char* caption;
    const char* fromUnit;   // the input's label
    const char* toUnit;     // the output's label
    double factor;
    bool divides;   // input / factor, else input * factor
};

// In the order the option buttons stand; the first is selected at start.
std::span<const UnitOption> timeOptions();
std::span<const UnitOption> byteOptions();

// The result text, or the refusal when the input or the result lies beyond the double
// range (then the text is empty).
using Conversion = Checked<QString>;

// The input read as its leading number, converted and written in the general number format.
Conversion convert(const UnitOption& option, const QString& input);

}   // namespace tz::units
