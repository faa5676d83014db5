/*
 * Checks the biorhythm helpers against hand-worked cases: the year-month-day age string and its
 * error path, the month and day bar wrap-around and label padding, stored bar settings and label
 * text read back into values and dates, the day labels around a report date, the four cycle
 * definitions, and the half-wave geometry that draws each cycle. Each test calls the free
 * functions directly with fixed inputs and compares exact strings or numbers, so any change of
 * wording, spacing or rounding shows up here. DateDiffYMD takes its dates by reference and may
 * swap them, which the first two tests pin down.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "science/BioRhythm.h"

using namespace science::bio;

TEST(BioRhythm, AgeInYearsMonthsAndDays)
{
    struct Case {
        QDate birth, report;
        const char* age;
    };
    // Worked cases: from 1950-03-02, 48 years reach 1998-03-02 and 5 months reach 1998-08-02,
    // leaving 11 days. For 2009-03-01, 58 years 11 months reach 2009-02-02, and the rest of the
    // 28-day February gives 27 days. A month from 31 January 2000 lands on 29 February, so 1 March
    // is 1 month 1 day.
    const Case cases[] = {
        {{1950, 3, 2}, {1998, 8, 13}, "48 Year(s) 5 Month(s) 11 Day(s)"},
        {{2000, 12, 31}, {2001, 1, 1}, "0 Year(s) 0 Month(s) 1 Day(s)"},
        {{1950, 3, 2}, {1950, 3, 2}, "0 Year(s) 0 Month(s) 0 Day(s)"},
        {{1950, 3, 2}, {2009, 3, 2}, "59 Year(s) 0 Month(s) 0 Day(s)"},
        {{1950, 3, 2}, {2009, 3, 1}, "58 Year(s) 11 Month(s) 27 Day(s)"},
        {{2000, 2, 29}, {2001, 2, 28}, "0 Year(s) 11 Month(s) 30 Day(s)"},
        {{2000, 1, 31}, {2000, 3, 1}, "0 Year(s) 1 Month(s) 1 Day(s)"},
    };
    for (const Case& c : cases) {
        // Copies are passed because DateDiffYMD may write to its arguments; the second expectation
        // confirms that an already ordered pair comes back unchanged.
        QDate birth = c.birth;
        QDate report = c.report;
        EXPECT_EQ(DateDiffYMD(birth, report), c.age) << c.birth.toString().toStdString();
        EXPECT_EQ(birth, c.birth);
    }
}

TEST(BioRhythm, ALaterStartIsExchangedInTheCallersDatesToo)
{
    QDate start(1998, 8, 13);
    QDate end(1950, 3, 2);
    EXPECT_EQ(DateDiffYMD(start, end), "48 Year(s) 5 Month(s) 11 Day(s)");
    // The swap reaches the caller: after the call, start holds the earlier date and end holds the
    // later one.
    EXPECT_EQ(start, QDate(1950, 3, 2));
    EXPECT_EQ(end, QDate(1998, 8, 13));
}

TEST(BioRhythm, InvalidDatesGiveTheUnexpectedErrorAndOldOldOld)
{
    // A default-constructed QDate is invalid, which sends ageOrError down its error path.
    QDate start;
    QDate end(2009, 1, 1);
    // The date-time and the path are echoed into the message's Time and Path lines, with the date
    // written day-month-year and joined by dashes.
    const AgeResult r = ageOrError(start, end, QDateTime(QDate(2009, 1, 1), QTime(10, 15, 30)), "C:\\Prog");
    EXPECT_EQ(r.text, "Old Old Old");
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->title, "You have a Problem!");
    EXPECT_EQ(r.error->icon, tz::Icon::Critical);
    // Message lines are separated by CRLF, and each line starts with a four-letter tag.
    EXPECT_TRUE(r.error->text.startsWith("Unexpected Error Returned\r\nNmbr "));
    EXPECT_TRUE(r.error->text.contains("\r\nDesc ") && r.error->text.contains("\r\nSrce "));
    EXPECT_TRUE(r.error->text.endsWith("\r\nTime 01-01-2009 10:15:30\r\nPath C:\\Prog"));
    QDate a(1950, 3, 2), b(1998, 8, 13);
    // Valid dates give no error, even with an empty time and an empty path.
    EXPECT_FALSE(ageOrError(a, b, {}, {}).error.has_value());
}

TEST(BioRhythm, BarsWrapAndLabelsArePadded)
{
    struct Case {
        int value, month, day;
    };
    // Months wrap within 1..12 and days within 1..31: 0 becomes the top value and one past the top
    // becomes 1. So month 13 becomes 1 and day 32 becomes 1. Month wrapping is checked only for
    // values up to 13, so the month entry of the 31 case is never read.
    const Case cases[] = {{0, 12, 31}, {1, 1, 1}, {12, 12, 12}, {13, 1, 13}, {31, 31 /*unused*/, 31}, {32, 1, 1}};
    for (const Case& c : cases) {
        if (c.value <= 13) {
            EXPECT_EQ(wrapMonth(c.value), c.month) << c.value;
        }
        EXPECT_EQ(wrapDay(c.value), c.day) << c.value;
    }
    // Month names get trailing blanks up to 11 characters.
    EXPECT_EQ(paddedMonth(3), "March      ");
    EXPECT_EQ(paddedMonth(9), "September  ");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(paddedMonth(m).size(), 11);
    // One leading blank is added whatever the number's width.
    EXPECT_EQ(blankNumber(7), " 7");
    EXPECT_EQ(blankNumber(1950), " 1950");
}

