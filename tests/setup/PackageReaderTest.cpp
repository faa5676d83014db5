/*
 * Tests PackageReader on setup files built as a stub, a 10-digit decimal length, a working MSZIP
 * cabinet, the payload cabinets in order, and a 10-digit trailer holding the stub size.
 * openSetupPackage unpacks the working cabinet into a private KXTMP folder under the temp root.
 * After that, extractPayload, skipPayload and rewind move a cursor through the payloads.
 * unpackPayloadFiles and adopt let a second reader reuse files already unpacked, and cleanUp
 * removes the folder. Damaged packages, planted names in the temp root, and the decimal field
 * rules are checked to leave the temp root as they found it.
 */
#include "CabinetWriter.h"
#include "LzxStoredCabinet.h"
#include "PackageWriter.h"
#include "SetupPackage.h"
#include "SetupTestSupport.h"
#include "package/PayloadFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <regex>

namespace fs = std::filesystem;

namespace kx {
namespace {

// Builds an LZX-stored cabinet in memory and returns its bytes as a string, ready to be placed in
// a package.
std::string cabinetBytes(const std::vector<StoredMember>& members)
{
    const auto cab = lzxStoredCabinet(members);
    return {cab.begin(), cab.end()};
}

class PackageReaderTest : public ::testing::Test {
protected:
    // The working files: a script listing the payload sizes and one language file.
    std::string workingCabinet(const std::vector<std::string>& payloads, bool withLanguage = true)
    {
        // The script lists one line per payload as "index=<InstallDir>/fN?size?Overwrite?Yes",
        // with CRLF line ends, after a FilesCount that matches the payload count.
        std::string script = "[Setup]\r\nFilesCount=" + std::to_string(payloads.size()) + "\r\n[Files]\r\n";
        for (size_t i = 0; i < payloads.size(); ++i)
            script += std::to_string(i) + "=<InstallDir>/f" + std::to_string(i) + "?" +
                      std::to_string(payloads[i].size()) + "?Overwrite?Yes\r\n";
        // Each call uses a new work folder (work1, work2, …), so files from an earlier build never
        // end up in the next cabinet. w.cab itself is overwritten.
        const fs::path work = dir / ("work" + std::to_string(++builds));
        test::writeFile(work / "kxsetup.ini", script);
        // The language file is optional so that a package without one can be built as a damage
        // case.
        if (withLanguage) test::writeFile(work / "English.lng", "[Info]\r\nid=1033\r\n[Title]\r\n0=Setup\r\n");
        std::string error;
        EXPECT_TRUE(writeMszipCabinet(dir / "w.cab", folderInputs(work), error)) << error;
        return test::readFile(dir / "w.cab");
    }

    fs::path package(const std::string& stub, const std::string& working, const std::vector<std::string>& payloads)
    {
        // Layout: stub, then the working size as a 10-digit field, then the working cabinet, then
        // the payloads in order. With the stub "STUB!" the trailer is "0000000005".
        std::string bytes = stub + decimalField(working.size()) + working;
        for (const auto& p : payloads) bytes += p;
        bytes += decimalField(stub.size());
        const fs::path file = dir / "setup.bin";
        test::writeFile(file, bytes);
        return file;
    }

    fs::path standardPackage()
    {
        // Two payloads: app.bin of 10000 'a' bytes, then Uninstall.exe. Both are kept in the
        // payloads member so tests can pass their exact sizes.
        payloads = {cabinetBytes({{"app.bin", std::vector<uint8_t>(10000, 'a')}}),
                    cabinetBytes({{"Uninstall.exe", test::bytesOf("uninstaller")}})};
        return package("STUB!", workingCabinet(payloads), payloads);
    }

    bool tempRootEmpty() const { return fs::is_empty(temp); }

