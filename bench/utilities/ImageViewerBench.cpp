// The image viewer on a 20-megapixel JPEG (5472 x 3648, a photograph's size): the whole
// picture decoded, as the viewer once did on the interface thread, beside the preview's
// decoding at the size the preview shows; then, in the window, the time from choosing
// the file to the preview shown and the longest the interface thread was held meanwhile.
// Interleaved rounds; each figure is the median with its range, beside its goal.
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/support/LongestEvent.h"
#include "common/FileLists.h"
#include "common/Forms.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"
#include "utilities/windows/ImageForm.h"
#include "utilities/windows/PreviewLoader.h"

namespace {

constexpr int kRounds = 7;
constexpr double kPreviewGoalMs = 100;
constexpr double kHeldGoalMs = 20;

// Gradients and grain, so that the JPEG holds as much detail as a photograph.
bool makePhotograph(const QString& path)
{
    QImage picture(5472, 3648, QImage::Format_RGB32);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 5472, 3648);
    sky.setColorAt(0, QColor(40, 90, 200));
    sky.setColorAt(1, QColor(230, 180, 60));
    p.fillRect(picture.rect(), sky);
    p.end();
    QRandomGenerator noise(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = int(noise.bounded(40)) - 20;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + grain, 0, 255), std::clamp(qGreen(c) + grain, 0, 255),
                           std::clamp(qBlue(c) + grain, 0, 255));
        }
    }
    return picture.save(path, "JPEG", 90);
}

struct Figure {
    std::vector<double> rounds;
    double median() const
    {
        std::vector<double> r = rounds;
        std::sort(r.begin(), r.end());
        return r.size() % 2 ? r[r.size() / 2] : (r[r.size() / 2 - 1] + r[r.size() / 2]) / 2;
    }
    void print(const char* what, double goal = 0) const
    {
        std::printf("  %-52s %8.1f ms [%.1f-%.1f]", what, median(), *std::min_element(rounds.begin(), rounds.end()),
                    *std::max_element(rounds.begin(), rounds.end()));
        if (goal > 0) std::printf("   goal <= %.0f ms: %s", goal, median() <= goal ? "met" : "NOT met");
        std::printf("\n");
    }
};

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::TimingApplication application(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + "/photograph.jpg";
    if (!makePhotograph(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    tz::testkit::TestSession session;
    tz::Timer::setManualMode(false);
    auto* viewer = static_cast<tz::ImageForm*>(session.open("frmImage"));
    tz::testkit::TestSession::get<tz::FolderList>("frmImage", "Dir1")->open(dir.path());
    auto* files = tz::testkit::TestSession::get<QListWidget>("frmImage", "File1");
    auto* preview = tz::testkit::TestSession::get<tz::PreviewBox>("frmImage", "Image1");

    Figure whole, decode, shown, held;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        const QImage full = QImageReader(path).read();
        whole.rounds.push_back(msSince(t));
        t.restart();
        const QImage small = tz::decodePreview({path, preview->area(), 1, true, true});
        decode.rounds.push_back(msSince(t));
        if (full.isNull() || small.isNull()) return 1;

        files->setCurrentItem(nullptr);
        preview->setImage({});
        bench::runFor(50);
        bench::timingApp()->startMeasuring();
        t.restart();
        files->setCurrentRow(0);
        bench::runUntil([&] { return !viewer->loader()->busy() && !preview->image().isNull(); }, 10000);
        shown.rounds.push_back(msSince(t));
        bench::timingApp()->measuring = false;
        held.rounds.push_back(bench::timingApp()->longestMs);
    }
    std::printf("Image viewer, a %dx%d JPEG, median [range] of %d interleaved rounds\n", 5472, 3648, kRounds);
    whole.print("whole picture decoded (the old way, blocking)");
    decode.print("decoded at the preview's size (another thread)");
    shown.print("window: file chosen to preview shown", kPreviewGoalMs);
    held.print("window: longest the interface thread was held", kHeldGoalMs);
    return 0;
}
