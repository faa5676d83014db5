/*
 * Holds a fixed table of plate-boundary polylines in degrees and strokes them in red onto an
 * equirectangular world image. Each point is (longitude, latitude). A line that reaches the ±180°
 * meridian stops there, and the next line starts at the opposite sign. For example, the Americas'
 * west-coast line ends at (-180, 51) and the Aleutian line starts at (180, 51). Because of this
 * split, no segment is stroked across the whole width of the map. Lines also meet or branch where
 * they share a point, such as (0, -54) or (70, -25).
 */
#include "shell/windows/PlateBoundaries.h"

#include <QPainter>

namespace tz {

// Built once on first use and returned by reference, so callers read the same vector each time.
const std::vector<std::vector<QPointF>>& plateBoundaries()
{
    static const std::vector<std::vector<QPointF>> lines = {
        // Mid-Atlantic and Arctic ridges
        {{140, 73}, {120, 80},  {60, 86},   {5, 80},    {-2, 73},   {-15, 66},  {-25, 60},
         {-30, 53}, {-28, 45},  {-37, 36},  {-45, 25},  {-46, 15},  {-40, 8},   {-25, 2},
         {-13, -3}, {-14, -10}, {-13, -20}, {-12, -30}, {-16, -40}, {-10, -50}, {0, -54}},
        // Southwest and Southeast Indian ridges, Pacific-Antarctic ridge
        {{0, -54},
         {20, -52},
         {40, -42},
         {55, -32},
         {70, -25},
         {80, -32},
         {90, -40},
         {110, -50},
         {140, -55},
         {160, -60},
         {180, -65}},
        {{-180, -65}, {-150, -62}, {-120, -58}, {-115, -55}},
        // Carlsberg ridge, Gulf of Aden, Red Sea
        {{70, -25}, {70, -15}, {68, -5}, {66, 3}, {60, 12}, {50, 13}, {43, 13}, {38, 20}, {35, 28}},
        // East African rift
        {{43, 13}, {40, 8}, {37, 0}, {35, -8}, {35, -15}},
        // East Pacific rise
        {{-115, -55}, {-115, -40}, {-112, -30}, {-110, -20}, {-102, 0}, {-104, 12}, {-108, 23}, {-114, 30}},
        // West coast of the Americas
        {{-114, 30}, {-122, 37}, {-125, 41}, {-126, 50}, {-135, 57}, {-150, 59}, {-165, 53}, {-180, 51}},
        {{-105, 19},
         {-95, 15},
         {-88, 12},
         {-83, 8},
         {-80, 2},
         {-81, -5},
         {-77, -15},
         {-71, -25},
         {-74, -35},
         {-75, -45},
         {-75, -52},
         {-65, -56},
         {-45, -60},
         {-27, -57},
         {-35, -53},
         {-60, -54}},
        // Caribbean
        {{-85, 15}, {-75, 19}, {-65, 19}, {-60, 15}, {-61, 10}, {-75, 11}, {-83, 10}},
        // Aleutians, Kurils, Japan, Izu-Bonin, Marianas
        {{180, 51},
         {165, 54},
         {160, 52},
         {153, 46},
         {145, 42},
         {142, 35},
         {142, 28},
         {145, 20},
         {147, 12},
         {138, 5},
         {130, 2}},
        // Ryukyu, Philippines
        {{142, 35}, {130, 31}, {125, 24}, {122, 18}, {126, 8}, {130, 2}},
        // New Guinea, Tonga, Kermadec, New Zealand
        {{130, -8}, {140, -4}, {145, -5}, {155, -7}, {165, -11}, {170, -15}, {175, -20}, {180, -22}},
        {{-180, -22}, {-175, -22}, {-175, -30}, {-178, -38}, {-180, -40}},
        {{180, -40}, {175, -42}, {167, -47}, {160, -55}, {160, -60}},
        // Alps, Anatolia, Zagros, Himalaya, Sunda arc
        {{-30, 38}, {-10, 36}, {0, 37},   {10, 38},  {20, 37},   {28, 35},   {35, 37},
         {45, 38},  {55, 30},  {62, 28},  {70, 30},  {80, 30},   {90, 28},   {95, 25},
         {95, 15},  {95, 5},   {100, -2}, {105, -7}, {115, -10}, {125, -10}, {130, -8}},
    };
    return lines;
}

void drawPlateBoundaries(QImage& map)
{
    // A null image has no pixels to paint on, so nothing is drawn.
    if (map.isNull()) return;
    QPainter p(&map);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen width scales with the image, with a floor of 2 px. A 1600-px-wide map gets 4 px; a
    // 600-px one gets 2 px.
    p.setPen(QPen(QColor(220, 0, 0), std::max(2, map.width() / 400), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const auto toPixel = [&map](const QPointF& lonLat) {
        // Longitude -180..180 maps to x from 0 to the width, and latitude 90..-90 maps to y from 0
        // to the height. On a 1000 × 500 image, (0, -54) lands at x = 500 and y = 144/180 × 500 =
        // 400.
        return QPointF((lonLat.x() + 180.0) / 360.0 * map.width(), (90.0 - lonLat.y()) / 180.0 * map.height());
    };
    for (const auto& line : plateBoundaries()) {
        QPolygonF poly;
        for (const QPointF& point : line) poly << toPixel(point);
        // Each line is stroked as its own open polyline, so its last point is never joined back to
        // its first.
        p.drawPolyline(poly);
    }
}

}   // namespace tz
