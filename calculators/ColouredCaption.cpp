/*
 * Adjusts a caption rectangle by its alignment code: top and bottom inset that edge by 4 pixels,
 * raised shifts it one pixel up-left.
 */
#include "calculators/ColouredCaption.h"

namespace tz {

CaptionPlacement placeCaption(const QRect& item, int alignCode, bool pressed)
{
    QRect r = item;
    Qt::Alignment vertical = Qt::AlignVCenter;
    switch (alignCode) {
    case CaptionTop:
        r.setTop(r.top() + 4);
        vertical = Qt::AlignTop;
        break;
    case CaptionBottom:
        r.setBottom(r.bottom() - 4);
        vertical = Qt::AlignBottom;
        break;
    case CaptionRaised: r.translate(-1, -1); break;
    default: break;
    }
    // A pressed raised caption ends back on the item's own rectangle.
    if (pressed) r.translate(1, 1);
    return {r, Qt::AlignHCenter | vertical};
}

}   // namespace tz
