#pragma once
// Undoes an installation from its install record, in two runs: the first, from the
// destination folder, asks and hands over to a copy of the program in a private temporary
// folder; the second, that copy, removes what the installation recorded and nothing
// else: a file only while it is still the one the setup wrote, a folder only when the
// setup created it.
#include "InstallRecord.h"
#include "PathGuard.h"
#include "SetupMessage.h"
#include "SetupServices.h"
#include "platform/RegistryStore.h"
#include "platform/SystemFolders.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <vector>

namespace kx {

inline constexpr const char* kFirstRunName = "Uninstall.exe";
inline constexpr const char* kCopyName = "KXUninstall.exe";
inline constexpr const char* kCopyInfoName = "KXUninstall.ini";
// The libraries, plugins and their settings installed beside the program, which its copy
// reaches through links of these names beside it ($ORIGIN).
inline constexpr const char* kRuntimeLinkNames[] = {"lib", "plugins", "qt.conf"};

class UninstallHost {
public:
    virtual ~UninstallHost() = default;
    virtual bool ask(const SetupMessage& message) = 0;
    virtual void tell(const SetupMessage& message) = 0;
    // A record passed over; the final message lists it too.
    virtual void skipped(const QString& section, const QString& record, const QString& reason) = 0;
};

struct UninstallContext {
    UninstallHost& host;
    SetupServices& services;
    RegistryStore& registry;
    SystemFolders folders;
    QString home;
};

enum class UninstallRun { First, Second, None };
// By the program's own file name, exactly as the setup and the first run give it.
UninstallRun runOf(const QString& programPath);

enum class UninstallResult {
    Stopped,      // nothing was removed
    Removed,      // everything recorded is gone
    Incomplete,   // some of it stays; the final message said what and why
};

class Uninstaller {
public:
    explicit Uninstaller(UninstallContext context) : c_(std::move(context)) {}

    // First run. The private folder holding the copies, to be started from there; nothing
    // when the run ends here (missing or foreign file, No, copy failed).
    std::optional<QString> prepare(const QString& programPath, const QString& tempRoot);

    // Second run, on the copy of the information file; `installDir` is the folder the
    // first run came from.
    UninstallResult work(const QString& infoPath, const QString& installDir);

    // Removes the private folder of the copies: only the names this program put there.
    static void removePrivateFolder(const QString& folder);

private:
    struct Kept {
        QString what, why;
    };

    bool open(const QString& infoPath, const QString& folder);
    QString message(int n) const;
    SetupMessage box(QString text, SetupMessage::Icon icon, SetupMessage::Buttons buttons, bool defaultNo) const;
    bool closeRunningProgram();
    void judgeFiles(const PathGuard& guard);
    void undoKind(RecordKind kind, const PathGuard& guard);
    void undo(RecordKind kind, const QStringList& fields, const PathGuard& guard);
    void removeFile(const QString& path);
    void removeStore(const QString& path);
    void removeForced(const PathGuard& guard);
    void keep(const QString& what, const QString& why, RecordKind kind);
    void finish();

    UninstallContext c_;
    InstallRecord record_;
    RecordGeneral general_;
    std::set<QString> removable_;   // files still as the setup wrote them, judged before anything went
    std::vector<Kept> kept_;
};

// "%n" in the texts of the information file stands for a line break.
QString expandLineBreaks(QString text);

}   // namespace kx
