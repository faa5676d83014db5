/*
 * Builds and runs the setup wizard window: one fixed-size form whose side panel (language,
 * welcome, finish) and inner panel (header plus one content panel per page) are shown or hidden as
 * pages change. showPage resets every control, copies the widget values into the session, asks
 * resolvePage which page and buttons to show, and calls the matching enter function to fill it.
 * Next runs leavePage on the current inputs and either advances or warns and moves the focus. The
 * install runs synchronously through the session, which calls back status, item, progress, ask,
 * tell and cancelled. endSetup runs once and closes the window for good.
 */
#include "TForm1.h"

#include "RichText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTextEdit>

namespace kx {
namespace {

// Fixed window size and the top of the bottom button row; every hard-coded geometry below assumes
// this size.
constexpr int kWidth = 500, kHeight = 362, kButtonTop = 327;

// Turns CRLF into LF for display, so "a\r\nb" becomes "a\nb".
QString shown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Creates a named child at a fixed geometry; the parent passed in takes ownership under Qt's
// object tree.
template <class W>
W* make(QWidget* parent, const char* name, QRect geometry)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

// Labels are top-left aligned so that multi-line text grows downward from a fixed origin.
QLabel* label(QWidget* parent, const char* name, QRect geometry, bool wrap = true)
{
    auto* l = make<QLabel>(parent, name, geometry);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// A white panel fills its own background with Window white; other panels stay transparent and show
// the parent's background.
QFrame* panel(QWidget* parent, const char* name, QRect geometry, bool white)
{
    auto* f = make<QFrame>(parent, name, geometry);
    if (white) {
        f->setAutoFillBackground(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Window, Qt::white);
        f->setPalette(p);
    }
    return f;
}

// A full-width, 2-pixel sunken horizontal rule at the given y.
QFrame* line(QWidget* parent, int top)
{
    auto* l = new QFrame(parent);
    l->setGeometry(0, top, kWidth, 2);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// The folder and the menu icons of the destination and program group pages.
QPixmap pageIcon(bool menu)
{
    // Draws at the screen's device pixel ratio on a 32x32 logical canvas, so the icon stays sharp
    // on scaled displays.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pm(QSize(32, 32) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), 1));
    // Folder back with a tab, drawn as a closed path from (2,8) to (30,28).
    QPainterPath back;
    back.moveTo(2, 8);
    back.lineTo(12, 8);
    back.lineTo(15, 11);
    back.lineTo(30, 11);
    back.lineTo(30, 28);
    back.lineTo(2, 28);
    back.closeSubpath();
    p.setBrush(QColor(0xf0, 0xc8, 0x50));
    p.drawPath(back);
    p.setBrush(QColor(0xfa, 0xdc, 0x78));
    p.drawRect(QRectF(2, 14, 28, 14));
    // The menu variant adds a 2x2 grid of four 6x5 tiles: tile i sits at x = 10 + (i % 2) * 7 and
    // y = 16 + (i / 2) * 6, so i = 3 lands at (17, 22).
    if (menu) {
        p.setPen(Qt::NoPen);
        const QColor tiles[] = {QColor(0xd0, 0x40, 0x30), QColor(0x40, 0x90, 0x40), QColor(0x30, 0x60, 0xc0),
                                QColor(0xe0, 0xa0, 0x20)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(tiles[i]);
            p.drawRect(QRectF(10 + (i % 2) * 7, 16 + (i / 2) * 6, 6, 5));
        }
    }
    return pm;
}

// The mount point that holds a path, or its nearest existing parent.
QString mountOf(const QString& path)
{
    QFileInfo probe(path);
    // Walks up the parents until one exists or the root is reached; the absolutePath comparison
    // stops the loop once a path is its own parent.
    while (!probe.exists() && !probe.isRoot() && probe.filePath() != probe.absolutePath())
        probe = QFileInfo(probe.absolutePath());
    const QStorageInfo storage(probe.absoluteFilePath());
    // With no valid volume, it falls back to the first two characters, so "C:\Apps" gives "C:".
    return storage.isValid() ? storage.rootPath() : path.left(2);
}

}   // namespace

// The window is fixed-size with a minimize and close button but no maximize button.
TForm1::TForm1(SetupSession& session, SetupDialogs& dialogs, QWidget* parent)
    : QWidget(parent), s_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Setup"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    build();
    // Centred on the primary screen's available area when one exists; otherwise it stays where Qt
    // puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TForm1::loadPictures()
{
    // Both pictures must load; on failure neither pixmap is set and the caller gets false.
    const QPixmap side(s_.picturePath("kxwizard.bmp")), header(s_.picturePath("kxheader.bmp"));
    if (side.isNull() || header.isNull()) return false;
    sidePicture_->setPixmap(side);
    headerPicture_->setPixmap(header);
    return true;
}

// Widgets are created before applyStart and applyLanguage, because both write into them.
void TForm1::build()
{
    buildSidePanel();
    buildInnerPanel();
    buildInnerPages();

    line(this, 314);
    backButton_ = make<QPushButton>(this, "BtnBack", {249, kButtonTop, 75, 23});
    nextButton_ = make<QPushButton>(this, "BtnNext", {324, kButtonTop, 75, 23});
    cancelButton_ = make<QPushButton>(this, "BtnCancel", {413, kButtonTop, 75, 23});
    backButton_->setText(QStringLiteral("< &Back"));
    nextButton_->setText(QStringLiteral("&Next >"));
    cancelButton_->setText(QStringLiteral("&Cancel"));
    // Back starts hidden; showPage shows it again only where the resolved page allows.
    backButton_->hide();
    // A focused button takes Enter itself; anywhere else Enter goes to Next.
    for (QPushButton* b : {backButton_, nextButton_, cancelButton_}) b->setAutoDefault(true);
    nextButton_->setDefault(true);
    connect(backButton_, &QPushButton::clicked, this, &TForm1::back);
    connect(nextButton_, &QPushButton::clicked, this, &TForm1::next);
    connect(cancelButton_, &QPushButton::clicked, this, &TForm1::close);
    applyStart();
    applyLanguage();
}

// The language list, the finish check boxes and the restart group all share the area under the
// text; showPage and enterFinish move them into place.
void TForm1::buildSidePanel()
{
    sidePanel_ = panel(this, "Panel1", {0, 0, kWidth, 314}, true);
    sidePicture_ = make<QLabel>(sidePanel_, "Image1", {0, 0, 164, 314});
    sidePicture_->setScaledContents(true);
    title_ = label(sidePanel_, "Label1", {176, 12, 312, 44});
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSize(13);
    title_->setFont(bold);
    text_ = label(sidePanel_, "Label2", {176, 64, 312, 150});
    languageList_ = make<QComboBox>(sidePanel_, "ComboLng", {176, 96, 200, 24});
    // The filter lets Enter in the list act as Next.
    languageList_->installEventFilter(this);
    // Choosing a language re-texts the window and the buttons at once, then gives the focus back
    // to the list.
    connect(languageList_, &QComboBox::activated, this, [this](int index) {
        s_.chooseLanguage(index);
        applyLanguage();
        languageList_->setFocus();
    });
    launchBox_ = make<QCheckBox>(sidePanel_, "CheckLaunchFile", {176, 200, 312, 22});
    readmeBox_ = make<QCheckBox>(sidePanel_, "CheckViewReadme", {176, 224, 312, 22});
    customBox_ = make<QCheckBox>(sidePanel_, "CheckCustomRun", {176, 248, 312, 22});
    restartGroup_ = make<QGroupBox>(sidePanel_, "RadioGroup1", {176, 200, 312, 76});
    restartNow_ = make<QRadioButton>(restartGroup_, "RadioGroup1_0", {12, 22, 290, 22});
    restartLater_ = make<QRadioButton>(restartGroup_, "RadioGroup1_1", {12, 46, 290, 22});
    // After a click on any finish option, the focus returns to Next so that Enter still ends the
    // setup.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(launchBox_), static_cast<QAbstractButton*>(readmeBox_),
                               static_cast<QAbstractButton*>(customBox_), static_cast<QAbstractButton*>(restartNow_),
                               static_cast<QAbstractButton*>(restartLater_)})
        connect(b, &QAbstractButton::clicked, this, [this] { nextButton_->setFocus(); });
}

void TForm1::buildInnerPanel()
{
    // The inner panel covers the same area as the side panel; resetPage hides both and each page
    // shows one.
    innerPanel_ = panel(this, "Panel2", {0, 0, kWidth, 314}, false);
    header_ = panel(innerPanel_, "Header", {0, 0, kWidth, 58}, true);
    headerTitle_ = label(header_, "Text1", {16, 8, 410, 18}, false);
    QFont headerBold = headerTitle_->font();
    headerBold.setBold(true);
    headerTitle_->setFont(headerBold);
    headerSubtitle_ = label(header_, "Text2", {32, 26, 396, 32});
    headerPicture_ = make<QLabel>(header_, "Image2", {437, 2, 55, 55});
    headerPicture_->setScaledContents(true);
    line(innerPanel_, 58);
    // All seven content panels share the area below the header and its rule, so only one may be
    // visible at a time.
    const QRect area(0, 60, kWidth, 252);
    licencePanel_ = panel(innerPanel_, "P1", area, false);
    readmePanel_ = panel(innerPanel_, "P2", area, false);
    userInfoPanel_ = panel(innerPanel_, "P3", area, false);
    destinationPanel_ = panel(innerPanel_, "P4", area, false);
    groupPanel_ = panel(innerPanel_, "P5", area, false);
    summaryPanel_ = panel(innerPanel_, "P6", area, false);
    progressPanel_ = panel(innerPanel_, "P7", area, false);
}

void TForm1::buildInnerPages()
{

    licenceIntro_ = label(licencePanel_, "Label4", {24, 6, 452, 34});
    licenceText_ = make<QTextEdit>(licencePanel_, "RichEdit1", {24, 42, 452, 160});
    licenceHint_ = label(licencePanel_, "Label11", {24, 208, 452, 34});
    acceptBox_ = make<QCheckBox>(licencePanel_, "CheckBox1", {24, 210, 452, 22});
    // The accept box only drives Next on the licence page; toggles on other pages leave Next
    // alone.
    connect(acceptBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (page_ == LicencePage) nextButton_->setEnabled(on);
    });

