#pragma once
// Seconds since start on a monotonic clock, so midnight and clock changes cannot
// disturb a game. Under manual timers (tests, scenarios) it reads the fakeable wall
// clock instead, which is the only clock a script can move.
#include <QDateTime>
#include <QElapsedTimer>

namespace tz {

class Stopwatch {
public:
    void start();
    double seconds() const;

private:
    QElapsedTimer monotonic_;
    QDateTime wallStart_;
    bool manual_ = false;
};

}   // namespace tz
