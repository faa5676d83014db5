// The wizard window walked through its buttons, boxes and fields, offscreen, with a
// package built in a scratch folder and scripted message boxes.
#include "SetupFixture.h"
#include "TForm1.h"

#include "Launcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fs = std::filesystem;

namespace kx {
namespace {

using test::readFile;
using test::scriptWith;

// A two-file script whose size fields read SIZE0 and SIZE1, the same form productSetup writes into
// the shipped script, plus one program group shortcut pointing at the first file.
const std::string kTwoFiles =
    "[Files]\r\n0=<InstallDir>/bin/first.txt?SIZE0?Overwrite?Yes\r\n1=<InstallDir>/bin/"
    "second.txt?SIZE1?Overwrite?Yes\r\n"
    "[Shortcuts]\r\n0=<ProgramGroup>/Demo.desktop?<InstallDir>/bin/first.txt?Demo?????Normal\r\n";
const std::vector<std::pair<std::string, std::string>> kTwoPayloads = {{"first.txt", "first payload"},
                                                                       {"second.txt", "second payload"}};

// Packages with the English language file alone, so the language page is off.
const std::vector<std::string> kOthers = {"French.lng", "German.lng", "Italian.lng", "Russian.lng", "Spanish.lng"};

// Builds a package in a scratch folder, opens the wizard window on it and reads its widgets by
// object name. Messages the wizard shows are queued in dialogs, and its questions are answered
// from dialogs.answers in order.
class Wizard : public test::SetupFixture {
protected:
    // Starts the setup on `setup` and shows the window on its first page.
    void open(const fs::path& setup)
    {
        // The package must open and start must choose the wizard before the window is built; an
        // ASSERT failure returns from open at that point.
        s = session(setup);
        ASSERT_TRUE(s->openPackage());
        ASSERT_EQ(s->start(host), StartResult::ShowWizard);
        form = std::make_unique<TForm1>(*s, dialogs);
        ASSERT_TRUE(form->loadPictures());
        // The window is shown and activated, and the test waits until it is active so key clicks
        // reach it, before begin moves to the first page.
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->begin();
    }
    fs::path productSetup()
    {
        // Each find returns the first size field still written as ?0?, so the three replacements
        // number the first three files SIZE0, SIZE1 and SIZE2 in order. FilesSize becomes 9312256,
        // so the ready page shows 8.88 MB.
        std::string script = readFile(std::string(KX_SETUP_DATA_DIR) + "/kxsetup.ini");
        script.replace(script.find("?0?Overwrite"), 3, "?SIZE0?");
        script.replace(script.find("?0?Overwrite"), 3, "?SIZE1?");
        script.replace(script.find("?0?Overwrite"), 3, "?SIZE2?");
        script.replace(script.find("FilesSize=0"), 11, "FilesSize=9312256");
        return build(script, {{"talvane-zuvazeza", "#!/bin/sh\n"},
                              {"Uninstall.exe", "#!/bin/sh\n"},
                              {"talvane-zuvazeza.svg", "<svg/>"}});
    }
    template <class W = QWidget>
    W* w(const char* name)
    {
        // Searches the form's descendants by object name; a missing name fails the test and
        // returns null.
        W* found = form->findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // As a click on the caption: boxes wider than their caption ignore clicks beside it.
    void click(const char* name) { w<QAbstractButton>(name)->click(); }
    // Visibility relative to the form, so a widget counts as visible when it would show with the
    // form.
    bool visible(const char* name) { return w(name)->isVisibleTo(form.get()); }
    QString text(const char* name)
    {
        // Tries button, label, line edit and combo box in turn. A combo box gives its current
        // text, and any other widget gives an empty string.
        if (auto* b = qobject_cast<QAbstractButton*>(w(name))) return b->text();
        if (auto* l = qobject_cast<QLabel*>(w(name))) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w(name))) return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w(name))) return c->currentText();
        return {};
    }
    SetupMessage nextMessage()
    {
        // Takes the oldest shown message, so successive calls check messages in the order they
        // appeared. With none left it fails and returns an empty message.
        EXPECT_FALSE(dialogs.shown.empty());
        if (dialogs.shown.empty()) return {};
        SetupMessage m = dialogs.shown.front();
        dialogs.shown.erase(dialogs.shown.begin());
        return m;
    }

    // Holds the queued answers, the chosen folders, the folder dialog titles and the messages
    // shown.
    ScriptedSetupDialogs dialogs;
    std::unique_ptr<SetupSession> s;
    // Built on *s and dialogs. Being declared last, it is destroyed before the session it uses.
    std::unique_ptr<TForm1> form;
};

