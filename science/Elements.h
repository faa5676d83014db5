#pragma once
// The periodic table's records and where each element sits. Every field is display
// text, shown as stored: leading blanks, "-" for unknown, "(261)" for mass numbers.
#include <QString>
#include <array>
#include <cstdint>

namespace science {

struct ElementRecord {
    const char* symbol;
    const char* number;
    const char* name;
    const char* weight;
    const char* oxidation;   // "&" marks the access letter
    const char* melting;
    const char* boiling;
    const char* density;
    const char* electronegativity;
    const char* radius;
    const char* kind;   // " GAS", "SOLID", "LIQUID", "ARTIFICIALLY PREPARED"
    int period;
};

extern const std::array<ElementRecord, 118> kElements;

// 1-based atomic number.
const ElementRecord& element(int z);

// 1 to 18 in the main block; 0 for the lanthanide and actinide rows.
int groupOf(int z);
int periodOf(int z);

struct TwipPoint {
    int x = 0;
    int y = 0;
};
constexpr int kButtonWidth = 700;
constexpr int kButtonHeight = 600;
TwipPoint buttonPosition(int z);

// Colours as 0xRRGGBB.
uint32_t kindColour(const QString& kind);
uint32_t familyColour(int z);
// The heading colour of a main-block group.
uint32_t groupColour(int group);

}   // namespace science
