// The longest time the event loop is held by one event while the games animate with
// their real timers: a Sudoku give-up fill (81 pauses of 10 ms), a whole duck-hunt
// minute with a shot every 100 ms, and new mazes in a large maze window (each chosen
// for a quarter of a second, then drawn). Message boxes answer at once. Prints each
// figure beside its target.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "bench/support/LongestEvent.h"
#include "common/Forms.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"
#include "games/maze/windows/MazeForm.h"

namespace {

using bench::TimingApplication;

constexpr double kTargetMs = 20.0;

using bench::runFor;
using bench::runUntil;

TimingApplication* app() { return bench::timingApp(); }

QAbstractButton* button(const char* form, const char* name)
{
    return tz::testkit::TestSession::get<QAbstractButton>(form, name);
}

// Prints one figure beside the target, "ok" only when strictly under it, with `longestWhat` naming
// the event that held the loop longest during the latest measurement.
void report(const char* what, double ms)
{
    std::printf("%-42s %8.2f ms   (target < %.0f ms) %s   [event %s]\n", what, ms, kTargetMs,
                ms < kTargetMs ? "ok" : "MISSED", qPrintable(app()->longestWhat));
}

// `setManualMode(false)` lets the game's timers run in real time, so the fill takes its actual
// pauses. The Yes answer is queued before the click, so the confirmation box is answered as soon
// as it opens. Measuring starts only once that message has been seen, so the longest event covers
// the fill alone.
double sudokuGiveUp()
{
    tz::testkit::TestSession session;
    tz::Timer::setManualMode(false);
    session.open("Sudoku");
    // The fill has ended only when every one of the 81 boxes shows text; an empty box returns
    // false at once.
    auto full = [] {
        for (int cell = 0; cell < 81; ++cell)
            if (tz::testkit::TestSession::control("Sudoku", QString("Box(%1)").arg(cell))
                    ->property("text")
                    .toString()
                    .isEmpty())
                return false;
        return true;
    };
    runFor(1500);   // the givens are laid out
    session.dialogs.answers.push_back(tz::Answer::Yes);
    // The click is posted, not called, so it runs inside the event loop that `runUntil` spins.
    QMetaObject::invokeMethod(button("Sudoku", "Command1"), "click", Qt::QueuedConnection);
    runUntil([&] { return !session.dialogs.messages.empty(); }, 1000);
    app()->startMeasuring();
    QElapsedTimer took;
    took.start();
    const bool done = runUntil(full, 5000);
    // Measuring stops before `longestMs` is read, so events after the fill do not raise it.
    app()->measuring = false;
    if (!done) std::printf("Sudoku: the give-up fill did not end within 5 s\n");
    std::printf("Sudoku: the fill took %lld ms\n", static_cast<long long>(took.elapsed()));
    return app()->longestMs;
}

double duckHuntMinute()
{
    tz::testkit::TestSession session;
    tz::Timer::setManualMode(false);
    // With no preset random values, the game draws its own.
    session.random.values.clear();
    session.open("FrmDuckHunt");
    QWidget* scene = tz::testkit::TestSession::get<QWidget>("FrmDuckHunt", "Picture4");
    QWidget* duck = tz::testkit::TestSession::get<QWidget>("FrmDuckHunt", "Imgduck");
    QTimer shooter;
    int shot = 0;
    // Each shot is a press and then a release at (4, 4). Both are delivered with `sendEvent`
    // inside the timer's own timeout, so their handling counts toward that one event's length.
    QObject::connect(&shooter, &QTimer::timeout, [&] {
        // Every third shot (3, 6, 9, …) aims at the duck while it is visible; every other shot
        // hits the scene.
        QWidget* target = (++shot % 3 == 0 && duck->isVisible()) ? duck : scene;
        const QPointF at(4, 4);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        }
    });
    app()->startMeasuring();
    shooter.start(100);
    // The minute ends when the game shows its time-up message; 65 s leaves a margin past the
    // minute.
    const bool timeUp = runUntil([&] { return !session.dialogs.messages.empty(); }, 65000);
    shooter.stop();
    app()->measuring = false;
    if (!timeUp) std::printf("Duck hunt: no time-up message within 65 s\n");
    std::printf("Duck hunt: %d shots in the minute\n", shot);
    return app()->longestMs;
}

double newMazes()
{
    tz::testkit::TestSession session;
    tz::Timer::setManualMode(false);
    auto* maze = static_cast<tz::MazeForm*>(session.open("frm3DMaze"));
    maze->resize(1800, 1000);
    // A maze counts as drawn only when the drawing stage is Complete and no new maze is still
    // being chosen.
    const auto drawn = [maze] { return maze->stage() == tz::maze::Complete && !maze->choosingMaze(); };
    // The first maze is drawn before measuring starts, so only the five new mazes are timed.
    runUntil(drawn, 10000);
    app()->startMeasuring();
    constexpr int kMazes = 5;
    int done = 0;
    for (int i = 0; i < kMazes; ++i) {
        tz::testkit::TestSession::get<QAction>("frm3DMaze", "mnuActionItem(0)")->trigger();
        // `runUntil` returns a bool, so this adds 1 for each maze drawn within its 10 s.
        done += runUntil(drawn, 10000);
    }
    app()->measuring = false;
    std::printf("Maze: %d of %d new mazes chosen and drawn\n", done, kMazes);
    return app()->longestMs;
}

}   // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is used only when no platform has been set, and it must be set before
    // the application object is created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TimingApplication application(argc, argv);
    report("Sudoku give-up fill, longest event", sudokuGiveUp());
    report("Duck hunt minute, longest event", duckHuntMinute());
    report("Maze, five new mazes, longest event", newMazes());
    return 0;
}
