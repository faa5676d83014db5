#include "common/Random.h"

#include "common/Clock.h"

#include <cmath>
#include <cstring>

namespace tz {
namespace {

// A 32-bit linear congruential generator; only its top 24 bits are used, so every
// value is exactly representable in single precision and r < 1 always holds.
class Lcg final : public RandomSource {
public:
    void seed(uint32_t value) override { state_ = value; }
    float next() override
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    uint32_t state_ = 0x50000u;
};

RandomSource* g_source = nullptr;

RandomSource& source()
{
    static Lcg builtIn;
    return g_source ? *g_source : builtIn;
}

}   // namespace

void randomize()
{
    const float t = secondsSinceMidnight();
    uint32_t bits = 0;
    std::memcpy(&bits, &t, sizeof bits);
    source().seed(bits ^ (bits >> 8));
}

void seedRandom(uint32_t value) { source().seed(value); }

float rnd()
{
    const float r = source().next();
    return (r >= 0.0f && r < 1.0f) ? r : 0.0f;
}

int randomBetween(int low, int high)
{
    if (high < low) return low;
    const double span = static_cast<double>(high) - low + 1.0;
    const double v = std::floor(static_cast<double>(rnd()) * span) + low;
    return static_cast<int>(std::min<double>(v, high));
}

void setRandomSource(RandomSource* s) { g_source = s; }

}   // namespace tz
