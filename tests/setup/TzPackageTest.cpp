// tz-package run as the build and the tests run it, through its command line.
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace fs = std::filesystem;

namespace kx {
namespace {

// code stays -1 when the pipe cannot be opened; out is the tool's standard output, err the text of
// its standard-error file.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

class TzPackage : public ::testing::Test {
protected:
    // Runs tz-package with TMPDIR pointing at a folder of the test's own.
    Outcome run(const std::string& args) { return runWithTemp(temp, args); }

    // The tool path comes from TZ_PACKAGE_PATH at build time. Standard error goes to stderr.txt in
    // dir and is read only after pclose, so err holds this run's whole error text. Standard output
    // is drained from the pipe in 4096-byte reads until fread returns zero.
    Outcome runWithTemp(const fs::path& tmpdir, const std::string& args)
    {
        const fs::path errFile = dir / "stderr.txt";
        const std::string command =
            "TMPDIR='" + tmpdir.string() + "' '" TZ_PACKAGE_PATH "' " + args + " 2>'" + errFile.string() + "'";
        Outcome result;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.out.append(buffer, n);
            const int status = pclose(pipe);
            // A normal exit gives its status; death by a signal maps to 128 plus the signal
            // number, so signal 9 reports 137.
            result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        result.err = test::readFile(errFile);
        return result;
    }

    // Wraps a path in single quotes so blanks and control characters reach the tool as one
    // argument; paths used here must not contain a single quote themselves.
    std::string q(const fs::path& p) const { return "'" + p.string() + "'"; }

    // Argument order for create: output, stub, working folder, then one or more payloads.
    std::string createArgs(const fs::path& output, const fs::path& payload)
    {
        return "create " + q(output) + " " + q(dir / "stub") + " " + q(dir / "work") + " " + q(payload);
    }

    // The shipped working files with the [Files] sizes that `create` reported.
    fs::path buildSetup()
    {
        test::writeFile(dir / "stub", "#!/bin/sh\nexit 0\n");
        test::writeFile(dir / "payloads/talvane-zuvazeza", std::string(300000, 'm') + "end");
        test::writeFile(dir / "payloads/Uninstall.exe", "uninstaller");
        test::writeFile(dir / "payloads/talvane-zuvazeza.svg", "<svg/>");
        fs::copy(KX_SETUP_DATA_DIR, dir / "work");
        // The listing test expects the payloads indexed 0, 1 and 2 in the order they are given
        // here.
        const std::string create = "create " + q(dir / "setup") + " " + q(dir / "stub") + " " + q(dir / "work") + " " +
                                   q(dir / "payloads/talvane-zuvazeza") + " " + q(dir / "payloads/Uninstall.exe") +
                                   " " + q(dir / "payloads/talvane-zuvazeza.svg");
        Outcome first = run(create);
        EXPECT_EQ(first.code, 0) << first.err;
        std::smatch m;
        std::string script = test::readFile(dir / "work/kxsetup.ini");
        // Captures index, size and name from each 'payload=I S N' line that create prints.
        const std::regex line(R"(payload=(\d+) (\d+) (\S+))");
        for (auto it = std::sregex_iterator(first.out.begin(), first.out.end(), line); it != std::sregex_iterator();
             ++it) {
            const std::string key = (*it)[1].str() + "=<InstallDir>/" + (*it)[3].str() + "?";
            // Replaces the single character after 'I=<InstallDir>/N?' with S. For example,
            // 'payload=1 S Uninstall.exe' puts S after '1=<InstallDir>/Uninstall.exe?'. The
            // script's placeholder there must be exactly one character long.
            script.replace(script.find(key) + key.size(), 1, (*it)[2].str());
        }
        test::writeFile(dir / "work/kxsetup.ini", script);
        // Repacking with the patched script must print the same payload lines, so the reported
        // sizes do not depend on the script's contents.
        Outcome second = run(create);
        EXPECT_EQ(second.out, first.out);
        return dir / "setup";
    }

