/*
 * Builds a real setup package in a scratch folder and opens SetupSession objects on it against a
 * scratch home, temporary folder and registry store. FakeServices answers system questions from
 * fields the test sets and appends open, start, restart, register, fonts and wallpaper requests to
 * calls. RecordingHost keeps every status, progress value and message and answers questions from a
 * queue. A test calls build, then session or installSilently, and checks the result through host,
 * services, errors, uninstallInfo and records, the last two reading Uninstall.ini under
 * installDir.
 */
#pragma once
// A setup package built in a scratch folder from a script and payload texts, a home
// folder, a registry store and a temporary folder of its own, and recording stand-ins
// for the desktop services and the installing page.
#include "SetupSession.h"
#include "SetupTestSupport.h"

#include "PackageWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <deque>
#include <map>

namespace kx::test {

struct FakeServices : SetupServices {
    struct Call {
        QString what, program, parameters, folder;
        bool wait = false;
    };
    // 1 << 40 bytes is reported for any folder, so space checks pass unless a test lowers it.
    uint64_t free = 1ull << 40;
    bool admin = true;
    // restart records the call, then returns this value.
    bool restartAnswers = true;
    LibraryRegistration library = LibraryRegistration::Registered;
    std::vector<Call> calls;

    uint64_t freeSpace(const QString&) override { return free; }
    bool open(const QString& target, const QString& folder) override
    {
        calls.push_back({QStringLiteral("open"), target, {}, folder, false});
        return true;
    }
    bool start(const QString& program, const QString& parameters, const QString& folder, WindowMode, bool wait) override
    {
        calls.push_back({QStringLiteral("start"), program, parameters, folder, wait});
        return true;
    }
    bool restart() override
    {
        calls.push_back({QStringLiteral("restart"), {}, {}, {}, false});
        return restartAnswers;
    }
    // No other instances are ever reported, and terminate always fails.
    QList<qint64> runningInstances(const QString&) override { return {}; }
    bool terminate(qint64) override { return false; }
    QString systemVersion() override { return QStringLiteral("Test 1.0"); }
    QString registeredOwner() override { return QStringLiteral("Ada Owner"); }
    QString registeredOrganisation() override { return QStringLiteral("Owner Ltd"); }
    bool administrator() override { return admin; }
    // The font is copied into folder, which is created first; QFile::copy does not overwrite, so
    // installing the same font twice returns nullopt. No call is recorded.
    std::optional<QString> installFont(const QString& file, const QString& folder) override
    {
        const QString copy = folder + QStringLiteral("/") + QFileInfo(file).fileName();
        if (!QDir().mkpath(folder) || !QFile::copy(file, copy)) return std::nullopt;
        return copy;
    }
    // The call is recorded and the test's chosen library outcome returned.
    LibraryRegistration registerLibrary(const QString& file) override
    {
        calls.push_back({QStringLiteral("register"), file, {}, {}, false});
        return library;
    }
    void refreshFonts(const QString& folder) override
    {
        calls.push_back({QStringLiteral("fonts"), folder, {}, {}, false});
    }
    bool setWallpaper(const QString& picture) override
    {
        calls.push_back({QStringLiteral("wallpaper"), picture, {}, {}, false});
        return true;
    }
    // Pauses return at once, so timed waits cost nothing.
    void pause(int) override {}
};

struct RecordingHost : InstallHost {
    std::vector<SetupMessage> told, asked;
    std::deque<bool> answers;   // unanswered questions: Yes
    std::vector<int> progressValues;
    QStringList statuses;
    int cancelAtProgress = -1;   // confirms Cancel once this many progress reports came

    void status(const QString& s) override { statuses << s; }
    void progress(int p) override { progressValues.push_back(p); }
    // Every question is recorded in asked, whether answered from the queue or by the default.
    bool ask(const SetupMessage& m) override
    {
        asked.push_back(m);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void tell(const SetupMessage& m) override { told.push_back(m); }
    // With cancelAtProgress 3, every check from the third progress report on confirms Cancel; 0
    // confirms from the start and -1 never.
    bool cancelled() override
    {
        return cancelAtProgress >= 0 && static_cast<int>(progressValues.size()) >= cancelAtProgress;
    }
    // Only the texts of told messages, for comparing in one expectation.
    QStringList toldTexts() const
    {
        QStringList out;
        for (const auto& m : told) out << m.text;
        return out;
    }
};

// The [Setup] keys most tests share; `<InstallDir>` lands in the scratch home.
inline std::string scriptWith(const std::string& setupKeys, const std::string& sections)
{
    // The first of duplicated keys counts, so the test's own keys come first.
    return "[Setup]\r\n" + setupKeys +
           "\r\nAppName=Demo App\r\nAppVersion=2.5\r\nCompanyName=Demo Co\r\n"
           "InstallationPath=<ProgramFiles>/Demo App\r\nProgramGroup=Demo App\r\nUninstall=1\r\nShowAddRemove=1\r\n"
           "DefaultLanguage=English\r\n" +
           sections;
}

class SetupFixture : public ::testing::Test {
protected:
    // home and tmp must exist because folders() and session() point the setup at them.
    SetupFixture()
    {
        std::filesystem::create_directories(dir / "home");
        std::filesystem::create_directories(dir / "tmp");
    }

