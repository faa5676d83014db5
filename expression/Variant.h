#pragma once
// The evaluator's value: the variant kinds of the form toolkit. Every numeric kind keeps
// its value in one double (exact for 16- and 32-bit integers and for booleans as -1/0),
// so numeric code reads `num` without caring which whole-number kind it came from.
#include <QString>
#include <cstdint>
#include <optional>

namespace expr {

enum class Kind : uint8_t { Empty, Integer, Long, Double, Boolean, Text };

struct Variant {
    Kind kind = Kind::Empty;
    double num = 0;
    QString text;

    static Variant integer(int16_t v) { return {Kind::Integer, double(v), {}}; }
    static Variant longValue(int32_t v) { return {Kind::Long, double(v), {}}; }
    static Variant real(double v) { return {Kind::Double, v, {}}; }
    static Variant boolean(bool v) { return {Kind::Boolean, v ? -1.0 : 0.0, {}}; }
    static Variant string(QString v) { return {Kind::Text, 0, std::move(v)}; }

    bool isNumeric() const { return kind != Kind::Text; }

    // The hot path of the plotter: no allocation, and a held text is let go.
    void setReal(double v)
    {
        kind = Kind::Double;
        num = v;
        if (!text.isNull()) text = QString();
    }
};

// Longest text any step may build; a longer result makes the step fail, as running
// out of string space does, instead of exhausting memory.
inline constexpr qsizetype kMaxTextLength = 1 << 20;

// The number a text stands for: blanks around it, a sign, digits, one point and an
// exponent ("E" or "D"). Nothing for any other text or a value beyond the double range.
std::optional<double> numberFromText(const QString& text);

// Numeric value in arithmetic: empty is 0, booleans -1/0, texts must be numbers.
std::optional<double> toNumber(const Variant& v);

// Whole 32-bit value, rounded half to even; nothing when out of range or not a number.
std::optional<int32_t> toLong(const Variant& v);

// Text form: "" for empty, "True"/"False", 15 significant digits for doubles.
QString textOf(const Variant& v);
QString doubleText(double v);

// Human name of a kind, as tz-expr prints it.
const char* kindName(Kind kind);

}   // namespace expr
