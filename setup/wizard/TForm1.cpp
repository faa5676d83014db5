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

constexpr int kWidth = 500, kHeight = 362, kButtonTop = 327;

QString shown(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

template <class W>
W* make(QWidget* parent, const char* name, QRect geometry)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

QLabel* label(QWidget* parent, const char* name, QRect geometry, bool wrap = true)
{
    auto* l = make<QLabel>(parent, name, geometry);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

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
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pm(QSize(32, 32) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x10), 1));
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
    while (!probe.exists() && !probe.isRoot() && probe.filePath() != probe.absolutePath())
        probe = QFileInfo(probe.absolutePath());
    const QStorageInfo storage(probe.absoluteFilePath());
    return storage.isValid() ? storage.rootPath() : path.left(2);
}

}   // namespace

TForm1::TForm1(SetupSession& session, SetupDialogs& dialogs, QWidget* parent)
    : QWidget(parent), s_(session), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Setup"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    build();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TForm1::loadPictures()
{
    const QPixmap side(s_.picturePath("kxwizard.bmp")), header(s_.picturePath("kxheader.bmp"));
    if (side.isNull() || header.isNull()) return false;
    Image1->setPixmap(side);
    Image2->setPixmap(header);
    return true;
}

void TForm1::build()
{
    Panel1 = panel(this, "Panel1", {0, 0, kWidth, 314}, true);
    Image1 = make<QLabel>(Panel1, "Image1", {0, 0, 164, 314});
    Image1->setScaledContents(true);
    Label1 = label(Panel1, "Label1", {176, 12, 312, 44});
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSize(13);
    Label1->setFont(bold);
    Label2 = label(Panel1, "Label2", {176, 64, 312, 150});
    ComboLng = make<QComboBox>(Panel1, "ComboLng", {176, 96, 200, 24});
    ComboLng->installEventFilter(this);
    connect(ComboLng, &QComboBox::activated, this, [this](int index) {
        s_.chooseLanguage(index);
        applyLanguage();
        ComboLng->setFocus();
    });
    CheckLaunchFile = make<QCheckBox>(Panel1, "CheckLaunchFile", {176, 200, 312, 22});
    CheckViewReadme = make<QCheckBox>(Panel1, "CheckViewReadme", {176, 224, 312, 22});
    CheckCustomRun = make<QCheckBox>(Panel1, "CheckCustomRun", {176, 248, 312, 22});
    RadioGroup1 = make<QGroupBox>(Panel1, "RadioGroup1", {176, 200, 312, 76});
    restartNow_ = make<QRadioButton>(RadioGroup1, "RadioGroup1_0", {12, 22, 290, 22});
    restartLater_ = make<QRadioButton>(RadioGroup1, "RadioGroup1_1", {12, 46, 290, 22});
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(CheckLaunchFile), static_cast<QAbstractButton*>(CheckViewReadme),
          static_cast<QAbstractButton*>(CheckCustomRun), static_cast<QAbstractButton*>(restartNow_),
          static_cast<QAbstractButton*>(restartLater_)})
        connect(b, &QAbstractButton::clicked, this, [this] { BtnNext->setFocus(); });

    Panel2 = panel(this, "Panel2", {0, 0, kWidth, 314}, false);
    header_ = panel(Panel2, "Header", {0, 0, kWidth, 58}, true);
    Text1 = label(header_, "Text1", {16, 8, 410, 18}, false);
    QFont headerBold = Text1->font();
    headerBold.setBold(true);
    Text1->setFont(headerBold);
    Text2 = label(header_, "Text2", {32, 26, 396, 32});
    Image2 = make<QLabel>(header_, "Image2", {437, 2, 55, 55});
    Image2->setScaledContents(true);
    line(Panel2, 58);
    const QRect area(0, 60, kWidth, 252);
    P1 = panel(Panel2, "P1", area, false);
    P2 = panel(Panel2, "P2", area, false);
    P3 = panel(Panel2, "P3", area, false);
    P4 = panel(Panel2, "P4", area, false);
    P5 = panel(Panel2, "P5", area, false);
    P6 = panel(Panel2, "P6", area, false);
    P7 = panel(Panel2, "P7", area, false);

    Label4 = label(P1, "Label4", {24, 6, 452, 34});
    RichEdit1 = make<QTextEdit>(P1, "RichEdit1", {24, 42, 452, 160});
    Label11 = label(P1, "Label11", {24, 208, 452, 34});
    CheckBox1 = make<QCheckBox>(P1, "CheckBox1", {24, 210, 452, 22});
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (page_ == LicencePage) BtnNext->setEnabled(on);
    });

    Label18 = label(P2, "Label18", {24, 6, 452, 20});
    RichEdit2 = make<QTextEdit>(P2, "RichEdit2", {24, 30, 452, 214});
    for (QTextEdit* e : {RichEdit1, RichEdit2}) {
        e->setReadOnly(true);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    Label5 = label(P3, "Label5", {24, 6, 452, 34});
    LUser = label(P3, "LUser", {24, 48, 452, 18}, false);
    EUser = make<QLineEdit>(P3, "EUser", {24, 66, 300, 22});
    LCompany = label(P3, "LCompany", {24, 98, 452, 18}, false);
    ECompany = make<QLineEdit>(P3, "ECompany", {24, 116, 300, 22});
    LCustomInfo = label(P3, "LCustomInfo", {24, 148, 452, 18}, false);
    ECustomInfo = make<QLineEdit>(P3, "ECustomInfo", {24, 166, 300, 22});

    make<QLabel>(P4, "Icon4", {24, 8, 32, 32})->setPixmap(pageIcon(false));
    Label10 = label(P4, "Label10", {66, 8, 410, 34});
    Label6 = label(P4, "Label6", {24, 52, 452, 34});
    GroupBox1 = make<QGroupBox>(P4, "GroupBox1", {24, 94, 452, 62});
    Edit1 = make<QLineEdit>(GroupBox1, "Edit1", {12, 26, 336, 24});
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { refreshFreeSpace(); });
    Button4 = make<QPushButton>(GroupBox1, "Button4", {356, 25, 86, 26});
    connect(Button4, &QPushButton::clicked, this, &TForm1::browse);
    LSpaceRequired = label(P4, "LSpaceRequired", {24, 196, 452, 18}, false);
    LSpaceFree = label(P4, "LSpaceFree", {24, 218, 452, 18}, false);

    make<QLabel>(P5, "Icon5", {24, 8, 32, 32})->setPixmap(pageIcon(true));
    Label3 = label(P5, "Label3", {66, 8, 410, 34});
    ComboBox1 = make<QComboBox>(P5, "ComboBox1", {24, 52, 452, 24});
    ComboBox1->setEditable(true);
    CheckBox2 = make<QCheckBox>(P5, "CheckBox2", {24, 84, 452, 22});
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        if (on) ComboBox1->setEditText(s_.expand(s_.settings().programGroup));
        ComboBox1->setEnabled(!on && !s_.programGroupLocked());
    });
    CheckBox3 = make<QCheckBox>(P5, "CheckBox3", {24, 190, 452, 22});
    CheckBox4 = make<QCheckBox>(P5, "CheckBox4", {24, 214, 452, 22});

    Label7 = label(P6, "Label7", {24, 6, 452, 34});
    Memo1 = make<QPlainTextEdit>(P6, "Memo1", {24, 44, 452, 200});
    Memo1->setReadOnly(true);

    Label8 = label(P7, "Label8", {24, 16, 452, 18}, false);
    Label14 = label(P7, "Label14", {24, 40, 452, 18}, false);
    ProgressBar1 = make<QProgressBar>(P7, "ProgressBar1", {24, 66, 452, 20});
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);

    line(this, 314);
    BtnBack = make<QPushButton>(this, "BtnBack", {249, kButtonTop, 75, 23});
    BtnNext = make<QPushButton>(this, "BtnNext", {324, kButtonTop, 75, 23});
    BtnCancel = make<QPushButton>(this, "BtnCancel", {413, kButtonTop, 75, 23});
    BtnBack->setText(QStringLiteral("< &Back"));
    BtnNext->setText(QStringLiteral("&Next >"));
    BtnCancel->setText(QStringLiteral("&Cancel"));
    BtnBack->hide();
    connect(BtnBack, &QPushButton::clicked, this, &TForm1::back);
    connect(BtnNext, &QPushButton::clicked, this, &TForm1::next);
    connect(BtnCancel, &QPushButton::clicked, this, &TForm1::close);

    // What the start worked out goes into the controls.
    ComboLng->addItems(s_.languages());
    ComboLng->setCurrentIndex(s_.activeLanguage());
    Edit1->setText(s_.entries().installDir);
    Edit1->setReadOnly(s_.destinationLocked());
    Button4->setEnabled(!s_.destinationLocked());
    ComboBox1->addItems(s_.programGroups());
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEnabled(!s_.programGroupLocked());
    CheckBox2->setEnabled(!s_.programGroupLocked());
    const InstallChoices& c = s_.choices();
    CheckBox3->setVisible(c.desktopVisible);
    CheckBox3->setChecked(c.desktopChecked);
    CheckBox4->setVisible(c.quickLaunchVisible);
    CheckBox4->setChecked(c.quickLaunchChecked);
    applyLanguage();
}

