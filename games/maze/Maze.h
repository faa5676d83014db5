#pragma once
// The maze itself: room counts for a window, the fine grid of rooms, walls and
// corners, the seeded generator that carves it, and the evaluation that finds the
// one route from the entrance to the exit.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tz::maze {

enum class Style { Hexagonal = 0, Square = 1 };

struct RoomCounts {
    int nX = 0;
    int nY = 0;
};

// Room columns and rows for a usable area in twips (client minus scroll bar and status line).
RoomCounts roomCounts(Style style, double widthTwips, double heightTwips);
int roomTotal(Style style, RoomCounts counts);

// Fine-grid cell values.
enum Cell : uint8_t { Solid = 0, OnPath = 1, Open = 2, Abandoned = 3 };

struct Step {
    int dX;
    int dY;
};
// Half-steps of the directions by index: square 0 left, 1 down, 2 right, 3 up;
// hexagonal 0 up-left, 1 down-left, 2 up, 3 down, 4 up-right, 5 down-right.
const std::vector<Step>& directions(Style style);

class Grid {
public:
    Grid() = default;
    Grid(int xMax, int yMax, uint8_t fill = Solid)
        : xMax_(xMax), yMax_(yMax), cells_(size_t(xMax + 1) * size_t(yMax + 1), fill)
    {}
    int xMax() const { return xMax_; }
    int yMax() const { return yMax_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x <= xMax_ && y <= yMax_; }
    uint8_t at(int x, int y) const { return cells_[size_t(y) * size_t(xMax_ + 1) + size_t(x)]; }
    uint8_t& at(int x, int y) { return cells_[size_t(y) * size_t(xMax_ + 1) + size_t(x)]; }
    // Solid outside the grid.
    uint8_t get(int x, int y) const { return inside(x, y) ? at(x, y) : uint8_t(Solid); }
    const std::vector<uint8_t>& cells() const { return cells_; }

private:
    int xMax_ = 0;
    int yMax_ = 0;
    std::vector<uint8_t> cells_;
};

struct Room {
    int x = 0;
    int y = 0;
    bool operator==(const Room&) const = default;
};

// Shape of one maze: style, rooms and fine-grid extent, the fixed openings.
struct Layout {
    Style style = Style::Square;
    RoomCounts rooms;
    int xMax = 0;
    int yMax = 0;
    Room first;
    Room entrance;
    Room exit;

    static Layout of(Style style, RoomCounts rooms);
    // Whether a fine-grid cell is a room centre.
    bool isRoom(int x, int y) const;
    // Every room centre, row by row from the top.
    std::vector<Room> roomCentres() const;
};

// The fine grid before carving: all solid (square) or the hexagonal tiling's fillers open.
Grid presetGrid(const Layout& layout);

// Two fixed tables of 100 digits whose pairs (A[i], B[i]) are all different.
const std::array<uint8_t, 100>& digitTableA();
const std::array<uint8_t, 100>& digitTableB();

// Direction orders: for square 24 orders of 4, for hexagonal 720 orders of 6, in the
// lexicographic order of the directions' positions. order(style, t)[p] is the
// direction tried at position p.
int orderCount(Style style);
const uint8_t* order(Style style, int number);

using Seed = std::array<uint8_t, 8>;   // d0 .. d7, d0 fastest

Seed seedFromText(const std::string& text);
Seed scramble(Seed digits);
Seed nextSeed(Seed digits);

class Generator {
public:
    Generator(const Seed& seed, int modulus);
    int next();

private:
    std::array<int, 8> s_{};
    int m_;
};

int modulusFor(Style style);

// Carves a perfect maze from the seed digits; the entrance is 1 and the exit 2 afterwards.
Grid build(const Layout& layout, const Seed& seed);

struct Rating {
    int pathLength = 0;    // rooms on the route
    int hiddenWalls = 0;   // walls of route rooms that lead out or onto the route again
};
// Marks the route from the first room out through the exit with 1.
Rating evaluate(const Layout& layout, Grid& grid);

// Monotonic seconds; injectable so that tests decide how long a search lasts.
using Seconds = std::function<double()>;
double monotonicSeconds();

struct Choice {
    Seed seed{};
    Grid grid;   // the chosen maze, route marked
    Rating rating;
    int tried = 0;   // mazes built during the search
};
// Builds mazes from the seed text's digits onwards for `budget` seconds (at least one)
// and keeps the best qualifying one.
Choice choose(const Layout& layout, const std::string& seedText, double budget = 0.25,
              const Seconds& clock = monotonicSeconds);

// The room beyond a wall, and the wall, in a direction.
inline Room wallOf(Room r, Step d) { return {r.x + d.dX, r.y + d.dY}; }
inline Room beyond(Room r, Step d) { return {r.x + 2 * d.dX, r.y + 2 * d.dY}; }

}   // namespace tz::maze
