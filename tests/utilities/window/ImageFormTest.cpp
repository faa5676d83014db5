/*
 * Tests the frmImage window: the picture list, a preview decoded on another thread by
 * PreviewLoader, the preview and stretch boxes, the caption, and the start folder. ImageTest
 * writes a red PNG, a .jpg holding plain text and a text file, then opens the form on that folder.
 * click and waitForPreview block until the loader is no longer busy, so checks see the shown
 * picture. One test feeds a picture through a named pipe so that decoding lasts until the test
 * writes it, and checks that only the newest choice is shown.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/FileLists.h"
#include "common/Forms.h"
#include "common/testkit/PrivateHome.h"
#include "common/testkit/TestSession.h"
#include "utilities/windows/ImageForm.h"
#include "utilities/windows/PreviewLoader.h"

using tz::testkit::TestSession;

namespace {

const QString W = "frmImage";

struct ImageTest : ::testing::Test {
    TestSession session;
    QTemporaryDir dir;

    void SetUp() override
    {
        // The file name contains a space. broken.jpg has a picture extension but no picture data,
        // and the empty notes.txt is not a picture at all.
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
    static tz::PreviewLoader* loader() { return static_cast<tz::ImageForm*>(tz::Forms::find(W))->loader(); }
    static QString pathLabel() { return tz::testkit::controlText(TestSession::control(W, "Label1")); }
    static QListWidget* files() { return TestSession::get<QListWidget>(W, "File1"); }
    static QListWidgetItem* item(const QString& name)
    {
        const auto items = files()->findItems(name, Qt::MatchExactly);
        // Returns nullptr unless exactly one item has the name.
        return items.size() == 1 ? items.front() : nullptr;
    }
    // A click on a file that is already current, as the list reports it.
    static void click(const QString& name)
    {
        ASSERT_NE(item(name), nullptr) << name.toStdString();
        // itemClicked is emitted directly, as the list would report a click on the current item.
        emit files()->itemClicked(item(name));
        waitForPreview();
    }
    // Pictures decode on another thread; this waits for the newest to be shown.
    static void waitForPreview()
    {
        // qWaitFor keeps events running while it polls, for up to 30 seconds, and fails the test
        // if the loader stays busy.
        ASSERT_TRUE(QTest::qWaitFor([] { return !loader()->busy(); }, 30000));
    }
    void savePicture(const QString& name, QSize size, Qt::GlobalColor colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(dir.path() + '/' + name));
    }
};

}   // namespace

TEST_F(ImageTest, OpensInThePicturesFolderWithTodaysDateInTheCaption)
{
    // A fixed clock makes both the caption and Label2 predictable; 9:05:07 shows on a 12-hour
    // clock with AM.
    session.clock.current = QDateTime(QDate(2008, 12, 12), QTime(9, 5, 7));
    tz::testkit::PrivateHome home;
    // The user's pictures folder as the desktop names it; home when it has none.
    const QString pictures = home.path() + QString::fromUtf8("/Bilder \xc3\xa4");
    const QByteArray userDirs = "XDG_PICTURES_DIR=\"$HOME/Bilder \xc3\xa4\"\n";
    ASSERT_TRUE(QDir().mkpath(home.path() + "/.config"));
    QFile config(home.path() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly) && config.write(userDirs) == userDirs.size());
    config.close();
    // On the first pass the configured folder does not exist, so the form opens in home. The
    // folder is created at the end of each pass, so the second pass opens in it.
    for (const QString& expected : {home.path(), pictures}) {
        tz::Forms::unload(W);
        tz::Form* form = session.open(W);
        EXPECT_EQ(form->windowTitle(), "Zera Ridov Ududav : Today is 12 December 2008");
        EXPECT_EQ(TestSession::get<tz::FolderList>(W, "Dir1")->path(), expected);
        ASSERT_TRUE(QDir().mkpath(pictures));
    }
    EXPECT_EQ(tz::testkit::controlText(TestSession::control(W, "Label2")), "9:05:07 AM");
}

TEST_F(ImageTest, ListsPicturesOnlyAndPreviewsTheClickedOneAtThePreviewsSize)
{
    // Only "red picture.png" and broken.jpg are listed.
    ASSERT_EQ(files()->count(), 2);   // the text file is not a picture
    click("red picture.png");
    EXPECT_EQ(pathLabel(), dir.path() + "/red picture.png");
    EXPECT_EQ(preview()->image().size(), preview()->area()) << "stretched: decoded to fill the area";
    EXPECT_EQ(preview()->image().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_TRUE(session.dialogs.messages.empty());

    // Unstretched, a picture larger than the area decodes only as far as it shows.
    savePicture("large.png", preview()->area() * 3, Qt::blue);
    TestSession::get<tz::FileList>(W, "File1")->refresh();
    TestSession::get<QCheckBox>(W, "Check2")->click();
    click("large.png");
    EXPECT_EQ(preview()->image().size(), preview()->rect().adjusted(1, 1, -1, -1).size());
    click("red picture.png");
    EXPECT_EQ(preview()->image().size(), QSize(40, 30)) << "a small one at its own size";
}

TEST_F(ImageTest, PreviewsTheCurrentFileWhateverMovedIt)
{
    savePicture("blue.png", {20, 20}, Qt::blue);
    TestSession::get<tz::FileList>(W, "File1")->refresh();
    files()->setFocus();
    // Setting the current item alone, with no click, starts a preview.
    files()->setCurrentItem(item("blue.png"));
    waitForPreview();
    EXPECT_EQ(pathLabel(), dir.path() + "/blue.png");
    EXPECT_EQ(preview()->image().pixel(5, 5), qRgb(0, 0, 255));
    // The list order is blue.png, broken.jpg, red picture.png, so two presses of Down pass the
    // broken file.
    QTest::keyClick(files(), Qt::Key_Down);   // blue.png, broken.jpg, red picture.png
    QTest::keyClick(files(), Qt::Key_Down);
    waitForPreview();
    EXPECT_EQ(pathLabel(), dir.path() + "/red picture.png");
    EXPECT_EQ(preview()->image().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_TRUE(session.dialogs.messages.empty()) << "the broken file passed by was not the newest choice";
}

// A picture that arrives through a pipe decodes only when the test writes it, so the
// decoding lasts as long as the test wants.
TEST_F(ImageTest, TheWindowStaysLiveWhileAPictureDecodesAndShowsOnlyTheNewestChoice)
{
    const QString slow = dir.path() + "/slow.png";
    // mkfifo makes a named pipe, so the decoder's read waits until the test writes.
    ASSERT_EQ(mkfifo(QFile::encodeName(slow).constData(), 0600), 0);
    savePicture("blue.png", {20, 20}, Qt::blue);
    TestSession::get<tz::FileList>(W, "File1")->refresh();
    // Written before the decoding starts: while it waits it holds the picture formats.
    QImage green(20, 20, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(green.save(&buffer, "PNG"));
    // Holding the writing end open makes the decoder's read wait, not its open.
    const int pipe = ::open(QFile::encodeName(slow).constData(), O_RDWR);
    ASSERT_GE(pipe, 0);
    // The spy counts decoded emissions, and each one carries the PreviewRequest it answered.
    QSignalSpy shown(loader(), &tz::PreviewLoader::decoded);
    files()->setCurrentItem(item("slow.png"));
    ASSERT_TRUE(loader()->busy());

    bool handled = false;
    // The queued lambda runs only if the event loop is not blocked by the decoding.
    QMetaObject::invokeMethod(
        files(), [&] { handled = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled) << "events run while the picture decodes";
    TestSession::get<QCheckBox>(W, "Check1")->click();
    EXPECT_FALSE(TestSession::get<QCheckBox>(W, "Check1")->isChecked());
    TestSession::get<QCheckBox>(W, "Check1")->click();
    // Two more choices are made while slow.png decodes. The path label follows at once while the
    // loader stays busy.
    files()->setCurrentItem(item("red picture.png"));
    files()->setCurrentItem(item("blue.png"));
    EXPECT_EQ(pathLabel(), dir.path() + "/blue.png");
    EXPECT_TRUE(loader()->busy());

    // The whole PNG must be written in one call.
    ASSERT_EQ(::write(pipe, png.constData(), std::size_t(png.size())), png.size());
    // The decoding opens the pipe once a thread is free for it: the writing end closes
    // only when it has read what was written, so its open never waits for a writer.
    ASSERT_TRUE(QTest::qWaitFor(
        [pipe] {
            int unread = 0;
            // FIONREAD gives the unread byte count in the pipe, and zero means the decoder has
            // read everything.
            return ::ioctl(pipe, FIONREAD, &unread) == 0 && unread == 0;
        },
        30000));
    ::close(pipe);
    waitForPreview();
    // Three files were chosen, but only blue.png, the last one, is decoded and shown.
    ASSERT_EQ(shown.count(), 1) << "only the newest choice is shown";
    EXPECT_EQ(shown.front().front().value<tz::PreviewRequest>().path, dir.path() + "/blue.png");
    EXPECT_EQ(preview()->image().pixel(5, 5), qRgb(0, 0, 255));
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
    // The file is deleted after the listing, so clicking it raises one message while the path
    // label still updates.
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

    // With Check1 off, nothing is decoded, so the broken file raises no message and the loader
    // stays idle.
    TestSession::get<QCheckBox>(W, "Check1")->click();   // preview off: only the path changes
    click("broken.jpg");
    EXPECT_TRUE(session.dialogs.messages.empty());
    EXPECT_TRUE(preview()->image().isNull());
    EXPECT_EQ(pathLabel(), dir.path() + "/broken.jpg");
    EXPECT_FALSE(loader()->busy());
}

TEST_F(ImageTest, ADriveThatCannotBeReadLeavesTheWindowAsItWas)
{
    auto* drives = TestSession::get<tz::DriveList>(W, "Drive1");
    const QString before = drives->currentText();
    // Choosing a drive that cannot be read puts both the folder and the drive choice back, and the
    // list keeps working.
    drives->addItem("/no such drive", "/no such drive");
    drives->setCurrentIndex(drives->count() - 1);
    emit drives->driveChosen("/no such drive");
    EXPECT_EQ(TestSession::get<tz::FolderList>(W, "Dir1")->path(), dir.path());
    EXPECT_EQ(drives->currentText(), before);
    click("red picture.png");
    EXPECT_EQ(pathLabel(), dir.path() + "/red picture.png");
}
