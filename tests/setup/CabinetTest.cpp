/*
 * Tests reading and unpacking cabinet files through listCabinet, extractCabinet, memberComponents
 * and visibleName, using the LZX-stored and MSZIP writers from the test support. Every test builds
 * its cabinets in a ScratchDir, extracts into a folder below it, and checks the files, modes and
 * times it finds there. One group covers destination escapes: "..", absolute and drive paths,
 * symlinks planted before a run and during it. Another covers failures that must leave nothing
 * behind: forged sizes, lack of free space, a file-size limit, and cabinets that do not decode.
 * Two tests change process-wide state, the file-size limit and TZ, and restore it before they
 * finish.
 */
#include "package/Cabinet.h"
#include "CabinetWriter.h"
#include "LzxStoredCabinet.h"
#include "SetupTestSupport.h"
#include "package/MemberPath.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kx {
namespace {

// Deterministic pseudo-random bytes from a linear congruential step. Each byte is bits 16 to 23 of
// the updated 32-bit state, so the same size always yields the same content.
std::vector<uint8_t> pattern(size_t size)
{
    std::vector<uint8_t> data(size);
    uint32_t x = 12345;
    for (auto& b : data) b = uint8_t((x = x * 1103515245 + 12345) >> 16);
    return data;
}

TEST(MemberPath, SplitsOnBothSeparatorsAndRefusesEscapes)
{
    using Parts = std::vector<std::string>;
    // Both '\\' and '/' split components.
    EXPECT_EQ(memberComponents("a\\b/c.txt"), (Parts{"a", "b", "c.txt"}));
    // The C string "a\\.\b" has an empty component and a "." between a and b. Both are dropped,
    // leaving {"a", "b"}.
    EXPECT_EQ(memberComponents("a\\\\.\\b"), (Parts{"a", "b"}));
    // Only a component that is exactly ".." is refused. Dots at the start or end of a longer name
    // are kept.
    EXPECT_EQ(memberComponents("..a\\b.."), (Parts{"..a", "b.."}));
    // Each of these is rejected outright, with no partial result: empty, rooted, drive-qualified,
    // climbing, ending in a separator, a bare dot, or a UNC-style path.
    for (const char* bad : {"", "\\abs", "/abs", "C:\\x", "c:x", "..\\x", "a\\..\\..\\x", "a/../b", "dir\\", ".", "..",
                            "\\\\server\\share\\x"})
        EXPECT_FALSE(memberComponents(bad)) << bad;
}

// LZX cabinets here hold uncompressed LZX blocks; the window size only changes the header.
class LzxCabinet : public ::testing::TestWithParam<std::tuple<int, size_t>> {};

TEST_P(LzxCabinet, ExtractsEveryFrameExactly)
{
    // Each parameter pairs the LZX window bits written into the header with the size of the first
    // member.
    const auto [windowBits, size] = GetParam();
    test::ScratchDir dir;
    const auto data = pattern(size);
    // The second member sits in a subfolder and uses a backslash, so extraction must also create
    // out/sub.
    ASSERT_TRUE(writeLzxStoredCabinet(dir / "lzx.cab",
                                      {{"first.bin", data}, {"sub\\second.txt", test::bytesOf("tail")}}, windowBits));
    const auto members = listCabinet(dir / "lzx.cab");
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 2u);
    // Members of an LZX-stored cabinet report compression type 3.
    EXPECT_EQ(members->front().compression, 3);
    const ExtractReport report = extractCabinet(dir / "lzx.cab", dir / "out");
    EXPECT_TRUE(report.ok) << report.error;
    EXPECT_TRUE(test::readFile(dir / "out/first.bin") == std::string(data.begin(), data.end()));
    EXPECT_EQ(test::readFile(dir / "out/sub/second.txt"), "tail");
}

// Taking 32768 as one frame, the sizes probe empty, one byte, one short of a frame, exactly one
// frame, and 100001 bytes. The last spans three full frames plus 1697 bytes.
INSTANTIATE_TEST_SUITE_P(FrameSizes, LzxCabinet,
                         ::testing::Values(std::tuple{21, size_t(0)}, std::tuple{21, size_t(1)},
                                           std::tuple{15, size_t(32767)}, std::tuple{16, size_t(32768)},
                                           std::tuple{21, size_t(100001)}));

