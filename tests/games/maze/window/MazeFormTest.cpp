/*
 * Drives the 3D maze window through a TestSession: opening the form, firing its timer by hand,
 * pressing keys with QTest, and reading back the stage, status text, menu actions, beep count and
 * picture. A maze is chosen first and then drawn over timer ticks from Prepare to Complete. Keys
 * move the marker only after drawing ends, and not once the maze is solved or the solution is
 * shown. Changes of tilt, style or size start the drawing over, while restoring or uncovering the
 * window keeps the maze and the walk. routeKeys reads the marked route from the game, so each test
 * can walk out of whatever maze was chosen.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "common/Forms.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"
#include "games/maze/windows/MazeForm.h"

#include <atomic>
#include <memory>

using tz::MazeForm;
using tz::testkit::TestSession;
using namespace tz::maze;

namespace {

// Array positions are direction indices for each style: the key at position i must be the one
// whose direction is i, because routeKeys turns an index straight into a key.
const Qt::Key kSquareKeys[] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
const Qt::Key kHexagonKeys[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};

// Every test starts at this size unless it passes another; settle() lets the resize take effect
// before the test goes on.
MazeForm* openMaze(TestSession& session, QSize size = {800, 500})
{
    auto* form = static_cast<MazeForm*>(session.open("frm3DMaze"));
    form->resize(size);
    TestSession::settle();
    return form;
}

Qt::Key keyFor(Style style, int direction)
{
    return style == Style::Square ? kSquareKeys[direction] : kHexagonKeys[direction];
}

// The keys that walk the marked route from the first room out through the exit.
std::vector<Qt::Key> routeKeys(const Game& game)
{
    const Layout& l = game.layout();
    const auto& dirs = directions(l.style);
    std::vector<Qt::Key> keys;
    // prev keeps the walk from turning back; the separate entrance check covers the first room,
    // whose wall leading out is the entrance itself.
    Room prev = l.entrance, cur = l.first;
    for (;;) {
        int taken = -1;
        // Keeps the last direction whose wall is marked OnPath and does not lead back; if more
        // than one qualified, the last in direction order would win.
        for (int d = 0; d < int(dirs.size()); ++d) {
            const Room w = wallOf(cur, dirs[size_t(d)]);
            if (game.maze().get(w.x, w.y) == OnPath && !(beyond(cur, dirs[size_t(d)]) == prev) && !(w == l.entrance))
                taken = d;
        }
        // With no onward wall the keys gathered so far are returned, which is empty if the first
        // room has no marked way on.
        if (taken < 0) return keys;
        keys.push_back(keyFor(l.style, taken));
        // The key that crosses the exit wall is the last one; there is no room beyond it to move
        // into.
        if (wallOf(cur, dirs[size_t(taken)]) == l.exit) return keys;
        prev = cur;
        cur = beyond(cur, dirs[size_t(taken)]);
    }
}

// Counts pixels of exactly 255, 0, 0; the tests read a nonzero count as the solution being shown.
int redPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

QString status() { return TestSession::get<QLineEdit>("frm3DMaze", "Text1")->text(); }
QAction* action(const char* name) { return TestSession::get<QAction>("frm3DMaze", name); }

}   // namespace

TEST(MazeForm, KeysWaitForTheDrawingThenWalkTheRouteOut)
{
    TestSession session;
    MazeForm* form = openMaze(session);
    EXPECT_EQ(form->stage(), Prepare);
    EXPECT_FALSE(action("mnuActionItem(1)")->isEnabled());
    // One timer tick starts the choice, and waitForMaze returns once a maze exists, so the route
    // can be read while drawing is still going; the two presses that follow fall during drawing.
    const std::vector<Qt::Key> keys = [&] {
        TestSession::get<tz::Timer>("frm3DMaze", "Timer1")->fire();
        form->waitForMaze();
        return routeKeys(form->game());
    }();
    ASSERT_FALSE(keys.empty());
    QTest::keyClick(form, keys.front());
    QTest::keyClick(form, Qt::Key_Up);
    EXPECT_EQ(form->game().marker(), form->game().layout().first) << "keys while drawing do nothing";
    EXPECT_EQ(form->beeps(), 0);

    // finishDrawing runs the remaining ticks and returns a count that must exceed two here; it
    // returns zero when there is nothing to draw.
    EXPECT_GT(form->finishDrawing(), 2);
    EXPECT_EQ(form->stage(), Complete);
    EXPECT_EQ(status(), "Use the arrow keys to solve.");
    EXPECT_TRUE(action("mnuActionItem(1)")->isEnabled());
    EXPECT_TRUE(action("mnuActionItem(2)")->isEnabled());

    QTest::keyClick(form, Qt::Key_Up);
    EXPECT_EQ(form->beeps(), 1) << "the entrance is no way out";
    for (Qt::Key key : keys) QTest::keyClick(form, key);
    EXPECT_TRUE(form->game().solved);
    EXPECT_EQ(status(), "Congratulations!");
    QTest::keyClick(form, Qt::Key_Up);
    EXPECT_EQ(form->beeps(), 1) << "a solved maze takes no keys";
    // A redraw keeps the walk and the message.
    TestSession::get<QScrollBar>("frm3DMaze", "VScroll1")->setValue(50);
    form->finishDrawing();
    EXPECT_EQ(status(), "Congratulations!");
}

// mnuStyleItem(0) switches to hexagonal rooms and moves the check mark off item 1. Left, keypad 6
// and keypad 8 each beep, three in all, before the route is walked with the hexagonal keys.
TEST(MazeForm, HexagonalRoomsTakeTheirSixKeysAndTheKeypad)
{
    TestSession session;
    MazeForm* form = openMaze(session);
    form->finishDrawing();
    action("mnuStyleItem(0)")->trigger();
    EXPECT_TRUE(action("mnuStyleItem(0)")->isChecked());
    EXPECT_FALSE(action("mnuStyleItem(1)")->isChecked());
    form->finishDrawing();
    EXPECT_EQ(form->game().layout().style, Style::Hexagonal);
    EXPECT_EQ(status(), "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve.");
    QTest::keyClick(form, Qt::Key_Left);
    QTest::keyClick(form, Qt::Key_6, Qt::KeypadModifier);
    QTest::keyClick(form, Qt::Key_8, Qt::KeypadModifier);
    EXPECT_EQ(form->beeps(), 3);
    const std::vector<Qt::Key> keys = routeKeys(form->game());
    for (Qt::Key key : keys) QTest::keyClick(form, key);
    EXPECT_TRUE(form->game().solved);
    // Clicking the checked style changes nothing.
    action("mnuStyleItem(0)")->trigger();
    EXPECT_TRUE(action("mnuStyleItem(0)")->isChecked());
    EXPECT_EQ(form->stage(), Complete);
    EXPECT_TRUE(form->game().solved);
}

// mnuActionItem(1) shows the solution in red, clears the status and stops the keys: neither a
// route step nor Up moves the marker or beeps. The red path survives a redraw at another tilt, and
// mnuActionItem(2) removes it, puts the marker back in the first room and lets the keys move
// again.
TEST(MazeForm, SolveStopsTheKeysUntilClearAndEveryRedrawShowsItAgain)
{
    TestSession session;
    MazeForm* form = openMaze(session);
    form->finishDrawing();
    EXPECT_EQ(redPixels(form->picture()), 0);
    const std::vector<Qt::Key> keys = routeKeys(form->game());
    QTest::keyClick(form, keys[0]);
    const Room walked = form->game().marker();
    action("mnuActionItem(1)")->trigger();
    EXPECT_EQ(status(), "");
    EXPECT_GT(redPixels(form->picture()), 0);
    QTest::keyClick(form, keys[1]);
    QTest::keyClick(form, Qt::Key_Up);
    EXPECT_EQ(form->game().marker(), walked);
    EXPECT_EQ(form->beeps(), 0);

    TestSession::get<QScrollBar>("frm3DMaze", "VScroll1")->setValue(35);
    form->finishDrawing();
    EXPECT_GT(redPixels(form->picture()), 0);
    EXPECT_EQ(status(), "");

    action("mnuActionItem(2)")->trigger();
    EXPECT_EQ(form->game().marker(), form->game().layout().first);
    form->finishDrawing();
    EXPECT_EQ(redPixels(form->picture()), 0);
    // The same first key reaches the same room, so clearing kept the maze.
    QTest::keyClick(form, keys[0]);
    EXPECT_EQ(form->game().marker(), walked);
}

// Four ticks after a tilt change leave the drawing in the wall bands; a further tilt change there
// drops back to Prepare with the timer still enabled. Setting the bar to 45 again reproduces the
// first picture pixel for pixel.
TEST(MazeForm, TiltDuringDrawingStartsOverWithTheNewAngle)
{
    TestSession session;
    MazeForm* form = openMaze(session);
    form->finishDrawing();
    const QImage at45 = form->picture().copy();
    auto* timer = TestSession::get<tz::Timer>("frm3DMaze", "Timer1");
    auto* bar = TestSession::get<QScrollBar>("frm3DMaze", "VScroll1");
    bar->setValue(40);
    for (int i = 0; i < 4; ++i) timer->fire();
    EXPECT_EQ(form->stage(), Walls);
    bar->setValue(30);
    EXPECT_EQ(form->stage(), Prepare);
    EXPECT_TRUE(timer->isEnabled());
    form->finishDrawing();
    const QImage at60 = form->picture().copy();
    EXPECT_NE(at45, at60);
    bar->setValue(45);
    form->finishDrawing();
    EXPECT_EQ(form->picture(), at45) << "the same maze at the same angle";
}

// Minimising leaves the stage at Complete with the timer stopped, and restoring redraws the same
// cells with the same marker. Hiding and showing leaves the stage at Complete and the picture
// unchanged, and a new size brings new cells with the marker back in the first room.
TEST(MazeForm, RestoringFromMinimisedKeepsMazeAndTrailAnotherSizeMakesANewMaze)
{
    TestSession session;
    MazeForm* form = openMaze(session);
    form->finishDrawing();
    const std::vector<Qt::Key> keys = routeKeys(form->game());
    QTest::keyClick(form, keys[0]);
    const Room walked = form->game().marker();
    // A copy of the cell bytes, compared after the restore and again after the resize.
    const std::vector<uint8_t> maze = form->game().maze().cells();

    form->setWindowState(Qt::WindowMinimized);
    TestSession::settle();
    EXPECT_EQ(form->stage(), Complete);
    EXPECT_FALSE(TestSession::get<tz::Timer>("frm3DMaze", "Timer1")->isEnabled());
    form->setWindowState(Qt::WindowNoState);
    TestSession::settle();
    EXPECT_EQ(form->stage(), Prepare);
    form->finishDrawing();
    EXPECT_EQ(form->game().maze().cells(), maze);
    EXPECT_EQ(form->game().marker(), walked);

    const QImage before = form->picture().copy();
    form->hide();
    form->show();
    TestSession::settle();
    EXPECT_EQ(form->stage(), Complete);
    EXPECT_EQ(form->picture(), before) << "uncovering shows the whole picture, trail included";

    form->resize(900, 560);
    TestSession::settle();
    form->finishDrawing();
    EXPECT_NE(form->game().maze().cells(), maze);
    EXPECT_EQ(form->game().marker(), form->game().layout().first);
}

// Each tiny size shows the too-small message, stops the timer, ignores keys without beeping, and
// leaves mnuActionItem(0) nothing to draw. A 4000 by 2400 window must still finish, with at least
// 160 room columns.
TEST(MazeForm, TinyAndHugeWindowsNeitherCrashNorHang)
{
    TestSession session;
    MazeForm* form = openMaze(session);
    for (QSize size : {QSize(1, 1), QSize(400, 40), QSize(1, 600)}) {
        form->resize(size);
        TestSession::settle();
        EXPECT_EQ(status(), "This window is too small!") << size.width() << "x" << size.height();
        EXPECT_FALSE(TestSession::get<tz::Timer>("frm3DMaze", "Timer1")->isEnabled());
        QTest::keyClick(form, Qt::Key_Down);
        EXPECT_EQ(form->beeps(), 0);
        action("mnuActionItem(0)")->trigger();
        EXPECT_EQ(form->finishDrawing(), 0);
    }
    form->resize(4000, 2400);
    TestSession::settle();
    form->finishDrawing();
    EXPECT_EQ(form->stage(), Complete);
    EXPECT_GE(form->game().layout().rooms.nX, 160);
    // Held keys: a long run of presses in a finished maze.
    for (int i = 0; i < 500; ++i) QTest::keyClick(form, i % 2 ? Qt::Key_Down : Qt::Key_Right);
    form->resize(300, 200);
    TestSession::settle();
    form->finishDrawing();
    // The picture shrinks with the window: nothing of the big one is kept.
    EXPECT_LT(form->picture().width(), 300);
    EXPECT_LT(form->picture().height(), 200);
}

// The quarter second of choosing runs elsewhere: here the choice lasts until the test
// lets it end, and the window handles its events meanwhile.
TEST(MazeForm, TheWindowHandlesEventsWhileTheMazeIsChosen)
{
    TestSession session;
    MazeForm* form = openMaze(session);
    // The clock stands still until the test opens it; then each reading is a second on.
    auto timeUp = std::make_shared<std::atomic<bool>>(false);
    auto seconds = std::make_shared<std::atomic<int>>(0);
    // The shared pointers are captured by value, so they live as long as the form keeps the clock
    // rather than just this frame; the atomics let the store below reach wherever the clock is
    // read.
    form->setChoiceClock([timeUp, seconds] { return timeUp->load() ? double(++*seconds) : 0.0; });
    auto* timer = TestSession::get<tz::Timer>("frm3DMaze", "Timer1");
    timer->fire();
    ASSERT_TRUE(form->choosingMaze());
    EXPECT_FALSE(timer->isEnabled()) << "no ticks while there is no maze to draw";

    bool handled = false;
    // A queued call and a key press are handled while the choice runs, so the event loop is not
    // held up; the tilt change leaves the choice going.
    QMetaObject::invokeMethod(
        form, [&] { handled = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
    QTest::keyClick(form, Qt::Key_Down);
    EXPECT_EQ(form->beeps(), 0) << "keys wait for the drawing";
    TestSession::get<QScrollBar>("frm3DMaze", "VScroll1")->setValue(40);
    EXPECT_TRUE(form->choosingMaze());

    // Another style asks for another maze: the one being chosen is dropped.
    action("mnuStyleItem(0)")->trigger();
    EXPECT_FALSE(form->choosingMaze());
    EXPECT_TRUE(timer->isEnabled());
    timer->fire();
    ASSERT_TRUE(form->choosingMaze());
    // Opening the clock lets the choice end, and finishDrawing then draws the hexagonal maze to
    // Complete.
    timeUp->store(true);
    form->finishDrawing();
    EXPECT_EQ(form->stage(), Complete);
    EXPECT_EQ(form->game().layout().style, Style::Hexagonal);
    EXPECT_EQ(status(), "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve.");
}

TEST(MazeForm, ClosingStopsTheDrawingAndShowsTheGameChoice)
{
    TestSession session;
    MazeForm* form = openMaze(session);
    auto* timer = TestSession::get<tz::Timer>("frm3DMaze", "Timer1");
    // Closing right after the first tick unloads the form and makes the Game form visible.
    timer->fire();
    form->close();
    TestSession::settle();
    EXPECT_FALSE(tz::Forms::isLoaded("frm3DMaze"));
    EXPECT_TRUE(tz::Forms::isVisible("Game"));
}

TEST(MazeForm, WithARunningTimerTheDrawingFinishesByItself)
{
    TestSession session;
    // Uses a running timer instead of fire(), waits up to 30 seconds for Complete, and switches
    // manual mode back on at the end.
    tz::Timer::setManualMode(false);
    MazeForm* form = openMaze(session);
    action("mnuStyleItem(0)")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(form->stage(), int(Complete), 30000);
    EXPECT_EQ(status(), "Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve.");
    EXPECT_FALSE(TestSession::get<tz::Timer>("frm3DMaze", "Timer1")->isEnabled());
    tz::Timer::setManualMode(true);
}
