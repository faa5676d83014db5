#pragma once
// A window timer: a named child of its window whose ticks run on the UI thread.
// In manual mode (tests, the scenario driver) no timer runs by itself; ticks come
// only from fire(), so a test decides exactly how many happen.
#include <QObject>
#include <QTimer>

namespace tz {

class Timer : public QObject {
    Q_OBJECT
public:
    // interval in milliseconds; 0 keeps the timer disabled.
    Timer(QObject* parent, const QString& name, int interval, bool enabled = true);

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);

    // A clock display ticks once a millisecond by design; its text changes only each
    // second, so in real mode it is woken just after each second boundary instead.
    void setSecondAligned(bool on);

    // One tick now, as if the interval had passed (manual mode or not).
    void fire();

    static void setManualMode(bool manual);
    static bool manualMode();

signals:
    void tick();

private:
    void arm();
    void onTimeout();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    bool secondAligned_ = false;
};

}   // namespace tz
