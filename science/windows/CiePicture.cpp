/*
 * Dispatches on the mode: modes 0 and 1 set single pixels from computed lists, mode 2 draws the
 * three matching curves as red, green and blue polylines, mode 3 paints each image column in its
 * colour, and any other mode leaves the image as it was.
 */
#include "science/windows/CiePicture.h"

#include <QPainter>
#include <QPolygon>

namespace tz {
namespace cie = science::cie;

void drawCieMode(QImage& image, int mode, const cie::Table& cmf, const cie::Primaries& primaries)
{
    auto plot = [&image](const std::vector<cie::ColouredPixel>& pixels) {
        // Points outside the image are skipped, and full alpha is OR'ed into the colour so each
        // pixel is opaque.
        for (const cie::ColouredPixel& p : pixels)
            if (image.valid(p.x, p.y)) image.setPixel(p.x, p.y, 0xFF000000 | p.rgb);
    };
    QPainter painter(&image);
    switch (mode) {
    case 0: plot(cie::diagramPixels(primaries, cmf)); break;
    case 1: plot(cie::gamutPixels(primaries, cmf)); break;
    case 2: {
        const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
        for (int c = 0; c < 3; ++c) {
            QPolygon line;
            for (const cie::Pixel& p : cie::matchingCurve(cmf, c)) line << QPoint(p.x, p.y);
            painter.setPen(colours[c]);
            painter.drawPolyline(line);
        }
        break;
    }
    case 3: {
        const std::vector<uint32_t> columns = cie::hotObjectColumns(primaries, cmf, image.width());
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            painter.setPen(QColor::fromRgb(columns[c]));
            // One vertical line per returned colour, from the top edge to the bottom.
            painter.drawLine(c, 0, c, image.height());
        }
        break;
    }
    default: break;
    }
}

}   // namespace tz
