#pragma once
// One run of the setup without its window: the package, the script, the language,
// the checks at start, the proposals for the pages, the installation and the
// finishing actions. The wizard window and the silent installation both drive it.
#include "Installation.h"
#include "WizardFlow.h"

#include <memory>
#include <optional>

namespace kx {

enum class StartResult { ShowWizard, Silent, End };

class SetupSession {
public:
    SetupSession(SetupServices& services, RegistryStore& registry, SystemFolders folders, QString setupFile,
                 QString tempRoot, int systemLanguageId);
    ~SetupSession();

    // Opens the package and its script; false means "The setup file is corrupted." (the
    // temporary folder is already gone).
    bool openPackage();
    // The same with a package another reader opened (the bootstrap's).
    bool usePackage(std::unique_ptr<PackageReader> package);
    PackageReader& package() { return *package_; }
    // The checks and proposals before the window shows, in their order; messages go to
    // `host`. End: the setup stops (after `cleanUp`).
    StartResult start(InstallHost& host);
    InstallOutcome install(InstallHost& host, bool silent = false);
    // Silent: install at once with the proposals and the boxes as they start; a file that
    // cannot be installed ends it.
    InstallOutcome installSilently(InstallHost& host);

    struct Finish {
        bool launch = false, readme = false, custom = false, restart = false;
    };
    // Runs the chosen finishing actions, failures ignored; true when a restart was asked
    // for and no service answered, so the user must restart by hand.
    bool finish(const Finish& f);
    void cleanUp();

    // Texts of the active language, raw or with placeholders expanded.
    QString raw(const char* section, int key) const;
    QString text(const char* section, int key) const { return expand(raw(section, key)); }
    QString expand(const QString& s) const;
    QString productTitle() const;

    const SetupSettings& settings() const { return script_->settings(); }
    const SetupScript& script() const { return *script_; }
    const QStringList& languages() const { return languages_->names(); }
    int activeLanguage() const { return active_; }
    void chooseLanguage(int index);
    const LanguageFile& language() const { return language_; }
    QString licencePath() const;
    QString readmePath() const;
    QString picturePath(const char* name) const;
    std::filesystem::path workFolder() const;

    const PageSwitches& switches() const { return switches_; }
    WizardEntries& entries() { return entries_; }
    InstallChoices& choices() { return choices_; }
    const QStringList& programGroups() const { return groups_; }
    bool destinationLocked() const { return destinationLocked_; }
    // The folder asked for on the command line: the start proposes it unless an earlier
    // installation fixes the folder.
    void requestFolder(const QString& folder) { requestedFolder_ = folder; }
    bool programGroupLocked() const { return groupLocked_; }
    const QString& previousUninstaller() const { return previousUninstaller_; }
    bool errors() const { return errors_; }
    bool retryDestination() const { return retry_; }
    uint64_t freeSpace(const QString& path) const { return services_.freeSpace(path); }
    SetupServices& services() { return services_; }
    QString registeredOwner() const { return services_.registeredOwner(); }
    QString registeredOrganisation() const { return services_.registeredOrganisation(); }
    // The Programs menu folder that program groups are made in.
    QString programsMenu() const;

private:
    void findEarlierInstallation();
    void runCommandsBefore();

    SetupServices& services_;
    RegistryStore& registry_;
    SystemFolders folders_;
    QString setupFile_, tempRoot_;
    int systemLanguageId_;
    std::unique_ptr<PackageReader> package_;
    std::optional<SetupScript> script_;
    std::optional<LanguageList> languages_;
    std::optional<SetupPlaceholders> placeholders_;
    LanguageFile language_;
    int active_ = -1;
    PageSwitches switches_;
    WizardEntries entries_;
    InstallChoices choices_;
    QStringList groups_;
    bool destinationLocked_ = false, groupLocked_ = false;
    QString previousUninstaller_, requestedFolder_;
    bool errors_ = false, retry_ = false;
};

}   // namespace kx
