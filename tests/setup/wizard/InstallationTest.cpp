// The installation end to end: a package built in a scratch folder, installed into a
// scratch home with a registry store of its own.
#include "SetupFixture.h"

#include "Launcher.h"

#include <QProcess>

#include <unistd.h>

namespace fs = std::filesystem;

namespace kx {
namespace {

using test::readFile;
using test::scriptWith;
using test::writeFile;

// Adds an uninstallInfo that reads Uninstall.ini from a given folder and expects it to load; the
// using declaration keeps the base class's uninstallInfo overloads callable, which a same-named
// member would otherwise hide.
class Install : public test::SetupFixture {
protected:
    InstallRecord uninstallInfo(const fs::path& folder) const
    {
        InstallRecord record;
        EXPECT_EQ(InstallRecord::load(q(folder / "Uninstall.ini"), record), InstallRecord::Load::Loaded);
        return record;
    }
    using test::SetupFixture::uninstallInfo;
};

// Two [Files] entries with \r\n line ends, each holding a destination, a size field, the rule for
// an existing file and a last Yes field. The size fields hold SIZE0 and SIZE1, which must reach
// the installer as payload sizes, since a non-numeric size such as 12x ends the setup as
// corrupted.
const std::string kTwoFiles = "[Files]\r\n0=<InstallDir>/bin/first.txt?SIZE0?Overwrite?Yes\r\n1=<InstallDir>/bin/"
                              "second.txt?SIZE1?Overwrite?Yes\r\n";
// Contents of payloads 0 and 1, in the order the entries above index them.
const std::vector<std::pair<std::string, std::string>> kTwoPayloads = {{"first.txt", "first payload"},
                                                                       {"second.txt", "second payload"}};

TEST_F(Install, ProductPackageInstallsSilentlyAndTwiceRecordsNothingTwice)
{
    std::string script = readFile(std::string(KX_SETUP_DATA_DIR) + "/kxsetup.ini");
    // The shipped script's three [Files] entries read '?0?Overwrite'. Each find hits the first one
    // still unchanged. Replacing its three characters '?0?' with '?SIZE0?' takes it out of the
    // next search, so the entries become SIZE0, SIZE1 and SIZE2 in file order.
    script.replace(script.find("?0?Overwrite"), 3, "?SIZE0?");
    script.replace(script.find("?0?Overwrite"), 3, "?SIZE1?");
    script.replace(script.find("?0?Overwrite"), 3, "?SIZE2?");
    // Payloads in index order: program, uninstaller, icon.
    const fs::path setup = build(script, {{"talvane-zuvazeza", "#!/bin/sh\necho suite\n"},
                                          {"Uninstall.exe", "#!/bin/sh\n"},
                                          {"talvane-zuvazeza.svg", "<svg/>"}});

    // On failure, the messages the host was shown are printed joined by '|'.
    ASSERT_EQ(installSilently(setup), InstallOutcome::Completed) << host.toldTexts().join("|").toStdString();
    const fs::path installed = home() / ".local/opt/Talvane Zuvazeza 2009";
    EXPECT_EQ(readFile(installed / "talvane-zuvazeza"), "#!/bin/sh\necho suite\n");
    EXPECT_EQ(readFile(installed / "Uninstall.exe"), "#!/bin/sh\n");
    // The uninstaller is left executable; a plain data file is not, as the progress test checks.
    EXPECT_TRUE(QFileInfo(q(installed / "Uninstall.exe")).isExecutable());
    const fs::path menu = home() / ".local/share/applications/Talvane Zuvazeza 2009";
    EXPECT_EQ(launcherCommand(q(menu / "Talvane Zuvazeza 2009.desktop")),
              QStringList{q(installed / "talvane-zuvazeza")});
    EXPECT_TRUE(fs::exists(menu / "Uninstall Talvane Zuvazeza 2009.desktop"));

    const QString key =
        QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvane Zuvazeza 2009");
    // The uninstall entry is written under the local-machine root of the test's own registry
    // store.
    EXPECT_EQ(registry.readString(RegistryRoot::LocalMachine, key, "DisplayName"), "Talvane Zuvazeza 2009 1.0");
    EXPECT_EQ(registry.readString(RegistryRoot::LocalMachine, key, "UninstallString"), q(installed / "Uninstall.exe"));

    const InstallRecord info = uninstallInfo(installed);
    EXPECT_EQ(info.general().installDir, q(installed));
    EXPECT_EQ(info.general().programGroupDir, q(menu));
    EXPECT_EQ(info.message(0), "Talvane Zuvazeza 2009 1.0 Uninstall");
    // Every file is recorded with what it held when installed; the record itself is not.
    for (const FileRecord& f : info.files())
        EXPECT_EQ(f.fingerprint.has_value(), f.path != q(installed / "Uninstall.ini")) << f.path.toStdString();
    // The program group is a menu folder of the desktop, with the installed icon.
    const QString merge =
        QString::fromStdString(readFile(home() / ".config/menus/applications-merged/kx-talvane-zuvazeza-2009.menu"));
    EXPECT_TRUE(merge.contains("<Filename>Talvane Zuvazeza 2009-Talvane Zuvazeza 2009.desktop</Filename>"))
        << merge.toStdString();
    const QString directory = QString::fromStdString(
        readFile(home() / ".local/share/desktop-directories/kx-talvane-zuvazeza-2009.directory"));
    EXPECT_TRUE(directory.contains("Icon=" + q(installed / "talvane-zuvazeza.svg"))) << directory.toStdString();
    EXPECT_TRUE(
        QString::fromStdString(readFile(menu / "Talvane Zuvazeza 2009.desktop")).contains("Categories=Utility;\n"));
    // The first run's record is kept for comparison with the second run's.
    const QString first = QString::fromStdString(readFile(installed / "Uninstall.ini"));
    EXPECT_TRUE(first.contains(q(installed / "talvane-zuvazeza")));
    EXPECT_TRUE(first.contains(q(menu / "Talvane Zuvazeza 2009.desktop")));
    EXPECT_TRUE(first.contains("HKEY_LOCAL_MACHINE?" + key));
    EXPECT_TRUE(first.contains(q(installed / "Uninstall.ini")));
    // Nothing may be left in the temporary folder after the install.
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));

