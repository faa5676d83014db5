/*
 * Shows one month of a year as a grid of day buttons under weekday headings, with the year typed
 * or stepped and the month picked from a list. Changing the year text redraws through the box's
 * own change signal; month choices and programmatic changes call redraw directly. Entering the
 * year box by the user's own action blanks the grid and the month, while returning to the window
 * does not. A second pair of boxes jumps the grid to a chosen month and year. paintEvent draws the
 * ruled grid behind the buttons.
 */
#include "utilities/windows/CalendarForm.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>

#include "common/ClassicControls.h"
#include "common/Clock.h"
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/Units.h"
#include "utilities/CalendarRules.h"

namespace tz {
namespace {

// Eight vertical lines bound seven columns 1560 apart; the heading and day-button positions below
// are derived from the same spacing.
const int kGridLines[] = {120, 1680, 3240, 4800, 6360, 7920, 9480, 11040};   // x; y are below
// The first band (1680 to 2400) holds the weekday headings and each later band of 960 holds one
// week of day buttons.
const int kRowLines[] = {1680, 2400, 3360, 4320, 5280, 6240, 7200, 8160};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Used wherever an empty year must be filled, so the grid always has a year to lay out.
QString currentYear() { return QString::number(today().year()); }

}   // namespace

CalendarForm::CalendarForm()
{
    setWindowTitle(QStringLiteral("Calendar"));
    setDialogFrame();
    setFixedTwipSize(11130, 9525);
    setBackground(vbColor(0x007DCFF2));
    const QFont big = makeFont({"Arial", 15.75, true});
    const QFont plain = makeFont({"Arial", 12, true});

    addLabel(this, QStringLiteral("Label1"), QStringLiteral("Year :"), QRect(240, 300, 1080, 420))->setFont(plain);
    auto* earlier = addButton(this, QStringLiteral("Command1"), QStringLiteral("<"), QRect(1320, 240, 600, 540));
    year_ = addTextBox(this, QStringLiteral("Text1"), QRect(1980, 240, 2400, 540));
    year_->setAlignment(Qt::AlignCenter);
    year_->setFont(big);
    year_->installEventFilter(this);
    auto* later = addButton(this, QStringLiteral("Command2"), QStringLiteral(">"), QRect(4440, 240, 600, 540));
    addLabel(this, QStringLiteral("Label2"), QStringLiteral("Month :"), QRect(240, 1020, 1080, 420))->setFont(plain);
    month_ = addComboBox(this, QStringLiteral("Combo1"), QRect(1320, 960, 3720, 480), {}, true);
    month_->setFont(plain);

    addLabel(this, QStringLiteral("Label6"), QStringLiteral("Migrate to Date:"), QRect(7320, 120, 3600, 360))
        ->setFont(plain);
    migrateMonth_ = addComboBox(this, QStringLiteral("Combo3"), QRect(7320, 540, 1920, 420), {}, true);
    migrateYear_ = addTextBox(this, QStringLiteral("Text3"), QRect(9360, 540, 1560, 420));
    auto* find = addButton(this, QStringLiteral("cmddaysfind"), QStringLiteral("Migrate (Double Click)"),
                           QRect(7320, 1080, 3600, 480));

    for (int i = 0; i < 7; ++i) {
        // Each heading starts 60 in from its column's left line and is 1440 wide, so it stays
        // inside the 1560-wide cell.
        QLabel* heading = addLabel(this, arrayName(QStringLiteral("Label3"), i), QString::fromLatin1(kWeekdays[i]),
                                   QRect(kGridLines[i] + 60, 1860, 1440, 420));
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(plain);
    }
    const QFont dayFont = makeFont({"Arial", 14.25, true});
    for (int k = 0; k < calendar::kGridSize; ++k) {
        QPushButton* day = days_.add(
            k, addButton(this, QString(), QString(), QRect(480 + 1560 * (k % 7), 2520 + 960 * (k / 7), 855, 735)));
        day->setFont(dayFont);
        // The Tag holds the button's weekday column (0 to 6).
        day->setProperty("Tag", k % 7);
        day->hide();
    }
    days_.on(&QPushButton::clicked, this, [this](int k) {
        // The message is built from the clicked button's caption and the month and year as
        // currently shown.
        msgBox(calendar::dayMessage(days_[k]->text(), month_->currentText(), year_->text()), Buttons::OK, Icon::None,
               QStringLiteral("Calendar"));
    });
    daysPassed_ = addLabel(this, QStringLiteral("Label4"), QString(), QRect(240, 8340, 10680, 360));
    daysLeft_ = addLabel(this, QStringLiteral("Label5"), QString(), QRect(240, 8760, 10680, 360));
    for (QLabel* label : {daysPassed_, daysLeft_}) label->setFont(plain);

    connect(year_, &QLineEdit::textChanged, this, &CalendarForm::redraw);
    // activated fires only for user choices, so code that sets the month index must call redraw
    // itself.
    connect(month_, &QComboBox::activated, this, &CalendarForm::redraw);
    connect(earlier, &QPushButton::clicked, this,
            [this] { year_->setText(calendar::previousYearText(year_->text())); });
    connect(later, &QPushButton::clicked, this, [this] { year_->setText(calendar::nextYearText(year_->text())); });
    connect(find, &QPushButton::clicked, this, &CalendarForm::migrate);
    // Arriving in the year box empties the month, so the window opens elsewhere.
    setTabOrder(month_, year_);
    month_->setFocus();
}

void CalendarForm::load()
{
    // Both month boxes get the same names, so an index in one means the same month in the other.
    for (auto* box : {month_, migrateMonth_}) box->addItems(calendar::monthNames());
    setMonthText(migrateMonth_, QStringLiteral("Month"));
    migrateYear_->setText(QStringLiteral("Year"));
    // Days passed and left are computed once at load from today's date; they are not refreshed
    // later.
    daysPassed_->setText(calendar::daysPassedText(today()));
    daysLeft_->setText(calendar::daysLeftText(today()));
    showThisMonth();
}

void CalendarForm::activated() { showThisMonth(); }

void CalendarForm::showThisMonth()
{
    // This redraws through textChanged while the month is still the old one, and again after the
    // month is set below; setCurrentIndex does not emit activated.
    year_->setText(currentYear());
    month_->setCurrentIndex(today().month() - 1);
    redraw();
    // Focus is moved off the year box so the blanking in enterYearBox does not leave an empty
    // month on screen.
    if (focusWidget() == year_ || !focusWidget()) month_->setFocus();
}

void CalendarForm::redraw()
{
    if (year_->text().isEmpty()) {
        // The setText re-enters redraw through textChanged with a non-empty year, so returning
        // here avoids drawing twice.
        year_->setText(currentYear());   // draws through its own change
        return;
    }
    const calendar::Grid grid = calendar::layoutMonth(month_->currentText(), year_->text());
    for (int k = 0; k < calendar::kGridSize; ++k) {
        days_[k]->setText(grid[k].caption);
        days_[k]->setEnabled(grid[k].enabled);
        days_[k]->setVisible(grid[k].visible);
    }
}

void CalendarForm::enterYearBox()
{
    for (QPushButton* day : days_) {
        day->setText(QString());
        day->setEnabled(true);
        day->hide();
    }
    setMonthText(month_, QString());
    year_->setText(currentYear());
}

void CalendarForm::migrate()
{
    if (migrateYear_->text().isEmpty()) migrateYear_->setText(currentYear());
    // Setting the year draws with the old month; the month is set next and the grid drawn again.
    year_->setText(migrateYear_->text());
    setMonthText(month_, migrateMonth_->currentText());
    redraw();
}

void CalendarForm::setMonthText(QComboBox* box, const QString& text)
{
    // For a text that monthNumber does not place as a month (a number below 1), the index is -1.
    // The selection is cleared and the editable box shows the text itself, which is how load puts
    // a placeholder in the migrate box.
    const int index = calendar::monthNumber(text) - 1;
    box->setCurrentIndex(index);
    if (index < 0) box->setEditText(text);
}

bool CalendarForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == year_ && event->type() == QEvent::FocusIn) {
        // Coming back to the program is not entering the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only focus that the user gives the box (a click, Tab and the like) clears the grid.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) enterYearBox();
    }
    return Form::eventFilter(watched, event);
}

void CalendarForm::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 3));
    // The pen is 3 pixels wide. Horizontal rules span the outer grid lines and vertical rules run
    // from the first row line to the last.
    const int left = twips(kGridLines[0]), right = twips(kGridLines[7]);
    const int top = twips(kRowLines[0]), bottom = twips(kRowLines[7]);
    for (int y : kRowLines) painter.drawLine(left, twips(y), right, twips(y));
    for (int x : kGridLines) painter.drawLine(twips(x), top, twips(x), bottom);
    // This separator, from the top of the window down to the grid, parts the year and month
    // controls on the left from the migrate controls on the right.
    painter.drawLine(twips(7080), 0, twips(7080), top);
}

TZ_REGISTER_FORM("frmcalendar", CalendarForm, "", false)

}   // namespace tz
