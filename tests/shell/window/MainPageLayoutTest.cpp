/*
 * Opens the main page through a test session and waits for it to settle. It then checks the click
 * labels placed directly on the canvas: each non-empty caption must fit its label's width, and no
 * two labels' rectangles may intersect. It also checks that the panel heading ends above the
 * panel, and that the counter and its caption share a top and a height.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "common/Controls.h"
#include "common/Form.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

// In the fonts actually installed, no main-page caption is cut or runs into a picture or
// another caption, and the panel heading stands clear of the panel's border.
TEST(MainPageLayout, CaptionsAndPicturesStayApart)
{
    TestSession session;
    tz::Form* main = session.open("Login");
    ASSERT_NE(main, nullptr);
    TestSession::settle();
    // FindDirectChildrenOnly limits the check to labels whose geometry is in the canvas's own
    // coordinates, so their rectangles can be compared with one another.
    const QList<tz::ClickLabel*> entries = main->canvas()->findChildren<tz::ClickLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(entries.isEmpty());
    for (const tz::ClickLabel* a : entries) {
        if (!a->text().isEmpty()) {
            EXPECT_LE(QFontMetrics(a->font()).horizontalAdvance(a->text()), a->width())
                << a->objectName().toStdString();
        }
        for (const tz::ClickLabel* b : entries) {
            // Comparing pointers visits each unordered pair once. It also skips comparing a label
            // with itself, which would count as an overlap whenever the label has a size.
            if (a < b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
            }
        }
    }
    const QWidget* heading = TestSession::get<QWidget>("Login", "Label26");
    const QWidget* panel = TestSession::get<QWidget>("Login", "Shape1");
    // QRect::bottom() is top + height - 1. A heading at y 10 with height 20 has bottom 29, so a
    // panel starting at 30 passes: touching is allowed, but sharing a pixel row is not.
    EXPECT_LT(heading->geometry().bottom(), panel->y());
    const QWidget* counter = TestSession::get<QWidget>("Login", "time_label");
    const QWidget* counterCaption = TestSession::get<QWidget>("Login", "Label25");
    EXPECT_EQ(counter->y(), counterCaption->y());
    EXPECT_EQ(counter->height(), counterCaption->height());
}
