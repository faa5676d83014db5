/*
 * Checks the periodic-table data and its on-screen layout. It confirms that each of the 118
 * records holds its own atomic number, a distinct symbol and text values in fixed formats, and
 * that the stored kinds match the listed sets. It also checks that each element's group and period
 * fix its button position in twips, and that each element and each kind map to a colour. Records
 * are looked up by atomic number through element(z), and every value is compared as its exact
 * stored text.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>

#include "science/Elements.h"

using namespace science;

namespace {
// Record fields are C strings; this wraps them as Latin-1 QStrings so Qt sets, regular expressions
// and comparisons can use them.
QString text(const char* s) { return QString::fromLatin1(s); }
}   // namespace

TEST(ElementTable, NumbersRunInOrderAndSymbolsAreDistinct)
{
    QSet<QString> symbols;
    for (int z = 1; z <= 118; ++z) {
        const ElementRecord& e = element(z);
        EXPECT_EQ(text(e.number), QString::number(z));
        symbols.insert(text(e.symbol));
    }
    // A set of 118 entries means no two symbols are the same.
    EXPECT_EQ(symbols.size(), 118);
}

TEST(ElementTable, EveryValueFollowsTheTextConventions)
{
    // A number, a parenthesised mass number, or "-" for unknown; blanks may lead.
    const QRegularExpression number(QStringLiteral("^ *(-?\\d+(\\.\\d+)?|\\(\\d+\\)|-)$"));
    // Oxidation states are digits, signs and commas, optionally led by '&', or '-' when unknown.
    const QRegularExpression oxidation(QStringLiteral("^ *(&?[-+0-9,]+|-)$"));
    // The gas kind is stored with a leading blank, and membership here needs the exact string.
    const QSet<QString> kinds = {" GAS", "SOLID", "LIQUID", "ARTIFICIALLY PREPARED"};
    for (int z = 1; z <= 118; ++z) {
        const ElementRecord& e = element(z);
        for (const char* value : {e.weight, e.melting, e.boiling, e.density, e.electronegativity, e.radius})
            EXPECT_TRUE(number.match(text(value)).hasMatch()) << e.symbol << ": \"" << value << '"';
        EXPECT_TRUE(oxidation.match(text(e.oxidation)).hasMatch()) << e.symbol << ": " << e.oxidation;
        EXPECT_TRUE(kinds.contains(text(e.kind))) << e.symbol;
        EXPECT_FALSE(text(e.name).isEmpty());
    }
}

TEST(ElementTable, RecordsKeepTheirOwnSpellingsAndValues)
{
    struct Case {
        int z;
        const char *symbol, *name, *weight, *oxidation, *melting, *density, *radius, *kind;
    };
    // Leading blanks, parenthesised mass numbers and '-' placeholders are part of the stored text
    // and are compared exactly, as are the names.
    const Case cases[] = {
        {1, "H", "Hydrogen", "1.00794", " +1,-1", " -259.14", "0.089", " 0.37", " GAS"},
        {9, "F", "Flourine", "18.9984032", "-1", "-219.6", "1.695", "0.71", " GAS"},
        {12, "Mg", "Magnessium", "24.3050", "+2", "648.85", "1.738", "1.30", "SOLID"},
        {15, "P", "Phosphorus", "30.97362", "&+3,5", "44.1", "1.83", "1.10", "SOLID"},
        {43, "Tc", "Technetium", "98", "+4,6,7", "2172", "-", "1.27", "ARTIFICIALLY PREPARED"},
        {71, "Lu", "Lutertium", "174.9668", "-", "1662.85", "9.841", "1.60", "SOLID"},
        {80, "Hg", "Mercury", "200.59", "+1,2", "-38.83", "13.534", "1.49", "LIQUID"},
        {87, "Fr", "Francium", "(223)", "+1", "(27)", "2.4", "-", "LIQUID"},
        {99, "Es", "Einsteintium", "(252)", "-", "859.85", "-", "-", "SOLID"},
        {104, "Rf", "Rutherfordium", "(261)", "+4", "-", "-", "-", "ARTIFICIALLY PREPARED"},
        {105, "Db", "Dubnium", "(262)", "-", "-", "-", "-", "ARTIFICIALLY PREPARED"},
        {107, "Bh", "Bohrium", "262", "-", "-", "-", "-", "ARTIFICIALLY PREPARED"},
        {114, "Uuq", "Ununquadium", "(289)", "+4", "-", "-", "-", "ARTIFICIALLY PREPARED"},
        {118, "Uuo", "Ununoctium", "(294)", "0,+2,+4", "-", "13.65", "1.52", "ARTIFICIALLY PREPARED"},
    };
    for (const Case& c : cases) {
        const ElementRecord& e = element(c.z);
        EXPECT_STREQ(e.symbol, c.symbol);
        EXPECT_STREQ(e.name, c.name);
        EXPECT_STREQ(e.weight, c.weight) << c.symbol;
        EXPECT_STREQ(e.oxidation, c.oxidation) << c.symbol;
        EXPECT_STREQ(e.melting, c.melting) << c.symbol;
        EXPECT_STREQ(e.density, c.density) << c.symbol;
        EXPECT_STREQ(e.radius, c.radius) << c.symbol;
        EXPECT_STREQ(e.kind, c.kind) << c.symbol;
    }
}

TEST(ElementTable, KindsAreTheListedOnes)
{
    const QSet<QString> gas = {"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"};
    const QSet<QString> liquid = {"Ga", "Br", "Cs", "Hg", "Fr"};
    const QSet<QString> artificial = {"Tc",  "Pm",  "Rf",  "Db",  "Sg",  "Bh",  "Hs",  "Mt", "Ds",
                                      "Uuu", "Uub", "Uut", "Uuq", "Uup", "Uuh", "Uus", "Uuo"};
    for (int z = 1; z <= 118; ++z) {
        const QString s = text(element(z).symbol);
        // Any symbol in none of the three sets must be stored as SOLID.
        const QString expected = gas.contains(s)          ? " GAS"
                                 : liquid.contains(s)     ? "LIQUID"
                                 : artificial.contains(s) ? "ARTIFICIALLY PREPARED"
                                                          : "SOLID";
        EXPECT_EQ(text(element(z).kind), expected) << s.toStdString();
    }
}

TEST(ElementLayout, RowAndColumnAgreeWithTheAtomicNumber)
{
    // Each period's elements stand left to right in rising groups, its first in group 1
    // and its last in group 18; the stored period (from the reference data) agrees.
    for (int z = 1; z <= 118; ++z) EXPECT_EQ(periodOf(z), element(z).period) << z;
    int previousGroup = 0;
    int previousPeriod = 0;
    for (int z = 1; z <= 118; ++z) {
        const int g = groupOf(z);
        const int p = periodOf(z);
        // Group 0 marks elements placed in the separate lower rows (57, 71, 89 and 103 among the
        // cases below). They are skipped by the ordering and grid-position checks.
        if (g == 0) continue;
        if (p != previousPeriod) {
            EXPECT_EQ(g, 1) << z;
            // A previous period of zero means this is the first element, so there is no earlier
            // period to close at group 18.
            if (previousPeriod) {
                EXPECT_EQ(previousGroup, 18) << z - 1;
            }
        } else {
            EXPECT_GT(g, previousGroup) << z;
        }
        const TwipPoint at = buttonPosition(z);
        // Buttons sit 720 twips apart across groups starting from 360, and 600 twips apart down
        // periods starting from 3720. Boron, in group 13 of period 2, lands at 360 + 720 × 12 =
        // 9000 and 3720 + 600 = 4320.
        EXPECT_EQ(at.x, 360 + 720 * (g - 1)) << z;
        EXPECT_EQ(at.y, 3720 + 600 * (p - 1)) << z;
        previousGroup = g;
        previousPeriod = p;
    }
    struct Case {
        int z, group, x, y;
    };
    // Group-0 elements take their own places. 57 and 89 sit at x 1320, 71 and 103 at x 11400, on
    // rows at y 8640 and 9240, below the last period row at 7320.
    const Case cases[] = {{1, 1, 360, 3720},     {2, 18, 12600, 3720}, {5, 13, 9000, 4320},   {21, 3, 1800, 5520},
                          {57, 0, 1320, 8640},   {71, 0, 11400, 8640}, {72, 4, 2520, 6720},   {89, 0, 1320, 9240},
                          {103, 0, 11400, 9240}, {104, 4, 2520, 7320}, {118, 18, 12600, 7320}};
    for (const Case& c : cases) {
        EXPECT_EQ(groupOf(c.z), c.group) << c.z;
        EXPECT_EQ(buttonPosition(c.z).x, c.x) << c.z;
        EXPECT_EQ(buttonPosition(c.z).y, c.y) << c.z;
    }
}

TEST(ElementColours, FamiliesAndKinds)
{
    struct Case {
        const char* symbol;
        int z;
        uint32_t colour;
    };
    const Case families[] = {
        {"H", 1, 0xFF0000},     {"He", 2, 0xFF0000},    {"Uuo", 118, 0xFF0000}, {"Li", 3, 0x00FFFF},
        {"Fr", 87, 0x00FFFF},   {"Be", 4, 0x00C0C0},    {"Ac", 89, 0x00C0C0},   {"Lr", 103, 0x00C0C0},
        {"Sc", 21, 0x8080FF},   {"Bh", 107, 0x8080FF},  {"Fe", 26, 0xFFFF00},   {"Uub", 112, 0xFFFF00},
        {"B", 5, 0xC0FFFF},     {"Uuq", 114, 0x00FF00}, {"N", 7, 0xFFC0C0},     {"Po", 84, 0xFFE0C0},
        {"Uus", 117, 0x808080}, {"La", 57, 0xFF8000},   {"Lu", 71, 0xFF8000}};
    // Both ends of several families are checked, such as lithium and francium or lanthanum and
    // lutetium, so a shifted range boundary would fail here.
    for (const Case& c : families) EXPECT_EQ(familyColour(c.z), c.colour) << c.symbol;
    // Kind colours are looked up by the exact stored kind text, leading blank included.
    EXPECT_EQ(kindColour(" GAS"), 0x0000FFu);
    EXPECT_EQ(kindColour("SOLID"), 0xFF0000u);
    EXPECT_EQ(kindColour("LIQUID"), 0xFFFF00u);
    EXPECT_EQ(kindColour("ARTIFICIALLY PREPARED"), 0xFFFFFFu);
}
