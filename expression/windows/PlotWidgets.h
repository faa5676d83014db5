#pragma once
// The two drawing surfaces of the plotter: the map (the last plot, scaled to the box)
// and the colour bar (level 1 at the bottom). Both report where the pointer is.
#include <QImage>
#include <QWidget>
#include <vector>

namespace expr {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent);
    void setImage(QImage image);
    const QImage& image() const { return image_; }

signals:
    void pointerMoved(double fractionX, double fractionY);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

class ColourBar : public QWidget {
    Q_OBJECT
public:
    explicit ColourBar(QWidget* parent);
    void setScale(std::vector<QRgb> scale);

signals:
    // The bar height under the pointer, in levels.
    void pointerAtLevel(double height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::vector<QRgb> scale_;
};

}   // namespace expr
