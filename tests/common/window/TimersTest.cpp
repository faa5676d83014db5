#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QLabel>
#include <QTest>

#include "common/Clock.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {
struct TimerRow {
    QString window;
    QString timer;
    int interval;   // milliseconds, as each window's design gives it
};

// The quiz questions' time limits in seconds, question 1 first.
const int kQuizLimits[30] = {15, 20, 20, 20, 15, 20, 20, 20, 35, 25, 10, 25, 25, 15, 15,
                             20, 15, 20, 20, 20, 60, 25, 20, 20, 60, 60, 60, 60, 40, 60};

// Every named timer of every window. A window not built in this build is skipped.
std::vector<TimerRow> timerTable()
{
    std::vector<TimerRow> rows = {
        {"Login", "Timer1", 1},
        {"Login", "Timer2", 1000},
        {"MathCalc", "Timer1", 1},
        {"LoanCalc", "Timer1", 1},
        {"scientific1", "Timer1", 1},
        {"Quiz", "Timer1", 1},
        {"frmImage", "Timer1", 1000},
        {"ProEnc", "Timer1", 1},
        {"MemoryStatusXP", "Timer1", 1},
        {"MemoryStatusXP", "Timer2", 1000},
        {"MemoryStatusXP", "Timer3", 1000},
        {"Sudoku", "Timer1", 1000},
        {"Sudoku", "Timer2", 1},
        {"Sudoku", "tmrFill", 10},     // the give-up fill's 0.01 s pause between boxes
        {"Sudoku", "tmrFlash", 250},   // a clashing box's 0.25 s flash
        {"frmMain", "Timer1", 1000},
        {"tictactoe", "Timer1", 1},
        {"FrmDuckHunt", "Timer1", 1000},
        {"FrmDuckHunt", "Timer2", 1000},
        {"frm3DMaze", "Timer1", 55},
        {"Form1", "Timer1", 10},
        {"frmElas", "tmrPass", 1},   // one pass of the collision loop per tick
    };
    for (int n = 1; n <= 30; ++n) {
        rows.push_back({QStringLiteral("Quiz%1").arg(n), "Timer1", kQuizLimits[n - 1] * 1000});
        rows.push_back({QStringLiteral("Quiz%1").arg(n), "Timer2", 1000});
    }
    return rows;
}
const std::vector<TimerRow> kTimers = timerTable();
}   // namespace

TEST(Timers, EveryNamedTimerHasItsWindowsInterval)
{
    TestSession session;
    for (const TimerRow& row : kTimers) {
        if (!tz::Forms::isRegistered(row.window)) continue;
        session.open(row.window);
        auto* timer = TestSession::get<tz::Timer>(row.window, row.timer);
        ASSERT_NE(timer, nullptr) << qPrintable(row.window) << "." << qPrintable(row.timer);
        EXPECT_EQ(timer->interval(), row.interval) << qPrintable(row.window) << "." << qPrintable(row.timer);
    }
}

TEST(Timers, NoWindowHasATimerMissingFromTheTable)
{
    for (const QString& name : tz::Forms::registeredNames()) {
        TestSession session;
        tz::Form* form = session.open(name);
        if (!form) continue;   // a window that closes itself on load (splash)
        for (const tz::Timer* timer : form->findChildren<tz::Timer*>()) {
            const bool listed = std::any_of(kTimers.begin(), kTimers.end(), [&](const TimerRow& row) {
                return name == row.window && timer->objectName() == row.timer;
            });
            EXPECT_TRUE(listed) << qPrintable(name) << "." << qPrintable(timer->objectName());
        }
    }
}

// Real timers and the real clock: the main page's clock moves on by itself.
TEST(Timers, TheMainPageClockMovesWithRealTime)
{
    TestSession session;
    tz::setClockSource(nullptr);
    tz::Timer::setManualMode(false);
    session.open("Login");
    auto* clock = TestSession::get<QLabel>("Login", "Label7");
    const QString first = clock->text();
    // The wait ends at the first change; its bound only has to outlast a starved machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock->text() != first; }, 60000)) << qPrintable(first);
    tz::Timer::setManualMode(true);
}
