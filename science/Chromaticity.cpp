/*
 * Parses the colour-matching table once and turns chromaticities into 0xRRGGBB by solving for the
 * amounts of the three primaries. It also sums black-body spectra against the table and lays out
 * the four pictures on a 200-unit grid. Every coloured pixel goes through ChromaticityToColour.
 * Outlines come from SpectralLocus and segmentPixels, and filled areas come from fillRegion
 * testing grid points with insidePolygon.
 */
#include "science/Chromaticity.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"

namespace science::cie {
namespace {

// When tz::roundHalfEven gives no value, the sign of v picks -1000000 or 1000000, far off the
// 200-pixel picture.
int roundEven(double v)
{
    // Pixels are always small; anything else is out of every picture anyway.
    return tz::roundHalfEven(v).value_or(v < 0 ? -1000000 : 1000000);
}

// Raises the channel's share of the largest channel to the power 0.45. c equal to m gives 255; c
// half of m gives 255 * 0.732, which rounds to 187.
int channel(double c, double m) { return roundEven(255 * std::pow(c / m, 0.45)); }

// Samples x = k/200, y = l/200, which lands on column k, row 200 - l. Points are kept when their
// pixel centre falls inside the region.
void fillRegion(std::vector<ColouredPixel>& out, const Primaries& primaries, const std::vector<Pixel>& region)
{
    for (int l = 0; l < 200; ++l) {
        for (int k = 0; k < 200; ++k) {
            const double x = k / 200.0;
            const double y = l / 200.0;
            const Pixel p = chromaticityPixel(x, y);
            if (insidePolygon(region, p)) out.push_back({p.x, p.y, ChromaticityToColour(primaries, x, y, 1 - x - y)});
        }
    }
}

}   // namespace

// The table starts zeroed, so entries with no number read stay 0, and a number with no comma after
// it is not read. A lastChannel below 2 also shortens the stride: with 1, every two numbers make
// one sample.
Table getArray(const QString& text, int lastSample, int lastChannel)
{
    Table table{};
    int sample = 0;
    int ch = 0;
    qsizetype start = 0;
    while (sample <= lastSample && sample < kSamples) {
        const qsizetype comma = text.indexOf(QLatin1Char(','), start);
        if (comma < 0) break;
        table[static_cast<size_t>(ch)][static_cast<size_t>(sample)] =
            static_cast<float>(tz::leadingNumber(text.mid(start, comma - start)));
        start = comma + 1;
        if (++ch > std::min(lastChannel, 2)) {
            ch = 0;
            ++sample;
        }
    }
    return table;
}

const Table& colourMatching()
{
    static const Table table = getArray(QString::fromLatin1(kColourMatchingText));
    return table;
}

// Solves M (r, g, b) = (x, y, z), clamps each amount to 0..1, then divides by the largest so the
// brightest channel becomes 255. The 1e-10 floor keeps an all-zero result black. With the default
// primaries, red's own x, y, z give 0xFF0000.
uint32_t ChromaticityToColour(const Primaries& p, double x, double y, double z)
{
    // Columns of M are the primaries; Cramer's rule.
    const double a = p.red.x, b = p.green.x, c = p.blue.x;
    const double d = p.red.y, e = p.green.y, f = p.blue.y;
    const double g = p.red.z, h = p.green.z, i = p.blue.z;
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    double r = (x * (e * i - f * h) - b * (y * i - f * z) + c * (y * h - e * z)) / det;
    double gr = (a * (y * i - f * z) - x * (d * i - f * g) + c * (d * z - y * g)) / det;
    double bl = (a * (e * z - y * h) - b * (d * z - y * g) + x * (d * h - e * g)) / det;
    r = std::clamp(r, 0.0, 1.0);
    gr = std::clamp(gr, 0.0, 1.0);
    bl = std::clamp(bl, 0.0, 1.0);
    const double m = std::max({1e-10, r, gr, bl});
    return static_cast<uint32_t>(channel(r, m) << 16 | channel(gr, m) << 8 | channel(bl, m));
}

// Trapezoid sum from 380 to 780 nm, with half weight at the two ends. The sums are divided by the
// largest, not by their total, so one component is 1. A zero or non-number largest gives all
// zeros, which ChromaticityToColour makes black.
Chromaticity BlackbodyChromaticity(const Table& cmf, double kelvin)
{
    constexpr double c1 = 3.74183e-16;
    constexpr double c2 = 14390158.98805;
    double sum[3] = {0, 0, 0};
    for (int a = 0; a < kSamples; ++a) {
        const double lambda = 380 + 5 * a;
        const double exitance = c1 * std::pow(lambda, -5) / (std::exp(c2 / (lambda * kelvin)) - 1);
        const double w = (a == 0 || a == kSamples - 1) ? 0.5 : 1;
        for (int ch = 0; ch < 3; ++ch) sum[ch] += w * exitance * cmf[ch][a];
    }
    const double largest = std::max({sum[0], sum[1], sum[2]});
    if (!(largest > 0)) return {};
    return {sum[0] / largest, sum[1] / largest, sum[2] / largest};
}

std::vector<Pixel> SpectralLocus(const Table& cmf)
{
    std::vector<Pixel> points;
    for (int i = 0; i <= 60; ++i) {
        const double s = double(cmf[0][i]) + cmf[1][i] + cmf[2][i];
        points.push_back({roundEven(200 * cmf[0][i] / s), roundEven(200 * (1 - cmf[1][i] / s))});
    }
    return points;
}

Pixel chromaticityPixel(double x, double y) { return {roundEven(200 * x), roundEven(200 * (1 - y))}; }

// Uses y = m x + b through both ends, stepped one pixel at a time along the longer axis, with both
// ends included. (0,0) to (4,2) gives m 0.5 and rows 0, 0, 1, 2, 2, halves rounding to even. Equal
// x gives slope 1000000, so the steep branch runs and (y - b)/m rounds back to that column.
std::vector<Pixel> segmentPixels(Pixel from, Pixel to)
{
    std::vector<Pixel> out;
    const double m = from.x == to.x ? 1000000.0 : double(from.y - to.y) / (from.x - to.x);
    const double b = to.y - m * to.x;
    if (std::abs(m) < 1) {
        const int step = to.x >= from.x ? 1 : -1;
        for (int x = from.x; x != to.x + step; x += step) out.push_back({x, roundEven(b + m * x)});
    } else {
        const int step = to.y >= from.y ? 1 : -1;
        for (int y = from.y; y != to.y + step; y += step) out.push_back({roundEven((y - b) / m), y});
    }
    return out;
}

// The ray runs right from a centre at half-integer height, so no integer vertex lies on it.
// Horizontal edges fail the straddle test before any division by zero. An empty polygon gives
// false.
bool insidePolygon(const std::vector<Pixel>& polygon, Pixel p)
{
    const double px = p.x + 0.5;
    const double py = p.y + 0.5;
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Pixel& a = polygon[i];
        const Pixel& b = polygon[j];
        if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * double(b.x - a.x) / double(b.y - a.y)) inside = !inside;
    }
    return inside;
}

