/*
 * Works out the three temperatures for one input scale, going through Celsius each time, then
 * writes each one as text. convert reads the input's leading number, valuesFrom returns the three
 * values in Scale order, and each is formatted into the matching slot of Texts. Any non-finite
 * value turns the whole result into a refusal.
 */
#include "converters/Temperature.h"

#include <cmath>

#include "common/NumberText.h"

namespace tz::temperature {
namespace {

constexpr double kKelvinOffset = 273.15;

double fahrenheitOf(double celsius) { return roundHalfEvenTo(32 + celsius * 9 / 5, 1); }

// A result box's value as the next step reads it: the text shown.
double asWritten(double value) { return leadingNumber(generalNumber(value)); }

// Where Celsius is itself derived, the next step reads it through asWritten, so Kelvin or
// Fahrenheit follows the Celsius text shown. For example, 100 °F gives (100-32)*5/9 = 37.77…,
// which roundHalfEvenTo brings to one place before Kelvin is added.
std::array<double, 3> valuesFrom(Scale from, double input)
{
    switch (from) {
    case Scale::Celsius: return {input, fahrenheitOf(input), input + kKelvinOffset};
    case Scale::Fahrenheit: {
        const double celsius = roundHalfEvenTo((input - 32) * 5 / 9, 1);
        return {celsius, input, asWritten(celsius) + kKelvinOffset};
    }
    case Scale::Kelvin: {
        const double celsius = input - kKelvinOffset;
        return {celsius, fahrenheitOf(asWritten(celsius)), input};
    }
    }
    // Reached only for a value outside the three Scale enumerators.
    return {};
}

}   // namespace

Conversion convert(Scale from, const QString& input)
{
    const std::array<double, 3> values = valuesFrom(from, leadingNumber(input));
    Conversion c;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An infinity or NaN at any index discards texts already written; the refusal carries
        // empty texts.
        if (!std::isfinite(values[i]))
            return {{},
                    std::nullopt,
                    Message{QStringLiteral("Number out of range. The temperature is too large to be converted; please "
                                           "enter a smaller number."),
                            QStringLiteral("Number Out of Range"), Icon::Exclamation}};
        c.value[i] = generalNumber(values[i]);
    }
    return c;
}

}   // namespace tz::temperature
