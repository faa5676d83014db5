#pragma once
// Shape and line controls: drawn decorations with no behaviour of their own.
#include <QColor>
#include <QRect>
#include <QWidget>

namespace tz {

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    ShapeControl(QWidget* parent, const QString& name, Kind kind, const QRect& twipRect);

    void setBorder(const QColor& color, int widthPixels);
    // Qt::NoBrush for a transparent inside, Qt::DiagCrossPattern for a cross-hatch.
    void setFill(const QColor& color, Qt::BrushStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
    QColor fill_ = Qt::white;
    Qt::BrushStyle fillStyle_ = Qt::NoBrush;
};

// A straight line between two points given in twips of the parent.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& color,
                int widthPixels = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    QColor color_;
    int width_;
};

}   // namespace tz
