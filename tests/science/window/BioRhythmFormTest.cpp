/*
 * GUI tests for the BioRhythm form, run through TestSession. The clock is fixed before the form
 * opens. Scroll bars are set directly and the chart button clicked, then label texts, dialog
 * messages and chart pixels are read back. The helpers find widgets by form and object name.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/Controls.h"
#include "common/DrawingSurface.h"
#include "common/Settings.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

QScrollBar* bar(const char* name) { return TestSession::get<QScrollBar>("BioRhythm", name); }
QString label(const char* name) { return TestSession::get<QLabel>("BioRhythm", name)->text(); }
void create() { TestSession::get<QPushButton>("BioRhythm", "cmdCreateChart")->click(); }

}   // namespace

TEST(BioRhythmForm, OpensWithTheDefaultBirthDateAndTodayCharted)
{
    TestSession session;
    // The fixed clock becomes the report date the form opens with.
    session.clock.current = QDateTime(QDate(1998, 8, 13), QTime(9, 0));
    session.open("BioRhythm");
    EXPECT_EQ(label("lblBirthMo"), "March      ");
    EXPECT_EQ(label("lblBirthDy"), " 2");
    EXPECT_EQ(label("lblBirthYr"), " 1950");
    EXPECT_EQ(label("lblRptMo"), "August     ");
    EXPECT_EQ(label("lblRptDy"), " 13");
    // From 2 March 1950 to 13 August 1998: 48 years reach 2 March 1998, 5 months reach 2 August,
    // and 11 days reach the 13th.
    EXPECT_EQ(label("lblAge"), "48 Year(s) 5 Month(s) 11 Day(s)");
    // Day label 14 is the report day, and label 0 is 14 days earlier, 30 July.
    EXPECT_EQ(label(tz::arrayName("lblDy", 14).toLatin1()), "13");
    EXPECT_EQ(label(tz::arrayName("lblDy", 0).toLatin1()), "30");
    // The curves are drawn: red, green, blue and cyan are all on the chart.
    const QImage chart = TestSession::get<tz::DrawingSurface>("BioRhythm", "picChartBio")->image();
    bool seen[4] = {};
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            // The mask drops the alpha byte so only the colour is compared.
            const QRgb c = chart.pixel(x, y) & 0xFFFFFF;
            seen[0] |= c == 0xFF0000;
            seen[1] |= c == 0x00FF00;
            seen[2] |= c == 0x0000FF;
            seen[3] |= c == 0x00FFFF;
        }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST(BioRhythmForm, BarsWrapAndOnlyTheChartButtonRecomputes)
{
    TestSession session;
    session.open("BioRhythm");
    const QString age = label("lblAge");
    struct Case {
        const char* bar;
        int value;
        int wrapped;
        const char* labelName;
        const char* text;
    };
    // Day bars wrap 0 to 31 and 32 to 1, and month bars wrap 0 to 12 and 13 to 1. Month names are
    // padded to 11 characters, and numbers carry a leading space.
    const Case cases[] = {
        {"hsbBirthDy", 0, 31, "lblBirthDy", " 31"},
        {"hsbBirthDy", 32, 1, "lblBirthDy", " 1"},
        {"hsbRptDy", 0, 31, "lblRptDy", " 31"},
        {"hsbBirthMo", 0, 12, "lblBirthMo", "December   "},
        {"hsbBirthMo", 13, 1, "lblBirthMo", "January    "},
        {"hsbRptMo", 0, 12, "lblRptMo", "December   "},
        {"hsbBirthYr", 1960, 1960, "lblBirthYr", " 1960"},
    };
    for (const Case& c : cases) {
        bar(c.bar)->setValue(c.value);
        EXPECT_EQ(bar(c.bar)->value(), c.wrapped) << c.bar << ' ' << c.value;
        EXPECT_EQ(label(c.labelName), c.text) << c.bar << ' ' << c.value;
    }
    // Moving the bars only relabels them; the age stays unchanged until the chart button is
    // pressed.
    EXPECT_EQ(label("lblAge"), age);
}

TEST(BioRhythmForm, ImpossibleDatesGiveTheirMessageAndAClearedChart)
{
    TestSession session;
    session.clock.current = QDateTime(QDate(2009, 1, 1), QTime(9, 0));
    session.open("BioRhythm");
    struct Case {
        const char* monthBar;
        const char* dayBar;
        const char* yearBar;
        int month, day, year;
        const char* text;
    };
    // Neither 29 February 1999 nor 31 April 2009 exists. The message breaks its lines with CR LF.
    const Case cases[] = {
        {"hsbBirthMo", "hsbBirthDy", "hsbBirthYr", 2, 29, 1999,
         "Birth date is not valid.\r\n\r\nFebruary, 1999 does not have that\r\nmany days."},
        {"hsbRptMo", "hsbRptDy", "hsbRptYr", 4, 31, 2009,
         "Report date is not valid.\r\n\r\nApril, 2009 does not have that\r\nmany days."},
    };
    for (const Case& c : cases) {
        session.dialogs.messages.clear();
        bar(c.monthBar)->setValue(c.month);
        bar(c.dayBar)->setValue(c.day);
        bar(c.yearBar)->setValue(c.year);
        create();
        ASSERT_EQ(session.dialogs.messages.size(), 1u);
        EXPECT_EQ(session.dialogs.messages.front().text, c.text);
        EXPECT_EQ(session.dialogs.messages.front().title, "Brindlewick Software");
        const QImage chart = TestSession::get<tz::DrawingSurface>("BioRhythm", "picChartBio")->image();
        // Every 7th column and 3rd row is sampled to check that no red curve is left.
        for (int x = 0; x < chart.width(); x += 7)
            for (int y = 0; y < chart.height(); y += 3) ASSERT_NE(chart.pixel(x, y) & 0xFFFFFF, 0xFF0000u);
        // A good date again for the next case.
        bar(c.dayBar)->setValue(1);
    }
    session.dialogs.messages.clear();
}

TEST(BioRhythmForm, StoredBirthDateAndValuesOutsideTheBars)
{
    TestSession session;
    session.clock.current = QDateTime(QDate(2009, 1, 1), QTime(9, 0));
    tz::saveSetting("BioRhythm", "Birth", "Day", "40");
    tz::saveSetting("BioRhythm", "Birth", "Month", "7");
    tz::saveSetting("BioRhythm", "Birth", "Year", "1972");
    session.open("BioRhythm");
    EXPECT_EQ(label("lblBirthMo"), "July       ");
    EXPECT_EQ(label("lblBirthDy"), " 2");   // 40 is off its bar: the default
    EXPECT_EQ(label("lblBirthYr"), " 1972");
    // The day 40 is dropped, so the birth date is 2 July 1972. To 1 January 2009 that is 36 years
    // to 2 July 2008, 5 months to 2 December, and 30 days.
    EXPECT_EQ(label("lblAge"), "36 Year(s) 5 Month(s) 30 Day(s)");
}

TEST(BioRhythmForm, AReportBeforeTheBirthGivesThePositiveAge)
{
    TestSession session;
    session.clock.current = QDateTime(QDate(2009, 1, 1), QTime(9, 0));
    session.open("BioRhythm");
    bar("hsbRptYr")->setValue(1949);
    bar("hsbRptMo")->setValue(3);
    bar("hsbRptDy")->setValue(2);
    create();
    // A report date exactly one year before birth gives a plain 1 year and raises no message.
    EXPECT_EQ(label("lblAge"), "1 Year(s) 0 Month(s) 0 Day(s)");
    EXPECT_TRUE(session.dialogs.messages.empty());
}
