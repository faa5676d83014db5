/*
 * Checks how a setup script and its companion data are read. SetupScript turns a parsed
 * ProfileFile into SetupSettings, '?'-separated item lists and file entries. expandPlaceholders
 * and SetupPlaceholders replace <Name> markers with folder, script and wizard values, and
 * windowsLanguageId maps locale names to Windows language ids. LanguageList and LanguageFile find
 * and read .lng files. Tables of member pointers let a single loop check each [Setup] key's
 * default and the field it fills. The last fixture checks the files shipped in KX_SETUP_DATA_DIR.
 */
#include "script/SetupScript.h"
#include "SetupTestSupport.h"
#include "platform/SystemLanguage.h"
#include "script/Languages.h"
#include "script/Placeholders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QRegularExpression>

namespace kx {
namespace {

// Builds a script straight from profile text, with no file on disk.
SetupScript scriptOf(const QByteArray& text) { return SetupScript(ProfileFile::parse(text)); }

// Flags, texts and numbers each keep their default when the key is missing or its text is
// unusable.
TEST(SetupScript, KeysHaveTheirTypesAndDefaults)
{
    // An empty script leaves every setting at its default.
    const SetupSettings d = scriptOf("").settings();
    EXPECT_TRUE(d.win9x && d.winVista);
    EXPECT_FALSE(d.admin || d.uninstall || d.dialogWelcome || d.autoDetectLanguage);
    EXPECT_EQ(d.dotNETVersion, "1.0");
    EXPECT_EQ(d.ieVersion, "3.0");
    EXPECT_EQ(d.defaultLanguage, "English");
    EXPECT_EQ(d.filesCount, 0);

    // Section and key names match ignoring case, and unknown keys are ignored. An empty
    // DefaultLanguage stays empty instead of taking the default "English".
    const SetupSettings s = scriptOf("[setup]\r\nappname=Talvane\r\nWinXP=0\r\nAdmin=yes\r\nUninstall=2\r\n"
                                     "FilesCount=3x\r\nFilesSize=9312256\r\nDefaultLanguage=\r\nUnknownKey=1\r\n")
                                .settings();
    EXPECT_EQ(s.appName, "Talvane");
    EXPECT_FALSE(s.winXP);
    EXPECT_FALSE(s.admin);   // not a number: the default
    // Any nonzero number counts as true, here 2.
    EXPECT_TRUE(s.uninstall);
    // 3x is not a number, so the default 0 stays.
    EXPECT_EQ(s.filesCount, 0);
    EXPECT_EQ(s.filesSize, 9312256);
    EXPECT_EQ(s.defaultLanguage, "");
}

using S = SetupSettings;
// Pairs a key name with a pointer to the member it fills and that member's default, so the loops
// can read and set any field through settings.*field.
struct FlagKey {
    const char* name;
    bool S::*field;
    bool byDefault;
};
struct TextKey {
    const char* name;
    QString S::*field;
    const char* byDefault;
};
struct NumberKey {
    const char* name;
    int S::*field;
    int byDefault;
};

// Every key of [Setup] with the default it must have when missing.
const FlagKey kFlagKeys[] = {
    {"Win9x", &S::win9x, true},
    {"WinNT", &S::winNT, true},
    {"Win2000", &S::win2000, true},
    {"WinXP", &S::winXP, true},
    {"WinSrv2003", &S::winSrv2003, true},
    {"WinVista", &S::winVista, true},
    {"Admin", &S::admin, false},
    {"dotNET", &S::dotNET, false},
    {"IE", &S::ie, false},
    {"Uninstall", &S::uninstall, false},
    {"ShowAddRemove", &S::showAddRemove, false},
    {"VisitUninstallPage", &S::visitUninstallPage, false},
    {"UninstallForce", &S::uninstallForce, false},
    {"UninstallRestart", &S::uninstallRestart, false},
    {"Update", &S::update, false},
    {"UpdateInstall", &S::updateInstall, false},
    {"SilentInstall", &S::silentInstall, false},
    {"DialogWelcome", &S::dialogWelcome, false},
    {"DialogLicense", &S::dialogLicense, false},
    {"DialogReadme", &S::dialogReadme, false},
    {"DialogUserInfo", &S::dialogUserInfo, false},
    {"DialogDestinationFolder", &S::dialogDestinationFolder, false},
    {"DialogProgramGroup", &S::dialogProgramGroup, false},
    {"DialogReady", &S::dialogReady, false},
    {"DialogFinish", &S::dialogFinish, false},
    {"AutoDetectLanguage", &S::autoDetectLanguage, false},
    {"InfoUserName", &S::infoUserName, false},
    {"InfoCompany", &S::infoCompany, false},
    {"InfoCustom", &S::infoCustom, false},
    {"InfoUserNameReq", &S::infoUserNameReq, false},
    {"InfoCompanyReq", &S::infoCompanyReq, false},
    {"InfoCustomReq", &S::infoCustomReq, false},
    {"RestartComputer", &S::restartComputer, false},
    {"LaunchFile", &S::launchFile, false},
    {"LaunchFileChecked", &S::launchFileChecked, false},
    {"ViewReadme", &S::viewReadme, false},
    {"ViewReadmeChecked", &S::viewReadmeChecked, false},
    {"CustomAction", &S::customAction, false},
    {"CustomActionChecked", &S::customActionChecked, false},
    {"AllUsersMenu", &S::allUsersMenu, false},
    {"AcceptAgreement", &S::acceptAgreement, false},
};
const TextKey kTextKeys[] = {
    {"AppName", &S::appName, ""},
    {"AppVersion", &S::appVersion, ""},
    {"CompanyName", &S::companyName, ""},
    {"WebSite", &S::webSite, ""},
    {"SupportLink", &S::supportLink, ""},
    {"dotNETVersion", &S::dotNETVersion, "1.0"},
    {"dotNETLink", &S::dotNETLink, ""},
    {"IEVersion", &S::ieVersion, "3.0"},
    {"IELink", &S::ieLink, ""},
    {"InstallationPath", &S::installationPath, ""},
    {"MainExecutable", &S::mainExecutable, ""},
    {"UninstallURL", &S::uninstallURL, ""},
    {"UpdateURL", &S::updateURL, ""},
    {"DefaultLanguage", &S::defaultLanguage, "English"},
    {"InfoCustomName", &S::infoCustomName, ""},
    {"LaunchFileName", &S::launchFileName, ""},
    {"ViewReadmeFile", &S::viewReadmeFile, ""},
    {"CustomActionName", &S::customActionName, ""},
    {"CustomActionCommand", &S::customActionCommand, ""},
    {"ProgramGroup", &S::programGroup, ""},
};
// Both counts default to 0.
const NumberKey kNumberKeys[] = {{"FilesCount", &S::filesCount, 0}, {"FilesSize", &S::filesSize, 0}};

// Each key alone, set to a value other than its default, must change its own field and
// no other; missing, every key has its default.
TEST(SetupScript, EveryKeyReadsIntoItsOwnFieldWithItsDefault)
{
    // Checks that each field starts at its table default.
    const S defaults = scriptOf("").settings();
    for (const auto& k : kFlagKeys) EXPECT_EQ(defaults.*k.field, k.byDefault) << k.name;
    for (const auto& k : kTextKeys) EXPECT_EQ(defaults.*k.field, QString(k.byDefault)) << k.name;
    for (const auto& k : kNumberKeys) EXPECT_EQ(defaults.*k.field, k.byDefault) << k.name;

    // Builds a script holding one key; Latin-1 is enough because every test value is ASCII.
    const auto readAlone = [](const char* name, const QString& value) {
        return scriptOf(QStringLiteral("[Setup]\r\n%1=%2\r\n").arg(QLatin1String(name), value).toLatin1()).settings();
    };
    for (const auto& k : kFlagKeys) {
        S expected = defaults;
        // The flag is flipped from its default by writing 0 or 1. Comparing whole structs then
        // shows that the key reached this field and that no other field moved.
        expected.*k.field = !k.byDefault;
        EXPECT_TRUE(readAlone(k.name, k.byDefault ? "0" : "1") == expected) << k.name;
    }
    for (const auto& k : kTextKeys) {
        S expected = defaults;
        // The expected text names its own key, so a key read into the wrong text field would not
        // match.
        expected.*k.field = QStringLiteral("value of ") + QLatin1String(k.name);
        EXPECT_TRUE(readAlone(k.name, expected.*k.field) == expected) << k.name;
    }
    // Each number key gets its own value: 4097 for FilesCount and 4098 for FilesSize.
    int number = 4096;
    for (const auto& k : kNumberKeys) {
        S expected = defaults;
        expected.*k.field = ++number;
        EXPECT_TRUE(readAlone(k.name, QString::number(number)) == expected) << k.name;
    }
}

// Each item section needs a set number of '?'-separated fields; empty fields count, and entries of
// the wrong shape are dropped.
TEST(SetupScript, ItemsNeedTheirFieldCount)
{
    // Shortcuts need exactly 8 fields: z and w have 8, y has 3 and x has 9, so two remain, in file
    // order. Commands need at least 5 and are cut to 5, so entry 0 keeps 5 of its 7 fields, entry
    // 1 with 4 is dropped, and entry 2 becomes the second item.
    const SetupScript script =
        scriptOf("[Shortcuts]\r\nz=a?b???e?f?g?h\r\ny=a?b?c\r\nx=a?b?c?d?e?f?g?h?i\r\nw=p???????\r\n"
                 "[Others]\r\n0=Font?/f.ttf\r\n1=Font\r\n"
                 "[Commands]\r\n0=p?a?Hide?After Installation?Yes?extra?more\r\n1=p?a?Hide?When\r\n2=p?a?Normal?Before "
                 "Installation?No\r\n"
                 "[Registry]\r\n0=HKEY_CURRENT_USER?Software\\K?V?string?d?Yes?Yes\r\n");
    const auto shortcuts = script.items(ItemSection::Shortcuts);
    ASSERT_EQ(shortcuts.size(), 2u);
    EXPECT_EQ(shortcuts[0][7], "h");
    EXPECT_EQ(shortcuts[1], (QStringList{"p", "", "", "", "", "", "", ""}));
    // In Others, the two-field entry stays and the bare name is dropped.
    EXPECT_EQ(script.items(ItemSection::Others).size(), 1u);
    const auto commands = script.items(ItemSection::Commands);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].size(), 5);
    EXPECT_EQ(commands[1][3], "Before Installation");
    EXPECT_EQ(script.items(ItemSection::Registry).at(0)[3], "string");
    // A section that is missing from the script gives an empty list.
    EXPECT_TRUE(script.items(ItemSection::Extensions).empty());
}

