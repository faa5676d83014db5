// The layout work of zooming the window with the most controls (the periodic table): its
// first zoom as it opens maximised, and each later resize, in thread CPU milliseconds,
// against one frame (16 ms). Painting is not counted: only what runs before the next paint.
#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ShowAsBuilt.h"
#include "bench/support/ThreadCpu.h"
#include "common/FontTable.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

namespace {

constexpr double kFrameMs = 16;
constexpr int kRounds = 5;

// The resize and the layout requests it posts, without the paint that follows.
double layoutMs(QWidget* window, QSize size)
{
    const double start = bench::threadCpuMs();
    window->resize(size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return bench::threadCpuMs() - start;
}

void report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double worst = ms.back();
    std::printf("%-52s median %6.2f ms  worst %6.2f ms  target %5.1f ms %s\n", what, ms[ms.size() / 2], worst, kFrameMs,
                worst <= kFrameMs ? "(met)" : "(NOT met)");
}

}   // namespace

int main(int argc, char** argv)
{
    QTemporaryFile screenConfig(QDir::tempPath() + QStringLiteral("/tz-zoom-bench-XXXXXX.json"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    useDesktopScreen(screenConfig);
    QApplication app(argc, argv);
    tz::useDesignDefaultFont();
    const QString name = QStringLiteral("FrmP");

    std::vector<double> opening;
    std::vector<double> resizing;
    const QSize sizes[] = {{1366, 768}, {1920, 1080}, {960, 540}, {1280, 1024}, {1600, 900}, {3840, 2160}};
    for (int round = 0; round < kRounds; ++round) {
        tz::testkit::TestSession session;
        tz::Form* form = tz::Forms::load(name);
        form->show();   // at its design size, drawn at zoom 1
        tz::testkit::TestSession::settle();
        opening.push_back(layoutMs(form, {1916, 1076}));   // maximised on a full-HD screen
        for (const QSize& size : sizes) resizing.push_back(layoutMs(form, size));
        if (round == 0)
            std::printf("%s: %lld controls, zoom %.2f at the last size\n", qPrintable(name),
                        static_cast<long long>(form->findChildren<QWidget*>().size()), form->zoom());
    }
    report("first zoom of the periodic table (open maximised)", opening);
    report("each resize of the periodic table", resizing);
    return 0;
}
