/*
 * Tests the Explorer window against a temporary folder of known files, under a private home whose
 * Trash receives what the tests delete. Before each test, ExplorerTest writes the files, opens the
 * form and opens the folder in the folder list. The helpers choose a pattern, select an item,
 * click a menu action and take recorded messages in the order they were shown. Answers, typed
 * inputs and chosen files are queued on the session before the action that asks for them, and
 * session.shell records each path that would be opened. The tests then compare the list, the
 * labels, the files on disk and the messages.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include "common/FileLists.h"
#include "common/Form.h"
#include "common/testkit/PrivateHome.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

const QString W = "Explorer";

// The folder is a QTemporaryDir that is removed when the Folder is destroyed. path() with no
// argument gives the root, and otherwise joins a relative path to the root with '/'.
struct Folder {
    QTemporaryDir dir;
    QString path(const QString& rel = {}) const { return rel.isEmpty() ? dir.path() : dir.path() + '/' + rel; }
    void write(const QString& rel, const QByteArray& content = "x") const
    {
        // Parent folders are made first, so nested names such as sub/inner.txt can be written.
        QDir().mkpath(QFileInfo(path(rel)).path());
        QFile f(path(rel));
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    QByteArray read(const QString& rel) const
    {
        QFile f(path(rel));
        // A file that cannot be opened reads as "<missing>", so tests can compare absence as a
        // plain value.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

struct ExplorerTest : ::testing::Test {
    // home is declared first, so it is built before the session and torn down after it.
    tz::testkit::PrivateHome home;   // what the tests delete goes to its Trash
    TestSession session;
    Folder folder;

    void SetUp() override
    {
        folder.write("a.txt", "alpha");
        // The upper-case extension checks that "*.txt" matches regardless of case.
        folder.write("b.TXT", "beta");
        folder.write("c.jpg", "gamma");
        folder.write("sub/inner.txt", "inner");
        session.open(W);
        openFolder(folder.path());
    }
    static tz::FolderList* dirList() { return TestSession::get<tz::FolderList>(W, "dirList"); }
    static QListWidget* list() { return TestSession::get<QListWidget>(W, "ListView1"); }
    static QString text(const char* name) { return tz::testkit::controlText(TestSession::control(W, name)); }
    // An ASSERT inside a helper ends only the helper; the calling test continues.
    static void openFolder(const QString& path) { ASSERT_TRUE(dirList()->open(path)); }
    static void choosePattern(const QString& pattern)
    {
        auto* combo = TestSession::get<QComboBox>(W, "cboExtension");
        combo->setEditText(pattern);
        // setEditText emits no activated signal, so it is emitted by hand. settle lets the list
        // refill before any check.
        emit combo->activated(combo->currentIndex());
        TestSession::settle();
    }
    static void selectItem(const QString& name)
    {
        const auto items = list()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list()->setCurrentItem(items.front());
        // The current item is set first, then itemClicked is emitted, as a real click would do.
        emit list()->itemClicked(items.front());
    }
    static void menu(const char* action) { ASSERT_TRUE(tz::testkit::clickControl(TestSession::control(W, action))); }
    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
    QString takeMessage()
    {
        if (session.dialogs.messages.empty()) return "<none>";
        const QString t = session.dialogs.messages.front().text;
        session.dialogs.messages.pop_front();
        return t;
    }
    QByteArray trashed(const QString& rel) const
    {
        // The path is the freedesktop Trash files folder under the private home.
        QFile f(home.path() + "/.local/share/Trash/files/" + rel);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<not in the Trash>");
    }
    QImage iconOf(const QString& name) const
    {
        // Icons are compared as 32×32 images. front() expects the name to be listed.
        return list()->findItems(name, Qt::MatchExactly).front()->icon().pixmap(32, 32).toImage();
    }
};

}   // namespace

TEST_F(ExplorerTest, PatternsFilterTheListAndTheCountFollows)
{
    struct Case {
        QString pattern;
        QStringList shown;
    } cases[] = {
        {"*.*", {"a.txt", "b.TXT", "c.jpg"}},
        {"*.txt", {"a.txt", "b.TXT"}},
        {"*.none", {}},
        {"*.jpg;*.txt", {"a.txt", "b.TXT", "c.jpg"}},
    };
    for (const Case& c : cases) {
        choosePattern(c.pattern);
        EXPECT_EQ(items(), c.shown) << c.pattern.toStdString();
        EXPECT_EQ(text("lblFilesCount"),
                  "Files in directory " + folder.path() + ": " + QString::number(c.shown.size()));
    }
    // A blank pattern is refused with a message.
    choosePattern("   ");
    EXPECT_EQ(takeMessage(), "No search pattern yet");
    EXPECT_EQ(items(), cases[3].shown);   // the list stays as it was
}

TEST_F(ExplorerTest, ChoosingAPatternFirstOpensTheHighlightedFolder)
{
    // highlight moves the highlight without opening the folder, as the unchanged path shows.
    // Choosing a pattern then opens it.
    ASSERT_TRUE(dirList()->highlight(folder.path("sub")));
    EXPECT_EQ(dirList()->path(), folder.path());
    choosePattern("*.txt");
    EXPECT_EQ(dirList()->path(), folder.path("sub"));
    EXPECT_EQ(items(), QStringList({"inner.txt"}));
}

TEST_F(ExplorerTest, SelectionFillsBothPathControlsAndDoubleClickOpensIt)
{
    selectItem("a.txt");
    EXPECT_EQ(text("lblShow1"), folder.path() + "/a.txt");
    EXPECT_EQ(text("Text1"), folder.path() + "/a.txt");
    // A double click opens the selected path through the session shell.
    emit list()->itemDoubleClicked(list()->currentItem());
    EXPECT_EQ(session.shell.opened, QStringList({folder.path() + "/a.txt"}));
    openFolder(folder.path("sub"));
    EXPECT_EQ(text("lblShow1"), "");   // a folder change empties it
}

TEST_F(ExplorerTest, SortingChecksTheChosenOrderAndTheFolderListGivesItsHint)
{
    struct Case {
        const char* action;
        QStringList order;
        // az and za give the expected check state of the two order actions after each click.
        bool az, za;
    } cases[] = {
        {"mnuOrderZA", {"c.jpg", "b.TXT", "a.txt"}, false, true},
        {"mnuOrderAZ", {"a.txt", "b.TXT", "c.jpg"}, true, false},
    };
    for (const Case& c : cases) {
        menu(c.action);
        EXPECT_EQ(items(), c.order) << c.action;
        EXPECT_EQ(TestSession::get<QAction>(W, "mnuOrderAZ")->isChecked(), c.az);
        EXPECT_EQ(TestSession::get<QAction>(W, "mnuOrderZA")->isChecked(), c.za);
    }
    auto* status = TestSession::get<QStatusBar>(W, "fStatB");
    // Moving the mouse over the folder list puts its hint in the status bar.
    emit dirList()->mouseMoved();
    EXPECT_EQ(status->currentMessage(), "Browse folders");
}

TEST_F(ExplorerTest, RenameRefusesASeparatorAsksAgainAndLeavesTheListAlone)
{
    selectItem("a.txt");
    // The first name contains a separator and is refused, then the prompt asks again and the
    // second name is used.
    session.dialogs.inputs = {QString("sub/a.txt"), QString("renamed with blanks.txt")};
    menu("popFeaturesRename");
    EXPECT_EQ(takeMessage(), "Rename file within same directory only");
    EXPECT_EQ(session.dialogs.inputPrompts,
              QStringList({"Type new name including extension", "Type new name including extension"}));
    EXPECT_EQ(folder.read("renamed with blanks.txt"), "alpha");
    EXPECT_EQ(folder.read("sub/a.txt"), "<missing>");
    EXPECT_EQ(items(), QStringList({"a.txt", "b.TXT", "c.jpg"}));   // until the folder is read again

    selectItem("b.TXT");
    session.dialogs.inputs = {QString("c.jpg")};
    menu("popFeaturesRename");
    // Renaming onto an existing file reports the handler name, CR LF, then a code and its text, in
    // the same form as the folder creation error below. Both files stay as they were.
    EXPECT_TRUE(takeMessage().startsWith("popFeatureRename_click\r\n17     "));
    EXPECT_EQ(folder.read("c.jpg"), "gamma");
    EXPECT_EQ(folder.read("b.TXT"), "beta");
}

TEST_F(ExplorerTest, MovingRefusesTheSameFolderAndAsksBeforeCreatingOrReplacing)
{
    selectItem("a.txt");
    // Same folder under another spelling, then Cancel.
    session.dialogs.files = {folder.path("sub/../x.txt"), std::nullopt};
    // popFeaturesCopy2 moves the file. "sub/../x.txt" resolves to the file's own folder, so the
    // move is refused.
    menu("popFeaturesCopy2");
    EXPECT_EQ(takeMessage(), "Cannot move to the same directory");
    EXPECT_EQ(folder.read("a.txt"), "alpha");

    session.dialogs.files = {folder.path("new/a.txt")};
    session.dialogs.answers = {tz::Answer::No};
    menu("popFeaturesCopy2");
    // The question names the missing folder with a trailing slash. Answering No creates nothing
    // and keeps the source.
    EXPECT_EQ(takeMessage(), "Directory \r\n" + folder.path("new/") + " does not exist\r\nCreate it?");
    EXPECT_FALSE(QFileInfo::exists(folder.path("new")));
    EXPECT_EQ(folder.read("a.txt"), "alpha");

    folder.write("sub/a.txt", "older");
    session.dialogs.files = {folder.path("sub/a.txt")};
    session.dialogs.answers = {tz::Answer::No};
    // Declining to replace leaves both the old target and the source untouched.
    menu("popFeaturesCopy2");
    EXPECT_TRUE(takeMessage().contains("already exists"));
    EXPECT_EQ(folder.read("sub/a.txt"), "older");
    EXPECT_EQ(folder.read("a.txt"), "alpha");

    // Answering Yes creates both new and deeper and moves the file. The question is then taken and
    // discarded.
    session.dialogs.files = {folder.path("new/deeper/a.txt")};
    session.dialogs.answers = {tz::Answer::Yes};
    menu("popFeaturesCopy2");
    takeMessage();
    EXPECT_EQ(folder.read("new/deeper/a.txt"), "alpha");
    EXPECT_EQ(folder.read("a.txt"), "<missing>");
    EXPECT_TRUE(session.dialogs.messages.empty());
}

TEST_F(ExplorerTest, CopyingOntoItselfDoesNothingAndAFailedCopyIsReported)
{
    selectItem("a.txt");
    // All three spellings resolve to the file itself, so the copy is skipped without any message.
    for (const QString& same : {folder.path("a.txt"), folder.path("./a.txt"), folder.path("sub/../a.txt")}) {
        session.dialogs.files = {same};
        menu("popFeaturesCopy");
        EXPECT_TRUE(session.dialogs.messages.empty()) << same.toStdString();
        EXPECT_EQ(folder.read("a.txt"), "alpha");
    }
    session.dialogs.files = {folder.path("copy.txt")};
    menu("popFeaturesCopy");
    EXPECT_EQ(folder.read("copy.txt"), "alpha");
    // The target under /proc cannot be created, so the failure is reported with the handler name
    // first.
    session.dialogs.files = {"/proc/tz-no-such-place/copy.txt"};
    menu("popFeaturesCopy");
    EXPECT_TRUE(takeMessage().startsWith("popFeaturesCopy_Click\r\n"));
    EXPECT_EQ(folder.read("a.txt"), "alpha");
}

TEST_F(ExplorerTest, DeletingAFileAsksWithNoAsTheDefaultAndMovesItToTheTrash)
{
    // With nothing selected, delete neither asks nor acts.
    menu("popFeaturesDelete");   // nothing selected: nothing happens
    EXPECT_TRUE(session.dialogs.messages.empty());
    selectItem("a.txt");
    for (tz::Answer answer : {tz::Answer::No, tz::Answer::Yes}) {
        session.dialogs.answers = {answer};
        menu("popFeaturesDelete");
        const auto question = session.dialogs.messages.front();
        EXPECT_EQ(question.icon, tz::Icon::Question);
        EXPECT_EQ(question.buttons, tz::Buttons::YesNo);
        EXPECT_EQ(question.defaultButton, 1);   // No: one Enter loses nothing
        EXPECT_EQ(takeMessage(), "Sure to delete " + folder.path() + "/a.txt\r\nIt will be moved to the Trash.");
        EXPECT_EQ(folder.read("a.txt"), answer == tz::Answer::Yes ? "<missing>" : "alpha");
    }
    EXPECT_EQ(trashed("a.txt"), "alpha");
    // The list keeps the deleted name until the folder is read again.
    EXPECT_EQ(items(), QStringList({"a.txt", "b.TXT", "c.jpg"}));
}

TEST_F(ExplorerTest, DeletingAFolderMovesItWholeToTheTrash)
{
    folder.write("top/f.txt");
    folder.write("top/inner/g.txt", "kept");
    openFolder(folder.path("top"));
    for (tz::Answer answer : {tz::Answer::No, tz::Answer::Yes}) {
        session.dialogs.answers = {answer};
        menu("popFeaturesDirDelete");
        EXPECT_EQ(session.dialogs.messages.front().defaultButton, 1);
        EXPECT_EQ(takeMessage(),
                  "Sure to delete " + folder.path("top") + "\nand all its contents?\nThey will be moved to the Trash.");
        EXPECT_TRUE(session.dialogs.messages.empty());
        // The folder still exists only when the answer was No.
        EXPECT_EQ(QFileInfo::exists(folder.path("top")), answer == tz::Answer::No);
    }
    EXPECT_EQ(trashed("top/inner/g.txt"), "kept");
    // After the deletion the folder list moves up to the parent, the nearest folder that still
    // exists.
    EXPECT_EQ(dirList()->path(), folder.path());   // the nearest folder that is left
}

TEST_F(ExplorerTest, FolderCommandsReportWhatCouldNotBeDone)
{
    folder.write("top/inner/g.txt", "kept");
    openFolder(folder.path("top"));
    // Creating a folder that exists gives two messages: a plain one, then the handler name with
    // the code and its text.
    session.dialogs.inputs = {folder.path("sub"), folder.path("sub")};
    menu("popFeaturesDirCreate");
    EXPECT_EQ(takeMessage(), "Directory already exists/access error");
    EXPECT_EQ(takeMessage(), "popFeaturesDirCreate_click\r\n17     File exists");

    // "x/y" is refused, then "renamed" is used, and the folder list follows to the new path with
    // its contents.
    session.dialogs.inputs = {QString("x/y"), QString("renamed")};
    menu("popFeaturesDirRename");
    EXPECT_EQ(takeMessage(), "Rename directory within same path only");
    EXPECT_EQ(dirList()->path(), folder.path("renamed"));
    EXPECT_EQ(folder.read("renamed/inner/g.txt"), "kept");

    // The action name is used as the form spells it.
    menu("popFreaturesDirProperties");
    tz::Form* window = tz::Forms::find(W);
    // The window title becomes the current folder in brackets.
    EXPECT_EQ(window->windowTitle(), "[" + folder.path("renamed") + "]");
    auto* name = window->findChild<QLabel*>("lblName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "renamed");
}

TEST_F(ExplorerTest, FilesShowTheIconOfTheirKind)
{
    folder.write("song.mp3");
    folder.write("pack.zip");
    openFolder(folder.path());
    const QStringList kinds = {"a.txt", "c.jpg", "song.mp3", "pack.zip"};
    // Each pair of different kinds must differ, while a.txt and b.TXT share an icon regardless of
    // case.
    for (int i = 0; i < kinds.size(); ++i)
        for (int j = i + 1; j < kinds.size(); ++j)
            EXPECT_NE(iconOf(kinds[i]), iconOf(kinds[j])) << kinds[i].toStdString() << " " << kinds[j].toStdString();
    EXPECT_EQ(iconOf("a.txt"), iconOf("b.TXT"));
}

TEST_F(ExplorerTest, OpeningWithoutAProgramSaysWhatIsMissing)
{
    // While missing is set, the shell fails to open and reports this text.
    session.shell.missing = "There is no program on this computer to open \"a.txt\" (plain text document, text/plain).";
    selectItem("a.txt");
    emit list()->itemDoubleClicked(list()->currentItem());
    ASSERT_TRUE(tz::testkit::clickControl(TestSession::control(W, "cmdStart")));
    // The double click and cmdStart each raise the same exclamation message, and nothing is
    // opened.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(session.dialogs.messages.front().icon, tz::Icon::Exclamation);
        EXPECT_EQ(takeMessage(), session.shell.missing);
    }
    EXPECT_TRUE(session.shell.opened.isEmpty());
    session.shell.missing.clear();
    ASSERT_TRUE(tz::testkit::clickControl(TestSession::control(W, "cmdStart")));
    // With no program missing, cmdStart opens /usr/share/applications.
    EXPECT_EQ(session.shell.opened, QStringList({"/usr/share/applications"}));
    EXPECT_TRUE(session.dialogs.messages.empty());
}

TEST_F(ExplorerTest, TheKeyboardFindsAndOpensFoldersAndFiles)
{
    folder.write("summer/x.txt");
    folder.write("apple/x.txt");
    openFolder(folder.path());
    // Type-ahead goes by the folders' names, past the indentation that shows their depth.
    QTest::keyClick(dirList(), Qt::Key_S);
    EXPECT_EQ(dirList()->highlighted(), folder.path("sub"));
    QTest::keyClick(dirList(), Qt::Key_S);
    EXPECT_EQ(dirList()->highlighted(), folder.path("summer"));
    QTest::keyClick(dirList(), Qt::Key_Return);
    EXPECT_EQ(dirList()->path(), folder.path("summer"));
    EXPECT_EQ(items(), QStringList({"x.txt"}));

    openFolder(folder.path());
    // Typing C selects c.jpg and fills the path label as a click does. Return then opens it.
    QTest::keyClick(list(), Qt::Key_C);
    EXPECT_EQ(text("lblShow1"), folder.path() + "/c.jpg");   // the keyboard chooses as a click does
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(session.shell.opened, QStringList({folder.path() + "/c.jpg"}));
}

TEST_F(ExplorerTest, TheDriveListStartsWithTheRootAndTheHomeFolder)
{
    auto* drives = TestSession::get<QComboBox>(W, "drvList");
    ASSERT_GE(drives->count(), 2);
    // The root and home come first, and none of the four system trees appear anywhere in the list.
    EXPECT_EQ(drives->itemData(0).toString(), "/");
    EXPECT_EQ(drives->itemData(1).toString(), home.path());
    for (int i = 0; i < drives->count(); ++i)
        for (const char* system : {"/proc", "/sys", "/dev", "/run/user"})
            EXPECT_FALSE(drives->itemData(i).toString().startsWith(system)) << drives->itemText(i).toStdString();
}

TEST_F(ExplorerTest, TheMediaPlayerButtonShowsOnlyWhenTheExplorerCameFromThere)
{
    // The button stays hidden while the Explorer is opened on its own.
    EXPECT_TRUE(TestSession::get<QPushButton>(W, "Command2")->isHidden());
    session.open("Media");
    // Media's Command2 opens the Explorer with the button shown. Clicking it hands the selected
    // path to Media's txtInput and unloads the Explorer.
    ASSERT_TRUE(tz::testkit::clickControl(TestSession::control("Media", "Command2")));
    TestSession::settle();
    auto* go = TestSession::get<QPushButton>(W, "Command2");
    ASSERT_FALSE(go->isHidden());
    openFolder(folder.path());
    selectItem("c.jpg");
    go->click();
    TestSession::settle();
    EXPECT_EQ(tz::testkit::controlText(TestSession::control("Media", "txtInput")), folder.path() + "/c.jpg");
    EXPECT_FALSE(tz::Forms::isLoaded(W));
}

// The list fills in slices with events handled between them, not in one blocking call.
// How long each slice takes is the benchmark's business, not a test's.
TEST_F(ExplorerTest, AHundredThousandFilesFillTheListBetweenEvents)
{
    Folder big;
    const QByteArray base = QFile::encodeName(big.path()) + "/file ";
    for (int i = 0; i < 100000; ++i) {
        // The 100,000 empty files are created with plain POSIX open and close.
        const int fd = ::open((base + QByteArray::number(i) + ".dat").constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // A zero-interval timer fires whenever the event loop runs. More than one beat therefore shows
    // that events were handled while openFolder filled the list.
    int beats = 0;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] { ++beats; });
    beat.start();
    openFolder(big.path());
    EXPECT_EQ(list()->count(), 100000);
    EXPECT_EQ(text("lblFilesCount"), "Files in directory " + big.path() + ": 100000");
    EXPECT_GT(beats, 1) << "no events were handled while the list filled";
}
