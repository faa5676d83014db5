/*
 * Runs the pocket calculator's keys against one display text that every change passes through
 * setDisplay, so it stays short and holds a point. press sorts each key into digit entry, a
 * left-to-right operator, a one-value function or a memory key. These share the accumulator, the
 * pending operator, the operand count and the newNumber_, decimal_ and entering_ flags. Every
 * error text starts with "Error", so showsError lets later keys start over from one. The memory is
 * a double owned by the caller and written through a reference.
 */
#include "calculators/SimpleCalcEngine.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "common/NumberText.h"

namespace tz {
using Key = SimpleCalcEngine::Key;

const QString SimpleCalcEngine::kInfinityError = QStringLiteral("Error: Positive Infinity.");
const QString SimpleCalcEngine::kMinusInfinityError = QStringLiteral("Error: Negative Infinity.");
const QString SimpleCalcEngine::kInvalidPaste = QStringLiteral("Error: Invalid Input.");

namespace {
const QString kPoint = QStringLiteral(".");
const QString kZero = QStringLiteral("0.");

int displayLimit(const QString& text)
{
    // A minus sign adds one place and a trailing point takes one away: "-123." may have 27 - 1 =
    // 26 characters.
    int limit = text.contains(QLatin1Char('-')) ? 27 : 26;
    if (text.endsWith(QLatin1Char('.'))) --limit;
    return limit;
}

// A fixed-point text, unless it would lose the value: too long for the display, or
// a small value that would show as nothing but zeros.
QString fixedOrGeneral(double value, const QString& pattern)
{
    const QString fixed = format(value, pattern);
    const bool allZeros = std::none_of(fixed.begin(), fixed.end(),
                                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
    const bool lost = value != 0 && allZeros;
    // The limit is taken from the fixed text itself, so its sign and trailing point count as in
    // fitDisplay.
    if (lost || fixed.size() > displayLimit(fixed)) return generalNumber(value);
    return fixed;
}

// The value of the display for the keys that ignore a text that is not a number.
std::optional<double> strictValue(const QString& text)
{
    if (auto v = strictNumber(text)) return v;
    // The display holds a point, so "12." is retried as "12" when the strict parse refuses it; an
    // error text fails both and gives no value.
    if (text.endsWith(QLatin1Char('.'))) return strictNumber(text.chopped(1));
    return std::nullopt;
}

// Both tests rely on the enum's order: D0 to D9 come first with values 0 to 9, and Add to Equals
// are the five operators in a row.
bool isOperator(Key key) { return key >= Key::Add && key <= Key::Equals; }
bool isDigit(Key key) { return key <= Key::D9; }
}   // namespace

std::optional<Key> SimpleCalcEngine::keyFromCaption(const QString& caption)
{
    static const QHash<QString, Key> keys = {
        {QStringLiteral("."), Key::Point},
        {QStringLiteral("+"), Key::Add},
        {QStringLiteral("-"), Key::Subtract},
        {QStringLiteral("*"), Key::Multiply},
        {QStringLiteral("/"), Key::Divide},
        {QStringLiteral("="), Key::Equals},
        {QStringLiteral("Backspace"), Key::Backspace},
        {QStringLiteral("CE"), Key::ClearEntry},
        {QStringLiteral("C"), Key::Clear},
        {QStringLiteral("+/-"), Key::PlusMinus},
        {QStringLiteral("sqrt"), Key::SquareRoot},
        {QStringLiteral("1/x"), Key::Reciprocal},
        {QStringLiteral("%"), Key::Percent},
        {QStringLiteral("M+"), Key::MemoryAdd},
        {QStringLiteral("MS"), Key::MemoryStore},
        {QStringLiteral("MR"), Key::MemoryRecall},
        {QStringLiteral("MC"), Key::MemoryClear},
    };
    if (caption.size() == 1 && caption.at(0) >= QLatin1Char('0') && caption.at(0) <= QLatin1Char('9'))
        return static_cast<Key>(caption.at(0).unicode() - '0');
    const auto it = keys.constFind(caption);
    if (it == keys.constEnd()) return std::nullopt;
    return *it;
}

std::optional<Key> SimpleCalcEngine::keyFromTyped(QChar typed)
{
    if (typed == QChar(8)) return Key::Backspace;
    const std::optional<Key> key = keyFromCaption(QString(typed));
    // Only digits and the five operators pass, so typing "." or "%" gives no key even though those
    // captions map.
    if (key && (isDigit(*key) || isOperator(*key))) return key;
    return std::nullopt;
}

QString SimpleCalcEngine::fitDisplay(const QString& text)
{
    // The limit comes from the untruncated text, and a text with no point gains one; an empty text
    // becomes ".", and "Error: Positive Infinity." fits at its limit of 25.
    QString fitted = text.left(displayLimit(text));
    if (!fitted.contains(QLatin1Char('.'))) fitted += kPoint;
    return fitted;
}

// The referenced double must outlive the engine; the memory mark and label stay empty until a
// memory key runs refreshMemory.
SimpleCalcEngine::SimpleCalcEngine(double& memory) : memory_(memory), display_(kZero), memoryText_(kZero) {}

void SimpleCalcEngine::press(Key key)
{
    if (isDigit(key)) return digit(static_cast<int>(key));
    if (isOperator(key)) return operate(key);
    switch (key) {
    case Key::Point: return point();
    case Key::Backspace: return backspace();
    case Key::Clear: return clear();
    // CE empties only the entry; the accumulator, count and pending operator stay, so 5 + CE 3 =
    // still gives 8.
    case Key::ClearEntry:
        setDisplay(kZero);
        decimal_ = false;
        return;
    case Key::PlusMinus:
    case Key::SquareRoot:
    case Key::Reciprocal:
    case Key::Percent: return unary(key);
    default: return memoryKey(key);
    }
}

bool SimpleCalcEngine::showsError() const { return display_.startsWith(QLatin1String("Error")); }

void SimpleCalcEngine::showOverflow(double value) { setDisplay(value < 0 ? kMinusInfinityError : kInfinityError); }

void SimpleCalcEngine::digit(int d)
{
    // An error text is no number to continue: the digit starts a new one.
    if (newNumber_ || showsError()) {
        setDisplay(QString());
        decimal_ = false;
        newNumber_ = false;
    }
    // setDisplay turns an empty text into ".", so the first digit goes in before the point: "."
    // becomes "7.".
    if (display_ == kZero) setDisplay(QString());
    const QChar c(QLatin1Char(static_cast<char>('0' + d)));
    // After the point key, digits are appended ("7." then "7.5"); before it they go in front of
    // the point ("7." then "75.").
    if (decimal_)
        setDisplay(display_ + c);
    else
        setDisplay(QString(display_).insert(display_.indexOf(QLatin1Char('.')), c));
    entering_ = true;
}

void SimpleCalcEngine::point()
{
    if (newNumber_ || !entering_ || showsError()) {
        setDisplay(kZero);
        newNumber_ = false;
    }
    decimal_ = true;
    entering_ = true;
}

void SimpleCalcEngine::operate(Key op)
{
    const double v = leadingNumber(display_);
    // The count is capped at 2: 1 means the display is the first operand, 2 that the accumulator
    // waits to be combined with a new entry.
    if (entering_) count_ = std::min(count_ + 1, 2);
    double result = v;
    // For 2 + 3 =, the "+" finds count 1 and keeps 2; the "=" finds count 2 and pending Add,
    // giving 5. A pending Equals falls to the default and takes the new entry as it stands.
    if (count_ != 1 && pending_) {
        switch (*pending_) {
        case Key::Add: result = accumulator_ + v; break;
        case Key::Subtract: result = accumulator_ - v; break;
        case Key::Multiply: result = accumulator_ * v; break;
        case Key::Divide:
            // Returns before the accumulator, count or pending operator change.
            if (v == 0) return setDisplay(kInfinityError);
            result = accumulator_ / v;
            break;
        default: break;
        }
    } else if (count_ != 1) {
        result = accumulator_;
    }
    if (!std::isfinite(result)) return showOverflow(result);
    accumulator_ = result;
    setDisplay(generalNumber(accumulator_));
    // A second operator with no entry in between finds count 1, keeps the display's value and only
    // swaps the pending operator.
    count_ = 1;
    pending_ = op;
    newNumber_ = true;
    entering_ = false;
}

void SimpleCalcEngine::backspace()
{
    if (display_ == kZero || display_.isEmpty() || showsError()) return setDisplay(kZero);
    QString text = display_;
    // A trailing point stays and the digit before it goes: "123." becomes "12.", and "5." becomes
    // ".", shown as "0."; otherwise the last character goes.
    if (text.endsWith(QLatin1Char('.')))
        text.remove(text.size() - 2, 1);
    else
        text.chop(1);
    setDisplay(text == kPoint ? kZero : text);
}

void SimpleCalcEngine::clear()
{
    setDisplay(kZero);
    count_ = 0;
    accumulator_ = 0;
    pending_.reset();
    decimal_ = false;
    entering_ = false;
    newNumber_ = true;
}

void SimpleCalcEngine::unary(Key key)
{
    const std::optional<double> value = strictValue(display_);
    // An error text has no value, so these keys leave it showing.
    if (!value) return;
    const double v = *value;
    switch (key) {
    case Key::PlusMinus: return setDisplay(generalNumber(-v));
    case Key::SquareRoot:
        if (v >= 0) setDisplay(fixedOrGeneral(std::sqrt(v), QStringLiteral("#0.0#########")));
        return;
    case Key::Reciprocal: {
        if (v == 0) return setDisplay(kInfinityError);
        const double r = 1 / v;
        if (!std::isfinite(r)) return showOverflow(r);
        return setDisplay(fixedOrGeneral(r, QStringLiteral("#0.0#########")));
    }
    // Percent only divides the display by 100 (50 gives 0.5); the next digit then starts a new
    // number.
    default: setDisplay(generalNumber(v / 100)); newNumber_ = true;
    }
}

void SimpleCalcEngine::memoryKey(Key key)
{
    const double v = leadingNumber(display_);
    double next = memory_;
    switch (key) {
    case Key::MemoryAdd: next = memory_ + v; break;
    case Key::MemoryStore: next = v; break;
    // Recall leaves memory_ unchanged and counts the recalled value as an entry for the next
    // operator.
    case Key::MemoryRecall:
        setDisplay(generalNumber(memory_));
        entering_ = true;
        break;
    // Only MemoryClear reaches here from press.
    default: next = 0; setDisplay(kZero);
    }
    // A non-finite sum keeps the old memory and shows an infinity text; in every case the next
    // digit replaces the display.
    if (std::isfinite(next))
        memory_ = next;
    else
        showOverflow(next);
    refreshMemory();
    newNumber_ = true;
}

void SimpleCalcEngine::refreshMemory()
{
    const QString text = generalNumber(memory_);
    // Twenty-five characters, plus one for a point and one for a minus sign.
    const int limit = 25 + (text.contains(QLatin1Char('.')) ? 1 : 0) + (text.contains(QLatin1Char('-')) ? 1 : 0);
    memoryText_ = text.left(limit);
    const bool held = memory_ != 0;
    memoryMark_ = held ? QStringLiteral("M") : QString();
    memoryLabel_ = held ? fixedOrGeneral(memory_, QStringLiteral("#0.0##########")) : QString();
}

void SimpleCalcEngine::paste(const QString& clipboard)
{
    const std::optional<double> value = strictNumber(clipboard);
    // The whole clipboard must parse; the refusal text starts with "Error", so the next digit or
    // point starts over from it.
    if (!value) return setDisplay(kInvalidPaste);
    setDisplay(generalNumber(*value));
    entering_ = true;
}

}   // namespace tz