// A file entry is destination?size?whenExists?uninstall, and any extra field is ignored.
TEST(SetupScript, FileEntriesNeedFourFieldsAndADecimalSize)
{
    // FilesCount is 6, so indexes 4 and 5 are in range; entry 4 fails on its size and entry 5 on
    // having no line at all.
    const SetupScript script =
        scriptOf("[Setup]\r\nFilesCount=6\r\n[Files]\r\n0=<InstallDir>/a?2090769?Overwrite?Yes?x\r\n"
                 "1=/b?0?Skip?No\r\n2=/c?12?Ask\r\n3=/d?-5?Ask?Yes\r\n4=/e?$10?Ask?Yes\r\n");
    const auto first = script.fileEntry(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->destination, "<InstallDir>/a");
    EXPECT_EQ(first->cabinetSize, 2090769u);
    EXPECT_EQ(first->whenExists, "Overwrite");
    EXPECT_EQ(first->uninstall, "Yes");
    EXPECT_EQ(script.fileEntry(1)->cabinetSize, 0u);
    // Entry 2 has three fields, entry 3 a negative size, entry 4 a hex size, and entry 5 does not
    // exist.
    for (int bad : {2, 3, 4, 5}) EXPECT_FALSE(script.fileEntry(bad)) << bad;
}

