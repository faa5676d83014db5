/*
 * Runs the sudoku window: 81 text boxes on a 9×9 grid, a one-second game clock, and two further
 * timers that pace the board fill and the clash flash. New Game picks a puzzle and lays it out
 * cell by cell, pausing at each given. Give up clears the typed boxes and writes the solution one
 * digit per pause. While a fill or flash runs, setBusy installs an application-wide event filter
 * that swallows input aimed at this window. Typed text is checked with the sudoku rules; a clash
 * colours the other box, and the end of the flash clears the typed one.
 */
#include "games/sudoku/windows/SudokuForm.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/Forms.h"
#include "common/GreetingHeader.h"
#include "common/Random.h"
#include "common/Timer.h"
#include "common/Units.h"

namespace tz {
namespace {

// The system colours the board was designed with.
const QColor kButtonShadow(128, 128, 128);
const QColor kInactiveCaption(122, 150, 223);
const QColor kHighlightText(255, 255, 255);
const QColor kBoxBackground = vbColor(0x00C0C0FF);

constexpr int kLayOutPauseMs = 10;
constexpr int kFlashPauseMs = 250;

// Cells sit 480 apart with an extra 120 after each group of three. Column 4 (zero-based) gives
// 3060 + 1920 + 120 = 5100; boxTop works the same way for rows.
int boxLeft(int column) { return 3060 + 480 * column + 120 * (column / 3); }
int boxTop(int row) { return 2025 + 480 * row + 120 * (row / 3); }

// Both roles are set on one copy of the palette, so a single setPalette applies them together.
void setBoxColors(QLineEdit* box, const QColor& text, const QColor& background)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    box->setPalette(p);
}

// Each helper reads the role it leaves alone back from the current palette, so only one colour
// changes.
void setBoxText(QLineEdit* box, const QColor& text) { setBoxColors(box, text, box->palette().color(QPalette::Base)); }
void setBoxBackground(QLineEdit* box, const QColor& b) { setBoxColors(box, box->palette().color(QPalette::Text), b); }

// Only mouse, key, wheel and shortcut events count as input. Paint and timer events pass through,
// so the board keeps drawing and the fill keeps stepping while input is blocked.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

}   // namespace

SudokuForm::SudokuForm()
{
    setWindowTitle(QStringLiteral("Sudoku"));
    setStartMaximized(true);
    setBackground(vbColor(0x00C0E0FF));
    greeting_ = new GreetingHeader(this, {{QStringLiteral("Label12"), QRect(240, 240, 600, 420)},
                                          {QStringLiteral("Label13"), QRect(960, 180, 4200, 540)},
                                          {QStringLiteral("Label9"), QRect(8400, 240, 840, 360)},
                                          {QStringLiteral("Label7"), QRect(9240, 240, 2400, 360)},
                                          {QStringLiteral("Label2"), QRect(8400, 600, 3300, 360)},
                                          QStringLiteral("Timer2")});

    QLabel* title = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Sudoku"), QRect(3060, 960, 4575, 720));
    title->setFont(makeFont({"Arial", 27.75, true}));
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, QColor(128, 0, 0));

    const QFont boxFont = makeFont({"Arial", 18, true});
    for (int cell = 0; cell < sudoku::kCells; ++cell) {
        // boxes_ records the cell index, which its textChanged hookup passes to boxChanged.
        QLineEdit* box =
            boxes_.add(cell, addTextBox(this, QString(), QRect(boxLeft(cell % 9), boxTop(cell / 9), 495, 555)));
        // This limits a box to one character but not its kind; boxChanged refuses non-digits.
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(boxFont);
        box->setToolTip(QStringLiteral("Enter a digit here"));
        setBoxColors(box, kInactiveCaption, kBoxBackground);
    }
    // textChanged also fires on the form's own setText and clear calls, which is why boxChanged
    // ignores changes during a fill or flash.
    boxes_.on(&QLineEdit::textChanged, this, [this](int cell) { boxChanged(cell); });

    const QFont buttonFont = makeFont({"Arial", 12, true});
    auto button = [&](const char* name, const char* caption, int top, void (SudokuForm::*handler)()) {
        QPushButton* b =
            addButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), QRect(8400, top, 2760, 615));
        b->setFont(buttonFont);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    button("Check", "&Submit Answer", 2025, &SudokuForm::submit);
    button("News", "&New Game", 2880, &SudokuForm::newGame);
    setDefaultButton(button("Command1", "I &Give up !", 3735, &SudokuForm::giveUp));
    setCancelButton(button("quit", "&Quit", 4590, &SudokuForm::quit));
    clockLabel_ = addLabel(this, QStringLiteral("time_label"), sudoku::clockText(0), QRect(8400, 5640, 3600, 420));
    clockLabel_->setFont(makeFont({"Arial", 12, true}));
    setTextColor(clockLabel_, QColor(0, 0, 128));

    // Fires every 1000 ms and advances the game count through clockTick.
    clock_ = new Timer(this, QStringLiteral("Timer1"), 1000);
    connect(clock_, &Timer::tick, this, &SudokuForm::clockTick);
    // Pauses are timer steps (a monotonic clock), so the window keeps painting.
    fillTimer_ = new Timer(this, QStringLiteral("tmrFill"), kLayOutPauseMs, false);
    connect(fillTimer_, &Timer::tick, this, &SudokuForm::fillStep);
    flashTimer_ = new Timer(this, QStringLiteral("tmrFlash"), kFlashPauseMs, false);
    connect(flashTimer_, &Timer::tick, this, &SudokuForm::endFlash);
}

