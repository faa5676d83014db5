/*
 * A calculator that keeps its entry as text in working_ and folds it into an accumulator through a
 * pending operation. Digits build the text, and operate applies the pending operation to the
 * accumulator and shows the result. Function keys replace the text in place. Alongside sit one
 * memory value, a store of up to kStorePlaces numbers browsed through a viewer text, and an angle
 * factor for the trigonometric keys. Refusals come back as messages titled "Calculator". load sets
 * every field and the degree unit; allClear resets all of them but the angle.
 */
#include "calculators/ScientificEngine.h"

#include <cmath>
#include <limits>

#include "common/NumberText.h"

namespace tz::scientific {
namespace {

const QString kMorvan = QStringLiteral("ILLEGAL MORVAN");
const QString kDivide = QStringLiteral(" ILLEGAL  DIVIDE  0 ");
const QString kEntries = QStringLiteral("ILLEGAL  ENTRIES  of  N ,R ");
const QString kInvalid = QStringLiteral("ILLEGAL.  INVALIED ENTRIES");
const QString kNegativePower = QStringLiteral("ILLEGAL. POWER LESTHAN 0.");
const QString kFactTooLarge = QStringLiteral("VALUE TOO LARGE");
const QString kNegativeFact = QStringLiteral("ILLEGAL  NEAGETIVE  FACTORIAL");
const QString kOverflow = QStringLiteral("OVERFLOW. VALUE TOO LARGE ");
const QString kNegativeRoot = QStringLiteral(" ILLEGAL  ATTEMPTING  NEGETIVE  ROOT");
const QString kLn = QStringLiteral(" ILLEGAL.  LOG  NON  POSITIVE ");
const QString kLog = QStringLiteral(" ILLEGAL. LOG  NON  POSITIVE ");
const QString kExp = QStringLiteral(" OVERFLOW. VALUE TOO BIG ");
const QString kMemoryDivide = QStringLiteral("ILLEGAL. DIVIDE 0 ERROR ");
const QString kStoreFull = QStringLiteral("OVERFLOW. STORE FULL");

// The pi of the angle units, written with ten digits.
constexpr double kShortPi = 3.141592654;
// Past this many factors the product is taken in one step, so the window never stalls.
constexpr int32_t kLongestProduct = 1'000'000;

// The whole part as a 32-bit integer; nothing when it does not fit.
std::optional<int32_t> whole32(double value)
{
    // Truncates toward zero, then tests the range with a negation, so NaN also gives nothing.
    const double t = truncateNumber(value);
    if (!(t >= std::numeric_limits<int32_t>::min() && t <= std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(t);
}

// The generator's single-precision value read back with its own seven digits.
double singlePrecision(float value) { return QString::number(value, 'g', 7).toDouble(); }

Outcome refused(const QString& text) { return {{calculatorMessage(text)}}; }

}   // namespace

Message calculatorMessage(const QString& text) { return {text, QStringLiteral("Calculator")}; }

Fact fact(int32_t n)
{
    // 12! = 479001600 is the largest factorial within 32 bits and 13! exceeds it. The two tests
    // run before the loop, so only 0 to 12 reach it.
    if (n >= 13) return {0, kFactTooLarge};
    if (n < 0) return {0, kNegativeFact};
    int32_t f = 1;
    for (int32_t k = 2; k <= n; ++k) f *= k;
    return {f, {}};
}

Power power(double x, int32_t y)
{
    if (y < 0) return {0, kNegativePower};
    // A huge exponent goes straight to pow. Below that limit the loop multiplies factor by factor
    // and stops once the product is infinite or 0; 10 to the 400 stops at the 309th factor.
    if (y > kLongestProduct) return {std::pow(x, y), {}};
    double p = 1;
    for (int32_t k = 0; k < y && std::isfinite(p) && p != 0; ++k) p *= x;
    return {p, {}};
}

// The next store place, wrapping to 0 after the last: place 2 of 3 gives 0, and an empty store
// stays at 0.
int qnext(int place, int count) { return count > 0 ? (place + 1) % count : 0; }

void Engine::load()
{
    memory_ = accumulator_ = 0;
    decimal_ = entering_ = afterOperator_ = false;
    count_ = 0;
    pending_ = Op::Plus;
    working_.clear();
    viewer_.clear();
    setAngle(Angle::Degrees);
}

Outcome Engine::digit(int index)
{
    // A digit after "=" starts a fresh calculation: the accumulator is cleared and plus is
    // pending, so the next operator adds the new entry to 0.
    if (pending_ == Op::Equals) {
        accumulator_ = 0;
        working_ = QStringLiteral(" ");
        pending_ = Op::Plus;
    }
    afterOperator_ = false;
    // The first digit of an entry replaces the shown result instead of appending to it.
    if (!entering_) working_ = QStringLiteral(" ");
    entering_ = true;
    if (index == kPointKey) {
        // A second point in one entry is refused; operate clears decimal_ for the next entry.
        if (decimal_) return refused(kMorvan);
        working_ += u'.';
        decimal_ = true;
        return {};
    }
    const QString c = index == kDoubleZeroKey ? QStringLiteral("00") : QString::number(index);
    // " 0" followed by 5 gives " 5", not " 05".
    working_ = working_ == QLatin1String(" 0") ? u' ' + c : working_ + c;
    return {};
}

Outcome Engine::operate(Op op)
{
    Outcome out;
    // Consecutive operator keys only swap the pending operation. "=" always runs apply, but with
    // "=" already pending apply leaves the accumulator alone, so a repeated "=" just shows it
    // again.
    if (op == Op::Equals || !afterOperator_) {
        if (const std::optional<QString> refusal = apply(leadingNumber(working_)))
            out.messages << calculatorMessage(*refusal);
        // The display shows the accumulator even after a refusal, so the entry is replaced by the
        // unchanged running value.
        working_ = signedNumber(accumulator_);
        entering_ = false;
    }
    afterOperator_ = true;
    decimal_ = false;
    pending_ = op;
    return out;
}

// The pending operation on the accumulator; a refusal leaves it as it was.
std::optional<QString> Engine::apply(double v)
{
    // Works on a copy, so an overflow leaves accumulator_ untouched: 1e308 * 10 gives kOverflow
    // and 1e308 stays.
    double result = accumulator_;
    switch (pending_) {
    case Op::Plus: result += v; break;
    case Op::Minus: result -= v; break;
    case Op::Times: result *= v; break;
    case Op::Divide:
        if (v == 0) return kDivide;
        result /= v;
        break;
    case Op::Equals: return std::nullopt;
    // nCr, nPr, mod and power set accumulator_ themselves and return their own refusals.
    case Op::Ncr: return combine(v, false);
    case Op::Npr: return combine(v, true);
    case Op::Mod: return remainder(v);
    case Op::Power: return raise(v);
    }
    if (!std::isfinite(result)) return kOverflow;
    accumulator_ = result;
    return std::nullopt;
}

// Every factorial here is at most 12!, so the denominator's product fits in 32 bits.
std::optional<QString> Engine::combine(double v, bool permutations)
{
    const std::optional<int32_t> n = whole32(accumulator_);
    const std::optional<int32_t> r = whole32(v);
    if (!n || !r) return kOverflow;
    // n must be at least 1 and r within 0..n. With n = 5, r = 2 we get 5 C 2 = 120 / (6 · 2) = 10
    // and 5 P 2 = 120 / 6 = 20.
    if (*r > *n || *n < 1 || *r < 0) return kEntries;
    const Fact all = fact(*n);
    if (!all.refusal.isEmpty()) return all.refusal;
    // n - r and r both lie within 0..12 here, so these calls cannot refuse.
    const int32_t rest = fact(*n - *r).value;
    const double denominator = permutations ? rest : double(rest) * fact(*r).value;
    accumulator_ = all.value / denominator;
    return std::nullopt;
}

// The remainder of the rounded operands takes the dividend's sign.
std::optional<QString> Engine::remainder(double v)
{
    // Both operands are rounded half-even first, so 7.5 mod 2 becomes 8 mod 2 = 0, and -7 mod 3
    // gives -1.
    const std::optional<int32_t> a = roundHalfEven(accumulator_);
    const std::optional<int32_t> b = roundHalfEven(v);
    if (!a || !b) return kOverflow;
    if (*b == 0) return kDivide;
    // Widening to 64 bits keeps -2147483648 mod -1 defined.
    accumulator_ = static_cast<double>(int64_t(*a) % int64_t(*b));
    return std::nullopt;
}

std::optional<QString> Engine::raise(double v)
{
    // A zero base or an empty entry is refused before the exponent is read.
    if (accumulator_ == 0 || working_.isEmpty()) return kInvalid;
    const std::optional<int32_t> y = whole32(v);
    if (!y) return kOverflow;
    // Only the whole part of the exponent is used: 2 ^ 3.9 gives 8.
    const Power p = power(accumulator_, *y);
    if (!std::isfinite(p.value)) return kOverflow;
    accumulator_ = p.value;
    // A negative exponent stores 0 in the accumulator before the refusal is reported. Unlike the
    // other refusals, it does not leave the accumulator as it was.
    if (!p.refusal.isEmpty()) return p.refusal;
    return std::nullopt;
}

Outcome Engine::function(Function f)
{
    if (f == Function::Cosec || f == Function::Sec) return {};
    double result = 0;
    if (const std::optional<QString> refusal = functionResult(f, leadingNumber(working_), result))
        return refused(*refusal);
    if (!std::isfinite(result)) return refused(kOverflow);
    working_ = signedNumber(result);
    return {};
}

std::optional<QString> Engine::functionResult(Function f, double v, double& result) const
{
    // x is the entry in radians for sin, cos and tan; a is the entry rounded half-even, used by
    // the integer keys.
    const double x = v * angleFactor_;
    const std::optional<int32_t> a = roundHalfEven(v);
    switch (f) {
    case Function::Sin: result = std::sin(x); break;
    case Function::Cos: result = std::cos(x); break;
    case Function::Tan: result = std::sin(x) / std::cos(x); break;
    // The key reads "cot" but has always given the arctangent in the chosen unit.
    case Function::Cot: result = std::atan(v) / angleFactor_; break;
    case Function::Reciprocal:
        if (!a) return kOverflow;
        if (*a == 0) return kDivide;
        result = 1.0 / *a;
        break;
    case Function::Square:
        // Square and cube work on the rounded entry, so 2.6 squared gives 9. The bounds keep
        // results under 2³¹: 46300² = 2,143,690,000 and 1290³ = 2,146,689,000.
        if (!a || std::fabs(v) >= 46300) return kOverflow;
        result = double(int64_t(*a) * *a);
        break;
    case Function::Cube:
        if (!a || std::fabs(v) >= 1290) return kOverflow;
        result = double(int64_t(*a) * *a * *a);
        break;
    case Function::Root:
        if (v < 0) return kNegativeRoot;
        result = std::sqrt(v);
        break;
    case Function::Factorial: {
        if (!a) return kOverflow;
        const Fact nf = fact(*a);
        if (!nf.refusal.isEmpty()) return nf.refusal;
        result = nf.value;
        break;
    }
    case Function::Ln:
        if (v <= 0) return kLn;
        result = std::log(v);
        break;
    case Function::Log:
        if (v <= 0) return kLog;
        result = std::log(v) / std::log(10.0);
        break;
    case Function::Exp:
        // exp(700) is about 1e304 and still finite; arguments from 700 up are refused before they
        // can overflow.
        if (v >= 700) return kExp;
        result = std::exp(v);
        break;
    case Function::Negate: result = -v; break;
    case Function::Cosec:
    case Function::Sec: break;
    }
    return std::nullopt;
}

Outcome Engine::memory(Memory key)
{
    const double v = leadingNumber(working_);
    if (key == Memory::Recall) {
        working_ = signedNumber(memory_);
        // Recall also loads the value into the accumulator through its shown text, so the digits
        // on display and the accumulator agree.
        accumulator_ = leadingNumber(working_);
        return {};
    }
    if (const std::optional<QString> refusal = memoryResult(key, v)) return refused(*refusal);
    return {};
}

std::optional<QString> Engine::memoryResult(Memory key, double v)
{
    double result = 0;
    switch (key) {
    case Memory::Add: result = memory_ + v; break;
    case Memory::Subtract: result = memory_ - v; break;
    case Memory::Multiply: result = memory_ * v; break;
    case Memory::Divide:
        if (v == 0) return kMemoryDivide;
        result = memory_ / v;
        break;
    case Memory::Recall:
    case Memory::Clear: break;
    }
    // Clear reaches this point with result 0, so it empties the memory.
    if (!std::isfinite(result)) return kOverflow;
    memory_ = result;
    return std::nullopt;
}

Outcome Engine::store(StoreKey key)
{
    switch (key) {
    case StoreKey::Push:
        if (const std::optional<QString> refusal = push()) return refused(*refusal);
        break;
    // View first moves to the next place, then shows that place.
    case StoreKey::View: showPlace(view_ = qnext(view_, count_)); break;
    case StoreKey::Delete:
        if (count_ == 0) break;
        // The last value moves into the viewed place and the last place is dropped, so the order
        // is not kept; the viewer then shows the moved value.
        store_[view_] = store_[count_ - 1];
        showPlace(view_);
        --count_;
        break;
    case StoreKey::Copy: working_ = viewer_; break;
    }
    return {};
}

std::optional<QString> Engine::push()
{
    // Refused once every one of the kStorePlaces places holds a value.
    if (count_ >= kStorePlaces) return kStoreFull;
    const double v = leadingNumber(working_);
    if (!std::isfinite(v)) return kOverflow;
    store_[count_++] = v;
    return std::nullopt;
}

void Engine::showPlace(int place) { viewer_ = signedNumber(store_[place]); }

void Engine::constant(Constant c, float random)
{
    switch (c) {
    case Constant::Random: working_ = signedNumber(singlePrecision(random)); break;
    case Constant::Pi: working_ = QStringLiteral("3.141592654"); break;
    case Constant::E: working_ = QStringLiteral("2.718281828"); break;
    case Constant::G: working_ = QStringLiteral("9.86"); break;
    case Constant::H: working_ = QStringLiteral("6.625"); break;
    }
    // A constant counts as an entry: the next digit appends to it, and the next operator applies
    // it.
    afterOperator_ = false;
    entering_ = true;
}

void Engine::setAngle(Angle angle)
{
    // Degrees multiply by pi/180 and the third unit by pi/200, both with the ten-digit pi; radians
    // use 1.
    angleFactor_ = angle == Angle::Degrees ? kShortPi / 180 : angle == Angle::Radians ? 1 : kShortPi / 200;
}

void Engine::clear() { working_ = QStringLiteral(" 0"); }

void Engine::allClear()
{
    memory_ = accumulator_ = 0;
    decimal_ = entering_ = afterOperator_ = false;
    pending_ = Op::Plus;
    count_ = 0;
    working_ = QStringLiteral(" 0");
}

void Engine::back()
{
    // Back can also remove the leading space and leave an empty entry, which raise then refuses.
    if (!working_.isEmpty()) working_.chop(1);
}

Outcome Engine::typed(QChar c)
{
    static const QString operators = QStringLiteral("+-/*=");
    Outcome out;
    // Only ASCII digits count, so digits from other scripts fall through and are ignored.
    if (c.isDigit() && c.unicode() < 128) {
        out = digit(c.digitValue());
    } else if (c == u'.') {
        out = digit(kPointKey);
    } else if (operators.contains(c)) {
        out = operate(static_cast<Op>(operators.indexOf(c)));
    } else if (c == u'C' || c == u'c') {
        // Clears like allClear but keeps the memory and the store, and beeps twice.
        accumulator_ = 0;
        decimal_ = entering_ = afterOperator_ = false;
        pending_ = Op::Plus;
        working_ = QStringLiteral(" 0");
        out.beeps = 2;
        return out;
    } else if (c == u'D' || c == u'd') {
        // Resets only the entry to " 0"; the accumulator and the pending operation stay.
        clear();
    } else {
        // Any other character changes nothing and gives no beep.
        return out;
    }
    out.beeps = 1;
    return out;
}

}   // namespace tz::scientific