TEST(Placeholders, ExpandInTableOrderWithoutRegardToCase)
{
    // A marker whose value is nullopt stays as written, while an empty QString removes it.
    const auto values = [](Placeholder p) -> std::optional<QString> {
        switch (p) {
        case Placeholder::InstallDir: return QString("/opt/TZ/");
        case Placeholder::AppName: return QString("<AppVersion>");   // expanded again: it comes later
        case Placeholder::AppVersion: return QString("1.0");
        case Placeholder::UserName: return QString();
        default: return std::nullopt;
        }
    };
    // Marker names match ignoring case, and both occurrences lose the value's trailing slash, so
    // /opt/TZ/ comes out as /opt/TZ.
    EXPECT_EQ(expandPlaceholders("<installdir>\\x <INSTALLDIR>", values), "/opt/TZ\\x /opt/TZ");
    // AppName is replaced before AppVersion, so the <AppVersion> it brings in is replaced as well,
    // giving 1.0.
    EXPECT_EQ(expandPlaceholders("<AppName>", values), "1.0");
    EXPECT_EQ(expandPlaceholders("[<UserName>]", values), "[]");
    EXPECT_EQ(expandPlaceholders("<Desktop>/a <Unknown>", values), "<Desktop>/a <Unknown>");
    // Each <#> becomes a CRLF line break.
    EXPECT_EQ(expandPlaceholders("a<#><#>b<#>", values), "a\r\n\r\nb\r\n");
    EXPECT_EQ(placeholderName(Placeholder::CustomUserInfo), "<CustomUserInfo>");
}

