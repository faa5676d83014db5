/*
 * Declares the plotter window, which owns its MathGridModel and keeps pointers to the controls it
 * builds. The build functions create the controls, the handlers copy control state into model_ and
 * call the model, and the show functions paint the model's state back into the controls.
 */
#pragma once
#include "MathGridModel.h"
#include "common/ControlArray.h"
#include "common/Form.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tz {
class ClickLabel;
class DrawingSurface;
}   // namespace tz

namespace expr {

// `FrmMathGrid`: draws z = f(x, y) as a coloured map; all the rules live in
// MathGridModel, this window only moves texts and clicks to and from it.
class MathGridForm : public tz::Form {
    Q_OBJECT
public:
    MathGridForm();
    // Sets the starting scheme, equation and line counts through the handlers, so every control
    // must exist before it runs.
    void load() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildColourControls();
    void buildFeatureControls();
    void buildGridInfo(QWidget* frame);

    void schemeChosen(int index);
    void mixingChosen(int index);
    void equationChosen(int index);
    void gridBoxChanged(int index);
    void levelsEntered();
    void reverseColours();
    void chooseSwatch(int index);
    void chooseHoleColour();
    void calculate();
    void mapPointer(const QPointF& user);

    void showSwatches();
    void showScale();
    void showGridTexts(int changed);

    MathGridModel model_;
    QComboBox* schemes_ = nullptr;
    QComboBox* mixing_ = nullptr;
    QComboBox* equations_ = nullptr;
    QLineEdit* levels_ = nullptr;
    QLineEdit* expression_ = nullptr;
    QCheckBox* logScale_ = nullptr;
    QLabel* levelLabel_ = nullptr;
    QLabel* zInfo_ = nullptr;
    QLabel* chart_ = nullptr;
    tz::ClickLabel* hole_ = nullptr;
    tz::ControlArray<tz::ClickLabel> swatches_{QStringLiteral("pic1")};
    tz::ControlArray<QLineEdit> grid_{QStringLiteral("Text1")};
    tz::DrawingSurface* bar_ = nullptr;
    tz::DrawingSurface* map_ = nullptr;
    // True while showGridTexts writes the boxes, so gridBoxChanged ignores those writes.
    bool showingGrid_ = false;
    // True while schemeChosen sets the mixing combo, so mixingChosen ignores that change.
    bool applyingScheme_ = false;
};

}   // namespace expr
