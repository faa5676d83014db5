#include "common/Dates.h"

#include <algorithm>

namespace tz::dates {
namespace {

bool inRange(const QDate& date) { return date.isValid() && date.year() >= kFirstYear && date.year() <= kLastYear; }

// Months since the start of year 0, so that month differences cross years.
long long monthIndex(const QDate& date) { return date.year() * 12LL + date.month() - 1; }

// Completed months between two dates in order: the later date's day decides whether
// the last month is complete. Twelve of them make a whole year, whatever the months.
long long completedMonths(const QDate& from, const QDate& to)
{
    return monthIndex(to) - monthIndex(from) - (to.day() < from.day() ? 1 : 0);
}

}   // namespace

bool isLeapYear(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

bool isValidDate(int year, int month, int day)
{
    return year >= kFirstYear && year <= kLastYear && day >= 1 && day <= daysInMonth(year, month);
}

qint64 daysBetween(const QDate& from, const QDate& to)
{
    if (!inRange(from) || !inRange(to)) return 0;
    return from.daysTo(to);
}

int wholeMonths(const QDate& from, const QDate& to)
{
    if (!inRange(from) || !inRange(to)) return 0;
    return static_cast<int>(from <= to ? completedMonths(from, to) : -completedMonths(to, from));
}

int wholeYears(const QDate& from, const QDate& to) { return wholeMonths(from, to) / 12; }

QDate addMonths(const QDate& date, int months)
{
    if (!inRange(date)) return {};
    const long long target = monthIndex(date) + months;
    const long long year = target >= 0 ? target / 12 : -1;
    if (year < kFirstYear || year > kLastYear) return {};
    const int y = static_cast<int>(year);
    const int m = static_cast<int>(target % 12) + 1;
    return QDate(y, m, std::min(date.day(), daysInMonth(y, m)));
}

QDate addYears(const QDate& date, int years)
{
    // Anything beyond the calendar's 9999 years lands outside it all the same.
    return addMonths(date, static_cast<int>(std::clamp(years * 12LL, -120000LL, 120000LL)));
}

}   // namespace tz::dates
