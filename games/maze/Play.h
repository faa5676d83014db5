#pragma once
// Play on one maze: the trail grid, the marker, the key table and the lines that
// show the walk and the solution, all in drawing units.
#include "games/maze/Maze.h"

namespace tz::maze {

struct Point {
    double x = 0;
    double y = 0;
};

// Colour indices of the picture.
enum Colour : int { Floor = 6, Yellow = 13, Green = 14, Red = 15 };

struct Line {
    Point from;
    Point to;
    int colour = Green;
};

// Direction index for a key code in a style; kBeepKey for a key of the other style,
// kNoKey for a key outside the table.
constexpr int kNoKey = -1;
constexpr int kBeepKey = -2;
int directionForKey(Style style, int keyCode);

// Centre of a room in drawing units.
Point roomCentre(Style style, Room room);
// Extent of the maze in drawing units.
Point extent(const Layout& layout);

class Game {
public:
    enum class Outcome { Ignored, Beep, Forward, Back, Out };
    struct Move {
        Outcome outcome = Outcome::Ignored;
        Line line;   // the step to draw for Forward, Back and Out
    };

    // Takes a built and evaluated maze and starts play on it.
    void start(const Layout& layout, Grid maze);
    // Trail and marker as at the start of play; the maze stays.
    void restart();
    bool hasMaze() const { return maze_.xMax() > 0; }
    void release();

    // A key of the table while play is possible (the caller checks the drawing stage).
    Move press(int keyCode);

    const Layout& layout() const { return layout_; }
    const Grid& maze() const { return maze_; }
    const Grid& trail() const { return trail_; }
    Room marker() const { return marker_; }
    Point markerCentre() const { return roomCentre(layout_.style, marker_); }

    bool solved = false;
    bool solutionShown = false;

    // Every step of the trail, for a whole redraw.
    std::vector<Line> trailLines() const;
    // The solution from the entrance through the route to the near edge.
    std::vector<Line> solutionLines() const;

private:
    Layout layout_;
    Grid maze_;
    Grid trail_;
    Room marker_;
};

}   // namespace tz::maze
