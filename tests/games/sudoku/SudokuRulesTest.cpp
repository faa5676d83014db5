/*
 * Checks the Sudoku rules: the twelve stored solutions and their masks of given cells, picking a
 * puzzle from a random value, which entries a box accepts, where a typed digit first clashes, how
 * a submitted board is judged, and how the clock counts. Boards are 81 strings indexed row by row
 * from 0, and submit returns a message with a title together with whether the player won.
 */
#include <gtest/gtest.h>

#include "games/sudoku/SudokuRules.h"

using namespace tz::sudoku;

namespace {

Board solutionBoard(int number)
{
    Board b;
    for (int cell = 0; cell < kCells; ++cell) b[cell] = solutionDigit(number, cell);
    return b;
}

// Rows and columns hold 1 to 9, but (r + c) mod 9 repeats digits inside each block.
Board cyclicBoard()
{
    Board b;
    // The top-left block gets 1 2 3 / 2 3 4 / 3 4 5, so 2, 3 and 4 repeat inside it.
    for (int cell = 0; cell < kCells; ++cell) b[cell] = QString::number((cell / 9 + cell % 9) % 9 + 1);
    return b;
}

}   // namespace

// Each solution must pass submit and also hold 1 to 9 in every block, a check submit itself does
// not make.
TEST(SudokuPuzzles, EveryStoredSolutionIsAValidGridWithTheTabledGivens)
{
    const int expectedGivens[kPuzzles] = {29, 35, 36, 36, 36, 36, 36, 36, 36, 36, 35, 24};
    for (int n = 1; n <= kPuzzles; ++n) {
        SCOPED_TRACE(n);
        const Board b = solutionBoard(n);
        EXPECT_EQ(submit(b, false, 0).won, true);
        for (int block = 0; block < 9; ++block) {
            QString digits;
            // Block b starts at row 3 * (b / 3) and column 3 * (b % 3); block 4 with k 0 gives
            // cell 9 * 3 + 3 = 30.
            for (int k = 0; k < 9; ++k) digits += b[9 * (3 * (block / 3) + k / 3) + 3 * (block % 3) + k % 3];
            std::sort(digits.begin(), digits.end());
            EXPECT_EQ(digits, "123456789");
        }
        EXPECT_EQ(givenCount(n), expectedGivens[n - 1]);
    }
}

TEST(SudokuPuzzles, TheEightInTheFirstMaskLeavesRowFourColumnTwoFreeAndTheExtraCharacterIsIgnored)
{
    // Rows and columns count from 1 here: 9 * (4 - 1) + (2 - 1) = 28. Index 81 is past the last
    // cell, so a mask character there makes no given.
    EXPECT_EQ(cellIndex(4, 2), 28);
    EXPECT_FALSE(isGiven(1, 28));
    EXPECT_TRUE(isGiven(1, 1));
    EXPECT_FALSE(isGiven(1, 81));
}

TEST(SudokuPuzzles, ARandomValueCoversAllTwelvePuzzlesEvenly)
{
    const struct {
        float random;
        int puzzle;
    } cases[] = {
        {0.0f, 1}, {0.0833f, 1}, {0.0834f, 2}, {0.5f, 7}, {0.9166f, 11}, {0.9167f, 12}, {0.99999f, 12},
    };
    // The puzzle is the whole part of twelve times the value, plus one: 0.0833 gives 0.9996 and
    // puzzle 1, while 0.0834 gives 1.0008 and puzzle 2.
    for (const auto& c : cases) EXPECT_EQ(pickPuzzle(c.random), c.puzzle) << c.random;
}

