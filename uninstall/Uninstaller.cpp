/*
 * Carries out an uninstall in two runs, told apart by runOf from the program's file name. prepare
 * checks the record beside the program and asks for confirmation. It then copies the program and
 * record into a fresh private temporary folder with links to the runtime files, and returns that
 * folder. work reopens the record, locks the destination and closes its running program. It then
 * judges every file record against a PathGuard before anything changes, undoes each kind marked
 * undone, and may force-remove the destination and program group. Refusals collect in kept_
 * through keep, which decides between Removed and Incomplete and what finish reports.
 */
#include "Uninstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kx {

namespace {

// With 20 kept items, finish lists 15 of them and adds "and 5 more."
constexpr int kListedAtMost = 15;

SetupMessage uninstallError(const QString& text) { return SetupMessage::error(text, QStringLiteral("Uninstall")); }

SetupMessage doesNotExist(const QString& path)
{
    return uninstallError(QStringLiteral("File \"") + path + QStringLiteral("\" does not exist."));
}

SetupMessage damaged(const QString& path)
{
    return uninstallError(QStringLiteral("File \"") + path +
                          QStringLiteral("\" is damaged or does not belong to this folder. Nothing was removed."));
}

SetupMessage newer(const QString& path)
{
    return uninstallError(QStringLiteral("File \"") + path +
                          QStringLiteral("\" was written by a newer setup. Nothing was removed."));
}

// Loads with all symbols resolved at once and calls DllUnregisterServer when the library exports
// it; the entry's result is ignored, and a library that cannot load is left alone.
void unregisterLibrary(const QString& file)
{
    void* library = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    using Entry = long (*)();
    if (const auto entry = reinterpret_cast<Entry>(::dlsym(library, "DllUnregisterServer"))) entry();
    ::dlclose(library);
}

// Holds an exclusive lock on the destination folder while the second run works, so that
// two uninstallers of one installation never interleave.
class FolderLock {
public:
    // O_NOFOLLOW makes the open fail when the folder is a link. Any failed open leaves fd_
    // negative, which acquired treats as free. The non-blocking flock ends when the destructor
    // closes the descriptor.
    explicit FolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW))
    {}
    ~FolderLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // A folder that is gone needs no lock; only another holder makes this false.
    bool acquired() const { return fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

private:
    int fd_;
};

// The recorded folder must be non-empty and clean. Equal text matches at once. Otherwise both
// sides are resolved, so the same folder reached through a link still matches, while a missing
// folder resolves to an empty path and fails.
bool sameFolder(const QString& recorded, const QString& folder)
{
    if (recorded.isEmpty() || QDir::cleanPath(recorded) != recorded) return false;
    if (recorded == folder) return true;
    const QString canonical = QFileInfo(recorded).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(folder).canonicalFilePath();
}

// Runtime files missing from the destination are skipped; the first link that cannot be made fails
// the whole step.
bool linkRuntime(const QString& installDir, const QString& copies)
{
    for (const char* name : kRuntimeLinkNames) {
        const QString target = installDir + u'/' + QLatin1String(name);
        if (QFileInfo::exists(target) && !QFile::link(target, copies + u'/' + QLatin1String(name))) return false;
    }
    return true;
}

}   // namespace

// Example: "Done.%nBye" becomes "Done." and "Bye" separated by CR LF.
QString expandLineBreaks(QString text) { return text.replace(QStringLiteral("%n"), QStringLiteral("\r\n")); }

// Only the file name counts: the first-run name, the copy name that prepare gives the program, or
// neither.
UninstallRun runOf(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    if (name == QLatin1String(kFirstRunName)) return UninstallRun::First;
    if (name == QLatin1String(kCopyName)) return UninstallRun::Second;
    return UninstallRun::None;
}

// Record text n with its line breaks expanded; box uses text 0 as the title of every box.
QString Uninstaller::message(int n) const { return expandLineBreaks(record_.message(n)); }

SetupMessage Uninstaller::box(QString text, SetupMessage::Icon icon, SetupMessage::Buttons buttons,
                              bool defaultNo) const
{
    return {std::move(text), message(0), icon, buttons, defaultNo};
}

