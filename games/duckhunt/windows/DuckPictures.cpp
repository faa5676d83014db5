/*
 * Paints the duck hunt's scene and duck with QPainter shapes in fixed design units, so each entry
 * point only maps a target box onto that unit space. paintDuckScene stretches the 1000 x 600 scene
 * to the box separately in x and y, while paintDuck scales the 100 x 100 duck by the same amount
 * on both axes and centres it. drawScene paints its layers back to front, and drawDuck picks the
 * wing pose and face from the hit flag. Both entry points change the painter's transform and leave
 * it changed, so a caller that draws more afterwards needs its own save and restore.
 */
#include "games/duckhunt/windows/DuckPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace tz {
namespace {

// Everything below is drawn in a 100 x 100 (duck) or 1000 x 600 (scene) design box.

void drawTree(QPainter& p, double x, double ground, double height)
{
    // The trunk is 8% of the height wide and 35% tall, standing on the ground line; for height 160
    // it spans x - 6.4 to x + 6.4 and ground - 56 to ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 62, 32));
    p.drawRect(QRectF(x - height * 0.04, ground - height * 0.35, height * 0.08, height * 0.35));
    const QColor leaves[] = {QColor(34, 100, 40), QColor(46, 125, 50), QColor(60, 145, 62)};
    // Three triangles, each 0.4 × height tall, get narrower and higher. For height 160 the widths
    // are 88, 68.8 and 49.6, and the lowest crown runs from ground - 104 to ground - 40,
    // overlapping the trunk top at ground - 56 so no gap shows.
    for (int i = 0; i < 3; ++i) {
        const double w = height * (0.55 - 0.12 * i);
        const double top = ground - height * (0.3 + 0.22 * i) - height * 0.35;
        QPainterPath crown;
        crown.moveTo(x, top);
        crown.lineTo(x + w / 2, top + height * 0.4);
        crown.lineTo(x - w / 2, top + height * 0.4);
        crown.closeSubpath();
        p.setBrush(leaves[i]);
        p.drawPath(crown);
    }
}

void drawReed(QPainter& p, double x, double ground, double height, double lean)
{
    p.setPen(QPen(QColor(70, 110, 40), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(x, ground);
    // The stem curves from the ground point to a tip `lean` units sideways and `height` units up.
    // The control point is only 30% of the lean across, so the bend gathers near the top.
    stem.quadTo(x + lean * 0.3, ground - height * 0.6, x + lean, ground - height);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 35));
    // save and restore keep the head's translate and rotate out of later reeds; the head sits 85%
    // along the lean and 86% up, turned 0.4 degree per unit of lean.
    p.save();
    p.translate(x + lean * 0.85, ground - height * 0.86);
    p.rotate(lean * 0.4);
    p.drawRoundedRect(QRectF(-5, -16, 10, 32), 5, 5);
    p.restore();
}

void drawScene(QPainter& p)
{
    // Layers are painted back to front, so each later one covers the earlier ones: the water, bank
    // and reeds hide the lower edge of the hills.
    QLinearGradient sky(0, 0, 0, 420);
    sky.setColorAt(0, QColor(70, 140, 220));
    sky.setColorAt(1, QColor(200, 228, 250));
    p.fillRect(QRectF(0, 0, 1000, 600), sky);

    // The gradient reaches full transparency at radius 60, the same radius as the ellipse, so the
    // sun fades into the sky with no hard rim.
    QRadialGradient sun(830, 90, 60);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(0.6, QColor(255, 225, 110));
    sun.setColorAt(1, QColor(255, 225, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(830, 90), 60, 60);

    p.setBrush(QColor(255, 255, 255, 220));
    for (const QPointF c : {QPointF(180, 90), QPointF(520, 60), QPointF(640, 150)}) {
        p.drawEllipse(c, 48, 20);
        p.drawEllipse(c + QPointF(-35, 8), 30, 16);
        p.drawEllipse(c + QPointF(38, 6), 34, 17);
        p.drawEllipse(c + QPointF(5, -12), 28, 18);
    }

    QPainterPath hills;
    hills.moveTo(0, 420);
    hills.cubicTo(150, 330, 300, 350, 430, 400);
    hills.cubicTo(560, 320, 800, 330, 1000, 390);
    hills.lineTo(1000, 600);
    hills.lineTo(0, 600);
    p.setBrush(QColor(120, 170, 90));
    p.drawPath(hills);

    for (const auto& t : {std::pair{70.0, 160.0}, std::pair{140.0, 120.0}, std::pair{880.0, 170.0},
                          std::pair{950.0, 130.0}, std::pair{600.0, 90.0}})
        drawTree(p, t.first, 430, t.second);

    QLinearGradient water(0, 470, 0, 600);
    water.setColorAt(0, QColor(60, 120, 170));
    water.setColorAt(1, QColor(30, 80, 130));
    p.setBrush(water);
    p.drawRect(QRectF(0, 470, 1000, 130));
    p.setPen(QPen(QColor(200, 225, 245, 150), 2));
    // Eight short ripples 120 units apart cycle through three heights: i = 0, 1, 2, 3 sit at y
    // 510, 527, 544 and then 510 again.
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(60 + 120 * i, 510 + 17 * (i % 3)), QPointF(110 + 120 * i, 510 + 17 * (i % 3)));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 140, 60));
    p.drawRect(QRectF(0, 440, 1000, 32));
    // Reeds are painted last so they rise over both the bank and the water, and the modulo terms
    // vary their spacing, base, height and lean. For i = 7: x = 10 + 175 + 4 = 189, ground 498,
    // height 70 + 259 % 50 = 79, lean 0.
    for (int i = 0; i < 40; ++i) {
        const double x = 10 + 25 * i + (i % 3) * 4;
        drawReed(p, x, 480 + (i % 4) * 6, 70 + (i * 37 % 50), (i % 5) - 2.0);
    }
}

