// tz-gallery FOLDER: opens every window offscreen in the state its load step leaves it
// and saves NAME.png and NAME.json for each, on a screen of 1920 x 1080 or the size
// TZ_SCREEN names (QT_SCALE_FACTOR scales it as a high-density desktop would).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <cstdio>

#include "ShowAsBuilt.h"
#include "WindowDescription.h"
#include "common/CommandLine.h"
#include "common/FontTable.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

int main(int argc, char** argv)
{
    const tz::cli::Parsed args =
        tz::cli::parse({.command = QStringLiteral("tz-gallery"),
                        .summary = QStringLiteral(
                            "Opens every window offscreen and writes NAME.png and NAME.json for each into FOLDER."),
                        .operands = QStringLiteral("FOLDER"),
                        .maxOperands = 1,
                        .toolkitOptions = true},
                       argc, argv);
    // When set, parsing has decided that the process ends with that code, before any Qt object
    // exists.
    if (args.exitCode) return *args.exitCode;
    // The screen file must exist until QApplication is built below. It stays until main returns,
    // when the temporary file object removes it.
    QTemporaryFile screenConfig(QDir::tempPath() + QStringLiteral("/tz-gallery-XXXXXX.json"));
    useDesktopScreen(screenConfig);
    // Must follow useDesktopScreen, because the platform variable is read when the application
    // object is built.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane Zuvazeza (2009) 1.0"));
    tz::useDesignDefaultFont();
    if (args.operands.isEmpty()) {
        std::fprintf(stderr, "usage: tz-gallery FOLDER\n");
        return 2;
    }
    const QDir out(args.operands[0]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args.operands[0]));
        return 1;
    }
    int failures = 0;
    for (const QString& name : tz::Forms::registeredNames()) {
        // Each window gets its own session, destroyed at the end of the pass; showAsBuilt needs
        // one.
        tz::testkit::TestSession session;
        tz::Form* form = showAsBuilt(name);
        if (!form) {
            std::fprintf(stderr, "%s: did not stay open after loading\n", qPrintable(name));
            ++failures;
            continue;
        }
        // The image format follows the .png suffix. A failed image or description counts as a
        // failure, but the name is still printed and the loop goes on.
        const bool saved = form->grab().save(out.filePath(name + ".png"));
        QFile json(out.filePath(name + ".json"));
        const bool written =
            json.open(QIODevice::WriteOnly) && json.write(QJsonDocument(describeWindow(form)).toJson()) > 0;
        if (!saved || !written) ++failures;
        std::printf("%s\n", qPrintable(name));
    }
    // Exit code 1 when any window failed to stay open or failed to save.
    return failures == 0 ? 0 : 1;
}
