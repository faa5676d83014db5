#pragma once
// The duck hunt's pictures, drawn in code so they stay crisp at any scale: the scene
// (sky, hills, trees, reeds and water), the flying duck and the hit duck.
#include "common/Controls.h"

namespace tz {

// A clickable picture whose content a painter function draws.
class DuckPicture : public ClickLabel {
    Q_OBJECT
public:
    enum class Kind { Scene, Duck, HitDuck };
    DuckPicture(QWidget* parent, const QString& name, Kind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

}   // namespace tz
