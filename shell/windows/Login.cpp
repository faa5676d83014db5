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
#include "common/DesignZoom.h"
#include "common/DrawnIcons.h"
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
    DrawnIcon icon;
    int x, y;
    const char* tip;   // for a picture with no caption of its own
};

// Where the captions stand (twips from the top-left of the design size 14055 x 10560).
const LabelSpec kLabels[] = {
    {"Label1", "Welcome to Talvane Zuvazeza", 240, 120, Look::Banner},
    {"Label3", "THE NEW YEAR 2009 (VERSION 1.0) SOFTWARE", 240, 840, Look::Plain},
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
    {"Image6", DrawnIcon::TectonicPlates, 360, 720, "World's Major Tectonic Plates"},
    {"Image5", DrawnIcon::TectonicPlates, 8520, 720, "World's Major Tectonic Plates"},
    {"Image1", DrawnIcon::WorldMap, 4560, 1320, "World Map - Physical"},
    {"Image2", DrawnIcon::Calendar, 9000, 1440, nullptr},
    {"Image7", DrawnIcon::Weather, 11880, 1560, nullptr},
    {"Image14", DrawnIcon::Calculator, 720, 3360, nullptr},
    {"Image8", DrawnIcon::BodyMass, 720, 4200, nullptr},
    {"Image13", DrawnIcon::Science, 720, 5040, nullptr},
    {"Image12", DrawnIcon::Quiz, 720, 5880, nullptr},
    {"Image11", DrawnIcon::Games, 720, 6720, nullptr},
    {"Image10", DrawnIcon::Cryptogram, 5400, 3360, nullptr},
    {"Image9", DrawnIcon::Converters, 5400, 4200, nullptr},
    {"Image17", DrawnIcon::Explorer, 5400, 5040, nullptr},
    {"Image16", DrawnIcon::Media, 5400, 5880, nullptr},
    {"Image15", DrawnIcon::Pictures, 5400, 6720, nullptr},
    {"Image3", DrawnIcon::Search, 11520, 6720, nullptr},
    {"Image19", DrawnIcon::SystemInfo, 480, 7800, "System Information"},
    {"Image20", DrawnIcon::ProgramMap, 5280, 7800, nullptr},
    {"Image21", DrawnIcon::Licence, 8040, 7800, nullptr},
    {"Image18", DrawnIcon::Websites, 480, 8640, nullptr},
};

constexpr int kPictureSide = 480;
constexpr int kPanelLeft = 600;
constexpr int kPanelWidth = 14415;

void styleLabel(QLabel* label, Look look)
{
    switch (look) {
    case Look::Banner: label->setFont(makeFont({"Arial", 27.75, true, true})); break;
    case Look::Group:
        label->setFont(makeFont({"Palatino Linotype", 18, true, true}));
        setTextColor(label, vbColor(0x00800000));
        break;
    case Look::Link:
        label->setFont(makeFont({"Arial", 14.25, true, true}));
        setTextColor(label, vbColor(0x00008000));
        break;
    case Look::Plain: label->setFont(makeFont({"Arial", 14.25, true})); break;
    }
    label->adjustSize();
}

}   // namespace

// The second banner line runs between the banner's two pictures; a stand-in font
// wider than the design's would otherwise put its end under the right one.
void Login::placeBannerLine()
{
    QWidget* line = entries_.value(QStringLiteral("Label3"));
    const QWidget* left = entries_.value(QStringLiteral("Image6"));
    const QWidget* right = entries_.value(QStringLiteral("Image5"));
    const int gap = twips(120);
    const int room = right->x() - left->geometry().right() - 2 * gap;
    line->adjustSize();
    shrinkToFit(static_cast<QLabel*>(line), room);
    line->adjustSize();
    line->move(left->geometry().right() + gap + (room - line->width()) / 2, line->y());
}

