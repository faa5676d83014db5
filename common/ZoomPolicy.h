#pragma once
// How large a window draws its classic design. A window that can grow (maximised or
// sizable) zooms its design to fill the space it has, aspect kept; a fixed window keeps
// its design size while the screen holds it and zooms down when it does not. No fit goes
// below kZoomFloor: past that the window scrolls. The user's own factor (Ctrl+Plus,
// Ctrl+Minus, Ctrl+0) multiplies the fitted zoom.
#include <QSize>

namespace tz {

inline constexpr double kZoomFloor = 0.6;

// The factor that makes `design` fill `space`, aspect kept.
double fillZoom(QSize design, QSize space);

// A fixed window: the zoom (never above the design size unless the user asks) and the
// window size it wants, which may exceed `room` when even the floor does not fit.
struct FixedZoom {
    double zoom;
    QSize window;
};
FixedZoom fixedWindowZoom(QSize design, QSize room, double userFactor);

// A window whose size the user or the window manager sets.
double sizableWindowZoom(QSize design, QSize space, double userFactor);

// The design's size at a zoom, edges rounded as the controls' edges are.
QSize zoomedSize(QSize design, double zoom);

// The user's factors, one key press apart; 1 is the fitted zoom itself.
double largerUserFactor(double factor);
double smallerUserFactor(double factor);
// A stored factor read back, or 1 for anything that is not one of the steps.
double userFactorFromText(const QString& text);

}   // namespace tz
