/*
 * Checks the calendar rules that lay a month out on a fixed grid of day buttons. The weekday and
 * month-length arithmetic is compared with QDate for every month of years 1 to 9999, and month
 * names are parsed. Grids are built from month and year text, and the year arrow texts and
 * day-count messages are checked. The sheet helper reduces a grid to its first and last shown
 * buttons, their captions and the shown and disabled counts, so each month case compares a few
 * numbers instead of the whole grid.
 */
#include <gtest/gtest.h>

#include "utilities/CalendarRules.h"

using namespace tz::calendar;

namespace {

// Captions of the shown buttons as "index:day", and the disabled buttons' indexes.
struct Sheet {
    // Both indexes stay -1 when no button is visible, which is how an empty grid is told apart
    // from a drawn one.
    int first = -1, last = -1;
    QString firstDay, lastDay;
    int shown = 0, disabled = 0;
};

// Walks all kGridSize buttons once in index order. The first visible button sets first once, and
// every later visible one overwrites last, so last ends at the highest visible index.
Sheet sheet(const QString& month, const QString& year)
{
    const Grid grid = layoutMonth(month, year);
    Sheet s;
    for (int k = 0; k < kGridSize; ++k) {
        // Counted before the visibility check, so hidden buttons that are also disabled are
        // counted too.
        if (!grid[k].enabled) ++s.disabled;
        if (!grid[k].visible) continue;
        ++s.shown;
        if (s.first < 0) {
            s.first = k;
            s.firstDay = grid[k].caption;
        }
        s.last = k;
        s.lastDay = grid[k].caption;
    }
    return s;
}

}   // namespace

// QDate::dayOfWeek gives 1 for Monday through 7 for Sunday, so % 7 turns Sunday into 0, the
// numbering weekday() uses. ASSERT stops at the first wrong month, so a broken rule reports once
// instead of for thousands of months.
TEST(CalendarRules, FirstWeekdayOfEveryMonthIsGregorianForYears1To9999)
{
    // QDate counts days on the proleptic Gregorian calendar by its own arithmetic.
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m) {
            const QDate first(y, m, 1);
            // monthNames is indexed from 0, so month m sits at m - 1.
            const QString name = monthNames().at(m - 1);
            ASSERT_EQ(weekday(name, 1, y), first.dayOfWeek() % 7) << y << "-" << m;
            ASSERT_EQ(daysInMonth(name, isLeapYear(y)), first.daysInMonth()) << y << "-" << m;
        }
}

TEST(CalendarRules, WeekdaysAndMonths)
{
    EXPECT_EQ(weekday("January", 1, 2009), 4);   // Thursday
    // In a year that is not a leap year, February has 28 days, exactly four weeks, so its first
    // day and March's first day share a weekday; both expectations are 4.
    EXPECT_EQ(weekday("March", 1, 1900), 4);
    EXPECT_EQ(weekday("Febuary", 1, 1900), 4);
    // Month names match exactly as listed: another spelling, other letter case, a trailing space
    // or an empty name gives 0 from all three lookups.
    EXPECT_EQ(monthNumber("Febuary"), 2);
    for (const char* notAMonth : {"February", "march", "", "Month", "January "}) {
        EXPECT_EQ(monthNumber(notAMonth), 0) << notAMonth;
        EXPECT_EQ(daysInMonth(notAMonth, false), 0) << notAMonth;
        EXPECT_EQ(monthOffset(notAMonth, true), 0) << notAMonth;
    }
}

