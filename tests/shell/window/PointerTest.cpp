#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "common/Pointers.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

// The hand is drawn at the screen's own pixel density (also run at a scale factor of 2),
// its finger tip at the hot spot, and it is what the choice windows' buttons show.
TEST(Pointer, TheHandIsCrispWithItsHotSpotOnTheFingerTip)
{
    const QCursor hand = tz::handPointer();
    const QPixmap picture = hand.pixmap();
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), QSize(32, 32) * ratio);
    EXPECT_EQ(hand.hotSpot(), tz::kHandHotSpot);

    const QImage image = picture.toImage();
    const auto at = [&](QPointF logical) { return image.pixelColor((logical * ratio).toPoint()); };
    const QPointF tip = tz::kHandHotSpot;
    EXPECT_EQ(at(tip + QPointF(0.5, 3.5)), QColor(Qt::white));   // inside the finger, just below the tip
    EXPECT_GT(at(tip + QPointF(0.5, 0.5)).alpha(), 0);           // the outline at the tip
    EXPECT_EQ(at(tip + QPointF(-4, 0.5)).alpha(), 0);            // clear on either side of the tip
    EXPECT_EQ(at(tip + QPointF(5, 0.5)).alpha(), 0);
    EXPECT_EQ(at(QPointF(18, 24)), QColor(Qt::white));   // the palm
}

TEST(Pointer, ChoiceButtonsShowTheHand)
{
    TestSession session;
    session.open("Login");
    session.open("Conv");
    const auto* button = TestSession::get<QPushButton>("Conv", "Command2");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(button->cursor().hotSpot(), tz::kHandHotSpot);
}
