/*
 * Checks the maze scene: the colour table, the projection of maze coordinates onto pixels, and the
 * Drawing that paints in stages through a Sink. Drawing::tick takes the current stage and returns
 * the next: Setup paints the floor, then Walls paints one band per tick until Complete. Recorder
 * keeps every filled polygon with its colour and counts lines, so the tests can check what was
 * painted and where.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/maze/Scene.h"

using namespace tz::maze;

namespace {

struct Recorder final : Sink {
    struct Shape {
        std::vector<Pixel> points;
        int colour;
    };
    std::vector<Shape> fills;
    int lines = 0;
    // Copies the n points, so later checks do not depend on the caller's buffer.
    void fill(const Pixel* p, int n, int colour) override { fills.push_back({{p, p + n}, colour}); }
    void line(Pixel, Pixel, int) override { ++lines; }
};

}   // namespace

TEST(MazeScene, ColourIndicesAreThirteenGreysThenYellowGreenRed)
{
    const std::vector<std::pair<int, uint32_t>> cases = {{0, 0x000000},  {1, 0x131313},  {6, 0x767676},
                                                         {7, 0x898989},  {12, 0xECECEC}, {13, 0xFFFF00},
                                                         {14, 0x00FF00}, {15, 0xFF0000}};
    for (const auto& [index, rgb] : cases) EXPECT_EQ(colourValue(index), rgb) << index;
}

TEST(MazeScene, KnownPointsThroughTheProjection)
{
    // A 10 x 6 square maze (extent 10.25 x 6.25) on 1001 x 601 pixels.
    const Layout l = Layout::of(Style::Square, {10, 6});
    struct Case {
        double tilt, x, y, z;
        double px, py;
    };
    // The pixels are exact integers, so any change to scale, tilt or rounding shows up here; the
    // extent's corners and points at z 2 are among the cases.
    const Case cases[] = {
        {45, 0, 0, 0, 218, 233},         {45, 10.25, 6.25, 2, 966, 497}, {45, 3.3, 1.7, 0, 390, 309},
        {45, 0.625, 0.125, 2, 224, 129}, {90, 0, 0, 0, 97, 30},          {90, 3.3, 1.7, 0, 356, 185},
        {90, 7.1, 5.2, 2, 692, 551},     {30, 0, 0, 0, 236, 316},        {30, 7.1, 5.2, 2, 656, 396},
    };
    for (const Case& c : cases) {
        const View v(l, 1001, 601, c.tilt);
        const Pixel p = v.project(c.x, c.y, c.z);
        EXPECT_EQ(p.x, c.px) << c.tilt << ": " << c.x << ", " << c.y << ", " << c.z;
        EXPECT_EQ(p.y, c.py) << c.tilt << ": " << c.x << ", " << c.y << ", " << c.z;
    }
}

TEST(MazeScene, SquareWallsShowTheSideFacingTheCentreLine)
{
    // Two lone wall cells in an open field: (2,2) left of the centre line, (6,2) right of it.
    const Layout l = Layout::of(Style::Square, {4, 2});
    Grid g(l.xMax, l.yMax, Open);
    g.at(2, 2) = Solid;
    g.at(6, 2) = Solid;
    // With 4 by 2 rooms the extent is 4.25 wide and the centre line sits at x 2.125; cell (2,2)
    // spans x 1 to 1.25 and cell (6,2) spans x 3 to 3.25, each wholly on one side.
    const View v(l, 800, 500, 45);
    Drawing d(l, g, v);
    Recorder r;
    // The Setup tick paints the floor as a single fill and hands back Walls as the next stage.
    EXPECT_EQ(d.tick(tz::maze::Setup, r), tz::maze::Walls);
    ASSERT_EQ(r.fills.size(), 1u);
    EXPECT_EQ(r.fills[0].colour, Floor);
    r.fills.clear();
    d.tick(Walls, r);   // band 0: nothing solid
    EXPECT_TRUE(r.fills.empty());
    d.tick(Walls, r);   // band 1: rows 2 and 3
    std::vector<int> colours;
    for (const auto& f : r.fills) colours.push_back(f.colour);
    // The first two fills are the side faces, in colours 4 and 10; each cell then adds two more
    // fills, in colours 7 and 12.
    EXPECT_EQ(colours, (std::vector<int>{4, 10, 7, 12, 7, 12}));
    // The darker face stands at the left cell's right edge, the lighter at the right cell's left edge.
    EXPECT_EQ(r.fills[0].points[0].x, v.project(1.25, 1, 0).x);
    EXPECT_EQ(r.fills[1].points[0].x, v.project(3, 1, 0).x);
    // The third Walls tick is the last band and returns Complete.
    EXPECT_EQ(d.tick(Walls, r), Complete);
}

// Ticks are counted until Complete, with a cap of 500 against an endless loop. Square floors take
// one tick, and hexagonal floors take 1 + 5 + 25 for 25 by 5 rooms. There are 6 bands in square
// style and 11 in hexagonal for the 5 room rows.
TEST(MazeScene, StagesRunFloorThenOneBandPerTickToCompletion)
{
    for (Style style : {Style::Square, Style::Hexagonal}) {
        const Layout l = Layout::of(style, {25, 5});
        Grid g = build(l, scramble(seedFromText("12.5")));
        evaluate(l, g);
        const View v(l, 1200, 700, 40);
        Drawing d(l, g, v);
        Recorder r;
        std::vector<int> stages;
        for (int stage = tz::maze::Setup; stage < Complete;) {
            stage = d.tick(stage, r);
            stages.push_back(stage);
            ASSERT_LT(stages.size(), 500u);
        }
        const int floorTicks = style == Style::Square ? 1 : 1 + 5 + 25;
        EXPECT_EQ(int(stages.size()), floorTicks + d.bands());
        EXPECT_EQ(d.bands(), style == Style::Square ? 6 : 11);
        EXPECT_EQ(stages.back(), Complete);
        std::set<int> used;
        for (const auto& f : r.fills) used.insert(f.colour);
        const std::set<int> expected =
            style == Style::Square ? std::set<int>{4, 6, 7, 10, 12} : std::set<int>{3, 5, 6, 7, 8, 9, 12};
        EXPECT_EQ(used, expected);
    }
}

TEST(MazeScene, HexagonFacesTurnedFromTheViewerOnlyShowTowardTheCentre)
{
    const Layout l = Layout::of(Style::Hexagonal, {11, 6});
    Grid g = build(l, scramble(seedFromText("99.25")));
    const View v(l, 1200, 700, 45);
    Drawing d(l, g, v);
    Recorder r;
    for (int stage = tz::maze::Setup; stage < Complete;) stage = d.tick(stage, r);
    // Screen x of the middle of the extent at y 0. Faces in colour 3 must average on its left and
    // faces in colour 9 on its right, with two pixels of slack for rounding.
    const double centre = v.project(v.extent().x / 2, 0, 0).x;
    int checked = 0;
    for (const auto& f : r.fills) {
        if (f.colour != 3 && f.colour != 9) continue;
        double mean = 0;
        for (const Pixel& p : f.points) mean += p.x;
        mean /= double(f.points.size());
        if (f.colour == 3) {
            EXPECT_LE(mean, centre + 2);
        }
        if (f.colour == 9) {
            EXPECT_GE(mean, centre - 2);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
