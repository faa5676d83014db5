// The uninstaller's rules on a scratch home folder and registry store.
#include "Uninstaller.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace kx;

namespace {

// Stands in for the user interface. It keeps every message asked or told, answers questions from a
// queue, and notes each skipped record as "section:record".
struct Host : UninstallHost {
    QList<bool> answers;   // taken in turn; empty: the default button
    QList<SetupMessage> shown;
    QStringList skips;
    bool ask(const SetupMessage& m) override
    {
        shown << m;
        // With no queued answer, a question whose default is No gets false and any other question
        // gets true, as if the default button were pressed.
        return answers.isEmpty() ? !m.defaultNo : answers.takeFirst();
    }
    void tell(const SetupMessage& m) override { shown << m; }
    void skipped(const QString& section, const QString& record, const QString&) override
    {
        skips << section + u':' + record;
    }
};

// Logs each service call that the tests inspect as one text line in calls. running supplies the
// process IDs reported for any executable, and onStart lets a test look at the disk at the moment
// a program is started; the other services report nothing.
struct Services : SetupServices {
    QStringList calls;
    QList<qint64> running;
    std::function<void(const QString&)> onStart;
    uint64_t freeSpace(const QString&) override { return 0; }
    bool open(const QString& target, const QString&) override
    {
        calls << QStringLiteral("open ") + target;
        return true;
    }
    bool start(const QString& program, const QString& parameters, const QString&, WindowMode, bool wait) override
    {
        // The line ends in " wait" only for waited starts, for example "start <dest>/before -q
        // wait".
        calls << QStringLiteral("start ") + program + u' ' + parameters + (wait ? QStringLiteral(" wait") : QString());
        if (onStart) onStart(program);
        return true;
    }
    bool restart() override
    {
        calls << QStringLiteral("restart");
        return true;
    }
    QList<qint64> runningInstances(const QString& executable) override
    {
        calls << QStringLiteral("running? ") + executable;
        return running;
    }
    bool terminate(qint64 pid) override
    {
        calls << QStringLiteral("terminate %1").arg(pid);
        return true;
    }
    QString systemVersion() override { return {}; }
    QString registeredOwner() override { return {}; }
    QString registeredOrganisation() override { return {}; }
    bool administrator() override { return false; }
    std::optional<QString> installFont(const QString&, const QString&) override { return std::nullopt; }
    LibraryRegistration registerLibrary(const QString&) override { return LibraryRegistration::NotLoaded; }
    void refreshFonts(const QString& folder) override { calls << QStringLiteral("fonts ") + folder; }
    bool setWallpaper(const QString&) override { return false; }
    void pause(int) override {}
};

class UninstallerTest : public ::testing::Test {
protected:
    // Builds a scratch home with a destination under .local/opt, a menu folder under applications,
    // and an outside folder holding keep.txt, which no test may lose. The general block points at
    // the destination and the menu folder. Messages 0 to 5 read "M<i>%nend", so a shown text such
    // as "M2\r\nend" shows which message was used and that %n became a line break.
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        home = scratch.path() + QStringLiteral("/home");
        dest = home + QStringLiteral("/.local/opt/App");
        group = home + QStringLiteral("/.local/share/applications/App");
        outside = scratch.path() + QStringLiteral("/outside");
        // tmp serves as the temp folder in folders() and is where the first run copies to, so it
        // must exist.
        for (const QString& f : {dest, group, outside, scratch.path() + QStringLiteral("/tmp")}) QDir().mkpath(f);
        write(outside + QStringLiteral("/keep.txt"));
        general.installDir = dest;
        general.programGroupDir = group;
        general.uninstallSettings = true;
        for (int i = 0; i <= 5; ++i) info.setMessage(i, QStringLiteral("M%1%nend").arg(i));
    }

