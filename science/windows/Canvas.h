#pragma once
#include <QImage>
#include <QWidget>

namespace tz {

// A drawing surface that keeps what was drawn on it: drawings go into an image and
// painting shows the image, so a covered window shows its picture again.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QWidget* parent, const QString& name, const QColor& background);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void clear();
    QColor background() const { return background_; }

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
    QImage image_;
    QColor background_;
};

} // namespace tz
