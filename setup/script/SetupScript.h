#pragma once
// The setup script "kxsetup.ini": the [Setup] keys with their types and defaults, and
// the item lists whose values are fields separated by "?".
#include "../platform/ProfileFile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kx {

inline constexpr const char* kScriptName = "kxsetup.ini";

struct SetupSettings {
    QString appName, appVersion, companyName, webSite, supportLink;
    bool win9x = true, winNT = true, win2000 = true, winXP = true, winSrv2003 = true, winVista = true;
    bool admin = false, dotNET = false, ie = false;
    QString dotNETVersion = QStringLiteral("1.0"), dotNETLink, ieVersion = QStringLiteral("3.0"), ieLink;
    QString installationPath, mainExecutable;
    bool uninstall = false, showAddRemove = false, visitUninstallPage = false;
    QString uninstallURL;
    bool uninstallForce = false, uninstallRestart = false, update = false;
    QString updateURL;
    bool updateInstall = false, silentInstall = false;
    bool dialogWelcome = false, dialogLicense = false, dialogReadme = false, dialogUserInfo = false;
    bool dialogDestinationFolder = false, dialogProgramGroup = false, dialogReady = false, dialogFinish = false;
    QString defaultLanguage = QStringLiteral("English");
    bool autoDetectLanguage = false;
    bool infoUserName = false, infoCompany = false, infoCustom = false;
    bool infoUserNameReq = false, infoCompanyReq = false, infoCustomReq = false;
    QString infoCustomName;
    bool restartComputer = false;
    bool launchFile = false, launchFileChecked = false;
    QString launchFileName;
    bool viewReadme = false, viewReadmeChecked = false;
    QString viewReadmeFile;
    bool customAction = false, customActionChecked = false;
    QString customActionName, customActionCommand;
    QString programGroup;
    bool allUsersMenu = false;
    int filesCount = 0, filesSize = 0;
    // Not in the key table of the script, but read by the licence page.
    bool acceptAgreement = false;

    bool operator==(const SetupSettings&) const = default;
};

enum class ItemSection { Shortcuts, Registry, Ini, Extensions, Others, Commands };

// A [Files] entry; the first four fields.
struct FileEntry {
    QString destination;
    uint64_t cabinetSize = 0;
    QString whenExists;
    QString uninstall;
};

// Splits an item value at every "?"; empty fields count.
QStringList splitFields(const QString& value);

class SetupScript {
public:
    explicit SetupScript(ProfileFile profile);
    static SetupScript load(const QString& path);

    const SetupSettings& settings() const { return settings_; }
    const ProfileFile& profile() const { return profile_; }

    // Items in file order with the field count their section needs; others are left out.
    // [Commands] items need at least five fields and are cut to five.
    std::vector<QStringList> items(ItemSection section) const;
    // Entry `index` of [Files]; nothing when it has fewer than four fields or its size is
    // not a decimal number, which the setup treats as a corrupted package.
    std::optional<FileEntry> fileEntry(int index) const;

private:
    ProfileFile profile_;
    SetupSettings settings_;
};

}   // namespace kx
