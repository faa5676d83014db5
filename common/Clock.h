#pragma once
// The wall clock, replaceable in tests.
#include <QDateTime>

namespace tz {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual QDateTime now() const = 0;
};

QDateTime now();
QDate today();
QTime timeOfDay();
// Seconds since midnight in single precision, as timing loops have always read it.
float secondsSinceMidnight();

// Tests install a fake; nullptr restores the system clock.
void setClockSource(const ClockSource* source);

}   // namespace tz
