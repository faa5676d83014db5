#pragma once
// Two-player tic-tac-toe: the squares' marks, each player's grid, whose turn it is,
// and the score board that outlives single games. The window turns a click on square
// p into play(p) and shows the outcome's line and message.
#include <QChar>
#include <QString>
#include <array>
#include <optional>

#include "common/Message.h"

namespace tz::tictactoe {

// One player's marks, [row][column], 1 where marked.
using Grid = std::array<std::array<int, 3>, 3>;

// Rows 1 to 3 (0 to 2), the diagonal from the top left (3), the one from the bottom
// left (4), columns 1 to 3 (5 to 7): the first complete line in this order, else -1.
int checkWin(const Grid& grid);

struct Outcome {
    std::optional<Message> message;
    int winLine = -1;
    bool gameOver = false;   // the window clears the board after the message
};

class Game {
public:
    // InitPlayGround: an empty board; O starts when chosen.
    void init(bool oStarts);
    Outcome play(int square);
    // A first-player option was clicked: refused with a message while a game is under
    // way, else the chosen letter moves at once.
    std::optional<Message> chooseFirst(bool oStarts);
    void resetScores();

    QChar mark(int square) const { return marks_[square]; }
    QChar current() const { return current_; }
    int moves() const { return moves_; }
    bool underWay() const { return underWay_; }
    int xScore() const { return xScore_; }
    int oScore() const { return oScore_; }

private:
    std::array<QChar, 9> marks_{};
    Grid x_{};
    Grid o_{};
    QChar current_ = QLatin1Char('X');
    int moves_ = 0;
    bool underWay_ = false;
    int xScore_ = 0;
    int oScore_ = 0;
};

}   // namespace tz::tictactoe
