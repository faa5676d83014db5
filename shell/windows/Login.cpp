#include "shell/windows/Login.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "common/Clock.h"
#include "common/Controls.h"
#include "common/DateText.h"
#include "common/Session.h"
#include "common/Shapes.h"
#include "common/System.h"
#include "common/Timer.h"
#include "common/Units.h"
#include "shell/MainPageRules.h"
#include "shell/windows/Navigation.h"

namespace tz {
namespace {

enum class Look { Banner, Group, Link, Plain };

struct LabelSpec {
    const char* name;
    const char* caption;
    int x, y;
    Look look;
};

struct PictureSpec {
    const char* name;
    QStyle::StandardPixmap icon;
    int x, y;
};

// Where the captions stand (twips from the top-left of the design size 14055 x 10560).
const LabelSpec kLabels[] = {
    {"Label1", "Welcome to Talvane Zuvazeza", 1080, 120, Look::Banner},
    {"Label3", "THE NEW YEAR 2009 (VERSION 1.0) SOFTWARE", 1080, 840, Look::Plain},
    {"Label16", "Calendar", 9600, 1440, Look::Group},
    {"Label15", "Weather", 12480, 1560, Look::Group},
    {"Label26", "Resources", 720, 2760, Look::Group},
    {"Label6", "Calculators", 1320, 3360, Look::Group},
    {"Label10", "BMI Calculator", 1320, 4200, Look::Group},
    {"Label12", "Science", 1320, 5040, Look::Group},
    {"Quizsho", "Quiz", 1320, 5880, Look::Group},
    {"Label18", "Games", 1320, 6720, Look::Group},
    {"Label20", "Cryptogram", 6000, 3360, Look::Group},
    {"Label21", "Converters", 6000, 4200, Look::Group},
    {"Label24", "Files Explorer", 6000, 5040, Look::Group},
    {"Label23", "Divoduvav Araru Deraro", 6000, 5880, Look::Group},
    {"Label22", "Zera Ridov Ududav", 6000, 6720, Look::Group},
    {"Label17", "Next Update ...", 11520, 5400, Look::Group},
    {"Label27", "Search Files", 12120, 6720, Look::Group},
    {"Label5", "System Information", 1080, 7800, Look::Link},
    {"Label19", "Program Map", 5880, 7800, Look::Link},
    {"Label8", "Program Licence and Product Information", 8640, 7800, Look::Link},
    {"Label11", "Talvane Zuvazeza Websites", 1080, 8640, Look::Link},
};

const PictureSpec kPictures[] = {
    {"Image6", QStyle::SP_DriveNetIcon, 360, 720},
    {"Image5", QStyle::SP_DriveNetIcon, 8520, 720},
    {"Image1", QStyle::SP_DriveNetIcon, 4560, 1320},
    {"Image2", QStyle::SP_FileDialogDetailedView, 9000, 1440},
    {"Image7", QStyle::SP_MessageBoxInformation, 11880, 1560},
    {"Image14", QStyle::SP_ComputerIcon, 720, 3360},
    {"Image8", QStyle::SP_ComputerIcon, 720, 4200},
    {"Image13", QStyle::SP_DialogHelpButton, 720, 5040},
    {"Image12", QStyle::SP_MessageBoxQuestion, 720, 5880},
    {"Image11", QStyle::SP_MediaPlay, 720, 6720},
    {"Image10", QStyle::SP_DialogSaveButton, 5400, 3360},
    {"Image9", QStyle::SP_BrowserReload, 5400, 4200},
    {"Image17", QStyle::SP_DirOpenIcon, 5400, 5040},
    {"Image16", QStyle::SP_MediaVolume, 5400, 5880},
    {"Image15", QStyle::SP_FileIcon, 5400, 6720},
    {"Image3", QStyle::SP_FileDialogContentsView, 11520, 6720},
    {"Image19", QStyle::SP_ComputerIcon, 480, 7800},
    {"Image20", QStyle::SP_FileDialogListView, 5280, 7800},
    {"Image21", QStyle::SP_MessageBoxInformation, 8040, 7800},
    {"Image18", QStyle::SP_DriveNetIcon, 480, 8640},
};

constexpr int kPictureSide = 480;

void styleLabel(QLabel* label, Look look)
{
    switch (look) {
    case Look::Banner:
        label->setFont(makeFont({"Arial", 27.75, true, true}));
        break;
    case Look::Group:
        label->setFont(makeFont({"Palatino Linotype", 18, true, true}));
        setTextColor(label, vbColor(0x00800000));
        break;
    case Look::Link:
        label->setFont(makeFont({"Arial", 14.25, true, true}));
        setTextColor(label, vbColor(0x00008000));
        break;
    case Look::Plain:
        label->setFont(makeFont({"Arial", 14.25, true}));
        break;
    }
    label->adjustSize();
}

} // namespace

Login::Login()
{
    setWindowTitle(QStringLiteral("Main Page ( Talvane Zuvazeza 2009 v1.0)"));
    setSizableTwipSize(14055, 10560);
    setStartMaximized(true);
    setBackground(vbColor(0x00C0E0FF));
    buildBanner();
    buildEntries();

    auto* clockTimer = new Timer(this, QStringLiteral("Timer1"), 1);
    clockTimer->setSecondAligned(true);
    connect(clockTimer, &Timer::tick, this, &Login::showClock);
    auto* runningTimer = new Timer(this, QStringLiteral("Timer2"), 1000);
    connect(runningTimer, &Timer::tick, this, &Login::countRunningTime);
}

void Login::buildBanner()
{
    auto* panel = new ShapeControl(this, QStringLiteral("Shape1"), ShapeControl::Kind::RoundedRectangle,
                                   QRect(600, 3120, 14415, 4455));
    panel->setBorder(vbColor(0x00000080), 3);
    panel->setFill(vbColor(0x00C0FFFF), Qt::DiagCrossPattern);
    new LineControl(this, QStringLiteral("Line2"), 5280, 3120, 5280, 7575, vbColor(0x000080FF), 2);
    new LineControl(this, QStringLiteral("Line1"), 11280, 3120, 11280, 7575, vbColor(0x000080FF), 2);

    addLabel(this, QStringLiteral("Label13"), QString(), QRect(9240, 240, 4560, 360))->setAlignment(Qt::AlignCenter);
    addLabel(this, QStringLiteral("Label9"), QStringLiteral("Time :"), QRect(9600, 720, 900, 360));
    clock_ = addLabel(this, QStringLiteral("Label7"), QString(), QRect(10560, 720, 2640, 360));
    clock_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    addLabel(this, QStringLiteral("Label2"), QStringLiteral("Username :"), QRect(720, 2040, 1800, 480))
        ->setFont(makeFont({"Arial", 14.25, true}));
    userName_ = addTextBox(this, QStringLiteral("Text1"), QRect(2640, 1980, 4200, 495));
    userName_->setFont(makeFont({"Arial", 14.25}));
    userName_->setToolTip(QStringLiteral("Enter your name"));
    userName_->setMaxLength(25);
    // Only typing is limited to 25 characters; a longer log-in name is shown whole and
    // may only shrink.
    connect(userName_, &QLineEdit::textChanged, this,
            [this](const QString& text) {
                userName_->setMaxLength(std::max<int>(25, std::min<int>(text.size(), userName_->maxLength())));
                session().userName = text;
            });
    addLabel(this, QStringLiteral("Label4"), QString(), QRect(9000, 2280, 5000, 360));
    addLabel(this, QStringLiteral("Label25"), QStringLiteral("This program is running for :"), QRect(9000, 2760, 2880, 360));
    runningTime_ = addLabel(this, QStringLiteral("time_label"), QStringLiteral("0"), QRect(11940, 2760, 240, 360));
    runningTime_->adjustSize();
    QLabel* notice = addLabel(this, QStringLiteral("Label14"),
                              QStringLiteral("This software and its contents are the property of the Talvane "
                                             "Zuvazeza team. All rights reserved."),
                              QRect(11400, 3360, 3480, 1800));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    setTextColor(notice, vbColor(0x00000080));
}

void Login::buildEntries()
{
    for (const LabelSpec& spec : kLabels) {
        ClickLabel* label = addClickLabel(this, QString::fromLatin1(spec.name), QString::fromLatin1(spec.caption),
                                          QRect(spec.x, spec.y, 4000, 480));
        styleLabel(label, spec.look);
    }
    for (const PictureSpec& spec : kPictures) {
        ClickLabel* picture = addClickLabel(this, QString::fromLatin1(spec.name), QString(),
                                            QRect(spec.x, spec.y, kPictureSide, kPictureSide));
        picture->setPixmap(style()->standardIcon(spec.icon).pixmap(twips(kPictureSide)));
    }
    QPushButton* exit = addButton(this, QStringLiteral("Command1"), QStringLiteral("EXIT"), QRect(5400, 9360, 4215, 1095));
    exit->setFont(makeFont({"Book Antiqua", 14.25, true}));
    exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    for (const nav::MainPageEntry& entry : nav::mainPageEntries()) {
        // A finished quiz keeps its entries off for the rest of the run.
        const bool locked = entry.action == nav::Action::QuizCheck && session().quizLocked;
        const bool available = nav::available(entry.action, QString::fromLatin1(entry.target)) && !locked;
        for (const QString& name : entry.controls) {
            QWidget* control = findChild<QWidget*>(name);
            control->setEnabled(available);
            const auto press = [this, &entry] { nav::perform(this, entry.action, QString::fromLatin1(entry.target)); };
            if (auto* label = qobject_cast<ClickLabel*>(control)) connect(label, &ClickLabel::clicked, this, press);
            else if (auto* button = qobject_cast<QPushButton*>(control)) connect(button, &QPushButton::clicked, this, press);
        }
    }
}

void Login::load()
{
    const QString now = longTime(timeOfDay());
    findChild<QLabel*>(QStringLiteral("Label4"))->setText(QStringLiteral("You have opened this program at ") + now);
    clock_->setText(now);
    findChild<QLabel*>(QStringLiteral("Label13"))
        ->setText(QStringLiteral("Today's Date : ") + formatDate(today(), QStringLiteral("dd-mm-yyyy")));
    const QString name = shell::userNameFromLogin(loginName());
    userName_->setMaxLength(std::max<int>(25, name.size()));
    userName_->setText(name);
}

Login::~Login() { session().userName.clear(); }

// Closing the main page ends the program at once, without a question.
void Login::unload() { Forms::end(); }

void Login::showClock() { clock_->setText(longTime(timeOfDay())); }

void Login::countRunningTime()
{
    runningTime_->setText(shell::nextRunningTime(runningTime_->text()));
    session().runningSeconds = runningTime_->text().toLongLong();
    runningTime_->adjustSize();
}

TZ_REGISTER_FORM("Login", Login, "", false)

} // namespace tz
