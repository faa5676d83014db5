#pragma once
// `FrmDuckHunt`: the scene with the duck, the bottom bar with time, score and name,
// and the two one-second timers, over the rules in games/duckhunt.
#include "common/Form.h"
#include "games/duckhunt/DuckHunt.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace tz {

class DrawnPicture;
class Timer;

class DuckHuntForm : public Form {
    Q_OBJECT
public:
    DuckHuntForm();

private:
    void duckTick();
    void clockTick();
    void hit();
    void miss();
    void tryAgain();
    void pause();
    void saveScore();
    void play(const std::vector<duckhunt::Cue>& cues);
    void showDuck();
    void showScore();
    void setTimersRunning(bool on);

    duckhunt::Game game_;
    DrawnPicture* scene_ = nullptr;
    DrawnPicture* duck_ = nullptr;
    DrawnPicture* hitDuck_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* ducks_ = nullptr;
    QLineEdit* name_ = nullptr;
    Timer* duckTimer_ = nullptr;
    Timer* clockTimer_ = nullptr;
};

}   // namespace tz