// Reads the record and checks it belongs to `folder`; false after telling why not.
bool Uninstaller::open(const QString& infoPath, const QString& folder)
{
    // Each failure is told to the host before returning false; only a loaded record reaches the
    // folder check.
    switch (InstallRecord::load(infoPath, record_)) {
    case InstallRecord::Load::Missing: c_.host.tell(doesNotExist(infoPath)); return false;
    case InstallRecord::Load::NewerFormat: c_.host.tell(newer(infoPath)); return false;
    case InstallRecord::Load::Loaded: break;
    }
    general_ = record_.general();
    // A record that names some other folder than the one it was found in is reported as damaged.
    if (sameFolder(general_.installDir, folder)) return true;
    c_.host.tell(damaged(infoPath));
    return false;
}

// Returns the private folder for the second run, or nothing when the record fails, the user
// declines (the default is No) or the copies fail.
std::optional<QString> Uninstaller::prepare(const QString& programPath, const QString& tempRoot)
{
    const QString folder = QFileInfo(programPath).absolutePath();
    const QString infoPath = folder + u'/' + QLatin1String(kUninstallInfoName);
    if (!open(infoPath, folder)) return std::nullopt;
    if (!c_.host.ask(box(message(1), SetupMessage::Icon::Question, SetupMessage::Buttons::YesNo, true)))
        return std::nullopt;

    const SetupMessage unwritable = uninstallError(QStringLiteral("The temporary folder cannot be written."));
    // mkdtemp fills in the XXXXXX in place and creates the folder for its owner only, so `pattern`
    // names the new folder afterwards.
    QByteArray pattern = QFile::encodeName(QDir::cleanPath(tempRoot) + QStringLiteral("/kx-uninstall.XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        c_.host.tell(unwritable);
        return std::nullopt;
    }
    const QString copies = QFile::decodeName(pattern);
    const QString program = copies + u'/' + QLatin1String(kCopyName);
    // Stops at the first failing step; any failure removes what was already put in the folder.
    if (!QFile::copy(programPath, program) || !QFile::copy(infoPath, copies + u'/' + QLatin1String(kCopyInfoName)) ||
        !QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
        !linkRuntime(folder, copies)) {
        removePrivateFolder(copies);
        c_.host.tell(unwritable);
        return std::nullopt;
    }
    c_.services.pause(100);
    return copies;
}

// Removes only the entries prepare puts there; rmdir then leaves the folder if anything else is
// inside.
void Uninstaller::removePrivateFolder(const QString& folder)
{
    for (const char* name : {kCopyName, kCopyInfoName}) QFile::remove(folder + u'/' + QLatin1String(name));
    for (const char* name : kRuntimeLinkNames) QFile::remove(folder + u'/' + QLatin1String(name));
    ::rmdir(QFile::encodeName(folder).constData());
}

// The lock lasts until return and so covers the undoing and finish. Afterwards, kept absolute
// paths that no longer exist are dropped, and the result is Removed only when nothing stays kept.
UninstallResult Uninstaller::work(const QString& infoPath, const QString& installDir)
{
    c_.services.pause(100);
    if (!open(infoPath, installDir)) return UninstallResult::Stopped;
    const FolderLock lock(general_.installDir);
    if (!lock.acquired()) {
        c_.host.tell(uninstallError(QStringLiteral("The uninstallation of this program is already running.")));
        return UninstallResult::Stopped;
    }
    if (!closeRunningProgram()) return UninstallResult::Stopped;

    const PathGuard guard(general_.installDir, general_.programGroupDir, c_.folders, c_.home, c_.registry.folder());
    judgeFiles(guard);
    for (const RecordKindInfo& info : recordKinds())
        if (info.undone) undoKind(info.kind, guard);
    if (general_.uninstallForce) removeForced(guard);
    // What went with a forced removal is no longer kept.
    std::erase_if(kept_, [](const Kept& k) { return k.what.startsWith(u'/') && !pathPresent(k.what); });
    finish();
    return kept_.empty() ? UninstallResult::Removed : UninstallResult::Incomplete;
}

// Only the program inside the destination folder counts: a record that names another
// program must not close it.
bool Uninstaller::closeRunningProgram()
{
    // Carries on without asking when there is no main program, when it lies outside the
    // destination, is a link or not a regular file, or when it is not running. Answering No (the
    // default is Yes) stops the uninstall.
    const QString main = general_.mainExecutable;
    if (main.isEmpty() || !isBelow(main, general_.installDir) || isSymLink(main) || !QFileInfo(main).isFile())
        return true;
    const QList<qint64> running = c_.services.runningInstances(main);
    if (running.isEmpty()) return true;
    if (!c_.host.ask(box(message(4), SetupMessage::Icon::Warning, SetupMessage::Buttons::YesNo, false))) return false;
    for (qint64 pid : running) c_.services.terminate(pid);
    return true;
}

// Judged before anything is undone: profile records change the files they name.
void Uninstaller::judgeFiles(const PathGuard& guard)
{
    // The record file itself is always removable, without the guard or a fingerprint.
    const QString self = general_.installDir + u'/' + QLatin1String(kUninstallInfoName);
    for (const FileRecord& file : record_.files()) {
        if (file.path == self) {
            removable_.insert(file.path);
            continue;
        }
        if (const auto refusal = guard.fileRefusal(file.path)) {
            keep(file.path, *refusal, RecordKind::Files);
            continue;
        }
        // A file already gone is neither kept nor marked removable.
        if (!pathPresent(file.path)) continue;
        if (!file.fingerprint) {
            // Records written before fingerprints were kept are trusted as they were then.
            if (record_.format() == 1)
                removable_.insert(file.path);
            else
                keep(file.path, QStringLiteral("not written by this installation"), RecordKind::Files);
        } else if (fingerprintOf(file.path) == file.fingerprint) {
            removable_.insert(file.path);
        } else {
            keep(file.path, QStringLiteral("changed since it was installed"), RecordKind::Files);
        }
    }
}

void Uninstaller::undoKind(RecordKind kind, const PathGuard& guard)
{
    // Lines that are not records are reported but not kept, so they never make the result
    // Incomplete. Entries are undone newest first, so a folder recorded after its parent goes
    // before it.
    const QString section = QLatin1String(kindInfo(kind).section);
    for (const QString& raw : record_.unreadable(kind)) c_.host.skipped(section, raw, QStringLiteral("not a record"));
    const std::vector<QStringList> entries = record_.entries(kind);
    for (auto e = entries.crbegin(); e != entries.crend(); ++e) undo(kind, *e, guard);
    // Refreshes the font folder once, after all file records, when the record lists fonts.
    if (kind == RecordKind::Files && !record_.paths(RecordKind::Fonts).isEmpty())
        if (const auto fonts = c_.folders.path(SystemFolder::Fonts)) c_.services.refreshFonts(*fonts);
}

void Uninstaller::undo(RecordKind kind, const QStringList& f, const PathGuard& guard)
{
    // Reports and keeps a path the guard refuses, and returns true then.
    const auto refused = [&](const QString& path) {
        const auto refusal = guard.fileRefusal(path);
        if (refusal) keep(path, *refusal, kind);
        return refusal.has_value();
    };
    switch (kind) {
    case RecordKind::ExecBeforeUninstall:
    case RecordKind::ExecAfterUninstall: {
        const CommandRecord c = InstallRecord::commandFrom(f);
        if (c.program.isEmpty()) return keep(f.join(u'?'), QStringLiteral("not a command"), kind);
        // Runs from the program's own folder; the call waits only when the wait field is exactly
        // "Yes".
        c_.services.start(c.program, c.parameters, QFileInfo(c.program).path(), windowModeFromField(c.window),
                          c.wait == QLatin1String("Yes"));
        return;
    }
    case RecordKind::ActiveX:
        if (!refused(f[0]) && QFileInfo(f[0]).isFile()) unregisterLibrary(f[0]);
        return;
    case RecordKind::RegistryValues:
    case RecordKind::RegistryKeys: {
        const RegistryRecord r = InstallRecord::registryFrom(f);
        const auto root = rootFromName(r.root);
        // An unknown root or empty key is kept as its fields joined by '?'. Values are always
        // deleted; keys only when they exist.
        if (!root || r.key.isEmpty()) return keep(f.join(u'?'), QStringLiteral("not a registry record"), kind);
        if (kind == RecordKind::RegistryValues)
            c_.registry.deleteValue(*root, r.key, r.valueName);
        else if (c_.registry.keyExists(*root, r.key))
            c_.registry.deleteKey(*root, r.key);
        return;
    }
    // The store file goes only when it belongs to a root that is empty.
    case RecordKind::RegistryFiles: return removeStore(f[0]);
    case RecordKind::INIValues: {
        const ProfileRecord p = InstallRecord::profileFrom(f);
        // A refused or missing profile file is left alone; otherwise the key is deleted and the
        // file saved back.
        if (refused(p.file) || !QFileInfo(p.file).isFile()) return;
        ProfileFile profile = ProfileFile::load(p.file);
        profile.deleteKey(p.section, p.key);
        profile.save(p.file);
        return;
    }
    case RecordKind::Files:
        // Only files that judgeFiles accepted; the others were already kept there.
        if (removable_.count(f[0])) removeFile(f[0]);
        c_.services.pause(50);
        return;
    case RecordKind::Folders:
        // rmdir fails on a folder that is not empty, and such a folder is kept; one already gone
        // is passed over.
        if (const auto refusal = guard.folderRefusal(f[0])) return keep(f[0], *refusal, kind);
        // Only an empty folder goes: one that still holds a file the user added stays.
        if (QFileInfo(f[0]).isDir() && ::rmdir(QFile::encodeName(f[0]).constData()) != 0)
            keep(f[0], QStringLiteral("holds files that this installation did not write"), kind);
        c_.services.pause(50);
        return;
    // The font's copy in the user's font folder is a file record; type libraries, screen
    // savers and wallpapers leave nothing to take back here.
    case RecordKind::Fonts:
    case RecordKind::TypeLibrary:
    case RecordKind::ScreenSaver:
    case RecordKind::Wallpaper: return;
    }
}

void Uninstaller::removeFile(const QString& path)
{
    // A file already gone counts as removed; any other failure is kept with the system's error
    // text.
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        keep(path, QString::fromLocal8Bit(std::strerror(errno)), RecordKind::Files);
}

// A store file of the registry that the setup created goes once nothing is left in it.
void Uninstaller::removeStore(const QString& path)
{
    // Removed only when it is the file of one of these four roots and that root is empty.
    for (RegistryRoot root :
         {RegistryRoot::ClassesRoot, RegistryRoot::CurrentUser, RegistryRoot::LocalMachine, RegistryRoot::Users})
        if (c_.registry.fileOf(root) == path && c_.registry.rootEmpty(root)) QFile::remove(path);
}

// A forced removal takes the destination and the program group with all they hold, but
// only folders the installation created.
void Uninstaller::removeForced(const PathGuard& guard)
{
    // Folders missing from the record's folder list were there before: an empty one is passed over
    // in silence, while one with contents is kept.
    const QStringList created = record_.paths(RecordKind::Folders);
    for (const QString& folder : {general_.installDir, general_.programGroupDir}) {
        if (!pathPresent(folder)) continue;
        if (!created.contains(folder)) {
            if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                keep(folder, QStringLiteral("it was there before the installation"), RecordKind::Folders);
        } else if (const auto refusal = guard.forceRefusal(folder)) {
            keep(folder, *refusal, RecordKind::Folders);
        } else {
            QDir(folder).removeRecursively();
        }
    }
    // The folders above the destination that held it could not go while it stood.
    undoKind(RecordKind::Folders, guard);
}

// Every call reports to the host, but kept_ holds each item once with its first reason, so the
// second folder pass in removeForced never lists a folder twice.
void Uninstaller::keep(const QString& what, const QString& why, RecordKind kind)
{
    c_.host.skipped(QLatin1String(kindInfo(kind).section), what, why);
    for (const Kept& k : kept_)
        if (k.what == what) return;
    kept_.push_back({what, why});
}

void Uninstaller::finish()
{
    const QString url = general_.uninstallURL;
    const auto yesNo = [&](const QString& text, bool defaultNo) {
        return c_.host.ask(box(text, SetupMessage::Icon::Question, SetupMessage::Buttons::YesNo, defaultNo));
    };
    if (!kept_.empty()) {
        QString text = QStringLiteral("These items were not removed:");
        for (size_t i = 0; i < kept_.size() && i < kListedAtMost; ++i)
            text += QStringLiteral("\r\n") + kept_[i].what + QStringLiteral(" (") + kept_[i].why + u')';
        if (kept_.size() > kListedAtMost) text += QStringLiteral("\r\nand %1 more.").arg(kept_.size() - kListedAtMost);
        c_.host.tell(box(text, SetupMessage::Icon::Warning, SetupMessage::Buttons::Ok, false));
    }
    // When a restart is wanted, only the restart is offered (default Yes), and the URL never is.
    // Otherwise, with items kept, the URL is offered (default No). With nothing kept, message 2 is
    // shown alone, or joined with message 3 when there is a URL.
    if (general_.uninstallRestart) {
        if (yesNo(message(5), false)) c_.services.restart();
    } else if (!kept_.empty()) {
        if (!url.isEmpty() && yesNo(message(3), true)) c_.services.open(url, {});
    } else if (url.isEmpty()) {
        c_.host.tell(box(message(2), SetupMessage::Icon::Information, SetupMessage::Buttons::Ok, false));
    } else if (yesNo(message(2) + QStringLiteral("\r\n\r\n") + message(3), true)) {
        c_.services.open(url, {});
    }
}

}   // namespace kx
