#pragma once
// Number texts shared by every window: how numbers are read from text boxes and
// written back. Most visible results of the suite are these strings, so every rule
// here is exact and tested as a table.
#include <QString>
#include <cstdint>
#include <optional>

namespace tz {

// The leading number of a text: leading blanks skipped, then an optional sign, digits,
// one point and an optional exponent ("E" or "D", sign, digits); reading stops at the
// first character that cannot continue the number. No number gives 0 ("12ab" -> 12,
// "abc" -> 0, "" -> 0, " -.5x" -> -0.5, "1e3" -> 1000, "1e" -> 1). Values beyond the
// double range give +-infinity; never throws. Blanks are space, tab, CR and LF. Linear
// in the length of the text.
double leadingNumber(const QString& text);

// Strict conversion: the whole text, blanks around it allowed, must be a number
// (sign, digits, one point, optional exponent as in leadingNumber, so "2e" fails);
// otherwise nothing. Finite results only.
std::optional<double> strictNumber(const QString& text);

// The general number text: at most 15 significant digits, no leading blank, a zero
// before the point ("0.5", "-0.5"), no trailing zeros; exponent form from 1E+15 up and
// below 1E-04 ("1.12589990684262E+15", "1E-05", "-2.5E+20"). -0 gives "0". Infinity
// and NaN give "Infinity", "-Infinity" and "NaN".
QString generalNumber(double value);

// The signed number text: the digits of generalNumber, with a leading blank for zero
// and positive values and without the zero before the point (" 5", " .5", "-.5", "-5",
// " 0", " 1E+20"); " Infinity", "-Infinity" and "NaN" for the values that have no digits.
QString signedNumber(double value);

// Whole-number rounding to the nearest, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2), into a signed 32-bit integer; nothing when out of range or NaN.
std::optional<int32_t> roundHalfEven(double value);

// Rounding to a number of decimals, halves to the even neighbour (2.25 -> 2.2 at one
// decimal); values too large to have such decimals come back unchanged.
double roundHalfEvenTo(double value, int decimals);

// Truncation toward zero (the whole part): 2.7 -> 2, -2.7 -> -2.
double truncateNumber(double value);

// Format(value, pattern) for number patterns: "0" a digit always shown, "#" a digit
// shown only when significant, "." the decimal point, "E+" an exponent always signed
// ("0.00E+00"), "E-" one signed only when negative. Rounds half away from zero on the
// decimal digits. Examples:
// (2.5,"0") -> "3", (0.5,"#.00") -> ".50", (1234.5,"0.00E+00") -> "1.23E+03",
// (1,"0.") -> "1.", (3.14159,"0.0#") -> "3.14", (0.1,"#0.0#########") -> "0.1".
// The value is first taken to 15 significant digits, as generalNumber shows it, so
// (1.005,"0.00") -> "1.01" and places past those digits are zeros. A "," before the
// point groups thousands with ",". A value that rounds to zero shows no "-".
// An empty pattern gives generalNumber; infinity and NaN give generalNumber's texts.
// A pattern that is not a number pattern (at least one "#" or "0", nothing but
// placeholders, "," and one "." before an optional exponent) is returned as given.
QString format(double value, const QString& pattern);

}   // namespace tz