void SudokuForm::load()
{
    greeting_->load();
    solvedBySystem_ = false;
    randomize();
    newGame();
}

// Installed on the application, this filter sees events for every object. Input is dropped only
// for widgets in this window, so other windows such as message boxes still respond. Escape is let
// through so the cancel button still works.
bool SudokuForm::eventFilter(QObject* watched, QEvent* event)
{
    // Escape still leaves the window while the board is being laid out.
    const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (isBusy() && isInput(event->type()) && !escape) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) return true;
    }
    return Form::eventFilter(watched, event);
}

void SudokuForm::setBusy(bool on)
{
    // The guard keeps the filter from being installed twice or removed when it is absent.
    if (on == blocking_) return;
    blocking_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// A fresh copy of all 81 texts on each call, in cell order.
sudoku::Board SudokuForm::boardTexts() const
{
    sudoku::Board board;
    for (int cell = 0; cell < sudoku::kCells; ++cell) board[cell] = boxes_[cell]->text();
    return board;
}

void SudokuForm::newGame()
{
    solvedBySystem_ = false;
    clock_->setInterval(1000);
    clock_->setEnabled(true);
    seconds_ = 0;
    puzzle_ = sudoku::pickPuzzle(rnd());
    fill_ = Fill::LayOut;
    fillCell_ = 0;
    pausedAtGiven_ = false;
    // Input is blocked before the first step, which runs at once rather than after a pause.
    setBusy(true);
    fillStep();
}

// One step of a fill, run at its start and at the end of each pause. Laying out empties
// and unlocks boxes up to the next given and pauses there; solving puts one digit.
void SudokuForm::fillStep()
{
    // Solving writes every cell, givens included; a given already holds that same digit. repaint
    // shows each digit immediately rather than at the next event loop pass.
    if (fill_ == Fill::Solve) {
        boxes_[fillCell_]->setText(sudoku::solutionDigit(puzzle_, fillCell_));
        boxes_[fillCell_]->repaint();
        ++fillCell_;
    } else {
        // The previous step stopped at a given. Now its digit is written, greyed and locked, and
        // the fill moves past it.
        if (pausedAtGiven_) {
            QLineEdit* box = boxes_[fillCell_];
            box->setText(sudoku::solutionDigit(puzzle_, fillCell_));
            setBoxText(box, kButtonShadow);
            box->setReadOnly(true);
            box->repaint();
            pausedAtGiven_ = false;
            ++fillCell_;
        }
        // Non-given cells are cleared without a pause. For puzzle 3, whose mask begins "00001",
        // the first step clears cells 0 to 3, then clears and stops at cell 4; the next step
        // writes cell 4's digit.
        while (fillCell_ < sudoku::kCells) {
            QLineEdit* box = boxes_[fillCell_];
            box->clear();
            box->setReadOnly(false);
            setBoxText(box, kInactiveCaption);
            if (sudoku::isGiven(puzzle_, fillCell_)) {
                pausedAtGiven_ = true;
                break;
            }
            ++fillCell_;
        }
    }
    // At cell 81 the fill ends. Otherwise the timer is re-armed, and the next tick runs the
    // following step.
    if (fillCell_ >= sudoku::kCells) return finishFill();
    fillTimer_->setEnabled(true);
}

// Runs the remaining steps at once, without waiting for the timer, until finishFill sets
// Fill::None.
void SudokuForm::finishDrawing()
{
    while (fill_ != Fill::None) fillStep();
}

void SudokuForm::finishFill()
{
    fillTimer_->setEnabled(false);
    // A finished layout resets the clock text to 0. A finished solve marks the board as
    // system-solved, so Submit refuses it.
    if (fill_ == Fill::LayOut)
        clockLabel_->setText(sudoku::clockText(0));
    else
        solvedBySystem_ = true;
    fill_ = Fill::None;
    // Input stays blocked if a clash flash is still pending.
    setBusy(flashing_);
}

void SudokuForm::boxChanged(int cell)
{
    // Skips the textChanged signals caused by the fill's own writes and by endFlash's clear.
    if (fill_ != Fill::None || flashing_) return;
    QLineEdit* box = boxes_[cell];
    if (!sudoku::isAcceptedEntry(box->text())) {
        // Clearing fires textChanged again with empty text, which is accepted and never clashes,
        // so it ends quietly.
        box->clear();
        tell(sudoku::digitsOnlyMessage());
        return;
    }
    const std::optional<int> found = sudoku::findClash(boardTexts(), cell);
    if (!found) return;
    flashing_ = true;
    flashTyped_ = cell;
    flashFound_ = *found;
    // The clashing box turns the caption colour and is repainted at once. The typed box keeps its
    // text until the flash ends.
    setBoxBackground(boxes_[flashFound_], kInactiveCaption);
    boxes_[flashFound_]->repaint();
    setBusy(true);
    flashTimer_->setEnabled(true);
}

void SudokuForm::endFlash()
{
    flashTimer_->setEnabled(false);
    // Cleared while flashing_ is still true, so the resulting textChanged is ignored by
    // boxChanged.
    boxes_[flashTyped_]->clear();
    setBoxBackground(boxes_[flashFound_], kHighlightText);
    flashing_ = false;
    // Input stays blocked if a fill is still running.
    setBusy(fill_ != Fill::None);
}

void SudokuForm::submit()
{
    const sudoku::Verdict verdict = sudoku::submit(boardTexts(), solvedBySystem_, seconds_);
    tell(verdict.message);
    // A win resets the count to 0, but the clock keeps running.
    if (verdict.won) seconds_ = 0;
}

void SudokuForm::giveUp()
{
    if (msgBox(QStringLiteral("This will Solve the puzzle for you. Do you wish to continue?"), Buttons::YesNo,
               Icon::None, QStringLiteral("Confirm?")) != Answer::Yes)
        return;
    // Read-only boxes are the givens locked by the layout, so only the player's entries are
    // cleared. Each clear fires textChanged with empty text, which never clashes.
    for (QLineEdit* box : boxes_)
        if (!box->isReadOnly()) box->clear();
    clock_->setEnabled(false);
    fill_ = Fill::Solve;
    fillCell_ = 0;
    setBusy(true);
    // The solve starts only when the timer fires, so the board pauses once before the first digit
    // appears.
    fillTimer_->setEnabled(true);   // a pause before the first digit
}

void SudokuForm::quit()
{
    if (msgBox(QStringLiteral("Are You Sure you want to Quit?"), Buttons::YesNo, Icon::None, QStringLiteral("Quit?")) !=
        Answer::Yes)
        return;
    // The Login window is shown before this form is unloaded by its own name.
    Forms::show(QStringLiteral("Login"));
    Forms::unload(formName());
}

void SudokuForm::clockTick()
{
    seconds_ = sudoku::nextSecond(seconds_);
    clockLabel_->setText(sudoku::clockText(seconds_));
}

TZ_REGISTER_FORM("Sudoku", SudokuForm, "Game", true)

}   // namespace tz
