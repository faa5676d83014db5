/*
 * Provides the calendar window's month lengths, weekday formula, day-grid placement, year-arrow
 * steps and fixed-date texts. Each month-based function finds the name through monthNumber, so a
 * text outside the list gives 0 days, offset 0 and an empty grid. layoutMonth combines daysInMonth
 * and weekday to fill the 42 cells.
 */
#include "utilities/CalendarRules.h"

#include <cmath>

#include "common/Dates.h"
#include "common/NumberText.h"

namespace tz::calendar {
namespace {

struct MonthRow {
    int days;
    int offset;
};

// January and February differ in a leap year; that is handled where they are read.
constexpr MonthRow kMonths[12] = {{31, 0}, {28, 3}, {31, 3}, {30, 6}, {31, 1}, {30, 4},
                                  {31, 6}, {31, 2}, {30, 5}, {31, 0}, {30, 3}, {31, 5}};

// Whole part of the leading number, or nothing when it is not finite.
std::optional<double> wholeYear(const QString& text)
{
    const double v = leadingNumber(text);
    if (!std::isfinite(v)) return std::nullopt;
    return std::trunc(v);
}

}   // namespace

const QStringList& monthNames()
{
    static const QStringList names = {"January", "Febuary", "March",     "April",   "May",      "June",
                                      "July",    "August",  "September", "October", "November", "December"};
    return names;
}

// indexOf gives -1 for a text not in the list, and the +1 turns it into the 0 that callers test
// for.
int monthNumber(const QString& name) { return static_cast<int>(monthNames().indexOf(name)) + 1; }

int daysInMonth(const QString& monthName, bool leap)
{
    const int m = monthNumber(monthName);
    if (m == 0) return 0;
    return kMonths[m - 1].days + (m == 2 && leap ? 1 : 0);
}

int monthOffset(const QString& monthName, bool leap)
{
    const int m = monthNumber(monthName);
    if (m == 0) return 0;
    // In a leap year the y/4 - y/100 + y/400 terms already count this year's 29 February, which
    // January and February come before. So their offsets are one less than the table's: 0-1 wraps
    // to 6, and 3-1 gives 2.
    if (leap && m == 1) return 6;
    if (leap && m == 2) return 2;
    return kMonths[m - 1].offset;
}

int weekday(const QString& monthName, int day, int year)
{
    const long long y = year;
    // Example: 1 January 2009 gives 2009 + 502 - 20 + 5 + 1 + 0 - 1 = 2496, and 2496 mod 7 = 4, a
    // Thursday.
    const long long sum = y + y / 4 - y / 100 + y / 400 + day + monthOffset(monthName, isLeapYear(y)) - 1;
    // Adding 7 before the second modulo keeps the result in 0..6 when a negative year makes sum
    // negative.
    return static_cast<int>(((sum % 7) + 7) % 7);
}

std::optional<int> yearValue(const QString& text)
{
    const std::optional<double> v = wholeYear(text);
    if (!v || *v < kFirstYear || *v > kLastYear) return std::nullopt;
    return static_cast<int>(*v);
}

Grid layoutMonth(const QString& monthName, const QString& yearText)
{
    Grid grid{};
    const std::optional<int> year = yearValue(yearText);
    if (!year) return grid;
    const int days = daysInMonth(monthName, isLeapYear(*year));
    int cursor = 0;
    for (int day = 1; day <= days; ++day) {
        const int w = weekday(monthName, day, *year);
        while (cursor < kGridSize && cursor % 7 != w) grid[cursor++].enabled = false;
        // 31 days after at most 6 skipped cells end at cell 36, so this only guards the array
        // bound.
        if (cursor == kGridSize) break;
        grid[cursor].caption = QString::number(day);
        grid[cursor].visible = true;
        ++cursor;
    }
    return grid;
}

QString previousYearText(const QString& yearText)
{
    // Character comparison, as the arrow always compared: "999" sorts after "0001".
    if (yearText <= QLatin1String("0001")) return yearText;
    const std::optional<double> v = wholeYear(yearText);
    // Never below 0; from beyond the last year, back to the last one.
    if (!v || *v < 1) return yearText;
    const long long year = *v > kLastYear ? kLastYear : static_cast<long long>(*v) - 1;
    // "2009" gives "2008", "1" gives "0000" and "12000" gives "9999". A text starting with "-"
    // sorts below "0001" and stays as it is.
    return QString::number(year).rightJustified(4, QLatin1Char('0'));
}

QString nextYearText(const QString& yearText)
{
    const std::optional<double> v = wholeYear(yearText);
    // The result has no padding, so "0005" becomes "6".
    if (!v || *v >= kLastYear) return yearText;
    // From before the first year, to the first one.
    if (*v < kFirstYear) return QString::number(kFirstYear);
    return QString::number(static_cast<long long>(*v) + 1);
}

QString daysPassedText(const QDate& today)
{
    return QString::number(dates::daysBetween(QDate(2007, 12, 31), today)) +
           QStringLiteral(" days passed after 31st December,2007 till today.");
}

QString daysLeftText(const QDate& today)
{
    return QString::number(dates::daysBetween(today, QDate(2009, 1, 1))) +
           QStringLiteral(" days left for the year 2009 from today.");
}

QString dayMessage(const QString& day, const QString& monthText, const QString& yearText)
{
    // For example, "5", "March" and "2009" give "This is 5-March-2009".
    return QStringLiteral("This is ") + day + QLatin1Char('-') + monthText + QLatin1Char('-') + yearText;
}

}   // namespace tz::calendar
