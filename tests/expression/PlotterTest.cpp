// The plotter's rules without its window: number format, grid boxes, colour scale,
// the two passes of "Calculate" and the read-outs.
#include "MathGridModel.h"
#include "PlotNumber.h"

#include <gtest/gtest.h>

using namespace expr;

namespace {

// Reads the line-count box of an axis, where 0 is x and 1 is y, through the same box numbering the
// grid uses.
QString lines(const MathGridModel& m, int axis) { return m.grid.text(GridInfo::box(axis, GridInfo::Lines)); }
QString spacing(const MathGridModel& m, int axis) { return m.grid.text(GridInfo::box(axis, GridInfo::Spacing)); }

// Fills minimum, maximum and line count for the first axisCount axes. The line count is written
// last, after the range it divides.
void setGrid(MathGridModel& m, const char* min, const char* max, const char* count, int axisCount = 2)
{
    for (int axis = 0; axis < axisCount; ++axis) {
        m.grid.setText(GridInfo::box(axis, GridInfo::Minimum), QString::fromLatin1(min));
        m.grid.setText(GridInfo::box(axis, GridInfo::Maximum), QString::fromLatin1(max));
        m.grid.setText(GridInfo::box(axis, GridInfo::Lines), QString::fromLatin1(count));
    }
}

// Runs a calculation and drops every progress caption. Success is nullopt; a refusal is its
// message text.
std::optional<QString> calculate(MathGridModel& m)
{
    return m.calculate([](const QString&) {});
}

// The number of decimals shrinks as the magnitude grows, and exponent form starts by 123456. Zero
// gives "0.000", while 1e-21 gives "0.0000" and negatives keep their sign.
TEST(PlotNumber, BandsByPowerOfTen)
{
    // 4.0f / 99 is the spacing of 100 lines over -2 to 2, which has 99 gaps; it is the same
    // "0.0404" that the loaded plotter shows.
    const std::pair<double, const char*> cases[] = {
        {0, "0.000"},       {4.0f / 99, "0.0404"}, {10, "10.0000"},   {9.99, "9.9900"},     {55.555, "55.56"},
        {100, "100.0"},     {150, "150"},          {1000, "1000"},    {12345.6, "12346"},   {123456, "1.23E+05"},
        {1e20, "1.00E+20"}, {-2.5, "-2.5000"},     {1e-21, "0.0000"}, {-1e20, "-1.00E+20"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(plotNumber(value).toStdString(), text) << value;
}

// Each key is judged against the text already in the box, not on its own: '.' is taken after "15"
// but refused after "1.5", and 'E' is refused in an empty box. Backspace (8), Enter (13), ',' and
// digits pass, while other letters and space are refused.
TEST(GridInfo, KeyFilterLooksAtTheTextBeforeTheKey)
{
    struct Key {
        const char* text;
        char16_t key;
        bool accepted;
    };
    const Key keys[] = {
        {"1.5", u'.', false}, {"15", u'.', true},  {"", u'E', false}, {"1", u'e', true},    {"1E5", u'E', false},
        {"-1", u'-', false},  {"1E-", u'-', true}, {"", u'-', true},  {"-1E", u'-', false}, {"12", u'x', false},
        {"12", u' ', false},  {"12", 8, true},     {"12", 13, true},  {"12", u',', true},   {"12", u'7', true},
    };
    for (const Key& k : keys)
        EXPECT_EQ(GridInfo::acceptsKey(QString::fromLatin1(k.text), QChar(k.key)), k.accepted)
            << k.text << " + " << char(k.key);
}

// Spacing follows (maximum - minimum) / (lines - 1): -5 to 5 with 21 lines gives 10 / 20 = 0.5,
// shown as "0.5000". In the other direction, a spacing of 0.25 gives 10 / 0.25 + 1 = 41 lines.
TEST(GridInfo, SpacingAndLineCountFollowEachOther)
{
    GridInfo g;
    const int xMin = GridInfo::box(0, GridInfo::Minimum), xMax = GridInfo::box(0, GridInfo::Maximum);
    const int xSpacing = GridInfo::box(0, GridInfo::Spacing), xLines = GridInfo::box(0, GridInfo::Lines);
    g.setText(xMin, QStringLiteral("-5"));
    g.setText(xMax, QStringLiteral("5"));
    g.setText(xLines, QStringLiteral("21"));
    EXPECT_EQ(g.text(xSpacing), QStringLiteral("0.5000"));
    g.setText(xSpacing, QStringLiteral("0.25"));
    EXPECT_EQ(g.text(xLines), QStringLiteral("41"));
    // With the maximum at or below the minimum, no spacing can be derived and the box is cleared.
    g.setText(xMax, QStringLiteral("-6"));
    EXPECT_EQ(g.text(xSpacing), QString()) << "maximum not above minimum";
    g.setText(xMax, QStringLiteral("5"));
    // 2.5 lines rounds to 2, so spacing becomes 10 / (2 - 1) = 10.
    g.setText(xLines, QStringLiteral("2.5"));
    EXPECT_EQ(g.text(xLines), QStringLiteral("2")) << "rewritten rounded, halves to even";
    EXPECT_EQ(g.text(xSpacing), QStringLiteral("10.0000"));
    // A zero spacing empties the line box instead of dividing by zero.
    g.setText(xSpacing, QStringLiteral("0"));
    EXPECT_EQ(g.text(xLines), QString());
    // Unfinished numbers change nothing else; nothing typed can break the boxes.
    g.setText(xLines, QStringLiteral("11"));
    // Every half-typed or extreme text goes into spacing, lines and minimum in turn. The test only
    // needs these calls to finish and the y boxes to stay empty.
    for (const char* text : {"1E", "-", "", "1e-", "abc", "1E308", "-1E308", "99999999999999", ","}) {
        g.setText(xSpacing, QString::fromLatin1(text));
        g.setText(xLines, QString::fromLatin1(text));
        g.setText(xMin, QString::fromLatin1(text));
    }
    // y boxes are untouched by x changes.
    EXPECT_EQ(g.text(GridInfo::box(1, GridInfo::Spacing)), QString());
}

// With 100 levels, Rainbow runs through four stretches of 25 levels. Within a stretch, one channel
// moves 255 / 26 per level, so index 24 ends just short of full cyan and index 25 starts the next
// stretch.
TEST(ColourScale, RainbowLevelsFollowTheFourStretches)
{
    ColourSwatches s;
    s.applyScheme(Scheme::Rainbow);
    const auto scale = buildScale(s, 100);
    ASSERT_EQ(scale.size(), 100u);
    EXPECT_EQ(scale[0], qRgb(0, 0, 255));
    EXPECT_EQ(scale[24], qRgb(0, 235, 255)) << "255 * 24 / 26 = 235.4";
    EXPECT_EQ(scale[25], qRgb(0, 255, 245)) << "cyan towards green, 255 / 26 = 9.8 off";
    EXPECT_EQ(scale[99], qRgb(255, 10, 0)) << "yellow towards red, 25 / 26 of the way";
}

// Two-colour linear mixing ignores swatch 1 (here 9) and puts the average of the ends, (0 + 255) /
// 2 = 127.5, in the middle, rounded to 128. The middle swatches 1 and 3 are hidden.
TEST(ColourScale, TwoColourLinearAveragesTheEndsHalvesToEven)
{
    ColourSwatches s;
    s.colour = {qRgb(0, 0, 0), qRgb(9, 9, 9), qRgb(255, 255, 255), 0, 0};
    s.setMixing(Mixing::TwoLinear);
    const auto scale = buildScale(s, 4);
    const int expected[] = {0, 43, 170, 213};   // middle colour 127.5 -> 128
    for (int i = 0; i < 4; ++i) EXPECT_EQ(qRed(scale[i]), expected[i]) << "level " << i + 1;
    EXPECT_FALSE(s.visible(1));
    EXPECT_FALSE(s.visible(3));
}

// A scheme can bring its own manual colours. Choosing the manual mix again recomputes swatches 3
// and 4 and overwrites the scheme's colour. Reverse swaps swatches 0 with 2 and 3 with 4.
TEST(ColourScale, SchemesManualMixAndReverse)
{
    ColourSwatches s;
    s.applyScheme(Scheme::Fiery);
    EXPECT_EQ(s.mixing, Mixing::ThreeManual);
    EXPECT_EQ(s.colour[3], qRgb(255, 0, 0)) << "the scheme's own colour, not the derived one";
    EXPECT_TRUE(s.visible(4));
    s.setMixing(Mixing::ThreeManual);
    EXPECT_EQ(s.colour[3], qRgb(255, 255, 255)) << "choosing the manual mix derives 3 and 4";
    s.applyScheme(Scheme::Marine);
    EXPECT_EQ(s.mixing, Mixing::ThreeLinear);
    EXPECT_FALSE(s.visible(3));
    const auto before = s.colour;
    s.reverse();
    EXPECT_EQ(s.colour[0], before[2]);
    EXPECT_EQ(s.colour[2], before[0]);
    EXPECT_EQ(s.colour[3], before[4]);
}

// rebuildScale rewrites unreadable or out-of-range level text to "100": 1, 250, -3, 1E9, letters
// and empty text are all replaced. 2 and 200 are kept as given.
TEST(ColourScale, LevelsOutsideTheRangeBecomeOneHundred)
{
    MathGridModel m;
    for (const char* text : {"1", "250", "abc", "", "-3", "1E9"}) {
        m.levelsText = QString::fromLatin1(text);
        m.rebuildScale();
        EXPECT_EQ(m.levelsText, QStringLiteral("100")) << text;
        EXPECT_EQ(m.scale.size(), 100u);
    }
    m.levelsText = QStringLiteral("2");
    m.rebuildScale();
    EXPECT_EQ(m.scale.size(), 2u);
    m.levelsText = QStringLiteral("200");
    m.rebuildScale();
    EXPECT_EQ(m.scale.size(), 200u);
}

// The fraction of the range times the level count is rounded half to even and kept within 1 to
// 100. So 0.025 * 100 = 2.5 becomes 2, and 0 becomes 1. When minimum equals maximum, the last
// argument (the previous level) is returned instead, raised to 1 if it is 0.
TEST(Levels, RoundHalvesToEvenAndStayWithinTheScale)
{
    EXPECT_EQ(levelOf(0, 0, 1, 100, 0), 1);
    EXPECT_EQ(levelOf(1, 0, 1, 100, 0), 100);
    EXPECT_EQ(levelOf(0.025, 0, 1, 100, 0), 2) << "2.5 -> 2";
    EXPECT_EQ(levelOf(0.035, 0, 1, 100, 0), 4) << "3.5 -> 4";
    EXPECT_EQ(levelOf(5, 5, 5, 100, 0), 1) << "equal extremes keep the previous level, 0 becomes 1";
    EXPECT_EQ(levelOf(5, 5, 5, 100, 7), 7);
}

// load sets the starting expression, both ranges, both line counts and a 100-level Rainbow scale.
TEST(Plotter, OpensOnArcCosineWithOneHundredLinesAndRainbow)
{
    MathGridModel m;
    m.load();
    EXPECT_EQ(m.expression, QStringLiteral("ACOS(X*Y)"));
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_EQ(m.grid.text(GridInfo::box(axis, GridInfo::Minimum)), QStringLiteral("-2"));
        EXPECT_EQ(m.grid.text(GridInfo::box(axis, GridInfo::Maximum)), QStringLiteral("2"));
        EXPECT_EQ(lines(m, axis), QStringLiteral("100"));
        EXPECT_EQ(spacing(m, axis), QStringLiteral("0.0404"));
    }
    EXPECT_EQ(m.levelsText, QStringLiteral("100"));
    EXPECT_EQ(m.scale.size(), 100u);
    EXPECT_EQ(m.scale.front(), qRgb(0, 0, 255));
    // The chosen equation narrows the range but keeps 100 lines, so the spacing halves from 0.0404
    // to 0.0202.
    m.chooseEquation(1);
    EXPECT_EQ(lines(m, 0), QStringLiteral("100")) << "line counts stay";
    EXPECT_EQ(spacing(m, 0), QStringLiteral("0.0202"));
}

// The length check comes first: "x+" plus 199 digits is 201 characters.
TEST(Plotter, RefusesLongOrBadExpressionsAndTooManyPoints)
{
    MathGridModel m;
    m.load();
    m.expression = QStringLiteral("x+") + QString(199, u'1');
    EXPECT_EQ(calculate(m), QStringLiteral("Expression cannot have more than 200 characters"));
    for (const char* bad : {"x+", "sin x", "x * 1e10", ""}) {
        m.expression = QString::fromLatin1(bad);
        EXPECT_EQ(calculate(m), QStringLiteral("Error in expression")) << bad;
    }
    m.expression = QStringLiteral("x*y");
    // 1001 × 1000 = 1,001,000 points exceeds the limit, so the calculation is refused before any
    // map is drawn. 1000 × 1000 passes and gives a 999 × 999 map, one pixel per cell between
    // neighbouring lines.
    m.grid.setText(GridInfo::box(0, GridInfo::Lines), QStringLiteral("1001"));
    m.grid.setText(GridInfo::box(1, GridInfo::Lines), QStringLiteral("1000"));
    const auto refused = calculate(m);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, QStringLiteral("too many data points.  The total number of points cannot exceed 1,000,000 "
                                       "points.  Please reduce the number of rows or columns."));
    EXPECT_TRUE(m.map.isNull()) << "nothing drawn";
    m.grid.setText(GridInfo::box(0, GridInfo::Lines), QStringLiteral("1000"));
    EXPECT_EQ(calculate(m), std::nullopt);
    EXPECT_EQ(m.map.size(), QSize(999, 999));
}

// A loaded plotter that plots an expression over the same range both ways.
class PlotterGrid : public testing::Test {
protected:
    // Each test starts from the loaded defaults and changes only what plot sets.
    PlotterGrid() { m.load(); }