    // Every user folder lies under the scratch home; only home and tmp are created, Desktop and
    // the others are not.
    SystemFolders folders() const
    {
        const QString home = QString::fromStdString((dir / "home").string());
        SystemFolders::Environment env;
        env.home = home;
        env.temp = QString::fromStdString((dir / "tmp").string());
        env.desktop = home + QStringLiteral("/Desktop");
        env.documents = home + QStringLiteral("/Documents");
        env.templates = home + QStringLiteral("/Templates");
        env.dataHome = home + QStringLiteral("/.local/share");
        env.configHome = home + QStringLiteral("/.config");
        return SystemFolders(env);
    }

    // Builds "setup" from the shipped working files with `script` as kxsetup.ini (the
    // shipped one when empty); the [Files] sizes are filled from the packed payloads.
    std::filesystem::path build(std::string script, const std::vector<std::pair<std::string, std::string>>& payloads,
                                const std::vector<std::string>& dropWorkFiles = {})
    {
        namespace fs = std::filesystem;
        // work is copied anew each build, so dropped files and scripts from an earlier build never
        // carry over.
        fs::remove_all(dir / "work");
        fs::copy(KX_SETUP_DATA_DIR, dir / "work");
        for (const auto& name : dropWorkFiles) fs::remove(dir / "work" / name);
        // An empty script is read from the copied shipped kxsetup.ini before that file is
        // overwritten.
        if (script.empty()) script = readFile(dir / "work/kxsetup.ini");
        std::vector<fs::path> files;
        for (const auto& [name, content] : payloads) {
            writeFile(dir / "payloads" / name, content);
            files.push_back(dir / "payloads" / name);
        }
        // The stub is a shell script that exits 0 and serves as the package's program part.
        writeFile(dir / "stub", "#!/bin/sh\nexit 0\n");
        PackageSummary summary;
        std::string error;
        // The first write learns the payload sizes; each SIZEi token is then replaced, so with
        // payload 0 of 12 bytes "SIZE0" becomes "12", and the package is written again.
        writeFile(dir / "work/kxsetup.ini", script);
        EXPECT_TRUE(writePackage(dir / "setup", dir / "stub", dir / "work", files, summary, error)) << error;
        for (size_t i = 0; i < summary.payloads.size(); ++i) {
            const std::string token = "SIZE" + std::to_string(i);
            for (size_t at; (at = script.find(token)) != std::string::npos;)
                script.replace(at, token.size(), std::to_string(summary.payloads[i].size));
        }
        writeFile(dir / "work/kxsetup.ini", script);
        EXPECT_TRUE(writePackage(dir / "setup", dir / "stub", dir / "work", files, summary, error)) << error;
        return dir / "setup";
    }

    std::unique_ptr<SetupSession> session(const std::filesystem::path& setup, int languageId = 1033)
    {
        return std::make_unique<SetupSession>(services, registry, folders(), QString::fromStdString(setup.string()),
                                              QString::fromStdString((dir / "tmp").string()), languageId);
    }

    // Opens, starts and installs at once as a silent setup does.
    InstallOutcome installSilently(const std::filesystem::path& setup)
    {
        // start must not end the setup; errors are read before cleanUp.
        auto s = session(setup);
        EXPECT_TRUE(s->openPackage());
        EXPECT_NE(s->start(host), StartResult::End);
        const InstallOutcome outcome = s->installSilently(host);
        errors = s->errors();
        s->cleanUp();
        return outcome;
    }

    std::filesystem::path home() const { return dir / "home"; }
    std::filesystem::path installDir() const { return dir / "home/.local/opt/Demo App"; }
    QString q(const std::filesystem::path& p) const { return QString::fromStdString(p.string()); }
    InstallRecord uninstallInfo() const
    {
        InstallRecord record;
        // A record that fails to load fails the test, but is still returned.
        EXPECT_EQ(InstallRecord::load(q(installDir() / "Uninstall.ini"), record), InstallRecord::Load::Loaded);
        return record;
    }
    // The records of a section, fields joined by "?"; files by their path alone.
    QStringList records(const QString& section) const
    {
        // The section is matched against recordKinds; an unknown one gives an empty list, and
        // fields a and b of a record give "a?b".
        const InstallRecord record = uninstallInfo();
        QStringList out;
        for (const RecordKindInfo& info : recordKinds())
            if (section == QLatin1String(info.section))
                for (const QStringList& f : record.entries(info.kind))
                    out << (info.kind == RecordKind::Files ? f.front() : f.join(u'?'));
        return out;
    }

    // dir must stay declared before registry, whose store path is derived from it during
    // construction.
    ScratchDir dir;
    FakeServices services;
    RegistryStore registry{QString::fromStdString((dir / "registry").string())};
    RecordingHost host;
    bool errors = false;
};

}   // namespace kx::test
