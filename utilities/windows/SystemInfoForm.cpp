/*
 * Builds a system status page. A heading, the date and a ticking time sit on top, and a panel
 * below holds a memory box, a network box, six read-only fact boxes, two hidden tool buttons and a
 * back link. Timer2 rewrites the memory text on each tick. Timer3 fills the network box and the
 * facts on its first tick and then switches itself off. Which tool button shows is decided in
 * `activated` from the session's system choice, which is consumed there.
 */
#include "utilities/windows/SystemInfoForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "common/Clock.h"
#include "common/Controls.h"
#include "common/DateText.h"
#include "common/Pointers.h"
#include "common/Session.h"
#include "common/Shell.h"
#include "common/System.h"
#include "common/Timer.h"
#include "common/Units.h"
#include "utilities/SystemStatus.h"

namespace tz {
namespace {

constexpr int kPanelWidth = 11700;

struct FactRow {
    const char* label;
    const char* caption;
    const char* box;
};

// The row order must match the `values` array in `fillOnce`, because the boxes in `facts_` are
// filled by index.
const FactRow kFactRows[] = {
    {"lblTempPath", "Temporary Directory: ", "txtTempPath"}, {"lblWindir", "Windows Directory: ", "txtWindowsPath"},
    {"lblSYSDir", "System Directory: ", "txtSYSPath"},       {"lblUserName", "User Name: ", "txtUserName"},
    {"lblCompName", "Computer Name: ", "txtCompName"},       {"Label6", "Screen Resolution:", "Text1"},
};

// Draws a white, boxed, top-left aligned label with a margin, used for text that spans several
// lines.
QLabel* addFramedBox(QWidget* parent, const QString& name, const QRect& place)
{
    QLabel* box = addLabel(parent, name, QString(), place);
    box->setFrameShape(QFrame::Box);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setMargin(6);
    box->setFont(makeFont({"Arial", 10}));
    setFillColor(box, Qt::white);
    return box;
}

}   // namespace

SystemInfoForm::SystemInfoForm()
{
    setWindowTitle(QStringLiteral("System Information"));
    setDialogFrame();
    setStartMaximized(true);
    setSizableTwipSize(kPanelWidth, 7440);

    heading_ = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Status of your Computer as of :"),
                        QRect(0, 120, kPanelWidth, 540));
    heading_->setFont(makeFont({"Arial", 18, false, true}));
    date_ = addLabel(this, QStringLiteral("Label13"), QString(), QRect(0, 720, kPanelWidth, 360));
    time_ = addLabel(this, QStringLiteral("Label12"), QString(), QRect(0, 1080, kPanelWidth, 360));
    for (QLabel* l : {heading_, date_, time_}) l->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {date_, time_}) l->setFont(makeFont({"Arial", 12, true}));
    auto* clock = new Timer(this, QStringLiteral("Timer1"), 1);
    clock->setSecondAligned(true);
    // Each tick rewrites only the time label; `load` sets both the date and the time.
    connect(clock, &Timer::tick, this, [this] { time_->setText(longTime(timeOfDay())); });

    // The rest keeps its design places in a panel centred on the page.
    panel_ = new QWidget(this);
    panel_->setGeometry(twipRect(0, 1620, kPanelWidth, 5760));
    memory_ = addFramedBox(panel_, QStringLiteral("Label2"), QRect(0, 0, 6600, 4200));
    QLabel* internet =
        addLabel(panel_, QStringLiteral("Label5"), QStringLiteral("INTERNET"), QRect(6840, 0, 3000, 360));
    internet->setFont(makeFont({"Arial", 12, true, true}));
    network_ = addFramedBox(panel_, QStringLiteral("Label4"), QRect(6840, 420, 4860, 780));
    auto* memoryTimer = new Timer(this, QStringLiteral("Timer2"), 1000);
    connect(memoryTimer, &Timer::tick, this,
            [this] { memory_->setText(sysinfo::memoryText(sysinfo::probes().memory())); });

    // Each row takes 720: its caption is 300 high, its box starts at y+300 and is 360 high. The
    // six rows start at 1380, 2100, … 4980, and the last box ends at 5640, inside the panel's
    // 5760.
    int y = 1380;
    for (const FactRow& row : kFactRows) {
        addLabel(panel_, QString::fromLatin1(row.label), QString::fromLatin1(row.caption), QRect(6840, y, 4860, 300))
            ->setFont(makeFont({"Arial", 9, true}));
        facts_ << addTextBox(panel_, QString::fromLatin1(row.box), QRect(6840, y + 300, 4860, 360));
        facts_.last()->setReadOnly(true);
        y += 720;
    }
    // The facts are filled on this timer's first tick instead of in the constructor or in `load`.
    once_ = new Timer(this, QStringLiteral("Timer3"), 1000);
    connect(once_, &Timer::tick, this, &SystemInfoForm::fillOnce);

    // Which of the two shows is the operating-system choice window's business.
    const auto addTool = [this](const QString& name) {
        QPushButton* tool =
            addButton(panel_, name, QStringLiteral("Retreive other system information"), QRect(0, 4440, 4800, 600));
        tool->setFont(makeFont({"Arial", 10, true}));
        setFillColor(tool, QColor(0, 192, 0));
        tool->hide();
        connect(tool, &QPushButton::clicked, this, &SystemInfoForm::startSystemInfoTool);
        return tool;
    };
    xpTool_ = addTool(QStringLiteral("Command1"));
    vistaTool_ = addTool(QStringLiteral("Command2"));
    ClickLabel* back =
        addClickLabel(panel_, QStringLiteral("Label3"), QStringLiteral("<< back"), QRect(0, 5220, 2400, 480));
    back->setFont(makeFont({"Arial", 14.25, true, true, true}));
    back->setCursor(tz::handPointer());
    setTextColor(back, Qt::blue);
    connect(back, &ClickLabel::clicked, this, &Form::goBack);
}

