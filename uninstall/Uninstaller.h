#pragma once
// Undoes an installation from its uninstall information file, in two runs: the first,
// from the destination folder, asks and hands over to a copy of the program in a private
// temporary folder; the second, that copy, removes what the installation recorded.
#include "PathGuard.h"
#include "SetupMessage.h"
#include "SetupServices.h"
#include "platform/ProfileFile.h"
#include "platform/RegistryStore.h"
#include "platform/SystemFolders.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kx {

inline constexpr const char* kFirstRunName = "Uninstall.exe";
inline constexpr const char* kCopyName = "KXUninstall.exe";
inline constexpr const char* kCopyInfoName = "KXUninstall.ini";

class UninstallHost {
public:
    virtual ~UninstallHost() = default;
    virtual bool ask(const SetupMessage& message) = 0;
    virtual void tell(const SetupMessage& message) = 0;
    // A record passed over because it is not safe to follow; logged, never a message box.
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

// The record sections in the order they are undone.
const QStringList& recordSections();

class Uninstaller {
public:
    explicit Uninstaller(UninstallContext context) : c_(std::move(context)) {}

    // First run. The private folder holding the copies, to be started from there; nothing
    // when the run ends here (missing or foreign file, No, copy failed).
    std::optional<QString> prepare(const QString& programPath, const QString& tempRoot);

    // Second run, on the copy of the information file; `installDir` is the folder the
    // first run came from. Returns false when it stopped before removing anything.
    bool work(const QString& infoPath, const QString& installDir);

    // Removes the private folder of the copies: only the names this program put there.
    static void removePrivateFolder(const QString& folder);

private:
    QString message(int n) const;
    SetupMessage box(QString text, SetupMessage::Icon icon, SetupMessage::Buttons buttons, bool defaultNo) const;
    bool sameFolder(const QString& recorded, const QString& folder) const;
    void undo(const QString& section, const QString& record, const PathGuard& guard);
    void removeKey(RegistryRoot root, const QString& path);
    void finish();

    UninstallContext c_;
    ProfileFile info_;
};

// "%n" in the texts of the information file stands for a line break.
QString expandLineBreaks(QString text);

}   // namespace kx
