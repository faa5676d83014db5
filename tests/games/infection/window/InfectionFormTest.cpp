/*
 * Drives the infection window frmMain through a TestSession whose random values set the dealt
 * colours. Tile colours are read back by grabbing each tile widget: the middle pixel shows its
 * colour and the top-left pixel its border.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "common/Timer.h"
#include "common/Units.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

QWidget* tile(int i) { return TestSession::get<QWidget>("frmMain", QString("tile(%1)").arg(i)); }
QPushButton* button(const QString& name) { return TestSession::get<QPushButton>("frmMain", name); }

// The pixel colour in the middle of a tile and at its top left corner.
QColor middle(int i) { return tile(i)->grab().toImage().pixelColor(tile(i)->width() / 2, tile(i)->height() / 2); }
QColor corner(int i) { return tile(i)->grab().toImage().pixelColor(0, 0); }

}   // namespace

TEST(InfectionForm, InfectedTilesTakeThePressedColourWithABlackBorder)
{
    TestSession session;
    session.random.values = {0.0f, 0.5f};   // tile 0 red, tile 1 light blue
    // 196 values, one per tile, so every tile past the first two is pink.
    session.random.values.resize(196, 0.99f);
    session.open("frmMain");
    // By these names vbColor reads 0x00BBGGRR values, so 0x000000FF is red.
    const QColor red = tz::vbColor(0x000000FF), lightBlue = tz::vbColor(0x00FFC0C0), pink = tz::vbColor(0x00FFC0FF);
    EXPECT_EQ(middle(0), red);
    EXPECT_EQ(corner(0), QColor(Qt::black));
    EXPECT_EQ(middle(1), lightBlue);
    EXPECT_EQ(corner(1), lightBlue);   // healthy: no border
    EXPECT_EQ(middle(2), pink);

    // After Start, pressing colour 3 turns the region light blue and takes in tile 1, which gains
    // the black border; pink tile 2 stays unbordered.
    button("cmbStart")->click();
    button("cmbColor(3)")->click();
    EXPECT_EQ(middle(0), lightBlue);
    EXPECT_EQ(middle(1), lightBlue);
    EXPECT_EQ(corner(1), QColor(Qt::black));
    EXPECT_EQ(corner(2), pink);

    auto* timer = TestSession::get<tz::Timer>("frmMain", "Timer1");
    EXPECT_TRUE(timer->isEnabled());
    // Pink then joins every tile, and the win message, the stopped timer and a disabled Start
    // follow.
    button("cmbColor(5)")->click();
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_TRUE(session.dialogs.messages.front().text.startsWith("Puzzle Solved!!"));
    EXPECT_FALSE(timer->isEnabled());
    EXPECT_EQ(middle(195), pink);
    EXPECT_EQ(corner(195), QColor(Qt::black));
    EXPECT_FALSE(button("cmbStart")->isEnabled());
}

TEST(InfectionForm, ColourButtonsShowTheirColours)
{
    TestSession session;
    session.open("frmMain");
    // Button c shows the colour numbered c, in the game's colour order.
    const uint32_t colours[] = {0x000000FF, 0x0080FF80, 0x00FF0000, 0x00FFC0C0, 0x00C0E0FF, 0x00FFC0FF};
    for (int c = 0; c < 6; ++c) {
        QPushButton* b = button(QString("cmbColor(%1)").arg(c));
        const QImage picture = b->grab().toImage();
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), tz::vbColor(colours[c])) << c;
    }
}