TEST(BioRhythm, StoredSettingsOutsideTheirBarFallBackToTheDefault)
{
    struct Case {
        const char* stored;
        BarRange range;
        int expected;
    };
    // In these cases a stored text is used only when, after surrounding blanks, it is a whole
    // integer inside the bar's range; otherwise the default 2 comes back. The day bar takes 32 but
    // not 33, the month bar takes 13, and the year bar refuses 1899 but takes 3000. Fractions,
    // exponents, letters, negative numbers and the empty string all fall back.
    const Case cases[] = {{"2", kDayBar, 2},        {"32", kDayBar, 32},        {"33", kDayBar, 2},
                          {"-1", kDayBar, 2},       {"abc", kDayBar, 2},        {"2.5", kDayBar, 2},
                          {"", kMonthBar, 2},       {"13", kMonthBar, 13},      {"1899", kYearBar, 2},
                          {"3000", kYearBar, 3000}, {" 1960 ", kYearBar, 1960}, {"1e3", kYearBar, 2}};
    for (const Case& c : cases) EXPECT_EQ(storedBarValue(c.stored, c.range, 2), c.expected) << '"' << c.stored << '"';
}

TEST(BioRhythm, DatesFromLabelsAndTheirMessages)
{
    // Labels are read as a padded month name, a blank-led day and a blank-led year. A day the
    // month lacks, such as 29 February 1900 or 31 April, gives no date, and so does an unknown
    // month name.
    EXPECT_EQ(dateFromLabels(paddedMonth(3), " 2", " 1950"), QDate(1950, 3, 2));
    EXPECT_EQ(dateFromLabels(paddedMonth(2), " 29", " 2000"), QDate(2000, 2, 29));
    EXPECT_FALSE(dateFromLabels(paddedMonth(2), " 29", " 1900").has_value());
    EXPECT_FALSE(dateFromLabels(paddedMonth(4), " 31", " 2009").has_value());
    EXPECT_FALSE(dateFromLabels("Smarch", " 1", " 2009").has_value());

    // The flag chooses between the birth and the report wording. The month number is turned into
    // its name, and lines are joined with CRLF.
    const tz::Message birth = invalidDateMessage(true, 2, 1999);
    EXPECT_EQ(birth.text, "Birth date is not valid.\r\n\r\nFebruary, 1999 does not have that\r\nmany days.");
    EXPECT_EQ(birth.title, "Brindlewick Software");
    EXPECT_EQ(birth.icon, tz::Icon::Exclamation);
    EXPECT_TRUE(invalidDateMessage(false, 4, 2009).text.startsWith("Report date is not valid.\r\n\r\nApril, 2009"));
}

