/*
 * Builds throwaway folder trees in a QTemporaryDir and checks FileSearch: the order of its
 * results, pattern matching, a result limit, cancelling between single steps, symbolic link loops,
 * and start paths that are missing, name a file or end in a separator. Tree::relative strips the
 * temporary folder, so expectations read as short relative paths.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "utilities/FileSearch.h"

using tz::files::FileSearch;

namespace {

struct Tree {
    QTemporaryDir dir;
    // Each entry creates its parent folders and an empty file. For an entry ending in a slash,
    // such as d/e/, opening a folder path as a file fails, so only the folders are made.
    explicit Tree(const QStringList& files)
    {
        for (const QString& f : files) {
            QDir().mkpath(QFileInfo(path(f)).path());
            QFile file(path(f));
            file.open(QIODevice::WriteOnly);
        }
    }
    QString path(const QString& rel) const { return dir.path() + '/' + rel; }
    QStringList relative(const QStringList& found) const
    {
        QStringList out;
        // Skips the folder path plus one separator.
        for (const QString& f : found) out << f.mid(dir.path().size() + 1);
        return out;
    }
};

}   // namespace

TEST(FileSearch, SubfoldersLastToFirstAndEachFoldersFilesAfterItsSubfolders)
{
    // The expectations show that matching ignores case, so w.TXT matches *.txt. The hidden folder
    // is not searched, subfolders come in reverse name order (c before a, B2 before b), a folder's
    // own files follow its subfolders in name order, and the empty d/e adds nothing.
    Tree t({"a/x.txt", "a/b/y.txt", "a/B2/w.TXT", "c/z.txt", "r.txt", "r.jpg", ".hid/q.txt", "d/e/"});
    struct Case {
        const char* pattern;
        QStringList expected;
    } cases[] = {
        {"*.txt", {"c/z.txt", "a/B2/w.TXT", "a/b/y.txt", "a/x.txt", "r.txt"}},
        {"*.*", {"c/z.txt", "a/B2/w.TXT", "a/b/y.txt", "a/x.txt", "r.jpg", "r.txt"}},
        {"*.none", {}},
    };
    for (const Case& c : cases) {
        FileSearch search(t.dir.path(), c.pattern, 1000);
        EXPECT_EQ(t.relative(search.runAll()), c.expected) << c.pattern;
        EXPECT_EQ(search.count(), c.expected.size());
        EXPECT_FALSE(search.listFull());
    }
}

TEST(FileSearch, CancelKeepsFoundFilesAndLetsOpenFoldersFinish)
{
    Tree t({"a/a1/f1", "a/a2/f2", "a/fa", "b/fb", "fr"});
    FileSearch search(t.dir.path(), "*.*", 1000);
    QStringList found;
    // Enter b, add fb, enter a, enter a2, add f2: then the user cancels.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(search.stepOnce(found));
    ASSERT_EQ(t.relative(found), QStringList({"b/fb", "a/a2/f2"}));
    // Cancelling keeps what was already found, and stepOnce keeps running until it returns false.
    search.cancel();
    while (search.stepOnce(found)) {}
    // a1 is never entered, so a ends without its files; the start folder still adds its own.
    EXPECT_EQ(t.relative(found), QStringList({"b/fb", "a/a2/f2", "fr"}));
}

TEST(FileSearch, AFullListStopsAddingAndSaysSo)
{
    Tree t({"s/1", "s/2", "3", "4"});
    // The limit is 3 while the tree holds four matching files, so the search stops at the limit
    // and reports the list as full.
    FileSearch search(t.dir.path(), "*.*", 3);
    EXPECT_EQ(search.runAll().size(), 3);
    EXPECT_TRUE(search.listFull());
}

TEST(FileSearch, LinkLoopsAndVanishedFoldersEndTheSearch)
{
    Tree t({"a/f.txt", "a/deeper/g.txt"});
    // One link points back up to a's parent and the other points to a itself. Neither adds a file
    // or repeats one.
    ASSERT_EQ(::symlink("..", t.path("a/deeper/up").toUtf8().constData()), 0);
    ASSERT_EQ(::symlink(t.path("a").toUtf8().constData(), t.path("a/self").toUtf8().constData()), 0);
    FileSearch search(t.dir.path(), "*.*", 1000);
    EXPECT_EQ(t.relative(search.runAll()), QStringList({"a/deeper/g.txt", "a/f.txt"}));
    // A missing folder and a path that names a file both give an empty result and a finished
    // search.
    for (const QString& start : {t.path("vanished"), t.path("a/f.txt")}) {
        FileSearch none(start, "*.*", 1000);
        EXPECT_EQ(none.runAll(), QStringList()) << start.toStdString();
        EXPECT_TRUE(none.finished());
    }
}

TEST(FileSearch, AStartFolderEndingInASeparatorGetsNoSecondOne)
{
    Tree t({"x.txt"});
    // A trailing separator on the start folder still yields paths with exactly one separator.
    const QStringList one = FileSearch(t.dir.path() + "/", "*.*", 10).runAll();
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.front(), t.path("x.txt"));
}
