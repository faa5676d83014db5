#include "common/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace tz {
namespace {

QUrl targetUrl(const QString& target)
{
    if (QFileInfo::exists(target)) return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QUrl::fromUserInput(target);
}

class DesktopShell final : public ShellService {
public:
    bool open(const QString& target) override
    {
        const QUrl url = targetUrl(target);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
    int start(const QString& program, const QStringList& arguments, bool wait) override
    {
        if (!wait) return QProcess::startDetached(program, arguments) ? 0 : -1;
        QProcess p;
        p.start(program, arguments);
        if (!p.waitForStarted()) return -1;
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

int startProgram(const QString& program, const QStringList& arguments, bool wait)
{
    return service().start(program, arguments, wait);
}

void setShellService(ShellService* s) { g_service = s; }

}   // namespace tz
