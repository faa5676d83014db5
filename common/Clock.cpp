#include "common/Clock.h"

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

} // namespace

QDateTime now() { return source().now(); }
QDate today() { return now().date(); }
QTime timeOfDay() { return now().time(); }

float secondsSinceMidnight()
{
    return static_cast<float>(timeOfDay().msecsSinceStartOfDay()) / 1000.0f;
}

void setClockSource(const ClockSource* s) { g_source = s; }

} // namespace tz