TEST(Placeholders, SetupValuesComeFromTheLinuxFoldersScriptAndWizard)
{
    // The home folder, then whether the user is a superuser, then the temp, desktop, documents,
    // templates, data and config folders, as the expectations below use them.
    SystemFolders::Environment env{"/home/ann",
                                   false,
                                   "/tmp",
                                   "/home/ann/Desktop",
                                   "/home/ann/Documents",
                                   "/home/ann/Templates",
                                   "/home/ann/.local/share",
                                   "/home/ann/.config"};
    SetupSettings settings;
    settings.appName = "Talvane";
    settings.appVersion = "1.0";
    // The wizard's answers. The install folder's trailing backslash is dropped on expansion.
    const WizardEntries entries{"/home/ann/.local/opt/Talvane\\", "Talvane Group", "Ann", "Acme", "42"};
    // The date function fixes the date for <Date>, so expansion never depends on the clock.
    const SetupPlaceholders user(SystemFolders(env), settings, "/media/cd", [] { return QDate(2009, 1, 31); });
    struct Case {
        const char* text;
        QString expected;
    };
    // For a normal user, ProgramFiles becomes .local/opt under the home folder, and ProgramGroup
    // becomes a folder in the data folder's applications. Windows system folders become fixed
    // paths such as /usr, /usr/lib and /etc.
    const Case cases[] = {
        {"<ProgramFiles>/<AppName> <AppVersion>", "/home/ann/.local/opt/Talvane 1.0"},
        {"<InstallDir>\\talvane", "/home/ann/.local/opt/Talvane\\talvane"},
        {"<ProgramGroup>/a.desktop", "/home/ann/.local/share/applications/Talvane Group/a.desktop"},
        {"<SystemDrive>/etc", "/etc"},
        {"<WindowsDir>|<SystemDir>|<TempDir>|<CurrentDir>", "/usr|/usr/lib|/tmp|/media/cd"},
        {"<UserProfile>|<LocalSettings>|<AppData>", "/home/ann|/home/ann/.local|/home/ann/.config"},
        {"<Desktop>|<MyDocuments>|<Templates>", "/home/ann/Desktop|/home/ann/Documents|/home/ann/Templates"},
        {"<StartUp>|<QuickLaunch>", "/home/ann/.config/autostart|/home/ann/.local/share/kxsetup/Quick Launch"},
        {"<CommonProgramsMenu>|<AllUserProfile>", "/usr/local/share/applications|/usr/local"},
        {"<UserName>@<UserCompany>:<CustomUserInfo>", "Ann@Acme:42"},
    };
    for (const Case& c : cases) EXPECT_EQ(user.expand(c.text, entries), c.expected) << c.text;

    // With allUsersMenu set and a superuser, ProgramFiles becomes /opt and the program group moves
    // under /usr/local/share/applications.
    settings.allUsersMenu = true;
    env.superUser = true;
    const SetupPlaceholders root(SystemFolders(env), settings, "/media/cd");
    EXPECT_EQ(root.expand("<ProgramFiles>|<ProgramGroup>", entries),
              "/opt|/usr/local/share/applications/Talvane Group");

    // With an empty environment, markers that need the home folder stay as written, while
    // WindowsDir keeps its fixed /usr.
    env = {};
    const SetupPlaceholders homeless(SystemFolders(env), settings, "/media/cd");
    EXPECT_EQ(homeless.expand("<Desktop>|<UserProfile>|<WindowsDir>", entries), "<Desktop>|<UserProfile>|/usr");
}

