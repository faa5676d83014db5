#pragma once
// The plot's two passes: every grid point evaluated into a value buffer (holes and
// log scale included, extremes clamped at +-1e20), then every visible cell coloured
// by its level into an image, one pixel per cell.
#include "CExpression.h"

#include <QImage>
#include <functional>
#include <vector>

namespace expr {

struct GridLayout {
    int nx = 0;
    int ny = 0;
    double x0 = 0;
    double y0 = 0;
    double dx = 0;
    double dy = 0;
    bool logScale = false;
};

// The map's user scale (y grows upwards: height is negative).
struct MapScale {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
};

inline constexpr double kHole = 1e-21;
inline constexpr double kExtreme = 1e20;

// Called once per column with the rounded percentage done.
using Progress = std::function<void(int percent)>;

// Level 1 to `levels` of z; `previous` is kept when the level cannot be computed
// (equal extremes).
int levelOf(double z, double zmin, double zmax, int levels, int previous);

class PlotGrid {
public:
    void compute(CExpression& expression, const GridLayout& layout, const Progress& progress);

    // Column i (1 to nx - 1) and row j (2 to ny) of the grid are the cells the map's
    // scale shows; row ny is the top line of the image.
    QImage draw(const std::vector<QRgb>& scale, QRgb hole, const Progress& progress) const;

    MapScale mapScale() const;
    double zMin() const { return zmin_; }
    double zMax() const { return zmax_; }
    double value(int i, int j) const { return z_[std::size_t(i - 1) * layout_.ny + (j - 1)]; }

private:
    GridLayout layout_;
    std::vector<double> z_;
    double zmin_ = kExtreme;
    double zmax_ = -kExtreme;
};

}   // namespace expr
