/*
 * Checks the clock, random and settings helpers against fixed inputs: FixedClock replaces the time
 * source, a seed makes random draws repeat, and TZ_DATA_DIR sends settings into a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/Clock.h"
#include "common/Random.h"
#include "common/Settings.h"

namespace {
class FixedClock : public tz::ClockSource {
public:
    QDateTime at;
    QDateTime now() const override { return at; }
};
}   // namespace

TEST(Clock, SecondsSinceMidnightInSinglePrecision)
{
    FixedClock clock;
    // 10:15:30.500 is 36000 + 900 + 30.5 = 36930.5 seconds.
    clock.at = QDateTime(QDate(2009, 1, 1), QTime(10, 15, 30, 500));
    tz::setClockSource(&clock);
    EXPECT_FLOAT_EQ(tz::secondsSinceMidnight(), 36930.5f);
    EXPECT_EQ(tz::today(), QDate(2009, 1, 1));
    clock.at = QDateTime(QDate(2009, 1, 1), QTime(23, 59, 59, 999));
    // 86399.999 would round to 86400 in float, whose step there is 1/128, yet the result must stay
    // below a whole day.
    EXPECT_LT(tz::secondsSinceMidnight(), 86400.0f);
    // Clears the fixed source so later tests don't read this clock.
    tz::setClockSource(nullptr);
}

TEST(Random, ValuesStayInRangeAndRepeatForASeed)
{
    tz::seedRandom(12345);
    QList<float> first;
    for (int i = 0; i < 100000; ++i) {
        const float r = tz::rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        if (i < 5) first << r;
    }
    tz::seedRandom(12345);
    // Reseeding with the same value must repeat the first five draws exactly.
    for (float expected : first) EXPECT_EQ(tz::rnd(), expected);
    for (int i = 0; i < 10000; ++i) {
        const int v = tz::randomBetween(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
    }
    EXPECT_EQ(tz::randomBetween(5, 2), 5);   // an empty range gives its low end
}

TEST(Settings, ReadWithADefaultAndRoundTrip)
{
    QTemporaryDir dir;
    qputenv("TZ_DATA_DIR", dir.path().toLocal8Bit());
    EXPECT_EQ(tz::getSetting("BioRhythm", "Birth", "Day", "1"), "1");
    tz::saveSetting("BioRhythm", "Birth", "Day", "17");
    EXPECT_EQ(tz::getSetting("BioRhythm", "Birth", "Day", "1"), "17");
    EXPECT_EQ(tz::getSetting("BioRhythm", "Birth", "Month", "3"), "3");
    qunsetenv("TZ_DATA_DIR");
}
