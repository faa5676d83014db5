#pragma once
#include <array>

#include "common/Form.h"
#include "science/Mechanics.h"

class QAction;

namespace tz {

class DrawingSurface;

// `frm2D`: two vectors set with the mouse and the picture of their dot product.
class DotProductForm : public Form {
    Q_OBJECT
public:
    DotProductForm();
    void load() override;
    void DrawVectors(Qt::MouseButtons buttons, double x, double y);
    // What the last drawing showed: its text and the vectors a, b and c.
    const QString& message() const { return message_; }
    const std::array<science::mech::Vector, 3>& shownVectors() const { return shown_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeSquare();

    DrawingSurface* canvas_ = nullptr;
    QAction* normalize_ = nullptr;
    science::mech::Vector a_;
    science::mech::Vector b_;
    int menuHeight_ = 0;
    QString message_;
    std::array<science::mech::Vector, 3> shown_{};
};

}   // namespace tz