Login::Login()
{
    setWindowTitle(QStringLiteral("Main Page ( Talvane Zuvazeza 2009 v1.0)"));
    // Restored, the window is as wide as the panel with the panel's left margin on its
    // right too: the design's 14055 twips cut the panel and the notice in its right column.
    setSizableTwipSize(kPanelLeft + kPanelWidth + kPanelLeft, 10560);
    // Closing the main page ends the program: Escape is no way out of it.
    setNoWayBack();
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
    panel_ = new ShapeControl(this, QStringLiteral("Shape1"), ShapeControl::Kind::RoundedRectangle,
                              QRect(kPanelLeft, 3120, kPanelWidth, 4455));
    panel_->setBorder(vbColor(0x00000080), 3);
    panel_->setFill(vbColor(0x00C0FFFF), Qt::DiagCrossPattern);
    new LineControl(this, QStringLiteral("Line2"), 5280, 3120, 5280, 7575, vbColor(0x000080FF), 2);
    new LineControl(this, QStringLiteral("Line1"), 11280, 3120, 11280, 7575, vbColor(0x000080FF), 2);

    date_ = addLabel(this, QStringLiteral("Label13"), QString(), QRect(9240, 240, 4560, 360));
    date_->setAlignment(Qt::AlignCenter);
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
    connect(userName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        userName_->setMaxLength(std::max<int>(25, std::min<int>(text.size(), userName_->maxLength())));
        session().userName = text;
        // A name wider than the box scrolls inside it; the tooltip shows it whole.
        const int room = userName_->contentsRect().width() - 8;
        const bool cut = userName_->fontMetrics().horizontalAdvance(text) > room;
        userName_->setToolTip(cut ? text : QStringLiteral("Enter your name"));
    });
    openedAt_ = addLabel(this, QStringLiteral("Label4"), QString(), QRect(9000, 2280, 5000, 360));
    addLabel(this, QStringLiteral("Label25"), QStringLiteral("This program is running for :"),
             QRect(9000, 2760, 2880, 360));
    runningTime_ = addLabel(this, QStringLiteral("time_label"), QStringLiteral("0"), QRect(11940, 2760, 240, 360));
    fitRunningTime();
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
        entries_.insert(label->objectName(), label);
    }
    for (const PictureSpec& spec : kPictures) {
        // Painted at whatever size the window is zoomed to.
        auto* picture =
            new DrawnPicture(this, QString::fromLatin1(spec.name),
                             [icon = spec.icon](QPainter& p, const QRectF& box) { paintIcon(p, icon, box); });
        picture->setGeometry(twipRect(spec.x, spec.y, kPictureSide, kPictureSide));
        if (spec.tip) picture->setToolTip(QString::fromLatin1(spec.tip));
        entries_.insert(picture->objectName(), picture);
    }
    placeBannerLine();
    keepCaptionsApart();
    QPushButton* exit =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("EXIT"), QRect(5400, 9360, 4215, 1095));
    exit->setFont(makeFont({"Book Antiqua", 14.25, true}));
    exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    entries_.insert(exit->objectName(), exit);

    QList<QWidget*> tabStops{userName_, exit};
    for (const nav::MainPageEntry& entry : nav::mainPageEntries()) {
        // A finished quiz keeps its entries off for the rest of the run.
        const bool locked = entry.action == nav::Action::QuizCheck && session().quizLocked;
        const bool available = nav::available(entry.action, QString::fromLatin1(entry.target)) && !locked;
        for (const QString& name : entry.controls) {
            QWidget* control = entries_.value(name);
            control->setEnabled(available);
            const auto press = [this, &entry] { nav::perform(this, entry.action, QString::fromLatin1(entry.target)); };
            if (auto* label = qobject_cast<ClickLabel*>(control))
                connect(label, &ClickLabel::clicked, this, press);
            else if (auto* button = qobject_cast<QPushButton*>(control))
                connect(button, &QPushButton::clicked, this, press);
        }
        // One tab stop per entry: its caption, or its picture when it has none.
        auto* stop = qobject_cast<ClickLabel*>(entries_.value(entry.controls.first()));
        for (const QString& name : entry.controls)
            if (auto* label = qobject_cast<ClickLabel*>(entries_.value(name)); label && !label->text().isEmpty())
                stop = label;
        if (stop) {
            makeKeyboardLink(stop);
            tabStops << stop;
        }
        if (!available)
            for (const QString& name : entry.controls)
                entries_.value(name)->setToolTip(QStringLiteral("Not available in this version yet."));
    }
    tabInVisualOrder(tabStops);
    userName_->setFocus(Qt::OtherFocusReason);
}

