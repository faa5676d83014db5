#pragma once
// `frmMain` (Infection): 196 tile shapes and six colour buttons over the rules in
// games/infection.
#include "common/Form.h"
#include "games/infection/Infection.h"
#include "games/infection/windows/Stopwatch.h"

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
    std::array<QWidget*, infection::kTiles> tiles_{};
    std::array<QPushButton*, infection::kColours> colourButtons_{};
    QPushButton* start_ = nullptr;
    QLabel* moveCount_ = nullptr;
    QLabel* elapsed_ = nullptr;
    Timer* timer_ = nullptr;
};

}   // namespace tz