    readmeIntro_ = label(readmePanel_, "Label18", {24, 6, 452, 20});
    readmeText_ = make<QTextEdit>(readmePanel_, "RichEdit2", {24, 30, 452, 214});
    // Both documents are read-only with a permanent scroll bar.
    for (QTextEdit* e : {licenceText_, readmeText_}) {
        e->setReadOnly(true);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    userInfoIntro_ = label(userInfoPanel_, "Label5", {24, 6, 452, 34});
    userLabel_ = label(userInfoPanel_, "LUser", {24, 48, 452, 18}, false);
    userField_ = make<QLineEdit>(userInfoPanel_, "EUser", {24, 66, 300, 22});
    companyLabel_ = label(userInfoPanel_, "LCompany", {24, 98, 452, 18}, false);
    companyField_ = make<QLineEdit>(userInfoPanel_, "ECompany", {24, 116, 300, 22});
    customLabel_ = label(userInfoPanel_, "LCustomInfo", {24, 148, 452, 18}, false);
    customField_ = make<QLineEdit>(userInfoPanel_, "ECustomInfo", {24, 166, 300, 22});

    make<QLabel>(destinationPanel_, "Icon4", {24, 8, 32, 32})->setPixmap(pageIcon(false));
    destinationIntro_ = label(destinationPanel_, "Label10", {66, 8, 410, 34});
    browseHint_ = label(destinationPanel_, "Label6", {24, 52, 452, 34});
    destinationFrame_ = make<QGroupBox>(destinationPanel_, "GroupBox1", {24, 94, 452, 62});
    destinationField_ = make<QLineEdit>(destinationFrame_, "Edit1", {12, 26, 336, 24});
    destinationField_->installEventFilter(this);
    // Every edit to the folder updates the free-space line.
    connect(destinationField_, &QLineEdit::textChanged, this, [this] { refreshFreeSpace(); });
    browseButton_ = make<QPushButton>(destinationFrame_, "Button4", {356, 25, 86, 26});
    browseButton_->setAutoDefault(true);
    connect(browseButton_, &QPushButton::clicked, this, &TForm1::browse);
    spaceRequired_ = label(destinationPanel_, "LSpaceRequired", {24, 196, 452, 18}, false);
    spaceFree_ = label(destinationPanel_, "LSpaceFree", {24, 218, 452, 18}, false);

    make<QLabel>(groupPanel_, "Icon5", {24, 8, 32, 32})->setPixmap(pageIcon(true));
    groupIntro_ = label(groupPanel_, "Label3", {66, 8, 410, 34});
    groupList_ = make<QComboBox>(groupPanel_, "ComboBox1", {24, 52, 452, 24});
    // Editable but NoInsert: typed text stays as the edit text and is never added to the list.
    groupList_->setEditable(true);
    groupList_->setInsertPolicy(QComboBox::NoInsert);
    groupList_->installEventFilter(this);
    noGroupBox_ = make<QCheckBox>(groupPanel_, "CheckBox2", {24, 84, 452, 22});
    // Ticking "no group" puts the expanded default group back in the field; the list stays
    // disabled while ticked or while the group is locked.
    connect(noGroupBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) groupList_->setEditText(s_.expand(s_.settings().programGroup));
        groupList_->setEnabled(!on && !s_.programGroupLocked());
    });
    desktopBox_ = make<QCheckBox>(groupPanel_, "CheckBox3", {24, 190, 452, 22});
    quickLaunchBox_ = make<QCheckBox>(groupPanel_, "CheckBox4", {24, 214, 452, 22});

    summaryIntro_ = label(summaryPanel_, "Label7", {24, 6, 452, 34});
    summary_ = make<QPlainTextEdit>(summaryPanel_, "Memo1", {24, 44, 452, 200});
    summary_->setReadOnly(true);

    statusLine_ = label(progressPanel_, "Label8", {24, 16, 452, 18}, false);
    itemLine_ = label(progressPanel_, "Label14", {24, 40, 452, 18}, false);
    progressBar_ = make<QProgressBar>(progressPanel_, "ProgressBar1", {24, 66, 452, 20});
    progressBar_->setRange(0, 100);
    progressBar_->setTextVisible(false);
}

