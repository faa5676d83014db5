/*
 * Keeps a drawing surface's picture in an offscreen image and paints each call into it at once, in
 * design pixels scaled by the window's zoom. Calls give coordinates in pixels, twips or a user
 * rectangle, and designTransform turns them into design pixels. Each call is also kept as a
 * stroke, so that fitImage can draw the picture again sharply when the zoom changes. Once the
 * strokes are dropped (too many calls, a shrink, or an image that no longer matches them), zooming
 * only stretches the image until clear() starts over.
 */
#include "common/DrawingSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "common/DesignZoom.h"
#include "common/Units.h"

namespace tz {
namespace {

// Twip scale: 1500 twips span 100 design pixels.
constexpr double kTwipsPerPixel = 15;
// Past this many calls since the last clear, a picture is stretched on zooming instead of
// drawn again, which keeps the memory of a drawing of a million cells small.
constexpr size_t kMaxStrokes = 100000;

}   // namespace

Ink::Ink(uint32_t bgr) : colour(vbColor(bgr)) {}

DrawingSurface::DrawingSurface(QWidget* parent, const QString& name, const QColor& background, bool deviceResolution)
    : QWidget(parent), background_(background), deviceResolution_(deviceResolution)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage DrawingSurface::blank(QSize size) const
{
    const qreal ratio = deviceResolution_ ? devicePixelRatioF() : 1.0;
    // Never smaller than 1x1, so the image is never null. At a device ratio of 1.5, a 200x100
    // surface gets 300x150 real pixels but still measures 200x100 to a painter.
    QImage image((QSizeF(size.expandedTo(QSize(1, 1))) * ratio).toSize(), QImage::Format_RGB32);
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
    image_ = blank(size());
    // Emptying strokes_ and resetting painted_ lets the next zoom change redraw instead of
    // stretch.
    strokes_.clear();
    painted_ = false;
    update();
}

void DrawingSurface::setTwipScale() { mode_ = ScaleMode::Twips; }
void DrawingSurface::setPixelScale() { mode_ = ScaleMode::Pixels; }

void DrawingSurface::setScale(double left, double top, double width, double height)
{
    // A zero extent would divide by zero; such a scale keeps the previous one.
    if (width == 0 || height == 0 || !std::isfinite(left + top + width + height)) return;
    // The sum is not finite when any part is NaN or infinite, so such scales are refused too. A
    // negative extent is kept and flips that axis.
    mode_ = ScaleMode::User;
    user_ = QRectF(left, top, width, height);
}

double DrawingSurface::scaleLeft() const { return mode_ == ScaleMode::User ? user_.left() : 0; }
double DrawingSurface::scaleTop() const { return mode_ == ScaleMode::User ? user_.top() : 0; }

QSizeF DrawingSurface::designSize() const
{
    const QVariant design = property(kDesignSizeProperty);
    // When zoomed, the exact design size stored by the zoom is used, because the shown size was
    // rounded to whole pixels.
    return zoom_ != 1 && design.isValid() ? QSizeF(design.toSize()) : QSizeF(size()) / zoom_;
}

double DrawingSurface::extent(double user, double design) const
{
    switch (mode_) {
    case ScaleMode::User: return user;
    case ScaleMode::Pixels: return design;
    case ScaleMode::Twips: break;
    }
    // A 200 pixel wide design reports a scale width of 3000 twips.
    return design * kTwipsPerPixel;
}

double DrawingSurface::scaleWidth() const { return extent(user_.width(), designSize().width()); }
double DrawingSurface::scaleHeight() const { return extent(user_.height(), designSize().height()); }

QTransform DrawingSurface::designTransform() const
{
    switch (mode_) {
    case ScaleMode::Pixels: return {};
    case ScaleMode::Twips: return QTransform::fromScale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    case ScaleMode::User: break;
    }
    // With setScale(-5, 0, 10, 5) on a 200x100 design, sx and sy are both 20 and the x offset is
    // 100, so user x -5 lands at design x 0 and user x 5 at 200.
    const double sx = designSize().width() / scaleWidth();
    const double sy = designSize().height() / scaleHeight();
    return QTransform(sx, 0, 0, sy, -scaleLeft() * sx, -scaleTop() * sy);
}

QTransform DrawingSurface::transform() const { return designTransform() * QTransform::fromScale(zoom_, zoom_); }

// Takes shown pixels, such as a mouse position, and undoes the zoom and then the scale.
QPointF DrawingSurface::toUser(const QPointF& pixel) const { return transform().inverted().map(pixel); }

QRectF DrawingSurface::designRect(double x1, double y1, double x2, double y2) const
{
    const QTransform t = designTransform();
    // Normalised, so corners given in either order or under a flipped scale still make a rectangle
    // of positive size.
    return QRectF(t.map(QPointF(x1, y1)), t.map(QPointF(x2, y2))).normalized();
}

void DrawingSurface::point(double x, double y, Ink ink)
{
    const QPointF at = designTransform().map(QPointF(x, y));
    if (drawWidth_ == 1 && !smooth_) {
        // One pixel of the image: the one the point falls in.
        const double ratio = target().devicePixelRatio();
        // At image ratio 2, a point at design x 3.3 falls in the cell starting at floor(6.6)/2 =
        // 3.0, which is 0.5 design pixels wide.
        const QRectF cell(std::floor(at.x() * ratio) / ratio, std::floor(at.y() * ratio) / ratio, 1 / ratio, 1 / ratio);
        return draw({Stroke::Kind::Point, ink.colour, 1, false, cell});
    }
    draw({Stroke::Kind::Point, ink.colour, double(drawWidth_), smooth_, QRectF(at, at)});
}

void DrawingSurface::line(double x1, double y1, double x2, double y2, Ink ink)
{
    const QTransform t = designTransform();
    draw({Stroke::Kind::Line, ink.colour, double(drawWidth_), smooth_,
          QRectF(t.map(QPointF(x1, y1)), t.map(QPointF(x2, y2)))});
}

void DrawingSurface::box(double x1, double y1, double x2, double y2, Ink ink, bool filled)
{
    draw({filled ? Stroke::Kind::Fill : Stroke::Kind::Outline, ink.colour, double(drawWidth_), smooth_,
          designRect(x1, y1, x2, y2)});
}

void DrawingSurface::circle(double x, double y, double radius, Ink ink)
{
    const QTransform t = designTransform();
    // Only the horizontal scale sizes the radius, so the circle stays round under unequal scales;
    // abs keeps it positive under a flipped one.
    const double r = std::abs(radius * t.m11());
    const QPointF centre = t.map(QPointF(x, y));
    draw({Stroke::Kind::Ellipse, ink.colour, double(drawWidth_), smooth_,
          QRectF(centre - QPointF(r, r), centre + QPointF(r, r))});
}

void DrawingSurface::polygon(const QPolygonF& points, Ink ink)
{
    Stroke stroke{Stroke::Kind::Polygon, ink.colour, double(drawWidth_), smooth_};
    stroke.points = designTransform().map(points);
    draw(std::move(stroke));
}

void DrawingSurface::text(double x, double y, const QString& text, Ink ink)
{
    const QPointF at = designTransform().map(QPointF(x, y));
    Stroke stroke{Stroke::Kind::Text, ink.colour, 1, false, QRectF(at, QSizeF(1, 1))};
    stroke.text = text;
    // The surface's font is shown zoomed; the stroke keeps the design's.
    stroke.font = font();
    // A font set in pixels reports no point size and is kept unchanged. The 1x1 place with
    // TextDontClip lets the text run on from the point.
    if (stroke.font.pointSizeF() > 0) stroke.font.setPointSizeF(stroke.font.pointSizeF() / zoom_);
    draw(std::move(stroke));
}

void DrawingSurface::picture(double x1, double y1, double x2, double y2, const QImage& picture)
{
    Stroke stroke{Stroke::Kind::Picture, {}, 1, false, designRect(x1, y1, x2, y2)};
    stroke.picture = picture;
    draw(std::move(stroke));
}

void DrawingSurface::draw(Stroke stroke)
{
    {
        QPainter p(&target());
        paintStroke(p, stroke, zoom_);
    }
    if (!painted_) {
        // Once painted_ is set, nothing more is kept until clear(), because the list no longer
        // reproduces the image.
        if (strokes_.size() < kMaxStrokes) {
            strokes_.push_back(std::move(stroke));
        } else {
            // The call that would pass kMaxStrokes drops the whole list, so later zoom changes
            // stretch the image.
            painted_ = true;
            strokes_.clear();
        }
    }
    update();
}

void DrawingSurface::paintStroke(QPainter& p, const Stroke& s, double zoom)
{
    // Stroke places are in design pixels and only the painter applies the zoom, so one list serves
    // every factor.
    p.setTransform(QTransform::fromScale(zoom, zoom));
    p.setRenderHint(QPainter::Antialiasing, s.smooth);
    p.setBrush(Qt::NoBrush);
    const QPen pen(s.colour, s.width, Qt::SolidLine, s.width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
    switch (s.kind) {
    case Stroke::Kind::Point:
        // A plain one-pixel point fills its snapped cell instead of drawing a pen point.
        if (s.width == 1 && !s.smooth) return p.fillRect(s.place, s.colour);
        p.setPen(pen);
        return p.drawPoint(s.place.topLeft());
    case Stroke::Kind::Line: p.setPen(pen); return p.drawLine(s.place.topLeft(), s.place.bottomRight());
    case Stroke::Kind::Outline: p.setPen(pen); return p.drawRect(s.place);
    case Stroke::Kind::Fill: return p.fillRect(s.place, s.colour);
    case Stroke::Kind::Ellipse: p.setPen(pen); return p.drawEllipse(s.place);
    case Stroke::Kind::Polygon:
        p.setPen(pen);
        p.setBrush(s.colour);
        return p.drawPolygon(s.points);
    case Stroke::Kind::Text:
        p.setFont(s.font);
        p.setPen(s.colour);
        return p.drawText(s.place, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s.text);
    case Stroke::Kind::Picture: return p.drawImage(s.place, s.picture);
    }
}

void DrawingSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Covers whatever the image does not, since WA_OpaquePaintEvent leaves all of the widget to
    // this method.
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

QImage DrawingSurface::redrawn(QSize size, double zoom) const
{
    QImage image = blank(size);
    QPainter p(&image);
    for (const Stroke& s : strokes_) paintStroke(p, s, zoom);
    return image;
}

void DrawingSurface::fitImage()
{
    const double zoom = zoomOf(this);
    if (zoom != zoom_ && !image_.isNull()) {
        // Drawn again at the new zoom, unless something was painted into the image itself
        // (it then differs from what the strokes draw): that picture is stretched.
        const QSize was = image_.deviceIndependentSize().toSize();
        // The strokes replayed at the old zoom must give exactly the current image; any difference
        // means the image holds more than the strokes draw.
        if (!painted_ && redrawn(was, zoom_) == image_) {
            image_ = redrawn(size(), zoom);
        } else {
            painted_ = true;
            strokes_.clear();
            QImage stretched = blank(size());
            QPainter p(&stretched);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Stretched by the zoom ratio: a 100x50 image at zoom 1 becomes 200x100 at zoom 2,
            // inside an image of the new widget size.
            p.drawImage(QRectF(QPointF(), QSizeF(was) * (zoom / zoom_)), image_);
            p.end();
            image_ = stretched;
        }
        zoom_ = zoom;
        // The size change that came with the zoom is already covered above, so the copying below
        // is skipped.
        return;
    }
    zoom_ = zoom;
    // Keep the drawing on growing; whatever falls outside is lost, as on a real surface.
    QImage fitted = blank(size());
    if (!image_.isNull()) {
        QPainter(&fitted).drawImage(0, 0, image_);
        // If shrinking cut off part of the image, a later redraw from the strokes would bring it
        // back, so the strokes are dropped and only what remains is kept.
        if (!strokes_.empty() && !fitted.rect().contains(image_.rect())) {
            painted_ = true;
            strokes_.clear();
        }
    }
    image_ = fitted;
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }
void DrawingSurface::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }
void DrawingSurface::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

}   // namespace tz
