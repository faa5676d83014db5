#pragma once
// The tilted perspective picture of a maze, built piece by piece: the view
// constants, the projection, the sixteen colours and the pieces of each drawing
// stage, handed to a sink that does the painting.
#include "games/maze/Play.h"

#include <array>

namespace tz::maze {

struct Pixel {
    double x = 0;
    double y = 0;
};

// 0xRRGGBB of the sixteen colour indices.
uint32_t colourValue(int index);

class View {
public:
    // width, height: pixels of the drawing area; tilt in degrees (90 looks straight down).
    View(const Layout& layout, int width, int height, double tiltDegrees);
    Pixel project(double x, double y, double z) const;
    Point extent() const { return {xMax_, yMax_}; }
    // Where the eye stands over the maze's plane, in maze units.
    Point eye() const { return {xMax_ / 2, yMax_ + d_ * cos_}; }

private:
    double xMax_, yMax_, sx_, ox_, sy_, d_, sin_, cos_;
    int hp_;
};

class Sink {
public:
    virtual ~Sink() = default;
    // A filled region without an outline.
    virtual void fill(const Pixel* points, int count, int colour) = 0;
    // A line two pixels wide.
    virtual void line(Pixel from, Pixel to, int colour) = 0;
};

// Stages of the progressive drawing; the window owns stages 0 and 5, this class 1 to 4.
enum Stage : int { Prepare = 0, Setup = 1, FloorRows = 2, FloorColumns = 3, Walls = 4, Complete = 5, Closing = 6 };

class Drawing {
public:
    Drawing(const Layout& layout, const Grid& maze, const View& view);
    // Runs one piece of the stage and returns the stage that follows.
    int tick(int stage, Sink& sink);
    // Number of wall bands (ticks of stage 4).
    int bands() const;

private:
    void squareBand(int band, Sink& sink);
    void hexagonBand(int band, Sink& sink);
    void hexFloorRow(int row, Sink& sink);
    void hexFloorColumn(int column, Sink& sink);
    void fill(std::initializer_list<std::array<double, 3>> corners, int colour, Sink& sink);

    const Layout& layout_;
    const Grid& maze_;
    const View& view_;
    int counter_ = 0;
};

// Projects the lines at the wall tops' height.
void drawLines(const std::vector<Line>& lines, const View& view, Sink& sink);

}   // namespace tz::maze