QString TForm1::lang(const char* section, int key) const { return shown(s_.raw(section, key)); }

QString TForm1::langExpanded(const char* section, int key)
{
    syncEntries();
    return shown(s_.text(section, key));
}

void TForm1::applyLanguage()
{
    const QString title = s_.text("Title", 0);
    setWindowTitle(title);
    QApplication::setApplicationDisplayName(title);
    Label1->setText(langExpanded("Language", 0));
    Label2->setText(langExpanded("Language", 1));
    BtnBack->setText(lang("Buttons", 0));
    BtnNext->setText(lang("Buttons", 1));
    BtnCancel->setText(lang("Buttons", 2));
}

void TForm1::syncEntries()
{
    WizardEntries& e = s_.entries();
    e.installDir = Edit1->text();
    e.programGroup = ComboBox1->currentText();
    e.userName = EUser->text();
    e.userCompany = ECompany->text();
    e.customUserInfo = ECustomInfo->text();
    InstallChoices& c = s_.choices();
    c.noProgramGroup = CheckBox2->isChecked();
    c.desktopChecked = CheckBox3->isChecked();
    c.quickLaunchChecked = CheckBox4->isChecked();
}

void TForm1::begin() { showPage(LanguagePage, true); }

void TForm1::showPage(int n, bool forward)
{
    BtnBack->show();
    BtnNext->show();
    BtnCancel->show();
    BtnNext->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, Panel2, P1, P2, P3, P4, P5, P6, P7, ComboLng,
                                                      CheckLaunchFile, CheckViewReadme, CheckCustomRun, RadioGroup1})
        w->hide();
    BtnBack->setText(lang("Buttons", 0));
    BtnNext->setText(lang("Buttons", 1));
    BtnCancel->setText(lang("Buttons", 2));
    syncEntries();
    if (n < LanguagePage) n = LanguagePage;
    if (n <= SummaryPage) {
        const PageView v = resolvePage(s_.switches(), n, forward);
        n = v.page;
        BtnBack->setVisible(v.backVisible);
        if (v.nextInstalls) BtnNext->setText(lang("Buttons", 3));
    }
    page_ = n;
    const auto inner = [this](QFrame* content, const char* section) {
        Panel2->show();
        content->show();
        Text1->setText(langExpanded(section, 0));
        Text2->setText(langExpanded(section, 1));
    };
    QWidget* focus = BtnNext;
    switch (n) {
    case LanguagePage:
        Panel1->show();
        ComboLng->show();
        Label1->setText(langExpanded("Language", 0));
        Label2->setText(langExpanded("Language", 1));
        break;
    case WelcomePage:
        Panel1->show();
        Label1->setText(langExpanded("Welcome", 0));
        Label2->setText(langExpanded("Welcome", 1));
        break;
    case LicencePage:
        inner(P1, "LicenseAgreement");
        Label4->setText(langExpanded("LicenseAgreement", 2));
        Label11->setText(langExpanded("LicenseAgreement", 3));
        CheckBox1->setText(langExpanded("LicenseAgreement", 4));
        RichEdit1->setHtml(richTextFileToHtml(s_.licencePath()));
        if (s_.settings().acceptAgreement) {
            CheckBox1->setChecked(false);
            CheckBox1->show();
            Label11->hide();
            BtnNext->setEnabled(false);
            focus = CheckBox1;
        } else {
            CheckBox1->setChecked(true);
            CheckBox1->hide();
            Label11->show();
            BtnNext->setText(lang("Buttons", 11));
        }
        break;
    case ReadmePage:
        inner(P2, "Readme");
        Label18->setText(langExpanded("Readme", 2));
        RichEdit2->setHtml(richTextFileToHtml(s_.readmePath()));
        break;
    case UserInfoPage:
        inner(P3, "UserInformation");
        Label5->setText(langExpanded("UserInformation", 2));
        fillUserInfo();
        for (QLineEdit* e : {EUser, ECompany, ECustomInfo})
            if (!e->isHidden()) {
                focus = e;
                break;
            }
        break;
    case DestinationPage:
        inner(P4, "DestinationFolder");
        Label10->setText(langExpanded("DestinationFolder", 2));
        Label6->setText(langExpanded("DestinationFolder", 3));
        Label6->setVisible(Button4->isEnabled());
        GroupBox1->setTitle(langExpanded("DestinationFolder", 4));
        Button4->setText(lang("Buttons", 7));
        LSpaceRequired->setText(
            shown(s_.expand(s_.raw("DestinationFolder", 5)
                                .replace(QStringLiteral("%s"),
                                         sizeText(static_cast<uint64_t>(std::max(0, s_.settings().filesSize)))))));
        refreshFreeSpace();
        break;
    case ProgramGroupPage:
        inner(P5, "ShortcutsFolder");
        Label3->setText(langExpanded("ShortcutsFolder", 2));
        CheckBox2->setText(langExpanded("ShortcutsFolder", 3));
        CheckBox3->setText(langExpanded("ShortcutsFolder", 4));
        CheckBox4->setText(langExpanded("ShortcutsFolder", 5));
        break;
    case SummaryPage: {
        inner(P6, "ReadyToInstall");
        Label7->setText(langExpanded("ReadyToInstall", 2));
        const SummaryTexts t{lang("Setup", 0), lang("Setup", 1), lang("Setup", 2), langExpanded("ShortcutsFolder", 4),
                             langExpanded("ShortcutsFolder", 5)};
        Memo1->setPlainText(shown(summaryText(t, Edit1->text(), ComboBox1->currentText(), CheckBox2->isChecked(),
                                              !CheckBox3->isHidden() && CheckBox3->isChecked(),
                                              !CheckBox4->isHidden() && CheckBox4->isChecked())));
        break;
    }
    case InstallingPage:
        inner(P7, "Install");
        Label8->setText(lang("Install", 2));
        Label14->clear();
        ProgressBar1->setValue(0);
        BtnBack->hide();
        BtnNext->hide();
        BtnCancel->setFocus();
        install();
        return;
    case FinishPage: {
        const SetupSettings& st = s_.settings();
        Panel1->show();
        Label1->setText(langExpanded("SetupComplete", 0));
        Label2->setText(langExpanded("SetupComplete", 1) + QStringLiteral("\n\n") +
                        langExpanded("SetupComplete", s_.errors() ? 2 : 3));
        CheckLaunchFile->setText(langExpanded("SetupComplete", 4));
        CheckViewReadme->setText(langExpanded("SetupComplete", 5));
        CheckCustomRun->setText(shown(s_.expand(st.customActionName)));
        BtnBack->hide();
        BtnCancel->hide();
        BtnNext->setText(lang("Buttons", 8));
        if (st.restartComputer) {
            RadioGroup1->show();
            Label2->setText(langExpanded("SetupComplete", 6));
            RadioGroup1->setTitle(langExpanded("SetupComplete", 7));
            restartNow_->setText(langExpanded("SetupComplete", 8));
            restartLater_->setText(langExpanded("SetupComplete", 9));
            restartNow_->setChecked(true);
        }
        const std::tuple<QCheckBox*, bool, bool> boxes[] = {{CheckLaunchFile, st.launchFile, st.launchFileChecked},
                                                            {CheckViewReadme, st.viewReadme, st.viewReadmeChecked},
                                                            {CheckCustomRun, st.customAction, st.customActionChecked}};
        for (const auto& [box, visible, checked] : boxes) {
            box->setVisible(visible);
            box->setChecked(checked);
        }
        // Boxes that are shown stack below the text, above the restart group.
        int top = st.restartComputer ? 130 : 200;
        for (const auto& [box, visible, checked] : boxes)
            if (visible) {
                box->move(176, top);
                top += 24;
            }
        RadioGroup1->move(176, std::max(top + 6, 200));
        if (!st.dialogFinish) {
            next();
            return;
        }
        break;
    }
    default: break;
    }
    // Titles in some languages take three lines; the text follows the title.
    if (!Panel1->isHidden()) {
        Label1->resize(312, Label1->heightForWidth(312));
        Label2->setGeometry(176, Label1->geometry().bottom() + 10, 312, Label2->heightForWidth(312));
        ComboLng->move(176, Label2->geometry().bottom() + 12);
    }
    focus->setFocus();
}

