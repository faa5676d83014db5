/*
 * Unit tests for the mechanics helpers, with no window involved. They cover decimal reading, the
 * momentum input check, momentum runs stepped by hand through impact and stop, elastic block
 * passes, block sizes, and the vector helpers. readMomentum takes six texts: ball 1 mass and
 * speed, ball 2 mass and speed, deceleration, then E. MomentumInput literals passed straight to
 * MomentumRun::start use the same order. Runs advance only when step() is called, so every loop
 * has a step cap and ends even when a run never finishes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "science/Mechanics.h"

using namespace science::mech;

TEST(Mechanics, DecimalsReadWithEitherSeparator)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Comma and point both work as the decimal separator, and surrounding spaces are ignored.
    // These read as no value: two separators, a doubled or lone sign, and anything beyond double
    // range such as 1e400.
    const Case cases[] = {{"2,5", 2.5},
                          {"0,2", 0.2},
                          {"2.5", 2.5},
                          {"-2", -2.0},
                          {" 4 ", 4.0},
                          {"", std::nullopt},
                          {"abc", std::nullopt},
                          {"1,2,3", std::nullopt},
                          {"1.2,3", std::nullopt},
                          {"--1", std::nullopt},
                          {"1e400", std::nullopt},
                          {"+", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(readDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(Mechanics, MomentumInputIsCheckedBeforeARun)
{
    struct Case {
        std::array<const char*, 6> texts;
        const char* error;   // part of the message, nullptr: accepted
    };
    // A zero or negative mass fails with "masses", and unreadable text fails with "numbers". 1e300
    // reads as a decimal yet is still refused as "numbers". Speeds 1 and 2, which never meet, are
    // accepted, as are equal speeds.
    const Case cases[] = {
        {{"2", "4", "4", "-2", "2,5", "0,2"}, nullptr},     {{"0", "4", "4", "-2", "2,5", "0,2"}, "masses"},
        {{"2", "4", "-4", "-2", "2,5", "0,2"}, "masses"},   {{"2", "x", "4", "-2", "2,5", "0,2"}, "numbers"},
        {{"2", "4", "4", "-2", "2,5", "1e300"}, "numbers"}, {{"2", "1", "4", "2", "2,5", "0,2"}, nullptr},
        {{"2", "-3", "4", "-3", "2,5", "0,2"}, nullptr},
    };
    for (const Case& c : cases) {
        QString texts[6];
        for (int i = 0; i < 6; ++i) texts[i] = QString::fromLatin1(c.texts[i]);
        const MomentumRead r = readMomentum(texts);
        if (c.error) {
            ASSERT_TRUE(r.error.has_value()) << c.texts[0] << ' ' << c.texts[1];
            EXPECT_TRUE(r.error->text.contains(c.error)) << r.error->text.toStdString();
            EXPECT_EQ(r.error->title, "Conservation of Momentum");
        } else {
            EXPECT_FALSE(r.error.has_value());
        }
    }
}

TEST(Mechanics, MomentumRunFromStartToStop)
{
    QString texts[6] = {"2", "4", "4", "-2", "2,5", "0,2"};
    const MomentumRead read = readMomentum(texts);
    ASSERT_FALSE(read.error.has_value());
    // The fifth text "2,5" arrives as deceleration 2.5, so the comma form survives the whole read.
    EXPECT_DOUBLE_EQ(read.input.deceleration, 2.5);
    MomentumRun run;
    run.start(read.input);
    // The expected radii are 8 per unit of mass here and in the heavier run below: masses 2 and 4
    // give 16 and 32, masses 6 and 2 give 48 and 16.
    EXPECT_EQ(run.r1, 16);
    EXPECT_EQ(run.r2, 32);
    int steps = 0;
    // The 1000-step cap turns a run that never reaches impact into a failed assertion rather than
    // an endless loop.
    while (!run.impact && steps < 1000) {
        run.step();
        ++steps;
    }
    ASSERT_TRUE(run.impact);
    // Before the step of impact the gap was still open; after it the balls touch.
    EXPECT_LT(run.x2 - run.r2, run.x1 + run.r1);
    // With m1 2, v1 4, m2 4, v2 -2 and E 0.2: v1' = 0.2 ((2 - 4) 4 + 2·4·(-2)) / 6 = 0.2 · (-4) =
    // -0.8 and v2' = 0.2 ((4 - 2)(-2) + 2·2·4) / 6 = 0.2 · 2 = 0.4.
    EXPECT_NEAR(run.v1, -0.8, 1e-12);
    EXPECT_NEAR(run.v2, 0.4, 1e-12);
    while (run.step() && steps < 100000) ++steps;
    // 0.8 / 2.5 = 0.32 s, inside the 0.02 tolerance checked below.
    EXPECT_TRUE(run.stopped1 && run.stopped2);
    // Decelerating from -0.8 at 2.5 per second, the left ball stops near 0.3 s.
    EXPECT_NEAR(run.t, 0.3, 0.02);

    MomentumRun heavier;
    heavier.start({6, 1, 2, -1, 0, 1});
    EXPECT_EQ(heavier.r1, 48);
    EXPECT_EQ(heavier.r2, 16);
}

TEST(Mechanics, RunsWhoseBallsNeverStopGoOn)
{
    struct Case {
        const char* what;
        MomentumInput input;
        bool impact;
    };
    // In the third case, mass 1000000 against 0.000001 leaves ball 1 moving right at about 0.2 · 4
    // = 0.8 after the impact.
    const Case cases[] = {
        {"the right ball runs away", {2, 1, 4, 2, 2.5, 0.2}, false},
        {"both roll off without deceleration", {2, 4, 2, -4, 0, 1}, true},
        {"the heavy left ball still moves right after the impact", {1000000, 4, 0.000001, -2, 2.5, 0.2}, true},
    };
    for (const Case& c : cases) {
        MomentumRun run;
        run.start(c.input);
        bool moving = true;
        // Each case must still report movement after 100000 steps.
        for (int i = 0; i < 100000 && moving; ++i) moving = run.step();
        EXPECT_TRUE(moving) << c.what;
        EXPECT_EQ(run.impact, c.impact) << c.what;
        EXPECT_FALSE(run.stopped1 && run.stopped2) << c.what;
    }
}

TEST(Mechanics, ImpactSpeedsWorkedByHand)
{
    // v1' = E ((m1 - m2) v1 + 2 m2 v2) / (m1 + m2), v2' = E ((m2 - m1) v2 + 2 m1 v1) / (m1 + m2)
    const struct {
        MomentumInput in;
        double v1, v2;
    } cases[] = {
        {{2, 4, 4, -2, 0, 0.2}, -0.8, 0.4},
        {{1, 3, 3, -1, 0, 1}, -3, 1},
        {{3, 1, 1, -3, 0, 0.5}, -0.5, 1.5},
    };
    // Third case by the formula above: 0.5 ((3 - 1)·1 + 2·1·(-3)) / 4 = -0.5 and 0.5 ((1 - 3)(-3)
    // + 2·3·1) / 4 = 1.5.
    for (const auto& c : cases) {
        MomentumRun run;
        run.start(c.in);
        for (int steps = 0; !run.impact && steps < 1000; ++steps) run.step();
        ASSERT_TRUE(run.impact) << c.in.m1 << " " << c.in.m2;
        EXPECT_NEAR(run.v1, c.v1, 1e-12) << c.in.m1 << " " << c.in.m2;
        EXPECT_NEAR(run.v2, c.v2, 1e-12) << c.in.m1 << " " << c.in.m2;
    }
}

TEST(Mechanics, ElasticBlocksExchangeSpeedsWhenEqual)
{
    ElasticRun run;
    run.trackLeft = 120;
    run.trackRight = 7680;
    // Equal sides mean equal masses, so each collision should simply swap 4 and -4.
    run.side1 = run.side2 = blockSide(5);
    run.left1 = block1Left(5);
    run.left2 = kBlock2Left;
    run.v1 = 4;
    run.v2 = -4;
    int collisions = 0;
    for (int i = 0; i < 5000 && collisions < 3; ++i) {
        const double a = run.v1, b = run.v2;
        const ElasticRun::Pass pass = run.step();
        if (pass.collided) {
            ++collisions;
            EXPECT_DOUBLE_EQ(run.v1, b);
            EXPECT_DOUBLE_EQ(run.v2, a);
        }
        // Block 1's right edge may pass block 2's left edge by at most the distance both blocks
        // cover in one pass, |a| + |b|.
        EXPECT_LE(run.left1 + run.side1, run.left2 + std::abs(a) + std::abs(b));
    }
    EXPECT_EQ(collisions, 3);
}

TEST(Mechanics, ElasticBlocksOfUnequalMassesWorkedByHand)
{
    // Sides 3 and 1: masses 9 and 1. From 2 and -4:
    // v1' = 2 (9 - 1) / 10 + (-4) 2 / 10 = 0.8 and v2' = (-4)(1 - 9) / 10 + 2 (2)(9) / 10 = 6.8.
    ElasticRun run;
    run.trackLeft = 0;
    run.trackRight = 1000;
    run.side1 = 3;
    run.side2 = 1;
    // Left edges 100 and 103 with side 3 put the blocks in contact, so the first pass collides.
    run.left1 = 100;
    run.left2 = 103;
    run.v1 = 2;
    run.v2 = -4;
    ASSERT_TRUE(run.step().collided);
    EXPECT_DOUBLE_EQ(run.v1, 0.8);
    EXPECT_DOUBLE_EQ(run.v2, 6.8);
    // After the collision each block moves once at its new speed: 100 + 0.8 and 103 + 6.8.
    EXPECT_DOUBLE_EQ(run.left1, 100.8);
    EXPECT_DOUBLE_EQ(run.left2, 109.8);

    // The window's own sizes, both blocks moving: momentum and energy stay.
    ElasticRun blocks = run;
    blocks.trackLeft = 120;
    blocks.trackRight = 7680;
    blocks.side1 = blockSide(10);
    blocks.side2 = blockSide(0);
    blocks.left1 = 3000;
    blocks.left2 = 3000 + blocks.side1;
    blocks.v1 = 4;
    blocks.v2 = -4;
    const double m1 = blocks.mass1(), m2 = blocks.mass2();
    // Masses are the squared sides.
    EXPECT_EQ(m1, 1315.0 * 1315.0);
    EXPECT_EQ(m2, 615.0 * 615.0);
    ASSERT_TRUE(blocks.step().collided);
    // Momentum before is 4 m1 - 4 m2, and twice the energy is (m1 + m2)·16. Both tolerances are
    // 1e-6 · m1, about 1.7.
    EXPECT_NEAR(m1 * blocks.v1 + m2 * blocks.v2, m1 * 4 - m2 * 4, 1e-6 * m1);
    EXPECT_NEAR(m1 * blocks.v1 * blocks.v1 + m2 * blocks.v2 * blocks.v2, (m1 + m2) * 16, 1e-6 * m1);
    EXPECT_GT(blocks.v1, 0);   // the heavier block keeps going
}

TEST(Mechanics, BlockSizesAndPlaces)
{
    EXPECT_EQ(blockSide(0), 615);
    EXPECT_EQ(blockSide(10), 1315);
    // Block 1's right edge stays at 1555 for every size from 0 to 10.
    for (int size = 0; size <= 10; ++size) EXPECT_EQ(block1Left(size) + blockSide(size), 1555);
}

TEST(Mechanics, Vectors)
{
    EXPECT_FLOAT_EQ(VectorLength({3, 4}), 5);
    const Vector n = Normalize({3, 4});
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    const Vector zero = Normalize({0, 0});
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    struct Case {
        Vector a, b;
        const char* text;
    };
    // A zero product, from empty or perpendicular vectors, gives the instruction text. Positive
    // and negative products give the two angle messages.
    const Case cases[] = {
        {{0, 0}, {0, 0}, "Move the mouse whilst pressing either the Left or Right mouse buttons."},
        {{1, 0}, {0, 1}, "Move the mouse whilst pressing either the Left or Right mouse buttons."},
        {{1, 1}, {1, 0}, "The two vectors are within + or - 90 degrees of each other."},
        {{1, 1}, {-1, 0}, "The two vectors are NOT within + or - 90 degrees of each other."},
    };
    for (const Case& c : cases) EXPECT_EQ(dotProductText(DotProduct(c.a, c.b)), c.text);
}
