#pragma once
// The icon of a file by its type, from the desktop's icon theme. Where the theme has no
// file icons (a bare window manager's hicolor, or the offscreen platform, which searches
// no theme folder), a full theme that is installed takes its place; without any, a drawn
// sheet marked by the kind of file (text, picture, sound, video, archive, program,
// document) stands in.
#include <QIcon>
#include <QPixmap>

class QMimeType;

namespace tz {

QIcon fileTypeIcon(const QMimeType& type);
QIcon fileTypeIcon(const QString& fileName);
// The drawn sheet of a file whose kind is not known, SIDE pixels square.
QPixmap plainFileIcon(int side);

}   // namespace tz
