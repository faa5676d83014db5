/*
 * Turns a maze into a tilted perspective picture, one piece at a time. View fixes scale and tilt
 * from the picture size and projects maze-unit points with a height z to pixels. Drawing::tick
 * walks the stages Setup, then FloorRows and FloorColumns for hexagons only, then one wall band
 * per call until Complete, handing each polygon to a Sink. Bands run from row 0, farthest from the
 * eye, toward the near edge, so nearer faces painted later cover farther ones. Drawing keeps
 * references to the layout, maze and view, which must outlive it.
 */
#include "games/maze/Scene.h"

#include <algorithm>
#include <cmath>

namespace tz::maze {

namespace {

const double kPi = 3.14159265358979323846;
const double kRoot3 = std::sqrt(3.0);
// Walls stand 2 units tall; squareBand uses the same height as a literal 2.
constexpr double kWallHeight = 2;
// Half a wall's thickness: square walls are the 0.25-wide even fine cells.
constexpr double kHalfWall = 0.125;

}   // namespace

// Indices 13 to 15 are fixed colours; any other index is a grey from its value clamped to 0..12, g
// = 256·i/13, so Floor (6) gives 118, 0x767676, and 12 gives 236.
uint32_t colourValue(int index)
{
    switch (index) {
    case Yellow: return 0xFFFF00;
    case Green: return 0x00FF00;
    case Red: return 0xFF0000;
    default: {
        const uint32_t g = uint32_t(256 * std::clamp(index, 0, 12) / 13);
        return g << 16 | g << 8 | g;
    }
    }
}

View::View(const Layout& layout, int width, int height, double tiltDegrees) : hp_(height)
{
    const Point e = maze::extent(layout);
    xMax_ = e.x;
    yMax_ = e.y;
    // For a maze 10.25 units wide on 801 pixels: 10.25²/8.25 ≈ 12.74 units across, sx ≈ 62.8
    // pixels per unit, and ox = 10.25/8.25 ≈ 1.24 units of shift. xMax must exceed 2 for both to
    // stay positive.
    sx_ = (width - 1) / (xMax_ * xMax_ / (xMax_ - 2));
    ox_ = (2 / (xMax_ - 2)) * (xMax_ / 2);
    // The height is scaled to the diagonal of the maze's depth and the wall height 2.
    sy_ = (height - 1) / std::sqrt(yMax_ * yMax_ + 4);
    // The eye stands d units beyond the near edge, the larger of the two extents.
    d_ = std::max(xMax_, yMax_);
    // 90 degrees gives sin 1 and cos 0.
    const double theta = tiltDegrees * kPi / 180;
    sin_ = std::sin(theta);
    cos_ = std::cos(theta);
}

Pixel View::project(double x, double y, double z) const
{
    // Depth grows with distance from the near edge by cos and shrinks with height by sin; x is
    // scaled by d/depth about the centre line, so far points crowd toward the middle. A floor
    // point on the near edge (y = yMax, z = 0) has depth d and lands on row hp_ with px = floor((x
    // + ox)·sx).
    const double depth = d_ + (yMax_ - y) * cos_ - z * sin_;
    const double px = std::floor(((x - xMax_ / 2) * d_ / depth + xMax_ / 2 + ox_) * sx_);
    const double py = hp_ - std::floor((d_ * ((yMax_ - y) * sin_ + z * cos_ - yMax_ / 2) / depth + yMax_ / 2) * sy_);
    return {px, py};
}

void drawLines(const std::vector<Line>& lines, const View& view, Sink& sink)
{
    // Both ends sit at wall-top height, so each line lies in the plane of the tops.
    for (const Line& l : lines)
        sink.line(view.project(l.from.x, l.from.y, kWallHeight), view.project(l.to.x, l.to.y, kWallHeight), l.colour);
}

Drawing::Drawing(const Layout& layout, const Grid& maze, const View& view) : layout_(layout), maze_(maze), view_(view)
{}

// A square band is two fine rows, so nY + 1 bands cover rows 0 to 2·nY + 1, the last capped at
// yMax.
int Drawing::bands() const { return layout_.style == Style::Square ? layout_.rooms.nY + 1 : 2 * layout_.rooms.nY + 1; }

void Drawing::fill(std::initializer_list<std::array<double, 3>> corners, int colour, Sink& sink)
{
    // Callers pass four or six corners; at most eight fit.
    Pixel p[8];
    int n = 0;
    for (const auto& c : corners) p[n++] = view_.project(c[0], c[1], c[2]);
    sink.fill(p, n, colour);
}

int Drawing::tick(int stage, Sink& sink)
{
    const bool square = layout_.style == Style::Square;
    switch (stage) {
    case Setup:
        counter_ = 0;
        // Square: the whole floor is one rectangle and the walls follow at once, so ten rows take
        // 1 + 11 ticks. Hexagons first take nY ticks of floor rows and nX of columns.
        if (!square) return FloorRows;
        {
            const Point e = view_.extent();
            fill({{0, 0, 0}, {e.x, 0, 0}, {e.x, e.y, 0}, {0, e.y, 0}}, Floor, sink);
        }
        return Walls;
    case FloorRows:
        hexFloorRow(counter_++, sink);
        if (counter_ < layout_.rooms.nY) return FloorRows;
        counter_ = 0;
        return FloorColumns;
    case FloorColumns:
        hexFloorColumn(counter_++, sink);
        if (counter_ < layout_.rooms.nX) return FloorColumns;
        counter_ = 0;
        return Walls;
    case Walls:
        square ? squareBand(counter_, sink) : hexagonBand(counter_, sink);
        // counter_ counts bands; the last band returns Complete.
        return ++counter_ < bands() ? Walls : Complete;
    // Any other stage is returned unchanged, so ticking a finished drawing does nothing.
    default: return stage;
    }
}

namespace {

// Even fine cells are walls 0.25 wide and odd ones rooms 0.75 wide: cell 2 spans 1 to 1.25 and
// cell 3 spans 1.25 to 2.
double cellLow(int c) { return c % 2 == 0 ? c / 2.0 : (c - 1) / 2.0 + 0.25; }
double cellHigh(int c) { return c % 2 == 0 ? c / 2.0 + 0.25 : (c + 1) / 2.0; }

}   // namespace

void Drawing::squareBand(int band, Sink& sink)
{
    const int xMax = maze_.xMax();
    const double half = view_.extent().x / 2;
    // Unlike Grid::get, cells outside the grid count as open here.
    auto solid = [&](int x, int y) { return maze_.inside(x, y) && maze_.at(x, y) == Solid; };
    const int firstRow = 2 * band, lastRow = std::min(2 * band + 1, maze_.yMax());

    // Side faces toward the centre line, outermost first so nearer ones cover them.
    for (int y = firstRow; y <= lastRow; ++y) {
        const double y0 = cellLow(y), y1 = cellHigh(y);
        // Left of the centre line only right-hand faces are drawn, right of it only left-hand
        // ones; each loop runs from the outer edge inward and stops at the centre line.
        for (int x = 0; x <= xMax && 2 * cellHigh(x) < 2 * half; ++x)
            if (solid(x, y) && !solid(x + 1, y)) {
                const double x1 = cellHigh(x);
                fill({{x1, y0, 0}, {x1, y1, 0}, {x1, y1, 2}, {x1, y0, 2}}, 4, sink);
            }
        for (int x = xMax; x >= 0 && 2 * cellLow(x) > 2 * half; --x)
            if (solid(x, y) && !solid(x - 1, y)) {
                const double x0 = cellLow(x);
                fill({{x0, y0, 0}, {x0, y1, 0}, {x0, y1, 2}, {x0, y0, 2}}, 10, sink);
            }
    }
    // Front faces and tops, a run of neighbouring solid cells as one piece.
    for (int y = firstRow; y <= lastRow; ++y) {
        const double y0 = cellLow(y), y1 = cellHigh(y);
        for (int x = 0; x <= xMax;) {
            if (!solid(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (solid(end + 1, y)) ++end;
            for (int f = x; f <= end;) {
                // A front face is needed only where the cell in front (y + 1) is open;
                // neighbouring such cells of one run make one face.
                if (solid(f, y + 1)) {
                    ++f;
                    continue;
                }
                int fe = f;
                while (fe + 1 <= end && !solid(fe + 1, y + 1)) ++fe;
                const double a = cellLow(f), b = cellHigh(fe);
                fill({{a, y1, 0}, {b, y1, 0}, {b, y1, 2}, {a, y1, 2}}, 7, sink);
                f = fe + 1;
            }
            const double a = cellLow(x), b = cellHigh(end);
            // The top of the whole run is one polygon at height 2.
            fill({{a, y0, 2}, {b, y0, 2}, {b, y1, 2}, {a, y1, 2}}, 12, sink);
            x = end + 1;
        }
    }
}

namespace {

struct Piece {
    std::array<Point, 6> corners;
    Point centre;
};

// A wall along one hexagon side, its ends pointed so that three pieces meeting at a
// corner close it without a gap.
Piece wallPiece(Point p, Point q)
{
    // With a = h/√3 each tip edge leaves the axis at 60°, giving a 120° point, and three 120°
    // points fill the 360° around a corner.
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    const Point u{(q.x - p.x) / len, (q.y - p.y) / len};
    const Point n{-u.y, u.x};
    const double a = kHalfWall / kRoot3, h = kHalfWall;
    Piece piece;
    piece.corners = {p,
                     Point{p.x + a * u.x + h * n.x, p.y + a * u.y + h * n.y},
                     Point{q.x - a * u.x + h * n.x, q.y - a * u.y + h * n.y},
                     q,
                     Point{q.x - a * u.x - h * n.x, q.y - a * u.y - h * n.y},
                     Point{p.x + a * u.x - h * n.x, p.y + a * u.y - h * n.y}};
    // The midpoint lets seenFaces tell each side's outward normal.
    piece.centre = {(p.x + q.x) / 2, (p.y + q.y) / 2};
    return piece;
}

}   // namespace

void Drawing::hexagonBand(int band, Sink& sink)
{
    std::vector<Piece> pieces;
    for (int y = 2 * band; y <= std::min(2 * band + 1, maze_.yMax()); ++y) {
        for (int x = 0; x <= maze_.xMax(); ++x) {
            if (maze_.at(x, y) != Solid) continue;
            // w and r place a solid cell in the hexagon pattern that repeats every eight fine
            // columns and four rows; only the matched cells below get a piece, horizontal ones a
            // unit long, the others slanting with s choosing the slope.
            const int w = (x + 1) % 8, r = y % 4;
            const Point m = roomCentre(Style::Hexagonal, {x, y});
            if (r == 0 || r == 2) {
                if ((r == 0 && w == 4) || (r == 2 && w == 0))
                    pieces.push_back(wallPiece({m.x - 0.5, m.y}, {m.x + 0.5, m.y}));
            } else if (w == 2 || w == 6) {
                const double s = ((w == 6 && r == 1) || (w == 2 && r == 3)) ? 1 : -1;
                pieces.push_back(wallPiece({m.x - 0.25, m.y - s * kRoot3 / 4}, {m.x + 0.25, m.y + s * kRoot3 / 4}));
            }
        }
    }
    const Point eye = view_.eye();
    // Calls f(a, b, nx, ny) for each upright face of the piece the eye can see.
    auto seenFaces = [&](const Piece& piece, auto&& f) {
        for (size_t i = 0; i < piece.corners.size(); ++i) {
            const Point a = piece.corners[i], b = piece.corners[(i + 1) % piece.corners.size()];
            double nx = b.y - a.y, ny = a.x - b.x;
            const double len = std::hypot(nx, ny);
            if (len < 1e-9) continue;
            nx /= len;
            ny /= len;
            // Corners can run either way round, so the normal is flipped to point away from the
            // piece's centre.
            if (nx * ((a.x + b.x) / 2 - piece.centre.x) + ny * ((a.y + b.y) / 2 - piece.centre.y) < 0) {
                nx = -nx;
                ny = -ny;
            }
            // A face counts as seen when the eye lies on its outward side.
            if (nx * (eye.x - a.x) + ny * (eye.y - a.y) > 1e-9) f(a, b, nx, ny);
        }
    };
    auto upright = [&](Point a, Point b, int colour) {
        fill({{a.x, a.y, 0}, {b.x, b.y, 0}, {b.x, b.y, kWallHeight}, {a.x, a.y, kWallHeight}}, colour, sink);
    };
    // Slanting faces turned away from the viewer but toward the centre line first.
    for (const Piece& piece : pieces)
        seenFaces(piece, [&](Point a, Point b, double nx, double ny) {
            // Every piece's far-facing faces go down before any near face or top, so no nearer
            // piece is painted over by them; 3 or 9 by which way they slant.
            if (ny < -0.01) upright(a, b, nx > 0 ? 3 : 9);
        });
    for (const Piece& piece : pieces) {
        seenFaces(piece, [&](Point a, Point b, double nx, double ny) {
            // Near faces straight toward the viewer get 7, slanting ones 8 or 5; each piece's top
            // follows its faces and covers their upper edges.
            if (ny >= -0.01) upright(a, b, std::abs(nx) < 0.01 ? 7 : nx < 0 ? 8 : 5);
        });
        const auto& c = piece.corners;
        fill({{c[0].x, c[0].y, kWallHeight},
              {c[1].x, c[1].y, kWallHeight},
              {c[2].x, c[2].y, kWallHeight},
              {c[3].x, c[3].y, kWallHeight},
              {c[4].x, c[4].y, kWallHeight},
              {c[5].x, c[5].y, kWallHeight}},
             12, sink);
    }
}

void Drawing::hexFloorRow(int row, Sink& sink)
{
    for (int k = 0; k < layout_.rooms.nX; ++k) {
        // Odd columns sit half a hexagon lower, fine row 4·row + 4 against 4·row + 2, so they skip
        // the last row and have one tile fewer.
        if (k % 2 == 1 && row >= layout_.rooms.nY - 1) continue;
        const Point c = roomCentre(Style::Hexagonal, {4 * k + 3, k % 2 ? 4 * row + 4 : 4 * row + 2});
        // A hexagon of corner radius 1 is √3/2 half-tall; column 0, row 0 is centred at (1, √3/2).
        const double h = kRoot3 / 2;
        fill({{c.x - 1, c.y, 0},
              {c.x - 0.5, c.y - h, 0},
              {c.x + 0.5, c.y - h, 0},
              {c.x + 1, c.y, 0},
              {c.x + 0.5, c.y + h, 0},
              {c.x - 0.5, c.y + h, 0}},
             Floor, sink);
    }
}

void Drawing::hexFloorColumn(int column, Sink& sink)
{
    // The notches above and below an offset column, between its neighbours.
    if (column % 2 == 0) return;
    // cx matches roomCentre's 1 + 1.5·column; bottom is the maze's depth without the 0.25 border.
    const double cx = 1 + 1.5 * column, h = kRoot3 / 2, bottom = layout_.rooms.nY * kRoot3;
    fill({{cx - 1, 0, 0}, {cx + 1, 0, 0}, {cx + 0.5, h, 0}, {cx - 0.5, h, 0}}, Floor, sink);
    fill({{cx - 0.5, bottom - h, 0}, {cx + 0.5, bottom - h, 0}, {cx + 1, bottom, 0}, {cx - 1, bottom, 0}}, Floor, sink);
}

}   // namespace tz::maze