// What the start worked out goes into the controls.
void TForm1::applyStart()
{
    languageList_->addItems(s_.languages());
    languageList_->setCurrentIndex(s_.activeLanguage());
    destinationField_->setText(s_.entries().installDir);
    destinationField_->setReadOnly(s_.destinationLocked());
    browseButton_->setEnabled(!s_.destinationLocked());
    groupList_->addItems(s_.programGroups());
    groupList_->setCurrentIndex(0);
    groupList_->setEnabled(!s_.programGroupLocked());
    noGroupBox_->setEnabled(!s_.programGroupLocked());
    const InstallChoices& c = s_.choices();
    desktopBox_->setVisible(c.desktopVisible);
    desktopBox_->setChecked(c.desktopChecked);
    quickLaunchBox_->setVisible(c.quickLaunchVisible);
    quickLaunchBox_->setChecked(c.quickLaunchChecked);
}

// Raw section text with no expansion, only line endings normalised.
QString TForm1::lang(const char* section, int key) const { return shown(s_.raw(section, key)); }

// Syncs the fields into the session first, so placeholders expand with what the user has typed so
// far.
QString TForm1::langExpanded(const char* section, int key)
{
    syncEntries();
    return shown(s_.text(section, key));
}

// The expanded title also becomes the application display name, so Qt dialogs carry it too.
void TForm1::applyLanguage()
{
    const QString title = s_.text("Title", 0);
    setWindowTitle(title);
    QApplication::setApplicationDisplayName(title);
    title_->setText(langExpanded("Language", 0));
    text_->setText(langExpanded("Language", 1));
    backButton_->setText(lang("Buttons", 0));
    nextButton_->setText(lang("Buttons", 1));
    cancelButton_->setText(lang("Buttons", 2));
}