// "<Date>" is the system's short date. The locale comes from the environment, so CTest
// runs this once more under each locale of the table; in other runs it has nothing to check.
TEST(SystemLocaleDate, IsTheShortFormOfTheSystemsLocale)
{
    // The same date, 1 February 2009, in each locale's short form: day first with dots for de_DE,
    // month first for en_US.
    const std::pair<const char*, const char*> expected[] = {{"de_DE", "01.02.09"}, {"en_US", "2/1/09"}};
    const QString locale = QLocale::system().name();
    const auto it = std::find_if(std::begin(expected), std::end(expected),
                                 [&](const auto& e) { return locale == QLatin1String(e.first); });
    // A locale that is not in the table skips the test instead of failing it.
    if (it == std::end(expected)) GTEST_SKIP() << "no expectation for the locale " << locale.toStdString();
    const SetupPlaceholders placeholders(SystemFolders({}), SetupSettings{}, "/media/cd",
                                         [] { return QDate(2009, 2, 1); });
    EXPECT_EQ(placeholders.expand("<date>", {}), QString::fromLatin1(it->second));
}

TEST(SystemLanguage, LinuxLocalesBecomeWindowsIdentifiers)
{
    struct Case {
        const char* locale;
        int id;
    };
    // Only the language part decides the id, whatever the country, encoding or @modifier, and a
    // bare ES works too. pt, C, POSIX and an empty name give 0.
    const Case cases[] = {
        {"en_US.UTF-8", 1033},  {"en_GB", 1033}, {"fr_CA.UTF-8", 1036}, {"de_AT@euro", 1031}, {"it_IT", 1040},
        {"ru_RU.CP1251", 1049}, {"es_MX", 1034}, {"ES", 1034},          {"pt_BR", 0},         {"C", 0},
        {"POSIX", 0},           {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(windowsLanguageId(c.locale), c.id) << c.locale;
}

class LanguageListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writes .lng files with extensions in both cases, a French file that keeps its id under
        // [LngID] instead of [Info], and a Russian one with Cyrillic text. The non-language files
        // include the licence files that licenceFile looks for.
        test::writeFile(dir / "German.lng", "[Info]\r\nid=1031\r\n");
        test::writeFile(dir / "english.LNG", "[Info]\r\nid=1033\r\n");
        test::writeFile(dir / "Russian.lng",
                        "[Info]\r\nid=1049\r\n[Title]\r\n0=\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0\r\n");
        test::writeFile(dir / "French.lng", "[LngID]\r\nid=1036\r\n");
        test::writeFile(dir / "notes.txt", "");
        test::writeFile(dir / "LEnglish.rtf", "");
        test::writeFile(dir / "L(Default).rtf", "");
    }
    test::ScratchDir dir;
};

