// The main program: the splash, then the main page, until "EXIT" or its close box.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "common/Forms.h"
#include "common/Random.h"

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "talvane-zuvazeza: no display to show windows on (DISPLAY is not set).\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane Zuvazeza (2009) 1.0"));
    QApplication::setQuitOnLastWindowClosed(false);
    tz::randomize();
    tz::Forms::show(QStringLiteral("frmSplash"));
    if (qEnvironmentVariableIsSet("TZ_MARK_MAIN_PAGE")) {
        // For the start-up benchmark: one line once the main page has been shown.
        QTimer::singleShot(0, [] {
            std::printf("main page shown\n");
            std::fflush(stdout);
        });
    }
    return tz::Forms::hasEnded() ? 0 : app.exec();
}
