/*
 * Works out period, group, button place and colours from the atomic number alone, using the first
 * atomic number of each period. element() looks records up with at, which throws for z outside 1
 * to 118.
 */
#include "science/Elements.h"

namespace science {
namespace {

// First atomic number of periods 1 to 7, then 119 to close period 7.
constexpr int kPeriodStart[] = {1, 3, 11, 19, 37, 55, 87, 119};

bool isLanthanide(int z) { return z >= 57 && z <= 71; }
bool isActinide(int z) { return z >= 89 && z <= 103; }

}   // namespace

const ElementRecord& element(int z) { return kElements.at(static_cast<size_t>(z - 1)); }

// z of 119 or more gives 0.
int periodOf(int z)
{
    for (int p = 1; p <= 7; ++p)
        if (z < kPeriodStart[p]) return p;
    return 0;
}

// Iron, 26: period 4, offset 7, length 18, so group 18 - (17 - 7) = 8. Boron, 5: offset 2, length
// 8, so group 13.
int groupOf(int z)
{
    if (isLanthanide(z) || isActinide(z)) return 0;
    const int p = periodOf(z);
    const int offset = z - kPeriodStart[p - 1];   // 0-based place in its period
    const int length = kPeriodStart[p] - kPeriodStart[p - 1];
    if (p == 1) return offset == 0 ? 1 : 18;
    if (offset < 2) return offset + 1;
    // Right-aligned: the last element of every period stands in group 18.
    return 18 - (length - 1 - offset);
}

// Main-block buttons step 720 twips across, 20 more than their width, and 600 down, their height.
// Iron lands at (5400, 5520).
TwipPoint buttonPosition(int z)
{
    if (isLanthanide(z)) return {1320 + 720 * (z - 57), 8640};
    if (isActinide(z)) return {1320 + 720 * (z - 89), 9240};
    return {360 + 720 * (groupOf(z) - 1), 3720 + 600 * (periodOf(z) - 1)};
}

uint32_t kindColour(const QString& kind)
{
    if (kind == QLatin1String(" GAS")) return 0x0000FF;
    if (kind == QLatin1String("LIQUID")) return 0xFFFF00;
    if (kind == QLatin1String("ARTIFICIALLY PREPARED")) return 0xFFFFFF;
    return 0xFF0000;
}

uint32_t groupColour(int group)
{
    static constexpr uint32_t kByGroup[19] = {0,        0x00FFFF, 0x00C0C0, 0x8080FF, 0x8080FF, 0x8080FF, 0x8080FF,
                                              0x8080FF, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xFFFF00, 0xC0FFFF,
                                              0x00FF00, 0xFFC0C0, 0xFFE0C0, 0x808080, 0xFF0000};
    return group >= 1 && group <= 18 ? kByGroup[group] : 0;
}

uint32_t familyColour(int z)
{
    if (z == 1) return 0xFF0000;
    if (isLanthanide(z)) return 0xFF8000;
    if (isActinide(z)) return 0x00C0C0;
    return groupColour(groupOf(z));
}

}   // namespace science