TEST_F(LanguageListTest, ListsLanguageFilesAndChoosesTheStartLanguage)
{
    const LanguageList list(dir.path());
    // Only .lng files are listed, under their file names, and sorted without regard to case, so
    // english comes first.
    EXPECT_EQ(list.names(), (QStringList{"english", "French", "German", "Russian"}));
    SetupSettings s;
    EXPECT_EQ(list.initialChoice(s, 1049), -1);   // "English" is not "english"
    s.defaultLanguage = "German";
    // DefaultLanguage must match a listed name exactly; German is at index 2.
    EXPECT_EQ(list.initialChoice(s, 1049), 2);
    s.autoDetectLanguage = true;
    // With auto-detection on, id 1049 picks Russian at index 3. An id no file declares in [Info],
    // and 0, both fall back to German.
    EXPECT_EQ(list.initialChoice(s, 1049), 3);
    EXPECT_EQ(list.initialChoice(s, 1036), 2);   // French keeps its id elsewhere: not found
    EXPECT_EQ(list.initialChoice(s, 0), 2);
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(LanguageList(dir / "nowhere").empty());
}

// Each language file is read in its own code page, and the licence and readme files have their own
// lookup.
TEST_F(LanguageListTest, ReadsEachFileInItsCodePageAndFindsRichText)
{
    const LanguageFile russian = LanguageFile::load(QString::fromStdString((dir / "Russian.lng").string()));
    // The Russian file is recognised as Cyrillic 1251.
    EXPECT_EQ(russian.codePage(), CodePage::Cyrillic1251);
    // Section names match ignoring case, a missing index reads as empty, and so does a file that
    // cannot be opened.
    EXPECT_EQ(russian.text("title", 0), QString::fromUtf8("Установка"));
    EXPECT_EQ(russian.text("Title", 1), "");
    EXPECT_EQ(LanguageFile::load("/no/such.lng").text("Title", 0), "");
    const QString base = QString::fromStdString(dir.path().string());
    // The licence is L followed by the name and .rtf, falling back to L(Default).rtf. The readme
    // path is R(Default).rtf even though no such file was written, so the fallback is returned
    // without any check that it exists.
    EXPECT_EQ(licenceFile(dir.path(), "English"), base + "/LEnglish.rtf");
    EXPECT_EQ(licenceFile(dir.path(), "German"), base + "/L(Default).rtf");
    EXPECT_EQ(readmeFile(dir.path(), "English"), base + "/R(Default).rtf");
}

// The setup data shipped with this product.
class ShippedData : public ::testing::Test {
protected:
    // KX_SETUP_DATA_DIR is a string-literal macro, joined to the slash at compile time.
    static QString data(const QString& name) { return QStringLiteral(KX_SETUP_DATA_DIR "/") + name; }
};

TEST_F(ShippedData, ScriptDescribesThisSuite)
{
    const SetupScript script = SetupScript::load(data("kxsetup.ini"));
    const SetupSettings& s = script.settings();
    EXPECT_TRUE(s.dialogWelcome && s.dialogLicense && s.dialogDestinationFolder && s.dialogProgramGroup &&
                s.dialogReady && s.dialogFinish);
    EXPECT_FALSE(s.dialogReadme || s.dialogUserInfo);
    EXPECT_TRUE(s.uninstall && s.showAddRemove);
    // The script declares three files, and each of them must parse as an entry.
    EXPECT_EQ(s.filesCount, 3);
    ASSERT_TRUE(script.fileEntry(0) && script.fileEntry(1) && script.fileEntry(2));
    EXPECT_TRUE(script.fileEntry(0)->destination.endsWith("/talvane-zuvazeza"));
    EXPECT_TRUE(script.fileEntry(1)->destination.endsWith("/Uninstall.exe"));
    EXPECT_TRUE(script.fileEntry(2)->destination.endsWith("/talvane-zuvazeza.svg"));
    const auto shortcuts = script.items(ItemSection::Shortcuts);
    ASSERT_EQ(shortcuts.size(), 2u);
    for (const QStringList& item : shortcuts) {
        // Every shortcut lives in the program group and uses the installed .svg as its icon.
        EXPECT_TRUE(item[0].startsWith("<ProgramGroup>/"));
        EXPECT_EQ(item[5], "<InstallDir>/talvane-zuvazeza.svg");
    }
}