TEST(Cabinet, MszipCabinetKeepsNamesDatesAndContent)
{
    test::ScratchDir dir;
    // 70000 bytes is more than one 32768-byte block, so the MSZIP writer has to split readme.txt.
    test::writeFile(dir / "in/readme.txt", std::string(70000, 'r'));
    test::writeFile(dir / "in/docs/guide.txt", "guide");
    const time_t stamp = 1230811200;   // 2009-01-01 12:00 UTC
    const timespec times[2] = {{stamp, 0}, {stamp, 0}};
    // readme.txt gets a fixed modification time so the extracted time can be compared.
    utimensat(AT_FDCWD, (dir / "in/readme.txt").c_str(), times, 0);
    std::string error;
    ASSERT_TRUE(writeMszipCabinet(dir / "m.cab", folderInputs(dir / "in"), error)) << error;

    const auto members = listCabinet(dir / "m.cab");
    ASSERT_TRUE(members);
    // Stored names use backslashes. "docs\\guide.txt" is expected first, and MSZIP members report
    // compression type 1.
    EXPECT_EQ(members->at(0).name, "docs\\guide.txt");
    EXPECT_EQ(members->at(0).compression, 1);
    const ExtractReport report = extractCabinet(dir / "m.cab", dir / "out");
    ASSERT_TRUE(report.ok) << report.error;
    // filesBelow gives forward-slash relative paths, here in sorted order.
    EXPECT_EQ(test::filesBelow(dir / "out"), (std::vector<std::string>{"docs/guide.txt", "readme.txt"}));
    EXPECT_TRUE(test::readFile(dir / "out/readme.txt") == std::string(70000, 'r'));
    struct stat st {};
    ASSERT_EQ(stat((dir / "out/readme.txt").c_str(), &st), 0);
    // Cabinet times have two-second steps.
    EXPECT_LE(std::llabs(static_cast<long long>(st.st_mtime - stamp)), 2);
}

TEST(Cabinet, ReplacesReadOnlyFilesAndAppliesStoredAttributes)
{
    test::ScratchDir dir;
    // An older read-only "app" already exists in the destination and must be replaced, not
    // refused.
    test::writeFile(dir / "out/app", "old");
    fs::permissions(dir / "out/app", fs::perms::owner_read);
    ASSERT_TRUE(writeLzxStoredCabinet(
        dir / "a.cab", {{"app", test::bytesOf("new"), 0x40}, {"locked.txt", test::bytesOf("ro"), 0x01}}));
    const ExtractReport report = extractCabinet(dir / "a.cab", dir / "out");
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(test::readFile(dir / "out/app"), "new");
    const auto app = fs::status(dir / "out/app").permissions();
    const auto locked = fs::status(dir / "out/locked.txt").permissions();
    EXPECT_NE(app & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(locked & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write), fs::perms::none);
}

TEST(Cabinet, RefusesMembersThatWouldLeaveTheDestination)
{
    test::ScratchDir dir;
    fs::create_directories(dir / "out");
    // out/link points back at the scratch root, so a write through it would land outside out.
    fs::create_symlink(dir.path(), dir / "out/link");
    ASSERT_TRUE(writeLzxStoredCabinet(dir / "evil.cab", {{"..\\up.txt", test::bytesOf("x")},
                                                         {"/abs.txt", test::bytesOf("x")},
                                                         {"C:\\drive.txt", test::bytesOf("x")},
                                                         {"link\\through.txt", test::bytesOf("x")},
                                                         {"good\\ok.txt", test::bytesOf("ok")}}));
    const ExtractReport report = extractCabinet(dir / "evil.cab", dir / "out");
    EXPECT_FALSE(report.ok);
    // Only these three are refused by name. link\through.txt is neither refused nor written, and
    // good\ok.txt still comes out, so one bad member does not stop the others.
    EXPECT_EQ(report.refused, (std::vector<std::string>{"..\\up.txt", "/abs.txt", "C:\\drive.txt"}));
    EXPECT_EQ(report.written, std::vector<std::string>{"good\\ok.txt"});
    // The directory listing shows out/link as an entry and no through.txt anywhere, proving
    // nothing was written through the link.
    EXPECT_EQ(test::filesBelow(dir.path()), (std::vector<std::string>{"evil.cab", "out/good/ok.txt", "out/link"}));
}

