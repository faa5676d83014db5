#pragma once
// The font families the windows were designed with, and the installed families that
// stand in for them. Every family a window names goes through this table, so no window
// asks for a font that is not installed (scripts/install-deps brings these).
#include <QString>

namespace tz {

struct FontStandIn {
    const char* classic;     // the family the window's design names
    const char* installed;   // the Debian font that takes its place
    const char* package;     // where it comes from
};

// The stand-in for a design family; the family itself when the table does not know it.
QString installedFamily(const QString& classic);
// The whole table, for tests and the gallery.
const FontStandIn* fontTable(int* count);
// Makes the design's form font (MS Sans Serif 8.25, through the table) the application's
// default, so a control without a font of its own draws alike on every desktop, offscreen
// and in tests, whatever font the desktop's theme would give. Call once the application exists.
void useDesignDefaultFont();

}   // namespace tz
