/*
 * Declares the Infection window. game_ holds the rules and the board, the tile widgets and colour
 * buttons show and drive it, and stopwatch_ with timer_ feed the elapsed-time and move labels.
 * load deals the first board.
 */
#pragma once
// `frmMain` (Infection): 196 tile shapes and six colour buttons over the rules in
// games/infection.
#include "common/ControlArray.h"
#include "common/Form.h"
#include "common/Stopwatch.h"
#include "games/infection/Infection.h"

#include <array>

class QLabel;
class QPushButton;

namespace tz {

class Timer;

class InfectionForm : public Form {
    Q_OBJECT
public:
    InfectionForm();
    void load() override;

private:
    void resetBoard();
    void start();
    void colourPressed(int colour);
    void tick();
    void paintTiles();
    void endGame(const Message& win);

    infection::Game game_;
    Stopwatch stopwatch_;
    // Filled with TileShape widgets in the constructor; paintTiles casts them back.
    std::array<QWidget*, infection::kTiles> tiles_{};
    ControlArray<QPushButton> colourButtons_{QStringLiteral("cmbColor")};
    QPushButton* start_ = nullptr;
    QLabel* moveCount_ = nullptr;
    QLabel* elapsed_ = nullptr;
    Timer* timer_ = nullptr;
};

}   // namespace tz
