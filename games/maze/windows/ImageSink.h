#pragma once
// Paints the maze's pieces into an image: regions filled without outlines, lines two
// pixels wide and smoothed.
#include <QImage>
#include <QPainter>

#include "games/maze/Scene.h"

namespace tz::maze {

class ImageSink final : public Sink {
public:
    explicit ImageSink(QImage& image);
    void fill(const Pixel* points, int count, int colour) override;
    void line(Pixel from, Pixel to, int colour) override;

private:
    QPainter painter_;
};

} // namespace tz::maze