// What an outside file looks like, to prove that nothing reached it.
struct FileState {
    // content is read through the path, while st comes from lstat and so describes the entry
    // itself.
    std::string content;
    struct stat st {};
    explicit FileState(const fs::path& p) : content(test::readFile(p)) { ::lstat(p.c_str(), &st); }
    bool operator==(const FileState& o) const
    {
        // Comparing inode and nanosecond mtime as well as content catches a file that was
        // rewritten with the same bytes or swapped for another by rename.
        return content == o.content && st.st_mode == o.st.st_mode && st.st_mtim.tv_sec == o.st.st_mtim.tv_sec &&
               st.st_mtim.tv_nsec == o.st.st_mtim.tv_nsec && st.st_ino == o.st.st_ino;
    }
};

TEST(Cabinet, ReplacesPlantedLinksInsteadOfWritingThroughThem)
{
    test::ScratchDir dir;
    test::writeFile(dir / "outside/secret", "secret");
    // The outside file is left writable by its owner, so only the extractor's own choices keep it
    // unchanged.
    fs::permissions(dir / "outside/secret", fs::perms::owner_read | fs::perms::owner_write);
    const FileState before(dir / "outside/secret");
    fs::create_directories(dir / "out");
    // Planted links: out/app and out/dangling-free point at the outside file, and out/sub points
    // at the outside folder.
    fs::create_symlink(dir / "outside/secret", dir / "out/app");
    fs::create_symlink(dir / "outside/secret", dir / "out/dangling-free");
    fs::create_symlink(dir / "outside", dir / "out/sub");
    ASSERT_TRUE(writeLzxStoredCabinet(dir / "a.cab",
                                      {{"app", test::bytesOf("new"), 0x41}, {"sub\\inner.txt", test::bytesOf("x")}}));
    const ExtractReport report = extractCabinet(dir / "a.cab", dir / "out");
    EXPECT_FALSE(report.ok);
    // app is written as a fresh regular file in place of the link. sub\inner.txt is not written
    // because its folder is a link, which makes ok false.
    EXPECT_EQ(report.written, std::vector<std::string>{"app"});
    EXPECT_FALSE(fs::is_symlink(dir / "out/app"));
    EXPECT_EQ(test::readFile(dir / "out/app"), "new");
    EXPECT_TRUE(FileState(dir / "outside/secret") == before);
    // Nothing new appeared in the outside folder.
    EXPECT_EQ(test::filesBelow(dir / "outside"), std::vector<std::string>{"secret"});
}

// A helper thread keeps planting links (to an outside file, and an outside folder in
// place of a member's folder) while members are written; no run may touch the outside.
TEST(Cabinet, LinksPlantedDuringExtractionNeverLeadOutside)
{
    test::ScratchDir dir;
    test::writeFile(dir / "outside/secret", "secret");
    const FileState before(dir / "outside/secret");
    std::vector<StoredMember> members;
    // 40 members of 3000 bytes each, plus one member per round under sub, give the planter time to
    // race each write.
    for (int i = 0; i < 40; ++i) {
        members.push_back({"m" + std::to_string(i), std::vector<uint8_t>(3000, uint8_t(i)), 0x41});
        members.push_back({"sub\\s" + std::to_string(i), test::bytesOf("x"), 0x20});
    }
    ASSERT_TRUE(writeLzxStoredCabinet(dir / "many.cab", members));
    fs::create_directories(dir / "out");
    std::atomic<bool> stop{false};
    std::thread planter([&] {
        const std::string out = (dir / "out").string(), secret = (dir / "outside/secret").string(),
                          outside = (dir / "outside").string();
        // Each pass replaces one m-member with a link to the secret file, cycling through all 40
        // names.
        for (unsigned n = 0; !stop; ++n) {
            const std::string at = out + "/m" + std::to_string(n % 40);
            ::unlink(at.c_str());
            ::symlink(secret.c_str(), at.c_str());
            // Every eighth pass moves out/sub aside under a new name and puts a link to the
            // outside folder in its place.
            if (n % 8 == 0) {
                ::rename((out + "/sub").c_str(), (out + "/gone" + std::to_string(n)).c_str());
                ::symlink(outside.c_str(), (out + "/sub").c_str());
            }
        }
    });
    int runs = 0;
    // The outcome of each of the 300 runs is ignored. Only the state of the outside file and
    // folder after all of them counts.
    for (; runs < 300; ++runs) extractCabinet(dir / "many.cab", dir / "out");
    // stop is atomic because the planter thread reads it while this thread sets it.
    stop = true;
    planter.join();
    EXPECT_TRUE(FileState(dir / "outside/secret") == before);
    EXPECT_EQ(test::filesBelow(dir / "outside"), std::vector<std::string>{"secret"});
}

