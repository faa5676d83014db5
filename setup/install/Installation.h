#pragma once
// The installation: files from the package, shortcuts, registry values, INI values,
// associations, other items and commands, each recorded for the uninstaller.
#include "SetupMessage.h"
#include "SetupServices.h"
#include "UninstallLog.h"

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

class Installation {
public:
    using Extractor = std::function<PayloadStatus(uint64_t size, const std::filesystem::path& destination,
                                                  const PackageReader::Progress& progress)>;

    explicit Installation(InstallContext context);

    // `entries.installDir` is normalised in place, as the destination field is.
    InstallOutcome run(WizardEntries& entries, const InstallChoices& choices);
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
    void fail(const QString& text);   // a survived failure: message and errors flag
    bool stopped(InstallOutcome& outcome) const;
    bool createFolders(const QString& path, bool recordThem, QString& failed);

    void writeHeader();
    Step installFiles(InstallOutcome& outcome);
    void createShortcuts();
    void writeRegistryValues();
    void writeIniValues();
    void createAssociations();
    void installOthers();
    void runCommands();
    void writeUninstallKey();
    void saveLog(bool completed);

    InstallContext c_;
    Extractor extract_;
    WizardEntries entries_;
    InstallChoices choices_;
    UninstallLog log_;
    QString logPath_;
    bool logInDestination_ = false;
    bool errors_ = false;
};

}   // namespace kx
