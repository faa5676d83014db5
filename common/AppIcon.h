#pragma once
// The suite's own icon, drawn in code so that it is sharp at every size: the windows'
// icon, and the pictures the package puts into the icon theme (packaging/ draws them
// with the same function).
#include <QIcon>

class QPainter;
class QRectF;

namespace tz {

// Draws the icon into the square BOX.
void paintAppIcon(QPainter& painter, const QRectF& box);
// The icon at any size asked for; it names the usual sizes to those that need a list.
QIcon appIcon();

}   // namespace tz
