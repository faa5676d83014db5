/*
 * Checks the quiz's geometry helpers: counting the four-sided figures that a set of line segments
 * forms, and placing circles that touch one another, with results computed rather than drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "quiz/Figures.h"

using namespace tz::quiz;

TEST(FourSidedFigures, CountedFromTheLines)
{
    // Builds rows + 1 horizontal and columns + 1 vertical segments, each spanning the whole grid
    // at unit spacing.
    const auto grid = [](int columns, int rows) {
        std::vector<QLineF> lines;
        for (int r = 0; r <= rows; ++r) lines.emplace_back(0, r, columns, r);
        for (int c = 0; c <= columns; ++c) lines.emplace_back(c, 0, c, rows);
        return lines;
    };
    std::vector<QLineF> crossed = grid(1, 1);
    crossed.emplace_back(0, 0, 1, 1);
    crossed.emplace_back(0, 1, 1, 0);
    // Worked counts for the plain grids: a strip of five has C(6,2) · C(2,2) = 15 rectangles, and
    // a 3 by 2 grid has C(4,2) · C(3,2) = 6 · 3 = 18.
    std::vector<QLineF> kite = grid(2, 2);   // square, its middle lines, and both diagonals
    kite.emplace_back(0, 0, 2, 2);
    kite.emplace_back(0, 2, 2, 0);
    const struct {
        const char* what;
        std::vector<QLineF> lines;
        int count;
    } cases[] = {
        {"one square", grid(1, 1), 1},
        {"a strip of five", grid(5, 1), 15},
        {"a 3 by 2 grid", grid(3, 2), 18},
        {"a square with both diagonals has only triangles", crossed, 1},
        {"a 2 by 2 grid with both diagonals", kite, 17},
        {"an open angle", {QLineF(0, 0, 1, 0), QLineF(0, 0, 0, 1)}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(countFourSidedFigures(c.lines), c.count) << c.what;
    EXPECT_EQ(countFourSidedFigures(fourSidedDiagram()), 25);
}

// Radii 1, 2 and 3 give centre distances 3, 4 and 5. By Descartes' circle theorem the curvatures
// 1, 1/2 and 1/3 sum to 11/6, and the root term is √(1/2 + 1/6 + 1/3) = 1, so the inner circle has
// curvature 11/6 + 2 = 23/6, radius 6/23, and the outer one 11/6 − 2 = −1/6, radius 6.
TEST(TangentCircles, PlacedByComputation)
{
    const std::vector<Circle> t = tangentTriple(1, 2, 3);
    ASSERT_EQ(t.size(), 3u);
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_NEAR(QLineF(t[i].centre, t[j].centre).length(), t[i].radius + t[j].radius, 1e-9);
    const Circle inner = innerTangentCircle(t);
    EXPECT_NEAR(inner.radius, 6.0 / 23.0, 1e-12);
    for (const Circle& c : t) EXPECT_NEAR(QLineF(inner.centre, c.centre).length(), c.radius + inner.radius, 1e-9);
    EXPECT_NEAR(outerTangentRadius(1, 2, 3), 6.0, 1e-12);
}
