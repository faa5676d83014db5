/*
 * Checks the zoom rules. Fixed windows keep their designed size unless the user asks for more or
 * the room is too small. Sizable windows fill their room with the aspect kept, and the user factor
 * moves in bounded steps. A shrunk window never goes below the floor, even when it then overflows
 * its room.
 */
#include <gtest/gtest.h>

#include <QString>

#include "common/ZoomPolicy.h"

TEST(ZoomPolicy, FixedWindowsGrowOnlyWhenAskedAndShrinkToTheFloor)
{
    struct Case {
        const char* name;
        QSize design, room;
        double user;
        double zoom;
        QSize window;
    };
    // The zoom is the room over the design, never below the floor. 500/1000 = 0.5 is under 0.6, so
    // 0.6 gives 480x600. 944/1200 gives a height of 500 × 0.7867 = 393. The user's factor
    // multiplies the fit, so 0.8 × 1.25 = 1.0.
    const Case cases[] = {
        {"fits: drawn as designed", {600, 400}, {1900, 1000}, 1, 1, {600, 400}},
        {"fits, zoomed by the user", {600, 400}, {1900, 1000}, 1.5, 1.5, {900, 600}},
        {"too tall: stops at the floor", {800, 1000}, {1900, 500}, 1, 0.6, {480, 600}},
        {"too wide: shrinks until it fits", {1200, 500}, {944, 492}, 1, 944.0 / 1200, {944, 393}},
        {"far too large: stops at the floor", {3000, 2000}, {944, 492}, 1, 0.6, {1800, 1200}},
        {"shrunk, then zoomed by the user", {1200, 500}, {960, 1000}, 1.25, 1.0, {1200, 500}},
    };
    for (const Case& c : cases) {
        const tz::FixedZoom z = tz::fixedWindowZoom(c.design, c.room, c.user);
        EXPECT_NEAR(z.zoom, c.zoom, 1e-9) << c.name;
        EXPECT_EQ(z.window, c.window) << c.name;
    }
}

TEST(ZoomPolicy, SizableWindowsFillTheirSpaceDownToTheFloor)
{
    // The smaller of the two ratios wins: 1916/800 would be 2.395, while 1076/600 is 1.793.
    EXPECT_DOUBLE_EQ(tz::sizableWindowZoom({800, 600}, {1916, 1076}, 1), 1076.0 / 600);   // aspect kept
    EXPECT_DOUBLE_EQ(tz::sizableWindowZoom({800, 600}, {800, 600}, 1), 1.0);
    EXPECT_DOUBLE_EQ(tz::sizableWindowZoom({1200, 600}, {960, 540}, 1), 0.8);
    EXPECT_DOUBLE_EQ(tz::sizableWindowZoom({2000, 1000}, {960, 540}, 1), tz::kZoomFloor);
    // A room twice the design fills at 2.0, and the user's 0.5 halves it to 1.0.
    EXPECT_DOUBLE_EQ(tz::sizableWindowZoom({800, 600}, {1600, 1200}, 0.5), 1.0);
}

TEST(ZoomPolicy, TheUsersStepsGoOneKeyAtATimeBetweenBounds)
{
    EXPECT_DOUBLE_EQ(tz::largerUserFactor(1), 1.1);
    EXPECT_DOUBLE_EQ(tz::smallerUserFactor(1), 0.9);
    EXPECT_DOUBLE_EQ(tz::smallerUserFactor(0.9), 0.8);
    double factor = 1;
    // Thirty steps up stop at 3.0, and thirty down stop at 0.5.
    for (int i = 0; i < 30; ++i) factor = tz::largerUserFactor(factor);
    EXPECT_DOUBLE_EQ(factor, 3.0);
    for (int i = 0; i < 30; ++i) factor = tz::smallerUserFactor(factor);
    EXPECT_DOUBLE_EQ(factor, 0.5);
    // What the settings hold is trusted only when it is one of the steps.
    const struct {
        const char* text;
        double factor;
    } stored[] = {{"1.25", 1.25}, {"0.5", 0.5}, {"", 1}, {"abc", 1}, {"1.3", 1}, {"1e9", 1}, {"-2", 1}, {"nan", 1}};
    // 1.3 lies within the bounds yet falls back to 1, so a stored value must equal a step exactly.
    // Empty, unreadable and out-of-range texts also give 1.
    for (const auto& s : stored)
        EXPECT_DOUBLE_EQ(tz::userFactorFromText(QString::fromLatin1(s.text)), s.factor) << s.text;
}
