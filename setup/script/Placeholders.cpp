/*
 * Expands placeholder names in text. expandPlaceholders walks the name table in Placeholder order
 * and asks a value callback for each name found in the text. SetupPlaceholders supplies that
 * callback. It draws on SystemFolders for folders, SetupSettings for script keys, the
 * WizardEntries of the moment and an injectable clock for the date.
 */
#include "Placeholders.h"

#include <QLocale>

#include <array>

namespace kx {
namespace {

// Indexed by Placeholder, so the names must stay in the enum's order; Count sets the array size.
constexpr std::array<const char*, static_cast<size_t>(Placeholder::Count)> kNames = {
    "<ProgramFiles>",  "<CommonFiles>",   "<WindowsDir>",        "<SystemDir>",          "<TempDir>",
    "<FontsDir>",      "<MyDocuments>",   "<SystemDrive>",       "<CurrentDir>",         "<InstallDir>",
    "<SentTo>",        "<Favorites>",     "<CommonFavorites>",   "<Templates>",          "<AppData>",
    "<LocalSettings>", "<UserProfile>",   "<Desktop>",           "<StartMenu>",          "<ProgramsMenu>",
    "<StartUp>",       "<CommonDesktop>", "<CommonStartMenu>",   "<CommonProgramsMenu>", "<CommonStartUp>",
    "<ProgramGroup>",  "<QuickLaunch>",   "<AppName>",           "<AppVersion>",         "<CompanyName>",
    "<WebSite>",       "<SupportLink>",   "<UserName>",          "<UserCompany>",        "<Date>",
    "<LocalAppData>",  "<CommonAppData>", "<CommonMyDocuments>", "<CommonTemplates>",    "<AllUserProfile>",
    "<CustomUserInfo>"};

QString withoutTrailingSeparator(QString value)
{
    // Only one separator is removed: "/opt//" becomes "/opt/".
    if (value.endsWith(u'\\') || value.endsWith(u'/')) value.chop(1);
    return value;
}

std::optional<QString> parentOf(const std::optional<QString>& folder)
{
    if (!folder) return std::nullopt;
    // Cuts at the last slash after dropping a trailing one: "/home/ann/.local/" gives "/home/ann".
    // A path without any slash gives nothing, and "/opt" gives the empty string.
    const qsizetype cut = withoutTrailingSeparator(*folder).lastIndexOf(u'/');
    if (cut < 0) return std::nullopt;
    return folder->left(cut);
}

}   // namespace

QString placeholderName(Placeholder p) { return QLatin1String(kNames[static_cast<size_t>(p)]); }

QString expandPlaceholders(QString text, const PlaceholderValues& values)
{
    for (size_t i = 0; i < kNames.size(); ++i) {
        const QString name = QLatin1String(kNames[i]);
        // The case-insensitive presence test skips the callback for absent names, so folders and
        // the date are worked out only when the text uses them.
        if (!text.contains(name, Qt::CaseInsensitive)) continue;
        // Names are replaced in table order, so a later name that an earlier value brought in is
        // expanded too; a callback that gives nothing leaves the name in place.
        if (const auto value = values(static_cast<Placeholder>(i)))
            text.replace(name, withoutTrailingSeparator(*value), Qt::CaseInsensitive);
    }
    // Done last, so a "<#>" brought in by any value also becomes CR LF.
    return text.replace(QStringLiteral("<#>"), QStringLiteral("\r\n"));
}

SetupPlaceholders::SetupPlaceholders(SystemFolders folders, SetupSettings settings, QString setupFolder,
                                     std::function<QDate()> today)
    : folders_(std::move(folders)), settings_(std::move(settings)), setupFolder_(std::move(setupFolder)),
      today_(std::move(today))
{}

QString SetupPlaceholders::expand(const QString& text, const WizardEntries& entries) const
{
    // The lambda holds entries by reference and is used only during this call.
    return expandPlaceholders(text, [&](Placeholder p) { return value(p, entries); });
}

std::optional<QString> SetupPlaceholders::value(Placeholder p, const WizardEntries& entries) const
{
    switch (p) {
    case Placeholder::ProgramFiles: return folder(SystemFolder::ProgramFiles);
    case Placeholder::CommonFiles: return folder(SystemFolder::CommonFiles);
    case Placeholder::WindowsDir: return folder(SystemFolder::Windows);
    case Placeholder::SystemDir: return folder(SystemFolder::System);
    case Placeholder::TempDir: return folder(SystemFolder::Temp);
    case Placeholder::FontsDir: return folder(SystemFolder::Fonts);
    case Placeholder::MyDocuments: return folder(SystemFolder::MyDocuments);
    // Linux has one root instead of drives: the drive of every path is the empty prefix.
    case Placeholder::SystemDrive: return QString();
    case Placeholder::CurrentDir: return setupFolder_;
    case Placeholder::InstallDir: return entries.installDir;
    case Placeholder::SentTo: return folder(SystemFolder::SendTo);
    case Placeholder::Favorites: return folder(SystemFolder::Favorites);
    case Placeholder::CommonFavorites: return folder(SystemFolder::CommonFavorites);
    case Placeholder::Templates: return folder(SystemFolder::Templates);
    case Placeholder::AppData: return folder(SystemFolder::AppData);
    case Placeholder::LocalSettings: return folder(SystemFolder::LocalSettings);
    // The parent of LocalSettings (home + "/.local") is the home folder itself.
    case Placeholder::UserProfile: return parentOf(folder(SystemFolder::LocalSettings));
    case Placeholder::Desktop: return folder(SystemFolder::Desktop);
    case Placeholder::StartMenu: return folder(SystemFolder::StartMenu);
    case Placeholder::ProgramsMenu: return folder(SystemFolder::ProgramsMenu);
    case Placeholder::StartUp: return folder(SystemFolder::StartUp);
    case Placeholder::CommonDesktop: return folder(SystemFolder::CommonDesktop);
    case Placeholder::CommonStartMenu: return folder(SystemFolder::CommonStartMenu);
    case Placeholder::CommonProgramsMenu: return folder(SystemFolder::CommonProgramsMenu);
    case Placeholder::CommonStartUp: return folder(SystemFolder::CommonStartUp);
    case Placeholder::ProgramGroup: {
        // AllUsersMenu picks the system-wide or the user's menu folder; group MyApp in the user
        // case gives <data home>/applications/MyApp, and an empty group leaves a trailing slash
        // that expansion later drops.
        const auto menu =
            folder(settings_.allUsersMenu ? SystemFolder::CommonProgramsMenu : SystemFolder::ProgramsMenu);
        if (!menu) return std::nullopt;
        return *menu + u'/' + entries.programGroup;
    }
    case Placeholder::QuickLaunch: return folder(SystemFolder::QuickLaunch);
    case Placeholder::AppName: return settings_.appName;
    case Placeholder::AppVersion: return settings_.appVersion;
    case Placeholder::CompanyName: return settings_.companyName;
    case Placeholder::WebSite: return settings_.webSite;
    case Placeholder::SupportLink: return settings_.supportLink;
    case Placeholder::UserName: return entries.userName;
    case Placeholder::UserCompany: return entries.userCompany;
    // The date today_ returns, in the system locale's short format.
    case Placeholder::Date: return QLocale::system().toString(today_(), QLocale::ShortFormat);
    case Placeholder::LocalAppData: return folder(SystemFolder::LocalAppData);
    case Placeholder::CommonAppData: return folder(SystemFolder::CommonAppData);
    case Placeholder::CommonMyDocuments: return folder(SystemFolder::CommonMyDocuments);
    case Placeholder::CommonTemplates: return folder(SystemFolder::CommonTemplates);
    // The parent of CommonAppData (/usr/local/share), so /usr/local.
    case Placeholder::AllUserProfile: return parentOf(folder(SystemFolder::CommonAppData));
    case Placeholder::CustomUserInfo: return entries.customUserInfo;
    // Count is not a placeholder and falls through to nothing.
    case Placeholder::Count: break;
    }
    return std::nullopt;
}

}   // namespace kx