TEST_F(Wizard, ProductPagesRunInOrderAndInstall)
{
    open(productSetup());
    struct Step {
        const char* button;
        int page;
        bool back;
        const char* next;
    };
    // Page 1 is the language page, since the product ships several languages. The licence page's
    // Next reads I Agree. User information and readme are off, so 3 leads to 6, and Back from 6
    // returns to 3.
    const Step steps[] = {
        {nullptr, 1, false, "&Next >"},  {"BtnNext", 2, true, "&Next >"},  {"BtnNext", 3, true, "&I Agree"},
        {"BtnNext", 6, true, "&Next >"}, {"BtnBack", 3, true, "&I Agree"}, {"BtnNext", 6, true, "&Next >"},
        {"BtnNext", 7, true, "&Next >"}, {"BtnNext", 8, true, "&Install"},
    };
    for (const Step& step : steps) {
        if (step.button) click(step.button);
        EXPECT_EQ(form->currentPage(), step.page) << (step.button ? step.button : "start");
        EXPECT_EQ(visible("BtnBack"), step.back) << step.page;
        EXPECT_EQ(text("BtnNext"), step.next) << step.page;
    }
    const QString installDir = q(home() / ".local/opt/Talvane Zuvazeza 2009");
    // The summary memo shows plain line breaks and, with no tasks chosen, no tasks section.
    EXPECT_EQ(w<QPlainTextEdit>("Memo1")->toPlainText(),
              "Destination directory:\n\t" + installDir + "\n\nStart Menu folder:\n\tTalvane Zuvazeza 2009\n");
    EXPECT_EQ(text("LSpaceRequired"), "Required free space: 8.88 MB");

    // Cancel answered No leaves the wizard where it was.
    dialogs.answers = {false};
    click("BtnCancel");
    const SetupMessage cancel = nextMessage();
    EXPECT_EQ(cancel.title, "Exit Setup");
    EXPECT_EQ(cancel.text, "Are you sure you want to abort the installation?");
    EXPECT_TRUE(cancel.defaultNo);
    EXPECT_EQ(form->currentPage(), 8);

    // Install on the summary page runs the installation and lands on finish page 10, where Cancel
    // is hidden and the launch box starts ticked.
    click("BtnNext");
    ASSERT_EQ(form->currentPage(), 10);
    EXPECT_EQ(text("Label2"), "Setup has finished installing the Talvane Zuvazeza 2009 1.0 on your computer.\n\n"
                              "Click Finish to exit Setup.");
    EXPECT_TRUE(visible("CheckLaunchFile"));
    EXPECT_TRUE(w<QCheckBox>("CheckLaunchFile")->isChecked());
    EXPECT_FALSE(visible("BtnCancel"));
    // Finish with the launch box ticked ends the setup with no further message. Services are asked
    // to open the installed program in its folder, as checked below.
    click("BtnNext");
    EXPECT_TRUE(form->ended());
    EXPECT_TRUE(dialogs.shown.empty()) << (dialogs.shown.empty() ? "" : dialogs.shown[0].text.toStdString());

    // After the finish, the program, its menu launcher and the uninstall log naming that launcher
    // are in place, and the scratch tmp folder is left empty.
    EXPECT_EQ(readFile(home() / ".local/opt/Talvane Zuvazeza 2009/talvane-zuvazeza"), "#!/bin/sh\n");
    const QString menu = q(home() / ".local/share/applications/Talvane Zuvazeza 2009");
    EXPECT_EQ(launcherCommand(menu + "/Talvane Zuvazeza 2009.desktop"), QStringList{installDir + "/talvane-zuvazeza"});
    EXPECT_TRUE(QString::fromStdString(readFile(home() / ".local/opt/Talvane Zuvazeza 2009/Uninstall.ini"))
                    .contains(menu + "/Talvane Zuvazeza 2009.desktop"));
    ASSERT_FALSE(services.calls.empty());
    EXPECT_EQ(services.calls.back().what, "open");
    EXPECT_EQ(services.calls.back().program, installDir + "/talvane-zuvazeza");
    EXPECT_EQ(services.calls.back().folder, installDir);
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(Wizard, RussianTextsAreDecodedAndEnterActsAsNext)
{
    open(productSetup());
    auto* list = w<QComboBox>("ComboLng");
    const int russian = static_cast<int>(s->languages().indexOf("Russian"));
    list->setCurrentIndex(russian);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the test emits it to switch the language.
    emit list->activated(russian);
    // The window title, the button caption and the welcome text all change to the Russian texts at
    // once.
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Установка - Talvane Zuvazeza 2009 1.0"));
    EXPECT_EQ(text("BtnNext"), QString::fromUtf8("&Далее >"));
    EXPECT_EQ(text("Label1"), QString::fromUtf8("Вас приветствует мастер установки Talvane Zuvazeza 2009"));
    EXPECT_EQ(form->currentPage(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(form->currentPage(), 2);
}

// Enter presses the focused button, and anywhere else Next (Install, Finish); Escape asks
// as Cancel does and does nothing where there is no Cancel.
TEST_F(Wizard, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    open(productSetup());
    const auto key = [](QWidget* at, Qt::Key k) { QTest::keyClick(at, k); };
    // Next is the default button. So Return on page 1's focused widget, keypad Enter on a label
    // and Return in the licence text each move forward instead of being taken by the widget.
    EXPECT_TRUE(w<QPushButton>("BtnNext")->isDefault());
    key(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(form->currentPage(), 2);
    key(w("Label2"), Qt::Key_Enter);
    ASSERT_EQ(form->currentPage(), 3);
    key(w("RichEdit1"), Qt::Key_Return);
    ASSERT_EQ(form->currentPage(), 6);

    // The queued No answers the question Escape raises, so the wizard stays on page 6.
    dialogs.answers = {false};
    key(w("Edit1"), Qt::Key_Escape);
    EXPECT_EQ(nextMessage().text, "Are you sure you want to abort the installation?");
    EXPECT_EQ(form->currentPage(), 6);
    // With Back focused, Return presses Back rather than the default Next.
    w("BtnBack")->setFocus();
    key(w("BtnBack"), Qt::Key_Return);
    ASSERT_EQ(form->currentPage(), 3);
    // Return on Next leaves the licence, and Return in the destination field passes its checks to
    // page 7.
    key(w("BtnNext"), Qt::Key_Return);
    key(w("Edit1"), Qt::Key_Return);
    ASSERT_EQ(form->currentPage(), 7);
    key(w("ComboBox1"), Qt::Key_Return);
    ASSERT_EQ(form->currentPage(), 8);
    EXPECT_EQ(w<QComboBox>("ComboBox1")->count(), 1);
    // Return in the summary memo starts the installation, which leads to finish page 10.
    key(w("Memo1"), Qt::Key_Return);
    ASSERT_EQ(form->currentPage(), 10);
    key(w("Label2"), Qt::Key_Escape);
    EXPECT_FALSE(form->ended());
    EXPECT_TRUE(dialogs.shown.empty());
    key(w("Label2"), Qt::Key_Return);
    EXPECT_TRUE(form->ended());
}

TEST_F(Wizard, DestinationAndProgramGroupAreValidated)
{
    open(productSetup());
    // From page 1, three Nexts pass the welcome and licence pages to the destination page.
    for (int i = 0; i < 3; ++i) click("BtnNext");
    ASSERT_EQ(form->currentPage(), 6);
    auto* edit = w<QLineEdit>("Edit1");

    edit->clear();
    click("BtnNext");
    SetupMessage m = nextMessage();
    EXPECT_EQ(m.text, "Please choose the directory for the installation.");
    EXPECT_EQ(m.title, form->windowTitle());
    EXPECT_EQ(m.icon, SetupMessage::Icon::Warning);
    EXPECT_EQ(form->currentPage(), 6);
    EXPECT_TRUE(edit->hasFocus());

    // 1000 bytes free is below the package's required 9312256, so the space check fails and focus
    // moves to the browse button, Button4.
    edit->setText(q(home() / "dest"));
    services.free = 1000;
    click("BtnNext");
    m = nextMessage();
    EXPECT_TRUE(m.text.startsWith("Drive /")) << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith(" doesn't contain enough free space."));
    EXPECT_EQ(form->currentPage(), 6);
    EXPECT_TRUE(w("Button4")->hasFocus());

    // Browse keeps the last folder name and puts it below the chosen folder.
    services.free = 1ull << 40;
    // One scripted folder answers the browse dialog. With 2^40 bytes free, the free space text
    // reads 1024.00 GB, since sizeText stays in GB.
    dialogs.folders = {QString("/chosen/place")};
    click("Button4");
    EXPECT_EQ(dialogs.folderTitles, QStringList{"Select Application Folder:"});
    EXPECT_EQ(edit->text(), "/chosen/place/dest");
    EXPECT_EQ(text("LSpaceFree"), "Available free space: 1024.00 GB");
    edit->setText(q(home() / "dest"));
    // Return in the field acts as Next, and with enough free space the wizard reaches page 7.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(form->currentPage(), 7);

    // An empty group name blocks Next. Ticking CheckBox2 then refills the default group and
    // disables the list, the summary drops its Start Menu section, and no menu folder is
    // installed.
    w<QComboBox>("ComboBox1")->setEditText("");
    click("BtnNext");
    EXPECT_EQ(nextMessage().text, "Select Programs Menu Folder");
    EXPECT_EQ(form->currentPage(), 7);
    click("CheckBox2");
    EXPECT_EQ(text("ComboBox1"), "Talvane Zuvazeza 2009");
    EXPECT_FALSE(w("ComboBox1")->isEnabled());
    click("BtnNext");
    EXPECT_EQ(w<QPlainTextEdit>("Memo1")->toPlainText(), "Destination directory:\n\t" + q(home() / "dest") + "\n\n");
    click("BtnNext");
    ASSERT_EQ(form->currentPage(), 10);
    EXPECT_TRUE(fs::exists(home() / "dest/Uninstall.exe"));
    EXPECT_FALSE(fs::exists(home() / ".local/share/applications/Talvane Zuvazeza 2009"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Wizard, LicenceAcceptanceAndUserInformation)
{
    // One language file only, so the language page is off, and the wizard opens on licence page 3
    // with no Back. The name is required and a custom field is asked, its caption taking the
    // application name in place of <AppName>.
    open(build(
        scriptWith("FilesCount=2\r\nDialogLicense=1\r\nAcceptAgreement=1\r\nDialogUserInfo=1\r\nInfoUserName=1\r\n"
                   "InfoUserNameReq=1\r\nInfoCustom=1\r\nInfoCustomName=Key of <AppName>\r\nDialogReady=1",
                   kTwoFiles),
        kTwoPayloads, kOthers));
    struct Step {
        const char* action;
        int page;
        bool nextEnabled;
    };
    ASSERT_EQ(form->currentPage(), 3);
    EXPECT_FALSE(visible("BtnBack"));
    EXPECT_FALSE(w("BtnNext")->isEnabled());
    EXPECT_TRUE(w("CheckBox1")->hasFocus());
    click("CheckBox1");
    EXPECT_TRUE(w("BtnNext")->isEnabled());
    click("BtnNext");
    ASSERT_EQ(form->currentPage(), 5);
    // The asterisk marks the required name. ECompany stays hidden with only InfoUserName and
    // InfoCustom set.
    EXPECT_EQ(text("LUser"), "Name:*");
    EXPECT_EQ(text("LCustomInfo"), "Key of Demo App:");
    EXPECT_FALSE(visible("ECompany"));
    EXPECT_EQ(text("EUser"), "Ada Owner");
    // Clearing the required name keeps the wizard on page 5 and puts focus in the name box.
    w<QLineEdit>("EUser")->clear();
    click("BtnNext");
    EXPECT_EQ(form->currentPage(), 5);
    EXPECT_TRUE(w("EUser")->hasFocus());

    // Back to the licence: the box is cleared again; forward again refills the name.
    click("BtnBack");
    EXPECT_FALSE(w<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_FALSE(w("BtnNext")->isEnabled());
    click("CheckBox1");
    click("BtnNext");
    EXPECT_EQ(text("EUser"), "Ada Owner");
    // Next from user information lands on ready page 8, skipping 6 and 7.
    click("BtnNext");
    EXPECT_EQ(form->currentPage(), 8);
    EXPECT_EQ(text("BtnNext"), "&Install");
}

TEST_F(Wizard, EveryPageOffInstallsAtOnceAndFinishes)
{
    // With DialogFinish=0 and no page switched on, open itself installs and ends the setup, so
    // only the installed files are checked.
    open(build(scriptWith("FilesCount=2\r\nDialogFinish=0", kTwoFiles), kTwoPayloads, kOthers));
    EXPECT_TRUE(form->ended());
    EXPECT_EQ(readFile(installDir() / "bin/second.txt"), "second payload");
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(Wizard, DestinationFailureReturnsToItsPageOrEnds)
{
    for (bool destinationPage : {true, false}) {
        // Each pass starts clean: home is removed, the registry holds no earlier installation, and
        // a file sits at the install folder's path so the installation cannot make that folder.
        fs::remove_all(home());
        registry.deleteKey(RegistryRoot::LocalMachine, "SOFTWARE");   // no earlier installation
        test::writeFile(installDir(), "a file where the folder should be");
        open(build(scriptWith(std::string("FilesCount=2\r\nDialogFinish=1\r\nDialogDestinationFolder=") +
                                  (destinationPage ? "1" : "0"),
                              kTwoFiles),
                   kTwoPayloads, kOthers));
        // With the destination page on, the wizard opens there and Next starts the failing
        // installation. Without it, open has already run the installation, which shows the message
        // and ends.
        if (destinationPage) {
            ASSERT_EQ(form->currentPage(), 6);
            click("BtnNext");
        }
        EXPECT_TRUE(nextMessage().text.endsWith("Please select another installation folder."));
        EXPECT_EQ(form->ended(), !destinationPage);
        if (destinationPage) {
            EXPECT_EQ(form->currentPage(), 6);
            // A new folder entered on the same page lets the installation finish on page 10.
            w<QLineEdit>("Edit1")->setText(q(home() / "elsewhere"));
            click("BtnNext");
            EXPECT_EQ(form->currentPage(), 10);
            EXPECT_TRUE(fs::exists(home() / "elsewhere/bin/first.txt"));
            click("BtnNext");
        }
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_TRUE(fs::is_empty(dir / "tmp"));
    }
}

TEST_F(Wizard, CancelDuringTheInstallationStopsItInOrder)
{
    // Two 200000-byte payloads. Each byte is the top byte of the next state of a linear
    // congruential sequence seeded with 11.
    std::string big(200000, ' ');
    uint32_t state = 11;
    for (char& ch : big) ch = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    open(build(scriptWith("FilesCount=2\r\nDialogReady=1", kTwoFiles), {{"first.txt", big}, {"second.txt", big}},
               kOthers));
    ASSERT_EQ(form->currentPage(), 8);
    // Yes is queued for the exit question. The handler presses Cancel once, from inside the
    // installation that Next starts, the first time progress reaches 60 percent.
    dialogs.answers = {true};
    bool pressed = false;
    QObject::connect(form.get(), &TForm1::installProgressed, form.get(), [&](int percent) {
        if (percent < 60 || pressed) return;
        pressed = true;
        click("BtnCancel");
    });
    click("BtnNext");
    EXPECT_TRUE(pressed);
    EXPECT_EQ(nextMessage().title, "Exit Setup");
    EXPECT_TRUE(form->ended());
    // The cancel stops after the first file. The second file is never written, the uninstall
    // record lists only the first file and Uninstall.ini, and the scratch tmp folder is emptied.
    EXPECT_TRUE(fs::exists(installDir() / "bin/first.txt"));
    EXPECT_FALSE(fs::exists(installDir() / "bin/second.txt"));
    EXPECT_EQ(records("Files"), QStringList({q(installDir() / "bin/first.txt"), q(installDir() / "Uninstall.ini")}));
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

TEST_F(Wizard, RestartChoiceOnTheFinishPage)
{
    for (bool now : {true, false}) {
        services.calls.clear();
        // The script asks for a restart. With the finish page on, the wizard opens on page 10
        // showing the restart text, with restart now, RadioGroup1_0, chosen.
        open(build(scriptWith("FilesCount=2\r\nDialogFinish=1\r\nRestartComputer=1\r\nUninstall=0", kTwoFiles),
                   kTwoPayloads, kOthers));
        ASSERT_EQ(form->currentPage(), 10);
        EXPECT_EQ(text("Label2"), "Before you can use Demo App, you must restart your computer.");
        EXPECT_TRUE(w<QRadioButton>("RadioGroup1_0")->isChecked());
        if (!now) click("RadioGroup1_1");
        click("BtnNext");
        EXPECT_TRUE(form->ended());
        // A restart call reaches services only when restart now was left chosen.
        const bool restarted = std::any_of(services.calls.begin(), services.calls.end(),
                                           [](const auto& c) { return c.what == "restart"; });
        EXPECT_EQ(restarted, now);
    }
    // No service answers: the user is told to restart by hand.
    services.restartAnswers = false;
    open(build(scriptWith("FilesCount=2\r\nDialogFinish=1\r\nRestartComputer=1\r\nUninstall=0", kTwoFiles),
               kTwoPayloads, kOthers));
    click("BtnNext");
    EXPECT_TRUE(nextMessage().text.contains("restart it yourself"));
}

}   // namespace
}   // namespace kx

int main(int argc, char** argv)
{
    // The application object is created before the tests run, so each widget test has one.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