    // The second run finds the first one's uninstaller, runs it, and extends its records.
    host = {};
    // host was reset just before, so the told texts and answers belong to the second run only.
    ASSERT_EQ(installSilently(setup), InstallOutcome::Completed);
    // The second run leaves Uninstall.ini exactly as the first wrote it, so no item is recorded
    // twice.
    EXPECT_EQ(QString::fromStdString(readFile(installed / "Uninstall.ini")), first);
    ASSERT_FALSE(services.calls.empty());
    // The earlier uninstaller is the first program started, and setup waits for it to finish.
    EXPECT_EQ(services.calls.front().program, q(installed / "Uninstall.exe"));
    EXPECT_TRUE(services.calls.front().wait);
    // The first message tells the user the product is already installed.
    EXPECT_TRUE(host.toldTexts().front().startsWith("Talvane Zuvazeza 2009 is already installed"));
}

TEST_F(Install, DamagedPackagesAreCorruptedAndLeaveNothing)
{
    const std::string bytes = readFile(build(scriptWith("FilesCount=2", kTwoFiles), kTwoPayloads));
    struct Case {
        const char* what;
        std::string content;
    };
    // A cut trailer, a length field broken at byte 17, and a file too short to hold any structure.
    const Case cases[] = {
        {"trailer cut", bytes.substr(0, bytes.size() - 1)},
        {"length field not decimal", bytes.substr(0, 17) + "x" + bytes.substr(18)},
        {"too short", bytes.substr(0, 12)},
    };
    for (const Case& c : cases) {
        writeFile(dir / "damaged", c.content);
        // openPackage must fail on each and clear whatever it unpacked into tmp.
        EXPECT_FALSE(session(dir / "damaged")->openPackage()) << c.what;
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << c.what;
    }
    // No language file, or a picture that is not one, is a corrupted package as well.
    for (const char* drop : {"English.lng|French.lng|German.lng|Italian.lng|Russian.lng|Spanish.lng", "kxheader.bmp"}) {
        std::vector<std::string> names;
        // Splits the '|'-joined list into names for build's third argument; that package has no
        // payloads and no [Files] entries.
        for (const QString& n : QString(drop).split('|')) names.push_back(n.toStdString());
        const fs::path setup = build(scriptWith("FilesCount=0", ""), {}, names);
        EXPECT_FALSE(session(setup)->openPackage()) << drop;
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << drop;
    }
}

TEST_F(Install, ProgressReachesFiftyAfterTheFirstOfTwoFiles)
{
    ASSERT_EQ(installSilently(build(scriptWith("FilesCount=2", kTwoFiles), kTwoPayloads)), InstallOutcome::Completed);
    EXPECT_FALSE(QFileInfo(q(installDir() / "bin/first.txt")).isExecutable());
    // With two files, finishing the first one must report exactly 50.
    EXPECT_NE(std::find(host.progressValues.begin(), host.progressValues.end(), 50), host.progressValues.end());
    // Progress never goes back and ends at 100.
    EXPECT_TRUE(std::is_sorted(host.progressValues.begin(), host.progressValues.end()));
    EXPECT_EQ(host.progressValues.back(), 100);
    // The registry store's folder is the installation's too when it made it.
    EXPECT_EQ(records("Folders"), QStringList({q(home() / ".local"), q(home() / ".local/opt"), q(installDir()),
                                               q(installDir() / "bin"), q(dir / "registry")}));
}

