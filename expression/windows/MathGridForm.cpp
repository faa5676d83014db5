/*
 * Builds the function plotter window from fixed twip rectangles, forwards each edit or click to a
 * MathGridModel and then redraws from the model. In the colour panel, a change to the scheme,
 * mixing, levels or one of the five swatches copies the levels box into model_.levelsText, has the
 * scale rebuilt, and repaints the swatches and the bar. The feature panel holds the equation, the
 * grid boxes and the hole colour, and Calculate runs the model and paints its map. The flags
 * applyingScheme_ and showingGrid_ stop the window's own writes to controls from coming back to
 * the model as user edits.
 */
#include "expression/windows/MathGridForm.h"

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/DrawingSurface.h"
#include "common/Units.h"

#include <QFrame>
#include <QMouseEvent>

namespace expr {

namespace {

using tz::twipRect;

// Swatches top to bottom in the frame, with their design colours.
struct SwatchPlace {
    int index;
    QRgb design;
};
// Five rows, listed top to bottom; index is the swatch's slot in swatches_ and in the model, and
// design is the colour it is filled with when the form is built.
constexpr SwatchPlace kSwatchOrder[] = {
    {2, qRgb(255, 0, 0)}, {4, qRgb(255, 255, 0)}, {1, qRgb(0, 255, 0)}, {3, qRgb(0, 255, 255)}, {0, qRgb(0, 0, 255)},
};

const QStringList kSchemes{"Rainbow", "Fiery", "Earth", "Marine"};
const QStringList kMixing{"2 Color Linear", "3 Color Linear", "3 Color Automatic Mix", "3 Color Manual Mix"};

QLabel* addHeading(QWidget* parent, const char* name, const char* text, const QRect& twips)
{
    QLabel* label = tz::addLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), twips);
    label->setFrameShape(QFrame::Box);
    return label;
}

// A rectangle wider than it is tall makes a horizontal line and any other one a vertical line, so
// the 15-twip-high entries become horizontal lines and the 15-twip-wide ones vertical.
void addLine(QWidget* parent, int number, const QRect& twips)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line%1").arg(number));
    line->setFrameShape(twips.width() > twips.height() ? QFrame::HLine : QFrame::VLine);
    line->setGeometry(twips);
}

}   // namespace

MathGridForm::MathGridForm()
{
    setWindowTitle(QStringLiteral("Plot a Mathematical Function"));
    setStartMaximized(true);
    setMouseTracking(true);
    resize(tz::twips(15960), tz::twips(10200));
    buildColourControls();
    buildFeatureControls();
    // The frame of the two panels: top, the three uprights, and the bottom under each
    // panel; the map stands on its own.
    const int lines[][4] = {{60, 60, 9855, 15},   {60, 60, 15, 6255},   {4080, 60, 15, 6255},
                            {9900, 60, 15, 6255}, {60, 6300, 4035, 15}, {4080, 6300, 5835, 15}};
    // The object names run from Line1 to Line6.
    for (int i = 0; i < 6; ++i) addLine(this, i + 1, twipRect(lines[i][0], lines[i][1], lines[i][2], lines[i][3]));
}

