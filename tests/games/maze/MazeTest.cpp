#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <set>

#include "games/maze/Maze.h"

using namespace tz::maze;

namespace {

struct SizeCase {
    double w, h;
    int nX, nY;
};

// Rooms reachable from the first room, passages between rooms, and whether the cells
// marked 1 are exactly the tree's route from the first room to the exit.
struct Survey {
    int reachable = 0;
    int passages = 0;
    bool routeMatches = false;
};

Survey survey(const Layout& l, const Grid& g)
{
    const auto& dirs = directions(l.style);
    std::vector<int> parent(g.cells().size(), -1);
    auto index = [&](Room r) { return r.y * (l.xMax + 1) + r.x; };
    std::vector<bool> seen(g.cells().size());
    std::queue<Room> todo;
    todo.push(l.first);
    seen[size_t(index(l.first))] = true;
    Survey s;
    Room exitRoom{-1, -1};
    while (!todo.empty()) {
        const Room r = todo.front();
        todo.pop();
        ++s.reachable;
        for (const Step& d : dirs) {
            const Room w = wallOf(r, d);
            if (g.get(w.x, w.y) == Solid) continue;
            if (w == l.exit) exitRoom = r;
            const Room n = beyond(r, d);
            if (!l.isRoom(n.x, n.y)) continue;
            ++s.passages;
            if (seen[size_t(index(n))]) continue;
            seen[size_t(index(n))] = true;
            parent[size_t(index(n))] = index(r);
            todo.push(n);
        }
    }
    s.passages /= 2;
    // The route the tree gives, as a set of cells (rooms and the walls between them).
    std::set<int> route{index(l.entrance), index(l.exit)};
    if (exitRoom.x < 0) return s;
    for (int at = index(exitRoom); at >= 0; at = parent[size_t(at)]) {
        route.insert(at);
        const int up = parent[size_t(at)];
        if (up >= 0) route.insert((at + up) / 2);
    }
    std::set<int> marked;
    for (int i = 0; i < int(g.cells().size()); ++i)
        if (g.cells()[size_t(i)] == OnPath) marked.insert(i);
    s.routeMatches = marked == route;
    return s;
}

// The grid row by row from the top, one digit per cell.
std::vector<std::string> rows(const Grid& g)
{
    std::vector<std::string> out;
    for (int y = 0; y <= g.yMax(); ++y) {
        std::string row;
        for (int x = 0; x <= g.xMax(); ++x) row += char('0' + g.at(x, y));
        out.push_back(row);
    }
    return out;
}

}   // namespace

TEST(MazeSize, RoomCountsFollowTheUsableArea)
{
    const SizeCase square[] = {
        {3600, 2000, 9, 5}, {360, 360, 2, 2},      {0, 0, 2, 2},
        {-500, 800, 2, 2},  {10170, 5700, 28, 15}, {57345, 31800, 159, 88},
    };
    for (const SizeCase& c : square) {
        const RoomCounts r = roomCounts(Style::Square, c.w, c.h);
        EXPECT_EQ(r.nX, c.nX) << c.w << " x " << c.h;
        EXPECT_EQ(r.nY, c.nY) << c.w << " x " << c.h;
    }
    const SizeCase hexagonal[] = {
        {3600, 2000, 5, 2}, {360, 360, 3, 2}, {0, 0, 3, 2}, {10170, 5700, 17, 8}, {57345, 31800, 105, 50},
    };
    for (const SizeCase& c : hexagonal) {
        const RoomCounts r = roomCounts(Style::Hexagonal, c.w, c.h);
        EXPECT_EQ(r.nX, c.nX) << c.w << " x " << c.h;
        EXPECT_EQ(r.nY, c.nY) << c.w << " x " << c.h;
    }
}

TEST(MazeSize, WidthAddsSquareColumnsEvery360TwipsAndHexagonColumnsStayOdd)
{
    for (int w = 900; w < 60000; w += 360) {
        EXPECT_EQ(roomCounts(Style::Square, w + 360, 3000).nX, roomCounts(Style::Square, w, 3000).nX + 1) << w;
        const int hx = roomCounts(Style::Hexagonal, w, 3000).nX;
        EXPECT_EQ(hx % 2, 1) << w;
        EXPECT_GE(hx, 3) << w;
    }
    EXPECT_EQ(roomTotal(Style::Hexagonal, {5, 3}), 13);
    EXPECT_EQ(roomTotal(Style::Square, {5, 3}), 15);
}

