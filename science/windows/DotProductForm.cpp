#include "science/windows/DotProductForm.h"

#include <QAction>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "common/Controls.h"
#include "common/Forms.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "science/windows/Canvas.h"
#include "science/windows/MenuBar.h"

namespace tz {
namespace mech = science::mech;
namespace {

constexpr double kExtent = 1.25;

}   // namespace

DotProductForm::DotProductForm()
{
    setWindowTitle(QStringLiteral("Dot Product Example"));
    setDialogFrame();
    setFixedSize(twips(5400), twips(5400));
    QMenuBar* bar = addMenuBar(this);
    addMenuItem(
        addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File")), arrayName(QStringLiteral("mnuFileItem"), 99),
        QStringLiteral("&Quit"), [this] { goBack(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
    normalize_ = addMenuItem(addMenu(bar, QStringLiteral("mnuOption"), QStringLiteral("&Options")),
                             arrayName(QStringLiteral("mnuOptionItem"), 0), QStringLiteral("Normalize Vectors"), {});
    normalize_->setCheckable(true);
    bar->adjustSize();
    menuHeight_ = bar->height();
    // The black background is the drawing surface below the menu.
    canvas_ = new Canvas(this, QStringLiteral("picVectors"), Qt::black, true);
    canvas_->setMouseTracking(true);
    connect(canvas_, &Canvas::mouseMoved, this, [this](QMouseEvent* e) {
        const QPointF u = toUser(e->position());
        DrawVectors(e->buttons(), u.x(), u.y());
    });
    connect(canvas_, &Canvas::mousePressed, this, [this](QMouseEvent* e) {
        const QPointF u = toUser(e->position());
        DrawVectors(e->buttons(), u.x(), u.y());
    });
    connect(canvas_, &Canvas::doubleClicked, this, &DotProductForm::makeSquare);
    setFixedSize(twips(5400), twips(5400) + menuHeight_);
}

void DotProductForm::load()
{
    makeSquare();
    DrawVectors(Qt::NoButton, 0, 0);
}

void DotProductForm::makeSquare()
{
    // The drawing area is square; the menu bar sits above it.
    setFixedSize(width(), width() + menuHeight_);
}

void DotProductForm::resizeEvent(QResizeEvent* event)
{
    findChild<QMenuBar*>()->setFixedWidth(width());
    canvas_->setGeometry(0, menuHeight_, width(), height() - menuHeight_);
    Form::resizeEvent(event);
    DrawVectors(Qt::NoButton, 0, 0);
}

QPointF DotProductForm::toUser(const QPointF& pixel) const
{
    return {-kExtent + 2 * kExtent * pixel.x() / std::max(1, canvas_->width()),
            -kExtent + 2 * kExtent * pixel.y() / std::max(1, canvas_->height())};
}

QPointF DotProductForm::toPixel(const QPointF& user) const
{
    return {(user.x() + kExtent) / (2 * kExtent) * canvas_->width(),
            (user.y() + kExtent) / (2 * kExtent) * canvas_->height()};
}

void DotProductForm::DrawVectors(Qt::MouseButtons buttons, double x, double y)
{
    if (buttons == Qt::LeftButton)
        a_ = {float(x), float(y)};
    else if (buttons == Qt::RightButton)
        b_ = {float(x), float(y)};

    canvas_->clear();
    QPainter p(&canvas_->image());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 128), 1));
    p.drawLine(toPixel({-kExtent, 0}), toPixel({kExtent, 0}));
    p.setPen(QPen(QColor(0, 160, 160), 1));
    p.drawLine(toPixel({0, -kExtent}), toPixel({0, kExtent}));
    p.setPen(QPen(QColor(0, 160, 160), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = -8; i <= 8; ++i)
        for (int j = -8; j <= 8; ++j) p.drawPoint(toPixel({kExtent * i / 8, kExtent * j / 8}));

    const bool normal = normalize_->isChecked();
    const mech::Vector a = normal ? mech::Normalize(a_) : a_;
    const mech::Vector b = normal ? mech::Normalize(b_) : b_;
    const float d = mech::DotProduct(a, b);
    p.setPen(Qt::white);
    p.setFont(makeFont({"MS Sans Serif", 8}));
    p.drawText(QPointF(4, 14), mech::dotProductText(d));
    mech::Vector c{d * a.x, d * a.y};
    if (normal) c = mech::Normalize(c);

    const struct {
        mech::Vector v;
        QColor colour;
    } kVectors[3] = {{a, QColor(64, 64, 255)}, {b, QColor(255, 64, 64)}, {c, QColor(64, 255, 64)}};
    for (const auto& item : kVectors) {
        const QPointF tip = toPixel({item.v.x, item.v.y});
        p.setPen(QPen(item.colour, 2));
        p.drawLine(toPixel({0, 0}), tip);
        p.setPen(QPen(item.colour, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(tip);
        p.setPen(item.colour);
        p.drawText(tip, QStringLiteral("  ") + format(item.v.x, QStringLiteral("0.0")) + QLatin1Char(',') +
                            format(item.v.y, QStringLiteral("0.0")));
    }
    p.end();
    message_ = mech::dotProductText(d);
    shown_ = {a, b, c};
    canvas_->update();
}

TZ_REGISTER_FORM("frm2D", DotProductForm, "sci", true)

}   // namespace tz
