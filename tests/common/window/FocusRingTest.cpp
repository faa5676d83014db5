/*
 * Tests the colour of the keyboard focus ring and where it is drawn. contrastRatio is checked at
 * its two ends: 21 for black on white and 1 for a colour on itself. For each background,
 * focusRingColour must meet kFocusRingContrast and keep the highlight's hue within 3 degrees, and
 * it must return the highlight unchanged whenever the highlight already meets the contrast. A
 * registered window with one keyboard link label is then opened, the label is given the focus, and
 * its grabbed picture is checked for the ring at the edge and for its removal once the focus
 * leaves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "common/Controls.h"
#include "common/FocusRing.h"
#include "common/Form.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

TEST(FocusRing, TakesTheHighlightOrTheNearestShadeThatStandsOut)
{
    EXPECT_NEAR(tz::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(tz::contrastRatio(QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6)), 1.0, 1e-9);
    const QColor highlight(0x30, 0x8c, 0xc6);
    const QColor backgrounds[] = {Qt::white,
                                  Qt::black,
                                  QColor(0xef, 0xef, 0xef),
                                  QColor(0, 0, 128),
                                  QColor(0x30, 0x8c, 0xc6),
                                  QColor(0xff, 0xff, 0xc0),
                                  QColor(128, 128, 128),
                                  QColor(0x20, 0x60, 0x90)};
    for (const QColor& background : backgrounds) {
        const QColor ring = tz::focusRingColour(highlight, background);
        EXPECT_GE(tz::contrastRatio(ring, background), tz::kFocusRingContrast) << qPrintable(background.name());
        // Only the lightness may change: a shade that meets the contrast by changing the hue fails
        // here.
        EXPECT_NEAR(ring.hslHue(), highlight.hslHue(), 3) << qPrintable(background.name());
        if (tz::contrastRatio(highlight, background) >= tz::kFocusRingContrast) {
            EXPECT_EQ(ring, highlight) << qPrintable(background.name());
        }
    }
}

namespace {

// A window with a pale yellow background holding one label made into a keyboard link, so the label
// can take the focus.
class LinkForm : public tz::Form {
public:
    LinkForm()
    {
        setFixedSize(200, 100);
        setBackground(QColor(255, 255, 192));
        auto* link =
            tz::addClickLabel(this, QStringLiteral("lblLink"), QStringLiteral("Open"), QRect(300, 300, 1500, 450));
        tz::makeKeyboardLink(link);
    }
};

}   // namespace

// Registered by name so TestSession::open can build it; the empty string and false are passed
// through as they stand.
TZ_REGISTER_FORM("TestFocusLink", LinkForm, "", false)

// A label that takes the focus shows the ring along its whole edge, two pixels deep.
TEST(FocusRing, AFocusedLabelShowsItAlongItsEdge)
{
    TestSession session;
    session.open("TestFocusLink");
    auto* link = TestSession::get<QLabel>("TestFocusLink", "lblLink");
    link->setFocus(Qt::TabFocusReason);
    TestSession::settle();
    ASSERT_TRUE(link->hasFocus());
    const QImage picture = link->grab().toImage();
    // The grabbed image is in device pixels, so each logical point is multiplied by this ratio
    // before it is read.
    const qreal ratio = picture.devicePixelRatio();
    const QColor ring =
        tz::focusRingColour(link->palette().color(QPalette::Highlight), link->palette().color(link->backgroundRole()));
    const int w = link->width(), h = link->height();
    // Columns 0 and 1 and rows 0 and h - 2 cover both pixels of the ring's depth on the left and
    // bottom; (w - 2, 1) reaches into the top right corner.
    for (const QPoint& at : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0),
                             QPoint(w / 2, h - 2), QPoint(w - 2, 1)})
        EXPECT_EQ(picture.pixelColor(at * ratio), ring) << at.x() << ',' << at.y();
    // Column 2 lies just inside the ring, so the ring must be no more than two pixels deep.
    EXPECT_NE(picture.pixelColor(QPoint(2, h / 2) * ratio), ring);

    // The ring follows the focus away.
    link->clearFocus();
    TestSession::settle();
    EXPECT_NE(link->grab().toImage().pixelColor(QPoint(0, h / 2) * ratio), ring);
}
