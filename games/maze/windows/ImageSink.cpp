/*
 * Paints Sink pieces onto a QImage through one QPainter active on the image from construction
 * until the sink is destroyed, so the sink must not outlive the image. Fills use no pen and no
 * smoothing, lines a round-capped smoothed pen lineWidth_ wide.
 */
#include "games/maze/windows/ImageSink.h"

#include <QPolygonF>

namespace tz::maze {

ImageSink::ImageSink(QImage& image, double lineWidth) : painter_(&image), lineWidth_(lineWidth) {}

void ImageSink::fill(const Pixel* points, int count, int colour)
{
    QPointF p[8];
    // Points past the eighth are dropped.
    for (int i = 0; i < count && i < 8; ++i) p[i] = {points[i].x, points[i].y};
    // Smoothed edges would let the floor shine through the seams of touching faces.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(QRgb(colourValue(colour))));
    painter_.drawPolygon(p, std::min(count, 8), Qt::OddEvenFill);
}

void ImageSink::line(Pixel from, Pixel to, int colour)
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(QColor(QRgb(colourValue(colour))), lineWidth_, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

}   // namespace tz::maze