    SystemFolders folders() const
    {
        // Every system folder lies inside the scratch tree, so the path checks run against the
        // test's own home.
        return SystemFolders({home, false, scratch.path() + QStringLiteral("/tmp"), home + QStringLiteral("/Desktop"),
                              home + QStringLiteral("/Documents"), home + QStringLiteral("/Templates"),
                              home + QStringLiteral("/.local/share"), home + QStringLiteral("/.config")});
    }
    static void write(const QString& path, const QByteArray& bytes = "x")
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A record as the installation writes it; a file with what it holds now.
    void record(RecordKind kind, const QString& value)
    {
        // A Files record gets the fingerprint of what the file holds now, so an unchanged file
        // counts as the installation's.
        if (kind == RecordKind::Files) {
            info.addFile({value, fingerprintOf(value)});
            return;
        }
        // Surplus '?' pieces are folded back and short lists are padded with empty fields, so that
        // add gets the kind's field count.
        QStringList fields = value.split(u'?');
        while (fields.size() > kindInfo(kind).fields) fields[fields.size() - 2] += u'?' + fields.takeLast();
        while (fields.size() < kindInfo(kind).fields) fields << QString();
        info.add(kind, fields);
    }
    // Saves the information file beside a copy of the program and runs the second run on it.
    UninstallResult run(const QString& firstRunFolder = {})
    {
        const QString path = scratch.path() + QStringLiteral("/KXUninstall.ini");
        info.setGeneral(general);
        EXPECT_TRUE(info.save(path));
        // Each run builds a fresh Uninstaller over the same host, services and registry. Calls and
        // messages therefore accumulate across runs unless a test clears them.
        Uninstaller u({host, services, registry, folders(), home});
        // The folder passed is where the first run started, by default the destination. In the
        // "other folder" case below, a mismatch stops the run as damaged.
        return u.work(path, firstRunFolder.isEmpty() ? dest : firstRunFolder);
    }
    QStringList texts() const
    {
        QStringList out;
        for (const SetupMessage& m : host.shown) out << m.text;
        return out;
    }
    // QFileInfo::exists follows links, so a dangling link would read as absent without the
    // isSymLink check.
    static bool exists(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

    QTemporaryDir scratch;
    QString home, dest, group, outside;
    InstallRecord info;
    RecordGeneral general;
    Host host;
    Services services;
    // scratch is declared before this member, so its path exists when the store is built, and each
    // test starts with an empty store.
    RegistryStore registry{scratch.path() + QStringLiteral("/registry")};
};

// Before-programs run while the recorded files exist and after-programs run once they are gone.
// The file inside /a/b goes before /a/b, and /a/b goes before /a, because each section is undone
// last to first.
TEST_F(UninstallerTest, RecordsAreUndoneInSectionOrderAndEachSectionFromLastToFirst)
{
    write(dest + QStringLiteral("/a/b/one"));
    write(group + QStringLiteral("/App.desktop"));
    record(RecordKind::Folders, dest + QStringLiteral("/a"));
    record(RecordKind::Folders, dest + QStringLiteral("/a/b"));
    record(RecordKind::Files, dest + QStringLiteral("/a/b/one"));
    record(RecordKind::Files, group + QStringLiteral("/App.desktop"));
    record(RecordKind::ExecBeforeUninstall, dest + QStringLiteral("/before?-q?Hide?Yes"));
    record(RecordKind::ExecAfterUninstall, dest + QStringLiteral("/after??Normal?No"));
    QStringList seen;
    // onStart looks at the disk the moment each program starts and tags whether /a is still there.
    services.onStart = [&](const QString& program) {
        seen << program +
                    (exists(dest + QStringLiteral("/a")) ? QStringLiteral(" with files") : QStringLiteral(" after"));
    };

    ASSERT_EQ(run(), UninstallResult::Removed);
    EXPECT_EQ(seen, QStringList({dest + QStringLiteral("/before with files"), dest + QStringLiteral("/after after")}));
    // The before-program is started with its "-q" parameter and waited for.
    EXPECT_TRUE(services.calls.contains(QStringLiteral("start ") + dest + QStringLiteral("/before -q wait")));
    for (const char* gone : {"/a/b/one", "/a/b", "/a"}) EXPECT_FALSE(exists(dest + QLatin1String(gone))) << gone;
    EXPECT_FALSE(exists(group + QStringLiteral("/App.desktop")));
    EXPECT_TRUE(exists(dest)) << "not recorded and not forced";
    EXPECT_TRUE(host.skips.isEmpty()) << host.skips.join(u'\n').toStdString();
}

// Only what is still as the setup wrote it goes; the rest stays and the final message
// says so instead of claiming success.
TEST_F(UninstallerTest, ChangedUnknownAndUserFilesStayAndAreListed)
{
    write(dest + QStringLiteral("/data/installed"));
    write(dest + QStringLiteral("/data/changed"), "as installed");
    record(RecordKind::Folders, dest + QStringLiteral("/data"));
    record(RecordKind::Files, dest + QStringLiteral("/data/installed"));
    record(RecordKind::Files, dest + QStringLiteral("/data/changed"));
    // With no fingerprint, the record gives no proof that the setup wrote this file, so it stays
    // and is listed.
    info.addFile({dest + QStringLiteral("/data/unknown"), std::nullopt});
    write(dest + QStringLiteral("/data/unknown"));
    // Rewriting after recording leaves the stored fingerprint stale, so the file counts as
    // changed.
    write(dest + QStringLiteral("/data/changed"), "edited by the user");
    write(dest + QStringLiteral("/data/mine.txt"));

    ASSERT_EQ(run(), UninstallResult::Incomplete);
    EXPECT_FALSE(exists(dest + QStringLiteral("/data/installed")));
    for (const char* kept : {"/data/mine.txt", "/data/changed", "/data/unknown"})
        EXPECT_TRUE(exists(dest + QLatin1String(kept))) << kept;
    // Only the final message is shown. It is titled with message 0, carries a warning icon, and
    // lists the kept items instead of message 2.
    ASSERT_EQ(host.shown.size(), 1);
    const SetupMessage& m = host.shown[0];
    EXPECT_EQ(m.title, QStringLiteral("M0\r\nend"));
    EXPECT_EQ(m.icon, SetupMessage::Icon::Warning);
    EXPECT_FALSE(m.text.contains(QLatin1String("M2"))) << "no claim of success";
    // Each kept item is listed with its reason. The folder stays because it still holds files the
    // installation did not write.
    for (const QString& line : {dest + QStringLiteral("/data/changed (changed since it was installed)"),
                                dest + QStringLiteral("/data/unknown (not written by this installation)"),
                                dest + QStringLiteral("/data (holds files that this installation did not write)")})
        EXPECT_TRUE(m.text.contains(line)) << m.text.toStdString();

    // Once the user's files are gone too, nothing is left and success is said again.
    for (const char* gone : {"/data/mine.txt", "/data/changed", "/data/unknown"})
        QFile::remove(dest + QLatin1String(gone));
    host.shown.clear();
    // The same information file, run again, finds only an empty folder and reports success with
    // message 2.
    ASSERT_EQ(run(), UninstallResult::Removed);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("M2\r\nend")});
    EXPECT_FALSE(exists(dest + QStringLiteral("/data")));
}

