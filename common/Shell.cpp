/*
 * Hands targets and programs to the desktop through a ShellService. DesktopShell uses
 * QDesktopServices to open, MimeApps to find registered handlers and QProcess to start programs,
 * and setShellService swaps in another service. shellOpenOrTell asks missingHandler first and
 * opens only when nothing is missing. Otherwise, or when opening fails, it tells the user in a
 * message box.
 */
#include "common/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

#include "common/Dialogs.h"
#include "common/MimeApps.h"

namespace tz {
namespace {

const QString crlf = QStringLiteral("\r\n");

QUrl targetUrl(const QString& target)
{
    // An existing path becomes an absolute file URL, and anything else is read by Qt as an address
    // typed by a user.
    if (QFileInfo::exists(target)) return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QUrl::fromUserInput(target);
}

QString noProgramFor(const QString& what, const QString& type)
{
    return QStringLiteral("There is no program on this computer to open ") + what + QStringLiteral(" (") + type +
           QStringLiteral(").") + crlf +
           QStringLiteral("Install one that opens this type, or choose one for it in the desktop's settings.");
}

class DesktopShell final : public ShellService {
public:
    bool open(const QString& target) override
    {
        const QUrl url = targetUrl(target);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
    QString missingHandler(const QString& target) override
    {
        const QUrl url = targetUrl(target);
        const MimeApps apps(MimeApps::fromEnvironment());
        if (url.scheme().isEmpty()) return {};   // nothing to open: opening fails on its own
        if (!url.isLocalFile()) {
            // Non-file addresses are looked up by scheme, so "mailto:" needs a handler for
            // "x-scheme-handler/mailto".
            const QString scheme = QStringLiteral("x-scheme-handler/") + url.scheme();
            return apps.handlerFor(scheme).isEmpty() ? noProgramFor(url.scheme() + QStringLiteral(" addresses"), scheme)
                                                     : QString();
        }
        static const QMimeDatabase mimes;
        const QFileInfo info(url.toLocalFile());
        const QMimeType type = mimes.mimeTypeForFile(info);
        if (!apps.handlerFor(type).isEmpty()) return {};
        // A folder is named by its full path and its type name, and a file by its name with the
        // type's description and name.
        const QString what = info.isDir() ? QStringLiteral("the folder \"") + info.absoluteFilePath() + u'"'
                                          : u'"' + info.fileName() + u'"';
        return noProgramFor(what, info.isDir() ? type.name() : type.comment() + QStringLiteral(", ") + type.name());
    }
    int start(const QString& program, const QStringList& arguments, bool wait) override
    {
        if (!wait) return QProcess::startDetached(program, arguments) ? 0 : -1;
        QProcess p;
        p.start(program, arguments);
        if (!p.waitForStarted()) return -1;
        // Waits with no time limit, so the caller blocks until the program ends.
        p.waitForFinished(-1);
        return p.exitCode();
    }
};

ShellService* g_service = nullptr;

ShellService& service()
{
    static DesktopShell desktop;
    return g_service ? *g_service : desktop;
}

}   // namespace

bool shellOpen(const QString& target) { return service().open(target); }

bool shellOpenOrTell(const QString& target)
{
    const QString missing = service().missingHandler(target);
    // With a missing handler, open is never tried and the message names what is missing. With none
    // missing, a failed open shows the message about the launcher.
    if (missing.isEmpty() && service().open(target)) return true;
    // Without a launcher Qt hands nothing on (xdg-utils brings the usual one).
    msgBox(missing.isEmpty()
               ? QLatin1Char('"') + target + QStringLiteral("\" could not be handed to the desktop: ") +
                     QStringLiteral("no program that opens files (xdg-open, package xdg-utils) was found.")
               : missing,
           Buttons::OK, Icon::Exclamation);
    return false;
}

int startProgram(const QString& program, const QStringList& arguments, bool wait)
{
    return service().start(program, arguments, wait);
}

void setShellService(ShellService* s) { g_service = s; }

}   // namespace tz