// Day 1 sits at the weekday index and the last day at first + days - 1. For example, January 2011
// gives 6 + 31 - 1 = 36, and Febuary 2015 runs from 0 to 27. Only leading digits of the year are
// read. A name that is not a month, or a year outside the drawn range, gives an empty grid.
TEST(CalendarRules, MonthSheets)
{
    const struct {
        const char* month;
        const char* year;
        int first, last;   // button indexes of day 1 and the last day, -1 for an empty grid
        const char* lastDay;
    } cases[] = {
        {"January", "2011", 6, 36, "31"},   // starts on Saturday: the sixth row is used
        {"March", "2009", 0, 30, "31"},     // starts on Sunday
        {"Febuary", "2008", 5, 33, "29"},    {"Febuary", "1900", 4, 31, "28"},
        {"Febuary", "2000", 2, 30, "29"},    {"Febuary", "2100", 1, 28, "28"},
        {"Febuary", "2015", 0, 27, "28"},      // exactly four rows
        {"January", "2009abc", 4, 34, "31"},   // letters after the digits
        {" 2009", "2009", -1, -1, ""},         // not a month
        {"February", "2009", -1, -1, ""},    {"Month", "Year", -1, -1, ""},
        {"January", "99999", -1, -1, ""},   // beyond the years drawn
        {"January", "-5", -1, -1, ""},       {"January", "1e300", -1, -1, ""},
        {"December", "9999", 3, 33, "31"},   {"January", "0", 6, 36, "31"},   // year 0 is the leap year before year 1
    };
    for (const auto& c : cases) {
        const Sheet s = sheet(c.month, c.year);
        const QString where = QString("%1 %2").arg(c.month, c.year);
        EXPECT_EQ(s.first, c.first) << where.toStdString();
        EXPECT_EQ(s.last, c.last) << where.toStdString();
        EXPECT_EQ(s.lastDay, QLatin1String(c.lastDay)) << where.toStdString();
        // When a grid is drawn, the number of shown buttons equals the number of days, so each day
        // from 1 to the last appears exactly once.
        if (c.first >= 0) {
            EXPECT_EQ(s.firstDay, "1") << where.toStdString();
            EXPECT_EQ(s.disabled, c.first) << where.toStdString();   // only the buttons passed before day 1
            EXPECT_EQ(s.shown, s.lastDay.toInt()) << where.toStdString();
        } else {
            EXPECT_EQ(s.shown, 0) << where.toStdString();
        }
    }
}

// Previous texts are written with four digits and next texts without padding, so 0002 gives 0001
// and 3. Only leading digits are read, so 2009x steps like 2009 and 12.7 like 12. Next stays at
// 9999.
TEST(CalendarRules, YearArrows)
{
    const struct {
        const char* year;
        const char* previous;
        const char* next;
    } cases[] = {
        {"2009", "2008", "2010"},   {"1000", "0999", "1001"},   {"0999", "0998", "1000"},
        {"999", "0998", "1000"},    {"0002", "0001", "3"},      {"0001", "0001", "2"},
        {"1", "0000", "2"},         {"0000", "0000", "1"},      {"", "", "1"},
        {"2009x", "2008", "2010"},  {"abc", "abc", "1"},        {"9999", "9998", "9999"},
        {"99999", "9999", "99999"}, {"1e300", "9999", "1e300"}, {"-5", "-5", "0"},
        {"12.7", "0011", "13"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(previousYearText(c.year), QLatin1String(c.previous)) << c.year;
        EXPECT_EQ(nextYearText(c.year), QLatin1String(c.next)) << c.year;
    }
}

// In every case passed + left = 367. For example, 440 days passed gives 367 - 440 = -73 left, and
// the text keeps the minus sign.
TEST(CalendarRules, DayCountsAndMessage)
{
    const struct {
        QDate today;
        const char* passed;
        const char* left;
    } cases[] = {
        {QDate(2009, 1, 1), "367 days passed after 31st December,2007 till today.",
         "0 days left for the year 2009 from today."},
        {QDate(2008, 1, 1), "1 days passed after 31st December,2007 till today.",
         "366 days left for the year 2009 from today."},
        {QDate(2009, 3, 15), "440 days passed after 31st December,2007 till today.",
         "-73 days left for the year 2009 from today."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(daysPassedText(c.today), QLatin1String(c.passed));
        EXPECT_EQ(daysLeftText(c.today), QLatin1String(c.left));
    }
    // The message joins day, month and year with hyphens, exactly as given.
    EXPECT_EQ(dayMessage("15", "March", "2009"), "This is 15-March-2009");
}
