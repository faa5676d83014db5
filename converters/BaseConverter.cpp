/*
 * Converts a digit text between bases by way of a double. convert checks the trimmed text against
 * the source base and reads its value with BaseToDecimal. It refuses anything above
 * kLargestNumber, then writes the value out with generalNumber for decimal or DecimalToBase for
 * the other bases.
 */
#include "converters/BaseConverter.h"

#include <cmath>

#include "common/NumberText.h"

namespace tz::bases {
namespace {

const QString kDigits = QStringLiteral("0123456789ABCDEF");

// Upper-casing lets a to f count like A to F; a character outside the table gives -1.
int digitValue(QChar c) { return static_cast<int>(kDigits.indexOf(c.toUpper())); }

QString digitsOfBase(int base)
{
    switch (base) {
    case 2: return QStringLiteral("binary number. Use only the digits 0 and 1.");
    case 8: return QStringLiteral("octal number. Use only the digits 0 to 7.");
    case 16: return QStringLiteral("hexadecimal number. Use only the digits 0 to 9 and the letters A to F.");
    default: return QStringLiteral("decimal number. Use only the digits 0 to 9.");
    }
}

Conversion refusal(const QString& message, const QString& title)
{
    return {std::nullopt, std::nullopt, Message{message, title, Icon::Exclamation}};
}

Conversion result(const QString& text) { return {text}; }

}   // namespace

double BaseToDecimal(const QString& text, int base)
{
    double sum = 0;
    double weight = 1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        // A zero is skipped rather than multiplied, so an infinite weight adds no NaN.
        const int digit = digitValue(text[i]);
        // A digit of -1, from a character outside the table, is skipped too and so counts 0. For
        // 1A in base 16: A adds 10 × 1, then 1 adds 1 × 16, giving 26.
        if (digit > 0) sum += weight * digit;
        weight *= base;
    }
    return sum;
}

QString DecimalToBase(double value, int base)
{
    if (!std::isfinite(value) || value < 0 || value != std::floor(value) || base < 2 || base > 16) return {};
    if (value == 0) return QStringLiteral("0");
    QString result;
    // fmod and floor are exact here, so the loop ends after at most 1024 digits.
    while (value >= 1) {
        // For 26 in base 16: 26 mod 16 is 10, giving A, then 26 / 16 floors to 1, giving 1, so the
        // result is 1A.
        result.prepend(kDigits[static_cast<int>(std::fmod(value, base))]);
        value = std::floor(value / base);
    }
    return result;
}

bool isValidNumber(const QString& text, int base)
{
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base) return false;
    }
    return true;
}

Conversion convert(const QString& text, int from, int to)
{
    if (text.isEmpty()) return {};
    const QString number = text.trimmed();
    if (!isValidNumber(number, from))
        return refusal(QStringLiteral("The number to be converted is not a valid ") + digitsOfBase(from),
                       QStringLiteral("Invalid Number"));
    const double value = BaseToDecimal(number, from);
    if (value > kLargestNumber)
        return refusal(QStringLiteral("Number out of range. Please enter a number between 0 and "
                                      "9007199254740991 (decimal)."),
                       QStringLiteral("Number Out of Range"));
    // The text is returned untrimmed, as it was typed, once its trimmed form has passed both
    // checks.
    if (to == from) return result(text);
    if (to == 10) return result(generalNumber(value));
    return result(DecimalToBase(value, to));
}

}   // namespace tz::bases
