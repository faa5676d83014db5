#pragma once
// Design units of the windows: positions in twips (15 to a pixel at 96 dpi) and
// colours as &H00BBGGRR& values.
#include <QColor>
#include <QFont>
#include <QRect>
#include <cstdint>

namespace tz {

constexpr int twips(int t) { return t >= 0 ? (t + 7) / 15 : -((-t + 7) / 15); }
inline QRect twipRect(int x, int y, int w, int h) { return {twips(x), twips(y), twips(w), twips(h)}; }

// &H00BBGGRR& -> colour.
constexpr QRgb bgr(uint32_t value) { return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }
inline QColor vbColor(uint32_t value) { return QColor(bgr(value)); }

struct FontSpec {
    const char* family;
    double points;
    bool bold = false;
    bool underline = false;
    bool italic = false;
};
QFont makeFont(const FontSpec& spec);

// The primary screen's size in pixels; empty without a screen.
QSize screenSize();

}   // namespace tz