void MathGridForm::buildColourControls()
{
    addHeading(this, "Label9", "Colours:", QRect(120, 120, 1200, 285));
    tz::shrinkToFit(
        tz::addLabel(this, QStringLiteral("Label3"), QStringLiteral("Colour Schemes:"), QRect(120, 510, 1440, 285)));
    schemes_ = tz::addComboBox(this, QStringLiteral("CmbColorSchemes"), QRect(1560, 480, 2460, 315), kSchemes);
    tz::addLabel(this, tz::arrayName(QStringLiteral("Label2"), 1), QStringLiteral("Colour Mixing:"),
                 QRect(120, 930, 1440, 285));
    mixing_ = tz::addComboBox(this, QStringLiteral("CmbMix"), QRect(1560, 900, 2460, 315), kMixing);
    tz::addLabel(this, QStringLiteral("Label4"), QStringLiteral("Levels:"), QRect(120, 1350, 700, 285));
    levels_ = tz::addTextBox(this, QStringLiteral("TxtLevels"), QRect(840, 1320, 600, 315));
    levels_->setText(QStringLiteral("200"));
    tz::addLabel(this, tz::arrayName(QStringLiteral("Label2"), 4), QStringLiteral("(2 - 200)"),
                 QRect(1500, 1350, 900, 285));
    connect(tz::addButton(this, QStringLiteral("CmdReverse"), QStringLiteral("Reverse Colors"),
                          QRect(2520, 1290, 1440, 375)),
            &QPushButton::clicked, this, &MathGridForm::reverseColours);
    levelLabel_ =
        tz::addLabel(this, QStringLiteral("Label7"), QStringLiteral("Click on picture boxes to customize colours"),
                     QRect(120, 1770, 3900, 285));
    QGroupBox* frame =
        tz::addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Colours"), QRect(120, 2160, 3840, 3960));
    // Rows are 720 twips apart, in kSwatchOrder order, and each swatch is stored under its own
    // index, so the top row holds swatch 2 and a click on it reports 2.
    for (int row = 0; row < 5; ++row) {
        const SwatchPlace& place = kSwatchOrder[row];
        auto* swatch = swatches_.add(
            place.index, tz::addClickLabel(frame, QString(), QString(), QRect(360, 360 + row * 720, 555, 240)));
        swatch->setFrameShape(QFrame::Box);
        tz::setFillColor(swatch, QColor(place.design));
    }
    swatches_.on(&tz::ClickLabel::clicked, this, [this](int i) { chooseSwatch(i); });
    // The bar's background takes the frame's window colour.
    bar_ = new tz::DrawingSurface(frame, QStringLiteral("Piccolor"), frame->palette().window().color());
    bar_->setGeometry(twipRect(1560, 300, 1000, 3525));
    bar_->setMouseTracking(true);
    // The bar's scale counts levels upwards, so the pointer's height is a level.
    connect(bar_, &tz::DrawingSurface::mouseMoved, this, [this](QMouseEvent* e) {
        levelLabel_->setText(MathGridModel::levelReadout(bar_->toUser(e->position()).y()));
    });
    // These are connected only after the controls are filled, so building the form runs no
    // handler.
    connect(schemes_, &QComboBox::currentIndexChanged, this, &MathGridForm::schemeChosen);
    connect(mixing_, &QComboBox::currentIndexChanged, this, &MathGridForm::mixingChosen);
    connect(levels_, &QLineEdit::editingFinished, this, &MathGridForm::levelsEntered);
}

