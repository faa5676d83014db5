/*
 * Decorations placed in twips of their parent. A shape fits its kind inside the inset box and
 * draws with the current border and fill. A line widget covers both end points and draws between
 * points kept relative to itself.
 */
#include "common/Shapes.h"

#include <QPainter>

#include "common/Units.h"

namespace tz {

ShapeControl::ShapeControl(QWidget* parent, const QString& name, Kind kind, const QRect& r)
    : QWidget(parent), kind_(kind)
{
    setObjectName(name);
    setGeometry(twips(r.x()), twips(r.y()), twips(r.width()), twips(r.height()));
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::setBorder(const QColor& color, int widthPixels)
{
    border_ = color;
    borderWidth_ = widthPixels;
    update();
}

void ShapeControl::setFill(const QColor& color, Qt::BrushStyle style)
{
    fill_ = color;
    fillStyle_ = style;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border_, borderWidth_));
    p.setBrush(QBrush(fill_, fillStyle_));
    // The pen is centred on the outline, so an inset of half its width, rounded up, keeps the
    // stroke inside: width 3 gives inset 2.
    const int inset = (borderWidth_ + 1) / 2;
    QRect r = rect().adjusted(inset, inset, -inset, -inset);
    // Square, circle and rounded square use the largest square centred in the box.
    const bool square = kind_ == Kind::Square || kind_ == Kind::Circle || kind_ == Kind::RoundedSquare;
    if (square) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    switch (kind_) {
    case Kind::Rectangle:
    case Kind::Square: p.drawRect(r); break;
    case Kind::Oval:
    case Kind::Circle: p.drawEllipse(r); break;
    case Kind::RoundedRectangle:
    case Kind::RoundedSquare: {
        const int radius = std::min(r.width(), r.height()) / 8;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    }
}

LineControl::LineControl(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& color,
                         int widthPixels)
    : QWidget(parent), color_(color), width_(widthPixels)
{
    setObjectName(name);
    // The box spans both end points and is widened by the pen width on every side, so the stroke
    // at the ends is not clipped.
    const QRect box = QRect(QPoint(twips(std::min(x1, x2)), twips(std::min(y1, y2))),
                            QPoint(twips(std::max(x1, x2)), twips(std::max(y1, y2))))
                          .adjusted(-widthPixels, -widthPixels, widthPixels, widthPixels);
    setGeometry(box);
    from_ = QPoint(twips(x1), twips(y1)) - box.topLeft();
    to_ = QPoint(twips(x2), twips(y2)) - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    p.drawLine(from_, to_);
}

}   // namespace tz
