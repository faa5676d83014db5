/*
 * Works out what each calculator key leaves on the display, given the display text. Digits append,
 * operator keys store the first operand and blank the display, and "=" combines that operand with
 * the display. Every other key maps the display alone through a function. The engine's only state
 * is the two operands and the pending operator; with no operator pending, "=" gives 0. Undefined
 * or out-of-range results come back as a refusal that keeps the display.
 */
#include "calculators/MathCalcEngine.h"

#include <cmath>

#include "common/NumberText.h"

namespace tz::mathcalc {
namespace {

// pi to full double precision, as four times atan(1) = pi/4.
const double kPi = 4 * std::atan(1.0);

Outcome keep(const QString& display, const QString& text, const QString& title = {})
{
    // The display is returned unchanged beside the message; the title stays empty unless one is
    // given.
    return {display, std::nullopt, Message{text, title}};
}

// A result beyond the double range is refused rather than shown as a word.
Outcome show(double value, const QString& display)
{
    if (!std::isfinite(value)) return keep(display, QStringLiteral("Cannot calculate a number this large"));
    return {generalNumber(value)};
}

// The degree keys; a display of exactly "90" or "0" stands for the pole itself.
Outcome trig(Key key, const QString& display)
{
    // Only the exact text counts: "90.0" or "-90" are computed as ordinary angles, where tan gives
    // a large finite value because pi/2 is not exact in doubles.
    const bool pole = (key == Key::Tan || key == Key::Sec)     ? display == QLatin1String("90")
                      : (key == Key::Cosec || key == Key::Cot) ? display == QLatin1String("0")
                                                               : false;
    if (pole) return {QStringLiteral("Infinity")};
    const double x = leadingNumber(display) * kPi / 180;
    double y = 0;
    switch (key) {
    case Key::Sin: y = std::sin(x); break;
    case Key::Cos: y = std::cos(x); break;
    case Key::Tan: y = std::tan(x); break;
    case Key::Sec: y = 1 / std::cos(x); break;
    case Key::Cosec: y = 1 / std::sin(x); break;
    default: y = 1 / std::tan(x); break;
    }
    // 1 / 0 reads as the pole too; only a value with no angle at all is refused.
    if (std::isnan(y)) return show(y, display);
    // Rounded to three places half-even, so sin 30°, which comes out a hair under 0.5, is shown as
    // 0.5.
    return {generalNumber(roundHalfEvenTo(y, 3))};
}

Outcome squareRoot(const QString& display)
{
    const std::optional<double> x = strictNumber(display);
    if (!x) return keep(display, QStringLiteral("Cannot calculate the square root of a value that is not a number"));
    if (*x < 0) return keep(display, QStringLiteral("Cannot calculate the square root of a negative number"));
    return show(std::sqrt(*x), display);
}

// The root to 15 significant digits, so that 27 gives exactly 3.
Outcome cubeRoot(const QString& display)
{
    const std::optional<double> x = strictNumber(display);
    if (!x) return keep(display, QStringLiteral("Cannot calculate the cube root of a value that is not a number"));
    // The root of the magnitude with the sign put back, since pow of a negative base with 1/3
    // gives NaN; -27 gives -3 through the same rounding.
    const double root = std::copysign(std::pow(std::fabs(*x), 1.0 / 3), *x);
    return show(leadingNumber(generalNumber(root)), display);
}

// Multiplies down to 1, so fractions keep their fractional part and 0 or less gives 1.
Outcome factorial(const QString& display)
{
    const std::optional<double> n = strictNumber(display);
    // Only the upper bound is tested. A fraction such as 4.5 multiplies 4.5 · 3.5 · 2.5 · 1.5 =
    // 59.0625.
    if (!n || *n > kLargestFactorial)
        return keep(display, QStringLiteral("Enter values for n! between 0 and 170 only."));
    double f = 1;
    for (double k = *n; k >= 1; k -= 1) f *= k;
    return show(f, display);
}

Outcome commonLog(const QString& display)
{
    const double v = leadingNumber(display);
    // Zero, negatives and text whose leading number is 0 are refused; this refusal alone carries
    // the "Math" title.
    if (v <= 0) return keep(display, QStringLiteral("ILLEGAL. LOG  NON  POSITIVE."), QStringLiteral("Math"));
    const double y = std::log(v) / std::log(10.0);
    if (!std::isfinite(y)) return show(y, display);
    return {signedNumber(y)};
}

}   // namespace

Outcome Engine::digit(const QString& display, int digit) const { return {display + QString::number(digit)}; }

Outcome Engine::press(Key key, const QString& display)
{
    switch (key) {
    case Key::Plus: return operatorKey(u'+', display);
    case Key::Minus: return operatorKey(u'-', display);
    case Key::Times: return operatorKey(u'*', display);
    case Key::Divide: return operatorKey(u'/', display);
    case Key::Equals: return equals(display);
    default: return unary(key, display);
    }
}

Outcome Engine::operatorKey(QChar op, const QString& display)
{
    // Each operator key overwrites both the first operand and the operation. Chaining 2 + 3 *
    // without "=" therefore never adds.
    first_ = leadingNumber(display);
    operation_ = op;
    // The empty display lets the next digits start the second operand.
    return {QString()};
}

// First operand and operation stay, so a further "=" repeats the step on the result.
Outcome Engine::equals(const QString& display)
{
    // second_ is reread from the display on every "=". So 5 + 3 = gives 8, a second "=" gives 5 +
    // 8 = 13, and a third gives 18.
    second_ = leadingNumber(display);
    double result = 0;
    if (operation_ == u'+') result = first_ + second_;
    if (operation_ == u'-') result = first_ - second_;
    if (operation_ == u'*') result = first_ * second_;
    // Division by zero, like an unset operation, leaves the result at 0 instead of refusing.
    if (operation_ == u'/' && second_ != 0) result = first_ / second_;
    return show(result, display);
}

Outcome Engine::unary(Key key, const QString& display) const
{
    const double v = leadingNumber(display);
    switch (key) {
    // A second point press leaves "3." as it is.
    case Key::Point: return {display.contains(u'.') ? display : display + u'.'};
    case Key::Clear: return {QString()};
    case Key::Pi: return show(kPi, display);
    case Key::CubeRoot: return cubeRoot(display);
    case Key::Cube: return show(v * v * v, display);
    case Key::Square: return show(v * v, display);
    case Key::SquareRoot: return squareRoot(display);
    // The reciprocal of 0 returns the display unchanged with no message.
    case Key::Reciprocal: return v == 0 ? Outcome{display} : show(1 / v, display);
    case Key::Percent: return show(v / 100, display);
    case Key::PlusMinus: return show(-v, display);
    case Key::Factorial: return factorial(display);
    case Key::Log: return commonLog(display);
    default: return trig(key, display);
    }
}

}   // namespace tz::mathcalc