TEST_F(UninstallerTest, RegistryRecordsRemoveOnlyWhatWasRecorded)
{
    const QString key = QStringLiteral("SOFTWARE\\App\\Settings");
    registry.writeValue(RegistryRoot::CurrentUser, key, QStringLiteral("Size"), RegistryValue::dword(3));
    registry.writeValue(RegistryRoot::CurrentUser, key, QStringLiteral("Theirs"), RegistryValue::string("t"));
    registry.writeValue(RegistryRoot::CurrentUser, QStringLiteral("SOFTWARE\\Other"), QStringLiteral("V"),
                        RegistryValue::string("o"));
    registry.writeValue(RegistryRoot::ClassesRoot, QStringLiteral(".app"), {}, RegistryValue::string("appfile"));
    registry.writeValue(RegistryRoot::ClassesRoot, QStringLiteral("appfile\\shell\\open\\command"), {},
                        RegistryValue::string("x"));
    // Only Size is recorded, so Theirs in the same key and the whole Other key must survive.
    record(RecordKind::RegistryValues, QStringLiteral("HKEY_CURRENT_USER?") + key + QStringLiteral("?Size"));
    record(RecordKind::RegistryKeys, QStringLiteral("HKEY_CLASSES_ROOT?.app"));
    record(RecordKind::RegistryKeys, QStringLiteral("HKEY_CLASSES_ROOT?appfile"));
    registry.createKey(RegistryRoot::CurrentUser, QStringLiteral("SOFTWARE\\Vendor\\App\\Deep"));
    record(RecordKind::RegistryKeys, QStringLiteral("HKEY_CURRENT_USER?SOFTWARE\\Vendor\\App\\Deep"));
    // An unknown root and an empty key path are no valid registry records. Both are skipped and
    // make the result Incomplete.
    record(RecordKind::RegistryKeys, QStringLiteral("HKEY_NOWHERE?SOFTWARE"));
    record(RecordKind::RegistryKeys, QStringLiteral("HKEY_CURRENT_USER?"));

    ASSERT_EQ(run(), UninstallResult::Incomplete) << "two records are no registry records";
    EXPECT_FALSE(registry.value(RegistryRoot::CurrentUser, key, QStringLiteral("Size")));
    EXPECT_TRUE(registry.value(RegistryRoot::CurrentUser, key, QStringLiteral("Theirs")));
    EXPECT_TRUE(registry.keyExists(RegistryRoot::CurrentUser, QStringLiteral("SOFTWARE\\Other")));
    // Keys above a recorded one were not created by the setup (or they would be recorded
    // too): they stay, empty or not.
    EXPECT_FALSE(registry.keyExists(RegistryRoot::CurrentUser, QStringLiteral("SOFTWARE\\Vendor\\App\\Deep")));
    EXPECT_TRUE(registry.keyExists(RegistryRoot::CurrentUser, QStringLiteral("SOFTWARE\\Vendor\\App")));
    EXPECT_FALSE(registry.keyExists(RegistryRoot::ClassesRoot, QStringLiteral(".app")));
    // appfile goes together with its unrecorded subkey shell\open\command.
    EXPECT_FALSE(registry.keyExists(RegistryRoot::ClassesRoot, QStringLiteral("appfile")));
    // The skips appear last to first, the reverse of the order in which they were recorded.
    EXPECT_EQ(host.skips, QStringList({QStringLiteral("RegistryKeys:HKEY_CURRENT_USER?"),
                                       QStringLiteral("RegistryKeys:HKEY_NOWHERE?SOFTWARE")}));
}

