/*
 * Converts between numbers and their texts. Reading goes through readNumber, which walks a sign,
 * digits and one point, gives each digit to a DigitReader, adds any exponent from readExponent,
 * and lets std::from_chars round a single scientific string to a double. Writing starts from
 * decimalOf, a Decimal of 15 significant digits. roundTo cuts it to the places wanted, and
 * wholeDigits and fractionDigits spell it out. For format, parsePattern first turns the pattern
 * into a NumberPattern, and formatFixed or formatScientific then rounds the value and calls
 * layout.
 */
#include "common/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tz {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Beyond this many significant digits only "was anything non-zero" matters for
// rounding to a double; capping keeps very long texts linear.
constexpr std::size_t kMaxReadDigits = 800;
// Exponents are saturated here: far past the double range, still far from overflow.
constexpr int64_t kExponentLimit = 1'000'000'000;

struct NumberRead {
    double value = 0;
    qsizetype end = 0;    // where reading stopped
    bool found = false;   // at least one mantissa digit
};

// Value = 0.digits x 10^point, with digits free of leading zeros.
struct DigitReader {
    std::string digits;
    int64_t point = 0;
    bool dropped = false;   // a non-zero digit beyond kMaxReadDigits

    // Zeros before the first significant digit are not stored. In the whole part they change
    // nothing, and in the fraction each one moves the point one place left, so "0.05" gives point
    // -1 and digits "5". Every whole digit moves the point right, even one past the cap, so a long
    // whole part keeps its size.
    void add(char d, bool fraction)
    {
        if (digits.empty() && d == '0') {
            if (fraction) --point;
            return;
        }
        if (!fraction) ++point;
        if (digits.size() < kMaxReadDigits)
            digits += d;
        else if (d != '0')
            dropped = true;
    }

    double value(int64_t exponent) const
    {
        if (digits.empty()) return 0;
        // A dropped non-zero tail is marked by one extra "1". This lifts the text just above the
        // kept digits, so from_chars rounds as it would with the full tail.
        std::string text = digits + (dropped ? "1" : "");
        const int64_t scale = point + exponent;
        // The mantissa is written as a whole number, so its exponent is the scale less the digit
        // count: digits "5" with scale -1 give "5e-2".
        text += 'e' + std::to_string(scale - static_cast<int64_t>(text.size()));
        double v = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc::result_out_of_range) return scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return v;
    }
};

// Optional exponent at i ("E" or "D", sign, digits); returns its value and moves i past
// it, or leaves i alone when no digit follows.
int64_t readExponent(const QString& t, qsizetype& i)
{
    const qsizetype n = t.size();
    if (i >= n || QStringView(u"EeDd").indexOf(t[i]) < 0) return 0;
    qsizetype j = i + 1;
    bool negative = false;
    if (j < n && (t[j] == u'+' || t[j] == u'-')) negative = t[j++] == u'-';
    // A letter, or a letter and sign, with no digit after it is not part of the number, so "1e"
    // stops before the "e".
    if (j >= n || !isDigit(t[j])) return 0;
    int64_t e = 0;
    // Saturating at kExponentLimit keeps e * 10 + digit far inside int64_t.
    for (; j < n && isDigit(t[j]); ++j) e = std::min(e * 10 + (t[j].unicode() - u'0'), kExponentLimit);
    i = j;
    return negative ? -e : e;
}

NumberRead readNumber(const QString& t, qsizetype i)
{
    const qsizetype n = t.size();
    NumberRead r;
    bool negative = false;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
    DigitReader reader;
    bool fraction = false;
    for (; i < n; ++i) {
        if (isDigit(t[i])) {
            r.found = true;
            reader.add(static_cast<char>(t[i].unicode()), fraction);
        } else if (t[i] == u'.' && !fraction) {
            fraction = true;
        } else {
            break;
        }
    }
    // No exponent is read without a mantissa digit, so "e5" reads as 0.
    const int64_t exponent = r.found ? readExponent(t, i) : 0;
    const double magnitude = reader.value(exponent);
    r.value = negative ? -magnitude : magnitude;
    r.end = i;
    return r;
}

qsizetype skipBlanks(const QString& t, qsizetype i)
{
    while (i < t.size() && isBlank(t[i])) ++i;
    return i;
}

// |value| rounded to 15 significant digits: value = 0.digits x 10^point, no trailing
// zeros; zero has no digits.
struct Decimal {
    std::string digits;
    qsizetype point = 0;
};

