#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
        for (const char* f : {"a/x.txt", "a/b/y.txt", "c/z.txt", "r.txt", "r.jpg"}) {
            QDir().mkpath(QFileInfo(path(f)).path());
            QFile(path(f)).open(QIODevice::WriteOnly);
        }
        session.open(W);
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
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().mid(dir.path().size() + 1);
        return out;
    }
};

}   // namespace

TEST_F(SearchTest, SearchListsDepthFirstWithALeadingBlankThenResets)
{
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
    QTest::keyClick(dirs, Qt::Key_Return);
    TestSession::settle();
    EXPECT_EQ(dirs->path(), path("c"));
    EXPECT_EQ(text("cmdSearch"), "&Search");   // the default button stayed out of it
    EXPECT_EQ(found(), QStringList());
}

TEST_F(SearchTest, CancelDuringTheSearchKeepsWhatWasFound)
{
    // A wide tree keeps the search busy long enough for a Cancel between its steps.
    for (int i = 0; i < 2000; ++i) {
        QDir().mkpath(path(QString("wide/d%1").arg(i, 4, 10, QChar('0'))));
        QFile(path(QString("wide/d%1/f.txt").arg(i, 4, 10, QChar('0')))).open(QIODevice::WriteOnly);
    }
    bool cancelled = false;
    QTimer::singleShot(0, [&] {
        if (text("cmdExit") != "Cancel") return;
        cancelled = true;
        TestSession::get<QPushButton>(W, "cmdExit")->click();
    });
    TestSession::get<QPushButton>(W, "cmdSearch")->click();
    ASSERT_TRUE(cancelled) << "the search ended before events ran";
    const QStringList got = found();
    ASSERT_FALSE(got.isEmpty());
    EXPECT_LT(got.size(), 2000);
    EXPECT_EQ(got.front(), "wide/d1999/f.txt");
    EXPECT_FALSE(got.contains("a/x.txt"));   // never entered after the cancel
    EXPECT_EQ(got.back(), "r.txt");          // the start folder still adds its files
    EXPECT_EQ(text("lblCount"), " " + QString::number(got.size()));
    EXPECT_EQ(text("cmdExit"), "E&xit");
}

TEST_F(SearchTest, AFullListShowsTheMessageAndKeepsItsEntries)
{
    qobject_cast<tz::SearchForm*>(tz::Forms::find(W))->setListCapacity(2);
    press("cmdSearch");
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.dialogs.messages.front().text, "You've filled the list box. Abandoning search...");
    session.dialogs.messages.clear();
    EXPECT_EQ(found(), QStringList({"c/z.txt", "a/b/y.txt"}));
}
