#include <gtest/gtest.h>

#include <set>

#include "science/Chromaticity.h"

using namespace science::cie;

namespace {
uint32_t rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
}   // namespace

TEST(ColourMatching, TheTextHoldsTheTellingRows)
{
    const Table& t = colourMatching();
    struct Row {
        int nm;
        float x, y, z;
    };
    const Row rows[] = {{380, 0.0014f, 0.0000f, 0.0065f}, {445, 0.3481f, 0.0298f, 1.7826f},
                        {555, 0.5121f, 1.0000f, 0.0057f}, {600, 1.0622f, 0.6310f, 0.0008f},
                        {680, 0.0468f, 0.0170f, 0.0000f}, {780, 0.0f, 0.0f, 0.0f}};
    for (const Row& r : rows) {
        const int i = (r.nm - 380) / 5;
        EXPECT_FLOAT_EQ(t[0][i], r.x) << r.nm;
        EXPECT_FLOAT_EQ(t[1][i], r.y) << r.nm;
        EXPECT_FLOAT_EQ(t[2][i], r.z) << r.nm;
    }
    EXPECT_EQ(QString::fromLatin1(kColourMatchingText).count(QLatin1Char(',')), 243);
}

TEST(ColourMatching, GetArrayReadsChannelFastestAndStopsWhereTheTextEnds)
{
    // Two samples of three channels, then a short text whose last number has no comma.
    const Table a = getArray(QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8,"), 1, 2);
    EXPECT_FLOAT_EQ(a[0][0], 1);
    EXPECT_FLOAT_EQ(a[2][0], 3);
    EXPECT_FLOAT_EQ(a[0][1], 4);
    EXPECT_FLOAT_EQ(a[2][1], 6);
    EXPECT_FLOAT_EQ(a[0][2], 0);   // past the last sample asked for
    const Table b = getArray(QStringLiteral("0.5, x, 2"), 80, 2);
    EXPECT_FLOAT_EQ(b[0][0], 0.5f);
    EXPECT_FLOAT_EQ(b[1][0], 0);   // not a number: its leading number
    EXPECT_FLOAT_EQ(b[2][0], 0);   // no comma after it: not read
    const Table empty = getArray(QString(), 80, 2);
    EXPECT_FLOAT_EQ(empty[0][0], 0);
}

TEST(Chromaticity, PixelsRoundHalvesToEven)
{
    struct Case {
        double x, y;
        int px, py;
    };
    const Case cases[] = {{0.64, 0.33, 128, 134}, {0.0, 1.0, 0, 0},      {1.0, 0.0, 200, 200},
                          {0.0025, 0.5, 0, 100},  {0.0075, 0.5, 2, 100}, {0.29, 0.60, 58, 80}};
    for (const Case& c : cases) EXPECT_EQ(chromaticityPixel(c.x, c.y), (Pixel{c.px, c.py})) << c.x << ',' << c.y;
}

TEST(Chromaticity, ColoursOfPrimariesAndPointsOutsideTheTriangle)
{
    const Primaries p;
    struct Case {
        double x, y;
        uint32_t colour;
    };
    const Case cases[] = {
        {0.64, 0.33, rgb(255, 0, 0)},
        {0.29, 0.60, rgb(0, 255, 0)},
        {0.15, 0.06, rgb(0, 0, 255)},
        // Beyond red: green and blue come out negative and are clamped to 0.
        {0.73, 0.27, rgb(255, 0, 0)},
        // Beyond blue and green alike (spectral cyan): red is clamped.
        {0.05, 0.30, rgb(0, 237, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChromaticityToColour(p, c.x, c.y, 1 - c.x - c.y), c.colour) << c.x << ',' << c.y;
    // A zero point gives black, not a division by zero.
    EXPECT_EQ(ChromaticityToColour(p, 0, 0, 0), rgb(0, 0, 0));
}

TEST(Chromaticity, BlackBodiesRunFromRedOrangeToBluishWhite)
{
    const Primaries p;
    const std::vector<uint32_t> columns = hotObjectColumns(p, colourMatching(), 200);
    ASSERT_EQ(columns.size(), 201u);
    auto red = [](uint32_t c) { return int(c >> 16 & 0xFF); };
    auto green = [](uint32_t c) { return int(c >> 8 & 0xFF); };
    auto blue = [](uint32_t c) { return int(c & 0xFF); };
    // 1000 K: red full, green weak, blue none.
    EXPECT_EQ(red(columns.front()), 255);
    EXPECT_LT(green(columns.front()), 140);
    EXPECT_EQ(blue(columns.front()), 0);
    // 11000 K: blue strongest, red and green well up.
    EXPECT_EQ(blue(columns.back()), 255);
    EXPECT_GT(red(columns.back()), 150);
    EXPECT_GT(green(columns.back()), 190);
    EXPECT_EQ(columns.back(), [&] {
        const Chromaticity k = BlackbodyChromaticity(colourMatching(), 11000);
        return ChromaticityToColour(p, k.x, k.y, k.z);
    }());
    // Blue rises steadily with temperature.
    for (size_t c = 1; c < columns.size(); ++c) EXPECT_GE(blue(columns[c]), blue(columns[c - 1])) << c;
    EXPECT_TRUE(hotObjectColumns(p, colourMatching(), 0).empty());
}

TEST(Chromaticity, LocusOutlineAndFills)
{
    const Table& t = colourMatching();
    const std::vector<Pixel> locus = SpectralLocus(t);
    ASSERT_EQ(locus.size(), 61u);
    EXPECT_EQ(locus.front(), (Pixel{35, 200}));   // 380 nm: x 0.1741, y 0.0050
    EXPECT_EQ(locus.back(), (Pixel{147, 147}));   // 680 nm: x 0.7335, y 0.2665

    // Segments are unbroken along the steeper axis, in both directions.
    struct Seg {
        Pixel a, b;
        size_t count;
    };
    const Seg segs[] = {{{0, 0}, {10, 3}, 11}, {{10, 3}, {0, 0}, 11}, {{5, 5}, {5, 9}, 5},
                        {{5, 9}, {5, 5}, 5},   {{0, 0}, {2, 10}, 11}, {{7, 7}, {7, 7}, 1}};
    for (const Seg& s : segs) {
        const std::vector<Pixel> px = segmentPixels(s.a, s.b);
        ASSERT_EQ(px.size(), s.count);
        EXPECT_EQ(px.front(), s.a);
        EXPECT_EQ(px.back(), s.b);
        for (size_t i = 1; i < px.size(); ++i) {
            EXPECT_LE(std::abs(px[i].x - px[i - 1].x), 1);
            EXPECT_LE(std::abs(px[i].y - px[i - 1].y), 1);
        }
    }

    const Primaries p;
    const std::vector<ColouredPixel> diagram = diagramPixels(p, t);
    std::set<std::pair<int, int>> inside;
    for (const ColouredPixel& c : diagram) inside.insert({c.x, c.y});
    EXPECT_TRUE(inside.count({66, 134}));    // white point (0.33, 0.33)
    EXPECT_FALSE(inside.count({180, 20}));   // far outside the horseshoe
    EXPECT_FALSE(inside.count({5, 190}));
    const std::vector<ColouredPixel> gamut = gamutPixels(p, t);
    for (const ColouredPixel& c : gamut) {
        EXPECT_GE(c.x, 0);
        EXPECT_LE(c.x, 200);
    }
    EXPECT_LT(gamut.size(), diagram.size());

    const std::vector<Pixel> curve = matchingCurve(t, 1);
    ASSERT_EQ(curve.size(), 82u);
    EXPECT_EQ(curve[0], (Pixel{0, 200}));
    EXPECT_EQ(curve[1 + 35], (Pixel{140, 100}));   // 555 nm, y-bar 1.0
}

TEST(Chromaticity, EvenOddRule)
{
    // Where edges cross, the parts alternate between inside and outside.
    const std::vector<Pixel> triangle = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_TRUE(insidePolygon(triangle, {1, 1}));
    EXPECT_FALSE(insidePolygon(triangle, {8, 8}));
    EXPECT_FALSE(insidePolygon(triangle, {-1, 2}));
    const std::vector<Pixel> bow = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};   // crossing edges
    EXPECT_TRUE(insidePolygon(bow, {8, 4}));
    EXPECT_FALSE(insidePolygon(bow, {4, 0}));
}
