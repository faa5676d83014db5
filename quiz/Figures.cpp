/*
 * Turns line diagrams and radii into the numbers behind two quiz pictures. Four-sided figures are
 * counted by collecting every line end and crossing as a point, marking two points as joined when
 * one line contains both, and walking every four-point cycle. The tangent-circle functions place
 * three touching circles exactly and derive the inner and outer touching circles from curvature
 * formulas.
 */
#include "quiz/Figures.h"

#include <algorithm>
#include <cmath>

namespace tz::quiz {
namespace {

// This tolerance is used for every equality and sign test on coordinates and cross products.
constexpr double kEps = 1e-9;

// Gives twice the signed area of the triangle o, a, b: zero when the three are collinear, and of
// opposite sign for the two turn directions.
double cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

bool same(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < kEps && std::abs(a.y() - b.y()) < kEps; }

bool onLine(QPointF p, const QLineF& l)
{
    // The cross product equals the point's distance from the line times the line's length, so
    // scaling by the length tests distance against kEps.
    if (std::abs(cross(l.p1(), l.p2(), p)) > kEps * std::max(1.0, l.length())) return false;
    return p.x() >= std::min(l.x1(), l.x2()) - kEps && p.x() <= std::max(l.x1(), l.x2()) + kEps &&
           p.y() >= std::min(l.y1(), l.y2()) - kEps && p.y() <= std::max(l.y1(), l.y2()) + kEps;
}

// Proper crossing only: touching at an end does not make a quadrilateral tangle.
bool sidesCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    // Each segment's ends must lie strictly on opposite sides of the other, so a shared corner or
    // a touch on a side does not count as a crossing.
    const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) &&
           ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps));
}

void addPoint(std::vector<QPointF>& points, QPointF p)
{
    // The search is linear, so points met from several lines or crossings are stored once.
    for (const QPointF& q : points)
        if (same(p, q)) return;
    points.push_back(p);
}

}   // namespace

std::vector<QLineF> fourSidedDiagram()
{
    // A 3 by 2 grid of squares with the diagonal of its left 2 by 2 block.
    return {
        {0, 0, 6, 0}, {0, 2, 6, 2}, {0, 4, 6, 4},                 // rows
        {0, 0, 0, 4}, {2, 0, 2, 4}, {4, 0, 4, 4}, {6, 0, 6, 4},   // columns
        {0, 0, 4, 4},                                             // diagonal
    };
}

int countFourSidedFigures(const std::vector<QLineF>& lines)
{
    std::vector<QPointF> points;
    for (const QLineF& l : lines) {
        addPoint(points, l.p1());
        addPoint(points, l.p2());
    }
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            QPointF at;
            if (lines[i].intersects(lines[j], &at) == QLineF::BoundedIntersection) addPoint(points, at);
        }
    const size_t n = points.size();
    // Two points count as joined when a single line contains both, so the straight side between
    // them is drawn.
    std::vector<std::vector<bool>> joined(n, std::vector<bool>(n, false));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            if (i != j)
                joined[i][j] = std::any_of(lines.begin(), lines.end(), [&](const QLineF& l) {
                    return onLine(points[i], l) && onLine(points[j], l);
                });

    int found = 0;
    // b, c and d are all greater than a, so a is the lowest-index corner of each cycle.
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b) {
            if (!joined[a][b]) continue;
            for (size_t c = a + 1; c < n; ++c) {
                if (c == b || !joined[b][c]) continue;
                for (size_t d = a + 1; d < n; ++d) {
                    if (d == b || d == c || !joined[c][d] || !joined[d][a]) continue;
                    const QPointF p[4] = {points[a], points[b], points[c], points[d]};
                    bool bent = true;
                    // Every corner must turn. Without this, three points on one line plus a fourth
                    // would pass as a figure.
                    for (int k = 0; k < 4; ++k)
                        if (std::abs(cross(p[(k + 3) % 4], p[k], p[(k + 1) % 4])) < kEps) bent = false;
                    // Both pairs of opposite sides are tested, so bow-tie orders of four points
                    // are rejected.
                    if (bent && !sidesCross(p[0], p[1], p[2], p[3]) && !sidesCross(p[1], p[2], p[3], p[0])) ++found;
                }
            }
        }
    // Each figure was met once in each direction around it from its lowest corner.
    return found / 2;
}

// The centre distances are sums of the radii. The third centre comes from the law of cosines: x =
// (d12² + d13² - d23²) / (2·d12). For radii 1, 2 and 3: d12 = 3, d13 = 4, d23 = 5, so x = 0 and y
// = 4.
std::vector<Circle> tangentTriple(double r1, double r2, double r3)
{
    const double d12 = r1 + r2, d13 = r1 + r3, d23 = r2 + r3;
    const double x = (d13 * d13 - d23 * d23 + d12 * d12) / (2 * d12);
    // The value is clamped at 0 so rounding cannot make the square root's argument slightly
    // negative.
    const double y = std::sqrt(std::max(0.0, d13 * d13 - x * x));
    return {{QPointF(0, 0), r1}, {QPointF(d12, 0), r2}, {QPointF(x, y), r3}};
}

Circle innerTangentCircle(const std::vector<Circle>& t)
{
    const double k1 = 1 / t[0].radius, k2 = 1 / t[1].radius, k3 = 1 / t[2].radius;
    // For radii 1, 2 and 3 the curvatures sum to 11/6 and the root is 1, giving k = 23/6 and r =
    // 6/23, about 0.261.
    const double r = 1 / (k1 + k2 + k3 + 2 * std::sqrt(k1 * k2 + k2 * k3 + k3 * k1));
    // |P - Ci| = ri + r for each circle; subtracting the first equation from the other
    // two leaves two linear equations in P.
    const QPointF c1 = t[0].centre, c2 = t[1].centre, c3 = t[2].centre;
    const double s1 = t[0].radius + r, s2 = t[1].radius + r, s3 = t[2].radius + r;
    const auto row = [&](QPointF c, double s, double& a, double& b, double& e) {
        a = 2 * (c.x() - c1.x());
        b = 2 * (c.y() - c1.y());
        e = s1 * s1 - s * s + c.x() * c.x() - c1.x() * c1.x() + c.y() * c.y() - c1.y() * c1.y();
    };
    double a1, b1, e1, a2, b2, e2;
    row(c2, s2, a1, b1, e1);
    row(c3, s3, a2, b2, e2);
    const double det = a1 * b2 - a2 * b1;
    // Cramer's rule solves the two linear equations for the centre.
    return {QPointF((e1 * b2 - e2 * b1) / det, (a1 * e2 - a2 * e1) / det), r};
}

double outerTangentRadius(double r1, double r2, double r3)
{
    const double k1 = 1 / r1, k2 = 1 / r2, k3 = 1 / r3;
    // The outer circle encloses the others, so its curvature is negative. For 1, 2 and 3 it is
    // 11/6 - 2 = -1/6, and the radius is 6.
    return -1 / (k1 + k2 + k3 - 2 * std::sqrt(k1 * k2 + k2 * k3 + k3 * k1));
}

}   // namespace tz::quiz
