#pragma once
// The body mass chart beside the calculator: weight against height, coloured by band.
#include <QRectF>

class QPainter;

namespace tz {

void paintBmiChart(QPainter& painter, const QRectF& area);

}   // namespace tz
