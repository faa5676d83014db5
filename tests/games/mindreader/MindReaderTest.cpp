/*
 * Checks the mind-reader rules: symbolFor turns a table code into one character, deal fills the
 * numbered entries with codes drawn from a random source, and placeOf and numberText place and
 * label each entry. The trick rests on every multiple of nine showing the magic code, and those
 * are the only entries that a two-digit number less its digits can reach.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <deque>

#include "games/mindreader/MindReader.h"

using namespace tz::mindreader;

TEST(MindReaderSymbols, KnownCodesMapToTheCharactersTheyPicture)
{
    const struct {
        int code;
        char32_t unicode;
    } cases[] = {
        {0x28, 0x1F57F},   // telephone, the lowest code a table can show
        {0x36, 0x231B},    // hourglass
        {0x41, 0x270C},    // victory hand
        {0x4A, 0x263A},    // smiling face
        {0x4E, 0x2620},    // skull and crossbones
        {0x5B, 0x262F},    // yin yang
        {0x5C, 0x0950},    // om
        {0x5E, 0x2648},    // aries
        {0x6C, 0x25CF},    // black circle
        {0x81, 0x2460},    // circled one
        {0x8C, 0x2776},    // negative circled one, the highest code
    };
    // A code on the table gives exactly the one character from its code point; codes outside it,
    // and the gap at 0x7F, give an empty string.
    for (const auto& c : cases) EXPECT_EQ(symbolFor(c.code), QString::fromUcs4(&c.unicode, 1)) << std::hex << c.code;
    EXPECT_EQ(symbolFor(0x7F), "");   // the font draws nothing there
    EXPECT_EQ(symbolFor(0x8D), "");
    EXPECT_EQ(symbolFor(-1), "");
}

TEST(MindReaderSymbols, EveryCodeATableCanHoldIsOneDistinctCharacter)
{
    QStringList seen;
    // 40 to 140 is the range of codes the deal test expects, and 0x7F is the one gap in it.
    for (int code = 40; code <= 140; ++code) {
        const QString s = symbolFor(code);
        if (code == 0x7F) continue;
        ASSERT_FALSE(s.isEmpty()) << code;
        EXPECT_EQ(s.toUcs4().size(), 1) << code;
        EXPECT_FALSE(seen.contains(s)) << code;
        seen << s;
    }
}

TEST(MindReaderDeal, MultiplesOfNineShowTheMagicCodeAndOthersDrawTheirOwn)
{
    const struct {
        float magic;
        float others;
        int magicCode;
        int otherCode;
    } cases[] = {
        {0.0f, 0.0f, 40, 41},
        {0.5f, 0.5f, 90, 91},
        {0.99999f, 0.99999f, 139, 140},
        {0.23f, 0.77f, 63, 118},
    };
    for (const auto& c : cases) {
        // The first value sets the magic code, and one value follows for each of the 88 entries
        // that are not multiples of nine. The expected codes fit 40 plus the value's hundredths
        // for the magic code and one more than that for the others, so 0.23 gives 63 and 0.77
        // gives 118.
        std::deque<float> values(1, c.magic);
        values.resize(1 + 88, c.others);
        const Table t = deal([&] {
            const float v = values.front();
            values.pop_front();
            return v;
        });
        EXPECT_TRUE(values.empty()) << "one draw per entry that is not a multiple of 9";
        EXPECT_EQ(t.magic, c.magicCode);
        for (int a = 1; a <= kEntries; ++a) EXPECT_EQ(t.codes[a], a % 9 == 0 ? c.magicCode : c.otherCode) << a;
    }
}

TEST(MindReaderDeal, AnyTwoDigitNumberLessItsDigitsLandsOnTheMagicEntry)
{
    for (int n = 10; n <= 99; ++n) {
        // A number less its digits is nine times its tens digit, e.g. 47 - 4 - 7 = 36, so it falls
        // between 9 and 81.
        const int entry = n - n / 10 - n % 10;
        EXPECT_EQ(entry % 9, 0) << n;
        EXPECT_GE(entry, 9);
        EXPECT_LE(entry, 81);
    }
}

TEST(MindReaderLayout, EntriesRunDownElevenRowsThenAcross)
{
    const struct {
        int entry;
        int column;
        int row;
    } cases[] = {{1, 0, 1}, {11, 0, 11}, {12, 1, 1}, {99, 8, 11}, {50, 4, 6}};
    // Entry e sits in column (e - 1) / 11 and row (e - 1) % 11 + 1, so entry 50 gives column 4,
    // row 6.
    for (const auto& c : cases) {
        EXPECT_EQ(placeOf(c.entry).column, c.column) << c.entry;
        EXPECT_EQ(placeOf(c.entry).row, c.row) << c.entry;
    }
    EXPECT_EQ(numberText(7), "7  >  ");
}
