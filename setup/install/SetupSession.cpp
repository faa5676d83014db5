/*
 * Holds one setup run's state across the wizard: the package, script, placeholders, languages,
 * chosen language, entries and choices. openPackage or usePackage must succeed first, because only
 * usePackage sets the script, placeholders and languages that the other methods use. start then
 * checks requirements, fills in defaults and any earlier installation, and runs the commands
 * marked "Before Installation". install runs an Installation over the same entries and choices,
 * finish opens the chosen programs, and cleanUp hands cleanup to the package reader.
 */
#include "SetupSession.h"
#include "SystemChecks.h"

#include "SetupPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kx {
namespace {

// A picture of the package must at least be a bitmap file.
bool looksLikeBitmap(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(2) == "BM";
}

}   // namespace

SetupSession::SetupSession(SetupServices& services, RegistryStore& registry, SystemFolders folders, QString setupFile,
                           QString tempRoot, int systemLanguageId)
    : services_(services), registry_(registry), folders_(std::move(folders)), setupFile_(std::move(setupFile)),
      tempRoot_(std::move(tempRoot)), systemLanguageId_(systemLanguageId)
{}

SetupSession::~SetupSession() = default;

std::filesystem::path SetupSession::workFolder() const
{
    // Before a package is in use the path is empty, so picturePath yields only the bare name.
    return package_ ? package_->workFolder() : std::filesystem::path();
}

QString SetupSession::picturePath(const char* name) const
{
    return QString::fromStdString((workFolder() / name).string());
}

bool SetupSession::openPackage()
{
    auto package = std::make_unique<PackageReader>(setupFile_.toStdString());
    // usePackage runs only when open succeeds.
    return package->open(tempRoot_.toStdString()) && usePackage(std::move(package));
}

bool SetupSession::usePackage(std::unique_ptr<PackageReader> package)
{
    // The package is kept even when it is rejected, and it is cleaned up at once in that case.
    package_ = std::move(package);
    if (package_->workFolder().empty() || !setupPackageComplete(*package_) ||
        !looksLikeBitmap(picturePath("kxwizard.bmp")) || !looksLikeBitmap(picturePath("kxheader.bmp"))) {
        package_->cleanUp();
        return false;
    }
    script_ = SetupScript::load(QString::fromStdString((workFolder() / kScriptName).string()));
    placeholders_.emplace(folders_, script_->settings(), QFileInfo(setupFile_).absolutePath());
    languages_.emplace(workFolder());
    return true;
}

QString SetupSession::raw(const char* section, int key) const { return language_.text(QLatin1String(section), key); }

QString SetupSession::expand(const QString& s) const { return placeholders_ ? placeholders_->expand(s, entries_) : s; }

QString SetupSession::productTitle() const { return settings().appName + u' ' + settings().appVersion; }

QString SetupSession::programsMenu() const
{
    const Placeholder menu = settings().allUsersMenu ? Placeholder::CommonProgramsMenu : Placeholder::ProgramsMenu;
    // Requires the placeholders that usePackage creates; a missing value gives an empty path.
    return placeholders_->value(menu, entries_).value_or(QString());
}

void SetupSession::chooseLanguage(int index)
{
    // An index outside the list leaves no active language and an empty language file. The licence
    // and readme lookups then pass an empty name.
    active_ = index >= 0 && index < languages_->names().size() ? index : -1;
    language_ = active_ >= 0 ? LanguageFile::load(languages_->pathOf(active_)) : LanguageFile();
}

QString SetupSession::licencePath() const
{
    return licenceFile(workFolder(), active_ >= 0 ? languages_->names()[active_] : QString());
}

QString SetupSession::readmePath() const
{
    return readmeFile(workFolder(), active_ >= 0 ? languages_->names()[active_] : QString());
}

void SetupSession::findEarlierInstallation()
{
    const SetupSettings& s = settings();
    const QString key = QLatin1String(kUninstallKey) + s.appName;
    const auto value = registry_.value(RegistryRoot::LocalMachine, key, QStringLiteral("UninstallString"));
    // Only a string UninstallString counts. The installation folder becomes the folder that holds
    // that uninstaller.
    if (!value || value->type != RegistryValue::Type::String) return;
    previousUninstaller_ = value->text;
    const QString folder = QFileInfo(previousUninstaller_).path();
    entries_.installDir = folder;
    // Only an explicit UpdateInstall=0 leaves the folder open to change.
    const ProfileFile& p = script_->profile();
    const bool keepOpen = p.hasKey(QStringLiteral("Setup"), QStringLiteral("UpdateInstall")) && !s.updateInstall;
    if (keepOpen) return;
    destinationLocked_ = true;
    InstallRecord info;
    if (InstallRecord::load(folder + u'/' + QLatin1String(kUninstallInfoName), info) != InstallRecord::Load::Loaded)
        return;
    QString group = info.general().programGroupDir;
    if (group.isEmpty()) return;
    const QString menu = programsMenu() + u'/';
    const qsizetype at = group.indexOf(menu, 0, Qt::CaseInsensitive);
    // Strips the programs menu prefix wherever it first occurs, ignoring case. For example, with
    // the menu ".../Programs", ".../Programs/Demo" becomes "Demo"; that group then becomes the
    // only choice.
    if (at >= 0) group.remove(at, menu.size());
    groups_ = QStringList{group};
    entries_.programGroup = group;
    groupLocked_ = true;
}

