#pragma once
// The keys of the standard scientific calculator: two operands and one operator, and
// functions that act on the display in place. The loan window's working calculator
// runs the same keys, each window on its own engine.
#include <QString>
#include <optional>

#include "common/Checked.h"

namespace tz::mathcalc {

enum class Key {
    Point,
    Clear,
    Plus,
    Minus,
    Times,
    Divide,
    Equals,
    Pi,
    CubeRoot,
    Cube,
    Square,
    SquareRoot,
    Reciprocal,
    Percent,
    PlusMinus,
    Factorial,
    Log,
    Sin,
    Cos,
    Tan,
    Sec,
    Cosec,
    Cot,
};

// What a key leaves: the new display text, or a refusal and the display as it was.
using Outcome = Checked<QString>;

class Engine {
public:
    Outcome digit(const QString& display, int digit) const;
    Outcome press(Key key, const QString& display);

private:
    Outcome operatorKey(QChar op, const QString& display);
    Outcome equals(const QString& display);
    Outcome unary(Key key, const QString& display) const;

    double first_ = 0;
    double second_ = 0;
    QChar operation_;   // '+', '-', '*', '/', or null before the first operator key
};

// 0 to 170 is the factorial's whole range in doubles; the hint beside the keys says so.
inline constexpr double kLargestFactorial = 170;

}   // namespace tz::mathcalc
