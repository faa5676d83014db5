#include "common/Units.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/FontTable.h"

namespace tz {

QFont makeFont(const FontSpec& spec)
{
    QFont f(installedFamily(QString::fromLatin1(spec.family)));
    f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    f.setUnderline(spec.underline);
    f.setItalic(spec.italic);
    // Should the stand-in be missing after all, fontconfig picks the closest kind.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

}   // namespace tz
