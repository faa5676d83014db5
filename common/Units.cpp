#include "common/Units.h"

#include <QGuiApplication>
#include <QScreen>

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

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

} // namespace tz
