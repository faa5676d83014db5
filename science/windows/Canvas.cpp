#include "science/windows/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tz {

Canvas::Canvas(QWidget* parent, const QString& name, const QColor& background)
    : QWidget(parent), background_(background)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::clear()
{
    image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(background_);
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.drawImage(0, 0, image_);
}

void Canvas::resizeEvent(QResizeEvent*)
{
    // Keep the drawing on growing; whatever falls outside is lost, as on a real surface.
    QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.fill(background_);
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void Canvas::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }
void Canvas::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }
void Canvas::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

} // namespace tz
