#pragma once
// Date and time texts: the patterns windows format with, and the regional long time.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace tz {

// Format for dates and times: "dd" day, "d", "mm" month (minutes after "hh" or "h:"),
// "mmmm" month name, "mmm" short month name, "yyyy", "yy", "hh", "nn" minutes, "ss",
// "dddd" weekday name, "ddd" short weekday name; other characters stand as they are.
// "dd-mm-yyyy" -> "01-02-2009", "dd mmmm yyyy" -> "01 February 2009",
// "hh:nn:ss" -> "22:05:09" (24-hour). Month and day names are English. Letters match in
// either case ("HH:nn:ss"). An invalid date-time gives an empty text.
QString formatDate(const QDateTime& when, const QString& pattern);
inline QString formatDate(const QDate& day, const QString& pattern)
{
    return formatDate(QDateTime(day, QTime(0, 0)), pattern);
}

// The time of day in the regional long time format of QLocale(), such as "10:15:30 PM",
// without the time zone, narrow and no-break spaces given as plain blanks.
QString longTime(const QTime& time);

// The date in the regional short date format of QLocale() with four-digit years,
// such as "1/2/2009".
QString shortDate(const QDate& day);

}   // namespace tz
