#pragma once
// Whole numbers between binary, octal, decimal and hexadecimal. The routines work in
// double precision, so only numbers below 2^53 are taken: every one of them converts
// exactly, and nothing larger is rounded silently.
#include <QString>
#include <optional>

#include "common/Checked.h"

namespace tz::bases {

// The largest number taken, 2^53 - 1.
inline constexpr double kLargestNumber = 9007199254740991.0;

// The value of a text of digits: "0" to "F" in either case count with their face
// value (even at or above the base); any other character counts 0 but keeps its place.
// Beyond the double range: infinity.
double BaseToDecimal(const QString& text, int base);
// The digits of a whole value of 0 or more (upper-case letters); an empty text for a
// negative, fractional or non-finite value.
QString DecimalToBase(double value, int base);

// Whether the text is a whole number of 0 or more written with the digits of the base.
bool isValidNumber(const QString& text, int base);

// The result box's new text, or a refusal; neither when nothing is converted.
using Conversion = Checked<std::optional<QString>>;

// A click on the option button of `to` while `from` is the current base. An empty
// text converts nothing; blanks around the number are ignored; the same base gives
// the text itself.
Conversion convert(const QString& text, int from, int to);

}   // namespace tz::bases
