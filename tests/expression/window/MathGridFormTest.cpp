// The plotter window through its controls: what scenarios cannot see (colours of the
// swatches, the drawn map) and the colour dialogs.
#include "MathGridModel.h"
#include "common/DrawingSurface.h"
#include "common/Form.h"
#include "common/testkit/TestSession.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using tz::testkit::TestSession;

namespace {

// A swatch shows its colour as the Window colour of its palette, so this reads the named control's
// current colour.
QColor fill(const char* name)
{
    return TestSession::get<QWidget>("FrmMathGrid", name)->palette().color(QPalette::Window);
}

// Settling after the click lets the handlers and any answered dialog finish before the test looks.
void click(const char* name)
{
    ASSERT_TRUE(tz::testkit::clickControl(TestSession::control("FrmMathGrid", name))) << name;
    TestSession::settle();
}

// Colour dialogs take their answers from session.dialogs.colors in order; an empty queue acts as
// Cancel. Reverse swaps swatches 0 and 2, so the recoloured swatch moves to 2 and swatch 0 takes
// the red of Rainbow's third swatch.
TEST(MathGridForm, SwatchDialogRecoloursAndCancelChangesNothing)
{
    TestSession session;
    session.open("FrmMathGrid");
    EXPECT_EQ(fill("pic1(0)"), QColor(0, 0, 255));
    session.dialogs.colors.push_back(QColor(10, 20, 30));
    click("pic1(0)");
    EXPECT_EQ(fill("pic1(0)"), QColor(10, 20, 30));
    click("pic1(0)");   // nothing queued: cancelled
    EXPECT_EQ(fill("pic1(0)"), QColor(10, 20, 30));
    session.dialogs.colors.push_back(QColor(200, 100, 50));
    click("PicHoleColor");
    EXPECT_EQ(fill("PicHoleColor"), QColor(200, 100, 50));
    click("CmdReverse");
    EXPECT_EQ(fill("pic1(2)"), QColor(10, 20, 30));
    EXPECT_EQ(fill("pic1(0)"), QColor(255, 0, 0));
}

// Choosing Fiery switches the mix to manual, shows swatch 4 and resets the levels box from 50 to
// 100. Mix index 0 then hides swatches 1 and 3.
TEST(MathGridForm, SchemesSetTheMixAndTheSwatchesShown)
{
    TestSession session;
    session.open("FrmMathGrid");
    auto* schemes = TestSession::get<QComboBox>("FrmMathGrid", "CmbColorSchemes");
    TestSession::get<QLineEdit>("FrmMathGrid", "TxtLevels")->setText("50");
    schemes->setCurrentIndex(1);   // Fiery
    EXPECT_EQ(TestSession::get<QComboBox>("FrmMathGrid", "CmbMix")->currentText(), "3 Color Manual Mix");
    EXPECT_EQ(TestSession::get<QLineEdit>("FrmMathGrid", "TxtLevels")->text(), "100");
    EXPECT_TRUE(TestSession::get<QWidget>("FrmMathGrid", "pic1(4)")->isVisible());
    EXPECT_EQ(fill("pic1(3)"), QColor(255, 0, 0));
    TestSession::get<QComboBox>("FrmMathGrid", "CmbMix")->setCurrentIndex(0);
    EXPECT_FALSE(TestSession::get<QWidget>("FrmMathGrid", "pic1(1)")->isVisible());
    EXPECT_FALSE(TestSession::get<QWidget>("FrmMathGrid", "pic1(3)")->isVisible());
}

TEST(MathGridForm, AThousandByAThousandPlotFillsTheMap)
{
    TestSession session;
    session.open("FrmMathGrid");
    // Text1(3) and Text1(7) are the two line counts, so this asks for 1000 × 1000 points, which is
    // exactly the limit.
    for (const char* box : {"Text1(3)", "Text1(7)"}) TestSession::get<QLineEdit>("FrmMathGrid", box)->setText("1000");
    click("Command1");
    EXPECT_TRUE(session.dialogs.messages.empty());
    auto* surface = TestSession::get<tz::DrawingSurface>("FrmMathGrid", "Picture1");
    const QImage& map = surface->image();
    // The cells cover the whole map. ACOS(X*Y) is undefined in the corners: holes in the
    // (black) hole colour.
    for (const QPoint corner : {QPoint(0, 0), QPoint(map.width() - 1, 0), QPoint(0, map.height() - 1),
                                QPoint(map.width() - 1, map.height() - 1)})
        EXPECT_EQ(map.pixel(corner), qRgb(0, 0, 0)) << corner.x() << ',' << corner.y();
    EXPECT_NE(map.pixel(map.width() / 2, map.height() / 2), qRgb(0, 0, 0));
    // y grows upwards over -2 to 2.
    EXPECT_NEAR(surface->toUser(QPointF(0, 0)).y(), 2, 0.01);
    EXPECT_NEAR(surface->toUser(QPointF(surface->width(), surface->height())).x(), 2, 0.01);
    EXPECT_EQ(TestSession::get<QWidget>("FrmMathGrid", "")->windowTitle(), "Create Grid from Math Function");
}

// Moving over the picture fills LblChart, and moving onto the form's own background clears it
// again.
TEST(MathGridForm, MovingOverTheBackgroundEmptiesTheReadOut)
{
    TestSession session;
    QWidget* form = session.open("FrmMathGrid");
    auto* chart = TestSession::get<QLabel>("FrmMathGrid", "LblChart");
    QTest::mouseMove(TestSession::get<QWidget>("FrmMathGrid", "Picture1"), QPoint(3, 3));
    EXPECT_FALSE(chart->text().isEmpty());
    QTest::mouseMove(form, QPoint(2, 2));
    EXPECT_EQ(chart->text(), "");
}

TEST(MathGridForm, AnyTextInTheBoxesIsSafe)
{
    TestSession session;
    session.open("FrmMathGrid");
    const QString texts[] = {"", "-", "1E", "1E-", "abc", "1E308", "-1E308", "99999999999", ",", "0", "-0.0"};
    // The loop tries every text in each of the eight boxes, Text1(0) to Text1(7), and clicks
    // Command1 after each one. It then leaves the box at 2 before moving on, so later boxes are
    // tested with earlier ones sane.
    for (int i = 0; i < 8; ++i) {
        auto* box = TestSession::get<QLineEdit>("FrmMathGrid", qPrintable(QStringLiteral("Text1(%1)").arg(i)));
        for (const QString& t : texts) {
            box->setText(t);
            click("Command1");
        }
        box->setText("2");
    }
    // "zz" is not a level count, so the calculation resets the levels box to "100".
    TestSession::get<QLineEdit>("FrmMathGrid", "TxtLevels")->setText("zz");
    click("Command1");
    // Every box now holds 2: two lines each way, one visible cell over the whole map.
    const QImage map = TestSession::get<tz::DrawingSurface>("FrmMathGrid", "Picture1")->image();
    EXPECT_NE(map.pixel(0, 0), qRgb(255, 255, 255));   // drawn, not the bare white map
    EXPECT_EQ(map.pixel(map.width() - 1, map.height() - 1), map.pixel(0, 0));
    EXPECT_EQ(map.pixel(map.width() / 2, map.height() / 2), map.pixel(0, 0));
    EXPECT_EQ(TestSession::get<QLineEdit>("FrmMathGrid", "TxtLevels")->text(), "100");
}

}   // namespace
