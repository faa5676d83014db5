/*
 * Carries out the evaluator's operators and functions on Variant values. Each apply routine
 * dispatches on a code to helpers that convert the operands with toNumber, toLong or textOf,
 * compute a result and then choose its kind. A whole result from whole operands stays Integer when
 * both operands were small and the result fits, becomes Long when it fits 32 bits, and is Double
 * otherwise. A non-finite real, a text longer than kMaxTextLength or any failed conversion gives
 * nothing.
 */
#include "VariantOps.h"

#include "Numeric.h"

#include <cmath>
#include <limits>

namespace expr {

namespace {

using Result = std::optional<Variant>;

// Empty, booleans and 16-bit integers stay 16-bit as long as the result fits.
bool isSmall(Kind k) { return k == Kind::Empty || k == Kind::Boolean || k == Kind::Integer; }
bool isWhole(Kind k) { return isSmall(k) || k == Kind::Long; }

// Example: two Integers 200 and 200 multiply to 40000, which is past 32767 and so becomes a Long;
// 70000 times 70000 is past the 32-bit range and becomes a Double.
Variant whole(double r, bool small)
{
    if (small && r >= -32768 && r <= 32767) return Variant::integer(int16_t(r));
    if (r >= -2147483648.0 && r <= 2147483647.0) return Variant::longValue(int32_t(r));
    return Variant::real(r);
}

Result real(double r)
{
    if (!std::isfinite(r)) return std::nullopt;
    return Variant::real(r);
}

Result text(QString s)
{
    if (s.size() > kMaxTextLength) return std::nullopt;
    return Variant::string(std::move(s));
}

// Unary minus, ABS, INT and FIX keep the kind of their operand.
template <class F>
Result keepKind(const Variant& x, F f)
{
    // A Double stays Double; whole kinds go through whole; a text operand must read as a number
    // and then gives a Double.
    if (x.kind == Kind::Double) return real(f(x.num));
    if (isWhole(x.kind)) return whole(f(x.num), isSmall(x.kind));
    const auto n = numberFromText(x.text);
    if (!n) return std::nullopt;
    return real(f(*n));
}

bool isTextual(const Variant& v) { return v.kind == Kind::Text || v.kind == Kind::Empty; }

// Texts compare by character code; a number is less than any text.
int compare(const Variant& a, const Variant& b)
{
    // Empty counts as text here with its null text, so Empty equals "" and sorts before any other
    // text; against a number, Empty compares as 0.
    if (isTextual(a) && isTextual(b)) {
        const int c = a.text.compare(b.text);
        // Folds QString::compare's result down to -1, 0 or 1.
        return (c > 0) - (c < 0);
    }
    if (a.kind == Kind::Text) return 1;
    if (b.kind == Kind::Text) return -1;
    return a.num < b.num ? -1 : (a.num == b.num ? 0 : 1);
}

// Any code other than the five named ones is taken as greater-than.
bool comparison(int code, int c)
{
    switch (code) {
    case Code::Equal: return c == 0;
    case Code::NotEqual: return c != 0;
    case Code::LessEqual: return c <= 0;
    case Code::Less: return c < 0;
    case Code::GreaterEqual: return c >= 0;
    default: return c > 0;
    }
}

Result arithmetic(int code, const Variant& a, const Variant& b)
{
    // Plus joins texts only when both sides are text or empty and at least one of them is text;
    // "1" + 2 takes the numeric path and gives a Double because one operand is text.
    if (code == Code::Add && isTextual(a) && isTextual(b) && (a.kind == Kind::Text || b.kind == Kind::Text))
        return text(a.text + b.text);
    const auto x = toNumber(a);
    const auto y = toNumber(b);
    if (!x || !y) return std::nullopt;
    const double r = numeric::function2(code, *x, *y);
    if (isWhole(a.kind) && isWhole(b.kind)) return whole(r, isSmall(a.kind) && isSmall(b.kind));
    return real(r);
}

Result integerDivision(int code, const Variant& a, const Variant& b)
{
    const auto x = toLong(a);
    const auto y = toLong(b);
    // Both operands are first rounded to whole numbers by toLong. A zero divisor gives nothing,
    // and so does INT32_MIN divided by -1, whose quotient does not fit 32 bits.
    if (!x || !y || *y == 0 || (*x == std::numeric_limits<int32_t>::min() && *y == -1)) return std::nullopt;
    const int32_t r = code == Code::IntDivide ? *x / *y : *x % *y;
    return whole(r, isSmall(a.kind) && isSmall(b.kind));
}

Result logical(int code, const Variant& a, const Variant& b)
{
    const auto x = toLong(a);
    const auto y = toLong(b);
    if (!x || !y) return std::nullopt;
    // The bits are combined on 32-bit values, with booleans as -1 and 0: True And False gives 0,
    // True Or False gives -1.
    const int32_t r = code == Code::And ? (*x & *y) : code == Code::Or ? (*x | *y) : (*x ^ *y);
    // Only two booleans give a boolean; True And 5 gives the Integer 5, since -1 & 5 is 5.
    if (a.kind == Kind::Boolean && b.kind == Kind::Boolean) return Variant::boolean(r != 0);
    return whole(r, isSmall(a.kind) && isSmall(b.kind));
}

std::optional<int32_t> count(const Variant& v)
{
    const auto n = toLong(v);
    if (!n || *n < 0) return std::nullopt;
    return n;
}

Result repeated(const Variant& n, const Variant& c)
{
    const auto times = count(n);
    // count rejects negatives, and the limit is checked before any string is built.
    if (!times || *times > kMaxTextLength) return std::nullopt;
    if (c.kind == Kind::Text) {
        // A text operand supplies its first character, and an empty text gives nothing; any other
        // operand must be a UTF-16 code unit from 0 to 65535.
        if (c.text.isEmpty()) return std::nullopt;
        return text(QString(*times, c.text[0]));
    }
    const auto code = toLong(c);
    if (!code || *code < 0 || *code > 0xFFFF) return std::nullopt;
    return text(QString(*times, QChar(char16_t(*code))));
}

std::optional<bool> truth(const Variant& c)
{
    // A non-text value is true when nonzero, so Empty is false; a text must read as a number, so
    // "abc" gives nothing rather than false.
    if (c.kind != Kind::Text) return c.num != 0;
    const auto n = numberFromText(c.text);
    if (!n) return std::nullopt;
    return *n != 0;
}

Result instr(const Variant& start, const Variant& s, const Variant& t)
{
    const auto from = toLong(start);
    if (!from || *from < 1) return std::nullopt;
    const QString haystack = textOf(s);
    // start is 1-based, and a start past the end gives 0 without a search. indexOf returns -1 when
    // nothing is found, so the result is 0 then. Instr(1, "abc", "b") gives 1 + 1 = 2.
    if (*from > haystack.size()) return Variant::longValue(0);
    return Variant::longValue(int32_t(haystack.indexOf(textOf(t), *from - 1) + 1));
}

}   // namespace

Result applyPrefix(int code, const Variant& x)
{
    if (code == Code::UnaryMinus) return keepKind(x, [](double v) { return -v; });
    // Any prefix code other than unary minus is handled here: a boolean flips, and any other value
    // is rounded and bitwise complemented, so 0 gives -1 and 5 gives -6.
    if (x.kind == Kind::Boolean) return Variant::boolean(x.num == 0);
    const auto n = toLong(x);
    if (!n) return std::nullopt;
    return whole(~*n, isSmall(x.kind));
}

Result applyBinary(int code, const Variant& a, const Variant& b)
{
    switch (code) {
    case Code::Power:
    case Code::Divide: {
        const auto x = toNumber(a);
        const auto y = toNumber(b);
        if (!x || !y) return std::nullopt;
        // Power and Divide always give a Double, even from whole operands; a result that is not
        // finite becomes nothing through real.
        return real(numeric::function2(code, *x, *y));
    }
    case Code::Multiply:
    case Code::Add:
    case Code::Subtract: return arithmetic(code, a, b);
    case Code::IntDivide:
    case Code::Mod: return integerDivision(code, a, b);
    case Code::And:
    case Code::Or:
    case Code::Xor: return logical(code, a, b);
    case Code::Concat: return text(textOf(a) + textOf(b));
    // Every code not listed is taken as a comparison, and its result is a boolean of -1 or 0.
    default: return Variant::boolean(comparison(code, compare(a, b)));
    }
}

Result applyFunction1(int code, const Variant& x)
{
    switch (code) {
    case Code::Abs: return keepKind(x, [](double v) { return std::fabs(v); });
    case Code::Int: return keepKind(x, [](double v) { return std::floor(v); });
    case Code::Fix: return keepKind(x, [](double v) { return std::trunc(v); });
    // Counts the characters of the text form, so 12.5 has a length of 4 from "12.5".
    case Code::Len: return Variant::longValue(int32_t(textOf(x).size()));
    case Code::Asc: {
        const QString s = textOf(x);
        if (s.isEmpty()) return std::nullopt;
        // Takes the first UTF-16 code unit of the text form; an empty text gives nothing.
        return Variant::integer(int16_t(s[0].unicode()));
    }
    case Code::Space: {
        const auto n = count(x);
        if (!n || *n > kMaxTextLength) return std::nullopt;
        return text(QString(*n, u' '));
    }
    default: break;
    }
    const auto n = toNumber(x);
    if (!n) return std::nullopt;
    // The remaining functions act on the number; only Sgn returns an Integer, and every other one
    // returns a Double.
    if (code == Code::Sgn) return Variant::integer(int16_t(numeric::sign(*n)));
    return real(numeric::function1(code, *n));
}

Result applyFunction2(int code, const Variant& a, const Variant& b)
{
    switch (code) {
    case Code::PowFn: return applyBinary(Code::Power, a, b);
    // The chosen operand is returned as it is, kind included, in the mixed-kind order of compare;
    // on a tie Min and Max both return b.
    case Code::Min: return compare(a, b) < 0 ? a : b;
    case Code::Max: return compare(a, b) > 0 ? a : b;
    case Code::String: return repeated(a, b);
    default: {
        // Any other code here is Left or Right. count rejects a negative length, and a length past
        // the end gives the whole text.
        const auto n = count(b);
        if (!n) return std::nullopt;
        const QString s = textOf(a);
        return Variant::string(code == Code::Left ? s.left(*n) : s.right(*n));
    }
    }
}

Result applyFunction3(int code, const Variant& a, const Variant& b, const Variant& c)
{
    if (code == Code::Iif) {
        const auto t = truth(a);
        if (!t) return std::nullopt;
        // Both branches arrive already evaluated; the condition only picks which one is returned.
        return *t ? b : c;
    }
    if (code == Code::Instr) return instr(a, b, c);
    // The remaining three-argument code takes a 1-based start and a length: ("hello", 2, 3) gives
    // "ell". A start past the end gives an empty text, and a start below 1 gives nothing.
    const auto start = toLong(b);
    const auto length = count(c);
    if (!start || *start < 1 || !length) return std::nullopt;
    return Variant::string(textOf(a).mid(*start - 1, *length));
}

}   // namespace expr
