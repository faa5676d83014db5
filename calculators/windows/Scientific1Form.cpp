/*
 * Builds the advanced scientific calculator. A table of keys is laid out on a grid inside a frame,
 * and each key names a control array and an index. A click calls press, which finds the array's
 * handler in a static map and runs it with the engine and the index. showOutcome then reports the
 * outcome's messages and copies the engine's working text and viewer into the widgets. The working
 * text reaches the visible display through a hidden text box whose textChanged feeds the display
 * label. Typed characters are offered to the engine first through previewKey.
 */
#include "calculators/windows/Scientific1Form.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <map>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/DesignZoom.h"
#include "common/GreetingHeader.h"
#include "common/Pointers.h"
#include "common/Random.h"
#include "common/Shapes.h"
#include "common/Sound.h"
#include "common/Units.h"

namespace tz {
using namespace scientific;

namespace {

// One grid key. The pair of array and index picks the handler and the value passed to it, so the
// indices must match the engine enums the handlers cast to.
struct KeySpec {
    const char* array;
    int index;   // -1: a single key, not an array element
    const char* caption;
    int row;
    int column;
    // Number of columns the key covers; only "=" uses 3.
    int span = 1;
};

// The key grid by row, left to right.
const KeySpec kKeys[] = {
    {"Command5", 0, "sin", 0, 0},    {"Command5", 1, "cos", 0, 1},  {"Command5", 2, "tan", 0, 2},
    {"Command5", 3, "cosec", 0, 3},  {"Command5", 4, "sec", 0, 4},  {"Command5", 5, "cot", 0, 5},
    {"Command11", -1, "Back", 0, 6}, {"Command3", 0, "C", 0, 7},    {"Command4", 0, "AC", 0, 8},
    {"Command1", 1, "1", 1, 0},      {"Command1", 2, "2", 1, 1},    {"Command1", 3, "3", 1, 2},
    {"Command2", 0, "+", 1, 3},      {"Command2", 1, "-", 1, 4},    {"Command10", 2, "e(x]", 1, 5},
    {"Command10", 0, "ln", 1, 6},    {"Command7", 0, "M +", 1, 7},  {"Command7", 1, "M -", 1, 8},
    {"Command12", 0, "AND", 1, 9},   {"Command1", 4, "4", 2, 0},    {"Command1", 5, "5", 2, 1},
    {"Command1", 6, "6", 2, 2},      {"Command2", 2, "/", 2, 3},    {"Command2", 3, "*", 2, 4},
    {"Command10", 1, "log", 2, 5},   {"Command2", 5, "ncr", 2, 6},  {"Command7", 2, "M *", 2, 7},
    {"Command7", 3, "M /", 2, 8},    {"Command12", 1, "OR", 2, 9},  {"Command1", 7, "7", 3, 0},
    {"Command1", 8, "8", 3, 1},      {"Command1", 9, "9", 3, 2},    {"Command2", 6, "%", 3, 3},
    {"Command14", -1, "±", 3, 4},    {"Command6", 4, "n !", 3, 5},  {"Command2", 7, "npr", 3, 6},
    {"Command7", 4, "MR", 3, 7},     {"Command7", 5, "MC", 3, 8},   {"Command12", 2, "NOT", 3, 9},
    {"Command1", 0, "0", 4, 0},      {"Command1", 11, "00", 4, 1},  {"Command1", 10, ".", 4, 2},
    {"Command6", 0, "1/ X", 4, 3},   {"Command6", 1, "X ²", 4, 4},  {"Command6", 8, "X ³", 4, 5},
    {"Command2", 8, "xPOy", 4, 6},   {"Command8", 0, "push", 4, 7}, {"Command8", 3, "copy", 4, 8},
    {"Command8", 2, "del", 4, 9},    {"Command9", 0, "Rnd", 5, 0},  {"Command9", 1, "pi", 5, 1},
    {"Command9", 2, "e", 5, 2},      {"Command9", 3, "g", 5, 3},    {"Command9", 4, "h", 5, 4},
    {"Command6", 2, "Sq[x]", 5, 5},  {"Command8", 1, "View", 5, 6}, {"Command2", 4, "=", 5, 7, 3},
};

// Key grid inside the frame, twips.
constexpr int kKeyLeft = 180, kKeyTop = 300, kKeyWidth = 495, kKeyHeight = 375, kStepX = 555, kStepY = 435;

// The width covers the columns minus one gap (stepX−width = 60 twips), plus the margin on both
// sides. For "=" at row 5, column 7, span 3: left 180+7×555=4065, top 300+5×435=2475, width
// 1665−60=1605, height 375. Shape1 (1 row, 9 columns, margin 45) gives left 135, top 255, width
// 5025, height 465.
QRect gridRect(int row, int column, int rows, int columns, int margin)
{
    return twipRect(kKeyLeft + column * kStepX - margin, kKeyTop + row * kStepY - margin,
                    columns * kStepX - (kStepX - kKeyWidth) + 2 * margin,
                    rows * kStepY - (kStepY - kKeyHeight) + 2 * margin);
}

// Indexed by the Command6 key's index: 0 is "1/ X", 1 is "X ²", 2 is "Sq[x]", 4 is "n !" and 8 is
// "X ³". The table holds nine entries, so index 8 is in range.
const Function kCommand6[] = {Function::Reciprocal, Function::Square,    Function::Root,
                              Function::Root,       Function::Factorial, Function::Root,
                              Function::Root,       Function::Root,      Function::Cube};
// Indexed as in kKeys: 0 is ln, 1 is log and 2 is "e(x]".
const Function kCommand10[] = {Function::Ln, Function::Log, Function::Exp};

using Handler = std::function<Outcome(Engine&, int)>;

// Wraps an engine call that returns nothing. The empty Outcome has no messages and no beeps, and
// showOutcome still refreshes the display.
Outcome done(const std::function<void()>& step)
{
    step();
    return {};
}

// One handler per key array; the index picks the key.
const std::map<QString, Handler>& handlers()
{
    // Built once on first use. Command2, Command5, Command7 and Command8 cast the index straight
    // to an engine enum. Command4 also empties the system clipboard, and Command9 passes a random
    // number only for the Random constant, 0 otherwise.
    static const std::map<QString, Handler> map = {
        {"Command1", [](Engine& e, int i) { return e.digit(i); }},
        {"Command2", [](Engine& e, int i) { return e.operate(static_cast<Op>(i)); }},
        {"Command3", [](Engine& e, int) { return done([&e] { e.clear(); }); }},
        {"Command4",
         [](Engine& e, int) {
             return done([&e] {
                 e.allClear();
                 QApplication::clipboard()->clear();
             });
         }},
        {"Command5", [](Engine& e, int i) { return e.function(static_cast<Function>(i)); }},
        {"Command6", [](Engine& e, int i) { return e.function(kCommand6[i]); }},
        {"Command7", [](Engine& e, int i) { return e.memory(static_cast<Memory>(i)); }},
        {"Command8", [](Engine& e, int i) { return e.store(static_cast<StoreKey>(i)); }},
        {"Command9",
         [](Engine& e, int i) {
             const auto c = static_cast<Constant>(i);
             return done([&e, c] { e.constant(c, c == Constant::Random ? rnd() : 0.0f); });
         }},
        {"Command10", [](Engine& e, int i) { return e.function(kCommand10[i]); }},
        {"Command11", [](Engine& e, int) { return done([&e] { e.back(); }); }},
        {"Command12", [](Engine&, int) { return Outcome{}; }},
        {"Command14", [](Engine& e, int) { return e.function(Function::Negate); }},
    };
    return map;
}

}   // namespace

// engine_ refers to state kept under "scientific1", the same name the form is registered with.
Scientific1Form::Scientific1Form() : engine_(Forms::state<Engine>(QStringLiteral("scientific1")))
{
    setWindowTitle(QStringLiteral("Advanced Scientific Calculator"));
    setStartMaximized(true);
    greeting_ = new GreetingHeader(this, {{QStringLiteral("Label3"), QRect(240, 180, 600, 420)},
                                          {QStringLiteral("Label6"), QRect(960, 120, 4200, 540)},
                                          {QStringLiteral("Label9"), QRect(9240, 180, 900, 360)},
                                          {QStringLiteral("Label7"), QRect(10140, 180, 2400, 360)},
                                          {QStringLiteral("Label13"), QRect(5400, 180, 3600, 360)},
                                          QStringLiteral("Timer1")});
    QLabel* title = addLabel(this, QStringLiteral("Label4"), QStringLiteral("Talvane's Scientific Calculator"),
                             QRect(240, 780, 12300, 540));
    title->setFont(makeFont({"MS Sans Serif", 18, true}));
    title->setAlignment(Qt::AlignCenter);

    // The visible display starts at "0." and later shows whatever working_ holds.
    display_ = addLabel(this, QStringLiteral("Label2"), QStringLiteral("0."), QRect(240, 1440, 5880, 540));
    display_->setFont(makeFont({"MS Sans Serif", 18, true}));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameShape(QFrame::Box);
    setFillColor(display_, Qt::white);
    showElided(display_);
    // working_ is hidden and sits where the display sits. Every change to its text is mirrored
    // into display_ through textChanged.
    working_ = addTextBox(this, QStringLiteral("Text1"), QRect(240, 1440, 1200, 360));
    working_->setVisible(false);
    connect(working_, &QLineEdit::textChanged, display_, &QLabel::setText);
    viewer_ = addLabel(this, QStringLiteral("Label1"), QString(), QRect(6240, 1560, 600, 360));
    setTextColor(viewer_, QColor(0, 128, 0));

    auto* angle = new QGroupBox(QStringLiteral("Angle"), this);
    angle->setObjectName(QStringLiteral("Frame3"));
    angle->setGeometry(twipRect(9000, 1320, 3540, 720));
    const char* const units[] = {"deg", "rad", "grd"};
    // The index is cast to Angle, so the engine's Angle order must be deg, rad, grd. setChecked
    // does not emit clicked, so only a user's click changes the engine's angle.
    for (int i = 0; i < 3; ++i) {
        QRadioButton* option = addOptionButton(angle, arrayName(QStringLiteral("Option2"), i),
                                               QString::fromLatin1(units[i]), QRect(180 + i * 1140, 300, 1020, 300));
        option->setChecked(i == 0);
        connect(option, &QRadioButton::clicked, this, [this, i] { engine_.setAngle(static_cast<Angle>(i)); });
    }
    buildKeys();

    QPushButton* exit =
        addButton(this, QStringLiteral("Exit"), QStringLiteral("<< Back"), QRect(6360, 4560, 2400, 600));
    exit->setFont(makeFont({"MS Sans Serif", 13.5, true}));
    exit->setCursor(tz::handPointer());
    connect(exit, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(exit);
    // Typed keys reach the calculator before its buttons.
    setKeyPreview(true);
}

void Scientific1Form::buildKeys()
{
    // The frame holds the outlines and all keys; grid coordinates are relative to it.
    auto* frame = new QGroupBox(QStringLiteral("SCIENTIFIC"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipRect(240, 2160, 5880, 2940));
    const struct {
        const char* name;
        QColor color;
        QRect place;
    } outlines[] = {
        {"Shape1", Qt::red, gridRect(0, 0, 1, 9, 45)},
        {"Shape2", QColor(0, 160, 0), gridRect(1, 0, 5, 6, 45)},
        {"Shape3", Qt::blue, gridRect(1, 6, 5, 4, 45)},
    };
    // The outlines are created before the keys, so the keys stack above them. They also ignore the
    // mouse, so clicks reach the buttons.
    for (const auto& o : outlines) {
        auto* shape = new ShapeControl(frame, QString::fromLatin1(o.name), ShapeControl::Kind::Rectangle, {});
        shape->setGeometry(o.place);
        shape->setBorder(o.color, 2);
        shape->setFill(Qt::white, Qt::NoBrush);
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QFont keyFont = makeFont({"MS Sans Serif", 8.25, true});
    for (const KeySpec& k : kKeys) {
        const QString array = QString::fromLatin1(k.array);
        // A key with index −1 keeps the plain array name, such as "Command11".
        const QString name = k.index < 0 ? array : arrayName(array, k.index);
        QPushButton* key = addButton(frame, name, QString::fromUtf8(k.caption), {});
        key->setGeometry(gridRect(k.row, k.column, 1, k.span, 0));
        key->setFont(keyFont);
        shrinkToFit(key);
        // The array name is captured by value, so the lambda does not depend on the loop's string.
        connect(key, &QPushButton::clicked, this, [this, array, index = k.index] { press(array, index); });
    }
}

// Order here: header, form size, then the engine's own load, and finally the clipboard is emptied.
void Scientific1Form::load()
{
    greeting_->load();
    setSizableTwipSize(6540, 4735);
    engine_.load();
    QApplication::clipboard()->clear();
}

// Every array named in kKeys has a handler; at() would throw for any other name.
void Scientific1Form::press(const QString& array, int index) { showOutcome(handlers().at(array)(engine_, index)); }

// Messages are told first, then the working text and viewer are redrawn from the engine, whether
// or not anything changed.
void Scientific1Form::showOutcome(const Outcome& outcome)
{
    for (const Message& message : outcome.messages) tell(message);
    working_->setText(engine_.workingText());
    viewer_->setText(engine_.viewer());
    adjustDesignSize(viewer_);
}

// A recognised key is consumed at once, so it never travels on to a parent.
bool Scientific1Form::previewKey(QKeyEvent* event)
{
    // Keys whose text is not exactly one character, such as arrows, pass on untouched. A beep
    // count of zero means the engine did not recognise the character.
    const QString text = event->text();
    if (text.size() != 1) return false;
    const Outcome outcome = engine_.typed(text[0]);
    if (outcome.beeps == 0) return false;
    showOutcome(outcome);
    for (int i = 0; i < outcome.beeps; ++i) beep();
    return true;
}

TZ_REGISTER_FORM("scientific1", Scientific1Form, "Calc", false)

}   // namespace tz
