/*
 * Decides whether an uninstall record may delete a path, using string rules on clean absolute
 * paths plus lstat checks for symbolic links. The constructor turns the named system folders, the
 * home folder, the store folder and the recorded destination and program group into roots_ (where
 * deletion may happen), userFolders_ and dataParents_ (what isProtected shields). fileRefusal,
 * folderRefusal and forceRefusal all start with shapeRefusal. The first two then look for a
 * containing root and walk it for links, while forceRefusal accepts only the trusted destination
 * or program group. Each returns a reason, or nothing when the path may go.
 */
#include "PathGuard.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace kx {

namespace {

// Measured in UTF-16 units of the QString; longer paths are refused before any other check.
constexpr qsizetype kMaxPath = 4096;

// Folders of the operating system itself; nothing inside them belongs to an installation
// except the system-wide menus, desktop and data folders that a setup run as root writes to.
const char* const kSystemFolders[] = {"/bin",    "/boot", "/dev",  "/etc",   "/lib",  "/lib32", "/lib64",
                                      "/libx32", "/proc", "/root", "/run",   "/sbin", "/srv",   "/sys",
                                      "/usr",    "/var",  "/home", "/media", "/mnt",  "/opt",   "/tmp"};
// Unlike kSystemFolders, which isProtected matches only exactly, everything below these is
// protected as well; /home, /opt, /tmp and the other names missing here protect only themselves.
const char* const kSystemTrees[] = {"/bin",    "/boot", "/dev", "/etc",  "/lib", "/lib32", "/lib64",
                                    "/libx32", "/proc", "/run", "/sbin", "/sys", "/usr",   "/var"};

}   // namespace