TEST(MazeGrid, HexagonalPresetLeavesEveryRoomSolidAndOpensTheFillers)
{
    const Layout l = Layout::of(Style::Hexagonal, {5, 3});
    EXPECT_EQ(l.xMax, 22);
    EXPECT_EQ(l.yMax, 12);
    const Grid g = presetGrid(l);
    int rooms = 0;
    for (const Room& r : l.roomCentres()) {
        EXPECT_EQ(g.at(r.x, r.y), Solid) << r.x << "," << r.y;
        ++rooms;
    }
    EXPECT_EQ(rooms, roomTotal(Style::Hexagonal, l.rooms));
    // The half rooms above and below the offset columns are open filler, not rooms.
    EXPECT_EQ(g.at(7, 0), Open);
    EXPECT_EQ(g.at(7, 12), Open);
    EXPECT_EQ(g.at(7, 4), Solid);
    EXPECT_FALSE(l.isRoom(7, 12));
    // Walls and corners start solid.
    EXPECT_EQ(g.at(3, 0), Solid);
    EXPECT_EQ(g.at(4, 0), Solid);
    EXPECT_EQ(g.at(5, 1), Solid);
    EXPECT_EQ(g.at(5, 2), Open);
}

TEST(MazeSeed, DigitTablesHoldEveryPairOnce)
{
    std::set<int> pairs;
    for (int i = 0; i < 100; ++i) {
        ASSERT_LE(digitTableA()[size_t(i)], 9);
        ASSERT_LE(digitTableB()[size_t(i)], 9);
        pairs.insert(10 * digitTableA()[size_t(i)] + digitTableB()[size_t(i)]);
    }
    EXPECT_EQ(pairs.size(), 100u);
}

TEST(MazeSeed, OrdersAreEveryArrangementInPositionOrder)
{
    for (Style style : {Style::Square, Style::Hexagonal}) {
        const int n = int(directions(style).size());
        std::set<std::vector<uint8_t>> seen;
        for (int t = 0; t < orderCount(style); ++t) {
            std::vector<uint8_t> o(order(style, t), order(style, t) + n);
            std::vector<uint8_t> sorted = o;
            std::sort(sorted.begin(), sorted.end());
            for (int k = 0; k < n; ++k) ASSERT_EQ(sorted[size_t(k)], k);
            seen.insert(o);
        }
        EXPECT_EQ(int(seen.size()), orderCount(style));
    }
    EXPECT_EQ(orderCount(Style::Square), 24);
    EXPECT_EQ(orderCount(Style::Hexagonal), 720);
    // Number t lists the position tuples lexicographically; the tuple (0, 2, 3, 1)
    // puts direction 1 third, 2 fourth and 3 second.
    const std::vector<std::pair<int, std::vector<uint8_t>>> known = {
        {0, {0, 1, 2, 3}}, {3, {0, 3, 1, 2}}, {6, {1, 0, 2, 3}}, {8, {2, 0, 1, 3}}, {23, {3, 2, 1, 0}}};
    for (const auto& [t, expected] : known)
        EXPECT_EQ(std::vector<uint8_t>(order(Style::Square, t), order(Style::Square, t) + 4), expected) << t;
    EXPECT_EQ(std::vector<uint8_t>(order(Style::Hexagonal, 1), order(Style::Hexagonal, 1) + 6),
              (std::vector<uint8_t>{0, 1, 2, 3, 5, 4}));
    EXPECT_EQ(std::vector<uint8_t>(order(Style::Hexagonal, 719), order(Style::Hexagonal, 719) + 6),
              (std::vector<uint8_t>{5, 4, 3, 2, 1, 0}));
}

TEST(MazeSeed, TextDigitsAreRightAlignedAfterEights)
{
    const std::vector<std::pair<std::string, Seed>> cases = {
        {"44130.25", {2, 2, 9, 1, 8, 6, 0, 3}},
        {"123", {8, 8, 8, 8, 8, 9, 0, 1}},
        {"", {8, 8, 8, 8, 8, 8, 8, 8}},
        {"86399.99999", {6, 4, 1, 7, 7, 6, 7, 7}},
    };
    for (const auto& [text, digits] : cases) EXPECT_EQ(seedFromText(text), digits) << text;
}

