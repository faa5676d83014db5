#include "PlotGrid.h"

#include "Numeric.h"

#include <algorithm>
#include <cmath>

namespace expr {

namespace {

int percent(int i, int n) { return int(std::nearbyint(double(i) / n * 100)); }

// The value stored for one point: a hole for an evaluation error (cleared for the next
// point) or for z <= 0 on a log scale.
double pointValue(CExpression& expression, double x, double y, bool logScale, double& z)
{
    if (const auto n = toNumber(expression.Value(x, y))) z = *n;
    if (expression.ErrorCode() != 0) {
        expression.ClearError();
        return kHole;
    }
    if (!logScale) return z;
    return z > 0 ? std::log(z) / numeric::kLn10 : kHole;
}

} // namespace

int levelOf(double z, double zmin, double zmax, int levels, int previous)
{
    int level = previous;
    if (zmax != zmin) {
        if (const auto r = roundToLong((z - zmin) / (zmax - zmin) * levels)) level = *r;
    }
    return std::clamp(level, 1, levels);
}

void PlotGrid::compute(CExpression& expression, const GridSpec& spec, const Progress& progress)
{
    spec_ = spec;
    zmin_ = kExtreme;
    zmax_ = -kExtreme;
    const int nx = std::max(spec.nx, 0);
    const int ny = std::max(spec.ny, 0);
    z_.resize(std::size_t(nx) * ny);
    double z = 0;
    double* out = z_.data();
    for (int i = 1; i <= nx; ++i) {
        progress(percent(i, nx));
        const double x = spec.x0 + (i - 1) * spec.dx;
        for (int j = 1; j <= ny; ++j) {
            const double v = std::clamp(pointValue(expression, x, spec.y0 + (j - 1) * spec.dy, spec.logScale, z),
                                        -kExtreme, kExtreme);
            zmin_ = std::min(zmin_, v);
            zmax_ = std::max(zmax_, v);
            *out++ = v;
        }
    }
}

QImage PlotGrid::draw(const std::vector<QRgb>& scale, QRgb hole, const Progress& progress) const
{
    if (spec_.nx < 2 || spec_.ny < 2) return {};
    QImage image(spec_.nx - 1, spec_.ny - 1, QImage::Format_RGB32);
    const int levels = int(scale.size());
    int level = 0;
    for (int i = 1; i < spec_.nx; ++i) {
        progress(percent(i, spec_.nx));
        const double* column = z_.data() + std::size_t(i - 1) * spec_.ny;
        for (int j = 2; j <= spec_.ny; ++j) {
            const double v = column[j - 1];
            level = levelOf(v, zmin_, zmax_, levels, level);
            reinterpret_cast<QRgb*>(image.scanLine(spec_.ny - j))[i - 1] = v == kHole ? hole : scale[level - 1];
        }
    }
    return image;
}

MapScale PlotGrid::mapScale() const
{
    return {spec_.x0, spec_.y0 + spec_.ny * spec_.dy, (spec_.nx - 1) * spec_.dx, -(spec_.ny - 1) * spec_.dy};
}

} // namespace expr