    test::ScratchDir dir;
    // temp is initialised after dir because it is declared after it, so the scratch folder already
    // exists when tmp is created inside it.
    fs::path temp = [this] {
        fs::create_directories(dir / "tmp");
        return dir / "tmp";
    }();
    std::vector<std::string> payloads;
    // Counts workingCabinet calls to name their work folders.
    int builds = 0;
};

TEST_F(PackageReaderTest, UnpacksWorkingFilesIntoAPrivateFolderAndPayloadsInOrder)
{
    PackageReader reader(standardPackage());
    ASSERT_TRUE(openSetupPackage(reader, temp));
    const fs::path work = reader.workFolder();
    EXPECT_EQ(work.parent_path(), temp);
    // The private folder is KXTMP plus six letters or digits, directly under the temp root, with
    // mode 0700.
    EXPECT_TRUE(std::regex_match(work.filename().string(), std::regex("KXTMP[A-Za-z0-9]{6}")));
    EXPECT_EQ(fs::status(work).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(test::filesBelow(work), (std::vector<std::string>{"English.lng", "kxsetup.cab", "kxsetup.ini"}));
    EXPECT_EQ(reader.layout().stub, 5u);
    EXPECT_EQ(fs::file_size(work / "kxsetup.cab"), reader.layout().working);
    // The cursor starts at the first payload: 5 stub bytes, 10 length digits, then the working
    // cabinet.
    EXPECT_EQ(reader.cursor(), 5 + 10 + reader.layout().working);

    std::vector<uint64_t> progress;
    const auto record = [&](uint64_t copied) {
        progress.push_back(copied);
        return true;
    };
    // A payload must hold the one file its entry names: another name is a damaged package
    // and unpacks nothing.
    EXPECT_EQ(reader.extractPayload(payloads[0].size(), dir / "dest", {}, "other.bin"), PayloadStatus::ExtractFailed);
    EXPECT_TRUE(reader.lastExtraction().corrupted);
    EXPECT_FALSE(fs::exists(dir / "dest"));
    // rewind brings the cursor back to the first payload so it can be extracted again under the
    // right name.
    reader.rewind();
    EXPECT_EQ(reader.extractPayload(payloads[0].size(), dir / "dest", record, "app.bin"), PayloadStatus::Extracted);
    EXPECT_EQ(reader.extractPayload(payloads[1].size(), dir / "dest"), PayloadStatus::Extracted);
    EXPECT_TRUE(test::readFile(dir / "dest/app.bin") == std::string(10000, 'a'));
    EXPECT_EQ(test::readFile(dir / "dest/Uninstall.exe"), "uninstaller");
    // Payloads are read in place: no copy of a cabinet ever lands in the private folder,
    // and the progress runs up to the cabinet's size.
    EXPECT_EQ(test::filesBelow(work), (std::vector<std::string>{"English.lng", "kxsetup.cab", "kxsetup.ini"}));
    ASSERT_FALSE(progress.empty());
    // Progress reports never go backwards and end at the cabinet's byte count.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), payloads[0].size());

    reader.cleanUp();
    // cleanUp removes the private folder, leaving the temp root empty.
    EXPECT_TRUE(tempRootEmpty());
}

TEST_F(PackageReaderTest, SkipAndRewindKeepTheCursorOnTheRightCabinet)
{
    PackageReader reader(standardPackage());
    ASSERT_TRUE(openSetupPackage(reader, temp));
    // The first payload's offset, kept to compare against after rewind.
    const uint64_t first = reader.cursor();
    // Skipping moves past the first cabinet without writing anything, so only the second payload's
    // file appears.
    reader.skipPayload(payloads[0].size());
    EXPECT_EQ(reader.extractPayload(payloads[1].size(), dir / "dest"), PayloadStatus::Extracted);
    EXPECT_EQ(test::filesBelow(dir / "dest"), std::vector<std::string>{"Uninstall.exe"});
    reader.rewind();
    EXPECT_EQ(reader.cursor(), first);
    EXPECT_EQ(reader.extractPayload(payloads[0].size(), dir / "dest"), PayloadStatus::Extracted);
    EXPECT_TRUE(fs::exists(dir / "dest/app.bin"));
}

TEST_F(PackageReaderTest, PayloadFailuresAreReportedAndTheCursorStillMoves)
{
    PackageReader reader(standardPackage());
    ASSERT_TRUE(openSetupPackage(reader, temp));
    const uint64_t start = reader.cursor();
    // A size of 0 copies nothing and leaves an empty cabinet that cannot be unpacked.
    EXPECT_EQ(reader.extractPayload(0, dir / "dest"), PayloadStatus::ExtractFailed);
    // Zero bytes do not move the cursor.
    EXPECT_EQ(reader.cursor(), start);
    // A progress callback that returns false cancels the extraction. The cursor still moves past
    // that payload, and no file is left.
    EXPECT_EQ(reader.extractPayload(payloads[0].size(), dir / "dest", [](uint64_t) { return false; }),
              PayloadStatus::Cancelled);
    EXPECT_EQ(reader.cursor(), start + payloads[0].size());
    EXPECT_FALSE(fs::exists(dir / "dest/app.bin"));
    // One byte more than the last payload reaches into the trailer, which is reported as a
    // truncated package.
    EXPECT_EQ(reader.extractPayload(payloads[1].size() + 1, dir / "dest"), PayloadStatus::PackageTruncated);
    reader.rewind();
    // One byte short leaves a cut cabinet that fails to extract and writes nothing.
    EXPECT_EQ(reader.extractPayload(payloads[0].size() - 1, dir / "dest"), PayloadStatus::ExtractFailed);
    EXPECT_FALSE(fs::exists(dir / "dest/app.bin"));
}

// The files the setup runs on come out of their payloads at start, found by the cabinets'
// own headers; installing such a payload later places that very file instead of
// unpacking it again, also for a reader that took the folder over.
TEST_F(PackageReaderTest, PayloadFilesTheSetupRunsOnAreUnpackedOnceAndPlacedWhenInstalled)
{
    PackageReader reader(standardPackage());
    ASSERT_TRUE(openSetupPackage(reader, temp));
    const fs::path work = reader.workFolder();
    // A name that no payload holds fails, and so does a path that climbs out with "..".
    EXPECT_FALSE(reader.unpackPayloadFiles({"lib/missing.bin"}));
    EXPECT_FALSE(reader.unpackPayloadFiles({"../app.bin"}));
    // Names carry a "lib/" prefix, and the files land under that path inside the private folder.
    ASSERT_TRUE(reader.unpackPayloadFiles({"lib/Uninstall.exe", "lib/app.bin"}));
    EXPECT_EQ(test::readFile(work / "lib/Uninstall.exe"), "uninstaller");
    ASSERT_EQ(reader.unpacked().size(), 2u);
    // unpacked() follows payload order, not request order. Entry 0 is the app.bin cabinet at the
    // first payload's offset, even though it was named second.
    EXPECT_EQ(reader.unpacked()[0].offset, reader.cursor());
    EXPECT_EQ(reader.unpacked()[0].size, payloads[0].size());

    // A stop before the file is placed leaves nothing; afterwards the file is whole.
    EXPECT_EQ(reader.extractPayload(
                  payloads[0].size(), dir / "dest", [](uint64_t) { return false; }, "app.bin"),
              PayloadStatus::Cancelled);
    EXPECT_FALSE(fs::exists(dir / "dest/app.bin"));
    // A second reader over the same setup file takes over the private folder and the list of
    // unpacked files.
    PackageReader engine(reader.setupFile());
    ASSERT_TRUE(engine.adopt(work, reader.unpacked()));
    std::vector<uint64_t> progress;
    const auto record = [&](uint64_t read) {
        progress.push_back(read);
        return true;
    };
    // An older app.bin already in the destination must be replaced.
    test::writeFile(dir / "dest/app.bin", "an older file");
    EXPECT_EQ(engine.extractPayload(payloads[0].size(), dir / "dest", record, "app.bin"), PayloadStatus::Extracted);
    // Placing reports exactly two progress steps, 0 and the whole size, instead of the steps of a
    // real unpack.
    EXPECT_EQ(progress, (std::vector<uint64_t>{0, payloads[0].size()}));
    EXPECT_EQ(fs::status(dir / "dest/app.bin").permissions(), fs::status(work / "lib/app.bin").permissions());
    // The destination is the same file as the unpacked one, so it survives cleanUp removing the
    // private folder.
    EXPECT_TRUE(fs::equivalent(dir / "dest/app.bin", work / "lib/app.bin"));
    engine.cleanUp();
    EXPECT_FALSE(fs::exists(work));
    EXPECT_TRUE(test::readFile(dir / "dest/app.bin") == std::string(10000, 'a'));
}

// Across file systems the file is copied with its mode and times.
TEST(PayloadFiles, AFileOnAnotherFileSystemIsCopiedWhole)
{
    test::ScratchDir dir;
    test::writeFile(dir / "runtime.so", std::string(100000, 'r'));
    fs::permissions(dir / "runtime.so", fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path other = "/dev/shm";
    struct stat a {
    }, b{};
    // Runs only when /dev/shm is a different, writable device from the scratch folder. Otherwise
    // it skips.
    if (::stat(dir.path().c_str(), &a) != 0 || ::stat(other.c_str(), &b) != 0 || a.st_dev == b.st_dev ||
        ::access(other.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no second writable file system";
    test::ScratchDir there(other);
    const int folder = ::open(there.path().c_str(), O_RDONLY | O_DIRECTORY);
    // placeFile takes a source path, an open directory descriptor and a name, and returns 0 on
    // success.
    ASSERT_EQ(placeFile(dir / "runtime.so", folder, "runtime.so"), 0);
    ::close(folder);
    // On another file system the result is a separate file, yet mode and modification time are
    // kept.
    EXPECT_FALSE(fs::equivalent(dir / "runtime.so", there / "runtime.so"));
    EXPECT_TRUE(test::readFile(there / "runtime.so") == std::string(100000, 'r'));
    EXPECT_EQ(fs::status(there / "runtime.so").permissions(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(fs::last_write_time(there / "runtime.so"), fs::last_write_time(dir / "runtime.so"));
}

TEST_F(PackageReaderTest, EveryDamageEndsAsACorruptedSetupWithNothingLeft)
{
    const fs::path good = standardPackage();
    const std::string bytes = test::readFile(good);
    const std::string working = workingCabinet(payloads);
    const std::string noLanguage = workingCabinet(payloads, false);
    // withTrailer swaps the last 10 bytes, and withLength swaps bytes 5 to 14, the length field
    // after the 5-byte stub.
    auto withTrailer = [&](const std::string& t) { return bytes.substr(0, bytes.size() - 10) + t; };
    auto withLength = [&](const std::string& l) { return bytes.substr(0, 5) + l + bytes.substr(15); };
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"shorter than two fields", "0000000000"},
        {"trailer not decimal", withTrailer("00000000x5")},
        {"trailer with a blank", withTrailer(" 000000005")},
        {"trailer with a sign", withTrailer("+000000005")},
        {"trailer beyond the file", withTrailer("9999999999")},
        {"trailer on the trailer", withTrailer(decimalField(bytes.size() - 10))},
        {"trailer not at the length field", withTrailer("0000000004")},
        {"length not decimal", withLength("00000abcde")},
        {"length into the trailer", withLength(decimalField(bytes.size() - 15 - 10 + 1))},
        {"working cabinet garbage",
         "STUB!" + decimalField(working.size()) + std::string(working.size(), 'g') + "0000000005"},
        {"working cabinet cut short",
         "STUB!" + decimalField(working.size() / 2) + working.substr(0, working.size() / 2) + "0000000005"},
        {"no language file", "STUB!" + decimalField(noLanguage.size()) + noLanguage + "0000000005"},
    };
    // Each damaged file must fail to open and leave the temp root empty, so no half-made private
    // folder survives.
    for (const auto& [what, content] : cases) {
        test::writeFile(dir / "damaged.bin", content);
        PackageReader reader(dir / "damaged.bin");
        EXPECT_FALSE(openSetupPackage(reader, temp)) << what;
        EXPECT_TRUE(tempRootEmpty()) << what;
    }
    PackageReader missing(dir / "no-such-setup");
    EXPECT_FALSE(openSetupPackage(missing, temp));
    EXPECT_TRUE(tempRootEmpty());
}

// Anyone may create names in a shared temporary folder: every "KXTMP" name of the old
// three-digit form, a file and a link to elsewhere neither stop the setup nor are used.
TEST_F(PackageReaderTest, NamesPlantedInTheSharedFolderAreNeitherBlockingNorUsed)
{
    const fs::path file = standardPackage();
    std::vector<std::string> planted;
    // 1000 folders KXTMP000 to KXTMP999, each with a file, plus a link named KXTMPlinked that
    // points outside.
    for (int i = 0; i < 1000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "KXTMP%03d", i);
        fs::create_directory(temp / name);
        planted.push_back(std::string(name) + "/mine.txt");
        test::writeFile(temp / name / "mine.txt", "keep");
    }
    fs::create_directories(dir / "elsewhere");
    fs::create_symlink(dir / "elsewhere", temp / "KXTMPlinked");
    planted.push_back("KXTMPlinked");
    // Sorted to match filesBelow's order for the comparison after the reader's scope ends.
    std::sort(planted.begin(), planted.end());
    {
        PackageReader reader(file);
        ASSERT_TRUE(openSetupPackage(reader, temp));
        EXPECT_EQ(reader.workFolder().parent_path(), temp);
        EXPECT_FALSE(fs::is_symlink(reader.workFolder()));
        // No planted path starts with the reader's folder name, so none of them was reused.
        EXPECT_EQ(
            std::count_if(planted.begin(), planted.end(),
                          [&](const std::string& p) { return p.starts_with(reader.workFolder().filename().string()); }),
            0);
    }
    // Once the reader goes out of scope, the temp root holds exactly the planted names, and the
    // linked folder is still empty.
    EXPECT_EQ(test::filesBelow(temp), planted);
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
}

TEST(PackageFields, OnlyTenDecimalDigitsCount)
{
    // The second argument is the field length. Exactly 10 digits parse, including 9999999999.
    EXPECT_EQ(PackageReader::parseDecimalField("0000104345", 10), 104345u);
    EXPECT_EQ(PackageReader::parseDecimalField("9999999999", 10), 9999999999u);
    // Nine digits with a length of 9 are refused, and a leading sign is refused.
    EXPECT_FALSE(PackageReader::parseDecimalField("000010434", 9));
    EXPECT_FALSE(PackageReader::parseDecimalField("-000010434", 10));
    EXPECT_EQ(decimalField(104345), "0000104345");
    // A value needing 11 digits gives an empty field rather than a longer one.
    EXPECT_EQ(decimalField(10000000000ULL), "");
}

}   // namespace
}   // namespace kx