TEST(MazeSeed, ScramblingNeverMergesTwoSeeds)
{
    // The tables' pairs make every round one-to-one; a run of stepped seeds stays apart.
    std::set<Seed> out;
    Seed s{};
    for (int i = 0; i < 200000; ++i) {
        out.insert(scramble(s));
        s = nextSeed(s);
    }
    EXPECT_EQ(out.size(), 200000u);
    EXPECT_NE(scramble(Seed{}), Seed{});
}

TEST(MazeSeed, SteppingCarriesFromTheFirstDigit)
{
    const std::vector<std::pair<Seed, Seed>> cases = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}},
        {{9, 9, 3, 0, 0, 0, 0, 0}, {0, 0, 4, 0, 0, 0, 0, 0}},
        {{9, 9, 9, 9, 9, 9, 9, 9}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {{9, 9, 9, 9, 9, 9, 9, 4}, {0, 0, 0, 0, 0, 0, 0, 5}},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(nextSeed(from), to);
}

TEST(MazeSeed, GeneratorAddsItsLastEightStates)
{
    // States 1 ... 1; each step adds all eight, taking 29 off whenever the sum reaches it.
    Generator square(Seed{}, 29), hexagonal(Seed{}, 727);
    for (int expected : {8, 15, 0, 28, 26, 22, 14, 27, 24, 11, 7, 14, 0}) EXPECT_EQ(square.next(), expected);
    for (int expected : {8, 15, 29, 57}) EXPECT_EQ(hexagonal.next(), expected);
}

TEST(MazeBuild, HandMadeMazeRatesItsRouteAndHiddenWalls)
{
    // Rooms (1,1)-(3,1)-(3,3) form the route; (1,3) hangs off the first room.
    const Layout l = Layout::of(Style::Square, {2, 2});
    Grid g(4, 4);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {1, 2}, {1, 3}, {3, 4}})
        g.at(x, y) = Open;
    g.at(1, 0) = OnPath;
    const Rating r = evaluate(l, g);
    EXPECT_EQ(r.pathLength, 3);
    EXPECT_EQ(r.hiddenWalls, 4);
    EXPECT_EQ(g.at(1, 3), Open);
    EXPECT_EQ(g.at(1, 2), Open);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}})
        EXPECT_EQ(g.at(x, y), OnPath) << x << "," << y;
}

TEST(MazeBuild, EveryMazeIsPerfectAndItsMarkedRouteIsTheOnlyOne)
{
    struct Case {
        Style style;
        RoomCounts rooms;
        int seeds;
    };
    const Case cases[] = {
        {Style::Square, {2, 2}, 300},    {Style::Square, {3, 2}, 200},     {Style::Square, {28, 15}, 40},
        {Style::Square, {2, 40}, 40},    {Style::Square, {159, 88}, 4},    {Style::Square, {333, 330}, 1},
        {Style::Hexagonal, {3, 2}, 300}, {Style::Hexagonal, {5, 3}, 200},  {Style::Hexagonal, {17, 4}, 40},
        {Style::Hexagonal, {3, 30}, 40}, {Style::Hexagonal, {105, 50}, 4}, {Style::Hexagonal, {221, 190}, 1},
    };
    for (const Case& c : cases) {
        const Layout l = Layout::of(c.style, c.rooms);
        Seed seed = scramble(seedFromText("36930.5"));
        for (int i = 0; i < c.seeds; ++i, seed = nextSeed(seed)) {
            Grid g = build(l, seed);
            const Rating r = evaluate(l, g);
            const Survey s = survey(l, g);
            const int rooms = roomTotal(c.style, c.rooms);
            ASSERT_EQ(s.reachable, rooms) << int(c.style) << " " << c.rooms.nX << "x" << c.rooms.nY << " seed " << i;
            ASSERT_EQ(s.passages, rooms - 1) << "a cycle would make a second route";
            ASSERT_TRUE(s.routeMatches) << int(c.style) << " " << c.rooms.nX << "x" << c.rooms.nY << " seed " << i;
            ASSERT_GT(r.pathLength, 0);
        }
    }
}

