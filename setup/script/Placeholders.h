#pragma once
// Placeholders such as "<InstallDir>" in script and language texts, expanded in a fixed
// order without regard to letter case; "<#>" becomes a line break (CR LF).
#include "../platform/SystemFolders.h"
#include "SetupScript.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace kx {

enum class Placeholder {
    ProgramFiles,
    CommonFiles,
    WindowsDir,
    SystemDir,
    TempDir,
    FontsDir,
    MyDocuments,
    SystemDrive,
    CurrentDir,
    InstallDir,
    SentTo,
    Favorites,
    CommonFavorites,
    Templates,
    AppData,
    LocalSettings,
    UserProfile,
    Desktop,
    StartMenu,
    ProgramsMenu,
    StartUp,
    CommonDesktop,
    CommonStartMenu,
    CommonProgramsMenu,
    CommonStartUp,
    ProgramGroup,
    QuickLaunch,
    AppName,
    AppVersion,
    CompanyName,
    WebSite,
    SupportLink,
    UserName,
    UserCompany,
    Date,
    LocalAppData,
    CommonAppData,
    CommonMyDocuments,
    CommonTemplates,
    AllUserProfile,
    CustomUserInfo,
    Count
};

QString placeholderName(Placeholder p);

// The value of a placeholder, or nothing when it cannot be worked out (the name stays).
using PlaceholderValues = std::function<std::optional<QString>(Placeholder)>;

QString expandPlaceholders(QString text, const PlaceholderValues& values);

// What the user has entered in the wizard at the moment of expansion.
struct WizardEntries {
    QString installDir;
    QString programGroup;
    QString userName;
    QString userCompany;
    QString customUserInfo;
};

// The placeholder values of a running setup: system folders, script keys, wizard entries.
class SetupPlaceholders {
public:
    SetupPlaceholders(SystemFolders folders, SetupSettings settings, QString setupFolder,
                      std::function<QDate()> today = &QDate::currentDate);

    std::optional<QString> value(Placeholder p, const WizardEntries& entries) const;
    QString expand(const QString& text, const WizardEntries& entries) const;

private:
    std::optional<QString> folder(SystemFolder f) const { return folders_.path(f); }

    SystemFolders folders_;
    SetupSettings settings_;
    QString setupFolder_;
    std::function<QDate()> today_;
};

}   // namespace kx