Decimal decimalOf(double value)
{
    Decimal d;
    if (value == 0) return d;
    char buf[32];
    // "d.dddddddddddddde+XX"
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    // The digits are the one before the point and the 14 after it. The exponent starts at index 17
    // with its sign, and one is added because Decimal puts the point before the first digit. For
    // example, 1234.5 gives "1.23450000000000e+03", digits "12345" after trimming, and point 4.
    const std::string text(buf, res.ptr);
    d.digits = text.substr(0, 1) + text.substr(2, 14);
    d.point = std::stoi(text.substr(17)) + 1;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void roundTo(Decimal& d, qsizetype keep)
{
    if (keep >= static_cast<qsizetype>(d.digits.size())) return;
    // A negative keep means even the first digit lies past the rounding place, so the value rounds
    // to zero: 0.004 kept to one decimal gives keep -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // The first digit cut off decides. Since Decimal holds the magnitude, rounding up moves away
    // from zero.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        qsizetype i = keep - 1;
        // Carrying turns trailing nines into zeros. If every digit was a nine, a new leading "1"
        // is added and the point rises: 9.96 kept to "99" becomes "100" with point 2, which trims
        // to "1", that is 10.
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i < 0) {
            d.digits.insert(0, 1, '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

QString wholeDigits(const Decimal& d)
{
    if (d.point <= 0 || d.digits.empty()) return {};
    const qsizetype n = static_cast<qsizetype>(d.digits.size());
    // Whole places past the stored digits are zeros: digits "12" with point 4 give "1200".
    QString s = QString::fromLatin1(d.digits.data(), std::min(n, d.point));
    return s.leftJustified(d.point, u'0');
}

QString fractionDigits(const Decimal& d)
{
    if (d.digits.empty()) return {};
    const qsizetype skip = std::max<qsizetype>(d.point, 0);
    const qsizetype n = static_cast<qsizetype>(d.digits.size());
    if (skip >= n) return {};
    // A point below zero puts that many zeros first: digits "5" with point -1 give "05".
    return QString(std::max<qsizetype>(-d.point, 0), u'0') + QString::fromLatin1(d.digits.data() + skip, n - skip);
}

QString exponentText(qsizetype exponent, QChar letter, bool alwaysSigned, qsizetype minDigits)
{
    QString sign = exponent < 0 ? u"-"_qs : (alwaysSigned ? u"+"_qs : QString());
    return letter + sign + QString::number(std::abs(exponent)).rightJustified(minDigits, u'0');
}

// A number pattern: placeholders "#" and "0" (with "," grouping) before an optional
// point, placeholders after it, and an optional exponent part.
struct NumberPattern {
    qsizetype wholePlaces = 0;   // placeholders before the point
    qsizetype wholeMin = 0;      // from the first "0" before the point onwards
    bool grouped = false;
    bool hasPoint = false;
    qsizetype fractionMin = 0;   // up to the last "0" after the point
    qsizetype fractionMax = 0;
    bool hasExponent = false;
    QChar exponentLetter;
    bool exponentSigned = false;
    qsizetype exponentMin = 0;
};

bool isPlaceholder(QChar c) { return c == u'#' || c == u'0'; }

bool parseExponent(const QString& p, qsizetype i, NumberPattern& np)
{
    // An exponent part needs its letter and a sign, then at least one placeholder running to the
    // end of the pattern.
    if (i + 2 > p.size() || (p[i] != u'E' && p[i] != u'e') || (p[i + 1] != u'+' && p[i + 1] != u'-')) return false;
    np.hasExponent = true;
    np.exponentLetter = p[i];
    np.exponentSigned = p[i + 1] == u'+';
    qsizetype j = i + 2;
    for (; j < p.size() && isPlaceholder(p[j]); ++j)
        if (p[j] == u'0') ++np.exponentMin;
    return j > i + 2 && j == p.size();
}

std::optional<NumberPattern> parsePattern(const QString& p)
{
    NumberPattern np;
    qsizetype i = 0;
    qsizetype firstZero = -1;
    for (; i < p.size() && (isPlaceholder(p[i]) || p[i] == u','); ++i) {
        if (p[i] == u',') {
            np.grouped = true;
            continue;
        }
        // firstZero counts the whole placeholders before the first "0", and wholeMin counts from
        // that "0" to the point, so "#0#" gives 2.
        if (p[i] == u'0' && firstZero < 0) firstZero = np.wholePlaces;
        ++np.wholePlaces;
    }
    np.wholeMin = firstZero < 0 ? 0 : np.wholePlaces - firstZero;
    if (i < p.size() && p[i] == u'.') {
        np.hasPoint = true;
        for (++i; i < p.size() && isPlaceholder(p[i]); ++i)
            if (p[i] == u'0')
                np.fractionMin = ++np.fractionMax;
            else
                ++np.fractionMax;
    }
    if (np.wholePlaces + np.fractionMax == 0) return std::nullopt;
    // Anything left must be a complete exponent part, so a second point or stray text rejects the
    // pattern.
    if (i < p.size() && !parseExponent(p, i, np)) return std::nullopt;
    return np;
}

QString grouped(const QString& digits)
{
    QString s;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits from it to the end,
        // itself included: "1234567" gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) s += u',';
        s += digits[i];
    }
    return s;
}

// The digits of an already rounded value laid out by the pattern's placeholders.
QString layout(const Decimal& d, const NumberPattern& np)
{
    // Missing whole digits are filled with zeros only up to wholeMin, so a value below one can
    // show no whole part: (0.5,"#.00") gives ".50".
    QString whole = wholeDigits(d).rightJustified(np.wholeMin, u'0');
    if (np.grouped) whole = grouped(whole);
    if (!np.hasPoint) return whole;
    return whole + u'.' + fractionDigits(d).leftJustified(np.fractionMin, u'0');
}

// A value that rounds to zero under the pattern shows no minus sign.
QString signOf(bool negative, const Decimal& rounded)
{
    return negative && !rounded.digits.empty() ? u"-"_qs : QString();
}

QString formatFixed(Decimal d, const NumberPattern& np, bool negative)
{
    // Keeping point + fractionMax digits cuts at the last allowed decimal place: 3.14159 has point
    // 1, so "0.0#" keeps "314".
    roundTo(d, d.point + np.fractionMax);
    return signOf(negative, d) + layout(d, np);
}

QString formatScientific(Decimal d, const NumberPattern& np, bool negative)
{
    const qsizetype places = std::max<qsizetype>(np.wholePlaces, 1);
    qsizetype exponent = 0;
    if (!d.digits.empty()) {
        roundTo(d, places + np.fractionMax);
        // The exponent is taken after rounding because a carry can raise the point: 9.99 with
        // "0.0E+0" gives "1.0E+1".
        exponent = d.point - places;
        d.point = places;
    }
    return signOf(negative, d) + layout(d, np) +
           exponentText(exponent, np.exponentLetter, np.exponentSigned, np.exponentMin);
}

}   // namespace

double leadingNumber(const QString& text) { return readNumber(text, skipBlanks(text, 0)).value; }

std::optional<double> strictNumber(const QString& text)
{
    const NumberRead r = readNumber(text, skipBlanks(text, 0));
    // A text with no digit fails, as does one with trailing text other than blanks or one that
    // overflows to infinity.
    if (!r.found || skipBlanks(text, r.end) != text.size() || !std::isfinite(r.value)) return std::nullopt;
    return r.value;
}

QString generalNumber(double value)
{
    if (std::isnan(value)) return u"NaN"_qs;
    if (std::isinf(value)) return value > 0 ? u"Infinity"_qs : u"-Infinity"_qs;
    const Decimal d = decimalOf(value);
    if (d.digits.empty()) return u"0"_qs;
    const QString sign = value < 0 ? u"-"_qs : QString();
    // The exponent is the power of ten of the first digit. 1E+15 is the first value in exponent
    // form, while 0.0001 (point -3, exponent -4) still shows as "0.0001".
    const qsizetype exponent = d.point - 1;
    if (exponent >= -4 && exponent < 15) {
        const QString whole = wholeDigits(d);
        const QString fraction = fractionDigits(d);
        return sign + (whole.isEmpty() ? u"0"_qs : whole) + (fraction.isEmpty() ? QString() : u'.' + fraction);
    }
    const QString rest = QString::fromLatin1(d.digits.substr(1));
    return sign + QChar::fromLatin1(d.digits[0]) + (rest.isEmpty() ? QString() : u'.' + rest) +
           exponentText(exponent, u'E', true, 2);
}

QString signedNumber(double value)
{
    const QString general = generalNumber(value);
    if (std::isnan(value)) return general;
    const bool negative = general.startsWith(u'-');
    QString digits = negative ? general.mid(1) : general;
    if (digits.startsWith(u"0.")) digits.remove(0, 1);
    return (negative ? u'-' : u' ') + digits;
}

std::optional<int32_t> roundHalfEven(double value)
{
    const double r = std::nearbyint(value);
    // The range test is negated so that NaN, for which every comparison is false, also gives
    // nothing.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(r);
}

double roundHalfEvenTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Beyond 2^52 a double has no fraction left, and scaling it could overflow.
    if (!std::isfinite(value) || std::fabs(value) * scale >= 4503599627370496.0) return value;
    return std::nearbyint(value * scale) / scale;
}

double truncateNumber(double value) { return std::trunc(value); }

QString format(double value, const QString& pattern)
{
    if (pattern.isEmpty()) return generalNumber(value);
    const std::optional<NumberPattern> np = parsePattern(pattern);
    // An unreadable pattern is returned before the finiteness test, so it comes back as given even
    // for NaN.
    if (!np) return pattern;
    if (!std::isfinite(value)) return generalNumber(value);
    const Decimal d = decimalOf(value);
    return np->hasExponent ? formatScientific(d, *np, value < 0) : formatFixed(d, *np, value < 0);
}

}   // namespace tz
