/*
 * Paints the application icon as vector shapes on a 64 by 64 grid, scaled to any rectangle: a blue
 * gradient tile, then four quarter tiles, each with its own glyph. paintAppIcon sets up the
 * scaling and saves and restores the painter around the drawing, and the helpers draw in grid
 * units. AppIconEngine lets a QIcon repaint through the same function at whatever size it is asked
 * for.
 */
#include "common/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace tz {
namespace {

// Drawn on a 64 x 64 grid: a blue tile holding four small tiles, one per kind of tool
// (sums, science, games, the quiz), whose colours still read at 16 pixels.
const QColor kInk(40, 40, 60);

// A rounded tile outlined in a darker shade of its own fill; darker(150) divides the brightness by
// 1.5.
void tile(QPainter& p, const QRectF& r, const QColor& fill)
{
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 5, 5);
}

void glyphPen(QPainter& p)
{
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void plusSign(QPainter& p)
{
    tile(p, QRectF(8, 8, 22, 22), QColor(255, 210, 63));
    glyphPen(p);
    p.drawLine(QPointF(19, 13), QPointF(19, 25));
    p.drawLine(QPointF(13, 19), QPointF(25, 19));
}

void atom(QPainter& p)
{
    tile(p, QRectF(34, 8, 22, 22), QColor(120, 200, 255));
    glyphPen(p);
    p.setPen(QPen(kInk, 1.8));
    // Two ellipses around the centre (45, 19), tilted +30 and -30 degrees. save and restore stop
    // each rotation from adding to the next.
    for (int angle : {30, -30}) {
        p.save();
        p.translate(45, 19);
        p.rotate(angle);
        p.drawEllipse(QRectF(-8.5, -3.5, 17, 7));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 50, 50));
    p.drawEllipse(QPointF(45, 19), 2.4, 2.4);
}

void gameGrid(QPainter& p)
{
    tile(p, QRectF(8, 34, 22, 22), QColor(70, 200, 120));
    glyphPen(p);
    // Two lines each way form a # grid. The horizontal lines sit at at + 26, which is 42.3 and
    // 47.7, inside the tile that runs from 34 to 56.
    for (double at : {16.3, 21.7}) {
        p.drawLine(QPointF(at, 38.5), QPointF(at, 51.5));
        p.drawLine(QPointF(12.5, at + 26), QPointF(25.5, at + 26));
    }
}

void questionMark(QPainter& p)
{
    tile(p, QRectF(34, 34, 22, 22), QColor(246, 246, 246));
    glyphPen(p);
    QPainterPath mark;
    mark.moveTo(40.5, 41.5);
    mark.cubicTo(40.5, 36.5, 49.5, 36.5, 49.5, 41.5);
    mark.cubicTo(49.5, 44.5, 45, 44.5, 45, 48);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(45, 51.7), 1.6, 1.6);
}

class AppIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        paintAppIcon(*painter, rect);
    }
    // The engine keeps no state, so a new instance serves as a full copy.
    QIconEngine* clone() const override { return new AppIconEngine; }
    // Window systems that take a list of pictures (X11's _NET_WM_ICON) get these sizes.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) sizes << QSize(side, side);
        return sizes;
    }
};

}   // namespace

void paintAppIcon(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // The scale is box size / 64. A 16-pixel box gives 0.25, so the 60-unit background becomes 15
    // pixels.
    p.scale(box.width() / 64.0, box.height() / 64.0);
    QLinearGradient sky(0, 2, 0, 62);
    sky.setColorAt(0, QColor(52, 120, 220));
    sky.setColorAt(1, QColor(26, 60, 140));
    p.setPen(QPen(QColor(20, 40, 100), 1.5));
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 13, 13);
    plusSign(p);
    atom(p);
    gameGrid(p);
    questionMark(p);
    p.restore();
}

QIcon appIcon() { return QIcon(new AppIconEngine); }

}   // namespace tz
