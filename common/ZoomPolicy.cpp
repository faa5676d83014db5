/*
 * Computes a window's zoom from its design size, the space available and a user factor taken from
 * a fixed ladder of steps. Fixed windows never grow by fitting, while sizable ones fill their
 * space.
 */
#include "common/ZoomPolicy.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace tz {
namespace {

constexpr std::array kUserFactors = {0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

int nearestStep(double factor)
{
    int best = 0;
    for (int i = 1; i < int(kUserFactors.size()); ++i)
        if (std::abs(kUserFactors[i] - factor) < std::abs(kUserFactors[best] - factor)) best = i;
    return best;
}

}   // namespace

double fillZoom(QSize design, QSize space)
{
    if (design.isEmpty() || space.isEmpty()) return 1;
    // The smaller ratio keeps the aspect: design 800x600 in 1200x600 gives min(1.5, 1.0) = 1.0.
    return std::min(double(space.width()) / design.width(), double(space.height()) / design.height());
}

QSize zoomedSize(QSize design, double zoom)
{
    return {int(std::lround(design.width() * zoom)), int(std::lround(design.height() * zoom))};
}

FixedZoom fixedWindowZoom(QSize design, QSize room, double userFactor)
{
    // Clamped so fitting alone never enlarges and never shrinks below the floor.
    const double fitted = std::clamp(fillZoom(design, room), kZoomFloor, 1.0);
    const double zoom = fitted * userFactor;
    return {zoom, zoomedSize(design, zoom)};
}

double sizableWindowZoom(QSize design, QSize space, double userFactor)
{
    return std::max(kZoomFloor, fillZoom(design, space)) * userFactor;
}

double largerUserFactor(double factor)
{
    // An off-ladder factor first snaps to its nearest step; the top step, 3.0, stays 3.0.
    return kUserFactors[std::min<int>(nearestStep(factor) + 1, kUserFactors.size() - 1)];
}

double smallerUserFactor(double factor) { return kUserFactors[std::max(nearestStep(factor) - 1, 0)]; }

double userFactorFromText(const QString& text)
{
    bool ok = false;
    const double factor = text.toDouble(&ok);
    if (!ok) return 1;
    const double step = kUserFactors[nearestStep(factor)];
    return std::abs(step - factor) < 1e-6 ? step : 1;
}

}   // namespace tz
