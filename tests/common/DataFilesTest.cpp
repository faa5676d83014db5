/*
 * Exercises the data-file helpers against a temporary folder and parses memory figures. DataDir
 * points TZ_DATA_DIR at a fresh QTemporaryDir for one test and unsets it on destruction, so each
 * test sees its own empty data folder. The tests expect tz::dataPath to keep only a file's last
 * name inside that folder, and tz::appendLines to add CR LF-ended lines at one byte per character,
 * or else to report failure and leave the file unchanged.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include "common/DataFiles.h"
#include "common/System.h"

namespace {
struct DataDir {
    QTemporaryDir dir;
    // The member dir is constructed before this body runs, so its path exists by the time the
    // variable is set.
    DataDir() { qputenv("TZ_DATA_DIR", dir.path().toLocal8Bit()); }
    ~DataDir() { qunsetenv("TZ_DATA_DIR"); }
};
}   // namespace

TEST(DataFiles, FixedPathsKeepOnlyTheirNameInsideTheDataFolder)
{
    DataDir data;
    const struct {
        const char* fixed;
        const char* name;
    } cases[] = {
        {"D:\\Quiz.txt", "Quiz.txt"},
        {"C:\\Rozo Dodi 1.0 Scores.txt", "Rozo Dodi 1.0 Scores.txt"},
        {"C:Quiz25.txt", "Quiz25.txt"},
        {"..\\..\\etc\\passwd", "passwd"},
        {"/etc/passwd", "passwd"},
        {"..", "unnamed"},
        {"", "unnamed"},
    };
    // Backslashes and slashes both split names, a drive prefix is dropped with or without a
    // backslash, and a name left as ".." or empty becomes "unnamed".
    for (const auto& c : cases)
        EXPECT_EQ(tz::dataPath(QString::fromLatin1(c.fixed)),
                  QDir(data.dir.path()).filePath(QString::fromLatin1(c.name)))
            << c.fixed;
}

TEST(DataFiles, AppendsLinesWithCarriageReturnsInTheAnsiCodePage)
{
    DataDir data;
    const QString path = tz::dataPath("C:\\Quiz25.txt");
    ASSERT_TRUE(tz::appendLines(path, {"Name : Asha", QString::fromUtf8("Caf\u00e9")}));
    ASSERT_TRUE(tz::appendLines(path, {"Score : 25"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // é is written as the single byte 0xE9, and every line ends in CR LF, including the line from
    // the second call.
    EXPECT_EQ(f.readAll(), QByteArray("Name : Asha\r\nCaf\xe9\r\nScore : 25\r\n"));
    EXPECT_TRUE(tz::fileExists(path));
    EXPECT_FALSE(tz::fileExists(data.dir.path()));   // a folder is not a file
}

TEST(DataFiles, AnUnwritableFolderIsReportedNotCrashed)
{
    DataDir data;
    QFile blocker(QDir(data.dir.path()).filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A file where the folder should be: nothing can be created below it.
    EXPECT_FALSE(tz::appendLines(QDir(data.dir.path()).filePath("blocked/Quiz25.txt"), {"x"}));
}

// A file-size limit stops the write part-way, as a full disk would: the record must go
// whole or not at all, and the failure must be reported.
TEST(DataFiles, AnAppendThatCannotFinishLeavesTheFileAsItWas)
{
    DataDir data;
    const QString path = tz::dataPath("C:\\Quiz25.txt");
    ASSERT_TRUE(tz::appendLines(path, {"Name : Asha"}));
    // Ignoring SIGXFSZ makes an oversized write fail with an error instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    // The file holds 13 bytes; two 3000-character lines plus their CR LFs add 6004 more, so the
    // 4096-byte limit stops the write part-way.
    limited.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const bool appended = tz::appendLines(path, {QString(3000, u'a'), QString(3000, u'b')});
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(appended);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Name : Asha\r\n"));
}

TEST(System, MemoryFiguresFromProcMeminfo)
{
    // kB values are multiplied by 1024, so MemTotal 1000 gives 1024000. The page file adds swap to
    // RAM: 1000+2000 = 3000 kB in total and 250+1500 = 1750 kB available. The load is
    // (1000-250)/1000 = 75 percent.
    const tz::MemoryFigures m = tz::parseMemInfo("MemTotal:       1000 kB\nMemFree:  100 kB\nMemAvailable:    250 kB\n"
                                                 "SwapTotal:     2000 kB\nSwapFree:      1500 kB\n");
    EXPECT_EQ(m.totalPhysical, 1024000u);
    EXPECT_EQ(m.availablePhysical, 256000u);
    EXPECT_EQ(m.memoryLoad, 75);
    EXPECT_EQ(m.totalPageFile, 3072000u);
    EXPECT_EQ(m.availablePageFile, 1792000u);
    // Text with no recognised fields gives a load of 0.
    EXPECT_EQ(tz::parseMemInfo("garbage").memoryLoad, 0);
}
