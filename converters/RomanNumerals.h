#pragma once
// Roman numerals: both conversions, the fixed list of spelling rules, and the key
// filter of the input box.
#include <QString>
#include <optional>

#include "common/Checked.h"

namespace tz::roman {

enum class Direction { DecimalToRoman, RomanToDecimal };

QString ConvertDecimalToRoman(const QString& digits);
QString ConvertRomanToDecimal(const QString& roman);

struct Validation {
    bool ok;
    QString message;   // the first broken rule's message
};
Validation ValidateRomanNumeral(const QString& roman);

// Positions at which `part` starts, overlapping matches counted; 0 for an empty text.
int CountSubstring(const QString& text, const QString& part);
// Whether `later` occurs (letter case ignored) anywhere behind the first exact
// occurrence of `earlier`.
bool OccursAfter(const QString& text, const QString& earlier, const QString& later);

// The character the input box takes for a typed one, or a null character to drop it.
QChar filterKey(Direction direction, QChar typed);

int maxInputLength(Direction direction);

// What the Convert button does with the input box's text: a result, a warning shown
// first (the conversion still goes on), or a refusal in place of the result.
using Conversion = Checked<QString>;
Conversion convert(Direction direction, const QString& text);

}   // namespace tz::roman
