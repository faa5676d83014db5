#pragma once
// Ground-state configurations of the first twenty elements, as orbital boxes. The
// chemistry window's typed text goes through checkAtomicNumber; an atomic number that
// stands goes to configurationOf and chemistryElement, whose boxes and name it shows.
#include <QString>
#include <array>
#include <optional>

#include "common/Checked.h"

namespace science {

// Subshells 1s, 2s, 2p, 3s, 3p, 4s.
constexpr int kSubshells = 6;
// Boxes 1s, 2s, 2px, 2py, 2pz, 3s, 3px, 3py, 3pz, 4s.
constexpr int kOrbitals = 10;

enum class Arrows { None, Single, Pair };

struct Configuration {
    std::array<int, kSubshells> electrons{};
    std::array<Arrows, kOrbitals> orbitals{};
};

QString subshellName(int index);
Configuration configurationOf(int z);

struct ChemistryElement {
    const char* text;
    const char* weight;
};
const ChemistryElement& chemistryElement(int z);

// What "&Ok" makes of the typed text: a message, an element to show, or neither.
using NumberCheck = tz::Checked<int>;   // the atomic number, 0 for none
NumberCheck checkAtomicNumber(const QString& input);

}   // namespace science
