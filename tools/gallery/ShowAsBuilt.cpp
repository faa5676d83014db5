/*
 * Prepares the offscreen screen before the application object exists, and opens a registered
 * window as the program would. useDesktopScreen writes a one-screen JSON file into the caller's
 * temporary file and points QT_QPA_PLATFORM at its descriptor, so that file must stay open until
 * Qt has started. showAsBuilt then loads, shows, settles and finishes one window.
 */
#include "ShowAsBuilt.h"

#include <QTemporaryFile>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

QSize useDesktopScreen(QTemporaryFile& config)
{
    const QList<QByteArray> named = qgetenv("TZ_SCREEN").split('x');
    // "1366x768" gives 1366 x 768. A single number such as "1366" is used for both sides. An unset
    // or unreadable value gives zero, and so the default.
    QSize screen(named.value(0).toInt(), named.value(named.size() > 1 ? 1 : 0).toInt());
    if (screen.isEmpty()) screen = QSize(1920, 1080);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // The size is still returned when another platform was asked for or the file could not be
    // opened, although no screen file was written.
    if ((!platform.isEmpty() && platform != "offscreen") || !config.open()) return screen;
    config.write(QStringLiteral(R"({"screens": [{"name": "gallery", "x": 0, "y": 0, "width": %1, "height": %2,
                  "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toLatin1());
    config.flush();
    // Qt reads the platform's arguments as Latin-1, so a temporary folder named in other
    // letters would not be found; the open descriptor's name is plain ASCII.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=/proc/self/fd/" + QByteArray::number(config.handle()));
    return screen;
}

tz::Form* showAsBuilt(const QString& name)
{
    tz::Form* form = tz::Forms::load(name);
    if (!form) return nullptr;
    form->startsMaximized() ? form->showMaximized() : form->show();
    tz::testkit::TestSession::settle();
    // The window is looked up again after settling because it may have closed meanwhile; the
    // pointer from loading is not used past this point.
    form = tz::Forms::find(name);
    if (form && form->metaObject()->indexOfMethod("finishDrawing()") >= 0)
        QMetaObject::invokeMethod(form, "finishDrawing");
    return form;
}