    void plot(const char* expression, const char* min, const char* max, const char* count)
    {
        m.expression = QString::fromLatin1(expression);
        setGrid(m, min, max, count);
        // Keeps every caption so tests can check the progress sequence. A refusal fails the test
        // here.
        ASSERT_EQ(m.calculate([&](const QString& c) { captions.push_back(c); }), std::nullopt);
    }

    MathGridModel m;
    std::vector<QString> captions;
};

// 21 lines over -5 to 5 are 0.5 apart, so grid column 11 is x = -5 + 10 × 0.5 = 0 and the division
// fails along it. The extremes are sin(0.5) / 0.5 ≈ 0.9589 and sin(4.5) / 4.5 ≈ -0.2172.
TEST_F(PlotterGrid, DivisionByZeroLeavesAColumnOfHoles)
{
    m.holeColour = qRgb(1, 2, 3);
    plot("sin(x)/x", "-5", "5", "21");
    // Column 11 is x = 0; image column i - 1 shows grid column i.
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(m.map.pixel(10, row), m.holeColour);
        EXPECT_NE(m.map.pixel(9, row), m.holeColour);
    }
    EXPECT_EQ(captions.front(), QStringLiteral("Calculating Grid..."));
    EXPECT_EQ(captions[1], QStringLiteral("Calculating Grid... 5 % Done"));
    EXPECT_EQ(captions[22], QStringLiteral("Drawing plot... 5 % Done"));
    EXPECT_EQ(captions.back(), QStringLiteral("Create Grid from Math Function"));
    EXPECT_EQ(m.zInfo, QStringLiteral("Z Maximum = 0.9589\nZ Minimum = -0.2172"));
}