TEST(MazeBuild, SmallMazesCarvedAndSolvedByHand)
{
    // Seed digits all 0: the generator gives 8, 15, 0, 28, 26, 22, 14, 27, 24, 11, 7, 14.
    // First room: n = (8 x 29 + 15) x 29 + 0 = 7163, i = 7163 mod 2 = 1; n' = (28 x 29 + 26)
    // x 29 + 22 = 24324, j = 0: room (3, 1). Orders 14 (right, down, left, up), then 11 (27
    // and 24 are too large: up, left, right, down), 7 (down, left, up, right) and 14 carve
    // down, left and up; every room is then a dead end.
    const Layout l = Layout::of(Style::Square, {2, 2});
    Grid g = build(l, Seed{});
    EXPECT_EQ(rows(g), (std::vector<std::string>{"01000", "02020", "02020", "02220", "00020"}));
    // The walk tries left, down, right, up: down, right, then out through the exit. Hidden
    // walls: left of (1, 1); left and below (1, 3); right of (3, 3).
    const Rating r = evaluate(l, g);
    EXPECT_EQ(r.pathLength, 3);
    EXPECT_EQ(r.hiddenWalls, 4);
    EXPECT_EQ(rows(g), (std::vector<std::string>{"01000", "01020", "01020", "01110", "00010"}));

    // 4 x 3 rooms from the same numbers, where draws of 24 and more are passed over on the
    // way; worked out from the rules apart from this code.
    const Layout wide = Layout::of(Style::Square, {4, 3});
    Grid w = build(wide, Seed{});
    EXPECT_EQ(rows(w), (std::vector<std::string>{"010000000", "022222020", "000200020", "022202220", "020002000",
                                                 "022222220", "000000020"}));
    const Rating wr = evaluate(wide, w);
    EXPECT_EQ(wr.pathLength, 8);
    EXPECT_EQ(wr.hiddenWalls, 12);
    EXPECT_EQ(rows(w), (std::vector<std::string>{"010000000", "011122020", "000100020", "011102220", "010002000",
                                                 "011111110", "000000010"}));
}

TEST(MazeChoice, KeepsTheQualifyingMazeWithFewestHiddenWallsThenTheLongerRoute)
{
    for (Style style : {Style::Square, Style::Hexagonal}) {
        const Layout l = Layout::of(style, {9, 5});
        // A clock that allows exactly 30 mazes.
        int calls = 0;
        const Seconds clock = [&calls] { return 0.01 * calls++; };
        const Choice c = choose(l, "50000.75", 0.3, clock);
        EXPECT_EQ(c.tried, 30);
        Seed s = scramble(seedFromText("50000.75"));
        bool any = false;
        Rating best;
        Seed bestSeed = s;
        for (int i = 0; i < 30; ++i, s = nextSeed(s)) {
            Grid g = build(l, s);
            const Rating r = evaluate(l, g);
            if (3 * r.pathLength < roomTotal(style, l.rooms)) continue;
            if (!any || r.hiddenWalls < best.hiddenWalls ||
                (r.hiddenWalls == best.hiddenWalls && r.pathLength > best.pathLength)) {
                any = true;
                best = r;
                bestSeed = s;
            }
        }
        ASSERT_TRUE(any);
        EXPECT_EQ(c.seed, bestSeed);
        EXPECT_EQ(c.rating.hiddenWalls, best.hiddenWalls);
        EXPECT_EQ(c.rating.pathLength, best.pathLength);
        // The maze handed over is the chosen one, its route marked.
        Grid chosen = build(l, bestSeed);
        evaluate(l, chosen);
        EXPECT_EQ(c.grid.cells(), chosen.cells());
    }
}

TEST(MazeChoice, AClockGoingBackOrNoTimeStillGivesOneMaze)
{
    const Layout l = Layout::of(Style::Square, {6, 4});
    double t = 100;
    const Choice back = choose(l, "7", 0.25, [&t] { return t -= 1; });
    EXPECT_EQ(back.tried, 1);
    const Choice none = choose(l, "7", 0, [] { return 5.0; });
    EXPECT_EQ(none.tried, 1);
    EXPECT_EQ(survey(l, none.grid).reachable, 24);
}
