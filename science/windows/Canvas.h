#pragma once
#include <QImage>
#include <QWidget>

namespace tz {

// A drawing surface that keeps what was drawn on it: drawings go into an image and
// painting shows the image, so a covered window shows its picture again.
class Canvas : public QWidget {
    Q_OBJECT
public:
    // A surface at device resolution stays crisp on scaled screens; one in plain pixels
    // keeps its pixel rules exact (a pixel drawn is one pixel of the image).
    Canvas(QWidget* parent, const QString& name, const QColor& background, bool deviceResolution = false);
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
    QImage blank() const;

    QImage image_;
    QColor background_;
    bool deviceResolution_;
};

}   // namespace tz
