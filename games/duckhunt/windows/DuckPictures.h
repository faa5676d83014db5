#pragma once
// The duck hunt's pictures, drawn in code so they stay crisp at any scale: the scene
// (sky, hills, trees, reeds and water), the flying duck and the hit duck. Shown by
// tz::DrawnPicture.
class QPainter;
class QRectF;

namespace tz {

void paintDuckScene(QPainter& painter, const QRectF& box);
void paintDuck(QPainter& painter, const QRectF& box, bool hit);

}   // namespace tz
