/*
 * Builds a colour scale of levels from five swatches. The linear mixes run two stretches through
 * the middle swatch, which is averaged from the ends for the two-colour mix. The automatic and
 * manual mixes run four stretches through swatches 3 and 4, which the automatic mix derives as
 * channel-wise maxima. The schemes set the colours and the mixing together.
 */
#include "ColourScale.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace expr {

namespace {

using Parts = std::array<int, 3>;

Parts parts(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

// Channel-wise maximum of red, green and blue.
Parts larger(const Parts& a, const Parts& b)
{
    return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::max(a[2], b[2])};
}

QRgb larger(QRgb a, QRgb b)
{
    const Parts p = larger(parts(a), parts(b));
    return qRgb(p[0], p[1], p[2]);
}

// One stretch of levels [first, last] from colour `from` towards `to`: part =
// from + (to - from) * step / divisor, with step running from `firstStep`.
void stretch(std::vector<QRgb>& scale, int first, int last, int firstStep, int divisor, const Parts& from,
             const Parts& to)
{
    // The product is taken in int before the division in double, then rounded half to even and
    // clamped to 0..255. For 4 levels, linear makes level 1 exactly the first colour and level 2 a
    // third of the way to the middle one.
    for (int level = first; level <= last; ++level) {
        const int step = firstStep + (level - first);
        int p[3];
        for (int k = 0; k < 3; ++k)
            p[k] =
                std::clamp(tz::roundHalfEven(from[k] + double((to[k] - from[k]) * step) / divisor).value_or(0), 0, 255);
        scale[level - 1] = qRgb(p[0], p[1], p[2]);
    }
}

// c1 is taken by value, so averaging never changes the swatch. Ends of 0 and 255 give 127.5, which
// rounds to 128. Each half has divisor length + 1, so the last swatch itself is never reached.
void linear(std::vector<QRgb>& scale, int levels, Parts c0, Parts c1, const Parts& c2, bool average)
{
    if (average)
        for (int k = 0; k < 3; ++k) c1[k] = tz::roundHalfEven((c0[k] + c2[k]) / 2.0).value_or(0);
    const int h = levels / 2;
    stretch(scale, 1, h, 0, h + 1, c0, c1);
    stretch(scale, h + 1, levels, 1, levels - h + 1, c1, c2);
}

// For 10 levels: h = 5, q = 2, e = 7. The stretches cover 1..2, 3..5, 6..7 and 8..10, and only the
// first starts at step 0, so level 1 is exactly swatch 0.
void fourStretches(std::vector<QRgb>& scale, int levels, const std::array<Parts, 5>& c)
{
    const int h = levels / 2;
    const int q = h / 2;
    const int e = h + (levels - h) / 2;
    stretch(scale, 1, q, 0, q + 1, c[0], c[3]);
    stretch(scale, q + 1, h, 1, h - q + 1, c[3], c[1]);
    stretch(scale, h + 1, e, 1, e - h + 1, c[1], c[4]);
    stretch(scale, e + 1, levels, 1, levels - e + 1, c[4], c[2]);
}

}   // namespace

void ColourSwatches::applyScheme(Scheme scheme)
{
    // The mixing comes first: the manual mix derives swatches 3 and 4, which the
    // scheme's own colours then replace.
    switch (scheme) {
    case Scheme::Rainbow:
        setMixing(Mixing::ThreeAutomatic);
        colour = {qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0), colour[3], colour[4]};
        break;
    case Scheme::Fiery:
        setMixing(Mixing::ThreeManual);
        colour = {qRgb(255, 255, 0), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};
        break;
    case Scheme::Earth:
        setMixing(Mixing::ThreeManual);
        colour = {qRgb(0, 0, 128), qRgb(0, 128, 0), qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(128, 64, 64)};
        break;
    case Scheme::Marine:
        setMixing(Mixing::ThreeLinear);
        colour = {qRgb(128, 128, 255), qRgb(0, 100, 100), qRgb(255, 255, 128), colour[3], colour[4]};
        break;
    }
}

// Only the manual mix stores swatches 3 and 4 here; the automatic mix derives them in buildScale
// without storing them.
void ColourSwatches::setMixing(Mixing m)
{
    mixing = m;
    if (m != Mixing::ThreeManual) return;
    colour[3] = larger(colour[0], colour[1]);
    colour[4] = larger(colour[1], colour[2]);
}

// Swatch 1 is hidden for the two-colour mix, whose middle is averaged; swatches 3 and 4 are shown
// only for the manual mix.
bool ColourSwatches::visible(int swatch) const
{
    if (swatch == 1) return mixing != Mixing::TwoLinear;
    if (swatch >= 3) return mixing == Mixing::ThreeManual;
    return true;
}

// Swapping the ends and the two intermediate swatches runs the scale backwards.
void ColourSwatches::reverse()
{
    std::swap(colour[0], colour[2]);
    std::swap(colour[3], colour[4]);
}

std::vector<QRgb> buildScale(const ColourSwatches& swatches, int levels)
{
    std::vector<QRgb> scale(levels);
    std::array<Parts, 5> c;
    for (int i = 0; i < 5; ++i) c[i] = parts(swatches.colour[i]);
    switch (swatches.mixing) {
    case Mixing::TwoLinear:
    case Mixing::ThreeLinear: linear(scale, levels, c[0], c[1], c[2], swatches.mixing == Mixing::TwoLinear); break;
    case Mixing::ThreeAutomatic:
        c[3] = larger(c[0], c[1]);
        c[4] = larger(c[1], c[2]);
        [[fallthrough]];
    case Mixing::ThreeManual: fourStretches(scale, levels, c); break;
    }
    return scale;
}

// The leading number is rounded half to even, so "2.5" gives 2. A text with no number, or a value
// outside 2..200, gives 100.
int levelsFromText(const QString& text)
{
    const auto whole = tz::roundHalfEven(tz::leadingNumber(text));
    if (!whole || *whole < kMinLevels || *whole > kMaxLevels) return kDefaultLevels;
    return *whole;
}

}   // namespace expr
