/*
 * Converts between decimal and Roman numerals for an input box. filterKey and maxInputLength shape
 * what can be typed. convert either validates a Roman text against fixed rule tables and sums its
 * symbols, or range-checks a decimal text and builds the Roman form place by place. Validation
 * runs its checks in a fixed order and returns the first message that applies.
 */
#include "converters/RomanNumerals.h"

#include "common/NumberText.h"

namespace tz::roman {
namespace {

// The ones letter of each place, from units to thousands; the ten of a place is the ones letter of
// the next place.
const QString kOnes = QStringLiteral("IXCM");
const QString kFives = QStringLiteral("VLD");

int symbolValue(QChar c)
{
    switch (c.unicode()) {
    case 'M': return 1000;
    case 'D': return 500;
    case 'C': return 100;
    case 'L': return 50;
    case 'X': return 10;
    case 'V': return 5;
    case 'I': return 1;
    default: return 0;
    }
}

// The thousands place has no five or ten: those are then empty texts.
QString piece(int digit, QChar one, const QString& five, const QString& ten)
{
    if (digit <= 3) return QString(digit, one);
    if (digit == 4) return one + five;
    // With one I, five V and ten X: 4 gives IV, 7 gives VII, 9 gives IX.
    if (digit <= 8) return five + QString(digit - 5, one);
    return one + ten;
}

// `later` behind the first `earlier`, not counting a match whose letter is the second
// letter of `pair` (so the C of a later XC, the X of a later IX, do not count).
bool occursAfterOutside(const QString& text, const QString& earlier, const QString& later, const QString& pair = {})
{
    const int first = text.indexOf(earlier);
    if (first < 0) return false;
    for (int from = first + earlier.size();; ++from) {
        const int at = text.indexOf(later, from, Qt::CaseInsensitive);
        if (at < 0) return false;
        const bool partOfPair =
            !pair.isEmpty() && at > 0 && text.mid(at - 1, 2).compare(pair, Qt::CaseInsensitive) == 0;
        if (!partOfPair) return true;
        // The loop's increment then resumes the search one character past this skipped match.
        from = at;
    }
}

struct FollowRule {
    const char* earlier;
    const char* later;
    const char* exceptPair;   // "": every match counts
    const char* message;
};

// Each rule rejects a text in which later appears after the first earlier; with an exception pair,
// a later that ends that pair is let through, so CDXC (490) passes the rule that C cannot follow
// CD.
const FollowRule kFollowRules[] = {
    {"IX", "X", "", "'X' cannot follow 'IX'."},   {"IX", "V", "", "'V' cannot follow 'IX'."},
    {"XC", "C", "", "'C' cannot follow 'XC'."},   {"XC", "L", "", "'L' cannot follow 'XC'."},
    {"CM", "M", "", "'M' cannot follow 'CM'."},   {"CM", "D", "", "'D' cannot follow 'CM'."},
    {"CD", "C", "XC", "'C' cannot follow 'CD'."}, {"CM", "C", "XC", "'C' cannot follow 'CD'."},
    {"XL", "X", "IX", "'X' cannot follow 'XL'."}, {"XC", "X", "IX", "'X' cannot follow 'XL'."},
    {"IV", "I", "", "'I' cannot follow 'IV'."},   {"IX", "I", "", "'I' cannot follow 'IV'."},
    {"I", "IV", "", "'IV' cannot follow 'I'."},   {"I", "IX", "", "'IX' cannot follow 'I'."},
    {"V", "IX", "", "'IX' cannot follow 'V'."},   {"X", "XL", "", "'XL' cannot follow 'X'."},
    {"X", "XC", "", "'XC' cannot follow 'X'."},   {"L", "XC", "", "'XC' cannot follow 'L'."},
    {"C", "CD", "", "'CD' cannot follow 'C'."},   {"C", "CM", "", "'CM' cannot follow 'C'."},
    {"D", "CM", "", "'CM' cannot follow 'D'."},
};

const char* const kIllegalPairs[] = {"IC", "IL", "ID", "IM", "XD", "XM", "VX", "VL",
                                     "VC", "VD", "VM", "LC", "LD", "LM", "DM"};

}   // namespace

QString ConvertDecimalToRoman(const QString& digits)
{
    QString roman;
    const int n = static_cast<int>(digits.size());
    // Places beyond the thousands have no symbols; the range check keeps them out.
    for (int k = 1; k <= std::min(n, 4); ++k) {
        const QChar c = digits.at(n - k);
        // Only the last four characters are read, right to left, and a character that is not a
        // digit counts 0. For 1994: 4 gives IV, 9 gives XC, 9 gives CM and 1 gives M, so the
        // result is MCMXCIV.
        const int d = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
        const QString five = k < 4 ? QString(kFives.at(k - 1)) : QString();
        const QString ten = k < 4 ? QString(kOnes.at(k)) : QString();
        roman.prepend(piece(d, kOnes.at(k - 1), five, ten));
    }
    return roman;
}

QString ConvertRomanToDecimal(const QString& roman)
{
    long sum = 0;
    for (int i = 0; i < roman.size(); ++i) {
        const int v = symbolValue(roman.at(i));
        const bool last = i + 1 == roman.size();
        // A symbol smaller than the next one is subtracted: MCMXCIV sums 1000 − 100 + 1000 − 10 +
        // 100 − 1 + 5 = 1994. A character that is not a Roman symbol counts 0.
        sum += (!last && v < symbolValue(roman.at(i + 1))) ? -v : v;
    }
    return QString::number(sum);
}

int CountSubstring(const QString& text, const QString& part)
{
    if (text.isEmpty() || part.isEmpty()) return 0;
    int count = 0;
    // The search resumes one character past each match, so overlapping matches count: III holds II
    // twice.
    for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) ++count;
    return count;
}

