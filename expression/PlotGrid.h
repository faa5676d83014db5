#pragma once
// The plot's two passes: every grid point evaluated into a value buffer (holes and
// log scale included, extremes clamped at +-1e20), then every visible cell coloured
// by its level into an image, one pixel per cell. Rows of the grid are evaluated in
// batches, spread over the processor's cores.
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

// Called with the rounded percentage done, once per row or column finished.
using Progress = std::function<void(int percent)>;

// Level 1 to `levels` of z; `previous` is kept when the level cannot be computed
// (equal extremes).
int levelOf(double z, double zmin, double zmax, int levels, int previous);

class PlotGrid {
public:
    // `threads` 0 takes one per processor core.
    void compute(CExpression& expression, const GridLayout& layout, const Progress& progress, int threads = 0);

    // Column i (1 to nx - 1) and row j (2 to ny) of the grid are the cells the map's
    // scale shows; row ny is the top line of the image. An image of the right size is
    // drawn over in place.
    void draw(const std::vector<QRgb>& scale, QRgb hole, const Progress& progress, QImage& image) const;

    MapScale mapScale() const;
    double zMin() const { return zmin_; }
    double zMax() const { return zmax_; }
    double value(int i, int j) const { return z_[std::size_t(j - 1) * std::size_t(layout_.nx) + std::size_t(i - 1)]; }

private:
    void computeRows(CExpression& expression, const Progress& progress, int threads);
    void computePointByPoint(CExpression& expression, const Progress& progress);
    double& at(int i, int j) { return z_[std::size_t(j - 1) * std::size_t(layout_.nx) + std::size_t(i - 1)]; }

    GridLayout layout_;
    std::vector<double> z_;   // row by row: all x for the first y, then the next y
    double zmin_ = kExtreme;
    double zmax_ = -kExtreme;
    int threads_ = 1;
};

}   // namespace expr