TEST_F(UninstallerTest, TamperedRecordsNeverReachOutsideTheInstallation)
{
    write(dest + QStringLiteral("/legit"));
    // Links planted after installing: a folder link and a file link out of the destination.
    ASSERT_TRUE(QFile::link(outside, dest + QStringLiteral("/planted")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/keep.txt"), dest + QStringLiteral("/victim")));
    const QString keep = outside + QStringLiteral("/keep.txt");
    // Each path tries a different way out of or around the destination: climbing with "..",
    // absolute and relative paths outside, a path through a folder link, a file link, a doubled
    // slash, an overlong name, a tab, the home folder and the root.
    const QString records[] = {
        dest + QStringLiteral("/../../../../outside/keep.txt"),
        keep,
        QStringLiteral("outside/keep.txt"),
        dest + QStringLiteral("/planted/keep.txt"),
        dest + QStringLiteral("/victim"),
        dest + QStringLiteral("//legit"),
        dest + QStringLiteral("/") + QString(10000, u'a'),
        dest + QStringLiteral("/le\tgit"),
        home,
        QStringLiteral("/"),
    };
    // record fingerprints each path as it is now, so a matching fingerprint alone must not be
    // enough to remove it.
    for (const QString& r : records) record(RecordKind::Files, r);
    // A file beside the destination, recorded as it is: still not the installation's to remove.
    const QString beside = QFileInfo(dest).path() + QStringLiteral("/beside.txt");
    write(beside);
    record(RecordKind::Files, beside);
    record(RecordKind::Folders, outside);
    record(RecordKind::Folders, dest + QStringLiteral("/planted"));
    record(RecordKind::INIValues, outside + QStringLiteral("/keep.txt?S?K"));

    ASSERT_EQ(run(), UninstallResult::Incomplete);
    EXPECT_TRUE(QFileInfo(keep).isFile());
    EXPECT_TRUE(QFileInfo(outside).isDir());
    EXPECT_TRUE(QFileInfo(dest + QStringLiteral("/legit")).isFile()) << "only its clean path may remove it";
    EXPECT_TRUE(QFileInfo(dest + QStringLiteral("/victim")).isSymLink());
    EXPECT_TRUE(QFileInfo(beside).isFile());
    // Ten tampered file records plus the beside file, both folder records and the INI record give
    // fourteen skips.
    EXPECT_EQ(host.skips.size(), std::size(records) + 4) << host.skips.join(u'\n').left(2000).toStdString();
}

// An edited record that names the user's own files, with no fingerprint or a made-up one,
// removes none of them; a forced removal leaves a menu folder the setup did not create.
TEST_F(UninstallerTest, EditedRecordsNamingTheUsersFilesRemoveNothingOfThem)
{
    const QString victims[] = {
        home + QStringLiteral("/Documents/thesis.odt"),        home + QStringLiteral("/Desktop/photo.jpg"),
        home + QStringLiteral("/.config/other/settings.conf"), home + QStringLiteral("/.local/share/other/data.db"),
        home + QStringLiteral("/Templates/letter.ott"),        dest + QStringLiteral("/notes.txt")};
    for (const QString& v : victims) {
        write(v, "the user's");
        // These records claim the user's files with no fingerprint.
        info.addFile({v, std::nullopt});
    }
    // A second record for the thesis gives 10, the byte count of the text written, alongside a
    // made-up 64-character part.
    info.addFile({victims[0], Fingerprint{10, QByteArray(64, 'f')}});
    const QString vendor = home + QStringLiteral("/.local/share/applications/Other Vendor");
    write(vendor + QStringLiteral("/their.desktop"));
    // The menu folder is pointed at another vendor's folder. The force option must still leave it,
    // because the setup did not create it.
    general.programGroupDir = vendor;
    general.uninstallForce = true;
    write(dest + QStringLiteral("/installed"));
    record(RecordKind::Files, dest + QStringLiteral("/installed"));

    ASSERT_EQ(run(), UninstallResult::Incomplete);
    for (const QString& v : victims) EXPECT_TRUE(QFileInfo(v).isFile()) << v.toStdString();
    EXPECT_TRUE(QFileInfo(vendor + QStringLiteral("/their.desktop")).isFile());
    EXPECT_FALSE(exists(dest + QStringLiteral("/installed")));
    ASSERT_EQ(host.shown.size(), 1);
    EXPECT_TRUE(host.shown[0].text.startsWith(QLatin1String("These items were not removed:")));
    EXPECT_TRUE(host.shown[0].text.contains(vendor + QStringLiteral(" (it was there before the installation)")));
}

// The running-program check closes only the installation's own program.
TEST_F(UninstallerTest, AnEditedMainProgramOutsideTheDestinationIsNeverClosed)
{
    services.running = {4242};
    // All three lie outside the destination: a system program, a ".." escape, and a link inside
    // the destination that points to a system program.
    for (const QString& main : {QStringLiteral("/bin/sleep"), dest + QStringLiteral("/../other/app"),
                                dest + QStringLiteral("/link-to-sleep")}) {
        // QFile::link returns false when the link is already there from an earlier pass, which
        // leaves the link unchanged.
        QFile::link(QStringLiteral("/bin/sleep"), dest + QStringLiteral("/link-to-sleep"));
        general.mainExecutable = main;
        services.calls.clear();
        host.shown.clear();
        ASSERT_EQ(run(), UninstallResult::Removed) << main.toStdString();
        EXPECT_TRUE(services.calls.filter(QStringLiteral("terminate")).isEmpty()) << main.toStdString();
        // Not even the running-instance query is made for a main program outside the destination.
        EXPECT_TRUE(services.calls.filter(QStringLiteral("running?")).isEmpty()) << main.toStdString();
    }
}

TEST_F(UninstallerTest, ForceRemovesTheDestinationWithExtraFilesAndTheProgramGroup)
{
    general.uninstallForce = true;
    record(RecordKind::Folders, dest);
    record(RecordKind::Folders, group);
    write(dest + QStringLiteral("/added/by/user.txt"));
    write(group + QStringLiteral("/extra.desktop"));
    // This link to the outside folder checks that forced removal deletes the link and does not
    // follow it.
    ASSERT_TRUE(QFile::link(outside, dest + QStringLiteral("/link")));

    ASSERT_EQ(run(), UninstallResult::Removed);
    EXPECT_FALSE(exists(dest));
    EXPECT_FALSE(exists(group));
    EXPECT_TRUE(QFileInfo(outside + QStringLiteral("/keep.txt")).isFile()) << "a link is removed, not followed";
}

TEST_F(UninstallerTest, ForceDeletionRefusesFoldersThatAreNotAnInstallation)
{
    const SystemFolders f = folders();
    // Home, its parent, system roots, other programs' data and config folders, the shared menu and
    // install parents, and a ".." path that resolves back to home are all refused. Only folders
    // naming a single application are allowed.
    const struct {
        QString folder;
        bool refused;
    } cases[] = {
        {QStringLiteral("/"), true},
        {home, true},
        {QFileInfo(home).path(), true},
        {home + QStringLiteral("/.config/other-program"), true},
        {home + QStringLiteral("/.local/share/other-program"), true},
        {home + QStringLiteral("/.ssh"), true},
        {home + QStringLiteral("/Documents"), true},
        {home + QStringLiteral("/.local/share/applications"), true},
        {home + QStringLiteral("/.local/opt"), true},
        {QStringLiteral("/usr/lib"), true},
        {QStringLiteral("/usr/share/doc/app"), true},
        {QStringLiteral("/etc"), true},
        {QStringLiteral("/opt"), true},
        {home + QStringLiteral("/.local/opt/App/../../.."), true},
        {home + QStringLiteral("/.local/opt/App"), false},
        {home + QStringLiteral("/Apps/App"), false},
        {QStringLiteral("/opt/App"), false},
    };
    for (const auto& c : cases) {
        // forceRefusal gives a reason only when it refuses.
        const PathGuard guard(c.folder, group, f, home);
        EXPECT_EQ(guard.forceRefusal(c.folder).has_value(), c.refused) << c.folder.toStdString();
    }
}

TEST_F(UninstallerTest, ForcedUninstallOfATamperedDestinationLeavesItStanding)
{
    // An information file placed in the home folder that names the home folder itself.
    general.installDir = home;
    general.uninstallForce = true;
    record(RecordKind::Folders, home);
    write(home + QStringLiteral("/precious.txt"));

    // Passing home as the first-run folder makes it match the tampered installDir, so the refusal
    // rests on the force guard.
    ASSERT_EQ(run(home), UninstallResult::Incomplete);
    EXPECT_TRUE(QFileInfo(home + QStringLiteral("/precious.txt")).isFile());
    EXPECT_TRUE(host.skips.contains(QStringLiteral("Folders:") + home));
}

TEST_F(UninstallerTest, TheRunningProductIsClosedOnlyAfterYes)
{
    write(dest + QStringLiteral("/app"));
    record(RecordKind::Files, dest + QStringLiteral("/app"));
    general.mainExecutable = dest + QStringLiteral("/app");
    services.running = {4242};
    for (const bool yes : {false, true}) {
        // The program is rewritten each pass, so both passes start with it present and matching
        // its recorded fingerprint.
        write(dest + QStringLiteral("/app"));
        host.answers = {yes};
        host.shown.clear();
        services.calls.clear();
        // No stops the whole uninstall. Yes terminates process 4242 and goes on to remove the
        // program.
        EXPECT_EQ(run(), yes ? UninstallResult::Removed : UninstallResult::Stopped);
        ASSERT_FALSE(host.shown.isEmpty());
        // Message 4, the running-program question, comes first with a warning icon.
        EXPECT_EQ(host.shown[0].text, QStringLiteral("M4\r\nend"));
        EXPECT_EQ(host.shown[0].icon, SetupMessage::Icon::Warning);
        EXPECT_EQ(services.calls.contains(QStringLiteral("terminate 4242")), yes);
        EXPECT_EQ(exists(dest + QStringLiteral("/app")), !yes);
    }
}

TEST_F(UninstallerTest, UnusableInformationFilesAreReportedAndRemoveNothing)
{
    write(dest + QStringLiteral("/app"));
    record(RecordKind::Files, dest + QStringLiteral("/app"));
    info.setGeneral(general);
    // whole is the valid information file, which the cases below cut short, corrupt or relabel.
    const QByteArray whole = info.serialize();
    // Each case pairs the bytes written with a phrase that the single "Uninstall" message must
    // contain. "missing" writes no file, and "other folder" keeps the valid file but passes the
    // outside folder as the first-run folder.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"missing", {}, "does not exist."},
        {"empty", QByteArray(""), "is damaged"},
        {"binary",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0\xff\xfe[General]\0InstallDir=\x01",
                    32),
         "is damaged"},
        {"truncated before InstallDir", whole.left(whole.indexOf("InstallDir") + 5), "is damaged"},
        {"other folder", whole, "is damaged"},
        {"newer format", QByteArray(whole).replace("FormatVersion=2", "FormatVersion=3"), "written by a newer setup"},
    };
    for (const auto& c : cases) {
        // The program is rewritten each pass, so a case that removed it would fail its own check.
        write(dest + QStringLiteral("/app"));
        const QString path = scratch.path() + QStringLiteral("/KXUninstall.ini");
        // Removing the file first lets the missing case find none.
        QFile::remove(path);
        if (qstrcmp(c.name, "missing") != 0) write(path, c.bytes);
        host.shown.clear();
        Uninstaller u({host, services, registry, folders(), home});
        const QString from = qstrcmp(c.name, "other folder") == 0 ? outside : dest;
        EXPECT_EQ(u.work(path, from), UninstallResult::Stopped) << c.name;
        ASSERT_EQ(host.shown.size(), 1) << c.name;
        EXPECT_EQ(host.shown[0].title, QStringLiteral("Uninstall"));
        EXPECT_TRUE(host.shown[0].text.contains(QLatin1String(c.message))) << c.name;
        EXPECT_TRUE(exists(dest + QStringLiteral("/app"))) << c.name;
    }
}

