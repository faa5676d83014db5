#pragma once
#include "common/Form.h"

class QImage;

namespace tz {

// A picture window of the world, stretched to fill it, with a "<< Back" button.
class WorldMap : public Form {
    Q_OBJECT
public:
    WorldMap(const QString& caption, int width, int height, bool plates);
};

// `Form12`: the physical map of the world.
class PhysicalMap : public WorldMap {
    Q_OBJECT
public:
    PhysicalMap();
};

// `Form13`: the world's major tectonic plates.
class TectonicPlatesMap : public WorldMap {
    Q_OBJECT
public:
    TectonicPlatesMap();
};

// The physical world picture, or a null image when it is not installed.
QImage worldPicture();

}   // namespace tz