// Copies every field and box into the session's entries and choices; it runs before any expansion,
// page change, leave check and install, so the session never sees stale input.
void TForm1::syncEntries()
{
    WizardEntries& e = s_.entries();
    e.installDir = destinationField_->text();
    e.programGroup = groupList_->currentText();
    e.userName = userField_->text();
    e.userCompany = companyField_->text();
    e.customUserInfo = customField_->text();
    InstallChoices& c = s_.choices();
    c.noProgramGroup = noGroupBox_->isChecked();
    c.desktopChecked = desktopBox_->isChecked();
    c.quickLaunchChecked = quickLaunchBox_->isChecked();
}

// Enters the first page going forward.
void TForm1::begin() { showPage(LanguagePage, true); }

// Returns every button to visible, enabled and default-labelled, and hides every panel and
// side-panel extra; each enter function then shows only what its page needs.
void TForm1::resetPage()
{
    backButton_->show();
    nextButton_->show();
    cancelButton_->show();
    nextButton_->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             sidePanel_, innerPanel_, licencePanel_, readmePanel_, userInfoPanel_, destinationPanel_, groupPanel_,
             summaryPanel_, progressPanel_, languageList_, launchBox_, readmeBox_, customBox_, restartGroup_})
        w->hide();
    backButton_->setText(lang("Buttons", 0));
    nextButton_->setText(lang("Buttons", 1));
    cancelButton_->setText(lang("Buttons", 2));
}

