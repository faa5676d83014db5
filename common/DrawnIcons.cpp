/*
 * Draws a fixed icon set with QPainter on a 32-unit square grid, and provides a widget that hands
 * its painting to a stored function. paintIcon saves the caller's painter, turns on antialiasing,
 * moves and scales the grid onto the box, and lets drawIcon pick the figure by a switch; the
 * restore afterwards leaves the painter as it was. Inside each case, the helper outlined sets the
 * shared pen and a fill, so each shape takes whichever pen and brush were set last. DrawnPicture
 * runs its function over its whole rectangle on every paint event.
 */
#include "common/DrawnIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace tz {
namespace {

// Every icon is drawn on a 32 x 32 grid with the same outline, so the set reads as one.
const QColor kInk(40, 40, 60);

// Sets a round-capped, round-joined pen of width 1.6 grid units together with the fill. The pen is
// not cosmetic, so paintIcon's scaling widens it as well: a 64-pixel box gives a 3.2-pixel
// outline.
void outlined(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

// A sea-filled disc of radius 13 centred at (16, 16), shared by three icons. It leaves the outline
// pen set, so the lines and shapes drawn after it use that pen.
void globe(QPainter& p, const QColor& sea)
{
    outlined(p, sea);
    p.drawEllipse(QRectF(3, 3, 26, 26));
}

void drawIcon(QPainter& p, DrawnIcon icon)
{
    switch (icon) {
    // Key column c starts at x = 9 + 5c, giving 9, 14 and 19; each key is 3.5 wide, so the last
    // column ends at 22.5, inside the display's right edge at 23.
    case DrawnIcon::Calculator: {
        outlined(p, QColor(200, 200, 210));
        p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
        outlined(p, QColor(190, 230, 190));
        p.drawRect(QRectF(9, 5, 14, 6));
        outlined(p, QColor(250, 250, 250));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) p.drawRect(QRectF(9 + c * 5, 14 + r * 5, 3.5, 3.5));
        break;
    }
    case DrawnIcon::BodyMass: {
        outlined(p, QColor(120, 170, 230));
        p.drawEllipse(QRectF(12, 2, 8, 8));
        p.drawRoundedRect(QRectF(10, 11, 12, 11), 3, 3);
        outlined(p, QColor(230, 200, 120));
        p.drawRoundedRect(QRectF(4, 23, 24, 7), 2, 2);
        // A short stroke on the platform, drawn with the pen the platform's outlined call set.
        p.drawLine(QPointF(16, 25), QPointF(19, 27));
        break;
    }
    case DrawnIcon::Science: {
        p.setPen(QPen(QColor(30, 90, 200), 1.6));
        p.setBrush(Qt::NoBrush);
        // Each ring is drawn about the centre, with its own translate and rotate between save and
        // restore. Without them, the translations and rotations would pile up, and the third ring
        // would turn by 180 degrees instead of 120.
        for (int a : {0, 60, 120}) {
            p.save();
            p.translate(16, 16);
            p.rotate(a);
            p.drawEllipse(QRectF(-13, -5, 26, 10));
            p.restore();
        }
        outlined(p, QColor(220, 60, 60));
        p.drawEllipse(QRectF(13, 13, 6, 6));
        break;
    }
    case DrawnIcon::Quiz: {
        outlined(p, QColor(255, 220, 90));
        // The rounded box and its tail are separate subpaths that overlap. simplified() merges
        // them into one outline, so no seam is stroked where the tail meets the bubble.
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(3, 3, 26, 20), 6, 6);
        bubble.moveTo(9, 22);
        bubble.lineTo(7, 29);
        bubble.lineTo(15, 22);
        p.drawPath(bubble.simplified());
        p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Two cubics arch from (12.5, 10) over to (19.5, 10) and then curve down to (16, 16). The
        // dot below is a single point, and the 2.4-unit round-cap pen makes it show as a round
        // dot.
        QPainterPath mark;
        mark.moveTo(12.5, 10);
        mark.cubicTo(12.5, 5, 19.5, 5, 19.5, 10);
        mark.cubicTo(19.5, 13, 16, 13, 16, 16);
        p.drawPath(mark);
        p.drawPoint(QPointF(16, 19.5));
        break;
    }
    case DrawnIcon::Games: {
        outlined(p, QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 5, 5);
        p.setBrush(kInk);
        for (const QPointF& c : {QPointF(10, 10), QPointF(22, 10), QPointF(16, 16), QPointF(10, 22), QPointF(22, 22)})
            p.drawEllipse(c, 2, 2);
        break;
    }
    case DrawnIcon::Cryptogram: {
        outlined(p, QColor(220, 180, 60));
        p.drawRoundedRect(QRectF(6, 14, 20, 15), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 2.4));
        // drawArc takes angles in sixteenths of a degree, so 180 * 16 is the upper half of the 12
        // x 18 ellipse. Its ends sit at y 13, just above the body's top edge at 14.
        p.drawArc(QRectF(10, 4, 12, 18), 0, 180 * 16);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 20.5), 1.8, 1.8);
        break;
    }
    case DrawnIcon::Converters: {
        outlined(p, QColor(90, 180, 110));
        const QPointF right[] = {{4, 9}, {20, 9}, {20, 4}, {28, 12}, {20, 20}, {20, 15}, {4, 15}};
        // The left-pointing arrow is drawn second, so wherever the two arrows meet it lies on top
        // of the right-pointing one.
        p.drawPolygon(right, 7);
        outlined(p, QColor(240, 140, 60));
        const QPointF left[] = {{28, 19}, {12, 19}, {12, 14}, {4, 22}, {12, 30}, {12, 25}, {28, 25}};
        p.drawPolygon(left, 7);
        break;
    }
    case DrawnIcon::Explorer: {
        outlined(p, QColor(240, 200, 90));
        p.drawRoundedRect(QRectF(3, 7, 12, 6), 1.5, 1.5);
        // The body, drawn after the tab, covers the tab from y 10 down. Only the tab's top three
        // units stay visible.
        p.drawRoundedRect(QRectF(3, 10, 26, 18), 2, 2);
        break;
    }
    case DrawnIcon::Media: {
        outlined(p, QColor(150, 90, 200));
        p.drawEllipse(QRectF(5, 20, 9, 7));
        p.drawEllipse(QRectF(18, 17, 9, 7));
        p.setPen(QPen(kInk, 2.2));
        // Stems rise from each note head's right side, and a beam joins their tops from (13.5, 6)
        // to (26.5, 3).
        p.drawLine(QPointF(13.5, 23), QPointF(13.5, 6));
        p.drawLine(QPointF(26.5, 20), QPointF(26.5, 3));
        p.drawLine(QPointF(13.5, 6), QPointF(26.5, 3));
        break;
    }
    case DrawnIcon::Pictures: {
        outlined(p, QColor(170, 215, 250));
        p.drawRect(QRectF(3, 5, 26, 22));
        outlined(p, QColor(80, 160, 80));
        // The hills' base lies on the frame's bottom edge, y 27, from x 3 to 29, so the land fills
        // the frame's width.
        const QPointF hills[] = {{3, 27}, {12, 14}, {18, 21}, {22, 17}, {29, 27}};
        p.drawPolygon(hills, 5);
        outlined(p, QColor(255, 210, 60));
        p.drawEllipse(QRectF(20, 8, 6, 6));
        break;
    }
    case DrawnIcon::Search: {
        outlined(p, QColor(200, 230, 250));
        p.drawEllipse(QRectF(4, 4, 17, 17));
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
        // The handle starts just outside the lens: (19, 19) is 9.2 units from the centre (12.5,
        // 12.5), against a radius of 8.5. The round cap of the 4-unit pen closes that gap.
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
        break;
    }
    case DrawnIcon::Calendar: {
        outlined(p, QColor(250, 250, 250));
        p.drawRect(QRectF(4, 6, 24, 22));
        outlined(p, QColor(220, 70, 70));
        p.drawRect(QRectF(4, 6, 24, 6));
        p.setPen(QPen(kInk, 1));
        // A grid of 3 rows and 4 columns of day cells, at 5.5-unit steps across (x 7, 12.5, 18,
        // 23.5) and 4-unit steps down.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) p.drawRect(QRectF(7 + c * 5.5, 15 + r * 4, 2.5, 2));
        p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 3), QPointF(10, 8));
        p.drawLine(QPointF(22, 3), QPointF(22, 8));
        break;
    }
    case DrawnIcon::Weather: {
        outlined(p, QColor(255, 200, 40));
        p.drawEllipse(QRectF(4, 3, 14, 14));
        outlined(p, QColor(240, 245, 250));
        QPainterPath cloud;
        cloud.addEllipse(QRectF(8, 14, 12, 12));
        cloud.addEllipse(QRectF(16, 11, 12, 12));
        cloud.addRoundedRect(QRectF(5, 19, 25, 9), 4.5, 4.5);
        // The two circles and the rounded base overlap; simplified() makes them one outline. The
        // cloud is drawn after the sun, so it covers the sun's lower right.
        p.drawPath(cloud.simplified());
        break;
    }
    case DrawnIcon::SystemInfo: {
        outlined(p, QColor(70, 80, 90));
        p.drawRect(QRectF(8, 8, 16, 16));
        p.setPen(QPen(kInk, 1.6));
        // Four pins per side at 10, 14, 18 and 22. Each pin spans the 5 units between the grid
        // edge (3 or 29) and the chip's edge (8 or 24).
        for (int i = 0; i < 4; ++i) {
            const double at = 10 + i * 4;
            p.drawLine(QPointF(at, 3), QPointF(at, 8));
            p.drawLine(QPointF(at, 24), QPointF(at, 29));
            p.drawLine(QPointF(3, at), QPointF(8, at));
            p.drawLine(QPointF(24, at), QPointF(29, at));
        }
        outlined(p, QColor(120, 200, 120));
        p.drawRect(QRectF(12, 12, 8, 8));
        break;
    }
    case DrawnIcon::ProgramMap: {
        // The connecting lines are drawn first, so the boxes drawn afterwards cover their ends.
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(9, 9), QPointF(9, 25));
        p.drawLine(QPointF(9, 16), QPointF(17, 16));
        p.drawLine(QPointF(9, 25), QPointF(17, 25));
        outlined(p, QColor(90, 150, 220));
        p.drawRect(QRectF(4, 3, 10, 7));
        outlined(p, QColor(250, 210, 100));
        p.drawRect(QRectF(17, 13, 12, 6));
        p.drawRect(QRectF(17, 22, 12, 6));
        break;
    }
    case DrawnIcon::Licence: {
        outlined(p, QColor(250, 250, 245));
        const QPointF page[] = {{6, 2}, {21, 2}, {27, 8}, {27, 30}, {6, 30}};
        p.drawPolygon(page, 5);
        p.setPen(QPen(kInk, 1.2));
        // Text rules at y 11, 15, 19 and 23. The seal drawn next spans y 21 to 29, so it covers
        // the lowest rule.
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(10, 11 + i * 4), QPointF(23, 11 + i * 4));
        outlined(p, QColor(220, 60, 60));
        p.drawEllipse(QRectF(16, 21, 8, 8));
        break;
    }
    case DrawnIcon::Websites: {
        globe(p, QColor(150, 200, 250));
        // globe left a fill brush set; clearing it keeps the meridian ellipse hollow.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(10, 3, 12, 26));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        // At y 9.5 the disc's chord runs from about x 4.7 to 27.3 (a half-width of 11.3 at 6.5
        // units from the centre), so lines from 5.5 to 26.5 end just inside the rim.
        p.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5));
        p.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
        break;
    }
    case DrawnIcon::WorldMap: {
        globe(p, QColor(120, 180, 240));
        outlined(p, QColor(100, 180, 90));
        const QPointF west[] = {{8, 8}, {14, 6}, {15, 12}, {12, 16}, {13, 24}, {10, 25}, {7, 16}};
        p.drawPolygon(west, 7);
        const QPointF east[] = {{18, 7}, {25, 9}, {26, 15}, {22, 17}, {21, 24}, {18, 18}};
        p.drawPolygon(east, 6);
        break;
    }
    case DrawnIcon::TectonicPlates: {
        globe(p, QColor(200, 160, 110));
        p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF crack1[] = {{5, 12}, {11, 14}, {14, 10}, {20, 13}, {27, 11}};
        // The second crack starts at (14, 10), a vertex of the first, and the third starts at (15,
        // 18), a vertex of the second, so all three join as one network.
        p.drawPolyline(crack1, 5);
        const QPointF crack2[] = {{14, 10}, {15, 18}, {12, 23}, {14, 28}};
        p.drawPolyline(crack2, 4);
        const QPointF crack3[] = {{15, 18}, {22, 20}, {27, 19}};
        p.drawPolyline(crack3, 3);
        break;
    }
    }
}

}   // namespace

// The two scale factors are independent: a 64 x 48 box gives 2 and 1.5, so a box that is not
// square stretches the icon.
void paintIcon(QPainter& painter, DrawnIcon icon, const QRectF& box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width() / 32.0, box.height() / 32.0);
    drawIcon(painter, icon);
    painter.restore();
}

DrawnPicture::DrawnPicture(QWidget* parent, const QString& name, Painter paint)
    : ClickLabel(parent), paint_(std::move(paint))
{
    setObjectName(name);
}

// Nothing is cached: a new painter runs the function on every paint event over the widget's whole
// rectangle, ignoring the event's region, so a resize redraws the picture at the new size.
void DrawnPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_(painter, QRectF(rect()));
}

}   // namespace tz
