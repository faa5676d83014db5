#include "PlotGrid.h"

#include "Numeric.h"
#include "common/NumberText.h"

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

}   // namespace

int levelOf(double z, double zmin, double zmax, int levels, int previous)
{
    int level = previous;
    if (zmax != zmin) {
        if (const auto r = tz::roundHalfEven((z - zmin) / (zmax - zmin) * levels)) level = *r;
    }
    return std::clamp(level, 1, levels);
}

void PlotGrid::compute(CExpression& expression, const GridLayout& layout, const Progress& progress)
{
    layout_ = layout;
    zmin_ = kExtreme;
    zmax_ = -kExtreme;
    const int nx = std::max(layout.nx, 0);
    const int ny = std::max(layout.ny, 0);
    z_.resize(std::size_t(nx) * ny);
    double z = 0;
    double* out = z_.data();
    for (int i = 1; i <= nx; ++i) {
        progress(percent(i, nx));
        const double x = layout.x0 + (i - 1) * layout.dx;
        for (int j = 1; j <= ny; ++j) {
            const double v = std::clamp(pointValue(expression, x, layout.y0 + (j - 1) * layout.dy, layout.logScale, z),
                                        -kExtreme, kExtreme);
            zmin_ = std::min(zmin_, v);
            zmax_ = std::max(zmax_, v);
            *out++ = v;
        }
    }
}

QImage PlotGrid::draw(const std::vector<QRgb>& scale, QRgb hole, const Progress& progress) const
{
    if (layout_.nx < 2 || layout_.ny < 2) return {};
    QImage image(layout_.nx - 1, layout_.ny - 1, QImage::Format_RGB32);
    const int levels = int(scale.size());
    int level = 0;
    for (int i = 1; i < layout_.nx; ++i) {
        progress(percent(i, layout_.nx));
        const double* column = z_.data() + std::size_t(i - 1) * layout_.ny;
        for (int j = 2; j <= layout_.ny; ++j) {
            const double v = column[j - 1];
            level = levelOf(v, zmin_, zmax_, levels, level);
            reinterpret_cast<QRgb*>(image.scanLine(layout_.ny - j))[i - 1] = v == kHole ? hole : scale[level - 1];
        }
    }
    return image;
}

MapScale PlotGrid::mapScale() const
{
    return {layout_.x0, layout_.y0 + layout_.ny * layout_.dy, (layout_.nx - 1) * layout_.dx,
            -(layout_.ny - 1) * layout_.dy};
}

}   // namespace expr