// Uses lstat, so a link counts as a link even when its target is missing.
bool isSymLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// lstat succeeds for a dangling link too, so such a link counts as present.
bool pathPresent(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Strict and separator-aware: "/usr/lib" is below "/usr", but "/usr" itself and "/usrx" are not;
// below "/" is any absolute path longer than "/".
bool isBelow(const QString& path, const QString& folder)
{
    if (folder == QLatin1String("/")) return path.size() > 1 && path.startsWith(u'/');
    return path.size() > folder.size() + 1 && path.startsWith(folder) && path[folder.size()] == u'/';
}

// userFolders_ and dataParents_ are filled first because isProtected reads both when the store
// folder and destination are judged below. The destination and then the program group are
// prepended, so rootOf tries the group, then the destination, then the rest.
PathGuard::PathGuard(const QString& installDir, const QString& programGroupDir, const SystemFolders& folders,
                     const QString& home, const QString& storeFolder)
    : home_(QDir::cleanPath(home)), installDir_(installDir), programGroupDir_(programGroupDir)
{
    const SystemFolder all[] = {SystemFolder::ProgramFiles,
                                SystemFolder::CommonFiles,
                                SystemFolder::Windows,
                                SystemFolder::System,
                                SystemFolder::Temp,
                                SystemFolder::Fonts,
                                SystemFolder::MyDocuments,
                                SystemFolder::SendTo,
                                SystemFolder::Favorites,
                                SystemFolder::CommonFavorites,
                                SystemFolder::Templates,
                                SystemFolder::AppData,
                                SystemFolder::LocalSettings,
                                SystemFolder::Desktop,
                                SystemFolder::StartMenu,
                                SystemFolder::ProgramsMenu,
                                SystemFolder::StartUp,
                                SystemFolder::CommonDesktop,
                                SystemFolder::CommonStartMenu,
                                SystemFolder::CommonProgramsMenu,
                                SystemFolder::CommonStartUp,
                                SystemFolder::QuickLaunch,
                                SystemFolder::LocalAppData,
                                SystemFolder::CommonAppData,
                                SystemFolder::CommonMyDocuments,
                                SystemFolder::CommonTemplates};
    // The script can put files, launchers and profile entries in any of these, but not in
    // the system's own program folders or the temporary folder.
    const SystemFolder notRoots[] = {SystemFolder::Windows,      SystemFolder::System,
                                     SystemFolder::Temp,         SystemFolder::LocalSettings,
                                     SystemFolder::ProgramFiles, SystemFolder::CommonFiles};
    // A folder the platform cannot name is skipped; one that is "/", the home folder or above it
    // is still shielded but never becomes a root.
    for (SystemFolder f : all) {
        const auto p = folders.path(f);
        if (!p) continue;
        const QString clean = QDir::cleanPath(*p);
        userFolders_ << clean;
        if (std::find(std::begin(notRoots), std::end(notRoots), f) == std::end(notRoots) && !isProtectedRoot(clean))
            roots_ << clean;
    }
    // In isProtected, direct children of these folders, of ~/.cache and of ~/.local/state count as
    // other programs' data.
    for (SystemFolder f : {SystemFolder::AppData, SystemFolder::LocalAppData, SystemFolder::CommonAppData,
                           SystemFolder::LocalSettings, SystemFolder::CommonFiles})
        if (const auto p = folders.path(f)) dataParents_ << QDir::cleanPath(*p);
    if (!home_.isEmpty()) dataParents_ << home_ + QStringLiteral("/.cache") << home_ + QStringLiteral("/.local/state");

    // The store folder is not cleaned first, so it must already be clean; the default empty value
    // fails as "empty path" and adds no root.
    if (!shapeRefusal(storeFolder) && !isProtected(storeFolder)) roots_ << storeFolder;

    installTrusted_ = !shapeRefusal(installDir) && !isProtected(installDir) && !isSymLink(installDir);
    if (installTrusted_) roots_.prepend(installDir);
    // Trusted when strictly below whichever programs menu exists, and not a link.
    for (SystemFolder menu : {SystemFolder::ProgramsMenu, SystemFolder::CommonProgramsMenu}) {
        const auto p = folders.path(menu);
        if (p && !shapeRefusal(programGroupDir) && isBelow(programGroupDir, QDir::cleanPath(*p)) &&
            !isSymLink(programGroupDir))
            groupTrusted_ = true;
    }
    if (groupTrusted_) roots_.prepend(programGroupDir);
}

// True for "/", the home folder and each folder above it, e.g. "/home" when home is "/home/ann".
bool PathGuard::isProtectedRoot(const QString& path) const
{
    return path == QLatin1String("/") || path == home_ || isBelow(home_, path);
}

// With home "/home/ann", "/usr/local" (inside a system tree), "/home/ann/.config" (a hidden child
// of home) and any direct child of AppData are all protected, as is any folder equal to or above a
// named user folder.
bool PathGuard::isProtected(const QString& path) const
{
    if (isProtectedRoot(path)) return true;
    for (const char* s : kSystemFolders)
        if (path == QLatin1String(s)) return true;
    for (const char* s : kSystemTrees)
        if (isBelow(path, QLatin1String(s))) return true;
    for (const QString& f : userFolders_)
        if (path == f || isBelow(f, path)) return true;
    for (const QString& parent : dataParents_)
        if (path.section(u'/', 0, -2) == parent) return true;
    // Another program's settings live in the hidden folders of the home folder.
    if (!home_.isEmpty() && path.section(u'/', 0, -2) == home_ && path.section(u'/', -1).startsWith(u'.')) return true;
    return false;
}

// The last check also refuses a trailing separator, since cleanPath("/a/") is "/a".
std::optional<QString> PathGuard::shapeRefusal(const QString& path) const
{
    if (path.isEmpty()) return QStringLiteral("empty path");
    if (path.size() > kMaxPath) return QStringLiteral("path too long");
    if (!path.startsWith(u'/')) return QStringLiteral("not an absolute path");
    for (QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return QStringLiteral("control character in path");
    if (QDir::cleanPath(path) != path) return QStringLiteral("path with \".\", \"..\" or doubled separators");
    return std::nullopt;
}

// A root itself gets an empty result, so fileRefusal never lets a root go.
QString PathGuard::rootOf(const QString& path) const
{
    for (const QString& root : roots_)
        if (isBelow(path, root)) return root;
    return {};
}

// Example: root "/opt/app" and path "/opt/app/lib/x.so" check "/opt/app", "/opt/app/lib", then the
// full path after the loop.
std::optional<QString> PathGuard::linkRefusal(const QString& root, const QString& path) const
{
    // Each step below the root must be a real folder or file: a link planted there could
    // lead the deletion anywhere.
    for (qsizetype at = root.size(); at != -1; at = path.indexOf(u'/', at + 1)) {
        const QString part = at == root.size() ? root : path.left(at);
        if (isSymLink(part)) return QStringLiteral("symbolic link at ") + part;
        // Nothing can exist below a missing step, so no link can lie further down.
        if (!pathPresent(part)) return std::nullopt;
    }
    if (isSymLink(path)) return QStringLiteral("symbolic link at ") + path;
    return std::nullopt;
}

std::optional<QString> PathGuard::fileRefusal(const QString& path) const
{
    if (auto r = shapeRefusal(path)) return r;
    const QString root = rootOf(path);
    if (root.isEmpty()) return QStringLiteral("outside the installation's folders");
    return linkRefusal(root, path);
}

// Accepted are paths below a root, the trusted destination or program group itself, and roots or
// their ancestors strictly inside the home folder.
std::optional<QString> PathGuard::folderRefusal(const QString& path) const
{
    if (auto r = shapeRefusal(path)) return r;
    if (const QString root = rootOf(path); !root.isEmpty()) return linkRefusal(root, path);
    if ((path == installDir_ && installTrusted_) || (path == programGroupDir_ && groupTrusted_))
        return isSymLink(path) ? std::optional<QString>(QStringLiteral("symbolic link at ") + path) : std::nullopt;
    // The user's folders themselves and those above a root (~/.local, ~/.local/share ...)
    // are created on the way to a root: only within the home folder, and only ever removed
    // when empty.
    for (const QString& root : roots_) {
        // With the AppData root "/home/ann/.local/share", "/home/ann/.local" passes, but
        // "/home/ann" does not.
        if ((path == root || isBelow(root, path)) && !home_.isEmpty() && isBelow(path, home_)) {
            if (isSymLink(path)) return QStringLiteral("symbolic link at ") + path;
            return std::nullopt;
        }
    }
    return QStringLiteral("outside the installation's folders");
}

// Protection is checked before ownership, so a protected destination reports "protected folder".
std::optional<QString> PathGuard::forceRefusal(const QString& path) const
{
    if (auto r = shapeRefusal(path)) return r;
    if (isProtected(path)) return QStringLiteral("protected folder");
    if (path != installDir_ && path != programGroupDir_) return QStringLiteral("not the installation's folder");
    if (path == installDir_ && !installTrusted_) return QStringLiteral("untrusted destination folder");
    if (path == programGroupDir_ && !groupTrusted_) return QStringLiteral("program group outside the menu");
    if (isSymLink(path)) return QStringLiteral("symbolic link at ") + path;
    return std::nullopt;
}

}   // namespace kx