void SetupSession::runCommandsBefore()
{
    // Fields: 0 is the program, 1 the arguments, 2 the window mode, 3 when to run, and 4 is "Yes"
    // for start's last flag. The working folder is the program's folder.
    for (const QStringList& f : script_->items(ItemSection::Commands)) {
        if (f[3] != QLatin1String("Before Installation")) continue;
        const QString program = expand(f[0]);
        services_.start(program, expand(f[1]), QFileInfo(program).path(), windowModeFromField(f[2]),
                        f[4] == QLatin1String("Yes"));
    }
}

StartResult SetupSession::start(InstallHost& host)
{
    const SetupSettings& s = settings();
    const SystemRequirements requirements{*script_, registry_, services_,
                                          [this](const QString& text) { return expand(text); }, productTitle()};
    // Requirements are checked first; failing them ends the setup before any language is chosen.
    if (!requirementsMet(requirements, host)) return StartResult::End;

    chooseLanguage(languages_->initialChoice(s, systemLanguageId_));
    switches_ = PageSwitches::from(s, static_cast<int>(languages_->names().size()));
    entries_.installDir = expand(s.installationPath);

    const QString group = expand(s.programGroup);
    groups_ = QStringList{group};
    // The group is offered as it is and also under each existing subfolder of the programs menu,
    // sorted by name.
    const QStringList subfolders = QDir(programsMenu()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sub : subfolders) groups_ << sub + u'/' + group;
    entries_.programGroup = group;

    findEarlierInstallation();
    // findEarlierInstallation runs after the defaults and overrides them. A requested folder
    // applies only when no earlier installation has locked the destination.
    if (!requestedFolder_.isEmpty() && !destinationLocked_) entries_.installDir = requestedFolder_;
    const QString title = QStringLiteral("Setup - ") + productTitle();
    // An update needs an earlier installation. A plain install over an existing uninstaller warns,
    // starts that uninstaller and pauses for a second.
    if (s.updateInstall && previousUninstaller_.isEmpty()) {
        host.tell({s.appName + QStringLiteral(" is not found on your computer.\r\n\r\nUpdate cannot continue."), title,
                   SetupMessage::Icon::Warning, SetupMessage::Buttons::Ok, false});
        return StartResult::End;
    }
    if (!s.updateInstall && !previousUninstaller_.isEmpty() && QFileInfo(previousUninstaller_).isFile()) {
        host.tell(
            {s.appName + QStringLiteral(" is already installed on your computer.\r\n\r\nIt is strongly recommended "
                                        "to uninstall it before continuing."),
             title, SetupMessage::Icon::Warning, SetupMessage::Buttons::Ok, false});
        services_.start(previousUninstaller_, {}, QFileInfo(previousUninstaller_).path(), WindowMode::Normal, true);
        services_.pause(1000);
    }
    runCommandsBefore();
    const ShortcutBoxes boxes = shortcutBoxes(*script_);
    choices_.desktopVisible = choices_.desktopChecked = boxes.desktop;
    choices_.quickLaunchVisible = choices_.quickLaunchChecked = boxes.quickLaunch;
    return s.silentInstall ? StartResult::Silent : StartResult::ShowWizard;
}

InstallOutcome SetupSession::install(InstallHost& host, bool silent)
{
    // A fresh Installation per call. It normalises entries_.installDir in place, and retry_
    // records a request to go back to the destination page.
    Installation installation({*script_, language_, *placeholders_, *package_, registry_, services_, host});
    const InstallOutcome outcome = installation.run(entries_, choices_, silent);
    errors_ = installation.errors();
    retry_ = outcome == InstallOutcome::RetryDestination;
    return outcome;
}

InstallOutcome SetupSession::installSilently(InstallHost& host)
{
    InstallOutcome outcome = install(host, true);
    // Without a window there is no page to correct the folder on.
    if (outcome == InstallOutcome::RetryDestination) outcome = InstallOutcome::Ended;
    return outcome;
}

bool SetupSession::finish(const Finish& f)
{
    const SetupSettings& s = settings();
    if (f.launch) {
        const QString program = expand(s.launchFileName);
        services_.open(program, QFileInfo(program).path());
    }
    if (f.readme) services_.open(expand(s.viewReadmeFile));
    if (f.custom) services_.open(expand(s.customActionCommand));
    // True only when a restart was asked for and services_.restart() failed.
    return f.restart && !services_.restart();
}

void SetupSession::cleanUp()
{
    if (package_) package_->cleanUp();
}

}   // namespace kx
