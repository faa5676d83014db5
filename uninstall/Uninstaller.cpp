#include "Uninstaller.h"

#include "UninstallLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {

namespace {

const QString kGeneral = QStringLiteral("General");

SetupMessage doesNotExist(const QString& path)
{
    return SetupMessage::error(QStringLiteral("File \"") + path + QStringLiteral("\" does not exist."),
                               QStringLiteral("Uninstall"));
}

SetupMessage damaged(const QString& path)
{
    return SetupMessage::error(
        QStringLiteral("File \"") + path +
            QStringLiteral("\" is damaged or does not belong to this folder. Nothing was removed."),
        QStringLiteral("Uninstall"));
}

// Records split at "?" into exactly `n` fields, the last keeping any further "?".
std::optional<QStringList> fields(const QString& record, int n)
{
    QStringList f = record.split(u'?');
    if (f.size() < n) return std::nullopt;
    while (f.size() > n) f[n - 2] += u'?' + f.takeAt(n - 1);
    return f;
}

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

}   // namespace

QString expandLineBreaks(QString text) { return text.replace(QStringLiteral("%n"), QStringLiteral("\r\n")); }

UninstallRun runOf(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    if (name == QLatin1String(kFirstRunName)) return UninstallRun::First;
    if (name == QLatin1String(kCopyName)) return UninstallRun::Second;
    return UninstallRun::None;
}

const QStringList& recordSections()
{
    static const QStringList sections = {
        QStringLiteral("ExecBeforeUninstall"), QStringLiteral("Fonts"),          QStringLiteral("ActiveX"),
        QStringLiteral("TypeLibrary"),         QStringLiteral("RegistryValues"), QStringLiteral("RegistryKeys"),
        QStringLiteral("INIValues"),           QStringLiteral("Files"),          QStringLiteral("Folders"),
        QStringLiteral("ExecAfterUninstall")};
    return sections;
}

QString Uninstaller::message(int n) const
{
    return expandLineBreaks(info_.readString(QStringLiteral("Messages"), QString::number(n)));
}

SetupMessage Uninstaller::box(QString text, SetupMessage::Icon icon, SetupMessage::Buttons buttons,
                              bool defaultNo) const
{
    return {std::move(text), message(0), icon, buttons, defaultNo};
}

bool Uninstaller::sameFolder(const QString& recorded, const QString& folder) const
{
    if (recorded.isEmpty() || QDir::cleanPath(recorded) != recorded) return false;
    if (recorded == folder) return true;
    const QString canonical = QFileInfo(recorded).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(folder).canonicalFilePath();
}

std::optional<QString> Uninstaller::prepare(const QString& programPath, const QString& tempRoot)
{
    const QString folder = QFileInfo(programPath).absolutePath();
    const QString infoPath = folder + u'/' + QLatin1String(kUninstallInfoName);
    if (!QFileInfo(infoPath).isFile()) {
        c_.host.tell(doesNotExist(infoPath));
        return std::nullopt;
    }
    info_ = ProfileFile::load(infoPath);
    if (!sameFolder(info_.readString(kGeneral, QStringLiteral("InstallDir")), folder)) {
        c_.host.tell(damaged(infoPath));
        return std::nullopt;
    }
    if (!c_.host.ask(box(message(1), SetupMessage::Icon::Question, SetupMessage::Buttons::YesNo, true)))
        return std::nullopt;

    QByteArray pattern = QFile::encodeName(QDir::cleanPath(tempRoot) + QStringLiteral("/kx-uninstall.XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        c_.host.tell(SetupMessage::error(QStringLiteral("The temporary folder cannot be written."),
                                         QStringLiteral("Uninstall")));
        return std::nullopt;
    }
    const QString copies = QFile::decodeName(pattern);
    const QString program = copies + u'/' + QLatin1String(kCopyName);
    if (!QFile::copy(programPath, program) || !QFile::copy(infoPath, copies + u'/' + QLatin1String(kCopyInfoName)) ||
        !QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        removePrivateFolder(copies);
        c_.host.tell(SetupMessage::error(QStringLiteral("The temporary folder cannot be written."),
                                         QStringLiteral("Uninstall")));
        return std::nullopt;
    }
    c_.services.pause(100);
    return copies;
}

void Uninstaller::removePrivateFolder(const QString& folder)
{
    for (const char* name : {kCopyName, kCopyInfoName}) QFile::remove(folder + u'/' + QLatin1String(name));
    ::rmdir(QFile::encodeName(folder).constData());
}

