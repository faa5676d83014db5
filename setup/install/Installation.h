#pragma once
// The installation: files from the package, shortcuts, registry values, INI values,
// associations, other items and commands, each recorded in the install record for the
// uninstaller. Path of the data: script item -> expanded fields -> file system or
// registry store -> InstallRecord -> "Uninstall.ini" beside the installed files.
#include "InstallRecord.h"
#include "SetupMessage.h"
#include "SetupServices.h"

#include "package/PackageReader.h"
#include "platform/RegistryStore.h"
#include "script/Languages.h"
#include "script/Placeholders.h"
#include "script/SetupScript.h"

#include <functional>

namespace kx {

// What the installing page shows and asks; the console takes its place when silent.
class InstallHost {
public:
    virtual ~InstallHost() = default;
    virtual void status(const QString&) {}
    virtual void item(const QString&) {}
    virtual void progress(int) {}
    // True for Yes.
    virtual bool ask(const SetupMessage& message) = 0;
    virtual void tell(const SetupMessage& message) = 0;
    // True once the user has confirmed Cancel; the installation stops at the next step.
    virtual bool cancelled() { return false; }
    // The pause after an item, so a window repaints and its Cancel can be pressed;
    // without a window there is nothing to wait for.
    virtual void pause(int /*ms*/) {}
};

// The program group page's check boxes.
struct InstallChoices {
    bool noProgramGroup = false;
    bool desktopVisible = false, desktopChecked = false;
    bool quickLaunchVisible = false, quickLaunchChecked = false;
};

enum class InstallOutcome {
    Completed,
    RetryDestination,   // the destination folder could not be created: back to its page
    Ended,              // a message has ended the setup; clean up and leave
    Cancelled,
};

struct InstallContext {
    const SetupScript& script;
    const LanguageFile& language;
    const SetupPlaceholders& placeholders;
    PackageReader& package;
    RegistryStore& registry;
    SetupServices& services;
    InstallHost& host;
};

inline constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// How one payload ended, with the reason when it failed.
struct PayloadResult {
    PayloadStatus status = PayloadStatus::Extracted;
    int error = 0;            // the system's reason of a failed write (errno)
    bool corrupted = false;   // the cabinet's data is damaged
};

class Installation {
public:
    using Extractor = std::function<PayloadResult(uint64_t size, const QString& destination,
                                                  const PackageReader::Progress& progress)>;

    explicit Installation(InstallContext context);

    // `entries.installDir` is normalised in place, as the destination field is. Silent:
    // a file that cannot be installed ends the installation instead of asking to go on.
    InstallOutcome run(WizardEntries& entries, const InstallChoices& choices, bool silent = false);
    bool errors() const { return errors_; }

    // Unpacking goes through the package reader unless a test puts a failing one here.
    void setExtractor(Extractor extractor) { extract_ = std::move(extractor); }

    // Trimmed of blanks and a trailing separator, with "." and ".." steps resolved.
    static QString normalisedDestination(const QString& text);
    // The progress bar while `copied` of `size` bytes of file `index` of `count` are done.
    static int progress(int index, int count, uint64_t copied, uint64_t size);

private:
    enum class Step { Go, Stop };

    QString expand(const QString& text) const;
    QString lang(const char* section, int key) const;
    bool cancelled() const;
    void fail(const QString& text);   // a survived failure: message and errors flag
    bool stopped(InstallOutcome& outcome) const;
    // Creates the missing folders above `path`; on failure the folder and the reason.
    bool createFolders(const QString& path, bool recordThem, QString& failed, int& error);
    void recordFile(const QString& path);
    void recordStore(RegistryRoot root);

    void writeHeader();
    Step installFiles(InstallOutcome& outcome);
    Step installFile(int index, InstallOutcome& outcome);
    Step payloadFailed(const PayloadResult& result, const QString& path, InstallOutcome& outcome);
    void createShortcuts();
    void createMenuFolder(const QString& icon, const QStringList& launchers);
    void writeRegistryValues();
    void writeRegistryValue(const QStringList& fields);
    void writeIniValues();
    void createAssociations();
    bool createAssociation(const QString& ext, const QString& program, const QString& description);
    void installOthers();
    void installOther(const QString& kind, const QString& file);
    void runCommands();
    void writeUninstallKey();
    void saveLog(bool completed);

    InstallContext c_;
    Extractor extract_;
    WizardEntries entries_;
    InstallChoices choices_;
    bool silent_ = false;
    InstallRecord log_;
    QStringList written_;   // files recorded by this run, fingerprinted once it ends
    QString logPath_;
    bool logInDestination_ = false;
    bool errors_ = false;
};

// A failure message of the setup: the action, the path and the reason, each on its lines.
QString failureText(const char* action, const QString& subject, const QString& reason);

}   // namespace kx