TEST_F(PlotterGrid, LogScaleMakesHolesWhereZIsNotPositive)
{
    // With log scale, z is plotted as log10(z), and a z at or below zero leaves a hole. The
    // largest value is log10(4) ≈ 0.6021, at x = y = ±2.
    m.logScale = true;
    plot("x*y", "-2", "2", "5");
    // Image rows run from y = 2 (top) down; columns from x = -2.
    const QRgb hole = m.holeColour;
    EXPECT_NE(m.map.pixel(0, 3), hole) << "x = -2, y = -1: z = 2";
    EXPECT_EQ(m.map.pixel(0, 0), hole) << "x = -2, y = 2";
    EXPECT_EQ(m.map.pixel(3, 3), hole) << "x = 1, y = -1";
    EXPECT_NE(m.map.pixel(3, 0), hole) << "x = 1, y = 2";
    EXPECT_EQ(m.zInfo, QStringLiteral("Z Maximum = 0.6021\nZ Minimum = 0.000")) << "log10(1) at x = y = 1";
}

TEST_F(PlotterGrid, ExtremesAreClampedAtOneE20)
{
    // x × 1e300 reaches ±1e300, but the read-out shows ±1.00E+20. A constant has equal extremes,
    // so every cell falls back to level 1.
    plot("x * 1.0E300", "-1", "1", "3");
    EXPECT_EQ(m.zInfo, QStringLiteral("Z Maximum = 1.00E+20\nZ Minimum = -1.00E+20"));
    plot("7", "-1", "1", "3");
    EXPECT_EQ(m.map.pixel(0, 0), m.scale.front()) << "a constant takes level 1";
}

