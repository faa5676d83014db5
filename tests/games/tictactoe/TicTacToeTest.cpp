/*
 * Checks the tic-tac-toe rules without any window: checkWin on hand-made boards, and whole games
 * played through Game. Squares are numbered 0 to 8 row by row. A game is started with init, whose
 * flag makes O move first, and each play(square) returns an Outcome with an optional message, the
 * winning line or -1, and whether the game is over. Scores live in the Game across init calls
 * until resetScores.
 */
#include <gtest/gtest.h>

#include "games/tictactoe/TicTacToe.h"

using namespace tz::tictactoe;

namespace {

Grid grid(std::initializer_list<int> cells)
{
    Grid g{};
    // Square p sits at row p / 3 and column p % 3, so square 7 is row 2, column 1.
    for (int p : cells) g[p / 3][p % 3] = 1;
    return g;
}

// Plays the squares in order; returns the last outcome.
Outcome playAll(Game& game, std::initializer_list<int> squares)
{
    // Left default-constructed when no square is given.
    Outcome last;
    for (int p : squares) last = game.play(p);
    return last;
}

}   // namespace

// Lines are numbered rows 0 to 2, then the diagonal 0-4-8 as 3 and 6-4-2 as 4, then columns 5 to
// 7; when a board completes two lines, the one with the lower number is reported.
TEST(TicTacToeCheckWin, ReportsTheFirstCompleteLineInItsFixedOrder)
{
    const struct {
        const char* what;
        Grid g;
        int line;
    } cases[] = {
        {"empty", grid({}), -1},
        {"two in a row", grid({0, 1}), -1},
        {"row 1", grid({0, 1, 2}), 0},
        {"row 3", grid({6, 7, 8}), 2},
        {"diagonal from top left", grid({0, 4, 8}), 3},
        {"diagonal from bottom left", grid({6, 4, 2}), 4},
        {"column 1", grid({0, 3, 6}), 5},
        {"column 3", grid({2, 5, 8}), 7},
        {"row 1 and diagonal: the row", grid({0, 1, 2, 4, 8}), 0},
        {"column 2 and diagonal: the diagonal", grid({1, 4, 7, 0, 8}), 3},
        {"row 2 and column 2: the row", grid({3, 4, 5, 1, 7}), 1},
        {"scattered five, no line", grid({0, 1, 5, 6, 8}), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(checkWin(c.g), c.line) << c.what;
}

TEST(TicTacToeGame, OutcomesOfWholeGames)
{
    const struct {
        const char* what;
        std::initializer_list<int> moves;
        QString text;
        int line;
        int x, o;
    } cases[] = {
        {"X takes the top row", {0, 3, 1, 4, 2}, "X - Wins!", 0, 1, 0},
        {"O takes the middle column", {0, 1, 3, 4, 8, 7}, "O - Wins!", 6, 0, 1},
        {"draw", {0, 1, 2, 4, 3, 5, 7, 6, 8}, "It's a Draw!", -1, 0, 0},
        {"ninth move completes a line: a win", {0, 1, 3, 2, 4, 6, 7, 8, 5}, "X - Wins!", 1, 1, 0},
        {"row and diagonal at once: the row", {1, 3, 2, 5, 4, 6, 8, 7, 0}, "X - Wins!", 0, 1, 0},
    };
    for (const auto& c : cases) {
        Game game;
        game.init(false);
        const Outcome out = playAll(game, c.moves);
        ASSERT_TRUE(out.message) << c.what;
        EXPECT_EQ(out.message->text, c.text) << c.what;
        EXPECT_EQ(out.message->title, "Tic-Tac-Toe");
        EXPECT_EQ(out.winLine, c.line) << c.what;
        EXPECT_TRUE(out.gameOver);
        EXPECT_EQ(game.xScore(), c.x) << c.what;
        EXPECT_EQ(game.oScore(), c.o) << c.what;
    }
}

// Playing an occupied square returns a message, counts no move and leaves the turn with O, the
// player who was due.
TEST(TicTacToeGame, ATakenSquareCountsNoMoveAndKeepsTheTurn)
{
    Game game;
    game.init(false);
    game.play(4);
    const Outcome out = game.play(4);
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "This square is already selected!");
    EXPECT_FALSE(out.gameOver);
    EXPECT_EQ(game.moves(), 1);
    EXPECT_EQ(game.current(), QChar('O'));
    EXPECT_EQ(game.mark(4), QChar('X'));
}

// The first player can be chosen only before the first move: chooseFirst returns an empty value
// when it is accepted and a refusal message afterwards. A later init applies the flag again, while
// the scores carry over until resetScores.
TEST(TicTacToeGame, TheFirstPlayerOptionActsOnlyBetweenGamesAndScoresOutliveThem)
{
    Game game;
    game.init(true);
    EXPECT_EQ(game.current(), QChar('O'));
    EXPECT_FALSE(game.chooseFirst(false));
    EXPECT_EQ(game.current(), QChar('X'));
    game.init(true);
    game.play(0);
    const auto refusal = game.chooseFirst(false);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "Starting player can't be changed after the game has started!");
    EXPECT_EQ(game.current(), QChar('X'));   // O moved; the turn is X's and stays so
    // X takes 3 and 4 while O adds 1 and 2, so O completes row 1 (squares 0 1 2).
    playAll(game, {3, 1, 4, 2});             // O: 0 1 2
    EXPECT_EQ(game.oScore(), 1);
    game.init(true);
    EXPECT_EQ(game.current(), QChar('O'));
    EXPECT_FALSE(game.underWay());
    EXPECT_EQ(game.oScore(), 1);
    game.resetScores();
    EXPECT_EQ(game.oScore(), 0);
}
