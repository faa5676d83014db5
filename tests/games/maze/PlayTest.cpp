/*
 * Exercises the maze play rules without a window: the key table that turns codes into directions,
 * room-centre geometry, a walk through a tiny hand-built maze that leaves a trail, and the
 * solution path. A Game is made by start() on a layout and a grid that evaluate() has seen.
 * press() then returns an outcome and a line, marker() and trail() report the walk, and restart()
 * puts the walk back to the start. The hand-built maze makes every expected coordinate easy to
 * trace, while the generated mazes check the same rules over many seeds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/maze/Play.h"

using namespace tz::maze;

namespace {

// Rooms (1,1)-(3,1)-(3,3) form the route to the exit below (3,3); (1,3) hangs off
// the first room.
Game handMadeGame()
{
    // Two by two square rooms: rooms sit at odd grid coordinates and walls between them at even
    // ones, so opening (2,1) joins rooms (1,1) and (3,1).
    const Layout l = Layout::of(Style::Square, {2, 2});
    Grid g(4, 4);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {1, 2}, {1, 3}, {3, 4}})
        g.at(x, y) = Open;
    // The wall above the first room is the entrance and starts on the path; (3,4), opened above,
    // is the exit wall below (3,3).
    g.at(1, 0) = OnPath;
    // evaluate() runs on the grid before start(), the same order the generated-maze test below
    // uses.
    evaluate(l, g);
    Game game;
    game.start(l, g);
    return game;
}

// Exact comparisons are enough because the expected coordinates are sums of halves, quarters and
// eighths, which doubles hold without rounding.
void expectLine(const Line& line, Point from, Point to, int colour)
{
    EXPECT_DOUBLE_EQ(line.from.x, from.x);
    EXPECT_DOUBLE_EQ(line.from.y, from.y);
    EXPECT_DOUBLE_EQ(line.to.x, to.x);
    EXPECT_DOUBLE_EQ(line.to.y, to.y);
    EXPECT_EQ(line.colour, colour);
}

}   // namespace

// Each code gives a direction index for each style, a beep, or no key at all; codes come in pairs
// with the same meaning (37 and 100, for example), and 101, 65 and 0 are no key in either style.
TEST(MazeKeys, TableGivesDirectionsBeepsOrNothing)
{
    struct Case {
        int code;
        int square;
        int hexagonal;
    };
    const Case cases[] = {
        {37, 0, kBeepKey},
        {100, 0, kBeepKey},
        {39, 2, kBeepKey},
        {102, 2, kBeepKey},
        {38, 3, 2},
        {104, 3, 2},
        {40, 1, 3},
        {98, 1, 3},
        {36, kBeepKey, 0},
        {103, kBeepKey, 0},
        {35, kBeepKey, 1},
        {97, kBeepKey, 1},
        {33, kBeepKey, 4},
        {105, kBeepKey, 4},
        {34, kBeepKey, 5},
        {99, kBeepKey, 5},
        {101, kNoKey, kNoKey},
        {65, kNoKey, kNoKey},
        {0, kNoKey, kNoKey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(directionForKey(Style::Square, c.code), c.square) << c.code;
        EXPECT_EQ(directionForKey(Style::Hexagonal, c.code), c.hexagonal) << c.code;
    }
}

TEST(MazePlay, MarkerCentresOfFirstRoomsAndSteps)
{
    // In square style a centre is 0.125 plus half the grid coordinate: (1,1) gives 0.625, and
    // (5,3) gives 2.625 across and 1.625 down.
    const Point s = roomCentre(Style::Square, {1, 1});
    EXPECT_DOUBLE_EQ(s.x, 0.625);
    EXPECT_DOUBLE_EQ(s.y, 0.625);
    EXPECT_DOUBLE_EQ(roomCentre(Style::Square, {5, 3}).x, 2.625);
    EXPECT_DOUBLE_EQ(roomCentre(Style::Square, {5, 3}).y, 1.625);
    // The hexagonal steps below are differences from this centre, so they hold whatever offset the
    // first room has.
    const Point h = roomCentre(Style::Hexagonal, {3, 2});
    EXPECT_DOUBLE_EQ(h.x, 1);
    EXPECT_DOUBLE_EQ(h.y, std::sqrt(3.0) / 2);
    // A straight step moves by the root of three, a slanting one 1.5 across and half that down.
    EXPECT_NEAR(roomCentre(Style::Hexagonal, {3, 6}).y - h.y, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(roomCentre(Style::Hexagonal, {7, 4}).x - h.x, 1.5, 1e-12);
    EXPECT_NEAR(roomCentre(Style::Hexagonal, {7, 4}).y - h.y, std::sqrt(3.0) / 2, 1e-12);
}

// Each row is one press, with the marker checked after it; a zero colour means the returned line's
// colour is not checked for that press.
TEST(MazePlay, WalkingForwardBackAndOutMarksTheTrail)
{
    Game game = handMadeGame();
    using O = Game::Outcome;
    struct StepCase {
        int key;
        O outcome;
        Room marker;
        int colour;
    };
    const StepCase walk[] = {
        {38, O::Beep, {1, 1}, 0},                                          // the entrance is no way out
        {37, O::Beep, {1, 1}, 0},                                          // a wall
        {36, O::Beep, {1, 1}, 0},                                          // a hexagonal key in square rooms
        {65, O::Ignored, {1, 1}, 0},                                       // not a key of the table
        {40, O::Forward, {1, 3}, Green},                                   // into the dead end
        {40, O::Beep, {1, 3}, 0},        {104, O::Back, {1, 1}, Yellow},   // back out of it on the keypad
        {39, O::Forward, {3, 1}, Green}, {98, O::Forward, {3, 3}, Green}, {40, O::Out, {3, 3}, Green},
    };
    for (const StepCase& s : walk) {
        const Game::Move m = game.press(s.key);
        EXPECT_EQ(m.outcome, s.outcome) << s.key;
        EXPECT_EQ(game.marker(), s.marker) << s.key;
        if (s.colour) {
            EXPECT_EQ(m.line.colour, s.colour) << s.key;
        }
    }
    // The dead end is left Abandoned and the walked rooms stay OnPath, while the wall (2,1)
    // crossed between them reads Open.
    EXPECT_TRUE(game.solved);
    EXPECT_EQ(game.trail().at(1, 3), Abandoned);
    EXPECT_EQ(game.trail().at(1, 1), OnPath);
    EXPECT_EQ(game.trail().at(3, 3), OnPath);
    EXPECT_EQ(game.trail().at(2, 1), Open);

    // The whole trail: entrance, the route's half-steps in green, the left branch in
    // yellow, and the way out.
    int green = 0, yellow = 0, exits = 0;
    for (const Line& l : game.trailLines()) {
        if (l.colour == Yellow) ++yellow;
        if (l.colour == Green) ++green;
        if (l.to.y == 2.25) ++exits;
    }
    EXPECT_EQ(yellow, 2);
    EXPECT_EQ(green, 1 + 4 + 1);
    EXPECT_EQ(exits, 1);

    // After restart only the entrance line is left.
    game.restart();
    EXPECT_FALSE(game.solved);
    EXPECT_EQ(game.marker(), (Room{1, 1}));
    EXPECT_EQ(game.trail().at(1, 3), Open);
    EXPECT_EQ(game.trailLines().size(), 1u);
}

// Traced: from the entrance at (0.625, 0.125) down to room (1,1), one unit right to (3,1), one
// unit down to (3,3), then out to y 2.25.
TEST(MazePlay, SolutionRunsFromEntranceThroughTheRouteToTheNearEdge)
{
    const Game game = handMadeGame();
    const std::vector<Line> lines = game.solutionLines();
    ASSERT_EQ(lines.size(), 4u);
    expectLine(lines[0], {0.625, 0.125}, {0.625, 0.625}, Red);
    expectLine(lines[1], {0.625, 0.625}, {1.625, 0.625}, Red);
    expectLine(lines[2], {1.625, 0.625}, {1.625, 1.625}, Red);
    expectLine(lines[3], {1.625, 1.625}, {1.625, 2.25}, Red);
}

// Twenty seeds per style from one scrambled start. Each solution has one line per step of the
// rated path plus one, every inner line is exactly one step long (1 square, √3 hexagonal), and the
// last line stops at the maze's extent.
TEST(MazePlay, SolutionOfGeneratedMazesStepsRoomToRoomAndEndsAtTheExit)
{
    for (Style style : {Style::Square, Style::Hexagonal}) {
        const Layout l = Layout::of(style, {15, 9});
        Seed seed = scramble(seedFromText("300.5"));
        for (int i = 0; i < 20; ++i, seed = nextSeed(seed)) {
            Grid g = build(l, seed);
            const Rating r = evaluate(l, g);
            Game game;
            game.start(l, g);
            const std::vector<Line> lines = game.solutionLines();
            ASSERT_EQ(int(lines.size()), r.pathLength + 1);
            const double step = style == Style::Square ? 1 : std::sqrt(3.0);
            for (size_t k = 1; k + 1 < lines.size(); ++k)
                EXPECT_NEAR(std::hypot(lines[k].to.x - lines[k].from.x, lines[k].to.y - lines[k].from.y), step, 1e-9);
            EXPECT_DOUBLE_EQ(lines.back().to.y, extent(l).y);
            // The room next to the exit is one grid row up in square style and two in hexagonal,
            // matching the grid steps between rooms.
            const Point exitCentre = roomCentre(style, {l.exit.x, l.exit.y - (style == Style::Square ? 1 : 2)});
            EXPECT_DOUBLE_EQ(lines.back().from.x, exitCentre.x);
        }
    }
}