std::vector<ColouredPixel> diagramPixels(const Primaries& primaries, const Table& cmf)
{
    std::vector<Pixel> locus = SpectralLocus(cmf);
    locus.resize(60);   // 380 to 675 nm, closed back to 380 nm
    std::vector<ColouredPixel> out;
    fillRegion(out, primaries, locus);
    return out;
}

std::vector<ColouredPixel> gamutPixels(const Primaries& primaries, const Table& cmf)
{
    const std::vector<Pixel> locus = SpectralLocus(cmf);
    std::vector<ColouredPixel> out;
    for (size_t i = 0; i < locus.size(); ++i) {
        for (const Pixel& p : segmentPixels(locus[i], locus[(i + 1) % locus.size()])) {
            const double x = p.x / 200.0;
            const double y = 1 - p.y / 200.0;
            out.push_back({p.x, p.y, ChromaticityToColour(primaries, x, y, 1 - x - y)});
        }
    }
    const std::vector<Pixel> triangle = {chromaticityPixel(primaries.red.x, primaries.red.y),
                                         chromaticityPixel(primaries.green.x, primaries.green.y),
                                         chromaticityPixel(primaries.blue.x, primaries.blue.y)};
    fillRegion(out, primaries, triangle);
    return out;
}

std::vector<Pixel> matchingCurve(const Table& cmf, int ch)
{
    std::vector<Pixel> points{{0, 200}};
    for (int i = 0; i < kSamples; ++i) points.push_back({4 * i, roundEven(200 - 100 * double(cmf[ch][i]))});
    return points;
}

// Produces width + 1 colours, from 1000 K at column 0 to 11000 K at column width: width 100 puts
// 6000 K at column 50.
std::vector<uint32_t> hotObjectColumns(const Primaries& primaries, const Table& cmf, int width)
{
    std::vector<uint32_t> columns;
    if (width <= 0) return columns;
    for (int c = 0; c <= width; ++c) {
        const Chromaticity k = BlackbodyChromaticity(cmf, 10000.0 * c / width + 1000);
        columns.push_back(ChromaticityToColour(primaries, k.x, k.y, k.z));
    }
    return columns;
}

}   // namespace science::cie