bool Uninstaller::work(const QString& infoPath, const QString& installDir)
{
    c_.services.pause(100);
    if (!QFileInfo(infoPath).isFile()) {
        c_.host.tell(doesNotExist(infoPath));
        return false;
    }
    info_ = ProfileFile::load(infoPath);
    const QString recordedDir = info_.readString(kGeneral, QStringLiteral("InstallDir"));
    if (!sameFolder(recordedDir, installDir)) {
        c_.host.tell(damaged(infoPath));
        return false;
    }
    const FolderLock lock(recordedDir);
    if (!lock.acquired()) {
        c_.host.tell(SetupMessage::error(QStringLiteral("The uninstallation of this program is already running."),
                                         QStringLiteral("Uninstall")));
        return false;
    }

    const QString main = info_.readString(kGeneral, QStringLiteral("MainExecutable"));
    if (!main.isEmpty()) {
        const QList<qint64> running = c_.services.runningInstances(main);
        if (!running.isEmpty()) {
            if (!c_.host.ask(box(message(4), SetupMessage::Icon::Warning, SetupMessage::Buttons::YesNo, false)))
                return false;
            for (qint64 pid : running) c_.services.terminate(pid);
        }
    }

    const QString groupDir = info_.readString(kGeneral, QStringLiteral("ProgramGroupDir"));
    const PathGuard guard(recordedDir, groupDir, c_.folders, c_.home);
    const auto undoSection = [&](const QString& section) {
        const QStringList keys = info_.keys(section);
        for (auto k = keys.crbegin(); k != keys.crend(); ++k) undo(section, info_.readString(section, *k), guard);
    };
    for (const QString& section : recordSections()) undoSection(section);

    if (info_.readBool(kGeneral, QStringLiteral("UninstallForce"), false)) {
        for (const QString& folder : {recordedDir, groupDir}) {
            if (!pathPresent(folder)) continue;
            if (const auto refusal = guard.forceRefusal(folder))
                c_.host.skipped(QStringLiteral("UninstallForce"), folder, *refusal);
            else
                QDir(folder).removeRecursively();
        }
        // The folders above the destination that held it could not go while it stood.
        undoSection(QStringLiteral("Folders"));
    }
    finish();
    return true;
}

void Uninstaller::undo(const QString& section, const QString& record, const PathGuard& guard)
{
    const auto skip = [&](const QString& reason) { c_.host.skipped(section, record, reason); };
    const auto safeFile = [&](const QString& path) {
        const auto refusal = guard.fileRefusal(path);
        if (refusal) skip(*refusal);
        return !refusal;
    };
    if (section.startsWith(QLatin1String("Exec"))) {
        const auto f = fields(record, 4);
        if (!f || (*f)[0].isEmpty()) return skip(QStringLiteral("not a command record"));
        c_.services.start((*f)[0], (*f)[1], QFileInfo((*f)[0]).path(), windowModeFromField((*f)[2]),
                          (*f)[3] == QLatin1String("Yes"));
    } else if (section == QLatin1String("ActiveX")) {
        if (safeFile(record) && QFileInfo(record).isFile()) unregisterLibrary(record);
    } else if (section == QLatin1String("Fonts") || section == QLatin1String("TypeLibrary")) {
        // The font's copy in the user's font folder is a [Files] record; type libraries are
        // never registered on this system. Nothing else to undo.
    } else if (section == QLatin1String("RegistryValues") || section == QLatin1String("RegistryKeys")) {
        const bool values = section == QLatin1String("RegistryValues");
        const auto f = fields(record, values ? 3 : 2);
        const auto root = f ? rootFromName((*f)[0]) : std::nullopt;
        if (!root || (*f)[1].isEmpty()) return skip(QStringLiteral("not a registry record"));
        if (values)
            c_.registry.deleteValue(*root, (*f)[1], (*f)[2]);
        else
            removeKey(*root, (*f)[1]);
    } else if (section == QLatin1String("INIValues")) {
        const auto f = fields(record, 3);
        if (!f) return skip(QStringLiteral("not a profile record"));
        if (!safeFile((*f)[0]) || !QFileInfo((*f)[0]).isFile()) return;
        ProfileFile profile = ProfileFile::load((*f)[0]);
        profile.deleteKey((*f)[1], (*f)[2]);
        profile.save((*f)[0]);
    } else if (section == QLatin1String("Files")) {
        if (!safeFile(record)) return;
        if (pathPresent(record) && (isSymLink(record) || !QFileInfo(record).isDir())) QFile::remove(record);
        c_.services.pause(50);
    } else if (section == QLatin1String("Folders")) {
        if (const auto refusal = guard.folderRefusal(record)) return skip(*refusal);
        // Only an empty folder goes: one that still holds a file the user added stays.
        if (QFileInfo(record).isDir()) ::rmdir(QFile::encodeName(record).constData());
        c_.services.pause(50);
    }
}

void Uninstaller::removeKey(RegistryRoot root, const QString& path)
{
    if (c_.registry.keyExists(root, path)) c_.registry.deleteKey(root, path);
    // The setup creates the keys above a recorded key without recording them; those left
    // with neither values nor subkeys go too.
    for (QString key = path.section(u'\\', 0, -2); !key.isEmpty(); key = key.section(u'\\', 0, -2)) {
        if (!c_.registry.keyExists(root, key) || !c_.registry.subkeys(root, key).isEmpty() ||
            !c_.registry.valueNames(root, key).isEmpty())
            break;
        c_.registry.deleteKey(root, key);
    }
}

void Uninstaller::finish()
{
    const QString url = info_.readString(kGeneral, QStringLiteral("UninstallURL"));
    if (info_.readBool(kGeneral, QStringLiteral("UninstallRestart"), false)) {
        if (c_.host.ask(box(message(5), SetupMessage::Icon::Question, SetupMessage::Buttons::YesNo, false)))
            c_.services.restart();
    } else if (url.isEmpty()) {
        c_.host.tell(box(message(2), SetupMessage::Icon::Information, SetupMessage::Buttons::Ok, false));
    } else if (c_.host.ask(box(message(2) + QStringLiteral("\r\n\r\n") + message(3), SetupMessage::Icon::Question,
                               SetupMessage::Buttons::YesNo, true))) {
        c_.services.open(url, {});
    }
}

}   // namespace kx
