/*
 * Paints a weight-against-height chart. Each body-mass band is a polygon between two curves of
 * weight = index × height², clipped to the plot, with the band's name inside it. Ticks and axis
 * labels go outside the plot. The painter's state is saved first and restored at the end.
 */
#include "calculators/windows/BmiChart.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tz {
namespace {

// The axes' ranges: at maps 1.45 m to the plot's left edge and 2.05 m to its right, and 35 kg to
// its bottom and 135 kg to its top.
constexpr double kMinHeight = 1.45, kMaxHeight = 2.05;   // metres
constexpr double kMinWeight = 35, kMaxWeight = 135;      // kilograms

struct Band {
    double upTo;   // upper index of the band
    QColor colour;
    const char* name;
};

// Each band starts at the previous band's upTo, the first at 0; the 1000 gives the last band an
// open top.
const Band kBands[] = {
    {18.5, QColor(140, 190, 240), "Underweight"},
    {25, QColor(130, 210, 130), "Normal"},
    {30, QColor(250, 220, 110), "Overweight"},
    {1000, QColor(240, 130, 110), "Obese"},
};

}   // namespace

void paintBmiChart(QPainter& p, const QRectF& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, QColor(255, 250, 240));
    QFont font = p.font();
    // Text scales with the area, so an area 240 pixels high gives 13-pixel text, and never under
    // 9.
    font.setPixelSize(std::max(9, static_cast<int>(area.height() / 18)));
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double left = area.left() + metrics.horizontalAdvance(QStringLiteral("135 kg")) + 8;
    const double bottom = area.bottom() - metrics.height() - 6;
    const QRectF plot(QPointF(left, area.top() + 8), QPointF(area.right() - 8, bottom));
    const auto at = [&](double metres, double kilograms) {
        return QPointF(plot.left() + (metres - kMinHeight) / (kMaxHeight - kMinHeight) * plot.width(),
                       plot.bottom() - (kilograms - kMinWeight) / (kMaxWeight - kMinWeight) * plot.height());
    };
    p.setClipRect(plot);
    double lower = 0;
    for (const Band& band : kBands) {
        // Between the curves weight = index x height squared of the band's two ends.
        QPolygonF shape;
        constexpr int steps = 40;
        for (int i = 0; i <= steps; ++i) {
            const double h = kMinHeight + (kMaxHeight - kMinHeight) * i / steps;
            // The cap keeps the open-top band near the plot: at 2.05 m, 1000 × 4.2025 would be
            // 4202.5 kg, so 270 is used and the clip hides the rest.
            shape << at(h, std::min(band.upTo * h * h, kMaxWeight * 2));
        }
        for (int i = steps; i >= 0; --i) {
            const double h = kMinHeight + (kMaxHeight - kMinHeight) * i / steps;
            shape << at(h, lower * h * h);
        }
        p.setPen(QPen(band.colour.darker(140), 1));
        p.setBrush(band.colour);
        p.drawPolygon(shape);
        // The band's name where its middle crosses the chart's middle height.
        const double h = (kMinHeight + kMaxHeight) / 2;
        // At the middle height of 1.75 m, h² is 3.0625, so Underweight is written at index 16 (49
        // kg), Normal at 21.75, Overweight at 27.5 and Obese at 36.
        const double mid = band.upTo > 100 ? lower + 6 : lower == 0 ? band.upTo - 2.5 : (lower + band.upTo) / 2;
        p.setPen(Qt::black);
        const QPointF c = at(h, mid * h * h);
        const QString name = QString::fromLatin1(band.name);
        p.drawText(QPointF(c.x() - metrics.horizontalAdvance(name) / 2, c.y() + metrics.ascent() / 2), name);
        lower = band.upTo;
    }
    // The frame and tick labels lie outside the plot, so the clip is dropped first.
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    // The small slack lets repeated 0.1 steps still reach 2.0, giving six ticks; the weight ticks
    // fall at 40, 70, 100 and 130 kg.
    for (double h = 1.5; h <= 2.0 + 1e-9; h += 0.1) {
        const QPointF x = at(h, kMinWeight);
        p.drawLine(x, x + QPointF(0, 4));
        const QString t = QString::number(h, 'f', 1) + QStringLiteral(" m");
        p.drawText(QPointF(x.x() - metrics.horizontalAdvance(t) / 2, bottom + 4 + metrics.ascent()), t);
    }
    for (int w = 40; w <= 130; w += 30) {
        const QPointF y = at(kMinHeight, w);
        p.drawLine(y, y - QPointF(4, 0));
        const QString t = QString::number(w) + QStringLiteral(" kg");
        p.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(t), y.y() + metrics.ascent() / 2 - 1), t);
    }
    p.restore();
}

}   // namespace tz