void TForm1::showPage(int n, bool forward)
{
    resetPage();
    syncEntries();
    // Page numbers below the language page are raised to it; resolvePage may move to another page
    // depending on the switches and direction.
    const PageView v = resolvePage(s_.switches(), std::max<int>(n, LanguagePage), forward);
    backButton_->setVisible(v.backVisible);
    if (v.nextInstalls) nextButton_->setText(lang("Buttons", 3));
    page_ = v.page;
    // Defaults the focus to Next; enter functions may point it elsewhere.
    focus_ = nextButton_;
    // A switch, not a table of member pointers: GCC's bounds check misreads such tables.
    switch (page_) {
    case LanguagePage: enterLanguage(); break;
    case WelcomePage: enterWelcome(); break;
    case LicencePage: enterLicence(); break;
    case ReadmePage: enterReadme(); break;
    case UserInfoPage: enterUserInfo(); break;
    case DestinationPage: enterDestination(); break;
    case ProgramGroupPage: enterProgramGroup(); break;
    case SummaryPage: enterSummary(); break;
    case InstallingPage: enterInstalling(); break;
    case FinishPage: enterFinish(); break;
    }
    // The install runs here, synchronously, before any layout or focus step; enterInstalling has
    // already focused Cancel.
    if (page_ == InstallingPage) return install();
    // When the resolved view asks for it, Next is pressed at once, which runs the leave checks and
    // may move on again.
    if (v.pressNext) return next();
    // Titles in some languages take three lines; the text follows the title.
    if (!sidePanel_->isHidden()) {
        title_->resize(312, title_->heightForWidth(312));
        text_->setGeometry(176, title_->geometry().bottom() + 10, 312, text_->heightForWidth(312));
        languageList_->move(176, text_->geometry().bottom() + 12);
    }
    focus_->setFocus();
}

// Inner pages use keys 0 and 1 of their section for the header title and subtitle.
void TForm1::innerPage(QFrame* content, const char* section)
{
    innerPanel_->show();
    content->show();
    headerTitle_->setText(langExpanded(section, 0));
    headerSubtitle_->setText(langExpanded(section, 1));
}

void TForm1::enterLanguage()
{
    sidePanel_->show();
    languageList_->show();
    title_->setText(langExpanded("Language", 0));
    text_->setText(langExpanded("Language", 1));
}

void TForm1::enterWelcome()
{
    sidePanel_->show();
    title_->setText(langExpanded("Welcome", 0));
    text_->setText(langExpanded("Welcome", 1));
}

void TForm1::enterLicence()
{
    innerPage(licencePanel_, "LicenseAgreement");
    licenceIntro_->setText(langExpanded("LicenseAgreement", 2));
    licenceHint_->setText(langExpanded("LicenseAgreement", 3));
    acceptBox_->setText(langExpanded("LicenseAgreement", 4));
    licenceText_->setHtml(richTextFileToHtml(s_.licencePath()));
    // When acceptance is required, the box starts unchecked and Next stays disabled until it is
    // ticked; otherwise the box is checked and hidden, the hint shows instead, and Next gets the
    // label from Buttons key 11.
    const bool mustAccept = s_.settings().acceptAgreement;
    acceptBox_->setChecked(!mustAccept);
    acceptBox_->setVisible(mustAccept);
    licenceHint_->setVisible(!mustAccept);
    nextButton_->setEnabled(!mustAccept);
    if (mustAccept)
        focus_ = acceptBox_;
    else
        nextButton_->setText(lang("Buttons", 11));
}

void TForm1::enterReadme()
{
    innerPage(readmePanel_, "Readme");
    readmeIntro_->setText(langExpanded("Readme", 2));
    readmeText_->setHtml(richTextFileToHtml(s_.readmePath()));
}

void TForm1::enterUserInfo()
{
    innerPage(userInfoPanel_, "UserInformation");
    userInfoIntro_->setText(langExpanded("UserInformation", 2));
    fillUserInfo();
    // Focuses the first visible field; if none is shown, Next keeps the focus.
    for (QLineEdit* e : {userField_, companyField_, customField_})
        if (!e->isHidden()) {
            focus_ = e;
            break;
        }
}

