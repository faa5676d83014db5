#include "CabinetWriter.h"
#include "LzxStoredCabinet.h"
#include "SetupTestSupport.h"
#include "package/Cabinet.h"
#include "package/MemberPath.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace fs = std::filesystem;

namespace kx {
namespace {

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
    EXPECT_EQ(memberComponents("a\\b/c.txt"), (Parts{"a", "b", "c.txt"}));
    EXPECT_EQ(memberComponents("a\\\\.\\b"), (Parts{"a", "b"}));
    EXPECT_EQ(memberComponents("..a\\b.."), (Parts{"..a", "b.."}));
    for (const char* bad : {"", "\\abs", "/abs", "C:\\x", "c:x", "..\\x", "a\\..\\..\\x", "a/../b", "dir\\", ".", "..",
                            "\\\\server\\share\\x"})
        EXPECT_FALSE(memberComponents(bad)) << bad;
}

// LZX cabinets here hold uncompressed LZX blocks; the window size only changes the header.
class LzxCabinet : public ::testing::TestWithParam<std::tuple<int, size_t>> {};

TEST_P(LzxCabinet, ExtractsEveryFrameExactly)
{
    const auto [windowBits, size] = GetParam();
    test::ScratchDir dir;
    const auto data = pattern(size);
    ASSERT_TRUE(writeLzxStoredCabinet(dir / "lzx.cab", {{"first.bin", data}, {"sub\\second.txt", test::bytesOf("tail")}},
                                      windowBits));
    const auto members = listCabinet(dir / "lzx.cab");
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 2u);
    EXPECT_EQ(members->front().compression, 3);
    const ExtractReport report = extractCabinet(dir / "lzx.cab", dir / "out");
    EXPECT_TRUE(report.ok) << report.error;
    EXPECT_TRUE(test::readFile(dir / "out/first.bin") == std::string(data.begin(), data.end()));
    EXPECT_EQ(test::readFile(dir / "out/sub/second.txt"), "tail");
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, LzxCabinet,
                         ::testing::Values(std::tuple{21, size_t(0)}, std::tuple{21, size_t(1)},
                                           std::tuple{15, size_t(32767)}, std::tuple{16, size_t(32768)},
                                           std::tuple{21, size_t(100001)}));

TEST(Cabinet, MszipCabinetKeepsNamesDatesAndContent)
{
    test::ScratchDir dir;
    test::writeFile(dir / "in/readme.txt", std::string(70000, 'r'));
    test::writeFile(dir / "in/docs/guide.txt", "guide");
    const time_t stamp = 1230811200;  // 2009-01-01 12:00 UTC
    const timespec times[2] = {{stamp, 0}, {stamp, 0}};
    utimensat(AT_FDCWD, (dir / "in/readme.txt").c_str(), times, 0);
    std::string error;
    ASSERT_TRUE(writeMszipCabinet(dir / "m.cab", folderInputs(dir / "in"), error)) << error;

    const auto members = listCabinet(dir / "m.cab");
    ASSERT_TRUE(members);
    EXPECT_EQ(members->at(0).name, "docs\\guide.txt");
    EXPECT_EQ(members->at(0).compression, 1);
    const ExtractReport report = extractCabinet(dir / "m.cab", dir / "out");
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(test::filesBelow(dir / "out"), (std::vector<std::string>{"docs/guide.txt", "readme.txt"}));
    EXPECT_TRUE(test::readFile(dir / "out/readme.txt") == std::string(70000, 'r'));
    struct stat st{};
    ASSERT_EQ(stat((dir / "out/readme.txt").c_str(), &st), 0);
    // Cabinet times have two-second steps.
    EXPECT_LE(std::llabs(static_cast<long long>(st.st_mtime - stamp)), 2);
}

TEST(Cabinet, ReplacesReadOnlyFilesAndAppliesStoredAttributes)
{
    test::ScratchDir dir;
    test::writeFile(dir / "out/app", "old");
    fs::permissions(dir / "out/app", fs::perms::owner_read);
    ASSERT_TRUE(writeLzxStoredCabinet(dir / "a.cab", {{"app", test::bytesOf("new"), 0x40},
                                                     {"locked.txt", test::bytesOf("ro"), 0x01}}));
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
    fs::create_symlink(dir.path(), dir / "out/link");
    ASSERT_TRUE(writeLzxStoredCabinet(dir / "evil.cab", {{"..\\up.txt", test::bytesOf("x")},
                                                        {"/abs.txt", test::bytesOf("x")},
                                                        {"C:\\drive.txt", test::bytesOf("x")},
                                                        {"link\\through.txt", test::bytesOf("x")},
                                                        {"good\\ok.txt", test::bytesOf("ok")}}));
    const ExtractReport report = extractCabinet(dir / "evil.cab", dir / "out");
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.refused, (std::vector<std::string>{"..\\up.txt", "/abs.txt", "C:\\drive.txt"}));
    EXPECT_EQ(report.written, std::vector<std::string>{"good\\ok.txt"});
    EXPECT_EQ(test::filesBelow(dir.path()), (std::vector<std::string>{"evil.cab", "out/good/ok.txt", "out/link"}));
}

TEST(Cabinet, ReportsCabinetsThatDoNotDecode)
{
    test::ScratchDir dir;
    auto cab = lzxStoredCabinet({{"f.bin", pattern(5000)}});
    test::writeFile(dir / "empty.cab", "");
    test::writeFile(dir / "text.cab", "not a cabinet at all");
    test::writeFile(dir / "cut.cab", std::string(cab.begin(), cab.begin() + cab.size() / 2));
    // Header, folder, one file entry ("f.bin"), then the data block's own eight bytes; the
    // first LZX word is little-endian, so its high byte, holding the block type, comes second.
    const size_t firstWord = 36 + 8 + 16 + 6 + 8;
    cab[firstWord + 1] = 0x70;  // block type 7 does not exist
    test::writeFile(dir / "bad.cab", std::string(cab.begin(), cab.end()));
    for (const char* name : {"empty.cab", "text.cab", "missing.cab"}) {
        EXPECT_FALSE(listCabinet(dir / name)) << name;
        EXPECT_FALSE(extractCabinet(dir / name, dir / "out").ok) << name;
    }
    for (const char* name : {"cut.cab", "bad.cab"}) {
        const ExtractReport report = extractCabinet(dir / name, dir / "out");
        EXPECT_FALSE(report.ok) << name;
        EXPECT_FALSE(report.error.empty()) << name;
        EXPECT_FALSE(fs::exists(dir / "out/f.bin")) << name;
    }
}

}  // namespace
}  // namespace kx
