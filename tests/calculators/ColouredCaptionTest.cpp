/*
 * Checks placeCaption against one 35 by 28 item. Pressing shifts the rectangle one pixel right and
 * down. The top and bottom codes leave a 4-pixel margin on their own edge, and raised moves the
 * rectangle one pixel up-left unless pressed. Unknown codes change nothing, and horizontal
 * centring is always part of the alignment.
 */
#include <gtest/gtest.h>

#include "calculators/ColouredCaption.h"

using namespace tz;

TEST(ColouredCaption, AlignmentCodesAndThePressedShift)
{
    const QRect item(0, 0, 35, 28);
    const struct {
        int code;
        bool pressed;
        QRect rect;
        Qt::Alignment vertical;
    } cases[] = {
        {CaptionCentre, false, item, Qt::AlignVCenter},
        {CaptionCentre, true, item.translated(1, 1), Qt::AlignVCenter},
        {CaptionTop, false, item.adjusted(0, 4, 0, 0), Qt::AlignTop},
        {CaptionBottom, true, item.adjusted(0, 0, 0, -4).translated(1, 1), Qt::AlignBottom},
        {CaptionRaised, false, item.translated(-1, -1), Qt::AlignVCenter},
        {CaptionRaised, true, item, Qt::AlignVCenter},
        {7, false, item, Qt::AlignVCenter},   // unknown codes leave the rectangle
    };
    for (const auto& c : cases) {
        const CaptionPlacement p = placeCaption(item, c.code, c.pressed);
        EXPECT_EQ(p.rect, c.rect) << c.code << " " << c.pressed;
        EXPECT_EQ(p.alignment, Qt::AlignHCenter | c.vertical) << c.code;
    }
}
