#include "common/Pointers.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

namespace tz {
namespace {

constexpr int kSide = 32;

QPainterPath handOutline()
{
    const auto part = [](QRectF r, qreal radius) {
        QPainterPath p;
        p.addRoundedRect(r, radius, radius);
        return p;
    };
    QPainterPath hand = part({9, 1, 5, 18}, 2.5);         // the raised finger
    hand = hand.united(part({13.5, 10, 4.5, 10}, 2.2));   // three bent fingers
    hand = hand.united(part({18, 11, 4.5, 9}, 2.2));
    hand = hand.united(part({22.5, 12.5, 4, 8}, 2));
    hand = hand.united(part({9, 15, 17.5, 14}, 4));   // palm
    // The thumb lies along the palm's left side, its tip raised.
    QPainterPath thumb = part({2, 18, 10, 5}, 2.5);
    thumb = QTransform().translate(11, 21).rotate(40).translate(-11, -21).map(thumb);
    return hand.united(thumb).simplified();
}

QPixmap drawHand(qreal ratio)
{
    QPixmap picture(QSize(kSide, kSide) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(handOutline());
    // Creases between the bent fingers.
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {13.8, 18.2, 22.6}) p.drawLine(QPointF(x, 15), QPointF(x, 18.5));
    return picture;
}

}   // namespace

QCursor handPointer()
{
    // The sharpest screen decides, so the pointer is never scaled up.
    qreal ratio = 1;
    for (const QScreen* screen : QGuiApplication::screens()) ratio = std::max(ratio, screen->devicePixelRatio());
    static QHash<qreal, QCursor> made;
    auto it = made.find(ratio);
    if (it == made.end()) it = made.insert(ratio, QCursor(drawHand(ratio), kHandHotSpot.x(), kHandHotSpot.y()));
    return *it;
}

}   // namespace tz
