// The main program: the splash, then the main page, until "EXIT" or its close box.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "common/AppIcon.h"
#include "common/CommandLine.h"
#include "common/FontTable.h"
#include "common/Forms.h"
#include "common/Random.h"

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

class FirstPaintMark : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
        if (widget && widget->window()->objectName() == QLatin1String("Login")) {
            std::printf("main page shown\n");
            std::fflush(stdout);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};
}   // namespace

int main(int argc, char** argv)
{
    const tz::cli::Program program{
        .command = QStringLiteral("talvane-zuvazeza"),
        .summary =
            QStringLiteral("Calculators, converters, a quiz, games, science and file tools behind one main page."),
        .toolkitOptions = true};
    if (const auto parsed = tz::cli::parse(program, argc, argv); parsed.exitCode) return *parsed.exitCode;
    if (!hasDisplay()) {
        std::fprintf(stderr, "talvane-zuvazeza: no display to show windows on (DISPLAY is not set).\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane Zuvazeza (2009) 1.0"));
    // Docks and menus match the windows to the desktop entry by this name.
    QApplication::setDesktopFileName(QStringLiteral(TZ_APP_ID));
    QApplication::setWindowIcon(tz::appIcon());
    tz::useDesignDefaultFont();
    QApplication::setQuitOnLastWindowClosed(false);
    tz::randomize();
    tz::Forms::show(QStringLiteral("frmSplash"));
    // For the start-up benchmark: one line once the main page has first been painted.
    FirstPaintMark mark;
    if (qEnvironmentVariableIsSet("TZ_MARK_MAIN_PAGE")) app.installEventFilter(&mark);
    return tz::Forms::hasEnded() ? 0 : app.exec();
}
