/*
 * Tests the search window, which walks a folder tree for files matching a pattern and lists their
 * full paths, flipping its buttons between Search/Reset and Exit/Cancel. A fixture builds a small
 * temporary tree, opens the window and points its folder list at the tree. Helpers read control
 * text, press buttons and turn the list into paths relative to the tree. The expected lists show
 * the walk's order: a folder's subfolders are taken last name first, and each subfolder's results
 * come before the folder's own files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/FileLists.h"
#include "common/Forms.h"
#include "common/testkit/PrivateHome.h"
#include "common/testkit/TestSession.h"
#include "utilities/windows/SearchForm.h"

using tz::testkit::TestSession;

namespace {

const QString W = "ZozUdiz";

struct SearchTest : ::testing::Test {
    tz::testkit::PrivateHome home;
    TestSession session;
    QTemporaryDir dir;

    void SetUp() override
    {
        // Creates five empty files: opening a QFile for writing makes the file, and mkpath makes
        // its parent folders first.
        for (const char* f : {"a/x.txt", "a/b/y.txt", "c/z.txt", "r.txt", "r.jpg"}) {
            QDir().mkpath(QFileInfo(path(f)).path());
            QFile(path(f)).open(QIODevice::WriteOnly);
        }
        session.open(W);
        // Checked before the list is moved, since the window must start at the private home
        // folder; the ASSERT stops the test if the tree cannot be opened.
        EXPECT_EQ(TestSession::get<tz::FolderList>(W, "dirList")->path(), home.path());   // it starts at home
        ASSERT_TRUE(TestSession::get<tz::FolderList>(W, "dirList")->open(dir.path()));
    }
    QString path(const QString& rel) const { return dir.path() + '/' + rel; }
    static QString text(const char* name) { return tz::testkit::controlText(TestSession::control(W, name)); }
    static void press(const char* name)
    {
        TestSession::get<QPushButton>(W, name)->click();
        TestSession::settle();
    }
    QStringList found() const
    {
        auto* list = TestSession::get<QListWidget>(W, "lstFoundFiles");
        QStringList out;
        // Drops the tree's path and the slash after it, so "DIR/a/x.txt" reads "a/x.txt".
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().mid(dir.path().size() + 1);
        return out;
    }
};

}   // namespace

TEST_F(SearchTest, SearchListsDepthFirstWithALeadingBlankThenResets)
{
    // Each case presses Search and checks the results and the count label, whose text has a
    // leading blank when files are found (" 4") and none when there are none ("0"); an empty
    // pattern matches all five files.
    struct Case {
        QString pattern;
        QStringList found;
        QString count;
    } cases[] = {
        {"*.txt", {"c/z.txt", "a/b/y.txt", "a/x.txt", "r.txt"}, " 4"},
        {"*.none", {}, "0"},
        {"", {"c/z.txt", "a/b/y.txt", "a/x.txt", "r.jpg", "r.txt"}, " 5"},
    };
    for (const Case& c : cases) {
        TestSession::get<QLineEdit>(W, "txtSearchSpec")->setText(c.pattern);
        press("cmdSearch");
        EXPECT_EQ(found(), c.found) << c.pattern.toStdString();
        EXPECT_EQ(text("lblCount"), c.count);
        EXPECT_EQ(text("cmdSearch"), "&Reset");
        EXPECT_EQ(text("cmdExit"), "E&xit");
        EXPECT_TRUE(TestSession::get<QWidget>(W, "Picture2")->isVisible());
        // The second press is Reset: it empties the list, puts the count back to "0" and returns
        // the folder list to home, which is why the loop reopens the tree before the next case.
        press("cmdSearch");
        EXPECT_EQ(text("lblCount"), "0");
        EXPECT_EQ(found(), QStringList());
        EXPECT_EQ(text("cmdSearch"), "&Search");
        EXPECT_TRUE(TestSession::get<QWidget>(W, "Picture1")->isVisible());
        EXPECT_EQ(TestSession::get<tz::FolderList>(W, "dirList")->path(), home.path());
        ASSERT_TRUE(TestSession::get<tz::FolderList>(W, "dirList")->open(dir.path()));
    }
}

TEST_F(SearchTest, AFirstPressOnlyOpensTheHighlightedFolder)
{
    auto* dirs = TestSession::get<tz::FolderList>(W, "dirList");
    // Highlighting a folder other than the open one makes the next Search press only open it; the
    // second press then searches just within a.
    ASSERT_TRUE(dirs->highlight(path("a")));
    press("cmdSearch");
    EXPECT_EQ(dirs->path(), path("a"));
    EXPECT_EQ(text("cmdSearch"), "&Search");
    EXPECT_EQ(found(), QStringList());
    press("cmdSearch");
    EXPECT_EQ(found(), QStringList({"a/b/y.txt", "a/x.txt"}));
}

TEST_F(SearchTest, EnterInTheFolderListOpensTheFolderAndStartsNoSearch)
{
    auto* dirs = TestSession::get<tz::FolderList>(W, "dirList");
    ASSERT_TRUE(dirs->highlight(path("c")));
    // Return in the folder list opens the highlighted folder; the check on cmdSearch's text shows
    // the window's default button was not pressed as well.
    QTest::keyClick(dirs, Qt::Key_Return);
    TestSession::settle();
    EXPECT_EQ(dirs->path(), path("c"));
    EXPECT_EQ(text("cmdSearch"), "&Search");   // the default button stayed out of it
    EXPECT_EQ(found(), QStringList());
}

TEST_F(SearchTest, CancelDuringTheSearchKeepsWhatWasFound)
{
    // Slices as short as they go: the first results come long before the tree is read,
    // whatever the machine's speed, and Cancel is pressed as they are shown.
    for (int i = 0; i < 200; ++i) {
        // Zero-padded to four digits so the names order as numbers, d0000 to d0199; the walk takes
        // the last, d0199, first.
        QDir().mkpath(path(QString("wide/d%1").arg(i, 4, 10, QChar('0'))));
        QFile(path(QString("wide/d%1/f.txt").arg(i, 4, 10, QChar('0')))).open(QIODevice::WriteOnly);
    }
    // With a zero slice time the search yields to events after the least work it can do, so the
    // first row is inserted while most folders are unread.
    qobject_cast<tz::SearchForm*>(tz::Forms::find(W))->setSliceTime(std::chrono::milliseconds(0));
    auto* list = TestSession::get<QListWidget>(W, "lstFoundFiles");
    bool cancelled = false;
    // Cancels once, from the first inserted row, while the exit button still reads Cancel; later
    // rows are ignored.
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, [&] {
        if (cancelled) return;
        cancelled = true;
        EXPECT_EQ(text("cmdExit"), "Cancel");
        TestSession::get<QPushButton>(W, "cmdExit")->click();
    });
    TestSession::get<QPushButton>(W, "cmdSearch")->click();
    // Checked straight after click with no settle, so the whole search, cancel included, ran
    // within the click.
    ASSERT_TRUE(cancelled);
    const QStringList got = found();
    EXPECT_LT(got.size(), 200);
    EXPECT_EQ(got.front(), "wide/d0199/f.txt");
    EXPECT_FALSE(got.contains("a/x.txt"));   // never entered after the cancel
    // Cancel stops entering further subfolders, yet the folder being searched from still lists its
    // own files afterwards.
    EXPECT_EQ(got.back(), "r.txt");          // the start folder still adds its files
    EXPECT_EQ(text("lblCount"), " " + QString::number(got.size()));
    EXPECT_EQ(text("cmdExit"), "E&xit");
}

TEST_F(SearchTest, CancelAsTheSearchStartsStillEndsIt)
{
    // Pressed when the results panel first shows, before any folder is read.
    struct CancelOnShow : QObject {
        bool pressed = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Clicks Cancel on the panel's first Show only; returning false lets the Show go on as
            // usual.
            if (e->type() == QEvent::Show && !pressed) {
                pressed = true;
                TestSession::get<QPushButton>(W, "cmdExit")->click();
            }
            return false;
        }
    } filter;
    TestSession::get<QWidget>(W, "Picture2")->installEventFilter(&filter);
    press("cmdSearch");
    ASSERT_TRUE(filter.pressed);
    // The start folder was entering its first subfolder, so it ends without its files too.
    EXPECT_EQ(found(), QStringList());
    EXPECT_EQ(text("cmdExit"), "E&xit");
}

TEST_F(SearchTest, AFullListShowsTheMessageAndKeepsItsEntries)
{
    // With room for two entries, the search raises the message once the list is full; the two kept
    // are the first two in walk order.
    qobject_cast<tz::SearchForm*>(tz::Forms::find(W))->setListCapacity(2);
    press("cmdSearch");
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.dialogs.messages.front().text, "You've filled the list box. Abandoning search...");
    session.dialogs.messages.clear();
    EXPECT_EQ(found(), QStringList({"c/z.txt", "a/b/y.txt"}));
}
