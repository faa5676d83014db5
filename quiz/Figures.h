#pragma once
// Geometry behind the pictures whose answers depend on them: the diagram of
// four-sided figures is counted from the very lines that are drawn, and the circles
// of the last question are placed by computation.
#include <QLineF>
#include <QPointF>
#include <vector>

namespace tz::quiz {

// The lines of the four-sided-figure diagram, in diagram units (6 by 4).
std::vector<QLineF> fourSidedDiagram();

// Counts the four-sided figures whose sides run along the given lines: four corners
// among the lines' ends and crossings, each side on one line, no two neighbouring
// sides in one straight line, and no side crossing the opposite one.
int countFourSidedFigures(const std::vector<QLineF>& lines);

struct Circle {
    QPointF centre;
    double radius = 0;
};

// Three mutually tangent circles of the given radii, the first at the origin and the
// second on the positive x axis, the third above them.
std::vector<Circle> tangentTriple(double r1, double r2, double r3);
// The circle inside the three that touches all of them (Descartes' theorem for the
// radius, then its centre from the distances to the three centres).
Circle innerTangentCircle(const std::vector<Circle>& triple);
// The radius of the circle around the three that touches all of them.
double outerTangentRadius(double r1, double r2, double r3);

}   // namespace tz::quiz