void TForm1::fillUserInfo()
{
    const SetupSettings& st = s_.settings();
    const QString star = QStringLiteral("*");
    LUser->setText(lang("UserInformation", 3) + (st.infoUserNameReq ? star : QString()));
    LCompany->setText(lang("UserInformation", 4) + (st.infoCompanyReq ? star : QString()));
    LCustomInfo->setText(shown(s_.expand(st.infoCustomName)) + u':' + (st.infoCustomReq ? star : QString()));
    EUser->setText(s_.registeredOwner());
    ECompany->setText(s_.registeredOrganisation());
    const std::tuple<QLabel*, QLineEdit*, bool> pairs[] = {{LUser, EUser, st.infoUserName},
                                                           {LCompany, ECompany, st.infoCompany},
                                                           {LCustomInfo, ECustomInfo, st.infoCustom}};
    for (const auto& [l, e, on] : pairs) {
        l->setVisible(on);
        e->setVisible(on);
    }
}

void TForm1::warn(const QString& text)
{
    dialogs_.show(this, {text, windowTitle(), SetupMessage::Icon::Warning, SetupMessage::Buttons::Ok, false});
}

void TForm1::next()
{
    const SetupSettings& st = s_.settings();
    syncEntries();
    switch (page_) {
    case UserInfoPage: {
        const std::tuple<QLineEdit*, bool> fields[] = {
            {EUser, st.infoUserNameReq}, {ECompany, st.infoCompanyReq}, {ECustomInfo, st.infoCustomReq}};
        for (const auto& [field, required] : fields)
            if (!field->isHidden() && required && field->text().isEmpty()) {
                field->setFocus();
                return;
            }
        break;
    }
    case DestinationPage:
        if (Edit1->text().isEmpty()) {
            warn(lang("DestinationFolder", 1));
            Edit1->setFocus();
            return;
        }
        if (s_.freeSpace(Edit1->text()) < static_cast<uint64_t>(std::max(0, st.filesSize))) {
            warn(
                shown(s_.expand(s_.raw("DestinationFolder", 7).replace(QStringLiteral("%s"), mountOf(Edit1->text())))));
            Button4->setFocus();
            return;
        }
        break;
    case ProgramGroupPage:
        if (ComboBox1->currentText().isEmpty()) {
            warn(langExpanded("ShortcutsFolder", 0));
            ComboBox1->setFocus();
            return;
        }
        break;
    case FinishPage: close(); return;
    default: break;
    }
    showPage(page_ + 1, true);
}

