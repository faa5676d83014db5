// Uninstall: removes the suite as its setup recorded it. Started as "Uninstall.exe" from
// the destination folder it asks and hands over to its temporary copy "KXUninstall.exe".
#include "SetupDialogs.h"
#include "Uninstaller.h"
#include "common/CommandLine.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>

#include <poll.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace {

// Without a display messages go to the error stream and each question reads one answer
// line from the input ("y"/"yes" or "n"/"no"), byte by byte so that the copy started
// afterwards finds the lines meant for it; no answer means the default button.
class ConsoleHost : public kx::UninstallHost {
public:
    bool ask(const kx::SetupMessage& m) override
    {
        print(m, m.defaultNo ? " [y/N] " : " [Y/n] ");
        const QString answer = readLine().trimmed().toLower();
        if (answer.startsWith(u'y')) return true;
        if (answer.startsWith(u'n')) return false;
        return !m.defaultNo;
    }
    void tell(const kx::SetupMessage& m) override { print(m, "\n"); }
    void skipped(const QString& section, const QString& record, const QString& reason) override
    {
        std::fprintf(stderr, "Uninstall: skipped [%s] %s: %s\n", qUtf8Printable(section),
                     qUtf8Printable(record.left(300)), qUtf8Printable(reason));
    }

private:
    static void print(const kx::SetupMessage& m, const char* end)
    {
        kx::printMessage(m, QStringLiteral("Uninstall"), end);
    }
    static QString readLine()
    {
        QByteArray line;
        char c = 0;
        // A terminal waits for its user; other input that has nothing to say within two
        // seconds (a parent's pipe left open) takes the default.
        const int wait = ::isatty(STDIN_FILENO) ? -1 : 2000;
        pollfd in{STDIN_FILENO, POLLIN, 0};
        while (line.size() < 256 && ::poll(&in, 1, wait) == 1 && ::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
            line += c;
        return QString::fromUtf8(line);
    }
};

class DialogHost : public kx::UninstallHost {
public:
    bool ask(const kx::SetupMessage& m) override { return dialogs_.show(nullptr, m); }
    void tell(const kx::SetupMessage& m) override { dialogs_.show(nullptr, m); }
    void skipped(const QString& section, const QString& record, const QString& reason) override
    {
        console_.skipped(section, record, reason);
    }

private:
    kx::QtSetupDialogs dialogs_;
    ConsoleHost console_;
};

// The copy runs on by itself after this program ends, with the same input and output.
bool startCopy(const QString& program, const QString& installDir)
{
    const QByteArray path = QFile::encodeName(program), dir = QFile::encodeName(installDir);
    char* argv[] = {const_cast<char*>(path.constData()), const_cast<char*>(dir.constData()), nullptr};
    pid_t pid = 0;
    return ::posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ) == 0;
}

}   // namespace

int main(int argc, char** argv)
{
    // Its name decides what it does, so it goes by the name it was started with.
    const tz::cli::Parsed args = tz::cli::parse(
        {.command = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "Uninstall")).fileName(),
         .summary = QStringLiteral("Removes Talvane Zuvazeza 2009 as its setup recorded it in \"Uninstall.ini\"."),
         .maxOperands = 1,
         .toolkitOptions = true},
        argc, argv);
    if (args.exitCode) return *args.exitCode;
    const bool gui = kx::displayAvailable();
    const auto app = kx::makeApplication(argc, argv, gui);
    QCoreApplication::setApplicationName(QStringLiteral("Uninstall"));

    std::unique_ptr<kx::UninstallHost> host;
    if (gui)
        host = std::make_unique<DialogHost>();
    else
        host = std::make_unique<ConsoleHost>();
    kx::SystemServices services;
    kx::RegistryStore registry;
    kx::Uninstaller uninstaller({*host, services, registry, kx::SystemFolders::current(), QDir::homePath()});

    const QString self = QCoreApplication::applicationFilePath();
    switch (kx::runOf(self)) {
    case kx::UninstallRun::First: {
        const auto copies = uninstaller.prepare(self, QDir::tempPath());
        if (!copies) return 1;
        const QString folder = QFileInfo(self).absolutePath();
        if (!startCopy(*copies + QStringLiteral("/") + QLatin1String(kx::kCopyName), folder)) {
            kx::Uninstaller::removePrivateFolder(*copies);
            return 1;
        }
        return 0;
    }
    case kx::UninstallRun::Second: {
        if (argc != 2) return 0;
        const QString copies = QFileInfo(self).absolutePath();
        const kx::UninstallResult result = uninstaller.work(
            copies + QStringLiteral("/") + QLatin1String(kx::kCopyInfoName), QString::fromLocal8Bit(argv[1]));
        kx::Uninstaller::removePrivateFolder(copies);
        return result == kx::UninstallResult::Removed ? 0 : 1;
    }
    case kx::UninstallRun::None: return 0;
    }
    return 0;
}
