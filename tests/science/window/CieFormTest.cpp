/*
 * GUI tests for the chromaticity form. Each of the four mnuChroma menu items picks a drawing mode,
 * and the picCanvas image is inspected after each pick. litPixels counts pixels whose colour is
 * not black.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPainter>

#include "common/Controls.h"
#include "common/DrawingSurface.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"
#include "science/Chromaticity.h"
#include "science/windows/CieForm.h"

using tz::testkit::TestSession;

namespace {

QAction* modeItem(int k) { return TestSession::get<QAction>("cie", tz::arrayName("mnuChroma", k)); }
tz::DrawingSurface* canvas() { return TestSession::get<tz::DrawingSurface>("cie", "picCanvas"); }

int litPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return n;
}

}   // namespace

TEST(CieForm, OpensBlackAndEachChoiceRedrawsFromAClearedWindow)
{
    TestSession session;
    auto* form = static_cast<tz::CieForm*>(session.open("cie"));
    EXPECT_EQ(litPixels(canvas()->image()), 0);
    // Until a mode is chosen the canvas is black and no item is checked.
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(modeItem(k)->isChecked());

    modeItem(0)->trigger();
    // copy() keeps a snapshot apart from the canvas image painted over below.
    const QImage diagram = canvas()->image().copy();
    EXPECT_GT(litPixels(diagram), 10000);
    EXPECT_FALSE(form->gamutOnly());
    // The red primary's own pixel carries pure red.
    EXPECT_EQ(diagram.pixel(128, 134) & 0xFFFFFF, 0xFF0000u);

    // Something drawn over the picture is gone when the same mode is chosen again.
    {
        QPainter p(&canvas()->image());
        p.fillRect(250, 0, 40, 40, Qt::white);
    }
    // Choosing mode 0 again must remove the white square and give exactly the same diagram.
    modeItem(0)->trigger();
    EXPECT_EQ(canvas()->image(), diagram);

    modeItem(1)->trigger();
    EXPECT_TRUE(form->gamutOnly());
    EXPECT_TRUE(modeItem(1)->isChecked());
    EXPECT_FALSE(modeItem(0)->isChecked());
    // The gamut alone lights fewer pixels than the full diagram.
    EXPECT_LT(litPixels(canvas()->image()), litPixels(diagram));

    modeItem(2)->trigger();
    const QImage curves = canvas()->image();
    EXPECT_EQ(curves.pixel(140, 100) & 0xFFFFFF, 0x00FF00u);   // y-bar peak at 555 nm
    EXPECT_EQ(curves.pixel(260, 100) & 0xFFFFFF, 0u);          // right of 780 nm: nothing

    modeItem(3)->trigger();
    const QImage band = canvas()->image();
    const auto& cmf = science::cie::colourMatching();
    const science::cie::Primaries primaries;
    // The expected colours come from the default primaries and colour matching data at the band's
    // width, one colour per column. The first column is checked at mid height and the last at the
    // top.
    const std::vector<uint32_t> columns = science::cie::hotObjectColumns(primaries, cmf, band.width());
    EXPECT_EQ(band.pixel(0, band.height() / 2) & 0xFFFFFF, columns.front());
    EXPECT_EQ(band.pixel(band.width() - 1, 0) & 0xFFFFFF, columns[band.width() - 1]);
    EXPECT_TRUE(modeItem(3)->isChecked());
}

TEST(CieForm, ACoveredWindowShowsItsPictureAgain)
{
    TestSession session;
    session.open("cie");
    modeItem(0)->trigger();
    // Painting the surface afresh (as after being uncovered) shows the same picture.
    const QImage shown = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(128, 134) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(66, 134) & 0xFFFFFF, canvas()->image().pixel(66, 134) & 0xFFFFFF);
}

TEST(CieForm, ExitShowsTheScienceChoice)
{
    TestSession session;
    session.open("cie");
    TestSession::get<QAction>("cie", "mnuExit")->trigger();
    TestSession::settle();
    EXPECT_FALSE(tz::Forms::isLoaded("cie"));
    EXPECT_TRUE(tz::Forms::isVisible("sci"));
}