    test::ScratchDir dir;
    // Built after dir, since members are initialised in declaration order; the lambda makes
    // dir/tmp before any run points TMPDIR at it.
    fs::path temp = [this] {
        fs::create_directories(dir / "tmp");
        return dir / "tmp";
    }();
};

TEST_F(TzPackage, CreatesListsAndExtractsTheProductPackage)
{
    const fs::path setup = buildSetup();
    const Outcome list = run("list " + q(setup));
    ASSERT_EQ(list.code, 0) << list.err;
    std::smatch m;
    // The 17 is the length of the stub written by buildSetup: '#!/bin/sh\n' is 10 bytes and 'exit
    // 0\n' is 7.
    ASSERT_TRUE(std::regex_search(list.out, m, std::regex(R"(^stub=17\nworking=(\d+)\n)")));
    for (const char* name :
         {"English.lng", "Russian.lng", "L(Default).rtf", "kxsetup.ini", "kxwizard.bmp", "kxheader.bmp"})
        EXPECT_NE(list.out.find(std::string("file=") + name + "\n"), std::string::npos) << name;
    EXPECT_TRUE(std::regex_search(
        list.out,
        std::regex(
            R"(payload=0 \d+ talvane-zuvazeza\npayload=1 \d+ Uninstall.exe\npayload=2 \d+ talvane-zuvazeza.svg\n$)")));
    // Two header lines, sixteen file= lines and three payload lines, so the data folder's working
    // files must number sixteen.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 2 + 16 + 3);

    const Outcome extract = run("extract " + q(setup) + " " + q(dir / "out"));
    ASSERT_EQ(extract.code, 0) << extract.err;
    // The 'end' tail shows the large payload was written out to its last byte.
    EXPECT_TRUE(test::readFile(dir / "out/payload/talvane-zuvazeza") == std::string(300000, 'm') + "end");
    EXPECT_EQ(test::readFile(dir / "out/payload/Uninstall.exe"), "uninstaller");
    EXPECT_EQ(test::filesBelow(dir / "out/work"), test::filesBelow(dir / "work"));
    EXPECT_EQ(test::readFile(dir / "out/work/Russian.lng"), test::readFile(dir / "work/Russian.lng"));
    // Each command must remove whatever it put in TMPDIR.
    EXPECT_TRUE(fs::is_empty(temp));
}

TEST_F(TzPackage, DamagedPackagesAreReportedAsCorrupted)
{
    const std::string bytes = test::readFile(buildSetup());
    // The last ten bytes hold the stub length in decimal. Cutting one byte spoils that trailer,
    // and cutting thirty bytes just before those ten keeps it but shortens the last payload. Byte
    // 17, right after this 17-byte stub, is the first character of the next length field.
    const std::string damaged[] = {
        bytes.substr(0, bytes.size() - 1),                                      // trailer cut
        bytes.substr(0, bytes.size() - 40) + bytes.substr(bytes.size() - 10),   // last payload cut
        bytes.substr(0, 17) + "x" + bytes.substr(18),                           // length field not decimal
    };
    for (const std::string& content : damaged) {
        test::writeFile(dir / "damaged", content);
        const Outcome extract = run("extract " + q(dir / "damaged") + " " + q(dir / "out"));
        EXPECT_EQ(extract.code, 1);
        EXPECT_EQ(extract.err, "The setup file is corrupted.\n");
        EXPECT_TRUE(fs::is_empty(temp));
        // list must refuse the same damage with exit 1.
        EXPECT_EQ(run("list " + q(dir / "damaged")).code, 1);
    }
    // A command without its arguments exits 2; a create that fails exits 1.
    EXPECT_EQ(run("list").code, 2);
    EXPECT_EQ(run("create " + q(dir / "x") + " " + q(dir / "missing-stub") + " " + q(dir / "work")).code, 1);
}

// Every command needs a temporary folder; without one it says so in one line.
TEST_F(TzPackage, AnUnusableTemporaryFolderIsOneLineAndExitOne)
{
    const fs::path setup = buildSetup();
    test::writeFile(dir / "a-file", "x");
    // A missing path and a path that is a regular file must both be refused.
    for (const fs::path& tmpdir : {dir / "no-such-folder", dir / "a-file"}) {
        const std::string commands[] = {"list " + q(setup), "extract " + q(setup) + " " + q(dir / "out"),
                                        createArgs(dir / "again", dir / "payloads/Uninstall.exe")};
        for (const std::string& command : commands) {
            const Outcome o = runWithTemp(tmpdir, command);
            EXPECT_EQ(o.code, 1) << command << " with TMPDIR " << tmpdir;
            EXPECT_TRUE(std::regex_match(o.err, std::regex("tz-package: [^\n]*temporary folder[^\n]*\n"))) << o.err;
        }
    }
    // The refused create leaves no output behind.
    EXPECT_FALSE(fs::exists(dir / "again"));
}

// An output that is one of the inputs, by any name, is refused before anything is
// written; so are inputs that cannot be read. Any earlier output stays as it was.
TEST_F(TzPackage, RefusesOutputsThatAreInputsAndUnreadableInputs)
{
    buildSetup();
    const std::string setupBefore = test::readFile(dir / "setup");
    const std::string stubBefore = test::readFile(dir / "stub");
    const std::string payloadBefore = test::readFile(dir / "payloads/Uninstall.exe");
    // A hard link and a symlink give the payload and the stub second names, so identity must be
    // judged on the file itself and not on its spelling.
    fs::create_hard_link(dir / "payloads/Uninstall.exe", dir / "hard-link");
    fs::create_symlink(dir / "stub", dir / "soft-link");
    const struct {
        const char* what;
        std::string args;
    } cases[] = {
        {"output is the stub", createArgs(dir / "stub", dir / "payloads/Uninstall.exe")},
        {"output is the stub by another spelling",
         createArgs(dir / "payloads/../stub", dir / "payloads/Uninstall.exe")},
        {"output is the payload", createArgs(dir / "payloads/Uninstall.exe", dir / "payloads/Uninstall.exe")},
        {"output is a hard link to the payload", createArgs(dir / "hard-link", dir / "payloads/Uninstall.exe")},
        {"output is a link to the stub", createArgs(dir / "soft-link", dir / "payloads/Uninstall.exe")},
        {"output is a working file", createArgs(dir / "work/English.lng", dir / "payloads/Uninstall.exe")},
        {"missing payload", createArgs(dir / "setup", dir / "payloads/missing")},
        {"payload is a folder", createArgs(dir / "setup", dir / "payloads")},
    };
    // Each refusal is exit 1 with exactly one line on standard error.
    for (const auto& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, 1) << c.what;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << c.what << ": " << o.err;
    }
    // The setup from buildSetup is still byte for byte what it was before the refused runs.
    EXPECT_TRUE(test::readFile(dir / "setup") == setupBefore);
    EXPECT_EQ(test::readFile(dir / "stub"), stubBefore);
    EXPECT_EQ(test::readFile(dir / "payloads/Uninstall.exe"), payloadBefore);
    EXPECT_EQ(test::filesBelow(dir.path() / "payloads"),
              (std::vector<std::string>{"Uninstall.exe", "talvane-zuvazeza", "talvane-zuvazeza.svg"}));
    // Nothing left beside the output either.
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".setup."), std::string::npos) << e.path();
}

