#pragma once
// Sudoku rules: the twelve stored puzzles, the clash search of a typed digit and the
// check of a submitted grid. The window keeps the 81 box texts and asks these
// functions; nothing here knows about widgets.
#include <QString>
#include <array>
#include <optional>

#include "common/Message.h"

namespace tz::sudoku {

constexpr int kCells = 81;
constexpr int kPuzzles = 12;
// The game clock is a 16-bit signed count; it stays at its largest value.
constexpr int kMaxSeconds = 32767;

using Board = std::array<QString, kCells>;

struct Puzzle {
    const char* solution;    // 81 digits, row by row
    const char* givenMask;   // character i == '1' makes cell i a given; only 81 are read
};

// Puzzle number 1 to 12.
const Puzzle& puzzle(int number);
bool isGiven(int number, int cell);
int givenCount(int number);
QChar solutionDigit(int number, int cell);
// Puzzle number from a random value in [0, 1).
int pickPuzzle(float random);

constexpr int cellIndex(int row, int column) { return 9 * (row - 1) + (column - 1); }

// A box may hold nothing or one digit 1 to 9; anything else is refused.
bool isAcceptedEntry(const QString& text);
const Message& digitsOnlyMessage();

// The other box holding the same text as `cell`: its column from the top first, then
// its row from the left. Blocks are not searched.
std::optional<int> findClash(const Board& board, int cell);

// What "Submit" answers. Rows are checked before columns; blocks never; a win also
// tells the window to restart the count.
struct Verdict {
    Message message;
    bool won = false;
};
Verdict submit(const Board& board, bool solvedBySystem, int seconds);

int nextSecond(int seconds);
QString clockText(int seconds);

}   // namespace tz::sudoku
