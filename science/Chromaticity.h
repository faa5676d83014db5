#pragma once
// Colour science of the chromaticity window: the colour-matching table, colours of
// chromaticities and black bodies, and the pixels of its four pictures. Pixels are
// computed here; the window only paints them.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace science::cie {

// CIE 1931 2-degree x, y, z functions, 380 to 780 nm by 5 nm, as 243 numbers.
extern const char* const kColourMatchingText;

constexpr int kSamples = 81;
using Table = std::array<std::array<float, kSamples>, 3>;   // [channel][sample]

// Reads the numbers in order, channel fastest, each the leading number of the text
// between two commas; stops after the last sample or when no comma is left.
Table getArray(const QString& text, int lastSample = kSamples - 1, int lastChannel = 2);
const Table& colourMatching();

struct Chromaticity {
    double x = 0, y = 0, z = 0;
};
struct Primaries {
    Chromaticity red{0.64, 0.33, 0.03};
    Chromaticity green{0.29, 0.60, 0.11};
    Chromaticity blue{0.15, 0.06, 0.79};
};
struct Pixel {
    int x = 0, y = 0;
    bool operator==(const Pixel&) const = default;
};

// 0xRRGGBB.
uint32_t ChromaticityToColour(const Primaries& primaries, double x, double y, double z);
Chromaticity BlackbodyChromaticity(const Table& cmf, double kelvin);
// Points of samples 0 to 60 (380 to 680 nm).
std::vector<Pixel> SpectralLocus(const Table& cmf);
// Column round(200 x), row round(200 (1 - y)), halves to even.
Pixel chromaticityPixel(double x, double y);
// The pixels of one outline segment, walked along the steeper axis.
std::vector<Pixel> segmentPixels(Pixel from, Pixel to);
// Alternate (even-odd) fill rule on the pixel's centre.
bool insidePolygon(const std::vector<Pixel>& polygon, Pixel p);

struct ColouredPixel {
    int x = 0, y = 0;
    uint32_t rgb = 0;
};
// Mode 0: the region under the locus filled pixel by pixel.
std::vector<ColouredPixel> diagramPixels(const Primaries& primaries, const Table& cmf);
// Mode 1: the locus outline and the primaries' triangle.
std::vector<ColouredPixel> gamutPixels(const Primaries& primaries, const Table& cmf);
// Mode 2: the polyline of one channel, from (0, 200) through the 81 samples.
std::vector<Pixel> matchingCurve(const Table& cmf, int channel);
// Mode 3: the colour of each column 0 to width.
std::vector<uint32_t> hotObjectColumns(const Primaries& primaries, const Table& cmf, int width);

}   // namespace science::cie
