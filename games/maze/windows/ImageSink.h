#pragma once
// Paints the maze's pieces into an image: regions filled without outlines, lines two
// pixels wide and smoothed.
#include <QImage>
#include <QPainter>

#include "games/maze/Scene.h"

namespace tz::maze {

class ImageSink final : public Sink {
public:
    // lineWidth in pixels of the image: two screen pixels, more on a scaled screen.
    explicit ImageSink(QImage& image, double lineWidth = 2);
    void fill(const Pixel* points, int count, int colour) override;
    void line(Pixel from, Pixel to, int colour) override;

private:
    QPainter painter_;
    double lineWidth_;
};

}   // namespace tz::maze
