#pragma once
// Duck hunt: a one-minute game. Two one-second ticks drive it: the duck tick moves
// the duck to a random place and shows or hides it, the clock tick counts the seconds
// left. Clicks on the duck or the scene change the score; the window plays the sounds
// each action asks for and draws the pictures.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/Message.h"

namespace tz::duckhunt {

// Design sizes in twips.
constexpr int kSceneWidth = 9495;
constexpr int kSceneHeight = 5775;
constexpr int kMaxLeft = 4765;
constexpr int kMaxTop = 2940;
constexpr int kPoints = 50;
constexpr int kGameSeconds = 60;

enum class Cue { HitSound, MissSound, Beep };

struct Duck {
    int left = 0;
    int top = 0;
    bool visible = true;
    bool hitVisible = false;
};

class Game {
public:
    // The duck tick: draws left, top, a visibility value and a hiding value.
    void moveDuck(const std::function<float()>& random);
    std::vector<Cue> hit();
    std::vector<Cue> miss();
    // The clock tick: true when the time has just run out (the window stops both timers).
    bool clockTick();
    // "Try again": score and ducks go back to 0; the seconds left stay as they are.
    void tryAgain();

    int score() const { return score_; }
    int ducksShot() const { return ducks_; }
    int secondsLeft() const { return secondsLeft_; }
    const Duck& duck() const { return duck_; }

private:
    int score_ = 0;
    int ducks_ = 0;
    int secondsLeft_ = 0;   // the first tick turns -1 into 60
    Duck duck_;
};

// The three lines "Save Score" appends. Control characters in the name become blanks,
// so a name can never break the three-line block.
QStringList scoreLines(const QString& name, int score, int ducks);

const Message& pauseMessage();
const Message& timeUpMessage();
Message savedMessage(const QString& path);
Message notSavedMessage(const QString& path);

// A short gunshot as a 16-bit mono wave file: a noise burst with a falling envelope;
// the hit shot is longer and deeper than the miss.
QByteArray shotWave(bool hit);

}   // namespace tz::duckhunt