void TForm1::enterDestination()
{
    innerPage(destinationPanel_, "DestinationFolder");
    destinationIntro_->setText(langExpanded("DestinationFolder", 2));
    browseHint_->setText(langExpanded("DestinationFolder", 3));
    // The browse hint shows only when Browse is usable, that is when the folder is not locked.
    browseHint_->setVisible(browseButton_->isEnabled());
    destinationFrame_->setTitle(langExpanded("DestinationFolder", 4));
    browseButton_->setText(lang("Buttons", 7));
    // A negative files size counts as 0 before the cast, so it cannot wrap to a huge unsigned
    // value; the size goes into "%s" before placeholders are expanded.
    spaceRequired_->setText(shown(s_.expand(
        s_.raw("DestinationFolder", 5)
            .replace(QStringLiteral("%s"), sizeText(static_cast<uint64_t>(std::max(0, s_.settings().filesSize)))))));
    refreshFreeSpace();
}

void TForm1::enterProgramGroup()
{
    innerPage(groupPanel_, "ShortcutsFolder");
    groupIntro_->setText(langExpanded("ShortcutsFolder", 2));
    noGroupBox_->setText(langExpanded("ShortcutsFolder", 3));
    desktopBox_->setText(langExpanded("ShortcutsFolder", 4));
    quickLaunchBox_->setText(langExpanded("ShortcutsFolder", 5));
}

void TForm1::enterSummary()
{
    innerPage(summaryPanel_, "ReadyToInstall");
    summaryIntro_->setText(langExpanded("ReadyToInstall", 2));
    // The shortcut choices count only when the box is visible and ticked.
    const SummaryTexts t{lang("Setup", 0), lang("Setup", 1), lang("Setup", 2), langExpanded("ShortcutsFolder", 4),
                         langExpanded("ShortcutsFolder", 5)};
    summary_->setPlainText(
        shown(summaryText(t, destinationField_->text(), groupList_->currentText(), noGroupBox_->isChecked(),
                          !desktopBox_->isHidden() && desktopBox_->isChecked(),
                          !quickLaunchBox_->isHidden() && quickLaunchBox_->isChecked())));
}

void TForm1::enterInstalling()
{
    innerPage(progressPanel_, "Install");
    statusLine_->setText(lang("Install", 2));
    itemLine_->clear();
    progressBar_->setValue(0);
    // Only Cancel remains during installation.
    backButton_->hide();
    nextButton_->hide();
    cancelButton_->setFocus();
}

void TForm1::enterFinish()
{
    const SetupSettings& st = s_.settings();
    sidePanel_->show();
    title_->setText(langExpanded("SetupComplete", 0));
    // Key 2 is appended after errors and key 3 otherwise.
    text_->setText(langExpanded("SetupComplete", 1) + QStringLiteral("\n\n") +
                   langExpanded("SetupComplete", s_.errors() ? 2 : 3));
    launchBox_->setText(langExpanded("SetupComplete", 4));
    readmeBox_->setText(langExpanded("SetupComplete", 5));
    customBox_->setText(shown(s_.expand(st.customActionName)));
    backButton_->hide();
    cancelButton_->hide();
    nextButton_->setText(lang("Buttons", 8));
    // With a restart pending, the body text is replaced by key 6 and "restart now" is preselected.
    if (st.restartComputer) {
        restartGroup_->show();
        text_->setText(langExpanded("SetupComplete", 6));
        restartGroup_->setTitle(langExpanded("SetupComplete", 7));
        restartNow_->setText(langExpanded("SetupComplete", 8));
        restartLater_->setText(langExpanded("SetupComplete", 9));
        restartNow_->setChecked(true);
    }
    const std::tuple<QCheckBox*, bool, bool> boxes[] = {{launchBox_, st.launchFile, st.launchFileChecked},
                                                        {readmeBox_, st.viewReadme, st.viewReadmeChecked},
                                                        {customBox_, st.customAction, st.customActionChecked}};
    // Boxes that are shown stack below the text, above the restart group.
    int top = st.restartComputer ? 130 : 200;
    for (const auto& [box, visible, checked] : boxes) {
        box->setVisible(visible);
        box->setChecked(checked);
        if (!visible) continue;
        box->move(176, top);
        top += 24;
    }
    restartGroup_->move(176, std::max(top + 6, 200));
}

