/*
 * Checks that saveSetting returns false when the data folder can't be used. TZ_DATA_DIR points
 * first at a writable temporary folder and then at a plain file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/Settings.h"

// A setting that cannot be stored is reported to the caller, not lost without a word.
TEST(Settings, ASaveThatFailsIsReported)
{
    QTemporaryDir dir;
    const QString notAFolder = QDir(dir.path()).filePath("data");
    // A file with the folder's name makes every write beneath it fail.
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const struct {
        const char* what;
        QString dataDir;
        bool saved;
    } cases[] = {
        {"a writable folder", dir.path(), true},
        {"a file where the folder should be", notAFolder, false},
    };
    for (const auto& c : cases) {
        qputenv("TZ_DATA_DIR", c.dataDir.toLocal8Bit());
        EXPECT_EQ(tz::saveSetting("Calendar", "View", "Month", "12"), c.saved) << c.what;
        // After a failed save the default comes back, so the value was not kept in memory either.
        EXPECT_EQ(tz::getSetting("Calendar", "View", "Month", "1"), c.saved ? "12" : "1") << c.what;
    }
    qunsetenv("TZ_DATA_DIR");
}