TEST_F(UninstallerTest, ADestinationDeletedByTheUserStillLosesItsLaunchersAndKeys)
{
    write(dest + QStringLiteral("/app"));
    write(group + QStringLiteral("/App.desktop"));
    record(RecordKind::Files, dest + QStringLiteral("/app"));
    record(RecordKind::Files, group + QStringLiteral("/App.desktop"));
    record(RecordKind::Folders, group);
    record(RecordKind::RegistryKeys, QStringLiteral("HKEY_LOCAL_MACHINE?SOFTWARE\\Uninstall\\App"));
    registry.createKey(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Uninstall\\App"));
    // The destination is gone before the run, yet the menu folder and the key are still removed
    // and the result is Removed.
    ASSERT_TRUE(QDir(dest).removeRecursively());

    ASSERT_EQ(run(), UninstallResult::Removed);
    EXPECT_FALSE(exists(group));
    EXPECT_FALSE(registry.keyExists(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Uninstall\\App")));
}

TEST_F(UninstallerTest, ASecondUninstallerOfTheSameInstallationStopsWhileTheFirstWorks)
{
    write(dest + QStringLiteral("/app"));
    record(RecordKind::Files, dest + QStringLiteral("/app"));
    // An exclusive flock on the destination folder stands for a first uninstaller still at work.
    const int fd = ::open(QFile::encodeName(dest).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The lock is held for the whole run and released only afterwards.
    EXPECT_EQ(run(), UninstallResult::Stopped);
    ::close(fd);
    ASSERT_EQ(host.shown.size(), 1);
    EXPECT_TRUE(host.shown[0].text.contains(QLatin1String("already running")));
    EXPECT_TRUE(exists(dest + QStringLiteral("/app")));
}

TEST_F(UninstallerTest, TheFinalMessageFollowsRestartAndAddress)
{
    // Without restart, an address appends message 3 to message 2 and asks, and Yes opens the
    // address. With no address, message 2 alone is told with an Information icon. With restart,
    // message 5 is asked whatever the address, and Yes restarts.
    const struct {
        const char* restart;
        const char* url;
        bool yes;
        QString text;
        SetupMessage::Icon icon;
        QString call;
    } cases[] = {
        {"0", "", true, QStringLiteral("M2\r\nend"), SetupMessage::Icon::Information, {}},
        {"0", "https://x.example/", true, QStringLiteral("M2\r\nend\r\n\r\nM3\r\nend"), SetupMessage::Icon::Question,
         QStringLiteral("open https://x.example/")},
        {"0",
         "https://x.example/",
         false,
         QStringLiteral("M2\r\nend\r\n\r\nM3\r\nend"),
         SetupMessage::Icon::Question,
         {}},
        {"1", "https://x.example/", true, QStringLiteral("M5\r\nend"), SetupMessage::Icon::Question,
         QStringLiteral("restart")},
        {"1", "", false, QStringLiteral("M5\r\nend"), SetupMessage::Icon::Question, {}},
    };
    for (const auto& c : cases) {
        general.uninstallRestart = qstrcmp(c.restart, "1") == 0;
        general.uninstallURL = QLatin1String(c.url);
        // The one queued answer goes to the final message's question, if it asks one.
        host.answers = {c.yes};
        host.shown.clear();
        services.calls.clear();
        ASSERT_EQ(run(), UninstallResult::Removed);
        ASSERT_EQ(host.shown.size(), 1);
        EXPECT_EQ(host.shown[0].text, c.text);
        EXPECT_EQ(host.shown[0].icon, c.icon);
        // Only open and restart calls are compared; other service calls made during removal are
        // ignored.
        EXPECT_EQ(services.calls.filter(QRegularExpression(QStringLiteral("^(open|restart)"))),
                  c.call.isEmpty() ? QStringList() : QStringList{c.call});
    }
}

TEST_F(UninstallerTest, FirstRunAsksAndCopiesOnlyAfterYes)
{
    const QString program = dest + QStringLiteral("/Uninstall.exe");
    const QString temp = scratch.path() + QStringLiteral("/tmp");
    write(program, "program");
    Uninstaller u({host, services, registry, folders(), home});

    // With no Uninstall.ini beside the program, the first run reports its absence and copies
    // nothing.
    EXPECT_FALSE(u.prepare(program, temp));
    ASSERT_EQ(host.shown.size(), 1);
    EXPECT_EQ(host.shown[0].text,
              QStringLiteral("File \"") + dest + QStringLiteral("/Uninstall.ini\" does not exist."));

    info.setGeneral(general);
    ASSERT_TRUE(info.save(dest + QStringLiteral("/Uninstall.ini")));
    host.shown.clear();
    host.answers = {false};
    // Answering No to message 1, whose default is No, leaves the temp folder empty.
    EXPECT_FALSE(u.prepare(program, temp));
    ASSERT_EQ(host.shown.size(), 1);
    EXPECT_EQ(host.shown[0].text, QStringLiteral("M1\r\nend"));
    EXPECT_TRUE(host.shown[0].defaultNo);
    EXPECT_TRUE(QDir(temp).isEmpty());

    host.answers = {true};
    // Yes makes a private folder under temp. It holds the program copied under the KX name,
    // executable for its owner, and the information file beside it.
    const auto copies = u.prepare(program, temp);
    ASSERT_TRUE(copies);
    EXPECT_EQ(QFileInfo(*copies).path(), temp);
    QFile copy(*copies + QStringLiteral("/KXUninstall.exe"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "program");
    EXPECT_TRUE(copy.permissions() & QFileDevice::ExeOwner);
    EXPECT_TRUE(QFileInfo(*copies + QStringLiteral("/KXUninstall.ini")).isFile());
    // removePrivateFolder deletes the whole copy, leaving temp empty again.
    Uninstaller::removePrivateFolder(*copies);
    EXPECT_TRUE(QDir(temp).isEmpty());

    // runOf tells the runs apart by exact file name: Uninstall.exe is the first run and
    // KXUninstall.exe the second. A lower-case name, or one without .exe, is neither.
    EXPECT_EQ(runOf(QStringLiteral("/x/Uninstall.exe")), UninstallRun::First);
    EXPECT_EQ(runOf(QStringLiteral("/t/KXUninstall.exe")), UninstallRun::Second);
    EXPECT_EQ(runOf(QStringLiteral("/x/uninstall.exe")), UninstallRun::None);
    EXPECT_EQ(runOf(QStringLiteral("/x/Uninstall")), UninstallRun::None);
}

}   // namespace
