#include "common/FontTable.h"

#include <QApplication>
#include <iterator>

#include "common/Units.h"

namespace tz {
namespace {
// Metric-compatible families first (same advance widths, so captions fit where they did);
// the rest are the closest in look.
const FontStandIn kTable[] = {
    {"Arial", "Liberation Sans", "fonts-liberation2"},
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation2"},
    {"Tahoma", "DejaVu Sans", "fonts-dejavu-core"},
    {"System", "DejaVu Sans", "fonts-dejavu-core"},
    {"Franklin Gothic Medium", "Liberation Sans", "fonts-liberation2"},
    {"Times New Roman", "Liberation Serif", "fonts-liberation2"},
    {"MS Serif", "Liberation Serif", "fonts-liberation2"},
    {"Palatino Linotype", "P052", "fonts-urw-base35"},
    {"Book Antiqua", "P052", "fonts-urw-base35"},
    {"Courier New", "Liberation Mono", "fonts-liberation2"},
    {"Comic Sans MS", "DejaVu Sans", "fonts-dejavu-core"},
    {"URW Chancery L", "Z003", "fonts-urw-base35"},
    {"Wingdings", "Symbola", "fonts-symbola"},
    {"LCD", "DSEG7 Classic", "fonts-dseg"},
};
}   // namespace

QString installedFamily(const QString& classic)
{
    // A linear, case-insensitive scan, so "arial" finds the same row; the first matching row wins.
    for (const FontStandIn& row : kTable)
        if (classic.compare(QLatin1String(row.classic), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.installed);
    // A family the table does not know passes through unchanged.
    return classic;
}

const FontStandIn* fontTable(int* count)
{
    *count = static_cast<int>(std::size(kTable));
    return kTable;
}

void useDesignDefaultFont() { QApplication::setFont(makeFont({"MS Sans Serif", 8.25})); }

}   // namespace tz
