#pragma once
// The mind-reader trick: 99 entries, every multiple of 9 showing one magic symbol.
// Symbols are symbol-font codes 40 to 140, shown as the Unicode characters they
// stand for.
#include <QString>
#include <array>
#include <functional>

namespace tz::mindreader {

constexpr int kEntries = 99;
constexpr int kColumns = 9;
constexpr int kRows = 11;
constexpr int kFirstCode = 0x20;
constexpr int kLastCode = 0x8C;

// The Unicode text of a symbol-font code (one character, maybe a surrogate pair);
// empty for codes the font leaves blank or outside the table.
QString symbolFor(int code);

struct Table {
    int magic = 40;
    std::array<int, kEntries + 1> codes{};   // by entry number 1 to 99
};

// Draws the magic code first, then one code per entry that is not a multiple of 9.
Table deal(const std::function<float()>& random);

// Entry a stands in column (a - 1) div 11 and row (a - 1) mod 11 + 1.
struct Place {
    int column;
    int row;
};
constexpr Place placeOf(int entry) { return {(entry - 1) / kRows, (entry - 1) % kRows + 1}; }

QString numberText(int entry);

}   // namespace tz::mindreader
