#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/Controls.h"
#include "common/DrawingSurface.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/Settings.h"
#include "common/Units.h"
#include "common/testkit/TestSession.h"

using tz::Form;
using tz::Forms;
using tz::testkit::TestSession;

namespace {

// A fixed classic design that fits any screen: a button, a label with a font of its
// own, and a drawing surface in twips.
class ZoomForm : public Form {
public:
    ZoomForm()
    {
        setFixedSize(300, 200);
        auto* ok = tz::addButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(150, 150, 1200, 450));
        connect(ok, &QPushButton::clicked, this, [this] { ++clicks; });
        tz::addLabel(this, QStringLiteral("lblCaption"), QStringLiteral("Caption"), QRect(1500, 150, 1800, 300))
            ->setFont(tz::makeFont({"Arial", 10}));
        surface = new tz::DrawingSurface(this, QStringLiteral("picDrawing"), Qt::white);
        surface->setGeometry(10, 60, 200, 100);
    }
    int clicks = 0;
    tz::DrawingSurface* surface;
};

}   // namespace

TZ_REGISTER_FORM("TestZoom", ZoomForm, "", false)

namespace {

ZoomForm* openZoom(TestSession& session) { return static_cast<ZoomForm*>(session.open("TestZoom")); }

void press(Form* form, int key, int times = 1)
{
    for (int i = 0; i < times; ++i) QTest::keyClick(form, Qt::Key(key), Qt::ControlModifier);
    TestSession::settle();
}

QRect zoomed(const QRect& design, double zoom)
{
    const auto at = [zoom](int v) { return int(std::lround(v * zoom)); };
    return QRect(QPoint(at(design.left()), at(design.top())),
                 QPoint(at(design.x() + design.width()) - 1, at(design.y() + design.height()) - 1));
}

}   // namespace

TEST(Zoom, TheKeysZoomOneWindowAndItsSettingsKeepTheZoom)
{
    TestSession session;
    ZoomForm* form = openZoom(session);
    EXPECT_DOUBLE_EQ(form->zoom(), 1.0);
    const QRect design = TestSession::get<QWidget>("TestZoom", "cmdOK")->geometry();

    press(form, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(form->zoom(), 1.1);
    EXPECT_EQ(form->size(), QSize(330, 220));   // a fixed window grows with its design
    EXPECT_EQ(TestSession::get<QWidget>("TestZoom", "cmdOK")->geometry(), zoomed(design, 1.1));
    EXPECT_DOUBLE_EQ(TestSession::get<QLabel>("TestZoom", "lblCaption")->font().pointSizeF(), 11.0);

    press(form, Qt::Key_Minus, 2);
    EXPECT_DOUBLE_EQ(form->zoom(), 0.9);
    press(form, Qt::Key_0);
    EXPECT_DOUBLE_EQ(form->zoom(), 1.0);
    EXPECT_EQ(TestSession::get<QWidget>("TestZoom", "cmdOK")->geometry(), design);
    EXPECT_EQ(form->size(), QSize(300, 200));

    // Ctrl and = (the plus key without Shift) zooms in too; the next opening remembers.
    press(form, Qt::Key_Equal, 2);
    EXPECT_DOUBLE_EQ(form->zoom(), 1.25);
    Forms::unload("TestZoom");
    TestSession::settle();
    form = openZoom(session);
    EXPECT_DOUBLE_EQ(form->zoom(), 1.25);
    EXPECT_EQ(form->size(), QSize(375, 250));
    EXPECT_EQ(tz::getSetting(tz::applicationTitle(), "Zoom", "TestZoom", {}), "1.25");
}

TEST(Zoom, WindowCodeKeepsSpeakingDesignUnits)
{
    TestSession session;
    ZoomForm* form = openZoom(session);
    press(form, Qt::Key_Plus, 5);
    ASSERT_DOUBLE_EQ(form->zoom(), 2.0);
    auto* ok = TestSession::get<QPushButton>("TestZoom", "cmdOK");

    // (A design value equal to the one shown now would read as unchanged: these differ.)
    ok->move(10, 30);
    EXPECT_EQ(ok->pos(), QPoint(20, 60));
    ok->move(30, ok->y());   // the shown y read back keeps the design's
    EXPECT_EQ(ok->pos(), QPoint(60, 60));
    ok->resize(50, ok->height());
    EXPECT_EQ(ok->width(), 100);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(form->clicks, 1);

    auto* caption = TestSession::get<QLabel>("TestZoom", "lblCaption");
    caption->setFont(tz::makeFont({"Arial", 12}));
    EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), 24.0);
    QFont bold = caption->font();   // the shown font read back, made bold
    bold.setBold(true);
    caption->setFont(bold);
    EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), 24.0);
    EXPECT_TRUE(caption->font().bold());

    auto* late =
        tz::addLabel(form->canvas(), QStringLiteral("lblLate"), QStringLiteral("Late"), QRect(150, 2550, 900, 300));
    late->setFont(tz::makeFont({"Arial", 9}));
    late->show();
    TestSession::settle();
    EXPECT_EQ(late->geometry(), zoomed(tz::twipRect(150, 2550, 900, 300), 2.0));
    EXPECT_DOUBLE_EQ(late->font().pointSizeF(), 18.0);

    // Back at the design size, everything stands where the code put it.
    press(form, Qt::Key_0);
    EXPECT_EQ(ok->geometry(), QRect(30, 30, 50, 30));
    EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), 12.0);
    EXPECT_EQ(late->geometry(), tz::twipRect(150, 2550, 900, 300));
}

TEST(Zoom, APictureIsDrawnAgainAtTheNewZoom)
{
    TestSession session;
    ZoomForm* form = openZoom(session);
    tz::DrawingSurface* surface = form->surface;
    surface->line(150, 300, 1500, 300, Qt::black);   // twips: design pixels 10 to 100 on row 20
    ASSERT_EQ(surface->image().pixelColor(50, 20), QColor(Qt::black));

    press(form, Qt::Key_Plus, 5);
    ASSERT_DOUBLE_EQ(form->zoom(), 2.0);
    const QImage& image = surface->image();
    EXPECT_EQ(image.size(), QSize(400, 200));
    // Drawn again, not stretched: two pixels thick around row 40, sharp (no grey edge).
    int black = 0;
    for (int y = 34; y < 46; ++y) {
        const QColor c = image.pixelColor(100, y);
        EXPECT_TRUE(c == Qt::black || c == Qt::white) << y;
        black += c == Qt::black;
    }
    EXPECT_EQ(black, 2);
    EXPECT_TRUE(image.pixelColor(100, 40) == Qt::black || image.pixelColor(100, 39) == Qt::black);
    // The scale stays the design's: positions in twips, the mouse mapped to them.
    EXPECT_DOUBLE_EQ(surface->scaleWidth(), 3000.0);
    EXPECT_EQ(surface->toUser(QPointF(40, 20)), QPointF(300, 150));
    surface->box(1500, 750, 1515, 765, Qt::red, true);   // one design pixel: four shown ones
    EXPECT_EQ(surface->image().pixelColor(200, 100), QColor(Qt::red));
    EXPECT_EQ(surface->image().pixelColor(201, 101), QColor(Qt::red));
}