bool OccursAfter(const QString& text, const QString& earlier, const QString& later)
{
    return occursAfterOutside(text, earlier, later);
}

Validation ValidateRomanNumeral(const QString& roman)
{
    // These counts and the pair checks below compare case-sensitively; filterKey upper-cases
    // letters as they are typed.
    for (const char* once : {"D", "L", "V"})
        if (CountSubstring(roman, QLatin1String(once)) >= 2)
            return {false, QStringLiteral("'D', 'L', or 'V' may only appear at most once.")};
    for (const char* run : {"CCCC", "MMMM", "XXXX", "IIII"})
        if (roman.contains(QLatin1String(run)))
            return {false, QStringLiteral("'M', 'C', 'X', or 'I' may appear no more than three times in a row.")};
    for (const char* pair : kIllegalPairs)
        if (roman.contains(QLatin1String(pair)))
            return {false, QStringLiteral("The Roman Numeral string contains an illegal sequence of characters.")};
    for (const FollowRule& rule : kFollowRules) {
        if (occursAfterOutside(roman, QLatin1String(rule.earlier), QLatin1String(rule.later),
                               QLatin1String(rule.exceptPair)))
            return {false, QString::fromLatin1(rule.message)};
    }
    return {true, QString()};
}

QChar filterKey(Direction direction, QChar typed)
{
    // Control characters such as backspace pass through unchanged; every other rejected key gives
    // a null QChar.
    if (typed.unicode() < 32) return typed;
    if (direction == Direction::DecimalToRoman) return QStringLiteral("0123456789").contains(typed) ? typed : QChar();
    const QChar upper = (typed >= QLatin1Char('a') && typed <= QLatin1Char('z')) ? QChar(typed.unicode() - 32) : typed;
    return QStringLiteral("MDCLXVI").contains(upper) ? upper : QChar();
}

int maxInputLength(Direction direction) { return direction == Direction::DecimalToRoman ? 4 : 16; }

Conversion convert(Direction direction, const QString& text)
{
    if (direction == Direction::RomanToDecimal) {
        const Validation v = ValidateRomanNumeral(text);
        if (!v.ok)
            return {{}, {}, Message{v.message, QStringLiteral("Invalid Roman Numeral String"), Icon::Exclamation}};
        return {ConvertRomanToDecimal(text), {}, {}};
    }
    Conversion c;
    const double value = leadingNumber(text);
    // A value below 1 gets a warning but still goes on to be converted; only a value above 3999
    // stops here.
    if (value < 1)
        c.warning =
            Message{QStringLiteral("Type a number to be converted!"), QStringLiteral("ERROR"), Icon::Exclamation};
    if (value > 3999) {
        c.refusal = Message{QStringLiteral("Number out of range. Please enter a number between 1 and 3999."),
                            QStringLiteral("Number Out of Range"), Icon::Exclamation};
        return c;
    }
    // The text itself is converted, not the parsed value, so the digits come from its last four
    // characters.
    c.value = ConvertDecimalToRoman(text);
    return c;
}

}   // namespace tz::roman
