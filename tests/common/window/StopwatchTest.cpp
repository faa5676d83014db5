#include <gtest/gtest.h>

#include <QThread>

#include "common/Stopwatch.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

TEST(Stopwatch, RealTimersMeasureMonotonicTimeAndIgnoreWallClockJumps)
{
    TestSession session;   // a fake wall clock; timers run for real below
    tz::Timer::setManualMode(false);
    tz::Stopwatch real;
    real.start();
    session.clock.current = session.clock.current.addSecs(-3600);   // the wall clock jumps back
    QThread::msleep(30);
    EXPECT_GE(real.seconds(), 0.029);
    EXPECT_LT(real.seconds(), 5.0);

    tz::Timer::setManualMode(true);   // scripted: the fake clock, across midnight too
    tz::Stopwatch scripted;
    session.clock.current = QDateTime(QDate(2009, 1, 1), QTime(23, 59, 58));
    scripted.start();
    session.clock.current = session.clock.current.addMSecs(4500);
    EXPECT_DOUBLE_EQ(scripted.seconds(), 4.5);
}

}   // namespace
