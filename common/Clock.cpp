#include "common/Clock.h"

#include <algorithm>
#include <cmath>

namespace tz {
namespace {

class SystemClock final : public ClockSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

const ClockSource* g_source = nullptr;

const ClockSource& source()
{
    static SystemClock system;
    return g_source ? *g_source : system;
}

}   // namespace

QDateTime now() { return source().now(); }
QDate today() { return now().date(); }
QTime timeOfDay() { return now().time(); }

float secondsSinceMidnight()
{
    // The last milliseconds of a day would round up to 86400 in single precision.
    const float seconds = static_cast<float>(timeOfDay().msecsSinceStartOfDay()) / 1000.0f;
    return std::min(seconds, std::nextafter(86400.0f, 0.0f));
}

void setClockSource(const ClockSource* s) { g_source = s; }

}   // namespace tz