TEST(BioRhythm, DayLabelsAroundTheReportDate)
{
    // There are 29 labels with the report day at index 14 and 14 days on each side. For 1 March
    // 2009 they run from 15 February, through 28 February at index 13, to 15 March.
    const QStringList labels = dayLabels(QDate(2009, 3, 1));
    ASSERT_EQ(labels.size(), 29);
    EXPECT_EQ(labels[14], "1");
    EXPECT_EQ(labels[13], "28");
    EXPECT_EQ(labels[0], "15");
    EXPECT_EQ(labels[28], "15");
}

TEST(BioRhythm, TheFourCyclesInTheirOrderWithPeriodAndColour)
{
    const struct {
        const char* name;
        int period;
        uint32_t colour;
    } design[] = {{"Physical", 23, 0xFF0000},
                  {"Intellectual", 33, 0x00FF00},
                  {"Emotional", 28, 0x0000FF},
                  {"Intuitional", 38, 0x00FFFF}};
    // The order matters, because entry i of kCycles is compared with row i of the table above.
    ASSERT_EQ(std::size(kCycles), std::size(design));
    for (size_t i = 0; i < std::size(design); ++i) {
        EXPECT_STREQ(kCycles[i].name, design[i].name) << i;
        EXPECT_EQ(kCycles[i].period, design[i].period) << design[i].name;
        EXPECT_EQ(kCycles[i].colour, design[i].colour) << design[i].name;
    }
}

TEST(BioRhythm, HalfWavesWorkedByHandFor100DaysLived)
{
    // x = 14.5 - (100 mod P) + P/4 is a maximum; stepped left off the chart, then in half
    // periods to the right, keeping every arc that reaches x >= 0.
    struct Wave {
        double vertex;
        bool top;
    };
    const struct {
        int period;
        std::vector<Wave> waves;
    } cases[] = {
        {23, {{0.75, false}, {12.25, true}, {23.75, false}, {35.25, true}, {46.75, false}}},
        {33, {{5.25, false}, {21.75, true}, {38.25, false}}},
        {28, {{5.5, true}, {19.5, false}, {33.5, true}, {47.5, false}}},
        {38, {{0, true}, {19, false}, {38, true}, {57, false}}},
    };
    for (const auto& c : cases) {
        const std::vector<HalfWave> got = halfWaves(100, c.period);
        ASSERT_EQ(got.size(), c.waves.size()) << c.period;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].vertex, c.waves[i].vertex) << c.period << " wave " << i;
            EXPECT_EQ(got[i].top, c.waves[i].top) << c.period << " wave " << i;
        }
    }
}

TEST(BioRhythm, OnTheBirthDateEveryCycleRisesThroughTheCentreAtTheReportLine)
{
    // With 0 days lived, 0 mod P is 0, so the maximum sits a quarter period right of 14.5. The
    // curve therefore crosses the centre line rising at the report line.
    for (const int period : {23, 28, 33, 38}) {
        const double quarter = period / 4.0;
        bool rises = false;
        for (const HalfWave& w : halfWaves(0, period)) rises = rises || (w.top && w.vertex - quarter == 14.5);
        EXPECT_TRUE(rises) << period;
    }
    // A parabola through the centre line a quarter period either side of its vertex.
    const HalfWave top{10, true};
    EXPECT_DOUBLE_EQ(halfWaveY(top, 28, 10), 0);
    EXPECT_DOUBLE_EQ(halfWaveY(top, 28, 3), 100);
    EXPECT_DOUBLE_EQ(halfWaveY(top, 28, 17), 100);
    EXPECT_DOUBLE_EQ(halfWaveY(top, 28, 6.5), 25);
    EXPECT_DOUBLE_EQ(halfWaveY({10, false}, 28, 10), 200);
    EXPECT_DOUBLE_EQ(halfWaveY({10, false}, 28, 13.5), 175);
}

TEST(BioRhythm, AboutTextIsEightLines)
{
    // Splitting on CRLF into eight pieces means the text holds exactly seven separators.
    const QStringList lines = aboutText().split("\r\n");
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "BioRhythm Interpretation");
    EXPECT_TRUE(lines[2].contains("28 days,controls"));
    EXPECT_TRUE(lines[4].endsWith("strenuous acitivities."));
}
