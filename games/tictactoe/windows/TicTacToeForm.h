/*
 * The window class keeps all rule state in game_, and its controls only display it. The squares
 * and win lines are built once in the constructor and then shown, hidden or cleared.
 */
#pragma once
// `tictactoe`: the nine squares, the score board and the first-player options over
// the rules in games/tictactoe.
#include "common/ControlArray.h"
#include "common/Form.h"
#include "games/tictactoe/TicTacToe.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tz {

class ClickLabel;
class GreetingHeader;
class LineControl;

class TicTacToeForm : public Form {
    Q_OBJECT
public:
    TicTacToeForm();
    void load() override;

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    void initPlayGround();
    void squareClicked(int square);
    void firstPlayerClicked(bool oStarts);
    void newGame();
    void resetScore();
    void showScores();

    GreetingHeader* greeting_ = nullptr;
    tictactoe::Game game_;
    // These are the nine clickable squares, indexed 0 to 8 row by row, the same as Game::play.
    ControlArray<ClickLabel> squares_{QStringLiteral("lblPlayGround")};
    // These are indexed in checkWin's line order, from 0 to 7.
    std::array<LineControl*, 8> winLines_{};
    QLabel* xScore_ = nullptr;
    QLabel* oScore_ = nullptr;
    QRadioButton* xFirst_ = nullptr;
    QRadioButton* oFirst_ = nullptr;
    QPushButton* newGame_ = nullptr;
};

}   // namespace tz
