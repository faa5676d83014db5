/*
 * GUI tests for the momentum, elastic collision and dot product forms, opened through TestSession.
 * Timers never run on their own. tickUntilStopped calls fire() until the timer disables itself or
 * a tick limit is hit, so a run that never ends returns the limit. Form accessors such as run(),
 * running() and message() expose the state behind the widgets, checked alongside labels, edits and
 * grabbed images.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "common/DrawingSurface.h"
#include "common/Forms.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"
#include "science/windows/DotProductForm.h"
#include "science/windows/ElasticForm.h"
#include "science/windows/MomentumForm.h"

using tz::testkit::TestSession;

namespace {

// Shorthand for TestSession::get: finds an object of type T by form and object name.
template <class T>
T* in(const char* form, const char* name)
{
    return TestSession::get<T>(form, name);
}

// Returns the number of fire() calls; a result equal to limit means the timer was still enabled.
int tickUntilStopped(const char* form, const char* timer, int limit)
{
    auto* t = in<tz::Timer>(form, timer);
    int ticks = 0;
    while (t->isEnabled() && ticks < limit) {
        t->fire();
        ++ticks;
    }
    return ticks;
}

}   // namespace

TEST(MomentumForm, DefaultsCollideAndBothBallsStop)
{
    TestSession session;
    auto* form = static_cast<tz::MomentumForm*>(session.open("Form1"));
    EXPECT_FALSE(in<tz::Timer>("Form1", "Timer1")->isEnabled());
    EXPECT_EQ(in<tz::Timer>("Form1", "Timer1")->interval(), 10);
    in<QPushButton>("Form1", "Command1")->click();
    EXPECT_TRUE(session.dialogs.messages.empty());
    // The radii and after-impact speeds match the unit test's run on masses 2 and 4.
    EXPECT_EQ(form->run().r1, 16);
    EXPECT_EQ(form->run().r2, 32);
    const int ticks = tickUntilStopped("Form1", "Timer1", 10000);
    EXPECT_LT(ticks, 10000);
    EXPECT_TRUE(form->run().impact);
    EXPECT_EQ(in<QLabel>("Form1", "Label2(4)")->text(), "-0.8");
    EXPECT_EQ(in<QLabel>("Form1", "Label3(4)")->text(), "0.4");
    EXPECT_FALSE(in<QLabel>("Form1", "Label4(3)")->text().isEmpty());
    // Covered and uncovered: painting again draws the balls where they stopped, in design
    // units at whatever zoom the screen gives the window.
    const QImage shown = form->grab().toImage();
    // The left edge of ball 1 where it stopped, 70 design units above the middle of the form.
    const QPointF edge(form->run().x1 - form->run().r1, form->designSize().height() / 2.0 - 70);
    // Design units times the zoom give logical pixels, and the device pixel ratio turns those into
    // pixels of the grabbed image.
    const QPoint at = (edge * form->zoom() * shown.devicePixelRatio()).toPoint();
    bool drawn = false;   // the outline, within a pixel of where it falls
    // Pixel (5,5) stands for the background; any of the three pixels differing from it counts as
    // the outline.
    for (int dx = -1; dx <= 1; ++dx) drawn |= shown.pixel(at + QPoint(dx, 0)) != shown.pixel(5, 5);
    EXPECT_TRUE(drawn);
}

TEST(MomentumForm, BadInputInAnyBoxGivesAMessageAndNoRun)
{
    TestSession session;
    session.open("Form1");
    // Each bad text is tried in every box, one box at a time. The box is restored after each try
    // so the other five stay valid.
    const char* const boxes[6] = {"Text1(0)", "Text1(1)", "Text2(0)", "Text2(1)", "Text3(0)", "Text3(1)"};
    const QString bad[] = {"abc", "-", "1e999", QString(10000, QChar('9')), "", "1,2,3"};
    for (const char* box : boxes) {
        for (const QString& text : bad) {
            auto* edit = in<QLineEdit>("Form1", box);
            const QString before = edit->text();
            edit->setText(text);
            session.dialogs.messages.clear();
            in<QPushButton>("Form1", "Command1")->click();
            ASSERT_EQ(session.dialogs.messages.size(), 1u) << box << " \"" << text.left(8).toStdString() << '"';
            EXPECT_EQ(session.dialogs.messages.front().title, "Conservation of Momentum");
            EXPECT_FALSE(in<tz::Timer>("Form1", "Timer1")->isEnabled());
            edit->setText(before);
        }
    }
    struct Case {
        const char* box;
        const char* text;
    };
    // Readable numbers are also refused when a mass is zero or negative.
    const Case refused[] = {{"Text1(0)", "0"}, {"Text2(0)", "-4"}};
    for (const Case& c : refused) {
        auto* edit = in<QLineEdit>("Form1", c.box);
        const QString before = edit->text();
        edit->setText(c.text);
        session.dialogs.messages.clear();
        in<QPushButton>("Form1", "Command1")->click();
        EXPECT_EQ(session.dialogs.messages.size(), 1u) << c.box << '=' << c.text;
        edit->setText(before);
    }
    session.dialogs.messages.clear();
}

TEST(MomentumForm, ARunWithoutEndKeepsItsClockUntilStartOrClose)
{
    struct Case {
        const char* what;
        const char* box;
        const char* text;
    };
    // 6 in Text2(1) sends ball 2 away faster than ball 1, and -5 in Text1(1) sends ball 1 off to
    // the left. A ball 2 mass of 0.000004 leaves ball 1 moving right after the impact. Each is
    // accepted and never ends.
    const Case cases[] = {
        {"speeds that never meet", "Text2(1)", "6"},
        {"balls moving apart", "Text1(1)", "-5"},
        {"a far heavier left ball runs on after the impact", "Text2(0)", "0,000004"},
    };
    for (const Case& c : cases) {
        TestSession session;
        auto* form = static_cast<tz::MomentumForm*>(session.open("Form1"));
        in<QLineEdit>("Form1", c.box)->setText(c.text);
        in<QPushButton>("Form1", "Command1")->click();
        EXPECT_TRUE(session.dialogs.messages.empty()) << c.what;
        // Far past the time the balls need to leave the picture.
        EXPECT_EQ(tickUntilStopped("Form1", "Timer1", 20000), 20000) << c.what;
        EXPECT_FALSE(form->run().stopped1 && form->run().stopped2) << c.what;
        form->grab();   // balls far out of the picture are simply not drawn
        // START again begins a new run from the start places.
        in<QPushButton>("Form1", "Command1")->click();
        EXPECT_TRUE(in<tz::Timer>("Form1", "Timer1")->isEnabled()) << c.what;
        // x1 50 and t 0 are the start place and time of a fresh run.
        EXPECT_EQ(form->run().x1, 50) << c.what;
        EXPECT_EQ(form->run().t, 0) << c.what;
        // Closing the window ends the run with it.
        form->close();
        EXPECT_FALSE(tz::Forms::isLoaded("Form1")) << c.what;
    }
}

TEST(ElasticForm, EqualBlocksExchangeSpeedsAndTheLoopNeverBlocks)
{
    TestSession session;
    auto* form = static_cast<tz::ElasticForm*>(session.open("frmElas"));
    EXPECT_FALSE(form->running());
    // While the run goes, Go, Exit and Obj1Speed are disabled.
    in<QPushButton>("frmElas", "CmdGo")->click();
    EXPECT_TRUE(form->running());
    EXPECT_FALSE(in<QPushButton>("frmElas", "CmdGo")->isEnabled());
    EXPECT_FALSE(in<QPushButton>("frmElas", "CmdExit")->isEnabled());
    EXPECT_FALSE(in<QLineEdit>("frmElas", "Obj1Speed")->isEnabled());
    auto* timer = in<tz::Timer>("frmElas", "tmrPass");
    int passes = 0;
    // Passes fire until block 1's speed is no longer positive, which is the first collision; equal
    // blocks then hold -4 and 4.
    while (form->run().v1 > 0 && passes < 5000) {
        timer->fire();
        ++passes;
    }
    EXPECT_EQ(form->run().v1, -4);
    EXPECT_EQ(form->run().v2, 4);
    // During a run the box shows the current speed with three decimals.
    EXPECT_EQ(in<QLineEdit>("frmElas", "Obj1Speed")->text(), "-4.000");
    // The graph has its dots.
    const QImage graph = in<tz::DrawingSurface>("frmElas", "ObjGraph")->image();
    int blue = 0;
    for (int x = 0; x < graph.width(); ++x)
        for (int y = 0; y < graph.height(); ++y) blue += (graph.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    EXPECT_GT(blue, 0);

    in<QPushButton>("frmElas", "CmdStop")->click();
    EXPECT_FALSE(form->running());
    EXPECT_FALSE(timer->isEnabled());
    // Stop puts the entered speeds back in their plain form and re-enables Go.
    EXPECT_EQ(in<QLineEdit>("frmElas", "Obj1Speed")->text(), "4");
    EXPECT_EQ(in<QLineEdit>("frmElas", "Obj2Speed")->text(), "-4");
    EXPECT_TRUE(in<QPushButton>("frmElas", "CmdGo")->isEnabled());
}

TEST(ElasticForm, TheCollisionQuestionStopsOnNo)
{
    TestSession session;
    auto* form = static_cast<tz::ElasticForm*>(session.open("frmElas"));
    in<QCheckBox>("frmElas", "ChkStop")->setChecked(true);
    // With ChkStop checked, each collision asks whether to go on. Yes answers the first question
    // and No the second, so the run ends after exactly two.
    session.dialogs.answers.push_back(tz::Answer::Yes);
    session.dialogs.answers.push_back(tz::Answer::No);
    in<QPushButton>("frmElas", "CmdGo")->click();
    tickUntilStopped("frmElas", "tmrPass", 20000);
    EXPECT_FALSE(form->running());
    ASSERT_EQ(session.dialogs.messages.size(), 2u);
    EXPECT_EQ(session.dialogs.messages[0].text, "Do you want to continue");
    // The title is matched exactly as the form writes it.
    EXPECT_EQ(session.dialogs.messages[0].title, "Collisioin occured");
    EXPECT_EQ(session.dialogs.messages[0].buttons, tz::Buttons::YesNo);
    session.dialogs.messages.clear();
}

TEST(ElasticForm, SpeedsThatCannotBeShownAreRefused)
{
    TestSession session;
    auto* form = static_cast<tz::ElasticForm*>(session.open("frmElas"));
    for (const char* box : {"Obj1Speed", "Obj2Speed"}) {
        auto* edit = in<QLineEdit>("frmElas", box);
        const QString before = edit->text();
        // 1e308 reads as a double yet is still refused, as are -5000 and 10000 nines. Each gives
        // one message and no run.
        for (const QString& text : {QString("1e308"), QString("-5000"), QString(10000, QChar('9'))}) {
            session.dialogs.messages.clear();
            edit->setText(text);
            in<QPushButton>("frmElas", "CmdGo")->click();
            EXPECT_EQ(session.dialogs.messages.size(), 1u) << box;
            EXPECT_FALSE(form->running());
        }
        edit->setText(before);
    }
    // Letters read as 0: the block stands still and the run goes on.
    session.dialogs.messages.clear();
    in<QLineEdit>("frmElas", "Obj2Speed")->setText("abc");
    in<QPushButton>("frmElas", "CmdGo")->click();
    EXPECT_TRUE(form->running());
    in<QPushButton>("frmElas", "CmdStop")->click();
}

TEST(DotProductForm, MessagesForZeroPerpendicularAndOtherVectors)
{
    TestSession session;
    auto* form = static_cast<tz::DotProductForm*>(session.open("frm2D"));
    auto* canvas = in<tz::DrawingSurface>("frm2D", "picVectors");
    // The vector picture is square.
    EXPECT_EQ(canvas->width(), canvas->height());
    // Centred on the screen as a whole, menu bar and all (the frame, unknown before the
    // first show, may shift it by its width).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((form->frameGeometry().center() - area.center()).manhattanLength(), 4);
    EXPECT_EQ(form->message(), "Move the mouse whilst pressing either the Left or Right mouse buttons.");
    struct Case {
        Qt::MouseButtons button;
        double x, y;
        const char* message;
    };
    // Left sets a and right sets b. a (1,0) with b still zero, then b (0,1) perpendicular to a,
    // both give a zero product. b (0.5,0.5) gives 0.5, then a (-1,0) gives -0.5. A call with no
    // button leaves the message as it was.
    const Case cases[] = {
        {Qt::LeftButton, 1, 0, "Move the mouse whilst pressing either the Left or Right mouse buttons."},
        {Qt::RightButton, 0, 1, "Move the mouse whilst pressing either the Left or Right mouse buttons."},
        {Qt::RightButton, 0.5, 0.5, "The two vectors are within + or - 90 degrees of each other."},
        {Qt::LeftButton, -1, 0, "The two vectors are NOT within + or - 90 degrees of each other."},
        {Qt::NoButton, 0.3, 0.3, "The two vectors are NOT within + or - 90 degrees of each other."},
    };
    for (const Case& c : cases) {
        form->DrawVectors(c.button, c.x, c.y);
        EXPECT_EQ(form->message(), c.message) << c.x << ',' << c.y;
    }
    // Normalised: a and b of unit length and c too, same message.
    in<QAction>("frm2D", "mnuOptionItem(0)")->trigger();
    form->DrawVectors(Qt::LeftButton, 0.5, 0);
    EXPECT_EQ(form->message(), "The two vectors are within + or - 90 degrees of each other.");
    for (const auto& v : form->shownVectors()) EXPECT_NEAR(std::hypot(v.x, v.y), 1.0, 1e-6);
}

TEST(DotProductForm, TheMouseSetsTheVectorsThroughTheUserScale)
{
    TestSession session;
    auto* form = static_cast<tz::DotProductForm*>(session.open("frm2D"));
    auto* canvas = in<tz::DrawingSurface>("frm2D", "picVectors");
    // toPixel maps user coordinates to canvas pixels, so the press lands where (0.5, -0.25) is
    // drawn. Reading it back allows 0.01 for pixel rounding.
    const QPointF pixel = canvas->toPixel({0.5, -0.25});
    QMouseEvent press(QEvent::MouseButtonPress, pixel, canvas->mapToGlobal(pixel), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &press);
    EXPECT_NEAR(form->shownVectors()[0].x, 0.5, 0.01);
    EXPECT_NEAR(form->shownVectors()[0].y, -0.25, 0.01);
    // The tip of a is drawn in its blue.
    EXPECT_EQ(canvas->image().pixel(pixel.toPoint()) & 0xFFFFFF, 0x4040FFu);
}
