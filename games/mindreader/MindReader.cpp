#include "games/mindreader/MindReader.h"

namespace tz::mindreader {
namespace {

// Symbol-font codes 0x20 to 0x8C and the Unicode characters their pictures are;
// 0 where the font draws nothing.
constexpr char32_t kSymbols[kLastCode - kFirstCode + 1] = {
    // 0x20: blank, pencil, scissors, scissors, glasses, bell, book, candle
    0x0020,
    0x1F589,
    0x2702,
    0x2701,
    0x1F453,
    0x1F56D,
    0x1F56E,
    0x1F56F,
    // 0x28: telephones, envelopes, mailboxes
    0x1F57F,
    0x2706,
    0x1F582,
    0x1F583,
    0x1F4EA,
    0x1F4EB,
    0x1F4EC,
    0x1F4ED,
    // 0x30: folders, documents, cabinet, hourglass, keyboard, mouse, trackball
    0x1F5C0,
    0x1F5C1,
    0x1F5CE,
    0x1F5CF,
    0x1F5D0,
    0x1F5C4,
    0x231B,
    0x1F5AE,
    // 0x38: mouse, trackball, computer, hard disk, floppies, tape, writing hand
    0x1F5B0,
    0x1F5B2,
    0x1F5B3,
    0x1F5B4,
    0x1F5AB,
    0x1F5AC,
    0x2707,
    0x270D,
    // 0x40: hands
    0x1F58E,
    0x270C,
    0x1F44C,
    0x1F44D,
    0x1F44E,
    0x261C,
    0x261E,
    0x261D,
    // 0x48: hand, faces, bomb, skull, flags
    0x261F,
    0x1F590,
    0x263A,
    0x1F610,
    0x2639,
    0x1F4A3,
    0x2620,
    0x1F3F3,
    // 0x50: pennant, aeroplane, sun, droplet, snowflake, crosses
    0x1F3F1,
    0x2708,
    0x263C,
    0x1F4A7,
    0x2744,
    0x1F546,
    0x271E,
    0x1F548,
    // 0x58: cross, stars, yin yang, om, wheel, zodiac
    0x2720,
    0x2721,
    0x262A,
    0x262F,
    0x0950,
    0x2638,
    0x2648,
    0x2649,
    // 0x60: zodiac
    0x264A,
    0x264B,
    0x264C,
    0x264D,
    0x264E,
    0x264F,
    0x2650,
    0x2651,
    // 0x68: zodiac, ampersands, circles and squares
    0x2652,
    0x2653,
    0x1F670,
    0x1F675,
    0x25CF,
    0x1F53E,
    0x25A0,
    0x25A1,
    // 0x70: squares and lozenges
    0x1F790,
    0x2751,
    0x2752,
    0x2B27,
    0x29EB,
    0x25C6,
    0x2756,
    0x2B25,
    // 0x78: clear key, key, command key, rosettes, quotation marks, nothing
    0x2327,
    0x2BB9,
    0x2318,
    0x1F3F5,
    0x1F3F6,
    0x1F676,
    0x1F677,
    0,
    // 0x80: circled numbers zero to seven
    0x24EA,
    0x2460,
    0x2461,
    0x2462,
    0x2463,
    0x2464,
    0x2465,
    0x2466,
    // 0x88: circled eight to ten, negative circled zero and one
    0x2467,
    0x2468,
    0x2469,
    0x24FF,
    0x2776,
};

}   // namespace

QString symbolFor(int code)
{
    if (code < kFirstCode || code > kLastCode) return {};
    const char32_t c = kSymbols[code - kFirstCode];
    return c ? QString::fromUcs4(&c, 1) : QString();
}

Table deal(const std::function<float()>& random)
{
    Table t;
    t.magic = static_cast<int>(random() * 100) + 40;
    for (int a = 1; a <= kEntries; ++a) t.codes[a] = a % 9 == 0 ? t.magic : static_cast<int>(random() * 100 + 1) + 40;
    return t;
}

QString numberText(int entry) { return QString::number(entry) + QStringLiteral("  >  "); }

}   // namespace tz::mindreader
