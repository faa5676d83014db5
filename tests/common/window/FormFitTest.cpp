/*
 * Tests how a Form fits the screen. A form larger than the available screen area is zoomed down no
 * further than kZoomFloor onto a canvas inside a scroll area. A small form that starts maximised
 * zooms up with its aspect kept and its canvas centred. A form that places its own controls, or
 * one that already fits, is left unzoomed and is its own canvas. Four test windows are registered
 * by name and opened through TestSession; the checks cover scrolling a focused control into view,
 * keys, painting and mouse positions in design units, controls added after the first show, and a
 * return to zoom 1 on restore.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/ZoomPolicy.h"
#include "common/testkit/TestSession.h"

using tz::Form;
using tz::Forms;
using tz::testkit::TestSession;

namespace {

// Uses the primary screen's available area, which excludes space the desktop reserves such as
// panels.
QSize screenRoom() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

// Twice the screen in each direction, boxes in the corners and the middle, the painted
// mark and the mouse clicks in design coordinates.
class HugeForm : public Form {
public:
    HugeForm()
    {
        // Twice the room each way, so fitting would need a zoom of 0.5; the test expects the zoom
        // to stop at kZoomFloor instead, leaving the window to scroll.
        const QSize design = screenRoom() * 2;
        setFixedSize(design);
        // The 110 and 40 offsets keep each 100 x 30 box inside the design when it is placed near
        // the right and bottom edges.
        const QPoint places[] = {{10, 10},
                                 {design.width() - 110, 10},
                                 {design.width() / 2, design.height() / 2},
                                 {10, design.height() - 40},
                                 {design.width() - 110, design.height() - 40}};
        int i = 0;
        for (const QPoint& at : places) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("box%1").arg(i++));
            box->setGeometry(QRect(at, QSize(100, 30)));
        }
        // Hidden before the first show, so the test can check that moving controls onto the canvas
        // does not show it.
        auto* hidden = new QPushButton(QStringLiteral("Hidden"), this);
        hidden->setObjectName(QStringLiteral("cmdHidden"));
        hidden->setGeometry(200, 200, 80, 30);
        hidden->hide();
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        ok->setGeometry(300, 300, 80, 30);
        connect(ok, &QPushButton::clicked, this, [this] { ++okClicks; });
        setDefaultButton(ok);
    }
    // Just past one screen's room in each direction, so the mark lies outside the first view at
    // zoom 1.
    static QPoint mark() { return QPoint(screenRoom().width() + 50, screenRoom().height() + 50); }
    int okClicks = 0;
    int arrows = 0;
    QPoint pressedAt;

protected:
    // Paints in design coordinates only; the test expects the canvas to scale the result.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(mark(), QSize(20, 20)), Qt::red);
    }
    // Records the position the form itself receives, which the test compares with the click
    // divided by the zoom.
    void mousePressEvent(QMouseEvent* event) override { pressedAt = event->position().toPoint(); }
    // Counts Down presses, then passes each key on so Form's own key handling still runs.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Down) ++arrows;
        Form::keyPressEvent(event);
    }
};

// A small classic layout that starts maximised.
class SmallMaximisedForm : public Form {
public:
    SmallMaximisedForm()
    {
        resize(200, 120);
        setStartMaximized(true);
        auto* label = new QLabel(QStringLiteral("Corner"), this);
        label->setObjectName(QStringLiteral("lblCorner"));
        label->setGeometry(0, 0, 80, 20);
    }
};

// Places its label at its own right edge whenever it is resized.
class SelfPlacingForm : public Form {
public:
    SelfPlacingForm()
    {
        resize(200, 120);
        setStartMaximized(true);
        // The test expects such a form to be its own canvas at zoom 1, so its resizeEvent sees
        // real sizes.
        setPlacesControlsItself();
        label_ = new QLabel(QStringLiteral("Right"), this);
        label_->setObjectName(QStringLiteral("lblRight"));
        label_->setGeometry(120, 0, 80, 20);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // Pins the label's right edge to width() - 1 at each resize.
        label_->move(width() - label_->width(), 0);
        Form::resizeEvent(event);
    }

private:
    QLabel* label_;
};

class FittingForm : public Form {
public:
    FittingForm()
    {
        // 200 x 120 fits any screen, so no scroller is expected and the label stays a child of the
        // form.
        setFixedSize(200, 120);
        (new QLabel(QStringLiteral("Here"), this))->setObjectName(QStringLiteral("lblHere"));
    }
};

}   // namespace

TZ_REGISTER_FORM("TestHuge", HugeForm, "", false)
TZ_REGISTER_FORM("TestSmallMaximised", SmallMaximisedForm, "", false)
TZ_REGISTER_FORM("TestSelfPlacing", SelfPlacingForm, "", false)
TZ_REGISTER_FORM("TestFitting", FittingForm, "", false)

namespace {

// The part of the canvas the window shows, in canvas coordinates.
QRect shownPart(Form* form)
{
    // Maps the viewport's origin into canvas coordinates; with the viewport's size this gives the
    // visible rectangle in the coordinates of the canvas's children.
    const QWidget* viewport = form->scroller()->viewport();
    return QRect(form->canvas()->mapFrom(viewport, QPoint(0, 0)), viewport->size());
}

}   // namespace

TEST(FormFit, AWindowLargerThanTheScreenAtTheFloorScrollsEveryControlIntoViewByFocus)
{
    TestSession session;
    Form* form = session.open("TestHuge");
    ASSERT_NE(form->scroller(), nullptr);
    EXPECT_LE(form->width(), screenRoom().width());
    EXPECT_LE(form->height(), screenRoom().height());
    // Half the size would fit; the zoom stops at its floor and the window scrolls.
    EXPECT_DOUBLE_EQ(form->zoom(), tz::kZoomFloor);
    // The canvas is the design size scaled by the floor, not the screen size.
    EXPECT_EQ(form->canvas()->size(), tz::zoomedSize(screenRoom() * 2, tz::kZoomFloor));
    for (int i = 0; i < 5; ++i) {
        auto* box = TestSession::get<QLineEdit>("TestHuge", QStringLiteral("box%1").arg(i));
        // The box now lives on the canvas, yet lookup by window and name must still find it.
        ASSERT_NE(box, nullptr) << i;   // still found by name from the window
        box->setFocus();
        TestSession::settle();
        // Giving a control the focus must scroll the viewport until its whole geometry is in view.
        EXPECT_TRUE(shownPart(form).contains(box->geometry())) << i;
    }
    // Tab from the last box round to the first brings the first back into view.
    QTest::keyClick(TestSession::get<QWidget>("TestHuge", "box4"), Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(shownPart(form).contains(next->geometry())) << next->objectName().toStdString();
}

TEST(FormFit, ControlsKeepTheirVisibilityKeysAndPaintingOnTheCanvas)
{
    TestSession session;
    auto* form = static_cast<HugeForm*>(session.open("TestHuge"));
    EXPECT_FALSE(TestSession::get<QWidget>("TestHuge", "cmdHidden")->isVisible());
    EXPECT_TRUE(TestSession::get<QWidget>("TestHuge", "box0")->isVisible());

    auto* box = TestSession::get<QLineEdit>("TestHuge", "box2");
    QTest::keyClick(box, Qt::Key_Down);
    // A Down press in a box reaches the form's keyPressEvent instead of scrolling the view.
    EXPECT_EQ(form->arrows, 1);   // not taken by the scroll area
    // Return in a text box presses the default button, cmdOK, once.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(form->okClicks, 1);

    // The window's own picture and mouse events keep design coordinates at any zoom.
    const double zoom = form->zoom();
    const QImage picture = form->canvas()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // The mark plus (10, 10) is the middle of the 20 x 20 red square; scaling by the zoom and then
    // by the device ratio gives the pixel in the grab.
    EXPECT_EQ(picture.pixelColor(((QPointF(HugeForm::mark()) + QPointF(10, 10)) * zoom * ratio).toPoint()),
              QColor(Qt::red));

    QTest::mouseClick(form->canvas(), Qt::LeftButton, {}, QPoint(777, 555));
    // A click at canvas pixel (777, 555) must arrive in design units; at zoom 0.5, for example,
    // pressedAt would be (1554, 1110).
    EXPECT_EQ(form->pressedAt, (QPointF(777, 555) / zoom).toPoint());
}

TEST(FormFit, AControlMadeAfterTheFirstShowJoinsTheCanvas)
{
    TestSession session;
    Form* form = session.open("TestHuge");
    auto* late = new QPushButton(QStringLiteral("Late"), form);
    late->setObjectName(QStringLiteral("cmdLate"));
    late->setGeometry(HugeForm::mark().x(), 5, 60, 25);
    late->show();
    TestSession::settle();
    // A control created and shown after the first show is moved onto the canvas, and its design
    // position is scaled by the zoom.
    EXPECT_EQ(late->parentWidget(), form->canvas());
    EXPECT_TRUE(late->isVisible());
    EXPECT_EQ(late->pos(), (QPointF(HugeForm::mark().x(), 5) * form->zoom()).toPoint());
}

TEST(FormFit, AMaximisedClassicLayoutZoomsToFillTheWindowInTheMiddle)
{
    TestSession session;
    Form* form = session.open("TestSmallMaximised");
    ASSERT_NE(form->scroller(), nullptr);
    TestSession::settle();
    const QWidget* viewport = form->scroller()->viewport();
    const QRect canvas = form->canvas()->geometry();
    // Aspect kept: one side fills the window, the other is centred.
    const double zoom = std::min(viewport->width() / 200.0, viewport->height() / 120.0);
    EXPECT_DOUBLE_EQ(form->zoom(), zoom);
    EXPECT_EQ(canvas.size(), tz::zoomedSize({200, 120}, zoom));
    EXPECT_TRUE(canvas.width() == viewport->width() || canvas.height() == viewport->height());
    // A one pixel tolerance allows for rounding when the leftover space is odd.
    EXPECT_LE(std::abs(canvas.center().x() - viewport->rect().center().x()), 1);
    EXPECT_LE(std::abs(canvas.center().y() - viewport->rect().center().y()), 1);
    auto* corner = TestSession::get<QLabel>("TestSmallMaximised", "lblCorner");
    EXPECT_EQ(corner->geometry(), QRect(QPoint(0, 0), tz::zoomedSize({80, 20}, zoom)));
    // Fonts scale with the zoom as well as geometry.
    EXPECT_DOUBLE_EQ(corner->font().pointSizeF(), form->font().pointSizeF() * zoom);

    // Restored, it is drawn at its design size again.
    form->showNormal();
    // Back at the design size of 200 x 120 the zoom must return to exactly 1, with control
    // geometry and fonts as designed.
    form->resize(200, 120);
    TestSession::settle();
    EXPECT_DOUBLE_EQ(form->zoom(), 1.0);
    EXPECT_EQ(corner->geometry(), QRect(0, 0, 80, 20));
    EXPECT_DOUBLE_EQ(corner->font().pointSizeF(), form->font().pointSizeF());
}

TEST(FormFit, AWindowThatPlacesItsControlsByItsSizeKeepsThemInView)
{
    TestSession session;
    Form* form = session.open("TestSelfPlacing");
    // Such a form gets no separate canvas, so its controls stay where its own resizeEvent puts
    // them.
    EXPECT_EQ(form->canvas(), form);
    EXPECT_EQ(form->zoom(), 1);
    TestSession::settle();
    form->showNormal();
    form->resize(500, 300);
    TestSession::settle();
    const QWidget* label = TestSession::get<QWidget>("TestSelfPlacing", "lblRight");
    // right() is inclusive, so a label flush with the right edge ends at width() - 1.
    EXPECT_EQ(label->geometry().right(), form->width() - 1);
    EXPECT_TRUE(form->rect().contains(label->geometry()));
}

TEST(FormFit, AWindowThatFitsIsLeftAsItIs)
{
    TestSession session;
    Form* form = session.open("TestFitting");
    // No scroller is made for a form that fits, and its controls keep the form as their parent.
    EXPECT_EQ(form->scroller(), nullptr);
    EXPECT_EQ(form->canvas(), form);
    EXPECT_EQ(TestSession::get<QWidget>("TestFitting", "lblHere")->parentWidget(), form);
}
