/*
 * Drives a QTimer from three settings: interval, enabled and second-aligned. Each setter stores
 * its value and re-arms. In manual mode arm() leaves the QTimer stopped, so ticks come only from
 * fire().
 */
#include "common/Timer.h"

#include <QTime>

namespace tz {
namespace {
bool g_manual = false;
}

Timer::Timer(QObject* parent, const QString& name, int interval, bool enabled)
    : QObject(parent), interval_(interval), enabled_(enabled)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::onTimeout);
    arm();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    arm();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    arm();
}

void Timer::setSecondAligned(bool on)
{
    secondAligned_ = on;
    arm();
}

void Timer::fire()
{
    // A disabled or zero-interval timer stays silent even when fired by hand.
    if (enabled_ && interval_ > 0) emit tick();
}

void Timer::setManualMode(bool manual) { g_manual = manual; }
bool Timer::manualMode() { return g_manual; }

void Timer::arm()
{
    timer_.stop();
    if (g_manual || !enabled_ || interval_ <= 0) return;
    if (secondAligned_) {
        // A few milliseconds past the next second, so the new text is never stale.
        const int ms = QTime::currentTime().msec();
        timer_.setSingleShot(true);
        timer_.start(1000 - ms + 5);
    } else {
        timer_.setSingleShot(false);
        timer_.start(interval_);
    }
}

void Timer::onTimeout()
{
    emit tick();
    // Second-aligned timers are single-shot, so each timeout schedules the next boundary. At 400
    // ms past a second the next wake comes 605 ms later.
    if (secondAligned_) arm();
}

}   // namespace tz