void TForm1::fillUserInfo()
{
    const SetupSettings& st = s_.settings();
    const QString star = QStringLiteral("*");
    // A required field's label gets a trailing "*".
    userLabel_->setText(lang("UserInformation", 3) + (st.infoUserNameReq ? star : QString()));
    companyLabel_->setText(lang("UserInformation", 4) + (st.infoCompanyReq ? star : QString()));
    customLabel_->setText(shown(s_.expand(st.infoCustomName)) + u':' + (st.infoCustomReq ? star : QString()));
    // Each entry to the page refills name and company from the session, replacing earlier input.
    userField_->setText(s_.registeredOwner());
    companyField_->setText(s_.registeredOrganisation());
    const std::tuple<QLabel*, QLineEdit*, bool> pairs[] = {{userLabel_, userField_, st.infoUserName},
                                                           {companyLabel_, companyField_, st.infoCompany},
                                                           {customLabel_, customField_, st.infoCustom}};
    for (const auto& [l, e, on] : pairs) {
        l->setVisible(on);
        e->setVisible(on);
    }
}

void TForm1::warn(const QString& text)
{
    // A warning with only OK, titled like the window.
    dialogs_.show(this, {text, windowTitle(), SetupMessage::Icon::Warning, SetupMessage::Buttons::Ok, false});
}

PageInputs TForm1::inputs() const
{
    PageInputs in;
    const std::tuple<QLineEdit*, bool, bool> fields[] = {
        {userField_, s_.settings().infoUserName, s_.settings().infoUserNameReq},
        {companyField_, s_.settings().infoCompany, s_.settings().infoCompanyReq},
        {customField_, s_.settings().infoCustom, s_.settings().infoCustomReq}};
    // A field counts as shown only if its setting is on and the widget is not hidden; empty text
    // is passed on so the table can enforce required fields.
    for (size_t i = 0; i < in.fields.size(); ++i) {
        const auto& [field, shownOn, required] = fields[i];
        in.fields[i] = {shownOn && !field->isHidden(), required, field->text().isEmpty()};
    }
    in.destination = destinationField_->text();
    // Free space is queried only on the destination page with a non-empty folder; elsewhere it
    // keeps its default.
    if (page_ == DestinationPage && !in.destination.isEmpty()) in.freeSpace = s_.freeSpace(in.destination);
    in.requiredSpace = static_cast<uint64_t>(std::max(0, s_.settings().filesSize));
    in.programGroup = groupList_->currentText();
    return in;
}

// Validates the current page through leavePage and acts on its verdict; on the finish page, Next
// closes the window, which ends the setup through closeEvent.
void TForm1::next()
{
    syncEntries();
    if (page_ == FinishPage) {
        close();
        return;
    }
    using Kind = LeaveVerdict::Kind;
    const LeaveVerdict v = leavePage(page_, inputs());
    switch (v.kind) {
    case Kind::Go: showPage(page_ + 1, true); break;
    case Kind::FocusField:
        // The verdict's field index picks 0 user, 1 company, 2 custom.
        std::array<QLineEdit*, 3>{userField_, companyField_, customField_}[v.field]->setFocus();
        break;
    case Kind::NoDestination:
        warn(lang("DestinationFolder", 1));
        destinationField_->setFocus();
        break;
    case Kind::NotEnoughSpace:
        // The message names the mount point of the chosen folder, and the focus goes to Browse.
        warn(shown(s_.expand(
            s_.raw("DestinationFolder", 7).replace(QStringLiteral("%s"), mountOf(destinationField_->text())))));
        browseButton_->setFocus();
        break;
    case Kind::NoProgramGroup:
        warn(langExpanded("ShortcutsFolder", 0));
        groupList_->setFocus();
        break;
    }
}

void TForm1::refreshFreeSpace()
{
    // Texts of zero or one character, such as "" or "/", show no free space.
    if (destinationField_->text().size() <= 1) {
        spaceFree_->clear();
        return;
    }
    spaceFree_->setText(
        shown(s_.expand(s_.raw("DestinationFolder", 6)
                            .replace(QStringLiteral("%s"), sizeText(s_.freeSpace(destinationField_->text()))))));
}

// Keeps the last folder name: "/opt/App/" is trimmed to "/opt/App", kept is "App", and choosing
// "/usr/local" gives "/usr/local/App". A text with no slash is kept whole; cancelling changes
// nothing.
void TForm1::browse()
{
    QString current = destinationField_->text();
    while (current.size() > 1 && current.endsWith(u'/')) current.chop(1);
    const QString kept = current.mid(current.lastIndexOf(u'/') + 1);
    const auto chosen = dialogs_.chooseFolder(this, langExpanded("DestinationFolder", 0) + u':', current);
    if (!chosen) return;
    QString folder = *chosen;
    if (!folder.endsWith(u'/')) folder += u'/';
    destinationField_->setText(folder + kept);
    refreshFreeSpace();
    nextButton_->setFocus();
}

