/*
 * Holds the rules state for one tic-tac-toe match. Each player has a 0/1 grid, the nine-character
 * marks array records what each square shows, and checkWin scans the eight lines in a fixed order.
 * play() updates one square, then either records a win and its line, reports a draw, or passes the
 * turn; init starts the next game and keeps the scores.
 */
#include "games/tictactoe/TicTacToe.h"

namespace tz::tictactoe {
namespace {

const QString kTitle = QStringLiteral("Tic-Tac-Toe");

// Cells of each line as (row, column), in the order checkWin reports them.
constexpr int kLines[8][3][2] = {
    {{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {1, 1}, {1, 2}}, {{2, 0}, {2, 1}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}},
    {{2, 0}, {1, 1}, {0, 2}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}, {2, 1}}, {{0, 2}, {1, 2}, {2, 2}},
};

// Wraps a text as an OK-only message under the game's title, with no icon.
Message say(const QString& text) { return {text, kTitle, Icon::None, Buttons::OK}; }

}   // namespace

int checkWin(const Grid& grid)
{
    for (int line = 0; line < 8; ++line) {
        int sum = 0;
        for (const auto& cell : kLines[line]) sum += grid[cell[0]][cell[1]];
        if (sum == 3) return line;
    }
    return -1;
}

void Game::init(bool oStarts)
{
    marks_.fill(QChar());
    x_ = {};
    o_ = {};
    current_ = oStarts ? QLatin1Char('O') : QLatin1Char('X');
    moves_ = 0;
    underWay_ = false;
}

Outcome Game::play(int square)
{
    if (square < 0 || square > 8) return {};
    underWay_ = true;
    // underWay_ is set before this check, so even a refused click on a taken square stops the
    // first player from being changed.
    if (!marks_[square].isNull()) return {say(QStringLiteral("This square is already selected!"))};
    ++moves_;
    Grid& grid = current_ == QLatin1Char('X') ? x_ : o_;
    grid[square / 3][square % 3] = 1;
    const int line = checkWin(grid);
    marks_[square] = current_;
    if (line >= 0) {
        int& score = current_ == QLatin1Char('X') ? xScore_ : oScore_;
        // The score stops growing at 32767.
        if (score < 32767) ++score;
        return {say(QString(current_) + QStringLiteral(" - Wins!")), line, true};
    }
    // A win is checked first, so a ninth move that completes a line counts as a win and not a
    // draw; after a win or draw the turn is not passed, and init sets it again.
    if (moves_ < 9) {
        current_ = current_ == QLatin1Char('X') ? QLatin1Char('O') : QLatin1Char('X');
        return {};
    }
    return {say(QStringLiteral("It's a Draw!")), -1, true};
}

std::optional<Message> Game::chooseFirst(bool oStarts)
{
    if (underWay_) return say(QStringLiteral("Starting player can't be changed after the game has started!"));
    current_ = oStarts ? QLatin1Char('O') : QLatin1Char('X');
    return std::nullopt;
}

void Game::resetScores()
{
    xScore_ = 0;
    oScore_ = 0;
}

}   // namespace tz::tictactoe