// `up` draws the raised wing of the flying duck above the body; otherwise it draws a lowered wing
// below the body, and the three feather lines follow the same side.
void drawWing(QPainter& p, bool up)
{
    QPainterPath wing;
    wing.moveTo(40, 52);
    if (up)
        wing.cubicTo(30, 20, 45, 4, 62, 8), wing.cubicTo(60, 28, 58, 42, 58, 52);
    else
        wing.cubicTo(34, 70, 44, 92, 60, 94), wing.cubicTo(60, 78, 60, 64, 58, 54);
    wing.closeSubpath();
    p.setBrush(QColor(120, 90, 60));
    p.setPen(QPen(QColor(60, 40, 25), 1.5));
    p.drawPath(wing);
    p.setPen(QPen(QColor(70, 50, 30), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(46 + 4 * i, up ? 44 - 8 * i : 62 + 8 * i), QPointF(56, up ? 48 - 9 * i : 60 + 9 * i));
}

void drawDuck(QPainter& p, bool hit)
{
    // The three transforms turn the duck 160 degrees about the centre of its box, (50, 50), rather
    // than about the origin, so it stays inside the box.
    if (hit) {
        // Falling, wings folded, upside down with crossed-out eyes and loose feathers.
        p.translate(50, 50);
        p.rotate(160);
        p.translate(-50, -50);
    }
    p.setPen(QPen(QColor(60, 40, 25), 1.5));
    p.setBrush(QColor(150, 110, 70));
    p.drawEllipse(QRectF(22, 44, 56, 28));   // body
    QPainterPath tail;
    tail.moveTo(24, 56);
    tail.lineTo(8, 50);
    tail.lineTo(12, 62);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setBrush(QColor(240, 240, 240));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(64, 45, 11, 6));   // white collar
    p.setPen(QPen(QColor(20, 60, 30), 1.5));
    p.setBrush(QColor(30, 120, 60));
    p.drawEllipse(QRectF(64, 26, 24, 24));   // green head
    p.setBrush(QColor(250, 180, 30));
    QPainterPath bill;
    bill.moveTo(86, 34);
    bill.quadTo(98, 36, 96, 42);
    bill.lineTo(84, 42);
    bill.closeSubpath();
    p.drawPath(bill);
    if (hit) {
        p.setPen(QPen(Qt::black, 1.8));
        p.drawLine(QPointF(74, 31), QPointF(80, 37));
        p.drawLine(QPointF(80, 31), QPointF(74, 37));
        p.setPen(QPen(QColor(150, 110, 70), 2));
        // Four loose feathers 20 units apart, with their bases alternating between heights 90 and
        // 84.
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(15 + 20 * i, 90 - 6 * (i % 2)), QPointF(20 + 20 * i, 84));
        drawWing(p, false);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(77, 34), 2.2, 2.2);
        drawWing(p, true);
    }
    p.setPen(QPen(QColor(230, 140, 20), 2));
    p.drawLine(QPointF(42, 71), QPointF(38, 82));
    p.drawLine(QPointF(52, 71), QPointF(50, 82));
}

}   // namespace

void paintDuckScene(QPainter& p, const QRectF& box)
{
    // The two axes scale separately, so the scene fills any box and stretches to its shape: a 500
    // x 300 box scales by 0.5 on both axes, and a 500 x 600 box scales by 0.5 and 1.
    p.translate(box.topLeft());
    p.scale(box.width() / 1000.0, box.height() / 600.0);
    drawScene(p);
}

void paintDuck(QPainter& p, const QRectF& box, bool hit)
{
    // The duck keeps its shape, centred in the box.
    const double side = std::min(box.width(), box.height());
    // For a 200 x 100 box, side is 100, the offset is (100, 50) - (50, 50) = (50, 0) and the scale
    // is 1, so the duck fills x 50 to 150.
    p.translate(box.center() - QPointF(side, side) / 2);
    p.scale(side / 100.0, side / 100.0);
    drawDuck(p, hit);
}

}   // namespace tz