void TForm1::install()
{
    // The flags route Cancel and interrupt into a request the running install polls through
    // cancelled.
    installing_ = true;
    cancelRequested_ = false;
    syncEntries();
    const InstallOutcome outcome = s_.install(*this);
    installing_ = false;
    // The install may change the folder, so the field reloads it from the session.
    destinationField_->setText(s_.entries().installDir);
    // A page of 0 after install means there is no page to show, and the setup ends without
    // finishing actions.
    if (const int page = pageAfterInstall(s_.switches(), outcome))
        showPage(page, true);
    else
        endSetup(false);
}

void TForm1::interrupt()
{
    // During install, only a request is set; the install stops at its next step.
    if (installing_)
        cancelRequested_ = true;
    else
        endSetup(false);
}

// Runs once; a second call returns at the guard. On a finish, only visible and ticked options are
// passed on. Pages other than finish keep these widgets hidden, so all four come out false.
void TForm1::endSetup(bool finishing)
{
    if (ended_) return;
    if (finishing) {
        SetupSession::Finish f;
        f.launch = !launchBox_->isHidden() && launchBox_->isChecked();
        f.readme = !readmeBox_->isHidden() && readmeBox_->isChecked();
        f.custom = !customBox_->isHidden() && customBox_->isChecked();
        f.restart = !restartGroup_->isHidden() && restartNow_->isChecked();
        syncEntries();
        // A true result from finish means the automatic restart did not happen, and the user is
        // told to restart by hand.
        if (s_.finish(f))
            dialogs_.show(this, {QStringLiteral("The computer could not be restarted automatically. Please restart it "
                                                "yourself to complete the setup."),
                                 windowTitle(), SetupMessage::Icon::Information, SetupMessage::Buttons::Ok, false});
    }
    s_.cleanUp();
    ended_ = true;
    // closing_ is set before close(), so closeEvent accepts instead of asking again.
    closing_ = true;
    close();
    emit finished();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Every close other than the one endSetup makes is refused and handled here instead.
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    // On the finish page, closing means finishing, with the chosen actions.
    if (page_ == FinishPage) {
        endSetup(true);
        return;
    }
    SetupMessage question{lang("Messages", 1), lang("Messages", 0), SetupMessage::Icon::Question,
                          SetupMessage::Buttons::YesNo, true};
    // Answering No keeps the wizard open.
    if (!dialogs_.show(this, question)) return;
    // The installation stops at its next step and ends the setup itself.
    if (installing_) {
        cancelRequested_ = true;
        return;
    }
    endSetup(true);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Enter presses Next only while it is visible and enabled, so a licence not yet accepted
    // blocks it.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && nextButton_->isVisible() && nextButton_->isEnabled())
        return nextButton_->click();
    if (key == Qt::Key_Escape && cancelButton_->isVisible()) return cancelButton_->click();
    QWidget::keyPressEvent(event);
}

// The lists and the folder field would keep Enter for themselves; there it acts as Next too.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Applies only to the folder field and the two lists where the filter is installed; returning
    // true swallows the key so the widget does not handle it too.
    if (event->type() == QEvent::KeyPress &&
        (watched == destinationField_ || watched == languageList_ || watched == groupList_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            next();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::status(const QString& s)
{
    statusLine_->setText(shown(s));
    // Pumping events during the synchronous install keeps the window painted and lets Cancel and
    // close reach closeEvent.
    QCoreApplication::processEvents();
}

void TForm1::item(const QString& s)
{
    // Long paths are shortened in the middle to fit the label width.
    itemLine_->setText(itemLine_->fontMetrics().elidedText(s, Qt::ElideMiddle, itemLine_->width()));
    QCoreApplication::processEvents();
}

void TForm1::progress(int p)
{
    // The value is clamped to 0..100 before display, and the clamped value is emitted.
    progressBar_->setValue(std::clamp(p, 0, 100));
    emit installProgressed(progressBar_->value());
    QCoreApplication::processEvents();
}

bool TForm1::ask(const SetupMessage& m) { return dialogs_.show(this, m); }

void TForm1::tell(const SetupMessage& m) { dialogs_.show(this, m); }

}   // namespace kx