TEST_F(Install, ProgressFormula)
{
    struct Case {
        int index, count;
        uint64_t copied, size;
        int expected;
    };
    // The table expects (index + copied / size) * 100 / count, rounded down. Index 0 of 8 with 1
    // of 2 bytes is half a file of eight, 6.25, so 6. Index 1 of 3 with 0 of 9 bytes gives 33. A
    // zero-size file counts as not yet copied (0), and a count of zero counts as finished (100).
    const Case cases[] = {{0, 2, 0, 100, 0}, {0, 2, 100, 100, 50}, {1, 2, 100, 100, 100},
                          {0, 3, 3, 3, 33},  {1, 3, 0, 9, 33},     {2, 3, 9, 9, 100},
                          {0, 8, 1, 2, 6},   {0, 1, 0, 0, 0},      {0, 0, 0, 0, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(Installation::progress(c.index, c.count, c.copied, c.size), c.expected)
            << c.index << "/" << c.count << " " << c.copied << "/" << c.size;
}

TEST_F(Install, ExistingFilesFollowTheirEntry)
{
    struct Case {
        const char* rule;
        std::deque<bool> answers;
        const char* kept;
        bool recorded;
    };
    // The rule for an existing file: Overwrite and any unknown word replace it, Skip keeps it, and
    // Ask keeps or replaces it by the answer. A kept file is not recorded for removal.
    const Case cases[] = {{"Overwrite", {}, "first payload", true},
                          {"Skip", {}, "old", false},
                          {"Ask", {false}, "old", false},
                          {"Ask", {true}, "first payload", true},
                          {"Whatever", {}, "first payload", true}};
    for (const Case& c : cases) {
        // Clears the previous case's files and registry entries.
        fs::remove_all(installDir());
        registry.deleteKey(RegistryRoot::LocalMachine, "SOFTWARE");
        writeFile(installDir() / "bin/first.txt", "old");
        std::string files = kTwoFiles;
        // Replaces the first 'Overwrite', nine characters long, which is the rule of first.txt's
        // entry only.
        files.replace(files.find("Overwrite"), 9, c.rule);
        host = {};
        host.answers = c.answers;
        ASSERT_EQ(installSilently(build(scriptWith("FilesCount=2", files), kTwoPayloads)), InstallOutcome::Completed);
        EXPECT_EQ(readFile(installDir() / "bin/first.txt"), c.kept) << c.rule;
        // The next entry still unpacks from the right place in the package.
        EXPECT_EQ(readFile(installDir() / "bin/second.txt"), "second payload") << c.rule;
        EXPECT_EQ(records("Files").contains(q(installDir() / "bin/first.txt")), c.recorded) << c.rule;
        // Only Ask puts a question, one per case, so the number asked equals the answers supplied.
        EXPECT_EQ(host.asked.size(), c.answers.size()) << c.rule;
    }
}

TEST_F(Install, WithoutUninstallNothingIsRegisteredForRemoval)
{
    // Uninstall=0 installs the files but writes no Uninstall.ini and no uninstall registry entry.
    ASSERT_EQ(installSilently(build(scriptWith("FilesCount=2\r\nUninstall=0", kTwoFiles), kTwoPayloads)),
              InstallOutcome::Completed);
    EXPECT_TRUE(fs::exists(installDir() / "bin/second.txt"));
    EXPECT_FALSE(fs::exists(installDir() / "Uninstall.ini"));
    EXPECT_FALSE(registry.keyExists(RegistryRoot::LocalMachine,
                                    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Demo App"));
}

TEST_F(Install, ShortcutsFollowTheBoxes)
{
    // Entry 0 goes to the program group with a comment holding quotes and $HOME, and it has a
    // working folder. Entry 1 goes to the desktop with parameters holding a quoted blank. Entry 2
    // goes to Quick Launch. Entry 3 has too few fields and must be passed over without an error.
    const std::string shortcuts =
        "[Shortcuts]\r\n0=<ProgramGroup>/Demo.lnk?<InstallDir>/bin/first.txt?Demo \"quoted\" $HOME?"
        "?<InstallDir>?"
        "?x?Normal\r\n"
        "1=<Desktop>/Demo.desktop?<InstallDir>/bin/first.txt?Demo?-a \"b c\"?"
        "??0?Maximize\r\n"
        "2=<QuickLaunch>/Demo.desktop?<InstallDir>/bin/first.txt?Demo?"
        "?"
        "?"
        "??Normal\r\n3=too?few?fields\r\n";
    const fs::path setup = build(scriptWith("FilesCount=2", kTwoFiles + shortcuts), kTwoPayloads);
    const fs::path group = home() / ".local/share/applications/Demo App/Demo.desktop";
    const fs::path desktop = home() / "Desktop/Demo.desktop";
    const fs::path quick = home() / ".local/share/kxsetup/Quick Launch/Demo.desktop";
    struct Case {
        bool noGroup, desktop, quick;
    };
    // Each case sets the three boxes differently before installing, and each shortcut must exist
    // exactly when its box asks for it.
    for (const Case c : {Case{false, true, true}, Case{true, false, true}, Case{false, true, false}}) {
        fs::remove_all(home());
        auto s = session(setup);
        ASSERT_TRUE(s->openPackage());
        ASSERT_EQ(s->start(host), StartResult::ShowWizard);
        // By default the desktop box is shown and checked, and the Quick Launch box is shown.
        EXPECT_TRUE(s->choices().desktopVisible && s->choices().desktopChecked && s->choices().quickLaunchVisible);
        s->choices().noProgramGroup = c.noGroup;
        s->choices().desktopChecked = c.desktop;
        s->choices().quickLaunchChecked = c.quick;
        ASSERT_EQ(s->install(host), InstallOutcome::Completed);
        s->cleanUp();
        EXPECT_EQ(fs::exists(group), !c.noGroup);
        EXPECT_EQ(fs::exists(desktop), c.desktop);
        EXPECT_EQ(fs::exists(quick), c.quick);
        // A desktop shortcut is recorded for removal only when it was made.
        EXPECT_EQ(records("Files").contains(q(desktop)), c.desktop);
    }
    // The parameters are split as shell words, so the quoted 'b c' stays one argument.
    EXPECT_EQ(launcherCommand(q(desktop)), QStringList({q(installDir() / "bin/first.txt"), "-a", "b c"}));
    fs::remove_all(home());
    ASSERT_EQ(installSilently(setup), InstallOutcome::Completed);
    const QString text = QString::fromStdString(readFile(group));
    // The comment keeps its quotes and $HOME as written.
    EXPECT_TRUE(text.contains("Comment=Demo \"quoted\" $HOME\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Path=" + q(installDir()) + "\n"));
    // The entry with too few fields did not count as an error.
    EXPECT_FALSE(errors);
}

// A damaged payload: the wizard asks whether to go on, naming the real reason; the silent
// setup stops, registers nothing and leaves no launcher to the missing file.
TEST_F(Install, DamagedPayloadsAskInTheWizardAndEndTheSilentSetup)
{
    const std::string shortcut =
        "[Shortcuts]\r\n0=<ProgramGroup>/Demo.desktop?<InstallDir>/bin/first.txt?Demo?????Normal\r\n";
    std::string bytes = readFile(build(scriptWith("FilesCount=2", kTwoFiles + shortcut), kTwoPayloads));
    // Spoil the signature of the first payload cabinet, right behind the working one.
    const uint64_t stub = std::stoull(bytes.substr(bytes.size() - 10));
    const uint64_t working = std::stoull(bytes.substr(stub, 10));
    bytes.replace(stub + 10 + working, 4, "XXXX");
    writeFile(dir / "spoilt", bytes);
    const QString failure =
        "Error creating file:\r\n" + q(installDir() / "bin/first.txt") + "\r\n\r\nThe setup file is corrupted.";
    const QString key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Demo App";
    // The wizard run is tried with both answers to the question about going on.
    for (bool goOn : {true, false}) {
        fs::remove_all(home());
        registry.deleteKey(RegistryRoot::LocalMachine, "SOFTWARE");
        host = {};
        host.answers = {goOn};
        auto s = session(dir / "spoilt");
        ASSERT_TRUE(s->openPackage());
        s->start(host);
        // Yes completes the install with the damaged file left out; No ends it.
        EXPECT_EQ(s->install(host), goOn ? InstallOutcome::Completed : InstallOutcome::Ended);
        s->cleanUp();
        ASSERT_EQ(host.asked.size(), 1u);
        EXPECT_EQ(host.asked[0].text, failure + "\r\n\r\nWould you like to continue?");
        EXPECT_EQ(host.asked[0].buttons, SetupMessage::Buttons::YesNo);
        EXPECT_FALSE(fs::exists(installDir() / "bin/first.txt"));
        EXPECT_FALSE(records("Files").contains(q(installDir() / "bin/first.txt")));
        // Going on without a file is an installation with errors, and no launcher points at it.
        EXPECT_EQ(s->errors(), goOn);
        EXPECT_EQ(fs::exists(installDir() / "bin/second.txt"), goOn);
        EXPECT_FALSE(fs::exists(home() / ".local/share/applications/Demo App/Demo.desktop"));
        // The uninstall entry exists only when the install went on.
        EXPECT_EQ(registry.keyExists(RegistryRoot::LocalMachine, key), goOn);
    }
    fs::remove_all(home());
    registry.deleteKey(RegistryRoot::LocalMachine, "SOFTWARE");
    host = {};
    // The silent setup ends at the damaged file without asking, after a single message.
    EXPECT_EQ(installSilently(dir / "spoilt"), InstallOutcome::Ended);
    EXPECT_TRUE(host.asked.empty());
    ASSERT_EQ(host.told.size(), 1u);
    EXPECT_EQ(host.told[0].text, failure);
    EXPECT_FALSE(registry.keyExists(RegistryRoot::LocalMachine, key));
    // No menu folder is made, so no launcher points at the missing file.
    EXPECT_FALSE(fs::exists(home() / ".local/share/applications"));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(Install, FolderFailuresReturnToTheDestinationPageOrEnd)
{
    const std::string files = "[Files]\r\n0=<InstallDir>/first.txt?SIZE0?Overwrite?Yes\r\n1=<InstallDir>/bin/"
                              "second.txt?SIZE1?Overwrite?Yes\r\n";
    const fs::path setup = build(scriptWith("FilesCount=2", files), kTwoPayloads);
    struct Case {
        fs::path blocker;
        InstallOutcome outcome;
        const char* message;
    };
    // A file in place of the destination sends the wizard back to the destination page; a file in
    // place of bin, below it, ends the setup. Each message names the folder and ends with the
    // system's reason.
    const Case cases[] = {
        {installDir(), InstallOutcome::RetryDestination,
         "\r\n\r\nCannot create a file when that file already exists.\r\n\r\nPlease select another installation "
         "folder."},
        {installDir() / "bin", InstallOutcome::Ended, "bin\r\n\r\nCannot create a file when that file already exists."},
    };
    for (const Case& c : cases) {
        fs::remove_all(home());
        // writeFile makes the parent folders, so the blocker is the one file where the
        // installation needs a folder.
        writeFile(c.blocker, "a file where a folder should be");
        host = {};
        auto s = session(setup);
        ASSERT_TRUE(s->openPackage());
        s->start(host);
        EXPECT_EQ(s->install(host), c.outcome);
        // retryDestination is true only for the outcome that returns to the destination page.
        EXPECT_EQ(s->retryDestination(), c.outcome == InstallOutcome::RetryDestination);
        s->cleanUp();
        ASSERT_EQ(host.told.size(), 1u);
        EXPECT_TRUE(host.told[0].text.startsWith("Error creating directory:\r\n"));
        EXPECT_TRUE(host.told[0].text.endsWith(c.message)) << host.told[0].text.toStdString();
        EXPECT_EQ(host.told[0].title, "Setup");
        EXPECT_EQ(host.told[0].icon, SetupMessage::Icon::Error);
    }
    // What was written before the failure is on the records beside it.
    EXPECT_EQ(records("Files"), QStringList({q(installDir() / "first.txt"), q(installDir() / "Uninstall.ini")}));
}

TEST_F(Install, AbsurdScriptsAreCorruptedOrHarmless)
{
    const std::string huge(10000, 'x');
    struct Case {
        const char* what;
        std::string script;
        InstallOutcome outcome;
    };
    // A count larger than the list, a non-numeric size or an entry with too few fields ends the
    // setup as corrupted. A negative count, a repeated key (the first value wins), and huge or
    // unknown values still complete.
    const Case cases[] = {
        {"count larger than the list", scriptWith("FilesCount=3", kTwoFiles), InstallOutcome::Ended},
        {"size not a number", scriptWith("FilesCount=1", "[Files]\r\n0=<InstallDir>/a?12x?Overwrite?Yes\r\n"),
         InstallOutcome::Ended},
        {"too few fields", scriptWith("FilesCount=1", "[Files]\r\n0=<InstallDir>/a?SIZE0?Overwrite\r\n"),
         InstallOutcome::Ended},
        {"negative count", scriptWith("FilesCount=-4", kTwoFiles), InstallOutcome::Completed},
        {"duplicated keys, first wins", scriptWith("FilesCount=2\r\nFilesCount=9", kTwoFiles),
         InstallOutcome::Completed},
        {"huge values, unknown placeholders",
         scriptWith("FilesCount=2\r\nAppVersion=" + huge,
                    kTwoFiles + "[INI]\r\n0=<InstallDir>/<Nowhere>.ini?S?K?" + huge + "?Yes?Yes\r\n"),
         InstallOutcome::Completed},
    };
    for (const Case& c : cases) {
        fs::remove_all(home());
        fs::create_directories(home());
        host = {};
        // Each case packages the same two payloads with its own script.
        EXPECT_EQ(installSilently(build(c.script, kTwoPayloads)), c.outcome) << c.what;
        if (c.outcome == InstallOutcome::Ended) {
            ASSERT_FALSE(host.told.empty()) << c.what;
            EXPECT_EQ(host.told.back().text, "The setup file is corrupted.") << c.what;
        }
        // Nothing lands outside the destination and the menu folders.
        for (const std::string& f : test::filesBelow(home()))
            EXPECT_TRUE(f.rfind(".local/opt/Demo App/", 0) == 0) << c.what << ": " << f;
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << c.what;
    }
    // The 10000-character value from the last case was written whole, and the unknown placeholder
    // <Nowhere> was kept in the file name as written.
    EXPECT_EQ(readFile(installDir() / "<Nowhere>.ini").size() > 10000, true);
    EXPECT_TRUE(records("Files").contains(q(installDir() / "<Nowhere>.ini")));
}

TEST_F(Install, DestinationsWithBlanksQuotesAndClimbing)
{
    const fs::path setup = build(scriptWith("FilesCount=2", kTwoFiles), kTwoPayloads);
    struct Case {
        QString typed;
        fs::path lands;
    };
    // Blanks around the typed folder and a trailing slash are dropped, while quotes inside are
    // kept. '..' is resolved in the text, so a/../b lands in b.
    const Case cases[] = {
        {"  " + q(home() / "my \"quoted\" app") + "/  ", home() / "my \"quoted\" app"},
        {q(home() / "a/../b") + "/", home() / "b"},
    };
    for (const Case& c : cases) {
        auto s = session(setup);
        ASSERT_TRUE(s->openPackage());
        s->start(host);
        s->entries().installDir = c.typed;
        ASSERT_EQ(s->install(host), InstallOutcome::Completed) << c.typed.toStdString();
        s->cleanUp();
        // The entry is rewritten to the cleaned-up path.
        EXPECT_EQ(s->entries().installDir, q(c.lands));
        EXPECT_EQ(readFile(c.lands / "bin/second.txt"), "second payload");
        EXPECT_TRUE(fs::exists(c.lands / "Uninstall.ini"));
    }
    // The folder a that the path climbed over is never created.
    EXPECT_FALSE(fs::exists(home() / "a"));
}

TEST_F(Install, CancelStopsBetweenBlocksAndKeepsTheRecords)
{
    std::string big(100000, ' ');
    uint32_t state = 7;
    // Fills the payloads from a linear congruential sequence, one top byte of the 32-bit state per
    // character, so the content is not a single repeated byte.
    for (char& ch : big) ch = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    const fs::path setup = build(scriptWith("FilesCount=2", kTwoFiles), {{"first.txt", big}, {"second.txt", big}});
    auto s = session(setup);
    ASSERT_TRUE(s->openPackage());
    s->start(host);
    // A first run with an unreachable cancel point counts the progress reports of a whole install.
    host.cancelAtProgress = 1000000;
    ASSERT_EQ(s->install(host), InstallOutcome::Completed);
    const size_t reports = host.progressValues.size();
    fs::remove_all(installDir());
    host = {};
    // Two reports past the halfway count of the full run, which for two equal payloads falls
    // inside the second file.
    host.cancelAtProgress = static_cast<int>(reports / 2 + 2);
    EXPECT_EQ(s->install(host), InstallOutcome::Cancelled);
    s->cleanUp();
    // The first file stays complete and recorded; the second is not written.
    EXPECT_TRUE(fs::exists(installDir() / "bin/first.txt"));
    EXPECT_FALSE(fs::exists(installDir() / "bin/second.txt"));
    EXPECT_EQ(records("Files"), QStringList({q(installDir() / "bin/first.txt"), q(installDir() / "Uninstall.ini")}));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(Install, RegistryIniAndOtherItems)
{
    writeFile(home() / "fonts/Demo.ttf", "font");
    writeFile(home() / "lib/demo.so", "library");
    writeFile(home() / "pic.bmp", "BM");
    // In [Registry], the sixth field decides whether an existing value is replaced and the seventh
    // whether it is recorded for removal, as the Blob and Kept checks show. DWORD $1F is hex for
    // 31, and BINARY 0A,FF, gives two bytes. A lower-case type writes nothing, and a DWORD of
    // twelve fails. The unknown root Elsewhere is recorded under HKEY_CURRENT_USER.
    const std::string items =
        "[Registry]\r\n"
        "0=HKEY_CURRENT_USER?Software\\Demo\\Sub?Name?STRING?<AppName>?Yes?Yes\r\n"
        "1=HKEY_CURRENT_USER?Software\\Demo\\Sub?Count?DWORD?$1F?Yes?Yes\r\n"
        "2=HKEY_CURRENT_USER?Software\\Demo?Blob?BINARY?0A,FF,?Yes?No\r\n"
        "3=HKEY_CURRENT_USER?Software\\Demo?Lower?string?x?Yes?Yes\r\n"
        "4=HKEY_CURRENT_USER?Software\\Demo?Bad?DWORD?twelve?Yes?Yes\r\n"
        "5=Elsewhere?Software\\Kept?Old?STRING?new?No?Yes\r\n"
        "[INI]\r\n0=<InstallDir>/demo.ini?Main?Key?<AppVersion>?Yes?Yes\r\n1=<InstallDir>/"
        "demo.ini?Main?Key?no?No?Yes\r\n"
        "[Extensions]\r\n0=dmo?<InstallDir>/bin/first.txt?Demo file??\r\n"
        "[Others]\r\n0=Font?<UserProfile>/fonts/Demo.ttf\r\n1=ActiveX?<UserProfile>/lib/demo.so\r\n"
        "2=Wallpaper?<UserProfile>/pic.bmp\r\n3=Font?<UserProfile>/missing.ttf\r\n"
        "[Commands]\r\n0=<InstallDir>/bin/first.txt?-x " +
        std::string(300, 'p') +
        "?Hide?After Installation?Yes?extra\r\n"
        "1=/bin/true??Normal?Before Uninstallation?No\r\n2=/bin/false?a?Normal?After Uninstallation?Yes\r\n";
    // A value that exists before the install, which entry 5 must not replace.
    registry.writeValue(RegistryRoot::CurrentUser, "Software\\Kept", "Old", RegistryValue::string("old"));
    ASSERT_EQ(installSilently(build(scriptWith("FilesCount=2", kTwoFiles + items), kTwoPayloads)),
              InstallOutcome::Completed);

    // The <AppName> placeholder is replaced by the product name.
    EXPECT_EQ(registry.readString(RegistryRoot::CurrentUser, "Software\\Demo\\Sub", "Name"), "Demo App");
    EXPECT_EQ(registry.value(RegistryRoot::CurrentUser, "Software\\Demo\\Sub", "Count"), RegistryValue::dword(31));
    EXPECT_EQ(registry.value(RegistryRoot::CurrentUser, "Software\\Demo", "Blob"), RegistryValue::binary("\x0a\xff"));
    EXPECT_FALSE(registry.value(RegistryRoot::CurrentUser, "Software\\Demo", "Lower"));
    EXPECT_EQ(registry.readString(RegistryRoot::CurrentUser, "Software\\Kept", "Old"), "old");
    // The extension's open command quotes the target and passes the opened file as %1.
    EXPECT_EQ(registry.readString(RegistryRoot::ClassesRoot, "dmofile\\shell\\open\\command", ""),
              "\"" + q(installDir() / "bin/first.txt") + "\" \"%1\"");
    // INI entry 1 has No in its overwrite field, so entry 0's value stays.
    EXPECT_EQ(ProfileFile::load(q(installDir() / "demo.ini")).readString("Main", "Key"), "2.5");

    // Registry keys are recorded parent first.
    EXPECT_EQ(records("RegistryKeys").mid(0, 2),
              QStringList({"HKEY_CURRENT_USER?Software\\Demo", "HKEY_CURRENT_USER?Software\\Demo\\Sub"}));
    EXPECT_TRUE(records("RegistryKeys").contains("HKEY_CLASSES_ROOT?.dmo"));
    EXPECT_EQ(records("RegistryValues"),
              QStringList({"HKEY_CURRENT_USER?Software\\Demo\\Sub?Name", "HKEY_CURRENT_USER?Software\\Demo\\Sub?Count",
                           "HKEY_CURRENT_USER?Software\\Kept?Old"}));
    EXPECT_EQ(records("INIValues").front(), q(installDir() / "demo.ini") + "?Main?Key");
    EXPECT_TRUE(records("Files").contains(q(installDir() / "demo.ini")));
    EXPECT_TRUE(records("Files").contains(q(home() / ".local/share/fonts/Demo.ttf")));
    // The Fonts and ActiveX records name the source files; the font's copy in ~/.local/share/fonts
    // is among the recorded files.
    EXPECT_EQ(records("Fonts"), QStringList{q(home() / "fonts/Demo.ttf")});
    EXPECT_EQ(records("ActiveX"), QStringList{q(home() / "lib/demo.so")});
    // An uninstallation command is recorded with all its fields except the timing one, which only
    // picks the record it goes into.
    EXPECT_EQ(records("ExecBeforeUninstall"), QStringList{"/bin/true??Normal?No"});
    EXPECT_EQ(records("ExecAfterUninstall"), QStringList{"/bin/false?a?Normal?Yes"});
    EXPECT_TRUE(fs::exists(home() / ".local/share/mime/packages/kx-dmo.xml"));

    const QStringList told = host.toldTexts();
    // Exactly two errors are reported: the DWORD that is not a number and the missing font.
    EXPECT_EQ(
        told,
        QStringList(
            {"Error creating registry value:\r\nHKEY_CURRENT_USER\\Software\\Demo\\: Bad\r\n\r\nAccess is denied.",
             "File not found:\r\n" + q(home() / "missing.ttf")}));
    EXPECT_TRUE(errors);
    const auto ran = std::find_if(services.calls.begin(), services.calls.end(),
                                  [](const auto& c) { return c.parameters.startsWith("-x "); });
    ASSERT_NE(ran, services.calls.end());
    // The After Installation command marked Yes is waited for and runs from the folder of its
    // program.
    EXPECT_TRUE(ran->wait);
    EXPECT_EQ(ran->folder, q(installDir() / "bin"));
    // A long parameter text reaches the program whole, however long its path is.
    EXPECT_EQ(ran->parameters, "-x " + QString(300, 'p'));
    EXPECT_EQ(records("Wallpaper"), QStringList{q(home() / "pic.bmp")});
    // The wallpaper is set through the services, named by its path.
    EXPECT_TRUE(std::any_of(services.calls.begin(), services.calls.end(), [&](const auto& c) {
        return c.what == "wallpaper" && c.program == q(home() / "pic.bmp");
    }));
}

}   // namespace
}   // namespace kx

namespace kx {
namespace {

// A disk that fills up while the second payload is unpacked.
TEST_F(Install, FullDiskEndsTheSetupWithTheRecordsOfWhatWasWritten)
{
    const fs::path setup = build(scriptWith("FilesCount=2", kTwoFiles), kTwoPayloads);
    // Builds the parts of an installation by hand instead of through a session, so that the
    // extractor can be replaced.
    PackageReader reader(setup);
    ASSERT_TRUE(reader.open(dir / "tmp"));
    const SetupScript script = SetupScript::load(q(reader.workFolder() / "kxsetup.ini"));
    const LanguageFile english = LanguageFile::load(q(reader.workFolder() / "English.lng"));
    const SetupPlaceholders placeholders(folders(), script.settings(), q(dir.path()));
    Installation installation({script, english, placeholders, reader, registry, services, host});
    int calls = 0;
    // The first call extracts normally into the target's folder. Later calls skip the payload's
    // bytes, which keeps the reader at the right place, and report a failed extraction with
    // ENOSPC.
    installation.setExtractor([&](uint64_t size, const QString& to, const PackageReader::Progress& progress) {
        if (++calls == 1)
            return PayloadResult{reader.extractPayload(size, QFileInfo(to).path().toStdString(), progress), 0, false};
        reader.skipPayload(size);
        return PayloadResult{PayloadStatus::ExtractFailed, ENOSPC, false};
    });
    WizardEntries entries{q(installDir()), "Demo App", {}, {}, {}};
    EXPECT_EQ(installation.run(entries, {}, true), InstallOutcome::Ended);
    // cleanUp empties tmp, which the last check needs, since no session does it here.
    reader.cleanUp();
    ASSERT_EQ(host.told.size(), 1u);
    // ENOSPC becomes the message about disk space, naming the file that failed.
    EXPECT_EQ(host.told[0].text, "Error creating file:\r\n" + q(installDir() / "bin/second.txt") +
                                     "\r\n\r\nThere is not enough space on the disk.");
    EXPECT_EQ(records("Files"), QStringList({q(installDir() / "bin/first.txt"), q(installDir() / "Uninstall.ini")}));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST(SystemServices, ProgramsAreFoundAndEnded)
{
    SystemServices services;
    QProcess sleeper;
    sleeper.start("/bin/sleep", {"30"});
    ASSERT_TRUE(sleeper.waitForStarted());
    // A running /bin/sleep is found by its program path and can then be ended.
    const QList<qint64> found = services.runningInstances("/bin/sleep");
    EXPECT_TRUE(found.contains(sleeper.processId()));
    EXPECT_TRUE(services.terminate(sleeper.processId()));
    EXPECT_TRUE(sleeper.waitForFinished(5000));
    EXPECT_TRUE(services.runningInstances("/no/such/program").isEmpty());

    // Waiting for a program returns after its end; free space is read from the nearest
    // existing folder.
    test::ScratchDir dir;
    const QString marker = QString::fromStdString((dir / "done").string());
    // With the last argument true, start returns only after the shell has ended, so the marker
    // written after 0.2 s must already exist.
    EXPECT_TRUE(services.start("/bin/sh", "-c \"sleep 0.2; touch '" + marker + "'\"", {}, WindowMode::Hidden, true));
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_GT(services.freeSpace(QString::fromStdString((dir / "not/yet/made").string())), 0u);
    // The superuser counts as an administrator whatever its groups.
    if (::geteuid() == 0) {
        EXPECT_TRUE(services.administrator());
    }
}

}   // namespace
}   // namespace kx
