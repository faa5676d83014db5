/*
 * Reads the [Setup] section into SetupSettings and gives access to the item sections. The
 * constructor walks three tables of key names and member pointers, one per value type, so it needs
 * no code per key. Each field's initial value is passed to the reader as the fallback. items() and
 * fileEntry() read the stored profile on each call and split values at "?".
 */
#include "SetupScript.h"

#include <utility>

namespace kx {
namespace {

// Section holding every SetupSettings key.
const QString kSetup = QStringLiteral("Setup");

using S = SetupSettings;

struct TextKey {
    const char* name;
    QString S::*field;
};
struct FlagKey {
    const char* name;
    bool S::*field;
};
struct NumberKey {
    const char* name;
    int S::*field;
};

constexpr TextKey kTexts[] = {
    {"AppName", &S::appName},
    {"AppVersion", &S::appVersion},
    {"CompanyName", &S::companyName},
    {"WebSite", &S::webSite},
    {"SupportLink", &S::supportLink},
    {"dotNETVersion", &S::dotNETVersion},
    {"dotNETLink", &S::dotNETLink},
    {"IEVersion", &S::ieVersion},
    {"IELink", &S::ieLink},
    {"InstallationPath", &S::installationPath},
    {"MainExecutable", &S::mainExecutable},
    {"UninstallURL", &S::uninstallURL},
    {"UpdateURL", &S::updateURL},
    {"DefaultLanguage", &S::defaultLanguage},
    {"InfoCustomName", &S::infoCustomName},
    {"LaunchFileName", &S::launchFileName},
    {"ViewReadmeFile", &S::viewReadmeFile},
    {"CustomActionName", &S::customActionName},
    {"CustomActionCommand", &S::customActionCommand},
    {"ProgramGroup", &S::programGroup},
};

constexpr FlagKey kFlags[] = {
    {"Win9x", &S::win9x},
    {"WinNT", &S::winNT},
    {"Win2000", &S::win2000},
    {"WinXP", &S::winXP},
    {"WinSrv2003", &S::winSrv2003},
    {"WinVista", &S::winVista},
    {"Admin", &S::admin},
    {"dotNET", &S::dotNET},
    {"IE", &S::ie},
    {"Uninstall", &S::uninstall},
    {"ShowAddRemove", &S::showAddRemove},
    {"VisitUninstallPage", &S::visitUninstallPage},
    {"UninstallForce", &S::uninstallForce},
    {"UninstallRestart", &S::uninstallRestart},
    {"Update", &S::update},
    {"UpdateInstall", &S::updateInstall},
    {"SilentInstall", &S::silentInstall},
    {"DialogWelcome", &S::dialogWelcome},
    {"DialogLicense", &S::dialogLicense},
    {"DialogReadme", &S::dialogReadme},
    {"DialogUserInfo", &S::dialogUserInfo},
    {"DialogDestinationFolder", &S::dialogDestinationFolder},
    {"DialogProgramGroup", &S::dialogProgramGroup},
    {"DialogReady", &S::dialogReady},
    {"DialogFinish", &S::dialogFinish},
    {"AutoDetectLanguage", &S::autoDetectLanguage},
    {"InfoUserName", &S::infoUserName},
    {"InfoCompany", &S::infoCompany},
    {"InfoCustom", &S::infoCustom},
    {"InfoUserNameReq", &S::infoUserNameReq},
    {"InfoCompanyReq", &S::infoCompanyReq},
    {"InfoCustomReq", &S::infoCustomReq},
    {"RestartComputer", &S::restartComputer},
    {"LaunchFile", &S::launchFile},
    {"LaunchFileChecked", &S::launchFileChecked},
    {"ViewReadme", &S::viewReadme},
    {"ViewReadmeChecked", &S::viewReadmeChecked},
    {"CustomAction", &S::customAction},
    {"CustomActionChecked", &S::customActionChecked},
    {"AllUsersMenu", &S::allUsersMenu},
    {"AcceptAgreement", &S::acceptAgreement},
};

constexpr NumberKey kNumbers[] = {{"FilesCount", &S::filesCount}, {"FilesSize", &S::filesSize}};

// fields is the required field count; with atLeast, longer values are also accepted and cut to
// that count.
struct ItemRule {
    const char* section;
    qsizetype fields;
    bool atLeast;
};

// Indexed by ItemSection, so the rows must stay in that enum's order; Ini reads the section "INI".
constexpr ItemRule kItemRules[] = {
    {"Shortcuts", 8, false},  {"Registry", 7, false}, {"INI", 6, false},
    {"Extensions", 5, false}, {"Others", 2, false},   {"Commands", 5, true},
};

std::optional<uint64_t> decimal(const QString& text)
{
    // At most 18 digits keep the value below 10^18, well inside uint64_t, so the loop cannot
    // overflow; empty text gives nothing.
    if (text.isEmpty() || text.size() > 18) return std::nullopt;
    uint64_t value = 0;
    for (QChar c : text) {
        // Signs, spaces and every other non-digit make the number invalid.
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

}   // namespace

QStringList splitFields(const QString& value) { return value.split(u'?'); }

SetupScript::SetupScript(ProfileFile profile) : profile_(std::move(profile))
{
    for (const auto& [name, field] : kTexts)
        settings_.*field = profile_.readString(kSetup, QLatin1String(name), settings_.*field);
    for (const auto& [name, field] : kFlags)
        settings_.*field = profile_.readBool(kSetup, QLatin1String(name), settings_.*field);
    for (const auto& [name, field] : kNumbers)
        settings_.*field = profile_.readInteger(kSetup, QLatin1String(name), settings_.*field);
}

SetupScript SetupScript::load(const QString& path) { return SetupScript(ProfileFile::load(path)); }

std::vector<QStringList> SetupScript::items(ItemSection section) const
{
    const ItemRule& rule = kItemRules[static_cast<size_t>(section)];
    const QString name = QLatin1String(rule.section);
    std::vector<QStringList> result;
    // Items follow the order profile_.keys gives; the key names themselves are not checked.
    for (const QString& key : profile_.keys(name)) {
        QStringList fields = splitFields(profile_.readString(name, key));
        // Example for Others (two fields): "a?b" is kept, while "a" and "a?b?c" are left out; a
        // Commands value with seven fields keeps its first five.
        if (fields.size() == rule.fields || (rule.atLeast && fields.size() > rule.fields))
            result.push_back(fields.mid(0, rule.fields));
    }
    return result;
}

std::optional<FileEntry> SetupScript::fileEntry(int index) const
{
    // [Files] keys are the plain decimal index, so index 0 reads key "0".
    const QStringList fields = splitFields(profile_.readString(QStringLiteral("Files"), QString::number(index)));
    if (fields.size() < 4) return std::nullopt;
    const auto size = decimal(fields[1]);
    if (!size) return std::nullopt;
    // Fields after the fourth are ignored.
    return FileEntry{fields[0], *size, fields[2], fields[3]};
}

}   // namespace kx
