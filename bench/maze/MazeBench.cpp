// Mazes built and evaluated per second for a full-screen window of each style; the whole
// choice of a maze (the design's quarter-second search and the chosen maze built again),
// which runs on a thread of its own beside the window; one whole progressive drawing
// (every tick after the maze is chosen, without the timer's waits) and its longest
// tick, at 1920 x 1080 and 3840 x 2160. The window's own responsiveness during a new
// maze is in the games' event-loop bench.
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "games/maze/Scene.h"
#include "games/maze/windows/ImageSink.h"

using namespace tz::maze;

namespace {

constexpr int kRounds = 5;

// Time this thread spent running, so that other work on a busy machine does not count.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

const char* name(Style s) { return s == Style::Square ? "square" : "hexagonal"; }

// The drawing area of a maximised window on a screen of this size: less the title
// bar, menu, status line and tilt bar.
Layout fullScreen(Style style, int width, int height)
{
    return Layout::of(style, roomCounts(style, (width - 17) * 15.0, (height - 30 - 22 - 21) * 15.0));
}

void mazesPerSecond(Style style)
{
    const Layout l = fullScreen(style, 1920, 1080);
    Seed seed = scramble(seedFromText("44130.25"));
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        int n = 0;
        const double start = cpuSeconds();
        while (cpuSeconds() - start < 0.25) {
            Grid g = build(l, seed);
            evaluate(l, g);
            seed = nextSeed(seed);
            ++n;
        }
        best = std::max(best, n / (cpuSeconds() - start));
    }
    std::printf("%-9s %4d x %3d rooms: %7.0f mazes built and evaluated per second (best of %d)\n", name(style),
                l.rooms.nX, l.rooms.nY, best, kRounds);
}

void choice(Style style)
{
    const Layout l = fullScreen(style, 1920, 1080);
    std::vector<double> seconds;
    int tried = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double start = monotonicSeconds();
        tried = choose(l, "44130.25").tried;
        seconds.push_back(monotonicSeconds() - start);
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("%-9s choice of a maze: %.3f s [%.3f-%.3f] wall, median of %d, %d mazes tried (off the window's "
                "thread)\n",
                name(style), seconds[seconds.size() / 2], seconds.front(), seconds.back(), kRounds, tried);
}

void drawing(Style style, int width, int height)
{
    const Layout l = fullScreen(style, width, height);
    Grid g = build(l, scramble(seedFromText("44130.25")));
    evaluate(l, g);
    Game game;
    game.start(l, g);
    game.solutionShown = true;
    double bestTotal = 1e9, bestLongest = 1e9;
    int ticks = 0;
    for (int round = 0; round < kRounds; ++round) {
        QImage image(width - 17, height - 30 - 22 - 21, QImage::Format_RGB32);
        double total = 0, longest = 0;
        ticks = 0;
        // Stage 0 past the maze: clear the picture and compute the view.
        double t0 = cpuSeconds();
        image.fill(Qt::white);
        const View view(l, image.width(), image.height(), 45);
        Drawing d(l, game.maze(), view);
        double t = cpuSeconds() - t0;
        total += t;
        longest = std::max(longest, t);
        for (int stage = Setup; stage < Complete; ++ticks) {
            t0 = cpuSeconds();
            {
                ImageSink sink(image);
                stage = d.tick(stage, sink);
                if (stage == Complete) {
                    drawLines(game.trailLines(), view, sink);
                    drawLines(game.solutionLines(), view, sink);
                }
            }
            t = cpuSeconds() - t0;
            total += t;
            longest = std::max(longest, t);
        }
        bestTotal = std::min(bestTotal, total);
        bestLongest = std::min(bestLongest, longest);
    }
    std::printf("%-9s %4d x %4d: whole drawing %6.1f ms in %d ticks, longest tick %5.2f ms (best of %d)\n", name(style),
                width, height, bestTotal * 1e3, ticks + 1, bestLongest * 1e3, kRounds);
}

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (Style s : {Style::Square, Style::Hexagonal}) mazesPerSecond(s);
    for (Style s : {Style::Square, Style::Hexagonal}) choice(s);
    for (Style s : {Style::Square, Style::Hexagonal}) {
        drawing(s, 1920, 1080);
        drawing(s, 3840, 2160);
    }
    return 0;
}
