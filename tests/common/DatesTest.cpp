/*
 * Tests the calendar helpers in tz::dates: day validity under the Gregorian leap rule for years 1
 * to 9999, signed differences in days, whole months and whole years, and month and year addition
 * that clamps to the month's last day. Input that is invalid or out of range is expected to give 0
 * for a difference and an invalid QDate for an addition.
 */
#include "common/Dates.h"

#include <gtest/gtest.h>

namespace {
using namespace tz::dates;

TEST(Dates, ValidDaysFollowTheMonthLengthsAndLeapRule)
{
    const struct {
        int year, month, day;
        bool valid;
    } cases[] = {
        {2009, 1, 31, true},  {2009, 4, 31, false}, {2009, 2, 28, true}, {2009, 2, 29, false},
        {2008, 2, 29, true},  {1900, 2, 29, false}, {2000, 2, 29, true}, {2009, 12, 31, true},
        {2009, 13, 1, false}, {2009, 0, 1, false},  {2009, 1, 0, false}, {2009, 1, -1, false},
        {1, 1, 1, true},      {9999, 12, 31, true}, {0, 1, 1, false},    {10000, 1, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidDate(c.year, c.month, c.day), c.valid) << c.year << '-' << c.month << '-' << c.day;
    // A month outside 1 to 12 has zero days.
    EXPECT_EQ(daysInMonth(2009, 13), 0);
}

TEST(Dates, DifferencesInDaysMonthsAndYears)
{
    // From 1950-03-02 to 1998-08-13 is 48 years and 5 months, or 48*12+5 = 581 whole months,
    // because the 13th is past the 2nd. One day short of the anniversary, at 2009-03-01, the
    // result is 707 months and 58 years, one less of each.
    const struct {
        QDate from, to;
        qint64 days;
        int months, years;
    } cases[] = {
        {{1950, 3, 2}, {1998, 8, 13}, 17696, 581, 48},
        {{2000, 12, 31}, {2001, 1, 1}, 1, 0, 0},
        {{2009, 3, 2}, {2009, 3, 2}, 0, 0, 0},
        {{1950, 3, 2}, {2009, 3, 1}, 21549, 707, 58},
        {{1950, 3, 2}, {2009, 3, 2}, 21550, 708, 59},
        // From the 31st a short month is not complete before the day comes round.
        {{2009, 1, 31}, {2009, 2, 28}, 28, 0, 0},
        {{2009, 1, 31}, {2009, 3, 1}, 29, 1, 0},
        // Born on 29 February: a year is complete on 1 March of a common year.
        {{2000, 2, 29}, {2001, 2, 28}, 365, 11, 0},
        {{2000, 2, 29}, {2001, 3, 1}, 366, 12, 1},
        {{2000, 2, 29}, {2004, 2, 29}, 1461, 48, 4},
        // The other way round the signs turn.
        {{1998, 8, 13}, {1950, 3, 2}, -17696, -581, -48},
        {{2009, 2, 28}, {2009, 1, 31}, -28, 0, 0},
        {{1, 1, 1}, {9999, 12, 31}, 3652058, 119987, 9998},
    };
    for (const auto& c : cases) {
        const std::string what = (c.from.toString(Qt::ISODate) + u' ' + c.to.toString(Qt::ISODate)).toStdString();
        EXPECT_EQ(daysBetween(c.from, c.to), c.days) << what;
        EXPECT_EQ(wholeMonths(c.from, c.to), c.months) << what;
        EXPECT_EQ(wholeYears(c.from, c.to), c.years) << what;
    }
    // An invalid date on either side makes the difference 0.
    EXPECT_EQ(daysBetween(QDate(), QDate(2009, 1, 1)), 0);
    // A date past year 9999 also gives 0.
    EXPECT_EQ(wholeMonths(QDate(2009, 1, 1), QDate(10000, 1, 1)), 0);
}

TEST(Dates, AddingMonthsAndYearsClampsToTheMonthsEnd)
{
    const struct {
        QDate date;
        int months;
        QDate result;
    } cases[] = {
        {{2009, 1, 31}, 1, {2009, 2, 28}},  {{2008, 1, 31}, 1, {2008, 2, 29}},  {{2009, 1, 31}, 3, {2009, 4, 30}},
        {{2009, 3, 31}, -1, {2009, 2, 28}}, {{2009, 11, 30}, 3, {2010, 2, 28}}, {{2009, 1, 15}, -13, {2007, 12, 15}},
        {{2000, 2, 29}, 12, {2001, 2, 28}}, {{2000, 2, 29}, 48, {2004, 2, 29}}, {{2009, 5, 10}, 0, {2009, 5, 10}},
        {{9999, 12, 1}, 1, QDate()},        {{1, 1, 1}, -1, QDate()},           {QDate(), 1, QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addMonths(c.date, c.months), c.result)
            << c.date.toString(Qt::ISODate).toStdString() << ' ' << c.months;
    EXPECT_EQ(addYears(QDate(2000, 2, 29), 1), QDate(2001, 2, 28));
    EXPECT_EQ(addYears(QDate(2000, 2, 29), -4), QDate(1996, 2, 29));
    // A year count far beyond the range gives an invalid date, not a wrapped one.
    EXPECT_EQ(addYears(QDate(2009, 6, 1), 2'000'000'000), QDate());
}

}   // namespace
