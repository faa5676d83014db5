/*
 * Checks the electron-configuration helpers for the first twenty elements: how electrons fill the
 * subshells from 1s to 4s and their orbital boxes, the element names and weights the window shows,
 * and how a typed atomic number becomes a value or a refusal message. Two local helpers flatten a
 * Configuration into short strings, so each case fits on one line.
 */
#include <gtest/gtest.h>

#include "science/ElectronConfig.h"

using namespace science;

namespace {
// Boxes 1s 2s 2px 2py 2pz 3s 3px 3py 3pz 4s as "-" empty, "1" single, "2" pair.
std::string boxes(const Configuration& c)
{
    std::string s;
    // Each box gives one character, in the order of the orbitals array.
    for (Arrows a : c.orbitals) s += a == Arrows::None ? '-' : a == Arrows::Single ? '1' : '2';
    return s;
}
std::string counts(const Configuration& c)
{
    std::string s;
    // Each subshell count becomes one digit, which is enough for the counts tested here, all 6 or
    // below.
    for (int n : c.electrons) s += char('0' + n);
    return s;
}
}   // namespace

TEST(ElectronConfig, FillsSubshellsInOrderWithSingleArrowsBeforePairs)
{
    struct Case {
        int z;
        const char* counts;
        const char* boxes;
    };
    // Within a p subshell every box gets one arrow before any box gets a second. Nitrogen, Z=7,
    // shows 2p³ as three singles (22111), while oxygen, Z=8, pairs only the first box (22211).
    // Phosphorus and sulfur repeat this pattern in 3p.
    const Case cases[] = {
        {1, "100000", "1---------"},  {2, "200000", "2---------"},  {5, "221000", "221-------"},
        {6, "222000", "2211------"},  {7, "223000", "22111-----"},  {8, "224000", "22211-----"},
        {9, "225000", "22221-----"},  {10, "226000", "22222-----"}, {11, "226100", "222221----"},
        {15, "226230", "222222111-"}, {16, "226240", "222222211-"}, {18, "226260", "222222222-"},
        {19, "226261", "2222222221"}, {20, "226262", "2222222222"},
    };
    for (const Case& c : cases) {
        const Configuration config = configurationOf(c.z);
        EXPECT_EQ(counts(config), c.counts) << "Z=" << c.z;
        EXPECT_EQ(boxes(config), c.boxes) << "Z=" << c.z;
    }
}

TEST(ElectronConfig, TableTextsAsTheWindowShowsThem)
{
    EXPECT_STREQ(chemistryElement(5).text, "Baron (B)");
    EXPECT_STREQ(chemistryElement(15).text, "Phosphours (P)");
    EXPECT_STREQ(chemistryElement(20).text, "Calcium (Ca)");
    EXPECT_STREQ(chemistryElement(20).weight, "40.08");
    EXPECT_STREQ(chemistryElement(6).weight, "12.00");
}

TEST(ElectronConfig, TypedNumbersGiveAMessageAnElementOrNothing)
{
    struct Case {
        const char* input;
        const char* message;   // nullptr: no message
        int z;
    };
    // A value with no refusal is the number read from the start of the text. So -5 and .5 give 0
    // with no message, while 1. and +3 read as 1 and 3. Text that reads as 0, a lone blank
    // included, is refused as atomic number 0, and values above 20 are refused as too large.
    const Case cases[] = {
        {"", "No number entered", 0},
        {"0", "Do you know any element with atomic number 0?", 0},
        {"00", "Do you know any element with atomic number 0?", 0},
        {"ab", "Do you know any element with atomic number 0?", 0},
        {"21", "Numbers under 20 only", 0},
        {"99", "Numbers under 20 only", 0},
        {"1", nullptr, 1},
        {"7", nullptr, 7},
        {"20", nullptr, 20},
        {"-5", nullptr, 0},
        {"1.", nullptr, 1},
        {".5", nullptr, 0},
        {" ", "Do you know any element with atomic number 0?", 0},
        {"+3", nullptr, 3},
    };
    for (const Case& c : cases) {
        const NumberCheck check = checkAtomicNumber(QString::fromLatin1(c.input));
        EXPECT_EQ(check.value, c.z) << '"' << c.input << '"';
        if (c.message) {
            ASSERT_TRUE(check.refusal.has_value()) << c.input;
            EXPECT_EQ(check.refusal->text, QString::fromLatin1(c.message));
            EXPECT_EQ(check.refusal->title, "Electronic Configuration");
        } else {
            EXPECT_FALSE(check.refusal.has_value()) << c.input;
        }
    }
}
