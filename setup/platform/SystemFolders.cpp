/*
 * Maps each SystemFolder to a Linux path. current() gathers the home, temp, XDG and Qt standard
 * locations and the effective user id into an Environment once. path() then derives every folder
 * from that stored copy without asking the system again, so a SystemFolders built from a hand-made
 * Environment behaves the same way. Per-user folders must pass a final check that needs a known
 * home and an absolute path. Fixed system paths such as /usr return before that check.
 */
#include "SystemFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace kx {
namespace {

// The XDG templates folder from ~/.config/user-dirs.dirs, else ~/Templates.
QString templatesFolder(const QString& home, const QString& configHome)
{
    // Reads the whole user-dirs.dirs from the config home; a missing or unreadable file falls
    // through to ~/Templates.
    QFile dirs(configHome + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::ReadOnly)) {
        // MultilineOption lets ^ and $ match at each line, so the key is found on any line of the
        // file; only the first matching line counts, and a line written with other spacing or
        // quoting does not match.
        static const QRegularExpression line(QStringLiteral("^XDG_TEMPLATES_DIR=\"(.*)\"$"),
                                             QRegularExpression::MultilineOption);
        const auto match = line.match(QString::fromUtf8(dirs.readAll()));
        // Example: XDG_TEMPLATES_DIR="$HOME/Vorlagen" with home /home/ann gives
        // /home/ann/Vorlagen; a value without $HOME is taken as written.
        if (match.hasMatch()) return match.captured(1).replace(QStringLiteral("$HOME"), home);
    }
    return home + QStringLiteral("/Templates");
}

}   // namespace

SystemFolders SystemFolders::current()
{
    Environment env;
    env.home = QDir::homePath();
    // An effective user id of 0 counts as root, which moves ProgramFiles to /opt and CommonFiles
    // to /usr/local/lib in path().
    env.superUser = ::geteuid() == 0;
    env.temp = QDir::tempPath();
    env.desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    env.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    env.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    env.configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Must come after configHome is set, since the templates folder is read from the
    // user-dirs.dirs in that folder.
    env.templates = templatesFolder(env.home, env.configHome);
    return SystemFolders(env);
}

std::optional<QString> SystemFolders::path(SystemFolder folder) const
{
    const bool root = env_.superUser;
    const QString local = QStringLiteral("/usr/local/share");
    const QString& data = env_.dataHome;
    QString p;
    // Cases that return inside the switch are fixed system paths and skip the check below; cases
    // that break have set p and are checked there.
    switch (folder) {
    case SystemFolder::ProgramFiles:
        if (root) return QStringLiteral("/opt");
        p = env_.home + QStringLiteral("/.local/opt");
        break;
    case SystemFolder::CommonFiles:
        if (root) return QStringLiteral("/usr/local/lib");
        p = env_.home + QStringLiteral("/.local/lib");
        break;
    case SystemFolder::Windows: return QStringLiteral("/usr");
    case SystemFolder::System: return QStringLiteral("/usr/lib");
    case SystemFolder::Temp: p = env_.temp; break;
    case SystemFolder::Fonts: p = data + QStringLiteral("/fonts"); break;
    case SystemFolder::MyDocuments: p = env_.documents; break;
    case SystemFolder::SendTo: p = data + QStringLiteral("/SendTo"); break;
    case SystemFolder::Favorites: p = data + QStringLiteral("/Favorites"); break;
    case SystemFolder::CommonFavorites: return local + QStringLiteral("/Favorites");
    case SystemFolder::Templates: p = env_.templates; break;
    case SystemFolder::AppData: p = env_.configHome; break;
    case SystemFolder::LocalSettings: p = env_.home + QStringLiteral("/.local"); break;
    case SystemFolder::Desktop: p = env_.desktop; break;
    case SystemFolder::StartMenu:
    case SystemFolder::ProgramsMenu: p = data + QStringLiteral("/applications"); break;
    case SystemFolder::StartUp: p = env_.configHome + QStringLiteral("/autostart"); break;
    case SystemFolder::CommonDesktop: return local + QStringLiteral("/Desktop");
    case SystemFolder::CommonStartMenu:
    case SystemFolder::CommonProgramsMenu: return local + QStringLiteral("/applications");
    case SystemFolder::CommonStartUp: return QStringLiteral("/etc/xdg/autostart");
    case SystemFolder::QuickLaunch: p = data + QStringLiteral("/kxsetup/Quick Launch"); break;
    case SystemFolder::LocalAppData: p = data; break;
    case SystemFolder::CommonAppData: return local;
    case SystemFolder::CommonMyDocuments: return local + QStringLiteral("/Documents");
    case SystemFolder::CommonTemplates: return local + QStringLiteral("/Templates");
    }
    // Every user folder hangs below the home folder; without one none can be given.
    if (env_.home.isEmpty() || !QDir::isAbsolutePath(p)) return std::nullopt;
    return p;
}

}   // namespace kx
