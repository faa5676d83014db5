// tz-gallery FOLDER: opens every window offscreen in the state its load step leaves it
// and saves NAME.png and NAME.json for each, on a screen of 1920 x 1080 (QT_SCALE_FACTOR
// scales it as a high-density desktop would).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <cstdio>

#include "WindowDescription.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

namespace {
// The offscreen platform's default screen is 800 x 800; maximised windows would be
// drawn at a size no desktop has.
void useFullHdScreen(QTemporaryFile& config)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !config.open()) return;
    config.write(R"({"screens": [{"name": "gallery", "x": 0, "y": 0, "width": 1920, "height": 1080,
                  "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}
}   // namespace

int main(int argc, char** argv)
{
    QTemporaryFile screenConfig(QDir::tempPath() + QStringLiteral("/tz-gallery-XXXXXX.json"));
    useFullHdScreen(screenConfig);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane Zuvazeza (2009) 1.0"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: tz-gallery FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const QString& name : tz::Forms::registeredNames()) {
        tz::testkit::TestSession session;
        // Only the load step: activation work (the splash's progress loop) is not run.
        tz::Form* form = tz::Forms::load(name);
        if (form) {
            form->startsMaximized() ? form->showMaximized() : form->show();
            session.settle();
            form = tz::Forms::find(name);
            // A window that draws piece by piece is shown with its picture finished.
            if (form && form->metaObject()->indexOfMethod("finishDrawing()") >= 0)
                QMetaObject::invokeMethod(form, "finishDrawing");
        }
        if (!form) {
            std::fprintf(stderr, "%s: did not stay open after loading\n", qPrintable(name));
            ++failures;
            continue;
        }
        const bool saved = form->grab().save(out.filePath(name + ".png"));
        QFile json(out.filePath(name + ".json"));
        const bool written =
            json.open(QIODevice::WriteOnly) && json.write(QJsonDocument(describeWindow(form)).toJson()) > 0;
        if (!saved || !written) ++failures;
        std::printf("%s\n", qPrintable(name));
    }
    return failures == 0 ? 0 : 1;
}