TEST_F(ShippedData, SixLanguagesCarryEveryKeyWithTheSameMarkers)
{
    const LanguageList list(KX_SETUP_DATA_DIR);
    // Six language files, whose ids are listed below in the same order.
    ASSERT_EQ(list.names(), (QStringList{"English", "French", "German", "Italian", "Russian", "Spanish"}));
    const ProfileFile english = ProfileFile::load(data("English.lng"));
    EXPECT_EQ(
        english.readString("Welcome", "1"),
        "This will install <AppName> <AppVersion> on your computer.<#><#>It is strongly recommended that you close "
        "all other applications before continuing.<#><#>Click Next to continue, or Cancel to exit Setup.");
    EXPECT_EQ(english.readString("Buttons", "0"), "< &Back");
    EXPECT_EQ(english.readString("Messages", "1"), "Are you sure you want to abort the installation?");
    // The markers are <Name> placeholders, <#> breaks and %s or %n. Both lists are sorted, so each
    // translation must carry the same markers as English, in any order.
    static const QRegularExpression markers("<[A-Za-z#]+>|%[sn]");
    const QStringList ids = {"1033", "1036", "1031", "1040", "1049", "1034"};
    for (int i = 0; i < list.names().size(); ++i) {
        const QString name = list.names()[i];
        const LanguageFile language = LanguageFile::load(list.pathOf(i));
        EXPECT_EQ(language.id(), ids[i]) << name.toStdString();
        EXPECT_EQ(language.codePage(), name == "Russian" ? CodePage::Cyrillic1251 : CodePage::Western1252);
        for (const QString& section : english.sectionNames()) {
            // [Info] holds the id rather than text to translate.
            if (section == "Info") continue;
            for (const QString& key : english.keys(section)) {
                // Keys are numbers, so each English key is read back from the translation by
                // index.
                const QString text = language.text(section, key.toInt());
                const auto marks = [&](const QString& t) {
                    QStringList found;
                    for (const auto& m : markers.globalMatch(t)) found << m.captured();
                    found.sort();
                    return found;
                };
                EXPECT_FALSE(text.isEmpty()) << name.toStdString() << " " << section.toStdString() << key.toStdString();
                EXPECT_EQ(marks(text), marks(english.readString(section, key)))
                    << name.toStdString() << " " << section.toStdString() << " " << key.toStdString();
            }
        }
        // Each language needs its own licence file, not the default one.
        EXPECT_TRUE(QFile::exists(licenceFile(KX_SETUP_DATA_DIR, name))) << name.toStdString();
    }
    // Russian is at index 4, and its install text must come out in Cyrillic.
    EXPECT_TRUE(LanguageFile::load(list.pathOf(4)).text("Install", 0).contains(QChar(0x0423)));   // "У"
    EXPECT_TRUE(QFile::exists(data("L(Default).rtf")));
}

// Twice the size of their controls, so that they stay sharp at scale 2.
TEST_F(ShippedData, PicturesHaveTheirSizes)
{
    // Reads a BMP's width and height as the 32-bit fields at bytes 18 and 22, after the BM
    // signature.
    const auto header = [&](const char* name) {
        const std::string bytes = test::readFile(data(name).toStdString());
        EXPECT_GE(bytes.size(), 26u);
        // A short file returns 0 by 0, so memcpy never reads past the end; the EXPECT above has
        // already failed.
        if (bytes.size() < 26) return std::pair<int32_t, int32_t>{0, 0};
        int32_t w = 0, h = 0;
        std::memcpy(&w, bytes.data() + 18, 4);
        std::memcpy(&h, bytes.data() + 22, 4);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        return std::pair{w, h};
    };
    // The control sizes, 164 by 314 and 55 by 55, doubled.
    EXPECT_EQ(header("kxwizard.bmp"), (std::pair<int32_t, int32_t>{2 * 164, 2 * 314}));
    EXPECT_EQ(header("kxheader.bmp"), (std::pair<int32_t, int32_t>{2 * 55, 2 * 55}));
}

}   // namespace
}   // namespace kx
