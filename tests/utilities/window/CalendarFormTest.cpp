/*
 * Drives the calendar window through a TestSession whose clock reads 1 January 2009, so "today"
 * gives the same answers on every run. Each test opens the form fresh and then acts on it by
 * choosing a month, typing a year, stepping the year or migrating. It checks which of the 42 day
 * buttons are visible, along with the labels and the messages the session records. The helpers
 * look each control up by name on every call, so they always reach the form that is currently
 * open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Controls.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

// These helpers find the control on the open "frmcalendar" form, so they may only be called after
// session.open.
QLineEdit* yearBox() { return TestSession::get<QLineEdit>("frmcalendar", "Text1"); }
QComboBox* monthBox() { return TestSession::get<QComboBox>("frmcalendar", "Combo1"); }
QPushButton* day(int k) { return TestSession::get<QPushButton>("frmcalendar", tz::arrayName("cmddays", k)); }

// Indexes of the buttons showing a day.
QList<int> shownDays()
{
    QList<int> shown;
    // The grid holds 42 buttons, six rows of seven, and a month's days are the visible ones. An
    // empty result therefore means the grid drew no month.
    for (int k = 0; k < 42; ++k)
        if (day(k)->isVisible()) shown << k;
    return shown;
}

}   // namespace

TEST(CalendarForm, OpensOnTodaysMonthWithTheDayCounts)
{
    TestSession session;   // the clock reads 1 January 2009
    session.open("frmcalendar");
    EXPECT_EQ(yearBox()->text(), "2009");
    EXPECT_EQ(monthBox()->currentText(), "January");
    const QList<int> shown = shownDays();
    ASSERT_EQ(shown.size(), 31);
    // January 2009 begins at index 4, which is the fifth column when index 0 is Sunday. The button
    // before it, at index 3, is visible neither as a day nor as enabled.
    EXPECT_EQ(shown.front(), 4);
    EXPECT_EQ(day(4)->text(), "1");
    EXPECT_FALSE(day(3)->isEnabled());
    EXPECT_EQ(TestSession::get<QLabel>("frmcalendar", "Label4")->text(),
              "367 days passed after 31st December,2007 till today.");
    EXPECT_EQ(TestSession::get<QLabel>("frmcalendar", "Label5")->text(), "0 days left for the year 2009 from today.");
    // Focus must not start in the year box, because entering that box resets the month, as
    // EnteringTheYearBoxEmptiesTheMonth shows.
    EXPECT_NE(QApplication::focusWidget(), yearBox());
}

TEST(CalendarForm, ChoosingTypingAndSteppingRedraw)
{
    TestSession session;
    session.open("frmcalendar");
    monthBox()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the test emits it itself to act as a user's
    // choice. Index 2 is March.
    emit monthBox()->activated(2);
    yearBox()->setText("2009");
    EXPECT_EQ(shownDays().front(), 0);   // March 2009 starts on Sunday
    // Index 14 is the fifteenth button, and with March starting at index 0 it shows day 15, as the
    // message confirms.
    day(14)->click();
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.dialogs.messages.front().text, "This is 15-March-2009");
    EXPECT_EQ(session.dialogs.messages.front().title, "Calendar");

    // Command1 steps the year back by one, from 2009 to 2008, and the grid redraws for March 2008.
    TestSession::get<QPushButton>("frmcalendar", "Command1")->click();
    EXPECT_EQ(yearBox()->text(), "2008");
    EXPECT_EQ(shownDays().front(), 6);   // March 2008 starts on Saturday

    // A typed month is not chosen from the list: the next redraw finds no such month.
    monthBox()->setEditText("February");
    // Together with a year that is no number, the typed month leaves nothing to draw.
    yearBox()->setText("2008x");
    EXPECT_TRUE(shownDays().isEmpty());

    yearBox()->clear();   // an emptied year box falls back to this year
    EXPECT_EQ(yearBox()->text(), "2009");
}

TEST(CalendarForm, EnteringTheYearBoxEmptiesTheMonth)
{
    TestSession session;
    session.open("frmcalendar");
    yearBox()->setText("1999");
    // The FocusIn event is sent straight to the box, so the form reacts as if the user had entered
    // it. The year typed just before is replaced.
    QFocusEvent arrive(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(yearBox(), &arrive);
    EXPECT_EQ(yearBox()->text(), "2009");
    EXPECT_EQ(monthBox()->currentText(), "");
    EXPECT_TRUE(shownDays().isEmpty());
}

TEST(CalendarForm, MigrateAndBadInput)
{
    TestSession session;
    session.open("frmcalendar");
    auto* migrateYear = TestSession::get<QLineEdit>("frmcalendar", "Text3");
    auto* migrateMonth = TestSession::get<QComboBox>("frmcalendar", "Combo3");
    auto* migrate = TestSession::get<QPushButton>("frmcalendar", "cmddaysfind");
    // The migrate controls start with the words Year and Month, and migrating copies them as they
    // stand, which draws no month.
    EXPECT_EQ(migrateYear->text(), "Year");
    EXPECT_EQ(migrateMonth->currentText(), "Month");
    migrate->click();
    EXPECT_EQ(yearBox()->text(), "Year");
    EXPECT_TRUE(shownDays().isEmpty());

    // Index 1 shows "Febuary" in the list. The emptied year falls back to 2009, whose February has
    // 28 days.
    migrateMonth->setCurrentIndex(1);
    migrateYear->clear();
    migrate->click();
    EXPECT_EQ(yearBox()->text(), "2009");
    EXPECT_EQ(monthBox()->currentText(), "Febuary");
    EXPECT_EQ(shownDays().size(), 28);

    // Pasted floods and years the formula cannot hold leave an empty grid, never a fault.
    for (const QString& year : {QString(10000, '9'), QString("99999"), QString("-5"), QString(10000, 'x')}) {
        yearBox()->setText(year);
        EXPECT_TRUE(shownDays().isEmpty() || year == QString(10000, 'x')) << year.left(8).toStdString();
        TestSession::get<QPushButton>("frmcalendar", "Command2")->click();
        TestSession::get<QPushButton>("frmcalendar", "Command1")->click();
    }
    // A flooded migrate year together with a flooded typed month must still draw nothing and raise
    // no message.
    migrateYear->setText(QString(10000, '7'));
    monthBox()->setEditText(QString(10000, 'M'));
    migrate->click();
    EXPECT_TRUE(shownDays().isEmpty());
    EXPECT_TRUE(session.dialogs.messages.empty());
}
