/*
 * Keeps what was drawn in an image sized to the widget, at the screen's pixel ratio when asked,
 * repaints it over the background and passes mouse events out as signals.
 */
#include "science/windows/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tz {

Canvas::Canvas(QWidget* parent, const QString& name, const QColor& background, bool deviceResolution)
    : QWidget(parent), background_(background), deviceResolution_(deviceResolution)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Canvas::blank() const
{
    const qreal ratio = deviceResolution_ ? devicePixelRatioF() : 1.0;
    // A zero-sized widget still gets a 1 x 1 image; e.g. 100 x 50 at ratio 2 gives 200 x 100 image
    // pixels.
    QImage image((QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background_);
    return image;
}

void Canvas::clear()
{
    image_ = blank();
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The widget is marked as painting opaquely, so the background fill covers any area the image
    // does not reach.
    p.fillRect(rect(), background_);
    p.drawImage(0, 0, image_);
}

void Canvas::resizeEvent(QResizeEvent*)
{
    // Keep the drawing on growing; whatever falls outside is lost, as on a real surface.
    QImage grown = blank();
    // image_ is null until the first resize or clear.
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void Canvas::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }
void Canvas::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }
void Canvas::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

}   // namespace tz