void Login::load()
{
    const QString now = longTime(timeOfDay());
    openedAt_->setText(QStringLiteral("You have opened this program at ") + now);
    clock_->setText(now);
    date_->setText(QStringLiteral("Today's Date : ") + formatDate(today(), QStringLiteral("dd-mm-yyyy")));
    const QString name = shell::userNameFromLogin(loginName());
    userName_->setMaxLength(std::max<int>(25, name.size()));
    userName_->setText(name);
}

Login::~Login()
{
    session().userName.clear();
    session().runningSeconds = 0;
}

// A quiz that ended while the page was built locks its entries when it is shown again.
void Login::activated()
{
    const Session& s = session();
    if (s.quizLocked || s.quizCaptionLocked) entries_.value(QStringLiteral("Quizsho"))->setEnabled(false);
    if (s.quizLocked) entries_.value(QStringLiteral("Image12"))->setEnabled(false);
}

// Closing the main page ends the program at once, without a question.
void Login::unload() { Forms::end(); }

void Login::showClock() { clock_->setText(longTime(timeOfDay())); }

void Login::countRunningTime()
{
    runningTime_->setText(shell::nextRunningTime(runningTime_->text()));
    ++session().runningSeconds;
    fitRunningTime();
}

// The counter grows with its text but keeps its caption's height, so both share a baseline.
void Login::fitRunningTime()
{
    adjustDesignSize(runningTime_);
    runningTime_->resize(runningTime_->width(), twips(360));
}

// Captions set in a stand-in font can be wider than the design's: each shrinks until it
// ends before the next control on its line, and the panel heading sits above the panel.
void Login::keepCaptionsApart()
{
    const int gap = twips(60);
    const QList<QWidget*> all = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (ClickLabel* label : findChildren<ClickLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty()) continue;
        int limit = twips(14055);
        for (const QWidget* other : all) {
            if (other == label || other->x() <= label->x() || qobject_cast<const ShapeControl*>(other) ||
                qobject_cast<const LineControl*>(other))
                continue;
            // A tall caption's empty descent may reach into the row below: on the same line
            // means sharing at least half the smaller height.
            const int shared =
                std::min(label->geometry().bottom(), other->geometry().bottom()) - std::max(label->y(), other->y());
            const bool sameLine = 2 * shared > std::min(label->height(), other->height());
            if (sameLine) limit = std::min(limit, other->x());
        }
        label->adjustSize();
        shrinkToFit(label, limit - gap - label->x());
        label->adjustSize();
        // Nor may a tall caption reach down into a control below it.
        for (const QWidget* other : all) {
            const bool below =
                other->y() > label->y() && other != label && other->geometry().intersects(label->geometry());
            if (!below || qobject_cast<const ShapeControl*>(other) || qobject_cast<const LineControl*>(other)) continue;
            label->resize(label->width(), other->y() - label->y() - 1);
            shrinkToFit(label);
        }
    }
    QWidget* heading = entries_.value(QStringLiteral("Label26"));
    if (heading->geometry().bottom() + gap > panel_->y())
        heading->move(heading->x(), panel_->y() - heading->height() - gap);
}

TZ_REGISTER_FORM("Login", Login, "", false)

}   // namespace tz
