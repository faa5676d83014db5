#pragma once
#include <QImage>

#include "science/Chromaticity.h"

namespace tz {

// Draws one of the four chromaticity pictures into an image already cleared to black.
void drawCieMode(QImage& image, int mode, const science::cie::Table& cmf, const science::cie::Primaries& primaries);

}   // namespace tz
