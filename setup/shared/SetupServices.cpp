/*
 * Implements SetupServices for Unix desktops through POSIX calls, the /proc tree and external
 * command-line tools started with QProcess. Each method stands alone. runQuietly is the shared way
 * to run a helper tool and reduce it to success or failure, and gecosFields reads the current
 * user's database entry for the owner and organisation. Tools that a desktop may lack are simply
 * tried, and one that cannot start counts as failure. start is the only method that consults the
 * interruption flag, and start and pause both keep processing events while they wait.
 */
#include "SetupServices.h"

#include "platform/Interruption.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace kx {
namespace {

// The GECOS field of the user database: full name, room, work phone, home phone, other.
QStringList gecosFields()
{
    const passwd* pw = ::getpwuid(::geteuid());
    if (!pw || !pw->pw_gecos) return {};
    // Split on commas into the GECOS subfields; no user entry or no GECOS field gives an empty
    // list.
    return QString::fromLocal8Bit(pw->pw_gecos).split(u',');
}

bool runQuietly(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A program that does not start within 3 seconds, such as one not installed, fails at once.
    if (!p.waitForStarted(3000)) return false;
    p.waitForFinished(10000);
    // Success requires a normal exit with code 0 after at most 10 seconds of waiting.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}   // namespace

WindowMode windowModeFromField(const QString& field)
{
    if (field == QLatin1String("Maximize")) return WindowMode::Maximized;
    if (field == QLatin1String("Minimize")) return WindowMode::Minimized;
    if (field == QLatin1String("Hide")) return WindowMode::Hidden;
    return WindowMode::Normal;
}

uint64_t SystemServices::freeSpace(const QString& path)
{
    QFileInfo probe(path);
    // Climbs to the nearest existing ancestor: for /opt/app/new/sub with only /opt present it
    // tries /opt/app/new, then /opt/app, then /opt. It stops at the root, an empty path or ".", so
    // a relative path cannot loop.
    while (!probe.exists() && !probe.isRoot() && !probe.filePath().isEmpty() && probe.filePath() != QLatin1String("."))
        probe = QFileInfo(probe.absolutePath());
    const QStorageInfo storage(probe.absoluteFilePath());
    if (!storage.isValid()) return 0;
    const qint64 free = storage.bytesAvailable();
    // An invalid volume or a negative count reports 0 rather than wrapping in the unsigned result.
    return free > 0 ? static_cast<uint64_t>(free) : 0;
}

bool SystemServices::open(const QString& target, const QString& workingFolder)
{
    if (target.isEmpty()) return false;
    // An executable file without a working folder runs in its own folder.
    const QFileInfo info(target);
    // A program is started; anything else goes to the desktop's handler.
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {},
                                       workingFolder.isEmpty() ? info.absolutePath() : workingFolder);
    // Folders, documents and addresses go to xdg-open, with the working folder as given, possibly
    // empty.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target}, workingFolder);
}

bool SystemServices::start(const QString& program, const QString& parameters, const QString& workingFolder,
                           WindowMode mode, bool wait)
{
    QProcess process;
    process.setProgram(program);
    // Parameters are split as a shell would, so a quoted part stays one argument.
    process.setArguments(QProcess::splitCommand(parameters));
    process.setWorkingDirectory(workingFolder);
    // Hidden connects all three channels to the null device; the other modes share the setup's own
    // terminal through forwarded channels.
    if (mode == WindowMode::Hidden) {
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    } else {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    // Without wait the program is detached, and the result only says whether it started.
    if (!wait) return process.startDetached();
    process.start();
    if (!process.waitForStarted()) return false;
    // Polls every 50 ms so the interruption flag and window events are checked while waiting.
    while (!process.waitForFinished(50)) {
        if (process.state() == QProcess::NotRunning) break;
        // A setup told to stop does not wait on: the program it waits for ends with it.
        if (interruptRequested()) {
            process.terminate();
            // Gives the terminated program up to 5 seconds to end before reporting failure.
            process.waitForFinished(5000);
            return false;
        }
        QCoreApplication::processEvents();
    }
    // Any exit code counts as success once the program has ended.
    return true;
}

bool SystemServices::restart()
{
    // The session managers of the common desktops, then logind; each may be absent.
    struct Call {
        const char* program;
        QStringList args;
    };
    const Call calls[] = {
        {"gdbus",
         {"call", "--session", "--dest", "org.gnome.SessionManager", "--object-path", "/org/gnome/SessionManager",
          "--method", "org.gnome.SessionManager.Reboot"}},
        {"gdbus",
         {"call", "--session", "--dest", "org.kde.LogoutPrompt", "--object-path", "/LogoutPrompt", "--method",
          "org.kde.LogoutPrompt.promptReboot"}},
        {"xfce4-session-logout", {"--reboot"}},
        {"systemctl", {"reboot"}},
    };
    // Stops at the first call that succeeds, so later fallbacks never run once a session manager
    // has answered.
    for (const Call& c : calls)
        if (runQuietly(QLatin1String(c.program), c.args)) return true;
    return false;
}

QList<qint64> SystemServices::runningInstances(const QString& executable)
{
    QList<qint64> pids;
    // Canonical paths let a launch through a symbolic link match the real executable; an
    // executable that does not exist returns an empty list.
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    if (wanted.isEmpty()) return pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        // Non-numeric /proc entries are not processes, and the setup's own process is never
        // reported.
        if (!numeric || pid == QCoreApplication::applicationPid()) continue;
        // An exe link that cannot be resolved gives an empty path, which never equals the
        // non-empty wanted path.
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).canonicalFilePath() == wanted) pids << pid;
    }
    return pids;
}

