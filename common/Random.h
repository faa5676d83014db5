#pragma once
// The program's pseudo-random generator: single-precision values in [0, 1).
#include <cstdint>

namespace tz {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(uint32_t value) = 0;
    virtual float next() = 0;
};

// Seeds from the clock (seconds since midnight), as a fresh session does.
void randomize();
void seedRandom(uint32_t value);
// Next value, 0 <= r < 1.
float rnd();
// A whole number in [low, high], drawn from rnd().
int randomBetween(int low, int high);

// Tests install their own source; nullptr restores the built-in generator.
void setRandomSource(RandomSource* source);

}   // namespace tz
