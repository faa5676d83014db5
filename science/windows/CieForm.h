#pragma once
#include <array>

#include "common/Form.h"
#include "science/Chromaticity.h"

class QAction;

namespace tz {

class DrawingSurface;

// `cie`: four colour-science pictures drawn from the colour-matching table.
class CieForm : public Form {
    Q_OBJECT
public:
    CieForm();
    void load() override;
    void drawMode(int mode);
    bool gamutOnly() const { return gamutOnly_; }

private:
    DrawingSurface* canvas_ = nullptr;
    std::array<QAction*, 4> modes_{};
    science::cie::Table cmf_{};
    science::cie::Primaries primaries_;
    bool gamutOnly_ = false;
};

}   // namespace tz
