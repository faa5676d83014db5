/*
 * Checks the infection rules on plain boards. spread grows the region of kInfected tiles by
 * flooding the tiles of one colour joined to it. Game holds a board dealt from random draws, the
 * current colour, a move count and a state that goes from Dealt to Solved. press takes a colour
 * and the seconds elapsed and returns a message only when there is something to tell. The text
 * helpers format the time label and the win text.
 */
#include <gtest/gtest.h>

#include <deque>

#include "games/infection/Infection.h"

using namespace tz::infection;

namespace {

// A board from rows of digits ('6' infected); rows not given are colour 5.
Tags board(std::initializer_list<const char*> rows)
{
    Tags t;
    t.fill(5);
    int row = 0;
    for (const char* r : rows) {
        // Each digit lands at kSide × row + column, so with the 14-tile rows the edge cases below
        // rely on, a second row of "02" sets tiles 14 and 15; characters past kSide are ignored.
        for (int c = 0; r[c] && c < kSide; ++c) t[kSide * row + c] = r[c] - '0';
        ++row;
    }
    return t;
}

int infectedCount(const Tags& t) { return static_cast<int>(std::count(t.begin(), t.end(), kInfected)); }

}   // namespace

TEST(InfectionSpread, InfectsExactlyTheJoinedTilesOfTheColourUntilNothingChanges)
{
    // spread returns how many tiles it newly infected. In "the region's own colour beyond it" only
    // tile 14 of colour 2 touches the region, while tile 2 is reached only through the colour-1
    // tile 1, so the count is 1.
    const struct {
        const char* what;
        Tags before;
        int colour;
        int infected;
        std::vector<int> nowInfected;
        std::vector<int> stillHealthy;
    } cases[] = {
        {"the region's neighbour of that colour", board({"61", "02"}), 1, 1, {1}, {14, 15}},
        {"a colour touching nowhere", board({"61", "02"}), 3, 0, {}, {1, 14}},
        {"the region's own colour beyond it", board({"612", "2"}), 2, 1, {14}, {2}},
        {"diagonal tiles are not neighbours", board({"60", "01"}), 1, 0, {}, {15}},
        // The chain winds back up and left, against the sweep's direction.
        {"a chain back to the left and up",
         board({"60111111111111", "10000000000001", "11111111111111"}),
         1,
         28,
         {14, 28, 41, 27, 13, 2},
         {1, 15}},
        {"from two separate infected tiles", board({"61000000000006", "10000000000001"}), 1, 3, {1, 14, 27}, {2, 12}},
        // Tile 27 ends row 1 and tile 28 starts row 2: next to each other in the array only.
        {"the right edge does not lead into the next row",
         board({"66666666666666", "00000000000006", "10000000000000"}),
         1,
         0,
         {},
         {28}},
        {"the left edge does not lead into the row above",
         board({"60000000000000", "60000000000001", "60000000000000"}),
         1,
         0,
         {},
         {27}},
        // Down the left edge to the bottom row, then along it.
        {"the left and bottom edges join their own tiles",
         board({"6", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "00000000000022"}),
         0,
         24,
         {14, 182, 183, 193},
         {1, 194, 195}},
    };
    for (const auto& c : cases) {
        Tags t = c.before;
        EXPECT_EQ(spread(t, c.colour), c.infected) << c.what;
        // nowInfected and stillHealthy list only sample tiles; the returned count covers the rest.
        for (int tile : c.nowInfected) EXPECT_EQ(t[tile], kInfected) << c.what << " tile " << tile;
        for (int tile : c.stillHealthy) EXPECT_NE(t[tile], kInfected) << c.what << " tile " << tile;
    }
}

TEST(InfectionGame, DealtPlayingAndSolved)
{
    Game game;
    // deal draws one value per tile; by the notes below, 0.0, 0.5 and 0.99 give colours 0, 3 and
    // 5.
    std::deque<float> values(kTiles, 0.99f);
    values[0] = 0.0f;   // tile 0 red, the rest light pink
    values[1] = 0.5f;   // tile 1 light blue
    game.deal([&] {
        const float v = values.front();
        values.pop_front();
        return v;
    });
    // Tile 0 is infected at the deal and its colour becomes the current colour.
    EXPECT_EQ(game.currentColour(), 0);
    EXPECT_EQ(game.tag(0), kInfected);
    EXPECT_EQ(game.tag(1), 3);
    EXPECT_EQ(game.state(), Game::State::Dealt);

    // Before Start any press only returns the reminder and changes no tile.
    ASSERT_TRUE(game.press(3, 0));
    EXPECT_EQ(game.press(3, 0)->text, "Press 'Start' first");
    EXPECT_EQ(game.press(3, 0)->icon, tz::Icon::Information);
    EXPECT_EQ(game.tag(1), 3);

    // start spreads the current colour once without counting a move and gives no message; tile 0's
    // neighbours are colours 3 and 5, so nothing joins.
    EXPECT_FALSE(game.start());   // no red neighbour: the opening spread takes nothing
    EXPECT_EQ(game.moves(), 0);
    EXPECT_FALSE(game.press(0, 1));   // the region's own colour: no move
    EXPECT_FALSE(game.press(1, 1));   // a colour touching nowhere: no move
    EXPECT_EQ(game.moves(), 0);
    EXPECT_FALSE(game.press(3, 1));
    EXPECT_EQ(game.moves(), 1);
    EXPECT_EQ(game.currentColour(), 3);
    // Pink is now the only other colour, so this press infects every tile and wins; 12.5 seconds
    // shows as 12 because halves go to the even number.
    const std::optional<tz::Message> win = game.press(5, 12.5);
    ASSERT_TRUE(win);
    EXPECT_EQ(win->text, "Puzzle Solved!!\r\n\r\nMoves Required : 2\r\nTime Elapsed : 12 Seconds");
    EXPECT_EQ(win->title, "Infection");
    EXPECT_EQ(game.state(), Game::State::Solved);
    EXPECT_EQ(infectedCount(game.tags()), kTiles);
    // Once solved, presses get the reminder again.
    EXPECT_EQ(game.press(5, 13)->text, "Press 'Start' first");
}

TEST(InfectionGame, TheOpeningSpreadNeverCountsAMove)
{
    Game game;
    // The 2 passed with the board is the colour start spreads, so tiles 1 and 14 join while moves
    // stays 0.
    game.setTags(board({"62", "2"}), 2);
    EXPECT_FALSE(game.start());
    EXPECT_EQ(game.tag(1), kInfected);
    EXPECT_EQ(game.tag(14), kInfected);
    EXPECT_EQ(game.moves(), 0);
}

TEST(InfectionTexts, TheLabelCutsTheSecondsWhileTheWinMessageRoundsThem)
{
    const struct {
        double seconds;
        const char* label;
        const char* message;
    } cases[] = {
        {0, "0", "0"},      {9.4, "9", "9"},    {9.6, "9", "10"},
        {10.5, "10", "10"}, {11.5, "11", "12"}, {86399.9, "86399", "86400"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elapsedText(c.seconds), QString("Time Elapsed : %1 Seconds").arg(c.label)) << c.seconds;
        EXPECT_TRUE(winMessage(3, c.seconds).text.endsWith(QString("Time Elapsed : %1 Seconds").arg(c.message)))
            << c.seconds;
    }
    EXPECT_EQ(moveCountText(7), "Move Count : 7");
    EXPECT_EQ(howToPlayMessage().text.count("\r\n"), 4);
}
