/*
 * Fills the subshells in the fixed order 1s to 4s, each up to its capacity, then spreads each
 * subshell's electrons over its boxes. It also checks typed atomic numbers. kFirstOrbital maps
 * each subshell to its first box in Configuration::orbitals, so 2p takes boxes 2 to 4 and 3p takes
 * 6 to 8.
 */
#include "science/ElectronConfig.h"

#include <cmath>

#include "common/NumberText.h"

namespace science {
namespace {

constexpr int kCapacity[kSubshells] = {2, 2, 6, 2, 6, 2};
constexpr int kFirstOrbital[kSubshells] = {0, 1, 2, 5, 6, 9};

constexpr ChemistryElement kTable[20] = {
    {"Hydrogen (H)", "1.008"},    {"Helium (He)", "4.003"},    {"Lithium (Li)", "6.939"},
    {"Beryllium (Be)", "9.0122"}, {"Baron (B)", "10.811"},     {"Carbon (C)", "12.00"},
    {"Nitrogen (N)", "14.007"},   {"Oxygen (O)", "15.9994"},   {"Fluorine (F)", "18.998"},
    {"Neon (Ne)", "20.183"},      {"Sodium (Na)", "22.990"},   {"Magnesium (Mg)", "24.312"},
    {"Aluminium (Al)", "26.982"}, {"Silicon (Si)", "28.086"},  {"Phosphours (P)", "30.974"},
    {"Sulphur (S)", "32.064"},    {"Chlorine (Cl)", "35.453"}, {"Argon (Ar)", "39.948"},
    {"Potassium (K)", "39.102"},  {"Calcium (Ca)", "40.08"},
};

tz::Message notice(const char* text)
{
    return {QString::fromLatin1(text), QStringLiteral("Electronic Configuration"), tz::Icon::None, tz::Buttons::OK};
}

}   // namespace

QString subshellName(int index)
{
    static const char* const kNames[kSubshells] = {"1s", "2s", "2p", "3s", "3p", "4s"};
    return QString::fromLatin1(kNames[index]);
}

// z = 8 leaves 4 electrons for 2p's 3 boxes. Box 0 has 4 > 0 and 4 > 3, so it gets a pair; boxes 1
// and 2 get one each. Subshells past the last electron stay empty, and any z above 20 stops with
// 4s full.
Configuration configurationOf(int z)
{
    Configuration c;
    int left = z;
    for (int s = 0; s < kSubshells && left > 0; ++s) {
        const int n = std::min(left, kCapacity[s]);
        left -= n;
        c.electrons[s] = n;
        const int boxes = kCapacity[s] / 2;
        // Hund: one electron in each box first, then pairs in the same order.
        for (int b = 0; b < boxes; ++b) {
            const int inBox = (n > b ? 1 : 0) + (n > boxes + b ? 1 : 0);
            c.orbitals[kFirstOrbital[s] + b] = inBox == 2 ? Arrows::Pair : inBox == 1 ? Arrows::Single : Arrows::None;
        }
    }
    return c;
}

// z must be 1 to 20.
const ChemistryElement& chemistryElement(int z) { return kTable[z - 1]; }

// Negative or fractional numbers up to 20, such as "-3" or "7.5", fall through to an empty result
// with no message and no element.
NumberCheck checkAtomicNumber(const QString& input)
{
    if (input.isEmpty()) return {0, std::nullopt, notice("No number entered")};
    const double value = tz::leadingNumber(input);
    if (value == 0) return {0, std::nullopt, notice("Do you know any element with atomic number 0?")};
    if (value > 20) return {0, std::nullopt, notice("Numbers under 20 only")};
    if (value >= 1 && value == std::floor(value)) return {static_cast<int>(value)};
    return {};
}

}   // namespace science