TEST_F(PlotterGrid, MapScaleHasYGrowingUpwards)
{
    // The map's user scale puts y = top at the first row and gives a negative height, so y grows
    // upwards. The cell starting at x = 9 on a 0-to-10 range is 9 / 10 × 100 = level 90.
    plot("x", "0", "10", "11");
    ASSERT_TRUE(m.mapScale.has_value());
    EXPECT_DOUBLE_EQ(m.mapScale->left, 0);
    EXPECT_DOUBLE_EQ(m.mapScale->width, 10);
    EXPECT_DOUBLE_EQ(m.mapScale->top, 11);
    EXPECT_DOUBLE_EQ(m.mapScale->height, -10);
    EXPECT_EQ(m.map.pixel(0, 0), m.scale.front());
    EXPECT_EQ(m.map.pixel(9, 0), m.scale[89]) << "x = 9 of 0 to 10: level 90";
}

// The first variable of the expression takes the first coordinate, so "y" alone shows z = 3 for
// (3, 7). A failed division reads "undefined", a text result gives nullopt, and a level read-out
// shows 42 for 42.5.
TEST(Plotter, ReadOuts)
{
    MathGridModel m;
    m.load();
    m.expression = QStringLiteral("y");
    EXPECT_EQ(m.readout(3, 7), QStringLiteral("x = 3, y = 7, z = 3.0000")) << "y alone is the first variable";
    m.expression = QStringLiteral("1/x");
    EXPECT_EQ(m.readout(0, 0.1), QStringLiteral("x = 0, y = 0.1, z = undefined"));
    EXPECT_EQ(m.readout(0.5, 0), QStringLiteral("x = 0.5, y = 0, z = 2.0000"));
    m.expression = QStringLiteral("x & \"a\"");
    EXPECT_EQ(m.readout(1, 1), std::nullopt) << "a text z leaves the label as it is";
    EXPECT_EQ(MathGridModel::levelReadout(42.5), QStringLiteral("Level 42"));
}

}   // namespace