// Sizes a cabinet declares are checked before anything is written: a member beyond the
// data its folder can hold, or more than the destination has free, is a corrupted setup.
TEST(Cabinet, SizesThatCannotBeOrDoNotFitStopBeforeWriting)
{
    test::ScratchDir dir;
    // Two 100-byte members fit in one folder.
    auto forged = lzxStoredCabinet({{"first.bin", pattern(100)}, {"second.bin", pattern(100)}});
    // Offset of the second file entry: a 36-byte header, an 8-byte folder entry, a 16-byte fixed
    // entry and "first.bin" with its terminator give 70.
    const size_t secondSize = 36 + 8 + 16 + std::strlen("first.bin") + 1;
    // Setting byte 2 of the little-endian size declares 65636 bytes for a member that has only
    // 100.
    forged[secondSize + 2] = 0x01;   // 65536 + 100 bytes from one block of at most 32768
    test::writeFile(dir / "forged.cab", std::string(forged.begin(), forged.end()));
    ASSERT_TRUE(writeLzxStoredCabinet(dir / "plain.cab", {{"a.bin", pattern(6000)}, {"b.bin", pattern(6000)}}));
    const struct {
        const char* what;
        const char* cabinet;
        // A FreeSpace callback tells the extractor how many bytes the destination has free. The
        // lambdas here ignore their int argument.
        FreeSpace freeSpace;
        bool corrupted;
        int error;
    } cases[] = {
        {"beyond the folder", "forged.cab", {}, true, 0},
        // Lack of space is a full disk, not a damaged package.
        {"more than is free", "plain.cab", [](int) { return std::optional<uint64_t>(11999); }, false, ENOSPC},
    };
    for (const auto& c : cases) {
        // The destination is cleared before each case, so an empty listing shows that this case
        // alone wrote nothing.
        fs::remove_all(dir / "out");
        const ExtractReport report = extractCabinet(dir / c.cabinet, dir / "out", c.freeSpace);
        EXPECT_FALSE(report.ok) << c.what;
        EXPECT_EQ(report.corrupted, c.corrupted) << c.what;
        EXPECT_EQ(report.errorNumber, c.error) << c.what;
        EXPECT_TRUE(test::filesBelow(dir / "out").empty()) << c.what;
    }
    // With exactly 12000 free the same cabinet succeeds, so the check is "fits", not "fits with
    // room to spare".
    EXPECT_TRUE(extractCabinet(dir / "plain.cab", dir / "out", [](int) { return std::optional<uint64_t>(12000); }).ok);
}

// A write that fails part-way (here a file-size limit) leaves no part of the member.
TEST(Cabinet, AMemberThatCannotBeWrittenWholeLeavesNothing)
{
    test::ScratchDir dir;
    ASSERT_TRUE(
        writeLzxStoredCabinet(dir / "big.cab", {{"small.txt", test::bytesOf("ok")}, {"big.bin", pattern(200000)}}));
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    // A 100000-byte soft limit lets small.txt through but stops big.bin, which is 200000 bytes,
    // halfway.
    limited.rlim_cur = 100000;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const ExtractReport report = extractCabinet(dir / "big.cab", dir / "out");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.errorNumber, EFBIG);
    // small.txt stays whole, and no partial big.bin remains.
    EXPECT_EQ(test::filesBelow(dir / "out"), std::vector<std::string>{"small.txt"});
}

