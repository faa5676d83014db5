/*
 * Converts variants to numbers, whole values and text, and names their kinds. numberFromText
 * checks the shape of a text by hand and only then hands it to strtod in the C locale, so only a
 * sign, digits, one point and an E or D exponent are read, always with "." as the decimal mark.
 * toNumber and toLong build on it for text variants, and textOf and doubleText make the text form.
 */
#include "Variant.h"

#include "common/NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace expr {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Returns the first index at or after i that is not an ASCII digit, or s.size() when the digits
// run to the end.
qsizetype skipDigits(const QString& s, qsizetype i)
{
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}

// strtod in the C locale, whatever locale the program runs in.
double parseC(const QByteArray& ascii)
{
    // Created on the first call and kept for the rest of the run; strtod_l then ignores the
    // process locale, so "1.5" reads as 1.5 even where the comma is the decimal mark.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(ascii.constData(), nullptr, c);
}

}   // namespace

std::optional<double> numberFromText(const QString& text)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    // The shape is an optional sign, then digits, then an optional point and more digits. At least
    // one digit is needed on one side of the point, so "." and "+" give nothing while "5." and
    // ".5" pass.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    const qsizetype mantissa = i;
    i = skipDigits(s, i);
    bool digits = i > mantissa;
    if (i < s.size() && s[i] == u'.') {
        const qsizetype fraction = ++i;
        i = skipDigits(s, i);
        digits = digits || i > fraction;
    }
    if (!digits) return std::nullopt;
    // An exponent needs a digit after its optional sign, so "1E" and "1E+" give nothing while
    // "1D3" passes.
    if (i < s.size() && QStringView(u"EeDd").contains(s[i])) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
        const qsizetype exponent = i;
        i = skipDigits(s, i);
        if (i == exponent) return std::nullopt;
    }
    // Anything left over, as in "1.2.3" or "12abc", rejects the whole text.
    if (i != s.size()) return std::nullopt;
    QByteArray ascii = s.toLatin1();
    // strtod only knows E as an exponent mark, so D becomes E before parsing.
    ascii.replace('D', 'E').replace('d', 'e');
    const double v = parseC(ascii);
    // Overflow such as "1E999" parses to infinity, which becomes nothing.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> toNumber(const Variant& v)
{
    // Every non-text kind is read from num, so Empty gives 0 and a boolean gives -1 or 0.
    if (v.kind == Kind::Text) return numberFromText(v.text);
    return v.num;
}

std::optional<int32_t> toLong(const Variant& v)
{
    const auto n = toNumber(v);
    if (!n) return std::nullopt;
    return tz::roundHalfEven(*n);
}

QString doubleText(double v)
{
    // Both zeros compare equal to 0 here, so either one prints as a plain "0".
    if (v == 0) return QStringLiteral("0");
    return QString::number(v, 'G', 15);
}

QString textOf(const Variant& v)
{
    switch (v.kind) {
    case Kind::Empty: return {};
    case Kind::Integer:
    // Integer and Long always hold whole values in num, so the cast only drops the ".0".
    case Kind::Long: return QString::number(qint64(v.num));
    case Kind::Double: return doubleText(v.num);
    case Kind::Boolean: return v.num != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text: return v.text;
    }
    return {};
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Empty: return "empty";
    case Kind::Integer: return "integer";
    case Kind::Long: return "long";
    case Kind::Double: return "double";
    case Kind::Boolean: return "boolean";
    case Kind::Text: return "text";
    }
    return "";
}

}   // namespace expr
