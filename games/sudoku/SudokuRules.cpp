/*
 * Holds twelve puzzles as solution strings with given masks, and answers the sudoku window's rule
 * questions: which cells are given, the digit for a cell, whether a typed text is allowed, which
 * box clashes with a new entry, and what Submit says. Puzzle numbers are clamped to 1 to 12 on
 * every lookup, so any int selects some puzzle. In the full-grid check, a blank or refused box
 * counts as 0, which no row or column can pass with.
 */
#include "games/sudoku/SudokuRules.h"

#include <algorithm>
#include <cstring>

namespace tz::sudoku {
namespace {

// The first mask is one character too long and holds an "8": that cell is free.
constexpr Puzzle kTable[kPuzzles] = {
    {"963174258178325649254689731821437596496852317735961824589713462317246985642598173",
     "0101010100011011001000000001800101001001000100100101001100000001001101100010101010"},
    {"681734295975826341234519768562483179147965823893172654416357982329648517758291436",
     "101000101001100010011011100000111010100010001010111000001110110010001100101000101"},
    {"214568739983714256756392184621857493349126875578439621897645312435281967162973548",
     "000010111111111000100000010011001010000110001011010101000001101110010010101110100"},
    {"169327854475869132832541679216738945594612783387954216748293561953176428621485397",
     "110010111100001000001011010011001001000101011011010010001001001110010110100101010"},
    {"482576193369182457157934862748651239923847615516293748631725984295468371874319526",
     "110011110110001000000001110011100010000100001011011011000001101110011010110100010"},
    {"918726435563418972472359168291674853385192647746835291654287319837961524129543786",
     "100010111110001000100011010011110010000100101011010001001001101011110010100100100"},
    {"278934651145678293693512748327496815581723469964851327416389572859247136732165984",
     "000010110110011100011010010011100000000101111011010100000001011111110010100100001"},
    {"719562834423819756856347129671258943394176285582934671248695317935721468167483592",
     "100110110111101000000000110011100010000100101011110001010101001011010011100100010"},
    {"257439861196857243843612597325948716671523984489761325918374652764295138532186479",
     "100110111100001000101010010011100000000110001011010111000101001010010011111100010"},
    {"913257864476813925825649173591728346634195782287364591748532619362971458159486237",
     "110110110101101010000000010011100110000110001011010100100001001011010010100101011"},
    {"619842735748635192325971684872459316136287549594316827987164253251793468463528971",
     "101110001000000100101011110000100101100100101010010011110101010111100000100000011"},
    {"851927346437856129269341758625794813398165274714283695186479532972538461543612987",
     "000100001111000000100100010000010001010101010100010000010001001000000111100001000"},
};

// "7" gives 7, while "" and "x" give 0. A 0 lands in count[0], which the check ignores, so some
// digit is left with a count of 0 and the line fails.
int boxValue(const QString& text) { return isAcceptedEntry(text) && !text.isEmpty() ? text.at(0).digitValue() : 0; }

// Each of 1 to 9 exactly once among the nine cells start, start + step, ...
bool holdsEachDigitOnce(const Board& board, int start, int step)
{
    std::array<int, 10> count{};
    // boxValue stays within 0 to 9, so count is never indexed out of range. For example, start 18
    // with step 1 covers row 3 (cells 18 to 26), and start 4 with step 9 covers column 5 (cells 4,
    // 13, ..., 76).
    for (int k = 0; k < 9; ++k) ++count[boxValue(board[start + k * step])];
    // Nine cells each needing a count of exactly 1 means the line is a permutation of 1 to 9.
    return std::all_of(count.begin() + 1, count.end(), [](int n) { return n == 1; });
}

Message checkAgain(const QString& title)
{
    return {QStringLiteral("Please Check Your Answer Again..."), title, Icon::None, Buttons::OK};
}

}   // namespace

// 0 or a negative number gives puzzle 1, and 13 or more gives puzzle 12.
const Puzzle& puzzle(int number) { return kTable[std::clamp(number, 1, kPuzzles) - 1]; }

// A cell outside 0 to 80 returns false without reading the mask.
bool isGiven(int number, int cell) { return cell >= 0 && cell < kCells && puzzle(number).givenMask[cell] == '1'; }

int givenCount(int number)
{
    int n = 0;
    // Each true converts to 1, so the sum is the number of '1' marks among the 81 cells.
    for (int cell = 0; cell < kCells; ++cell) n += isGiven(number, cell);
    return n;
}

// The cell is not range-checked, so callers pass 0 to 80.
QChar solutionDigit(int number, int cell) { return QLatin1Char(puzzle(number).solution[cell]); }

// 0.0 gives 1, 0.99 gives int(11.88) + 1 = 12, and the clamp turns a value of 1.0 (13) into 12.
int pickPuzzle(float random) { return std::clamp(static_cast<int>(random * kPuzzles) + 1, 1, kPuzzles); }

bool isAcceptedEntry(const QString& text)
{
    // Empty is accepted so that deleting a digit passes. "0", "12" and " " are refused.
    return text.isEmpty() || (text.size() == 1 && text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char('9'));
}

const Message& digitsOnlyMessage()
{
    // Built once on first call, so the returned reference stays valid.
    static const Message m{QStringLiteral("You can Enter only digits between 1 to 9 !!!"), {}, Icon::None, Buttons::OK};
    return m;
}

std::optional<int> findClash(const Board& board, int cell)
{
    // An empty box never clashes, so clearing a box never starts a flash.
    if (cell < 0 || cell >= kCells || board[cell].isEmpty()) return std::nullopt;
    const int row = cell / 9;
    const int column = cell % 9;
    // The column is scanned top to bottom and the first exact text match is returned. For example,
    // cell 40 checks 4, 13, ..., 76, skipping itself.
    for (int r = 0; r < 9; ++r) {
        const int other = 9 * r + column;
        if (other != cell && board[other] == board[cell]) return other;
    }
    for (int c = 0; c < 9; ++c) {
        const int other = 9 * row + c;
        if (other != cell && board[other] == board[cell]) return other;
    }
    return std::nullopt;
}

Verdict submit(const Board& board, bool solvedBySystem, int seconds)
{
    // Decided before any grid check: a board the system filled never counts as a win.
    if (solvedBySystem) return {{QStringLiteral("I Solved it, not you !"), QStringLiteral("Sudoku")}, false};
    // The first failing row returns at once, so columns are checked only when all nine rows pass.
    for (int row = 0; row < 9; ++row)
        if (!holdsEachDigitOnce(board, 9 * row, 1)) return {checkAgain(QStringLiteral("Sudoku")), false};
    for (int column = 0; column < 9; ++column)
        if (!holdsEachDigitOnce(board, column, 9)) return {checkAgain({}), false};
    // seconds is reported as the window's count at the moment of submission.
    return {{QStringLiteral("Congratulations!!! You WON the game in ") + QString::number(seconds) +
                 QStringLiteral(" Seconds!!!"),
             QStringLiteral("Sudoku")},
            true};
}

// Increments by one and stops at kMaxSeconds: 32767 stays 32767.
int nextSecond(int seconds) { return std::min(seconds + 1, kMaxSeconds); }

QString clockText(int seconds) { return QStringLiteral("Time Taken(Sec):") + QString::number(seconds); }

}   // namespace tz::sudoku
