#pragma once
// Where a coloured button caption goes: the button's rectangle adjusted by the
// vertical alignment code of the old owner-draw hook, and one pixel right and down
// while the button is pressed.
#include <QRect>
#include <Qt>

namespace tz {

enum CaptionAlign { CaptionTop = 0, CaptionCentre = 4, CaptionBottom = 8, CaptionRaised = 12 };

struct CaptionPlacement {
    QRect rect;
    Qt::Alignment alignment;   // always horizontally centred, one line
};

CaptionPlacement placeCaption(const QRect& item, int alignCode, bool pressed);

}   // namespace tz