void TForm1::refreshFreeSpace()
{
    if (Edit1->text().size() <= 1) {
        LSpaceFree->clear();
        return;
    }
    LSpaceFree->setText(shown(s_.expand(
        s_.raw("DestinationFolder", 6).replace(QStringLiteral("%s"), sizeText(s_.freeSpace(Edit1->text()))))));
}

void TForm1::browse()
{
    QString current = Edit1->text();
    while (current.size() > 1 && current.endsWith(u'/')) current.chop(1);
    const QString kept = current.mid(current.lastIndexOf(u'/') + 1);
    const auto chosen = dialogs_.chooseFolder(this, langExpanded("DestinationFolder", 0) + u':', current);
    if (!chosen) return;
    QString folder = *chosen;
    if (!folder.endsWith(u'/')) folder += u'/';
    Edit1->setText(folder + kept);
    refreshFreeSpace();
    BtnNext->setFocus();
}

void TForm1::install()
{
    installing_ = true;
    cancelRequested_ = false;
    syncEntries();
    const InstallOutcome outcome = s_.install(*this);
    installing_ = false;
    Edit1->setText(s_.entries().installDir);
    switch (outcome) {
    case InstallOutcome::Completed: showPage(FinishPage, true); break;
    case InstallOutcome::RetryDestination:
        // Without the destination page the folder cannot change: ending beats a loop.
        if (s_.switches().on[DestinationPage]) {
            showPage(DestinationPage, true);
            break;
        }
        [[fallthrough]];
    case InstallOutcome::Ended:
    case InstallOutcome::Cancelled: endSetup(false); break;
    }
}

