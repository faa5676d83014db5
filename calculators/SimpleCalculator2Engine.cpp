/*
 * Runs the four-function calculator as a state machine on the last input. act sorts each key into
 * digit entry, the point, percent, cancel or operate. operate counts operands up to 2, keeping the
 * first as text in operand1_ and the waiting operator in flag_. When a second operand arrives,
 * combine applies flag_ and its result becomes both operand1_ and the display. A minus key with
 * nothing to subtract from starts a negative number instead, and press wraps any warning text in a
 * message.
 */
#include "calculators/SimpleCalculator2Engine.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "common/NumberText.h"

namespace tz {
using Key = SimpleCalculator2Engine::Key;
using LastInput = SimpleCalculator2Engine::LastInput;

namespace {
const QString kDivideByZero = QStringLiteral("Can't divide by zero");
const QString kOverflow = QStringLiteral("Overflow");
const QString kZero = QStringLiteral("0.");
// Must follow the Key order Divide, Add, Multiply, Subtract, Equals, since act indexes it by the
// key's distance from Divide.
const QChar kOperators[] = {QLatin1Char('/'), QLatin1Char('+'), QLatin1Char('X'), QLatin1Char('-'), QLatin1Char('=')};

double value(const QString& text) { return leadingNumber(text); }
}   // namespace

std::optional<Key> SimpleCalculator2Engine::keyFromCaption(const QString& caption)
{
    static const QHash<QString, Key> keys = {
        {QStringLiteral("."), Key::Point},        {QStringLiteral("/"), Key::Divide},
        {QStringLiteral("+"), Key::Add},          {QStringLiteral("X"), Key::Multiply},
        {QStringLiteral("-"), Key::Subtract},     {QStringLiteral("="), Key::Equals},
        {QStringLiteral("%"), Key::Percent},      {QStringLiteral("C"), Key::Cancel},
        {QStringLiteral("CE"), Key::CancelEntry},
    };
    if (caption.size() == 1 && caption.at(0) >= QLatin1Char('0') && caption.at(0) <= QLatin1Char('9'))
        return static_cast<Key>(caption.at(0).unicode() - '0');
    const auto it = keys.constFind(caption);
    if (it == keys.constEnd()) return std::nullopt;
    return *it;
}

QString SimpleCalculator2Engine::lastInputName(LastInput input)
{
    switch (input) {
    case LastInput::None: return QStringLiteral("NONE");
    case LastInput::Nums: return QStringLiteral("NUMS");
    case LastInput::Ops: return QStringLiteral("OPS");
    // PercentOps is named "Ops", told apart from "OPS" only by case.
    case LastInput::PercentOps: return QStringLiteral("Ops");
    case LastInput::CancelEntry: return QStringLiteral("CE");
    case LastInput::Neg: return QStringLiteral("NEG");
    }
    return {};
}

std::optional<Message> SimpleCalculator2Engine::press(Key key)
{
    const QString warning = act(key);
    if (warning.isEmpty()) return std::nullopt;
    return Message{warning, QStringLiteral("Calculator"), Icon::Exclamation};
}

QString SimpleCalculator2Engine::act(Key key)
{
    if (key <= Key::D9) {
        digit(static_cast<int>(key));
        return {};
    }
    switch (key) {
    case Key::Point: point(); return {};
    case Key::Percent: return percent();
    case Key::Cancel: cancel(); return {};
    case Key::CancelEntry:
        display_ = kZero;
        decimal_ = false;
        last_ = LastInput::CancelEntry;
        return {};
    default: return operate(kOperators[static_cast<int>(key) - static_cast<int>(Key::Divide)]);
    }
}

void SimpleCalculator2Engine::cancel()
{
    decimal_ = false;
    count_ = 0;
    last_ = LastInput::None;
    flag_ = QLatin1Char(' ');
    display_ = kZero;
    operand1_ = operand2_ = QStringLiteral("0");
}

void SimpleCalculator2Engine::digit(int d)
{
    // Any input but a digit or point starts a new number from ".", so the first digit goes in
    // before the point.
    if (last_ != LastInput::Nums) {
        display_ = QStringLiteral(".");
        decimal_ = false;
    }
    const QChar c(QLatin1Char(static_cast<char>('0' + d)));
    const int point = display_.indexOf(QLatin1Char('.'));
    if (decimal_ || point < 0)
        display_ += c;
    else
        display_.insert(point, c);
    // After a minus that began a negative number, the "-" shown is dropped above and put back
    // here: "-" then 7 gives "-7.".
    if (last_ == LastInput::Neg) display_.prepend(QLatin1Char('-'));
    last_ = LastInput::Nums;
}

void SimpleCalculator2Engine::point()
{
    if (last_ == LastInput::Neg)
        display_ = QStringLiteral("-0.");
    else if (last_ != LastInput::Nums)
        display_ = kZero;
    decimal_ = true;
    last_ = LastInput::Nums;
}

QString SimpleCalculator2Engine::percent()
{
    const double result = value(display_) / 100;
    if (!std::isfinite(result)) return kOverflow;
    display_ = generalNumber(result);
    last_ = LastInput::PercentOps;
    // With an operation waiting, the "%" flag makes combine multiply: 200 X 10 % = gives 200 ×
    // 0.1, which is 20.
    flag_ = QLatin1Char('%');
    decimal_ = true;
    // A second percent takes the percent of the percent; it never leaves the count
    // at a value that no operator handles.
    count_ = std::min(count_ + 1, 2);
    return {};
}

QString SimpleCalculator2Engine::operate(QChar op)
{
    const QString saved = display_;
    // A cleared entry stands for the number 0 when an operation waits for it.
    if (last_ == LastInput::Nums || (last_ == LastInput::CancelEntry && count_ == 1)) ++count_;
    QString warning;
    // With no operand yet only minus acts, putting a "-" in front of the display to begin a
    // negative number.
    if (count_ == 0) {
        if (op == QLatin1Char('-') && last_ != LastInput::Neg) {
            display_.prepend(QLatin1Char('-'));
            last_ = LastInput::Neg;
        }
    } else if (count_ == 1) {
        // A lone "-" is a negative number not yet typed, not an operand.
        if (last_ != LastInput::Neg) operand1_ = display_;
        // A minus right after an operator starts a negative second operand, so 5 + - 3 = gives 2.
        // After "=" it subtracts from the result, and after a typed number it is the subtract
        // operator.
        if (op == QLatin1Char('-') && last_ != LastInput::Nums && flag_ != QLatin1Char('=')) {
            display_ = QStringLiteral("-");
            last_ = LastInput::Neg;
        }
    } else {
        // When combine warns it keeps operand1_, so the display goes back to the first operand and
        // the count is set to 1.
        operand2_ = saved;
        warning = combine();
        display_ = operand1_;
        count_ = 1;
    }
    // During negative entry, the operator already waiting stays in flag_.
    if (last_ != LastInput::Neg) {
        last_ = LastInput::Ops;
        flag_ = op;
    }
    return warning;
}

QString SimpleCalculator2Engine::combine()
{
    const double a = value(operand1_);
    const double b = value(operand2_);
    double result = a;
    switch (flag_.unicode()) {
    case '+': result = a + b; break;
    case '-': result = a - b; break;
    case 'X':
    case '%': result = a * b; break;
    case '/':
        if (b == 0) return kDivideByZero;
        result = a / b;
        break;
    // A pending "=" means a new number was typed after a result, so that number replaces it.
    case '=': result = b; break;
    default: return {};
    }
    if (!std::isfinite(result)) return kOverflow;
    operand1_ = generalNumber(result);
    return {};
}

}   // namespace tz
