#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "common/FileLists.h"
#include "common/Forms.h"
#include "common/testkit/PrivateHome.h"
#include "common/testkit/TestSession.h"
#include "utilities/windows/ImageForm.h"

using tz::testkit::TestSession;

namespace {

const QString W = "frmImage";

struct ImageTest : ::testing::Test {
    TestSession session;
    QTemporaryDir dir;

    void SetUp() override
    {
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(dir.path() + "/red picture.png"));
        QFile broken(dir.path() + "/broken.jpg");
        broken.open(QIODevice::WriteOnly);
        broken.write("this is no picture");
        QFile(dir.path() + "/notes.txt").open(QIODevice::WriteOnly);
        session.open(W);
        ASSERT_TRUE(TestSession::get<tz::FolderList>(W, "Dir1")->open(dir.path()));
    }
    static tz::PreviewBox* preview() { return TestSession::get<tz::PreviewBox>(W, "Image1"); }
    static QString pathLabel() { return tz::testkit::controlText(TestSession::control(W, "Label1")); }
    static void click(const QString& name)
    {
        auto* files = TestSession::get<QListWidget>(W, "File1");
        const auto items = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        emit files->itemClicked(items.front());
    }
};

}   // namespace

TEST_F(ImageTest, OpensInThePicturesFolderWithTodaysDateInTheCaption)
{
    session.clock.current = QDateTime(QDate(2008, 12, 12), QTime(9, 5, 7));
    tz::testkit::PrivateHome home;
    // The user's pictures folder as the desktop names it; home when it has none.
    const QString pictures = home.path() + QString::fromUtf8("/Bilder \xc3\xa4");
    const QByteArray userDirs = "XDG_PICTURES_DIR=\"$HOME/Bilder \xc3\xa4\"\n";
    ASSERT_TRUE(QDir().mkpath(home.path() + "/.config"));
    QFile config(home.path() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly) && config.write(userDirs) == userDirs.size());
    config.close();
    for (const QString& expected : {home.path(), pictures}) {
        tz::Forms::unload(W);
        tz::Form* form = session.open(W);
        EXPECT_EQ(form->windowTitle(), "Zera Ridov Ududav : Today is 12 December 2008");
        EXPECT_EQ(TestSession::get<tz::FolderList>(W, "Dir1")->path(), expected);
        ASSERT_TRUE(QDir().mkpath(pictures));
    }
    EXPECT_EQ(tz::testkit::controlText(TestSession::control(W, "Label2")), "9:05:07 AM");
}

TEST_F(ImageTest, ListsPicturesOnlyAndPreviewsTheClickedOne)
{
    auto* files = TestSession::get<QListWidget>(W, "File1");
    ASSERT_EQ(files->count(), 2);   // the text file is not a picture
    click("red picture.png");
    EXPECT_EQ(pathLabel(), dir.path() + "/red picture.png");
    EXPECT_EQ(preview()->image().size(), QSize(40, 30));
    EXPECT_TRUE(session.dialogs.messages.empty());
}

TEST_F(ImageTest, AFileThatIsNoPictureSaysSoAndTheWindowGoesOn)
{
    click("broken.jpg");
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.dialogs.messages.front().text,
              "The file " + dir.path() + "/broken.jpg cannot be shown as a picture.");
    session.dialogs.messages.clear();
    EXPECT_TRUE(preview()->image().isNull());
    QFile::remove(dir.path() + "/red picture.png");   // vanished since the listing
    click("red picture.png");
    EXPECT_EQ(session.dialogs.messages.size(), 1u);
    session.dialogs.messages.clear();
    EXPECT_EQ(pathLabel(), dir.path() + "/red picture.png");
}

TEST_F(ImageTest, PreviewAndStretchBoxes)
{
    EXPECT_TRUE(preview()->stretch());
    auto* noStretch = TestSession::get<QCheckBox>(W, "Check2");
    noStretch->click();
    EXPECT_FALSE(preview()->stretch());
    noStretch->click();
    EXPECT_TRUE(preview()->stretch());

    TestSession::get<QCheckBox>(W, "Check1")->click();   // preview off: only the path changes
    click("broken.jpg");
    EXPECT_TRUE(session.dialogs.messages.empty());
    EXPECT_TRUE(preview()->image().isNull());
    EXPECT_EQ(pathLabel(), dir.path() + "/broken.jpg");
}

TEST_F(ImageTest, ADriveThatCannotBeReadLeavesTheWindowAsItWas)
{
    auto* drives = TestSession::get<tz::DriveList>(W, "Drive1");
    const QString before = drives->currentText();
    drives->addItem("/no such drive", "/no such drive");
    drives->setCurrentIndex(drives->count() - 1);
    emit drives->driveChosen("/no such drive");
    EXPECT_EQ(TestSession::get<tz::FolderList>(W, "Dir1")->path(), dir.path());
    EXPECT_EQ(drives->currentText(), before);
    click("red picture.png");
    EXPECT_EQ(pathLabel(), dir.path() + "/red picture.png");
}
