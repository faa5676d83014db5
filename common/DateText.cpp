/*
 * Turns dates and times into text. formatDate walks a pattern, replacing the longest known letter
 * run at each place and copying the rest. longTime and shortDate adjust the default locale's
 * formats before Qt applies them. Month and day names come from the C locale.
 */
#include "common/DateText.h"

#include <QLocale>

namespace tz {
namespace {

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

// The longest token length (lengths are given longest first) that the run of `letter`
// at i covers; the run is only counted that far, so long runs stay linear.
qsizetype tokenLength(const QString& p, qsizetype i, QChar letter, std::initializer_list<qsizetype> lengths)
{
    // For a month, "mmmmm" counts four, a long name, and the fifth m starts a token of one. For
    // years, "yyy" gives 2 and leaves a lone y that matches no length and is copied as a
    // character.
    qsizetype run = 0;
    while (run < *lengths.begin() && i + run < p.size() && p[i + run].toLower() == letter) ++run;
    for (qsizetype len : lengths)
        if (run >= len) return len;
    return 0;
}

QString monthText(const QDate& day, qsizetype len)
{
    // Three letters give the short name, four the long one.
    if (len >= 3) return QLocale::c().monthName(day.month(), len == 4 ? QLocale::LongFormat : QLocale::ShortFormat);
    return len == 2 ? twoDigits(day.month()) : QString::number(day.month());
}

QString dayText(const QDate& day, qsizetype len)
{
    if (len >= 3) return QLocale::c().dayName(day.dayOfWeek(), len == 4 ? QLocale::LongFormat : QLocale::ShortFormat);
    return len == 2 ? twoDigits(day.day()) : QString::number(day.day());
}

QString yearText(const QDate& day, qsizetype len)
{
    // Two digits keep the last two of the year (2009 gives "09"); four are zero-padded (year 5
    // gives "0005").
    return len == 4 ? QString::number(day.year()).rightJustified(4, u'0') : twoDigits(day.year() % 100);
}

QString timeText(int value, qsizetype len) { return len == 2 ? twoDigits(value) : QString::number(value); }

// Qt format with its time-zone part ("t" runs, outside quotes) and the blank before it removed.
QString withoutTimeZone(const QString& fmt)
{
    QString out;
    bool quoted = false;
    for (QChar c : fmt) {
        // Quotes toggle literal mode and are kept in the output.
        if (c == u'\'') quoted = !quoted;
        // "h:mm:ss AP t" becomes "h:mm:ss AP".
        if (!quoted && c == u't') {
            while (out.endsWith(u' ')) out.chop(1);
            continue;
        }
        out += c;
    }
    return out;
}

// Qt format with two-digit years ("yy" outside quotes) widened to four.
QString withLongYear(const QString& fmt)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < fmt.size();) {
        if (fmt[i] == u'\'') quoted = !quoted;
        qsizetype run = 1;
        while (!quoted && fmt[i] == u'y' && i + run < fmt.size() && fmt[i + run] == u'y') ++run;
        out += run == 2 ? u"yyyy"_qs : fmt.mid(i, run);
        i += run;
    }
    return out;
}

QString plainBlanks(QString text)
{
    // Narrow (U+202F) and ordinary (U+00A0) no-break spaces become plain blanks, then the ends are
    // trimmed.
    text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
    return text.trimmed();
}

}   // namespace

QString formatDate(const QDateTime& when, const QString& pattern)
{
    if (!when.isValid()) return {};
    const QDate day = when.date();
    const QTime time = when.time();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        qsizetype len = 0;
        QString piece;
        if (c == u'd' && (len = tokenLength(pattern, i, c, {4, 3, 2, 1}))) {
            piece = dayText(day, len);
        } else if (c == u'm' && (len = tokenLength(pattern, i, c, {4, 3, 2, 1}))) {
            // One or two m's after an hour token mean minutes. In "hh:mm" the colon is copied
            // without clearing afterHour. In "dd-mm" they give the month, and "mmm" or "mmmm" is
            // always a month name.
            piece = afterHour && len <= 2 ? timeText(time.minute(), len) : monthText(day, len);
        } else if (c == u'y' && (len = tokenLength(pattern, i, c, {4, 2}))) {
            piece = yearText(day, len);
        } else if (c == u'h' && (len = tokenLength(pattern, i, c, {2, 1}))) {
            piece = timeText(time.hour(), len);
        } else if (c == u'n' && (len = tokenLength(pattern, i, c, {2, 1}))) {
            piece = timeText(time.minute(), len);
        } else if (c == u's' && (len = tokenLength(pattern, i, c, {2, 1}))) {
            piece = timeText(time.second(), len);
        } else {
            // An unknown character is copied as it stands and leaves afterHour as it was.
            out += pattern[i++];
            continue;
        }
        // Any token other than an hour ends the hour context, so in "hh:mm mm" the second mm is
        // the month.
        afterHour = c == u'h';
        out += piece;
        i += len;
    }
    return out;
}

QString longTime(const QTime& time)
{
    const QLocale locale;
    return plainBlanks(locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat))));
}

QString shortDate(const QDate& day)
{
    const QLocale locale;
    return plainBlanks(locale.toString(day, withLongYear(locale.dateFormat(QLocale::ShortFormat))));
}

}   // namespace tz
