#pragma once
// The focus ring: whatever control has the keyboard focus shows a two-pixel frame along
// its edge in the palette's highlight colour, made darker or lighter where needed to
// stand out 3:1 from the control's background. It lies over the control, so controls
// that draw themselves and labels that take the focus show it as well.
#include <QColor>

namespace tz {

// Once per program; every Form does it when it is made.
void installFocusRing();

inline constexpr int kFocusRingWidth = 2;
inline constexpr double kFocusRingContrast = 3.0;

// The contrast ratio of two colours as accessibility guidelines define it (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);
// The highlight colour, or the nearest shade of it that stands out enough from `background`.
QColor focusRingColour(const QColor& highlight, const QColor& background);

}   // namespace tz
