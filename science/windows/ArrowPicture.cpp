/*
 * Paints one vertical arrow, or an up and a down arrow side by side, in a widget that ignores the
 * mouse so clicks reach whatever lies beneath; pen width and arrow size follow the widget's size.
 */
#include "science/windows/ArrowPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace tz {
namespace {

void drawArrow(QPainter& p, double x, double top, double bottom, bool up)
{
    // The head is at most 8 pixels and at most a third of the span; e.g. a 12-pixel span gives a
    // head of 4.
    const double head = std::min(8.0, (bottom - top) / 3);
    const double tipY = up ? top : bottom;
    const double dir = up ? 1 : -1;
    // The shaft ends inside the head, 0.8 of its length from the tip, so the point itself is drawn
    // only by the filled triangle.
    p.drawLine(QPointF(x, top + (up ? head * 0.8 : 0)), QPointF(x, bottom - (up ? 0 : head * 0.8)));
    QPainterPath tip;
    tip.moveTo(x, tipY);
    tip.lineTo(x - head / 2, tipY + dir * head);
    tip.lineTo(x + head / 2, tipY + dir * head);
    tip.closeSubpath();
    p.fillPath(tip, p.pen().color());
}

}   // namespace

ArrowPicture::ArrowPicture(QWidget* parent, const QString& name, bool pair) : QWidget(parent), pair_(pair)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ArrowPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is a sixteenth of the width, at least 1.5 pixels; flat caps keep the shaft ends
    // square.
    p.setPen(QPen(Qt::black, std::max(1.5, width() / 16.0), Qt::SolidLine, Qt::FlatCap));
    const double top = height() * 0.15;
    const double bottom = height() * 0.85;
    if (pair_) {
        drawArrow(p, width() * 0.35, top, bottom, true);
        drawArrow(p, width() * 0.65, top, bottom, false);
    } else {
        drawArrow(p, width() * 0.5, top, bottom, true);
    }
}

}   // namespace tz
