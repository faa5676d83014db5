/*
 * Shows two vectors and their dot product on a black surface whose user coordinates run 2.5 units
 * from -1.25 on each axis. Holding the left button sets the first vector to the pointer, the right
 * button the second, and every mouse event, resize and load redraws the whole picture. Options can
 * normalise the vectors; the third, green vector is the first scaled by the dot product.
 * Double-clicking makes the drawing area square again below the menu bar.
 */
#include "science/windows/DotProductForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include "common/Controls.h"
#include "common/DrawingSurface.h"
#include "common/Forms.h"
#include "common/MenuBar.h"
#include "common/NumberText.h"
#include "common/Units.h"

namespace tz {
namespace mech = science::mech;
namespace {

// Half the visible range on each axis; the axes and the 17 x 17 grid of points use it too.
constexpr double kExtent = 1.25;

}   // namespace

DotProductForm::DotProductForm()
{
    setWindowTitle(QStringLiteral("Dot Product Example"));
    setDialogFrame();
    setPlacesControlsItself();
    // A provisional size so the menu bar can be laid out and measured; the final size adds its
    // height.
    setFixedSize(twips(5400), twips(5400));
    QMenuBar* bar = addMenuBar(this);
    addMenuItem(
        addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File")), arrayName(QStringLiteral("mnuFileItem"), 99),
        QStringLiteral("&Quit"), [this] { goBack(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
    normalize_ = addMenuItem(addMenu(bar, QStringLiteral("mnuOption"), QStringLiteral("&Options")),
                             arrayName(QStringLiteral("mnuOptionItem"), 0), QStringLiteral("Normalize Vectors"), {});
    normalize_->setCheckable(true);
    bar->adjustSize();
    // Read before the canvas exists; makeSquare and resizeEvent use it to keep the surface below
    // the bar.
    menuHeight_ = bar->height();
    // The black background is the drawing surface below the menu.
    canvas_ = new DrawingSurface(this, QStringLiteral("picVectors"), Qt::black, true);
    canvas_->setMouseTracking(true);
    canvas_->setSmooth(true);
    canvas_->setFont(makeFont({"MS Sans Serif", 8}));
    // The scale maps the canvas onto the user range, so a mouse position converts straight into
    // vector components.
    canvas_->setScale(-kExtent, -kExtent, 2 * kExtent, 2 * kExtent);
    // Moves and presses both come here; with no button held the picture is only redrawn.
    const auto mouse = [this](QMouseEvent* e) {
        const QPointF u = canvas_->toUser(e->position());
        DrawVectors(e->buttons(), u.x(), u.y());
    };
    connect(canvas_, &DrawingSurface::mouseMoved, this, mouse);
    connect(canvas_, &DrawingSurface::mousePressed, this, mouse);
    connect(canvas_, &DrawingSurface::doubleClicked, this, &DotProductForm::makeSquare);
    setFixedSize(twips(5400), twips(5400) + menuHeight_);
    // Centred as a whole, menu bar and all.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void DotProductForm::load()
{
    makeSquare();
    DrawVectors(Qt::NoButton, 0, 0);
}

// Width governs; e.g. a window 400 wide with a 20-pixel menu becomes 400 x 420.
void DotProductForm::makeSquare()
{
    // The drawing area is square; the menu bar sits above it.
    setFixedSize(width(), width() + menuHeight_);
}

void DotProductForm::resizeEvent(QResizeEvent* event)
{
    // The form places its own controls, so the menu bar and canvas are sized here on every resize.
    findChild<QMenuBar*>()->setFixedWidth(width());
    canvas_->setGeometry(0, menuHeight_, width(), height() - menuHeight_);
    Form::resizeEvent(event);
    DrawVectors(Qt::NoButton, 0, 0);
}

void DotProductForm::DrawVectors(Qt::MouseButtons buttons, double x, double y)
{
    // Buttons are compared with ==, so holding both buttons changes neither vector.
    if (buttons == Qt::LeftButton)
        a_ = {float(x), float(y)};
    else if (buttons == Qt::RightButton)
        b_ = {float(x), float(y)};

    canvas_->clear();
    canvas_->setDrawWidth(1);
    canvas_->line(-kExtent, 0, kExtent, 0, QColor(0, 128, 128));
    canvas_->line(0, -kExtent, 0, kExtent, QColor(0, 160, 160));
    canvas_->setDrawWidth(2);
    for (int i = -8; i <= 8; ++i)
        for (int j = -8; j <= 8; ++j) canvas_->point(kExtent * i / 8, kExtent * j / 8, QColor(0, 160, 160));

    const bool normal = normalize_->isChecked();
    const mech::Vector a = normal ? mech::Normalize(a_) : a_;
    const mech::Vector b = normal ? mech::Normalize(b_) : b_;
    const float d = mech::DotProduct(a, b);
    canvas_->text(-kExtent, -kExtent, mech::dotProductText(d), Qt::white);
    // e.g. a = (1, 0) and b = (0.5, 0.5) give d = 0.5 and c = (0.5, 0).
    mech::Vector c{d * a.x, d * a.y};
    if (normal) c = mech::Normalize(c);

    const struct {
        mech::Vector v;
        QColor colour;
    } kVectors[3] = {{a, QColor(64, 64, 255)}, {b, QColor(255, 64, 64)}, {c, QColor(64, 255, 64)}};
    for (const auto& item : kVectors) {
        canvas_->setDrawWidth(2);
        canvas_->line(0, 0, item.v.x, item.v.y, item.colour);
        canvas_->setDrawWidth(6);
        canvas_->point(item.v.x, item.v.y, item.colour);
        // Each tip is labelled with its coordinates to one decimal place, pushed right by two
        // spaces.
        canvas_->text(item.v.x, item.v.y,
                      QStringLiteral("  ") + format(item.v.x, QStringLiteral("0.0")) + QLatin1Char(',') +
                          format(item.v.y, QStringLiteral("0.0")),
                      item.colour);
    }
    // The last text and the three drawn vectors stay readable after drawing.
    message_ = mech::dotProductText(d);
    shown_ = {a, b, c};
}

TZ_REGISTER_FORM("frm2D", DotProductForm, "sci", true)

}   // namespace tz
