/*
 * Runs tz::files operations inside a temporary tree. It checks that files survive every refused or
 * failed copy, move and rename, that failures carry an errno number and a description, and that
 * patterns, listings and path helpers give the expected names. The Tree helper builds and reads
 * the tree, and the tests use symlinks, hard links, raw byte names and a file-size limit to reach
 * cases that plain paths cannot.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "common/FileOperations.h"

using namespace tz::files;

namespace {

struct Tree {
    QTemporaryDir dir;
    // Plain concatenation, so rel may hold separators; an empty rel gives the root with a trailing
    // slash.
    QString path(const QString& rel) const { return dir.path() + '/' + rel; }
    void write(const QString& rel, const QByteArray& content) const
    {
        // Parent folders are created first so that nested paths such as "d/f.txt" can be written;
        // on failure, the ASSERT returns only from this helper.
        QDir().mkpath(pathSection(path(rel)).folder);
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray read(const QString& rel) const
    {
        QFile f(path(rel));
        // A missing or unreadable file reads as "<missing>", which no test content equals.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList entries(const QString& rel = {}) const
    {
        // Hidden entries are listed as well and sorted by name, so a leftover dot-file temporary
        // would show up.
        return QDir(path(rel)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

}   // namespace

TEST(FileOperations, AFileCopiedOrMovedOntoItselfUnderAnySpellingIsKept)
{
    Tree t;
    t.write("d/f.txt", "precious");
    ASSERT_EQ(::symlink(t.path("d/f.txt").toUtf8().constData(), t.path("link.txt").toUtf8().constData()), 0);
    ASSERT_EQ(::symlink(t.path("d").toUtf8().constData(), t.path("dlink").toUtf8().constData()), 0);
    ASSERT_EQ(::link(t.path("d/f.txt").toUtf8().constData(), t.path("d/hard.txt").toUtf8().constData()), 0);
    // Every spelling reaches the same file: a dot segment, a doubled slash, a parent hop, a file
    // symlink, a folder symlink, a hard link and an extra leading slash.
    for (const QString& other :
         {t.path("d/f.txt"), t.path("d/./f.txt"), t.path("d//f.txt"), t.path("d/../d/f.txt"), t.path("link.txt"),
          t.path("dlink/f.txt"), t.path("d/hard.txt"), "/" + t.path("d/f.txt")}) {
        SCOPED_TRACE(other.toStdString());
        // Overwrite is true, so the refusal has to come from recognising the same file, not from
        // the target existing.
        EXPECT_FALSE(copyFile(t.path("d/f.txt"), other, true).ok());
        EXPECT_FALSE(moveFile(t.path("d/f.txt"), other, true).ok());
        EXPECT_FALSE(moveFile(other, t.path("d/f.txt"), true).ok());
        EXPECT_EQ(t.read("d/f.txt"), "precious");
    }
}

TEST(FileOperations, AMoveLeavesAVerifiedCopyAndOnlyThenNoSource)
{
    Tree t;
    // Just over 3 MiB of bytes from i*31+7, so a reordered chunk or a short tail would fail the
    // comparison.
    QByteArray big(3 * 1024 * 1024 + 7, '\0');
    for (int i = 0; i < big.size(); ++i) big[i] = char(i * 31 + 7);
    t.write("a/big.bin", big);
    t.write("a/small.txt", "small");
    ASSERT_TRUE(createFolder(t.path("b")).ok());
    ASSERT_TRUE(moveFile(t.path("a/big.bin"), t.path("b/big.bin"), false).ok());
    ASSERT_TRUE(moveFile(t.path("a/small.txt"), t.path("b/renamed.txt"), false).ok());
    EXPECT_EQ(t.read("b/big.bin"), big);
    EXPECT_EQ(t.read("b/renamed.txt"), "small");
    // Both sources are gone after the moves, leaving folder a empty.
    EXPECT_EQ(t.entries("a"), QStringList());
    EXPECT_EQ(t.entries("b"), QStringList({"big.bin", "renamed.txt"}));   // no temporary left
}

TEST(FileOperations, FailedCopiesAndMovesKeepEveryFile)
{
    Tree t;
    t.write("src.txt", "source");
    t.write("old.txt", "target");
    // The 256-character name is one past the 255-byte name limit of common Linux file systems,
    // hence ENAMETOOLONG.
    struct Case {
        const char* what;
        QString target;
        bool overwrite;
        int error;
    } cases[] = {
        {"existing target, no overwrite", t.path("old.txt"), false, EEXIST},
        {"missing folder", t.path("nowhere/x.txt"), false, ENOENT},
        {"target is a folder", t.dir.path(), true, EISDIR},
        {"read-only file system", "/proc/tz-copy-target", true, 0},
        {"name too long", t.path(QString(256, 'n')), false, ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs first as a copy and then as a move, both from the same untouched source.
        for (bool move : {false, true}) {
            const Result r = move ? moveFile(t.path("src.txt"), c.target, c.overwrite)
                                  : copyFile(t.path("src.txt"), c.target, c.overwrite);
            EXPECT_FALSE(r.ok());
            // An error of 0 skips the number check; failure, a description and untouched files are
            // still required.
            if (c.error != 0) {
                EXPECT_EQ(r.number, c.error);
            }
            EXPECT_FALSE(r.description.isEmpty());
            EXPECT_EQ(t.read("src.txt"), "source");
            EXPECT_EQ(t.read("old.txt"), "target");
        }
    }
    // No partial or temporary file is left in the root.
    EXPECT_EQ(t.entries(), QStringList({"old.txt", "src.txt"}));
    // A source missing at the time of the call fails instead of creating an empty target.
    EXPECT_FALSE(copyFile(t.path("gone.txt"), t.path("x.txt"), false).ok());   // vanished since listing
}

TEST(FileOperations, AFullDestinationFailsTheMoveAndKeepsTheSource)
{
    Tree t;
    t.write("src.bin", QByteArray(64 * 1024, 'x'));
    ASSERT_TRUE(createFolder(t.path("dest")).ok());
    // A file size limit stands in for a full disk: writes stop with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    // The 4096-byte limit is far below the 64 KiB source, so the copying part of the move fails.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result r = moveFile(t.path("src.bin"), t.path("dest/src.bin"), false);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(r.number, EFBIG);
    EXPECT_EQ(t.read("src.bin").size(), 64 * 1024);
    // The partial destination is removed, leaving dest empty.
    EXPECT_EQ(t.entries("dest"), QStringList());
}

TEST(FileOperations, RenamesStayInTheirFolderAndNeverReplace)
{
    Tree t;
    t.write("f.txt", "f");
    t.write("g.txt", "g");
    // Names with a separator, an empty name, ".." and an existing name are refused; 255 L's pass
    // and 256 fail, and "F.TXT" then succeeds from the 255-L name.
    struct Case {
        QString newName;
        bool ok;
    } cases[] = {
        {"sub/f.txt", false},
        {"../f.txt", false},
        {"", false},
        {"..", false},
        {"g.txt", false},
        {"with blanks and \"quotes\".txt", true},
        {"line\nbreak.txt", true},
        {QString(255, 'L'), true},
        {QString(256, 'L'), false},
        {"F.TXT", true},
    };
    // The cases run in order against one file; current follows each successful rename, so every
    // case starts from the name the last success gave.
    QString current = "f.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName.toStdString());
        const Result r = renameFile(t.path(current), c.newName);
        EXPECT_EQ(r.ok(), c.ok) << r.description.toStdString();
        if (r.ok()) current = c.newName;
        EXPECT_EQ(t.read(current), "f");
        EXPECT_EQ(t.read("g.txt"), "g");
        // Two entries remain throughout: a refused rename leaves no copy, and a successful one
        // leaves no leftover.
        EXPECT_EQ(t.entries().size(), 2);
    }
    t.write("d/x", "x");
    ASSERT_TRUE(createFolder(t.path("e")).ok());
    EXPECT_EQ(renameFolder(t.path("d"), "e").number, EEXIST);
    EXPECT_FALSE(renameFolder(t.path("d"), "a/b").ok());
    // A trailing slash on the source folder is accepted.
    EXPECT_TRUE(renameFolder(t.path("d/"), "d2").ok());
    EXPECT_EQ(t.read("d2/x"), "x");
}

TEST(FileOperations, CreatingAFolderTellsExistsOrAccessFromOtherFailures)
{
    Tree t;
    EXPECT_TRUE(createFolder(t.path("new")).ok());
    for (const QString& path : {t.path("new"), t.path("missing/child"), QString("/proc/tz-new")}) {
        SCOPED_TRACE(path.toStdString());
        const Result r = createFolder(path);
        EXPECT_FALSE(r.ok());
        // An existing folder, a missing parent and /proc all count as exists-or-access errors.
        EXPECT_TRUE(isExistsOrAccessError(r)) << r.number;
    }
    // createFolderPath also creates the missing parents x and x/y.
    EXPECT_TRUE(createFolderPath(t.path("x/y/z")).ok());
    EXPECT_TRUE(isFolder(t.path("x/y/z")));
}

TEST(FileOperations, PatternsMatchWithoutRegardToCase)
{
    // ';' separates alternatives, a blank pattern matches any name, "*.*" also matches names
    // without a dot, '?' matches one character, and "[x]" matches x.
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "README", true},         {"*.*", "a.b.c", true},
        {"*.txt", "A.TXT", true},        {"*.txt", "a.txt.bak", false},
        {"*.jpeg", "a.jpg", false},      {"*.bmp;*.jpg;*.png", "x.PNG", true},
        {"*.bmp;*.jpg", "x.gif", false}, {"   ", "anything", true},
        {"a?c.*", "abc.d", true},        {"*.mp3", "song name with blanks.mp3", true},
        {"[x].txt", "x.txt", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pattern(c.pattern).matches(QString(c.name)), c.match) << c.pattern << " " << c.name;
}

TEST(FileOperations, ListsHoldVisibleFilesAndFoldersInCaseBlindOrder)
{
    Tree t;
    for (const char* f : {"b.txt", "A.txt", "c.jpg", ".hidden.txt", "sub/x.txt"}) t.write(f, "x");
    ASSERT_TRUE(createFolder(t.path("Beta")).ok());
    // A symlink that points nowhere is still expected in the file list.
    ASSERT_EQ(::symlink("nowhere", t.path("dangling.txt").toUtf8().constData()), 0);
    // A name that is not UTF-8 is listed (in a lossy form) and does not stop the listing.
    const QByteArray raw = QFile::encodeName(t.path("")) + "bad\xff\xfe.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // Four names are expected: A.txt, b.txt, the raw-byte name and dangling.txt. .hidden.txt is
    // left out, c.jpg does not match, and sub/x.txt is not searched.
    const QStringList files = listFiles(t.dir.path(), Pattern("*.txt"));
    ASSERT_EQ(files.size(), 4);
    // The case-blind order puts A.txt before b.txt, and both before "bad".
    EXPECT_EQ(files.mid(0, 2), QStringList({"A.txt", "b.txt"}));
    EXPECT_TRUE(files.at(2).startsWith("bad"));
    EXPECT_EQ(files.at(3), "dangling.txt");
    EXPECT_EQ(listSubfolders(t.dir.path()), QStringList({"Beta", "sub"}));
    EXPECT_EQ(listFiles(t.dir.path(), Pattern("*.none")), QStringList());
    // A missing folder lists as empty.
    EXPECT_EQ(listFiles(t.path("vanished"), Pattern()), QStringList());
}

TEST(FileOperations, PathsAtTheRootAndBelowIt)
{
    struct Case {
        QString folder, name, explorer, joined;
    } cases[] = {
        {"/", "a.txt", "//a.txt", "/a.txt"},
        {"/home/u", "a b.txt", "/home/u/a b.txt", "/home/u/a b.txt"},
    };
    for (const Case& c : cases) {
        // explorerPath joins with a slash even after the root, giving "//a.txt", while joinPath
        // gives "/a.txt" without the doubled slash.
        EXPECT_EQ(explorerPath(c.folder, c.name), c.explorer);
        EXPECT_EQ(joinPath(c.folder, c.name), c.joined);
        EXPECT_EQ(pathSection(c.explorer).name, c.name);
        EXPECT_TRUE(pathSection(c.explorer).folder.startsWith(c.folder));
    }
    // Doubled leading slashes and a trailing slash still name the same folder.
    EXPECT_TRUE(sameFile("//tmp", "/tmp/"));
}