// True only when the signal was delivered; the process may still be running.
bool SystemServices::terminate(qint64 pid) { return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0; }

QString SystemServices::systemVersion()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelVersion() + u')';
}

QString SystemServices::registeredOwner()
{
    const QStringList fields = gecosFields();
    // The GECOS full name first, then the login name, then empty.
    if (!fields.isEmpty() && !fields.front().isEmpty()) return fields.front();
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

QString SystemServices::registeredOrganisation()
{
    // The user database has no organisation; its "other" field is the nearest.
    const QStringList fields = gecosFields();
    return fields.size() >= 5 ? fields[4] : QString();
}

bool SystemServices::administrator()
{
    if (::geteuid() == 0) return true;
    // The first call only counts the supplementary groups, the second fills a buffer of that size.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (::getgroups(count, groups.data()) < 0) return false;
    for (gid_t g : groups) {
        const group* gr = ::getgrgid(g);
        if (!gr) continue;
        const QString name = QString::fromLocal8Bit(gr->gr_name);
        if (name == QLatin1String("sudo") || name == QLatin1String("wheel") || name == QLatin1String("admin"))
            return true;
    }
    return false;
}

std::optional<QString> SystemServices::installFont(const QString& file, const QString& fontFolder)
{
    if (!QDir().mkpath(fontFolder)) return std::nullopt;
    const QString copy = fontFolder + u'/' + QFileInfo(file).fileName();
    if (QFileInfo(copy).absoluteFilePath() != QFileInfo(file).absoluteFilePath()) {
        // An existing copy is removed first, since QFile::copy does not overwrite; copying a file
        // onto itself is skipped altogether.
        QFile::remove(copy);
        if (!QFile::copy(file, copy)) return std::nullopt;
    }
    // The cache refresh runs even when the font was already in place, and its outcome does not
    // affect the result.
    refreshFonts(fontFolder);
    return copy;
}

void SystemServices::refreshFonts(const QString& fontFolder) { runQuietly(QStringLiteral("fc-cache"), {fontFolder}); }

bool SystemServices::setWallpaper(const QString& picture)
{
    const QString uri = QUrl::fromLocalFile(picture).toString();
    bool any = false;
    // GNOME and its relatives keep one picture for the light and one for the dark style.
    for (const char* key : {"picture-uri", "picture-uri-dark"})
        any = runQuietly(
                  QStringLiteral("gsettings"),
                  {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"), QLatin1String(key), uri}) ||
              any;
    // Each call stands before "|| any", so every desktop's tool runs even after an earlier one
    // succeeded.
    any = runQuietly(QStringLiteral("plasma-apply-wallpaperimage"), {picture}) || any;
    // Xfce has one property per monitor and workspace.
    QProcess list;
    list.start(QStringLiteral("xfconf-query"),
               {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-l")});
    // Only Xfce properties ending in /last-image are set; if the listing does not finish within 5
    // seconds, Xfce is skipped.
    if (list.waitForFinished(5000))
        for (const QString& property : QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n'))
            if (property.endsWith(QLatin1String("/last-image")))
                any = runQuietly(QStringLiteral("xfconf-query"),
                                 {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-p"), property,
                                  QStringLiteral("-s"), picture}) ||
                      any;
    return any;
}

LibraryRegistration SystemServices::registerLibrary(const QString& file)
{
    void* library = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return LibraryRegistration::NotLoaded;
    using Entry = long (*)();
    // DllRegisterServer is looked up by name; a negative return counts as a failure.
    const auto entry = reinterpret_cast<Entry>(::dlsym(library, "DllRegisterServer"));
    LibraryRegistration result = LibraryRegistration::NoEntryPoint;
    if (entry) result = entry() >= 0 ? LibraryRegistration::Registered : LibraryRegistration::Failed;
    ::dlclose(library);
    // The library is already closed when the result is returned.
    return result;
}

void SystemServices::pause(int ms)
{
    // One round of events even when ms is zero or negative, since the loop then never runs.
    QCoreApplication::processEvents();
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(deadline.remainingTime()));
        // Sleeps at most 10 ms between event rounds, and never for a negative time as the deadline
        // nears.
        QThread::msleep(std::min<qint64>(10, std::max<qint64>(0, deadline.remainingTime())));
    }
}

}   // namespace kx
