/*
 * Runs play on one built maze, in drawing units. Game::start stores the layout and maze and calls
 * restart, which copies the maze's open cells into a separate trail grid and puts the marker in
 * the first room. press then moves the marker and marks the trail, and trailLines redraws the
 * whole walk from that trail. solutionLines reads only the maze grid, following the cells that
 * evaluate marked OnPath.
 */
#include "games/maze/Play.h"

#include <cmath>

namespace tz::maze {

namespace {

const double kRoot3 = std::sqrt(3.0);

// One key: its main and keypad codes and its direction index in each style, or kBeepKey where only
// the other style uses it.
struct KeyRow {
    int code;
    int keypad;
    int square;
    int hexagonal;
};

const KeyRow kKeys[] = {
    {37, 100, 0, kBeepKey}, {39, 102, 2, kBeepKey}, {38, 104, 3, 2},        {40, 98, 1, 3},
    {36, 103, kBeepKey, 0}, {35, 97, kBeepKey, 1},  {33, 105, kBeepKey, 4}, {34, 99, kBeepKey, 5},
};

// A trail room the walk has reached, whether it is still on the current path or was left by
// backing up.
bool walked(uint8_t v) { return v == OnPath || v == Abandoned; }

}   // namespace

int directionForKey(Style style, int keyCode)
{
    // All sixteen codes in the table differ, so the first match is the only one; e.g. 38 or keypad
    // 104 gives 3 for square and 2 for hexagonal.
    for (const KeyRow& k : kKeys)
        if (k.code == keyCode || k.keypad == keyCode) return style == Style::Square ? k.square : k.hexagonal;
    return kNoKey;
}

Point roomCentre(Style style, Room r)
{
    // Square rooms sit on odd fine cells two apart, so centres are one unit apart from 0.625: x =
    // 3 gives 1.625. Hexagonal rooms are four fine columns (1.5 units) apart from x = 3 at 1.
    if (style == Style::Square) return {(r.x - 1) / 2.0 + 0.625, (r.y - 1) / 2.0 + 0.625};
    return {1 + 1.5 * (r.x - 3) / 4.0, kRoot3 * r.y / 4.0};
}

Point extent(const Layout& l)
{
    if (l.style == Style::Square) return {l.rooms.nX + 0.25, l.rooms.nY + 0.25};
    return {(l.rooms.nX - 1) * 1.5 + 2 + 0.25 / kRoot3, l.rooms.nY * kRoot3 + 0.25};
}

void Game::start(const Layout& layout, Grid maze)
{
    layout_ = layout;
    maze_ = std::move(maze);
    restart();
}

void Game::restart()
{
    // Only the solid/open split is copied, so the route marks left by evaluate never show as the
    // player's walk.
    trail_ = Grid(maze_.xMax(), maze_.yMax());
    for (int y = 0; y <= maze_.yMax(); ++y)
        for (int x = 0; x <= maze_.xMax(); ++x) trail_.at(x, y) = maze_.at(x, y) == Solid ? Solid : Open;
    marker_ = layout_.first;
    // A default grid has no cells, so the marker is marked only while a maze is held.
    if (hasMaze()) trail_.at(marker_.x, marker_.y) = OnPath;
    solved = false;
    solutionShown = false;
}

void Game::release()
{
    maze_ = Grid();
    trail_ = Grid();
}

Game::Move Game::press(int keyCode)
{
    Move m;
    if (!hasMaze()) return m;
    const int dir = directionForKey(layout_.style, keyCode);
    // Keys outside the table are Ignored; the other style's keys and blocked directions return
    // Beep.
    if (dir == kNoKey) return m;
    m.outcome = Outcome::Beep;
    if (dir == kBeepKey) return m;
    const Step d = directions(layout_.style)[size_t(dir)];
    const Room w = wallOf(marker_, d);
    // The wall must lie inside the outer columns and below row 0, so a step never leaves by the
    // side edges or the top.
    if (!(w.x > 0 && w.x < trail_.xMax() && w.y >= 1 && w.y <= trail_.yMax()) || trail_.at(w.x, w.y) == Solid) return m;
    const Room next = beyond(marker_, d);
    const Point from = markerCentre();
    // A room beyond the last fine row means the step passed the exit: the line runs straight to
    // the near edge and the marker stays.
    if (next.y >= layout_.yMax) {
        m.outcome = Outcome::Out;
        m.line = {from, {from.x, extent(layout_).y}, Green};
        solved = true;
        return m;
    }
    // Stepping onto an OnPath room backs up: the room left becomes Abandoned, so the OnPath rooms
    // stay one line from the first room to the marker. Any other room, an Abandoned one included,
    // joins the path with the default Green.
    if (trail_.at(next.x, next.y) == OnPath) {
        trail_.at(marker_.x, marker_.y) = Abandoned;
        m.outcome = Outcome::Back;
        m.line.colour = Yellow;
    } else {
        trail_.at(next.x, next.y) = OnPath;
        m.outcome = Outcome::Forward;
    }
    marker_ = next;
    m.line.from = from;
    m.line.to = markerCentre();
    return m;
}

std::vector<Line> Game::trailLines() const
{
    // Each link between two walked rooms is drawn as two half lines meeting at the midpoint; both
    // halves get the same colour because the test looks at both rooms.
    std::vector<Line> out;
    if (!hasMaze()) return out;
    const Style style = layout_.style;
    const double nearEdge = extent(layout_).y;
    for (const Room& r : layout_.roomCentres()) {
        const uint8_t here = trail_.at(r.x, r.y);
        if (!walked(here)) continue;
        const Point c = roomCentre(style, r);
        for (const Step& d : directions(style)) {
            const Room w = wallOf(r, d);
            if (trail_.get(w.x, w.y) == Solid) continue;
            if (w == layout_.entrance) {
                out.push_back({c, {c.x, 0.125}, Green});
                continue;
            }
            if (w == layout_.exit) {
                // The exit line appears only once the walk has gone out.
                if (solved) out.push_back({c, {c.x, nearEdge}, Green});
                continue;
            }
            const Room n = beyond(r, d);
            const uint8_t there = trail_.get(n.x, n.y);
            if (!walked(there) || !layout_.isRoom(n.x, n.y)) continue;
            const Point nc = roomCentre(style, n);
            out.push_back(
                {c, {(c.x + nc.x) / 2, (c.y + nc.y) / 2}, here == OnPath && there == OnPath ? Green : Yellow});
        }
    }
    return out;
}

std::vector<Line> Game::solutionLines() const
{
    std::vector<Line> out;
    if (!hasMaze()) return out;
    const Style style = layout_.style;
    const auto& dirs = directions(style);
    Room prev = layout_.entrance, cur = layout_.first;
    Point c = roomCentre(style, cur);
    out.push_back({{c.x, 0.125}, c, Red});
    // A perfect maze's route never branches, so each room has one way on; the bound
    // only guards against a grid that is not one.
    for (size_t guard = maze_.cells().size(); guard > 0; --guard) {
        bool moved = false;
        for (const Step& d : dirs) {
            const Room w = wallOf(cur, d);
            if (maze_.get(w.x, w.y) != OnPath) continue;
            const Room n = beyond(cur, d);
            // The entrance wall is passed over so that the route does not turn back out through
            // the top.
            if (n == prev || w == layout_.entrance) continue;
            // Finding the exit wall ends the route at the near edge; if no way on is found, the
            // lines so far are returned without it.
            if (w == layout_.exit) {
                out.push_back({c, {c.x, extent(layout_).y}, Red});
                return out;
            }
            if (maze_.get(n.x, n.y) != OnPath) continue;
            const Point nc = roomCentre(style, n);
            out.push_back({c, nc, Red});
            prev = cur;
            cur = n;
            c = nc;
            moved = true;
            break;
        }
        if (!moved) break;
    }
    return out;
}

}   // namespace tz::maze
