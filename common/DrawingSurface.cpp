#include "common/DrawingSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "common/Units.h"

namespace tz {
namespace {

constexpr double kTwipsPerPixel = 15;

}   // namespace

Ink::Ink(uint32_t bgr) : colour(vbColor(bgr)) {}

DrawingSurface::DrawingSurface(QWidget* parent, const QString& name, const QColor& background, bool deviceResolution)
    : QWidget(parent), background_(background), deviceResolution_(deviceResolution)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage DrawingSurface::blank() const
{
    const qreal ratio = deviceResolution_ ? devicePixelRatioF() : 1.0;
    QImage image((QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background_);
    return image;
}

void DrawingSurface::setBackground(const QColor& colour)
{
    background_ = colour;
    clear();
}

void DrawingSurface::clear()
{
    image_ = blank();
    update();
}

void DrawingSurface::setTwipScale() { mode_ = ScaleMode::Twips; }
void DrawingSurface::setPixelScale() { mode_ = ScaleMode::Pixels; }

void DrawingSurface::setScale(double left, double top, double width, double height)
{
    // A zero extent would divide by zero; such a scale keeps the previous one.
    if (width == 0 || height == 0 || !std::isfinite(left + top + width + height)) return;
    mode_ = ScaleMode::User;
    user_ = QRectF(left, top, width, height);
}

double DrawingSurface::scaleLeft() const { return mode_ == ScaleMode::User ? user_.left() : 0; }
double DrawingSurface::scaleTop() const { return mode_ == ScaleMode::User ? user_.top() : 0; }

double DrawingSurface::extent(double user, int pixels) const
{
    switch (mode_) {
    case ScaleMode::User: return user;
    case ScaleMode::Pixels: return pixels;
    case ScaleMode::Twips: break;
    }
    return pixels * kTwipsPerPixel;
}

double DrawingSurface::scaleWidth() const { return extent(user_.width(), width()); }
double DrawingSurface::scaleHeight() const { return extent(user_.height(), height()); }

QTransform DrawingSurface::transform() const
{
    const double sx = width() / scaleWidth();
    const double sy = height() / scaleHeight();
    return QTransform(sx, 0, 0, sy, -scaleLeft() * sx, -scaleTop() * sy);
}

QPointF DrawingSurface::toUser(const QPointF& pixel) const { return transform().inverted().map(pixel); }

QPen DrawingSurface::pen(const QColor& colour) const
{
    return QPen(colour, drawWidth_, Qt::SolidLine, drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
}

QRectF DrawingSurface::pixelRect(double x1, double y1, double x2, double y2) const
{
    return QRectF(toPixel({x1, y1}), toPixel({x2, y2})).normalized();
}

void DrawingSurface::point(double x, double y, Ink ink)
{
    const QPointF at = toPixel({x, y});
    if (drawWidth_ == 1 && !smooth_) {
        // One pixel: the one the point falls in.
        QImage& image = target();
        const double ratio = image.devicePixelRatio();
        const QPoint pixel(int(std::floor(at.x() * ratio)), int(std::floor(at.y() * ratio)));
        if (image.valid(pixel)) image.setPixelColor(pixel, ink.colour);
    } else {
        QPainter p(&target());
        p.setRenderHint(QPainter::Antialiasing, smooth_);
        p.setPen(pen(ink.colour));
        p.drawPoint(at);
    }
    update();
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, Ink ink)
{
    QPainter p(&target());
    p.setRenderHint(QPainter::Antialiasing, smooth_);
    p.setPen(pen(ink.colour));
    p.drawLine(toPixel({x1, y1}), toPixel({x2, y2}));
    update();
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, Ink ink, bool filled)
{
    QPainter p(&target());
    p.setRenderHint(QPainter::Antialiasing, smooth_);
    const QRectF r = pixelRect(x1, y1, x2, y2);
    if (filled) {
        p.fillRect(r, ink.colour);
    } else {
        p.setPen(pen(ink.colour));
        p.drawRect(r);
    }
    update();
}

void DrawingSurface::circle(double x, double y, double radius, Ink ink)
{
    QPainter p(&target());
    p.setRenderHint(QPainter::Antialiasing, smooth_);
    p.setPen(pen(ink.colour));
    const double r = std::abs(radius * width() / scaleWidth());
    p.drawEllipse(toPixel({x, y}), r, r);
    update();
}

void DrawingSurface::polygon(const QPolygonF& points, Ink ink)
{
    QPainter p(&target());
    p.setRenderHint(QPainter::Antialiasing, smooth_);
    p.setPen(pen(ink.colour));
    p.setBrush(ink.colour);
    p.drawPolygon(transform().map(points));
    update();
}

void DrawingSurface::text(double x, double y, const QString& text, Ink ink)
{
    QPainter p(&target());
    p.setFont(font());
    p.setPen(ink.colour);
    p.drawText(QRectF(toPixel({x, y}), QSizeF(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    update();
}

void DrawingSurface::picture(double x1, double y1, double x2, double y2, const QImage& picture)
{
    QPainter(&target()).drawImage(pixelRect(x1, y1, x2, y2), picture);
    update();
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.drawImage(0, 0, image_);
}

void DrawingSurface::resizeEvent(QResizeEvent*) { fitImage(); }

QImage& DrawingSurface::target()
{
    // A surface not shown yet has had no resize event: its image follows the size now.
    if (image_.isNull() || image_.deviceIndependentSize().toSize() != size().expandedTo(QSize(1, 1))) fitImage();
    return image_;
}

void DrawingSurface::fitImage()
{
    // Keep the drawing on growing; whatever falls outside is lost, as on a real surface.
    QImage grown = blank();
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }
void DrawingSurface::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }
void DrawingSurface::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

}   // namespace tz
