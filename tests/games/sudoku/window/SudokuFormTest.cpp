/*
 * Drives the Sudoku window through a test session that never waits for real time: each test queues
 * the random value the form uses to pick a puzzle, opens the form, and fires the named timers by
 * hand. Boxes are found by their indexed names "Box(0)" to "Box(80)", and a box's colour is read
 * from its palette. The tests cover the layout of the grid, the one-by-one fill of the givens, the
 * flash after a clash, the capped clock and what inserted text may stay in a box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/DesignZoom.h"
#include "common/Timer.h"
#include "common/Units.h"
#include "common/testkit/TestSession.h"
#include "games/sudoku/SudokuRules.h"

using tz::testkit::TestSession;

namespace {

// Cells run row by row: cell 27 shares cell 0's x and sits one band lower, and cell 8 ends the
// first row.
QLineEdit* box(int cell) { return TestSession::get<QLineEdit>("Sudoku", QString("Box(%1)").arg(cell)); }
tz::Timer* timer(const char* name) { return TestSession::get<tz::Timer>("Sudoku", name); }
// The Base role is the line edit's fill, so a flash shows up here as a changed background.
QColor background(int cell) { return box(cell)->palette().color(QPalette::Base); }

// Opens on the puzzle the random value picks and lays out every given.
void openLaidOut(TestSession& session, float random)
{
    // The form takes the queued value when it picks its puzzle on opening, so the value must be
    // pushed before open.
    session.random.values.push_back(random);
    // Each tmrFill tick lays out one given, and the timer turns itself off after the last one, so
    // the loop after this open ends exactly when the board is full.
    session.open("Sudoku");
    while (timer("tmrFill")->isEnabled()) timer("tmrFill")->fire();
}

}   // namespace

// Worked through the cases: three columns plus one gap span 1560 twips (cell 0 to cell 3), and
// five columns plus one gap span 2520 (cell 3 to cell 8), so a box is 480 twips and a gap 120;
// cell 40 (row 4, column 4) is then 3060 + 4·480 + 120 = 5100 across and 2025 + 4·480 + 120 = 4065
// down.
TEST(SudokuForm, BoxesStandOnTheDesignGridWithGapsAfterEveryThirdRowAndColumn)
{
    TestSession session;
    openLaidOut(session, 0);
    const struct {
        int cell;
        int x;
        int y;
    } cases[] = {
        {0, 3060, 2025}, {3, 4620, 2025}, {8, 7140, 2025}, {27, 3060, 3585}, {80, 7140, 6105}, {40, 5100, 4065},
    };
    for (const auto& c : cases) {
        // Where the design puts them, whatever the zoom the screen gives the window.
        EXPECT_EQ(tz::designGeometry(box(c.cell)).topLeft(), QPoint(tz::twips(c.x), tz::twips(c.y))) << c.cell;
        // A box takes a single character.
        EXPECT_EQ(box(c.cell)->maxLength(), 1);
    }
}

// After each tick exactly one more box shows text, the fill takes one tick per given, and
// afterwards only the given boxes are read-only, each showing its solution digit.
TEST(SudokuForm, GivensAppearOneAfterAnotherAndEndLockedWhileFreeBoxesStayOpen)
{
    TestSession session;
    session.random.values.push_back(0.95f);   // puzzle 12: 24 givens
    session.open("Sudoku");
    int ticks = 0;
    int shown = 0;
    while (timer("tmrFill")->isEnabled()) {
        timer("tmrFill")->fire();
        ++ticks;
        int now = 0;
        // Counts the boxes that show any text after this tick.
        for (int cell = 0; cell < 81; ++cell) now += !box(cell)->text().isEmpty();
        EXPECT_EQ(now, shown + 1) << "tick " << ticks;
        shown = now;
    }
    EXPECT_EQ(ticks, 24);
    for (int cell = 0; cell < 81; ++cell) {
        EXPECT_EQ(box(cell)->isReadOnly(), tz::sudoku::isGiven(12, cell)) << cell;
        if (box(cell)->isReadOnly()) {
            EXPECT_EQ(box(cell)->text(), QString(tz::sudoku::solutionDigit(12, cell)));
        }
    }
}

// The digit entered in box 0 clashes with a given in its column (box 36) and one in its row (box
// 5); only the column's box changes colour, and typing is held back until tmrFlash fires once.
TEST(SudokuForm, AClashFlashesOnlyTheColumnsBoxAndLeavesItInTheHighlightTextColour)
{
    TestSession session;
    openLaidOut(session, 0);   // puzzle 1: a 4 stands in box 36 (column) and box 5 (row)
    // Captured before the clash so the later checks can compare the flashed colour against it.
    const QColor before = background(36);
    box(0)->setText("4");
    EXPECT_NE(background(36), before);
    EXPECT_EQ(background(5), before);
    EXPECT_EQ(box(0)->text(), "4");

    QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    box(2)->setFocus();
    QApplication::sendEvent(box(2), &key);   // input waits while the box flashes
    EXPECT_EQ(box(2)->text(), "");

    // One flash tick ends the flash: it clears the clashing entry and stops the timer without
    // raising any message.
    timer("tmrFlash")->fire();
    EXPECT_EQ(box(0)->text(), "");
    // The flashed box ends white rather than going back to the colour it had before the clash.
    EXPECT_EQ(background(36), QColor(Qt::white));
    EXPECT_EQ(background(5), before);
    EXPECT_FALSE(timer("tmrFlash")->isEnabled());
    EXPECT_TRUE(session.dialogs.messages.empty());

    QApplication::sendEvent(box(2), &key);
    EXPECT_EQ(box(2)->text(), "7");

    // The new game picks its puzzle from this queued value.
    session.random.values.push_back(0);
    TestSession::get<QPushButton>("Sudoku", "News")->click();   // a new game keeps the flashed colour
    EXPECT_EQ(background(36), QColor(Qt::white));
}

TEST(SudokuForm, TheClockLabelStopsAtTheLargestCount)
{
    TestSession session;
    openLaidOut(session, 0);
    // Five ticks more than the largest count, so the label must already have stopped when the
    // extra ticks arrive.
    for (int i = 0; i < tz::sudoku::kMaxSeconds + 5; ++i) timer("Timer1")->fire();
    EXPECT_EQ(TestSession::get<QLabel>("Sudoku", "time_label")->text(), "Time Taken(Sec):32767");
}

// Long pastes, control characters, a blank and a non-ASCII character all go in; only a lone "5"
// may stay, and the flash timer is drained after each text so a clash from that "5" cannot hold
// back the next insert.
TEST(SudokuForm, PastedAndControlCharactersNeverStayInABox)
{
    TestSession session;
    openLaidOut(session, 0);
    for (const QString& text : {QString(10000, QChar('x')), QString(10000, QChar('5')), QString("\x01\t"), QString(" "),
                                QString::fromUtf8("\u0663")}) {
        // Each text goes into an empty box, so the result depends on that text alone.
        box(0)->clear();
        box(0)->insert(text);
        EXPECT_TRUE(box(0)->text().isEmpty() || box(0)->text() == "5") << text.left(3).toStdString();
        while (timer("tmrFlash")->isEnabled()) timer("tmrFlash")->fire();
    }
}
