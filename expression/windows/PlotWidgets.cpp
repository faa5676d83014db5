/*
 * Paints the map image and the colour bar and reports where the pointer is. MapView stretches its
 * image over the whole widget and gives the pointer as fractions of its width and height.
 * ColourBar fills one band per level, with level 1 at the bottom, and gives the pointer's height
 * in levels.
 */
#include "expression/windows/PlotWidgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace expr {

MapView::MapView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
}

void MapView::setImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void MapView::paintEvent(QPaintEvent*)
{
    if (image_.isNull()) return;
    QPainter(this).drawImage(rect(), image_);
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // Each fraction is 0 at the left or top edge and 1 at the right or bottom edge.
    emit pointerMoved(p.x() / width(), p.y() / height());
}

ColourBar::ColourBar(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void ColourBar::setScale(std::vector<QRgb> scale)
{
    scale_ = std::move(scale);
    update();
}

void ColourBar::paintEvent(QPaintEvent*)
{
    if (scale_.empty()) return;
    QPainter painter(this);
    const int levels = int(scale_.size());
    for (int i = 1; i <= levels; ++i) {
        // Band edges use integer division, so the bands meet with no gaps: at height 100 with 3
        // levels, the bands are 67 to 100, 34 to 67 and 0 to 34.
        const int top = height() - i * height() / levels;
        const int bottom = height() - (i - 1) * height() / levels;
        painter.fillRect(0, top, width(), bottom - top, QColor(scale_[i - 1]));
    }
}

void ColourBar::mouseMoveEvent(QMouseEvent* event)
{
    // The y axis is flipped: the bottom edge gives 0 and the top gives scale_.size(), so with 200
    // levels a pointer a quarter of the way down gives 150.
    emit pointerAtLevel(double(scale_.size()) * (1 - event->position().y() / height()));
}

}   // namespace expr
