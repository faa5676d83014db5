/*
 * Gives each file type an icon, preferring the desktop icon theme and falling back to a sheet
 * drawn with QPainter. fileTypeIcon first makes sure, once per process, that the theme search
 * paths and the theme name can find file icons. It then tries the MIME type's own icon name and
 * its generic one. Only when neither is in the theme does it draw a folded sheet with a mark
 * chosen from the generic name, at five sizes so QIcon can pick the closest.
 */
#include "common/FileIcons.h"

#include <QDir>
#include <QHash>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>

namespace tz {
namespace {

enum class Kind { Plain, Image, Audio, Video, Archive, Program, Document };

// Looks only at the generic icon name. Any "x-office-" name is a document, six exact names come
// from the table, and everything else is Plain; "text-x-script", for example, gives Program.
Kind kindOf(const QMimeType& type)
{
    const QString generic = type.genericIconName();
    static const QHash<QString, Kind> kinds = {{"image-x-generic", Kind::Image},
                                               {"audio-x-generic", Kind::Audio},
                                               {"video-x-generic", Kind::Video},
                                               {"package-x-generic", Kind::Archive},
                                               {"application-x-executable", Kind::Program},
                                               {"text-x-script", Kind::Program}};
    if (generic.startsWith(QLatin1String("x-office-"))) return Kind::Document;
    return kinds.value(generic, Kind::Plain);
}

// Offscreen and bare X11 sessions search no system icon folder and name no full theme;
// the first full theme installed then serves, as a desktop session's own would.
void findFileIconTheme()
{
    // The search runs once per process; later calls return at once, even when the first one found
    // no theme.
    static bool looked = false;
    if (looked) return;
    looked = true;
    const QString probe = QStringLiteral("text-x-generic");
    QStringList paths = QIcon::themeSearchPaths();
    // Appends each data location's "icons" folder to the search paths, skipping any that is
    // already listed.
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (!paths.contains(d + QStringLiteral("/icons"))) paths << d + QStringLiteral("/icons");
    QIcon::setThemeSearchPaths(paths);
    // When the current theme already has the probe icon, its name is left as it is.
    if (QIcon::hasThemeIcon(probe)) return;
    const QString before = QIcon::themeName();
    for (const char* theme : {"Adwaita", "breeze", "Papirus", "oxygen", "Tango", "gnome"}) {
        QIcon::setThemeName(QLatin1String(theme));
        if (QIcon::hasThemeIcon(probe)) return;
    }
    // No candidate had the probe, so the first theme name is put back and the drawn icons serve.
    QIcon::setThemeName(before);
}

void sheet(QPainter& p)
{
    // On a 36-unit grid, the page spans x 7 to 30 and y 3 to 33, with its top right corner cut
    // from (23, 3) to (30, 10). A grey fold triangle is drawn over the cut.
    QPainterPath outline;
    outline.moveTo(7, 3);
    outline.lineTo(23, 3);
    outline.lineTo(30, 10);
    outline.lineTo(30, 33);
    outline.lineTo(7, 33);
    outline.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(23, 3), QPointF(23, 10), QPointF(30, 10)}));
}

void lines(QPainter& p, const QColor& ink, int from)
{
    p.setPen(QPen(ink, 1.5));
    // Rules every 4 units from `from` through 28: starting at 15 gives 15, 19, 23 and 27; starting
    // at 21 gives 21 and 25.
    for (int y = from; y <= 28; y += 4) p.drawLine(QPointF(11, y), QPointF(26, y));
}

void mark(QPainter& p, Kind kind)
{
    // Marks are fill only. The Program case sets its own pen for the prompt strokes.
    p.setPen(Qt::NoPen);
    switch (kind) {
    case Kind::Plain: lines(p, QColor(150, 170, 200), 15); break;
    case Kind::Document:
        p.setBrush(QColor(40, 100, 200));
        p.drawRect(QRectF(10, 13, 17, 4));
        lines(p, QColor(150, 170, 200), 21);
        break;
    case Kind::Image:
        p.setBrush(QColor(170, 215, 250));
        p.drawRect(QRectF(10, 14, 17, 14));
        p.setBrush(QColor(60, 160, 70));
        p.drawPolygon(QPolygonF({QPointF(10, 28), QPointF(16, 19), QPointF(21, 25), QPointF(23, 22), QPointF(27, 28)}));
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(23, 17.5), 2, 2);
        break;
    case Kind::Audio:
        p.setBrush(QColor(130, 60, 170));
        p.drawEllipse(QPointF(15, 26), 3.2, 2.5);
        p.drawRect(QRectF(17.2, 14, 1.8, 12));
        p.drawPolygon(QPolygonF({QPointF(19, 14), QPointF(25, 17), QPointF(25, 19.5), QPointF(19, 16.5)}));
        break;
    case Kind::Video:
        p.setBrush(QColor(190, 40, 40));
        p.drawRoundedRect(QRectF(10, 15, 17, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(16, 18), QPointF(22, 21), QPointF(16, 24)}));
        break;
    case Kind::Archive:
        p.setBrush(QColor(190, 140, 70));
        p.drawRect(QRectF(10, 14, 17, 15));
        p.setBrush(QColor(90, 60, 20));
        // Stripes at y 14, 17, 20, 23 and 26.
        for (int y = 14; y < 29; y += 3) p.drawRect(QRectF(17.5, y, 2, 1.5));
        break;
    case Kind::Program:
        p.setBrush(QColor(50, 50, 60));
        p.drawRoundedRect(QRectF(10, 14, 17, 13), 2, 2);
        p.setPen(QPen(QColor(120, 230, 120), 1.5));
        p.drawPolyline(QPolygonF({QPointF(13, 18), QPointF(16, 20.5), QPointF(13, 23)}));
        p.drawLine(QPointF(18, 23.5), QPointF(23, 23.5));
        break;
    }
}

QPixmap drawn(Kind kind, int side)
{
    QPixmap pm(side, side);
    // A transparent start leaves only the sheet visible. The scale maps the 36-unit grid onto the
    // pixmap, so a side of 48 gives a factor of 1.33.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 36.0, side / 36.0);
    sheet(p);
    mark(p, kind);
    return pm;
}

QIcon drawnIcon(Kind kind)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) icon.addPixmap(drawn(kind, side));
    return icon;
}

}   // namespace

QIcon fileTypeIcon(const QMimeType& type)
{
    findFileIconTheme();
    for (const QString& name : {type.iconName(), type.genericIconName()})
        if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    return drawnIcon(kindOf(type));
}

QIcon fileTypeIcon(const QString& fileName)
{
    // One database serves every call. MatchExtension decides by the name alone, so the file is
    // never opened and need not exist.
    static const QMimeDatabase mimes;
    return fileTypeIcon(mimes.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension));
}

// Always the drawn sheet, never a theme icon.
QPixmap plainFileIcon(int side) { return drawn(Kind::Plain, side); }

}   // namespace tz