void SystemInfoForm::load()
{
    date_->setText(formatDate(today(), QStringLiteral("dd-mm-yyyy")));
    time_->setText(QStringLiteral("Time : ") + formatDate(now(), QStringLiteral("HH:nn:ss")));
}

// A choice made in the operating-system choice window is taken once, by the show it led to.
void SystemInfoForm::activated()
{
    // The choice is reset to Unchosen as it is read, so later activations leave the buttons as
    // they are.
    const Session::System chosen = std::exchange(session().chosenSystem, Session::System::Unchosen);
    if (chosen == Session::System::Unchosen) return;
    // Any other value hides both buttons.
    xpTool_->setVisible(chosen == Session::System::XpOrOther);
    vistaTool_->setVisible(chosen == Session::System::Vista);
}

void SystemInfoForm::fillOnce()
{
    // The timer is switched off first, so `fillOnce` runs only on its first tick.
    once_->setEnabled(false);
    const sysinfo::NetworkBox box = sysinfo::networkBox(*sysinfo::probes().sockets);
    // Messages from probing the network are shown before the box text is set.
    for (const Message& m : box.messages) tell(m);
    network_->setText(box.text);
    const QString values[] = {tempFolder(),   windowsFolder(),
                              systemFolder(), loginName().value_or(QString()),
                              computerName(), sysinfo::screenText(screenSize())};
    // Both `facts_` and `values` hold six entries, one for each row in `kFactRows`.
    for (int i = 0; i < facts_.size(); ++i) facts_[i]->setText(values[i]);
}

void SystemInfoForm::startSystemInfoTool()
{
    const std::optional<QString> tool = sysinfo::findSystemInfoTool(sysinfo::probes().which);
    // With no tool found, a message is shown and nothing is started.
    if (!tool) {
        tell(sysinfo::noSystemInfoToolMessage());
        return;
    }
    // A negative result from `startProgram` means the tool did not start, and a message naming the
    // tool is shown.
    if (startProgram(*tool) < 0) tell(sysinfo::toolDidNotStartMessage(*tool));
}

TZ_REGISTER_FORM("MemoryStatusXP", SystemInfoForm, "Login", false)

}   // namespace tz
