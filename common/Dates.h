#pragma once
// Calendar arithmetic on the proleptic Gregorian calendar, years 1 to 9999: what a day,
// month and year make a date, and the differences and sums the windows show. A date
// outside those years, or an invalid QDate, gives an invalid QDate or 0 back.
#include <QDate>

namespace tz::dates {

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

// Divisible by 4, except by 100 unless also by 400.
bool isLeapYear(long long year);
// 28 to 31; 0 for a month outside 1 to 12.
int daysInMonth(int year, int month);
bool isValidDate(int year, int month, int day);

// Days from `from` to `to`, negative when `to` comes first.
qint64 daysBetween(const QDate& from, const QDate& to);
// Months and years completed from `from` to `to`: one is complete when the same day of
// the month (and month of the year) comes round again, so from the 31st a shorter month
// is not complete before its end has passed, nor a year from 29 February before
// 1 March. Negative when `to` comes first.
int wholeMonths(const QDate& from, const QDate& to);
int wholeYears(const QDate& from, const QDate& to);

// The same day so many months or years on; a day the target month lacks becomes its
// last day (31 January + 1 month = 28 or 29 February).
QDate addMonths(const QDate& date, int months);
QDate addYears(const QDate& date, int years);

}   // namespace tz::dates
