/*
 * Declares the elastic-collision form; its public side lets callers read whether a run is going
 * and the mech::ElasticRun it steps.
 */
#pragma once
#include "common/Form.h"
#include "science/Mechanics.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tz {

class DrawingSurface;
class ScrollBar;
class Timer;

// `frmElas`: two blocks bouncing in a track, one pass per timer tick.
class ElasticForm : public Form {
    Q_OBJECT
public:
    ElasticForm();
    void load() override;
    void unload() override;
    bool running() const { return !stopFlag_; }
    const science::mech::ElasticRun& run() const { return run_; }

private:
    void placeBlock(int which);
    void go();
    void stop();
    void pass();
    void finish();
    void plot(double time);

    QWidget* track_ = nullptr;
    QPushButton* blocks_[2] = {};
    ScrollBar* sizes_[2] = {};
    QLineEdit* speeds_[2] = {};
    DrawingSurface* graph_ = nullptr;
    ScrollBar* scale_ = nullptr;
    QCheckBox* stopAfter_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* exit_ = nullptr;
    Timer* timer_ = nullptr;
    science::mech::ElasticRun run_;
    // Speeds read by go, shown again by finish.
    double startSpeeds_[2] = {};
    // True while idle; go clears it, and pass ends the run when it finds it set.
    bool stopFlag_ = true;
    int lastScale_ = -1;
    // The graph's current x, reset whenever the graph is cleared.
    double graphTime_ = 0;
};

}   // namespace tz