void TForm1::endSetup(bool finishing)
{
    if (ended_) return;
    if (finishing) {
        SetupSession::Finish f;
        f.launch = !CheckLaunchFile->isHidden() && CheckLaunchFile->isChecked();
        f.readme = !CheckViewReadme->isHidden() && CheckViewReadme->isChecked();
        f.custom = !CheckCustomRun->isHidden() && CheckCustomRun->isChecked();
        f.restart = !RadioGroup1->isHidden() && restartNow_->isChecked();
        syncEntries();
        if (s_.finish(f))
            dialogs_.show(this, {QStringLiteral("The computer could not be restarted automatically. Please restart it "
                                                "yourself to complete the setup."),
                                 windowTitle(), SetupMessage::Icon::Information, SetupMessage::Buttons::Ok, false});
    }
    s_.cleanUp();
    ended_ = true;
    closing_ = true;
    close();
    emit finished();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    if (page_ == FinishPage) {
        endSetup(true);
        return;
    }
    SetupMessage question{lang("Messages", 1), lang("Messages", 0), SetupMessage::Icon::Question,
                          SetupMessage::Buttons::YesNo, true};
    if (!dialogs_.show(this, question)) return;
    // The installation stops at its next step and ends the setup itself.
    if (installing_) {
        cancelRequested_ = true;
        return;
    }
    endSetup(true);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == Edit1 || watched == ComboLng)) {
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
    Label8->setText(shown(s));
    QCoreApplication::processEvents();
}

void TForm1::item(const QString& s)
{
    Label14->setText(Label14->fontMetrics().elidedText(s, Qt::ElideMiddle, Label14->width()));
    QCoreApplication::processEvents();
}

void TForm1::progress(int p)
{
    ProgressBar1->setValue(std::clamp(p, 0, 100));
    emit installProgressed(ProgressBar1->value());
    QCoreApplication::processEvents();
}

bool TForm1::ask(const SetupMessage& m) { return dialogs_.show(this, m); }

void TForm1::tell(const SetupMessage& m) { dialogs_.show(this, m); }

}   // namespace kx
