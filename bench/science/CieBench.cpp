// Time to draw each chromaticity mode into an image the size of the window's drawing
// area (306 x 219 pixels), best of several rounds, in thread CPU milliseconds; also at
// 1920 x 1080 for the band of hot objects, whose work grows with the width.
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "science/Chromaticity.h"
#include "science/windows/CiePicture.h"

namespace {

constexpr int kRounds = 7;
constexpr double kBudgetMs = 50;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double bestMs(int mode, QSize size)
{
    const auto& cmf = science::cie::colourMatching();
    const science::cie::Primaries primaries;
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const double start = cpuMs();
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        tz::drawCieMode(image, mode, cmf, primaries);
        best = std::min(best, cpuMs() - start);
    }
    return best;
}

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int over = 0;
    const QSize window(306, 219);
    for (int mode = 0; mode < 4; ++mode) {
        const double ms = bestMs(mode, window);
        over += ms > kBudgetMs;
        std::printf("cie mode %d at %dx%d: %.2f ms%s\n", mode, window.width(), window.height(), ms,
                    ms > kBudgetMs ? "  OVER 50 ms" : "");
    }
    std::printf("cie mode 3 at 1920x1080: %.2f ms\n", bestMs(3, QSize(1920, 1080)));
    return over == 0 ? 0 : 1;
}
