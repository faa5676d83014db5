/*
 * Turns the body-mass and converter boxes into a result text or a refusal titled "ERROR". The
 * index reads each box strictly and checks it before dividing. The converters take each box's
 * leading number, weight it by a factor and add the two.
 */
#include "calculators/BmiCalculator.h"

#include <cmath>
#include <optional>

#include "common/NumberText.h"

namespace tz::bmi {
namespace {

Result refuse(const QString& text) { return {{}, std::nullopt, Message{text, QStringLiteral("ERROR")}}; }

Result tooLarge() { return refuse(QStringLiteral("The result is too large to calculate, please check the numbers")); }

Result sum(const QString& first, double firstFactor, const QString& second, double secondFactor)
{
    const double value = leadingNumber(first) * firstFactor + leadingNumber(second) * secondFactor;
    // An infinite or NaN sum is refused with the same message as an overflowing index.
    if (!std::isfinite(value)) return tooLarge();
    return {generalNumber(value)};
}

}   // namespace

Result bodyMassIndex(const QString& heightText, const QString& weightText)
{
    const std::optional<double> height = strictNumber(heightText);
    if (!height) return refuse(QStringLiteral("Please enter your height in metres"));
    const std::optional<double> weight = strictNumber(weightText);
    if (!weight) return refuse(QStringLiteral("Please enter your weight in kilograms"));
    // The sign of the height is checked only after both boxes parse, so an unreadable weight is
    // reported before a zero height.
    if (*height <= 0) return refuse(QStringLiteral("Please enter a height of more than 0 metres"));
    // Height 1.8 and weight 81 give 81 / 3.24 = 25, shown as "25.00"; a tiny positive height can
    // still overflow to infinity.
    const double index = *weight / (*height * *height);
    if (!std::isfinite(index)) return tooLarge();
    return {format(index, QStringLiteral("0.00"))};
}

Result heightInMetres(const QString& feet, const QString& inches) { return sum(feet, 0.3048, inches, 0.025); }

Result weightInKilograms(const QString& pounds, const QString& ounces)
{
    return sum(pounds, 0.453592, ounces, 0.028349);
}

}   // namespace tz::bmi