TEST(SudokuEntry, OnlyNothingOrOneDigitOneToNineIsAccepted)
{
    // Only the ASCII digits 1 to 9 count, alone or as an empty box; zero, letters, whitespace, two
    // digits, control characters and a non-Latin digit are refused.
    for (const char* ok : {"", "1", "5", "9"}) EXPECT_TRUE(isAcceptedEntry(ok)) << ok;
    for (const char* bad : {"0", "a", " ", "-", "\t", "12", "\x01", "\xd9\xa1" /* Arabic-Indic one */})
        EXPECT_FALSE(isAcceptedEntry(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(digitsOnlyMessage().title, "");
    EXPECT_EQ(digitsOnlyMessage().text, "You can Enter only digits between 1 to 9 !!!");
}

TEST(SudokuClash, TheColumnIsSearchedFromTheTopBeforeTheRowFromTheLeft)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> filled;
        int typed;
        std::optional<int> found;
    };
    // Cell 40 is row 4, column 4 counting from 0. Its column holds cells 4, 13 and so on down to
    // 76, its row holds 36 to 44, and cell 30 shares only its block.
    const Case cases[] = {
        {"no other five", {{40, "5"}}, 40, std::nullopt},
        {"column below", {{40, "5"}, {76, "5"}}, 40, 76},
        {"row to the right", {{40, "5"}, {44, "5"}}, 40, 44},
        {"column and row: the column wins", {{40, "5"}, {44, "5"}, {76, "5"}}, 40, 76},
        {"highest box of the column first", {{40, "5"}, {4, "5"}, {76, "5"}}, 40, 4},
        {"leftmost box of the row first", {{40, "5"}, {36, "5"}, {44, "5"}}, 40, 36},
        {"same block only: no clash", {{40, "5"}, {30, "5"}}, 40, std::nullopt},
        {"another digit in the column", {{40, "5"}, {76, "6"}}, 40, std::nullopt},
        {"an empty box never clashes", {{4, ""}}, 40, std::nullopt},
    };
    for (const Case& c : cases) {
        Board b;
        for (const auto& [cell, text] : c.filled) b[cell] = text;
        EXPECT_EQ(findClash(b, c.typed), c.found) << c.what;
    }
}

TEST(SudokuSubmit, RowsAreCheckedBeforeColumnsAndBlocksNever)
{
    Board oneEmpty = solutionBoard(3);
    oneEmpty[50].clear();
    Board rowSwapped = solutionBoard(1);
    std::swap(rowSwapped[0], rowSwapped[9]);   // columns keep their digits; two rows break
    Board columnSwap = solutionBoard(1);
    std::swap(columnSwap[0], columnSwap[1]);   // rows keep their digits; two columns break

    const struct {
        const char* what;
        Board board;
        bool solvedBySystem;
        QString text;
        QString title;
        bool won;
    } cases[] = {
        {"solved grid", solutionBoard(5), false, "Congratulations!!! You WON the game in 42 Seconds!!!", "Sudoku",
         true},
        {"rows and columns right, blocks wrong", cyclicBoard(), false,
         "Congratulations!!! You WON the game in 42 Seconds!!!", "Sudoku", true},
        {"one empty box fails on its row", oneEmpty, false, "Please Check Your Answer Again...", "Sudoku", false},
        {"an empty board fails on a row", Board{}, false, "Please Check Your Answer Again...", "Sudoku", false},
        {"two cells of a column swapped", rowSwapped, false, "Please Check Your Answer Again...", "Sudoku", false},
        {"two cells of a row swapped fail on a column", columnSwap, false, "Please Check Your Answer Again...", "",
         false},
        {"after giving up", solutionBoard(5), true, "I Solved it, not you !", "Sudoku", false},
        {"after giving up, even an empty board", Board{}, true, "I Solved it, not you !", "Sudoku", false},
    };
    // A row failure carries the title Sudoku and a column failure an empty title, so the title
    // shows which check caught the board. After giving up, the answer is the same whatever the
    // board holds.
    for (const auto& c : cases) {
        const Verdict v = submit(c.board, c.solvedBySystem, 42);
        EXPECT_EQ(v.message.text, c.text) << c.what;
        EXPECT_EQ(v.message.title, c.title) << c.what;
        EXPECT_EQ(v.won, c.won) << c.what;
    }
}

TEST(SudokuClock, TheCountStopsAtTheLargestSixteenBitValue)
{
    const struct {
        int seconds;
        int next;
    } cases[] = {{0, 1}, {59, 60}, {32766, 32767}, {32767, 32767}};
    // nextSecond adds one up to 32767 and then holds there, and clockText prints the count after
    // its fixed label.
    for (const auto& c : cases) EXPECT_EQ(nextSecond(c.seconds), c.next) << c.seconds;
    EXPECT_EQ(clockText(32767), "Time Taken(Sec):32767");
    EXPECT_EQ(clockText(0), "Time Taken(Sec):0");
}