// The destination's own folders are never reached through a link.
TEST_F(TzPackage, ExtractRefusesLinkedWorkAndPayloadFolders)
{
    const fs::path setup = buildSetup();
    for (const char* own : {"work", "payload"}) {
        const fs::path out = dir / (std::string("out-") + own);
        fs::create_directories(out);
        fs::create_directories(dir / "elsewhere");
        // The link stands in place of the folder that extract would fill and points outside the
        // destination.
        fs::create_symlink(dir / "elsewhere", out / own);
        const Outcome o = run("extract " + q(setup) + " " + q(out));
        EXPECT_EQ(o.code, 1) << own;
        // Nothing may be written through the link, and the temporary folder must be cleared even
        // when extract refuses.
        EXPECT_TRUE(fs::is_empty(dir / "elsewhere")) << own;
        EXPECT_TRUE(fs::is_empty(temp)) << own;
    }
}

// Member names reach the terminal with their control characters made visible.
TEST_F(TzPackage, NamesWithControlCharactersAreShownVisibly)
{
    test::writeFile(dir / "stub", "stub");
    fs::copy(KX_SETUP_DATA_DIR, dir / "work");
    // An escape sequence that would set the terminal title, ended by BEL, followed by one that
    // changes the text colour.
    const std::string evil = "red\x1b]0;title\x07\x1b[31m";
    test::writeFile(dir / "payloads" / evil, "payload");
    const Outcome create = run(createArgs(dir / "setup", dir / "payloads" / evil));
    ASSERT_EQ(create.code, 0) << create.err;
    // No raw ESC byte may reach standard output; each control byte must appear as a backslash, an
    // x and two hex digits.
    EXPECT_EQ(create.out.find('\x1b'), std::string::npos);
    EXPECT_NE(create.out.find(" red\\x1b]0;title\\x07\\x1b[31m\n"), std::string::npos) << create.out;
}

}   // namespace
}   // namespace kx
