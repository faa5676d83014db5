#pragma once
#include "common/Form.h"
#include "science/Mechanics.h"

class QLabel;
class QLineEdit;

namespace tz {

class Timer;

// `Form1`: two balls meet head on and slow down after the impact.
class MomentumForm : public Form {
    Q_OBJECT
public:
    MomentumForm();
    const science::mech::MomentumRun& run() const { return run_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void start();
    void tick();

    QLineEdit* boxes_[6] = {};
    QLabel* speed1_ = nullptr;
    QLabel* speed2_ = nullptr;
    QLabel* time_ = nullptr;
    Timer* timer_ = nullptr;
    science::mech::MomentumRun run_;
    bool running_ = false;
};

}   // namespace tz