TEST(Cabinet, DatesMeanTheSameMomentInAnyTimeZone)
{
    // The original TZ, or its absence, is kept so it can be restored exactly after the loop.
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    // The stored-block writer stamps 2009-01-01 12:00 local time of the reader.
    const struct {
        const char* zone;
        time_t noonOfFirstJanuary;
    } zones[] = {{"Asia/Kolkata", 1230791400}, {"America/New_York", 1230829200}};
    for (const auto& z : zones) {
        ::setenv("TZ", z.zone, 1);
        ::tzset();
        test::ScratchDir dir;
        ASSERT_TRUE(writeLzxStoredCabinet(dir / "l.cab", {{"l.txt", test::bytesOf("l")}}));
        test::writeFile(dir / "in/m.txt", "m");
        // 180 days after noon UTC gives 1246363200. The MSZIP round trip must reproduce this
        // instant exactly, summer time or not.
        const time_t stamp = 1230811200 + 86400 * 180;   // mid-year: summer time where there is one
        const timespec times[2] = {{stamp, 0}, {stamp, 0}};
        utimensat(AT_FDCWD, (dir / "in/m.txt").c_str(), times, 0);
        std::string error;
        ASSERT_TRUE(writeMszipCabinet(dir / "m.cab", folderInputs(dir / "in"), error)) << error;
        ASSERT_TRUE(extractCabinet(dir / "l.cab", dir / "out").ok) << z.zone;
        ASSERT_TRUE(extractCabinet(dir / "m.cab", dir / "out").ok) << z.zone;
        struct stat l {
        }, m{};
        ASSERT_EQ(::stat((dir / "out/l.txt").c_str(), &l), 0);
        ASSERT_EQ(::stat((dir / "out/m.txt").c_str(), &m), 0);
        // The LZX-stored member was stamped in local time, so its instant depends on the zone in
        // force.
        EXPECT_EQ(l.st_mtime, z.noonOfFirstJanuary) << z.zone;
        EXPECT_EQ(m.st_mtime, stamp) << z.zone;
    }
    // TZ is restored to its saved value, or unset if it was absent, and tzset makes the C library
    // notice.
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(MemberPath, ControlCharactersAreShownNotSent)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain\\name.txt", "plain\\name.txt"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"bell\a\r\n\t", "bell\\x07\\x0d\\x0a\\x09"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b"
         "2J",
         "c1 \\u009b2J"},
        {"caf\xc3\xa9 \xc2\xa0", "caf\xc3\xa9 \xc2\xa0"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(visibleName(name), shown) << shown;
}

TEST(Cabinet, ReportsCabinetsThatDoNotDecode)
{
    test::ScratchDir dir;
    // One 5000-byte member serves both as the source of the cut file and as the base for the
    // bad-block copy.
    auto cab = lzxStoredCabinet({{"f.bin", pattern(5000)}});
    test::writeFile(dir / "empty.cab", "");
    test::writeFile(dir / "text.cab", "not a cabinet at all");
    // cut.cab keeps only the first half of the cabinet's bytes.
    test::writeFile(dir / "cut.cab", std::string(cab.begin(), cab.begin() + cab.size() / 2));
    // Header, folder, one file entry ("f.bin"), then the data block's own eight bytes; the
    // first LZX word is little-endian, so its high byte, holding the block type, comes second.
    const size_t firstWord = 36 + 8 + 16 + 6 + 8;
    cab[firstWord + 1] = 0x70;   // block type 7 does not exist
    test::writeFile(dir / "bad.cab", std::string(cab.begin(), cab.end()));
    // Cabinets that are empty, not cabinets, or absent cannot even be listed.
    for (const char* name : {"empty.cab", "text.cab", "missing.cab"}) {
        EXPECT_FALSE(listCabinet(dir / name)) << name;
        EXPECT_FALSE(extractCabinet(dir / name, dir / "out").ok) << name;
    }
    // These two get far enough to begin decoding, so each must fail with a message and leave no
    // f.bin.
    for (const char* name : {"cut.cab", "bad.cab"}) {
        const ExtractReport report = extractCabinet(dir / name, dir / "out");
        EXPECT_FALSE(report.ok) << name;
        EXPECT_FALSE(report.error.empty()) << name;
        EXPECT_FALSE(fs::exists(dir / "out/f.bin")) << name;
    }
}

}   // namespace
}   // namespace kx
