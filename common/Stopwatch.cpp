/*
 * Measures seconds since start(); start() decides whether later readings use the monotonic timer
 * or the fakeable clock behind now().
 */
#include "common/Stopwatch.h"

#include "common/Clock.h"
#include "common/Timer.h"

namespace tz {

void Stopwatch::start()
{
    manual_ = Timer::manualMode();
    wallStart_ = now();
    monotonic_.start();
}

double Stopwatch::seconds() const
{
    if (manual_) return static_cast<double>(wallStart_.msecsTo(now())) / 1000.0;
    // Zero until start() has run.
    return monotonic_.isValid() ? static_cast<double>(monotonic_.nsecsElapsed()) / 1e9 : 0.0;
}

}   // namespace tz
