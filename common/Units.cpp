#include "common/Units.h"

namespace tz {

QFont makeFont(const FontSpec& spec)
{
    QFont f(QString::fromLatin1(spec.family));
    f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    f.setUnderline(spec.underline);
    f.setItalic(spec.italic);
    // Families of the old system are rarely installed; let the closest one stand in.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

} // namespace tz
