#pragma once
// A picture box or window used as a drawing surface. What is drawn goes into a kept
// image and painting shows that image, so a covered or hidden window shows its picture
// again. Positions are in the surface's scale: twips until told otherwise, pixels, or a
// user scale (left, top, width, height; a negative height puts y upwards). In a zoomed
// window twips, pixels and pen widths are those of the design, and what was drawn is
// drawn again, crisp, at the new zoom (a picture painted straight into image() is
// stretched instead).
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QTransform>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace tz {

// A drawing colour: a QColor, or a classic &H00BBGGRR& long. A QRgb (0xAARRGGBB) must be
// wrapped in QColor, as a bare integer is read as &H00BBGGRR&.
struct Ink {
    Ink(const QColor& colour) : colour(colour) {}
    Ink(Qt::GlobalColor colour) : colour(colour) {}
    Ink(uint32_t bgr);
    Ink(int bgr) : Ink(uint32_t(bgr)) {}
    QColor colour;
};

class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    enum class ScaleMode { Twips, Pixels, User };

    // A surface at device resolution stays crisp on scaled screens; one in plain pixels
    // keeps its pixel rules exact (a pixel drawn is one pixel of the image).
    DrawingSurface(QWidget* parent, const QString& name, const QColor& background, bool deviceResolution = false);

    // Painting into the image itself is allowed; such a picture is stretched on zooming.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    QColor background() const { return background_; }
    // A new background clears the drawing, as it always has on a picture box.
    void setBackground(const QColor& colour);
    // Fills the image with the background.
    void clear();

    // Scales. Twips and pixels follow the surface's size; a user scale keeps its units
    // and stretches with the surface.
    void setTwipScale();
    void setPixelScale();
    void setScale(double left, double top, double width, double height);
    ScaleMode scaleMode() const { return mode_; }
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;
    // Scale units to pixels (of the widget, which are those of the image before its
    // device ratio) and back.
    QTransform transform() const;
    QPointF toPixel(const QPointF& user) const { return transform().map(user); }
    QPointF toUser(const QPointF& pixel) const;

    // Pen width in pixels for points, lines, outlines and circles.
    void setDrawWidth(int pixels) { drawWidth_ = std::max(1, pixels); }
    int drawWidth() const { return drawWidth_; }
    // Smoothed edges; off keeps single pixels exact.
    void setSmooth(bool on) { smooth_ = on; }

    // Drawing, in scale units; each call repaints.
    void point(double x, double y, Ink ink);
    void line(double x1, double y1, double x2, double y2, Ink ink);
    // A box between two corners, its outline or filled.
    void box(double x1, double y1, double x2, double y2, Ink ink, bool filled = false);
    // The radius is in horizontal units; the circle stays round on a stretched scale.
    void circle(double x, double y, double radius, Ink ink);
    void polygon(const QPolygonF& points, Ink ink);
    // Text with its top left corner at the point, in the surface's font.
    void text(double x, double y, const QString& text, Ink ink);
    // A picture stretched over a box between two corners.
    void picture(double x1, double y1, double x2, double y2, const QImage& picture);

signals:
    void mouseMoved(QMouseEvent* event);
    void mousePressed(QMouseEvent* event);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // One drawing call, in design pixels, to be drawn again when the zoom changes.
    struct Stroke {
        enum class Kind { Point, Line, Outline, Fill, Ellipse, Polygon, Text, Picture };
        Stroke(Kind kind, const QColor& colour, double width, bool smooth, const QRectF& place = {})
            : kind(kind), colour(colour), width(width), smooth(smooth), place(place)
        {}
        Kind kind;
        QColor colour;
        double width;
        bool smooth;
        QRectF place;   // the line's ends as its corners
        QPolygonF points;
        QString text;
        QFont font;
        QImage picture;
    };
    void draw(Stroke stroke);
    static void paintStroke(QPainter& painter, const Stroke& stroke, double zoom);
    // The strokes drawn on a blank image of `size` at `zoom`.
    QImage redrawn(QSize size, double zoom) const;
    // Scale units to design pixels.
    QTransform designTransform() const;
    QSizeF designSize() const;
    void followZoom();

    QImage blank(QSize size) const;
    QImage& target();
    void fitImage();
    QRectF designRect(double x1, double y1, double x2, double y2) const;
    // The extent of `design` pixels in the scale's units.
    double extent(double user, double design) const;

    QImage image_;
    QColor background_;
    bool deviceResolution_;
    ScaleMode mode_ = ScaleMode::Twips;
    QRectF user_{0, 0, 1, 1};
    int drawWidth_ = 1;
    bool smooth_ = false;
    double zoom_ = 1;
    std::vector<Stroke> strokes_;
    bool painted_ = false;   // strokes_ no longer hold the whole picture (too many, or cut)
};

}   // namespace tz
