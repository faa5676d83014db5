#pragma once
// Celsius, Fahrenheit and Kelvin, as the temperature window converts them: Fahrenheit
// is rounded to one decimal, and a value read back "as written" is the rounded one.
#include <QString>
#include <array>
#include <optional>

#include "common/Checked.h"

namespace tz::temperature {

enum class Scale { Celsius, Fahrenheit, Kelvin };

// The three temperatures as texts, indexed by Scale.
using Texts = std::array<QString, 3>;

inline const QString& textOf(const Texts& texts, Scale scale) { return texts[static_cast<int>(scale)]; }

// The three texts, or the refusal when the input or a result lies beyond the double
// range (then the texts are empty).
using Conversion = Checked<Texts>;

// The input is read as its leading number.
Conversion convert(Scale from, const QString& input);

}   // namespace tz::temperature
