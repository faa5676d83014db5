#pragma once
// Pictures drawn in code, so they stay crisp at any scale factor and zoom: one icon set
// for the main page and a widget that paints itself with any drawing function.
#include <QWidget>
#include <functional>

#include "common/Controls.h"

namespace tz {

enum class DrawnIcon {
    Calculator,
    BodyMass,
    Science,
    Quiz,
    Games,
    Cryptogram,
    Converters,
    Explorer,
    Media,
    Pictures,
    Search,
    Calendar,
    Weather,
    SystemInfo,
    ProgramMap,
    Licence,
    Websites,
    WorldMap,
    TectonicPlates
};

// Draws the icon into the square `box`.
void paintIcon(QPainter& painter, DrawnIcon icon, const QRectF& box);

// A picture control that paints itself each time with `paint` over its whole rectangle.
// It reports clicks as a clickable picture does; unused, they pass on to its parent.
class DrawnPicture : public ClickLabel {
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    DrawnPicture(QWidget* parent, const QString& name, Painter paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter paint_;
};

}   // namespace tz
