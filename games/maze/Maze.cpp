/*
 * Generates and rates mazes on one cell grid shared by rooms, walls and passages, in a square or a
 * hexagonal room pattern. roomCounts sizes the maze from a width and height, Layout fixes the
 * bounds, rooms, entrance and exit, and presetGrid gives the starting walls. build turns an
 * eight-digit seed into a maze by depth-first carving driven by Generator. evaluate marks the path
 * from the first room to the exit and rates it, and choose tries consecutive seeds until its time
 * budget runs out, keeping the best one.
 */
#include "games/maze/Maze.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

namespace tz::maze {

namespace {

const double kRoot3 = std::sqrt(3.0);

int atLeast(double value, int low) { return std::max(low, int(std::floor(value))); }

}   // namespace

RoomCounts roomCounts(Style style, double w, double h)
{
    RoomCounts c;
    if (style == Style::Square) {
        // Example with w 3600 and h 2700: nX = floor(9.75) = 9 and nY = floor(9 × 0.75) = 6. Each
        // count is at least 2, and a w of 0 or less gives nY 2 directly.
        c.nX = atLeast(w / 360 - 0.25, 2);
        c.nY = w > 0 ? atLeast(c.nX * h / w, 2) : 2;
        return c;
    }
    // Hexagonal column counts must be odd and at least 3. For w 3600, (10 - 2 - 0.144) × 2/3 + 1 =
    // 6.24 gives 6, which becomes 5; with h 2700, nY is floor(3.38) = 3.
    int nX = int(std::floor((w / 360 - 2 - 0.25 / kRoot3) * 2 / 3 + 1));
    if (nX % 2 == 0) --nX;
    c.nX = std::max(3, nX);
    c.nY = w > 0 ? atLeast((((c.nX - 1) * 1.5 + 2 + 0.25 / kRoot3) * h / w - 0.25) / kRoot3, 2) : 2;
    return c;
}

// In the hexagonal pattern the odd columns hold one room fewer, hence the nX / 2 taken off: 5
// columns of 3 give 15 - 2 = 13.
int roomTotal(Style style, RoomCounts c) { return style == Style::Square ? c.nX * c.nY : c.nX * c.nY - c.nX / 2; }

const std::vector<Step>& directions(Style style)
{
    static const std::vector<Step> square{{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    static const std::vector<Step> hexagonal{{-2, -1}, {-2, 1}, {0, -2}, {0, 2}, {2, -1}, {2, 1}};
    return style == Style::Square ? square : hexagonal;
}

Layout Layout::of(Style style, RoomCounts rooms)
{
    Layout l;
    l.style = style;
    l.rooms = rooms;
    if (style == Style::Square) {
        // Rooms sit at odd coordinates with wall cells between them. For 9 × 6 rooms the grid runs
        // to 18 × 12, the entrance is the wall above room (1, 1) and the exit is the bottom wall
        // at (17, 12).
        l.xMax = 2 * rooms.nX;
        l.yMax = 2 * rooms.nY;
        l.first = {1, 1};
        l.entrance = {1, 0};
        l.exit = {l.xMax - 1, l.yMax};
    } else {
        // Room columns are 4 apart starting at x 3. For 5 × 3 rooms xMax is 22 and yMax 12, the
        // last column is at x 19 = xMax - 3, and the exit (19, 12) lies below room (19, 10).
        l.xMax = (rooms.nX / 2) * 8 + 6;
        l.yMax = 4 * rooms.nY;
        l.first = {3, 2};
        l.entrance = {3, 0};
        l.exit = {l.xMax - 3, l.yMax};
    }
    return l;
}

bool Layout::isRoom(int x, int y) const
{
    if (style == Style::Square) return x % 2 == 1 && y % 2 == 1 && x > 0 && y > 0 && x < xMax && y < yMax;
    // Even columns k hold nY rooms at y = 2, 6, 10 and so on, and odd columns hold nY - 1 rooms at
    // y = 4, 8 and so on, so neighbouring columns are offset by 2.
    if (x < 3 || (x - 3) % 4 != 0 || x > xMax - 3) return false;
    const int k = (x - 3) / 4;
    if (k % 2 == 0) return y >= 2 && (y - 2) % 4 == 0 && (y - 2) / 4 < rooms.nY;
    return y >= 4 && y % 4 == 0 && (y - 4) / 4 < rooms.nY - 1;
}

std::vector<Room> Layout::roomCentres() const
{
    std::vector<Room> out;
    for (int y = 0; y <= yMax; ++y)
        for (int x = 0; x <= xMax; ++x)
            if (isRoom(x, y)) out.push_back({x, y});
    return out;
}

Grid presetGrid(const Layout& l)
{
    // The square grid starts all solid, and build carves rooms and passages into it. The hexagonal
    // grid starts open, and the repeating pattern below, 8 cells wide and 4 tall, marks its walls
    // and room cells solid, so build also finds every unvisited room solid.
    if (l.style == Style::Square) return Grid(l.xMax, l.yMax, Solid);
    Grid g(l.xMax, l.yMax, Open);
    for (int y = 0; y <= l.yMax; ++y) {
        const int r = y % 4;
        const bool edgeRow = y == 0 || y == l.yMax;
        for (int x = 0; x <= l.xMax; ++x) {
            const int w = (x + 1) % 8;
            bool solid = false;
            switch (r) {
            case 0: solid = (w >= 3 && w <= 5) || (w == 0 && !edgeRow); break;
            case 2: solid = w == 0 || w == 1 || w == 4 || w == 7; break;
            default: solid = w == 2 || w == 6; break;
            }
            if (solid) g.at(x, y) = Solid;
        }
    }
    return g;
}

// A shuffled list of the hundred two-digit numbers: A holds the tens, B the units.
const std::array<uint8_t, 100>& digitTableA()
{
    static const std::array<uint8_t, 100> a{7, 6, 4, 0, 2, 6, 2, 4, 7, 5, 1, 4, 7, 1, 2, 9, 3, 0, 2, 4, 8, 6, 3, 5, 8,
                                            2, 5, 1, 4, 9, 3, 0, 8, 5, 9, 1, 4, 5, 0, 2, 0, 8, 5, 1, 3, 4, 4, 7, 3, 9,
                                            7, 1, 1, 7, 8, 5, 0, 7, 2, 3, 8, 6, 3, 7, 0, 9, 0, 8, 6, 7, 5, 3, 4, 4, 8,
                                            7, 5, 1, 1, 6, 9, 0, 9, 1, 9, 3, 0, 6, 2, 8, 8, 6, 2, 2, 5, 3, 6, 9, 6, 9};
    return a;
}

const std::array<uint8_t, 100>& digitTableB()
{
    static const std::array<uint8_t, 100> b{4, 2, 3, 4, 0, 5, 4, 2, 3, 5, 5, 5, 2, 3, 9, 4, 2, 8, 6, 1, 3, 3, 1, 3, 1,
                                            1, 9, 2, 9, 9, 0, 9, 0, 1, 7, 1, 4, 0, 1, 3, 5, 7, 7, 8, 3, 7, 6, 5, 7, 5,
                                            9, 4, 9, 1, 9, 4, 7, 8, 7, 6, 8, 9, 5, 7, 3, 3, 2, 6, 8, 6, 6, 4, 0, 8, 5,
                                            0, 2, 7, 0, 1, 8, 0, 0, 6, 1, 9, 6, 0, 8, 2, 4, 6, 2, 5, 8, 8, 4, 2, 7, 6};
    return b;
}

namespace {

// Orders built by running through the position tuples lexicographically; a tuple
// places direction k at position p[k], so the order is the tuple's inverse.
std::vector<uint8_t> enumerateOrders(int n)
{
    std::vector<int> positions(n);
    std::iota(positions.begin(), positions.end(), 0);
    std::vector<uint8_t> out;
    // Starting from the sorted tuple, next_permutation yields all n! tuples exactly once: 24 for n
    // = 4 and 720 for n = 6, matching orderCount. For n = 3, the tuple (1, 2, 0) gives the order
    // (2, 0, 1).
    do {
        std::vector<uint8_t> order(n);
        for (int k = 0; k < n; ++k) order[positions[k]] = uint8_t(k);
        out.insert(out.end(), order.begin(), order.end());
    } while (std::next_permutation(positions.begin(), positions.end()));
    return out;
}

}   // namespace

int orderCount(Style style) { return style == Style::Square ? 24 : 720; }

const uint8_t* order(Style style, int number)
{
    static const std::vector<uint8_t> square = enumerateOrders(4);
    static const std::vector<uint8_t> hexagonal = enumerateOrders(6);
    // Orders are stored back to back, n bytes each, so number must lie in 0 to orderCount - 1; the
    // two lists are built on first use.
    return style == Style::Square ? &square[size_t(number) * 4] : &hexagonal[size_t(number) * 6];
}

Seed seedFromText(const std::string& text)
{
    Seed d;
    // Only the first 8 characters count, each reduced mod 10 and right-aligned over a fill of 8s:
    // "ab" (bytes 97 and 98) gives 8, 8, 8, 8, 8, 8, 7, 8.
    d.fill(8);
    const int n = int(std::min<size_t>(text.size(), 8));
    for (int i = 0; i < n; ++i) d[size_t(8 - n + i)] = uint8_t(uint8_t(text[size_t(i)]) % 10);
    return d;
}

Seed scramble(Seed d)
{
    const auto& A = digitTableA();
    const auto& B = digitTableB();
    // Each round forms four indices from digit pairs, with the higher digit as the tens (d[1] = 3
    // and d[0] = 5 give 35). It then replaces all eight digits by lookups in the two tables, so
    // with digits 0 to 9 every index stays within 0 to 99.
    for (int round = 0; round < 8; ++round) {
        const int i01 = 10 * d[1] + d[0], i23 = 10 * d[3] + d[2], i45 = 10 * d[5] + d[4], i67 = 10 * d[7] + d[6];
        d = {A[i23], B[i45], A[i45], A[i01], B[i23], A[i67], B[i01], B[i67]};
    }
    return d;
}

Seed nextSeed(Seed d)
{
    // Adds one with d[0] as the lowest digit and carries: 9, 9, 3, … becomes 0, 0, 4, …, and all
    // nines wrap to all zeros.
    for (int k = 0; k < 8; ++k) {
        if (++d[k] <= 9) break;
        d[k] = 0;
    }
    return d;
}

Generator::Generator(const Seed& seed, int modulus) : m_(modulus)
{
    for (int k = 0; k < 8; ++k) s_[k] = seed[k] + 1;
}

int Generator::next()
{
    // Each output is the sum of the eight state values reduced mod m_; the state then shifts left
    // and takes the output as its newest value. From an all-zero seed with modulus 29, the state
    // starts as eight 1s and the first outputs are 8, 15 and 0 (29 reduced).
    int t = s_[0];
    for (int k = 1; k < 8; ++k) {
        s_[k - 1] = s_[k];
        t += s_[k];
        if (t >= m_) t -= m_;
    }
    s_[7] = t;
    return t;
}

// The hexagonal modulus is above 720, so drawOrder can reach every hexagonal order, just as 29 is
// above the 24 square orders.
int modulusFor(Style style) { return style == Style::Square ? 29 : 727; }

Grid build(const Layout& l, const Seed& seed)
{
    Grid g = presetGrid(l);
    Generator gen(seed, modulusFor(l.style));
    const auto& dirs = directions(l.style);
    const int nDirs = int(dirs.size());
    const int orders = orderCount(l.style);

    Room start;
    if (l.style == Style::Hexagonal) {
        const int k = gen.next() % l.rooms.nX;
        const int t2 = gen.next();
        // The start room's row follows isRoom: odd columns draw from nY - 1 rows starting at y 4,
        // and even columns from nY rows starting at y 2.
        start = {4 * k + 3, k % 2 ? 4 * (t2 % (l.rooms.nY - 1)) + 4 : 4 * (t2 % l.rooms.nY) + 2};
    } else {
        // Three draws combine as base-29 digits into 0 to 24388 before the modulo picks the room
        // column or row.
        auto draw3 = [&] {
            const int t1 = gen.next(), t2 = gen.next(), t3 = gen.next();
            return (t1 * 29 + t2) * 29 + t3;
        };
        const int i = draw3() % l.rooms.nX;
        const int j = draw3() % l.rooms.nY;
        start = {2 * i + 1, 2 * j + 1};
    }
    g.at(start.x, start.y) = Open;

    // Outputs from 24 to 28 (square) or from 720 to 726 (hexagonal) are discarded and drawn again.
    auto drawOrder = [&] {
        int t;
        do t = gen.next();
        while (t >= orders);
        return t;
    };
    struct Frame {
        Room room;
        int orderNumber;
        int position;
    };
    // Depth-first carving with an explicit stack: each room gets its own random direction order,
    // and a frame stores the position to resume from when the walk backs up to that room.
    std::vector<Frame> stack;
    Frame cur{start, drawOrder(), 0};
    for (;;) {
        const uint8_t* ord = order(l.style, cur.orderNumber);
        bool moved = false;
        for (; cur.position < nDirs; ++cur.position) {
            const Step d = dirs[ord[cur.position]];
            const Room n = beyond(cur.room, d);
            // A neighbour is taken only when it is inside the grid and still solid, which marks it
            // as unvisited. Carving then opens it and the wall between, so each room is entered at
            // most once.
            if (n.x <= 0 || n.y <= 0 || n.x > l.xMax || n.y > l.yMax || g.at(n.x, n.y) != Solid) continue;
            const Room w = wallOf(cur.room, d);
            g.at(w.x, w.y) = Open;
            g.at(n.x, n.y) = Open;
            stack.push_back({cur.room, cur.orderNumber, cur.position + 1});
            cur = {n, drawOrder(), 0};
            moved = true;
            break;
        }
        if (moved) continue;
        if (stack.empty()) break;
        cur = stack.back();
        stack.pop_back();
    }
    // The entrance is marked OnPath rather than Open, so evaluate's walk, which follows only open
    // walls, does not leave through it.
    g.at(l.entrance.x, l.entrance.y) = OnPath;
    g.at(l.exit.x, l.exit.y) = Open;
    return g;
}

Rating evaluate(const Layout& l, Grid& g)
{
    const auto& dirs = directions(l.style);
    const int nDirs = int(dirs.size());
    struct Frame {
        Room room;
        int next;
    };
    // Walks depth-first in the fixed direction order, marking rooms and passages OnPath. Stepping
    // below yMax means the walk left through the exit, and at that point the stack holds exactly
    // the path.
    std::vector<Frame> path{{l.first, 0}};
    g.at(l.first.x, l.first.y) = OnPath;
    bool out = false;
    while (!path.empty() && !out) {
        Frame& top = path.back();
        bool moved = false;
        for (; top.next < nDirs; ++top.next) {
            const Step d = dirs[top.next];
            const Room w = wallOf(top.room, d);
            if (g.get(w.x, w.y) != Open) continue;
            const Room n = beyond(top.room, d);
            g.at(w.x, w.y) = OnPath;
            // next advances before the push so that, when the walk backs out of the new room,
            // dirs[next - 1] names the passage it took and that passage can be reopened.
            ++top.next;
            if (n.y > l.yMax) {
                out = true;
            } else {
                g.at(n.x, n.y) = OnPath;
                path.push_back({n, 0});
            }
            moved = true;
            break;
        }
        if (moved) continue;
        // Dead end: give the room and the passage that led here back.
        const Room dead = path.back().room;
        g.at(dead.x, dead.y) = Open;
        path.pop_back();
        if (!path.empty()) {
            const Step d = dirs[path.back().next - 1];
            const Room w = wallOf(path.back().room, d);
            g.at(w.x, w.y) = Open;
        }
    }
    Rating r;
    // When the exit is never reached, the rating keeps its default values.
    if (!out) return r;
    r.pathLength = int(path.size());
    // hiddenWalls counts the solid walls of path rooms that face outside the grid or face another
    // path room.
    for (const Frame& f : path) {
        for (const Step& d : dirs) {
            const Room w = wallOf(f.room, d);
            if (g.get(w.x, w.y) != Solid) continue;
            const Room n = beyond(f.room, d);
            const bool outside = n.x <= 0 || n.y <= 0 || n.x > l.xMax || n.y > l.yMax;
            if (outside || (g.at(n.x, n.y) == OnPath && l.isRoom(n.x, n.y))) ++r.hiddenWalls;
        }
    }
    return r;
}

double monotonicSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Choice choose(const Layout& l, const std::string& seedText, double budget, const Seconds& clock)
{
    const Seed start = scramble(seedFromText(seedText));
    const int rooms = roomTotal(l.style, l.rooms);
    Choice c;
    bool found = false;
    Seed best = start;
    Rating bestRating;
    Seed digits = start;
    const double t0 = clock();
    double last = t0;
    for (;;) {
        // Seeds are tried in counting order from the scrambled start, and the loop always runs at
        // least once.
        Grid g = build(l, digits);
        const Rating r = evaluate(l, g);
        ++c.tried;
        // A candidate needs a path through at least a third of the rooms (18 of 54, for example).
        // Among those, fewer hidden walls wins, and on a tie the longer path wins.
        if (3 * r.pathLength >= rooms &&
            (!found || r.hiddenWalls < bestRating.hiddenWalls ||
             (r.hiddenWalls == bestRating.hiddenWalls && r.pathLength > bestRating.pathLength))) {
            found = true;
            best = digits;
            bestRating = r;
        }
        digits = nextSeed(digits);
        const double now = clock();
        // Not "now - t0 >= budget": a clock that read infinity from the start (a choice
        // dropped before it began) gives no number there, and the loop never ended.
        if (now < last || !(now - t0 < budget)) break;
        last = now;
    }
    // If no seed qualified, best is still the scrambled starting seed. The grid is rebuilt because
    // each trial grid was dropped after rating, and evaluate leaves the found path marked OnPath
    // in c.grid.
    c.seed = best;
    c.grid = build(l, best);
    c.rating = evaluate(l, c.grid);
    return c;
}

}   // namespace tz::maze
