#pragma once
// Our own coarse outline of the major tectonic plate boundaries, as polylines of
// (longitude, latitude) in degrees.
#include <QImage>
#include <QPointF>
#include <vector>

namespace tz {

const std::vector<std::vector<QPointF>>& plateBoundaries();
// Draws the boundaries over an equirectangular world picture.
void drawPlateBoundaries(QImage& map);

}   // namespace tz
