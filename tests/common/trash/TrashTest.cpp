// The Trash as the freedesktop.org standard lays it out. Runs in a private home, as
// nobody when started as root (tests/run-unprivileged.sh).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include "common/Clock.h"
#include "common/Trash.h"
#include "common/testkit/PrivateHome.h"

using tz::files::moveToTrash;

namespace {

struct FixedClock : tz::ClockSource {
    QDateTime now() const override { return QDateTime(QDate(2009, 1, 2), QTime(3, 4, 5)); }
};

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

int mode(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

struct TrashTest : ::testing::Test {
    tz::testkit::PrivateHome home;
    FixedClock clock;
    QString uid = QString::number(::getuid());

    void SetUp() override { tz::setClockSource(&clock); }
    void TearDown() override { tz::setClockSource(nullptr); }
    QString at(const QString& rel) const { return home.path() + '/' + rel; }
    QString trash(const QString& rel = {}) const { return at(".local/share/Trash/") + rel; }
    static QByteArray info(const QByteArray& recorded)
    {
        return "[Trash Info]\nPath=" + recorded + "\nDeletionDate=2009-01-02T03:04:05\n";
    }
};

}   // namespace

TEST_F(TrashTest, AFileGoesToTheHomeTrashMadeForTheUserAlone)
{
    const QString name = QString::fromUtf8("notes 100% \xc3\xbc.txt");
    write(at("docs/" + name), "kept");
    QString trashed;
    ASSERT_TRUE(moveToTrash(at("docs/" + name), &trashed).ok());
    EXPECT_FALSE(QFileInfo::exists(at("docs/" + name)));
    EXPECT_EQ(trashed, trash("files/" + name));
    EXPECT_EQ(read(trash("files/" + name)), "kept");
    // The home folder's own name may need escapes too (awkward temporary folders).
    const QByteArray folder = QUrl::toPercentEncoding(home.path(), "/");
    EXPECT_EQ(read(trash("info/" + name + ".trashinfo")), info(folder + "/docs/notes%20100%25%20%C3%BC.txt"));
    for (const QString& made : {trash(), trash("files"), trash("info")})
        EXPECT_EQ(mode(made), 0700) << made.toStdString();
}

TEST_F(TrashTest, TheSameNameTwiceKeepsBothAndAFolderGoesWhole)
{
    write(at("a/report.txt"), "first");
    write(at("b/report.txt"), "second");
    write(at("tree/sub/deep.txt"), "deep");
    ASSERT_EQ(::symlink("../tree/sub/deep.txt", QFile::encodeName(at("a/link")).constData()), 0);
    for (const QString& item : {at("a/report.txt"), at("b/report.txt"), at("tree"), at("a/link")})
        ASSERT_TRUE(moveToTrash(item).ok()) << item.toStdString();
    EXPECT_EQ(read(trash("files/report.txt")), "first");
    EXPECT_EQ(read(trash("files/report.txt.2")), "second");
    EXPECT_EQ(read(trash("info/report.txt.2.trashinfo")), info(QUrl::toPercentEncoding(at("b/report.txt"), "/")));
    EXPECT_EQ(read(trash("files/tree/sub/deep.txt")), "deep");
    // A link goes as the link; what it points at stays where it is.
    EXPECT_TRUE(QFileInfo(trash("files/link")).isSymLink());
    EXPECT_EQ(QDir(trash("info")).entryList(QDir::Files).size(), 4);
}

TEST_F(TrashTest, WhatCannotGoStaysWhereItWasAndLeavesNoInformation)
{
    EXPECT_EQ(moveToTrash(at("missing.txt")).number, ENOENT);
    EXPECT_FALSE(moveToTrash(home.path()).ok());   // it holds the Trash itself
    EXPECT_TRUE(QFileInfo(home.path()).isDir());
    // A trash folder that is not a folder of the user's own is never used.
    write(trash().chopped(1), "not a folder");
    write(at("kept.txt"), "kept");
    EXPECT_FALSE(moveToTrash(at("kept.txt")).ok());
    EXPECT_EQ(read(at("kept.txt")), "kept");
    EXPECT_EQ(read(trash().chopped(1)), "not a folder");
}

// Another file system: its own .Trash-$uid, or an administrator's sticky .Trash, and the
// path recorded relative to its top folder. /dev/shm is the one every Linux has at hand.
TEST_F(TrashTest, AnotherDiskKeepsItsOwnTrash)
{
    struct stat shm, ours;
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(home.path()).constData(), &ours) != 0 ||
        shm.st_dev == ours.st_dev || QFileInfo::exists("/dev/shm/.Trash") ||
        QFileInfo::exists("/dev/shm/.Trash-" + uid))
        GTEST_SKIP() << "no separate /dev/shm free of trash folders";
    QTemporaryDir volume("/dev/shm/tz-trash-XXXXXX");
    ASSERT_TRUE(volume.isValid());
    const QString folder = QFileInfo(volume.path()).fileName();
    struct Case {
        int shared;   // mode of a shared /dev/shm/.Trash made first; 0: none
        QString trashFolder;
    } cases[] = {
        {0, "/dev/shm/.Trash-" + uid},
        {01777, "/dev/shm/.Trash/" + uid},
        {0777, "/dev/shm/.Trash-" + uid},   // not sticky: not to be trusted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trashFolder.toStdString() + " " + std::to_string(c.shared));
        if (c.shared) {
            ASSERT_TRUE(QDir().mkdir("/dev/shm/.Trash"));
            ::chmod("/dev/shm/.Trash", mode_t(c.shared));
        }
        write(volume.path() + "/photo.png", "pixels");
        EXPECT_TRUE(moveToTrash(volume.path() + "/photo.png").ok());
        EXPECT_EQ(read(c.trashFolder + "/files/photo.png"), "pixels");
        EXPECT_EQ(read(c.trashFolder + "/info/photo.png.trashinfo"), info(QFile::encodeName(folder) + "/photo.png"));
        EXPECT_EQ(mode(c.trashFolder), 0700);
        QDir("/dev/shm/.Trash-" + uid).removeRecursively();
        QDir("/dev/shm/.Trash").removeRecursively();
    }
}