void MathGridForm::buildFeatureControls()
{
    addHeading(this, "Label10", "Features:", QRect(4200, 120, 1200, 285));
    tz::addLabel(this, tz::arrayName(QStringLiteral("Label2"), 0),
                 QStringLiteral("Enter an equation that is a function of x and y, or choose a pre-defined equation"),
                 QRect(4200, 480, 5640, 480))
        ->setWordWrap(true);
    tz::shrinkToFit(tz::addLabel(this, QStringLiteral("Label5"), QStringLiteral("Pre-defined Equations:"),
                                 QRect(4200, 1110, 2000, 285)));
    QStringList equations;
    // The combo lists the equations in kEquations order, so the index it reports is the one
    // chooseEquation expects.
    for (const Equation& e : kEquations) equations << QString::fromLatin1(e.text);
    equations_ = tz::addComboBox(this, QStringLiteral("CmbEquations"), QRect(6240, 1080, 3600, 315), equations);
    tz::addLabel(this, tz::arrayName(QStringLiteral("Label1"), 1), QStringLiteral("f(x,y) = "),
                 QRect(4200, 1530, 900, 285));
    expression_ = tz::addTextBox(this, QStringLiteral("TxtExpression"), QRect(5160, 1500, 4680, 315));
    expression_->setText(model_.expression);
    buildGridInfo(
        tz::addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Grid Info"), QRect(4200, 1980, 5640, 1560)));
    tz::addLabel(this, QStringLiteral("Label6"), QStringLiteral("Hole Color:"), QRect(4200, 3690, 1200, 285));
    // The duplicate lies under its twin, which hides it.
    tz::addLabel(this, QStringLiteral("Label8"), QStringLiteral("Hole Colour:"), QRect(4200, 3690, 1200, 285))
        ->setAutoFillBackground(true);
    // A click on the hole swatch opens the colour dialog through chooseHoleColour.
    hole_ = tz::addClickLabel(this, QStringLiteral("PicHoleColor"), QString(), QRect(5460, 3720, 555, 240));
    hole_->setFrameShape(QFrame::Box);
    tz::setFillColor(hole_, QColor(model_.holeColour));
    connect(hole_, &tz::ClickLabel::clicked, this, &MathGridForm::chooseHoleColour);
    logScale_ =
        tz::addCheckBox(this, QStringLiteral("Chklogged"), QStringLiteral("Log Scale"), QRect(6360, 3660, 1500, 345));
    zInfo_ = tz::addLabel(this, QStringLiteral("LblZinfo"), QString(), QRect(4200, 4200, 3600, 600));
    QPushButton* back =
        tz::addButton(this, QStringLiteral("Command2"), QStringLiteral("Back"), QRect(4200, 5160, 1440, 495));
    // Back also serves as the cancel button.
    connect(back, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(back);
    connect(tz::addButton(this, QStringLiteral("Command1"), QStringLiteral("Calculate"), QRect(5880, 5160, 1440, 495)),
            &QPushButton::clicked, this, &MathGridForm::calculate);
    map_ = new tz::DrawingSurface(this, QStringLiteral("Picture1"), Qt::white);
    map_->setGeometry(twipRect(10080, 120, 5535, 9015));
    map_->setMouseTracking(true);
    // Pointer moves over the map are passed on in the map's user units.
    connect(map_, &tz::DrawingSurface::mouseMoved, this,
            [this](QMouseEvent* e) { mapPointer(map_->toUser(e->position())); });
    chart_ = tz::addLabel(this, QStringLiteral("LblChart"), QString(), QRect(10080, 9240, 5535, 285));
    // This is connected last, because equationChosen writes into expression_ and the grid boxes,
    // which must exist by then.
    connect(equations_, &QComboBox::currentIndexChanged, this, &MathGridForm::equationChosen);
}

void MathGridForm::buildGridInfo(QWidget* frame)
{
    const char* const heads[] = {"Minimum", "Maximum", "Spacing", "# of lines"};
    for (int c = 0; c < 4; ++c)
        tz::addLabel(frame, QStringLiteral("LblHead%1").arg(c), QString::fromLatin1(heads[c]),
                     QRect(1440 + c * 1020, 270, 960, 285));
    const char* const rows[] = {"X-direction:", "Y-direction:"};
    for (int axis = 0; axis < 2; ++axis) {
        tz::addLabel(frame, QStringLiteral("LblRow%1").arg(axis), QString::fromLatin1(rows[axis]),
                     QRect(120, 630 + axis * 480, 1260, 285));
        for (int c = 0; c < 4; ++c) {
            // GridInfo::box turns an axis and a column into the flat index shared by grid_ and
            // model_.grid.
            const int index = GridInfo::box(axis, GridInfo::Field(c));
            QLineEdit* box =
                grid_.add(index, tz::addTextBox(frame, QString(), QRect(1440 + c * 1020, 600 + axis * 480, 960, 315)));
            box->setMaxLength(12);
            // Each key goes to GridInfo::acceptsKey with the box's current text; a rejected key is
            // handed back as a null QChar.
            tz::setKeyPressFilter(box, [box](QChar c) { return GridInfo::acceptsKey(box->text(), c) ? c : QChar(); });
        }
    }
    grid_.on(&QLineEdit::textChanged, this, [this](int index) { gridBoxChanged(index); });
    const char* const design[] = {"-5", "5", "0.5", "21"};
    // Both axes get the same design values: -5, 5, 0.5 and 21. The blocker keeps gridBoxChanged
    // from running, and the model is given each text directly instead.
    for (int index = 0; index < GridInfo::kBoxes; ++index) {
        QSignalBlocker quiet(grid_[index]);
        grid_[index]->setText(QString::fromLatin1(design[index % 4]));
        model_.grid.setText(index, grid_[index]->text());
    }
}

void MathGridForm::load()
{
    // Setting -1 first forces a change even when the combo already shows the target, so
    // schemeChosen and equationChosen both run on load; each handler skips the -1 itself.
    schemes_->setCurrentIndex(-1);
    schemes_->setCurrentIndex(int(Scheme::Rainbow));
    equations_->setCurrentIndex(-1);
    equations_->setCurrentIndex(kLoadEquation);
    // This runs after the equation is chosen, so it replaces the line counts the equation set.
    // Each setText that changes a box reaches the model through gridBoxChanged.
    for (int axis = 0; axis < 2; ++axis) grid_[GridInfo::box(axis, GridInfo::Lines)]->setText(QStringLiteral("100"));
}

void MathGridForm::schemeChosen(int index)
{
    if (index < 0) return;
    model_.chooseScheme(Scheme(index));
    // The flag stops mixingChosen from handling this change, which would store the old levels text
    // and call setMixing over the scheme just chosen.
    applyingScheme_ = true;
    mixing_->setCurrentIndex(int(model_.swatches.mixing));
    applyingScheme_ = false;
    levels_->setText(model_.levelsText);
    showSwatches();
    showScale();
}

void MathGridForm::mixingChosen(int index)
{
    if (index < 0 || applyingScheme_) return;
    // The levels box is read first, so the rebuilt scale uses what is typed now even if
    // editingFinished has not fired.
    model_.levelsText = levels_->text();
    model_.setMixing(Mixing(index));
    showSwatches();
    showScale();
}

void MathGridForm::equationChosen(int index)
{
    if (index < 0) return;
    model_.chooseEquation(index);
    expression_->setText(model_.expression);
    showGridTexts(-1);
}

void MathGridForm::gridBoxChanged(int index)
{
    // Skips textChanged raised by showGridTexts' own writes.
    if (showingGrid_) return;
    // The model takes the edited text, and showGridTexts then copies back any box whose text in
    // the model now differs.
    model_.grid.setText(index, grid_[index]->text());
    showGridTexts(index);
}

void MathGridForm::showGridTexts(int changed)
{
    showingGrid_ = true;
    for (int i = 0; i < GridInfo::kBoxes; ++i)
        if (grid_[i]->text() != model_.grid.text(i)) grid_[i]->setText(model_.grid.text(i));
    showingGrid_ = false;
    // Puts the cursor at the end of the edited box, with nothing selected, after the rewrite.
    if (changed >= 0) grid_[changed]->end(false);
}

void MathGridForm::levelsEntered()
{
    model_.levelsText = levels_->text();
    model_.rebuildScale();
    showScale();
}

void MathGridForm::reverseColours()
{
    model_.swatches.reverse();
    model_.levelsText = levels_->text();
    model_.rebuildScale();
    showSwatches();
    showScale();
}

void MathGridForm::chooseSwatch(int index)
{
    // index is the swatch's slot from the control array; a cancelled dialog changes nothing.
    const auto colour = tz::chooseColor(QColor(model_.swatches.colour[index]));
    if (!colour) return;
    model_.swatches.colour[index] = colour->rgb();
    model_.levelsText = levels_->text();
    model_.rebuildScale();
    showSwatches();
    showScale();
}

void MathGridForm::chooseHoleColour()
{
    const auto colour = tz::chooseColor(QColor(model_.holeColour));
    if (!colour) return;
    model_.holeColour = colour->rgb();
    tz::setFillColor(hole_, *colour);
}

void MathGridForm::showSwatches()
{
    for (int i = 0; i < 5; ++i) {
        tz::setFillColor(swatches_[i], QColor(model_.swatches.colour[i]));
        // Swatches that the current mixing does not use are hidden.
        swatches_[i]->setVisible(model_.swatches.visible(i));
    }
}

void MathGridForm::showScale()
{
    // The box is rewritten from the model first, so it shows the levels text the model settled on.
    levels_->setText(model_.levelsText);
    const int levels = int(model_.scale.size());
    bar_->clear();
    // An empty scale leaves the bar blank.
    if (levels == 0) return;
    bar_->setScale(0, levels, 1, -levels);
    // Level i fills user y from i - 1 to i, so level 1 sits at the bottom.
    for (int i = 1; i <= levels; ++i) bar_->box(0, i - 1, 1, i, QColor(model_.scale[i - 1]), true);
}

void MathGridForm::calculate()
{
    model_.expression = expression_->text();
    model_.levelsText = levels_->text();
    model_.logScale = logScale_->isChecked();
    // The callback lets the model set the window caption while it works. A returned text means the
    // model refused; the scale is still redrawn and the map's scale still applied before that text
    // is shown.
    const auto refused = model_.calculate([this](const QString& caption) { setWindowTitle(caption); });
    showScale();
    if (const auto& s = model_.mapScale) map_->setScale(s->left, s->top, s->width, s->height);
    if (refused) {
        tz::msgBox(*refused);
        return;
    }
    map_->clear();
    const double right = map_->scaleLeft() + map_->scaleWidth();
    const double bottom = map_->scaleTop() + map_->scaleHeight();
    // The picture covers the map's whole user area, from its left and top to its right and bottom
    // edges.
    map_->picture(map_->scaleLeft(), map_->scaleTop(), right, bottom, model_.map);
    zInfo_->setText(model_.zInfo);
}

void MathGridForm::mapPointer(const QPointF& user)
{
    // Before the first plot the map's units are twips.
    model_.expression = expression_->text();
    // The typed expression is copied first, so the readout uses the box even before Calculate.
    // When readout gives nothing, the chart label keeps its old text.
    if (const auto text = model_.readout(user.x(), user.y())) chart_->setText(*text);
}

void MathGridForm::mouseMoveEvent(QMouseEvent* event)
{
    // A pointer moving over the form itself clears the map readout.
    chart_->clear();
    Form::mouseMoveEvent(event);
}

TZ_REGISTER_FORM("FrmMathGrid", MathGridForm, "sci", true)

}   // namespace expr
