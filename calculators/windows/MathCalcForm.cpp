/*
 * Builds the standard scientific calculator window and a keypad class that the loan window can
 * reuse. MathKeypad places each button on a twip grid from its row and column and connects its
 * click to act. act sends the display's current text with a digit or engine key to the engine,
 * reports the engine's messages through the owning form and writes the result back. MathCalcForm
 * lays out the header, title band, display and keys, keeps the keys that OFF disables in
 * switched_, and sets Tab order only after every button exists. The engine is fetched by name from
 * Forms::state, not owned by the form.
 */
#include "calculators/windows/MathCalcForm.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/Controls.h"
#include "common/GreetingHeader.h"
#include "common/Pointers.h"
#include "common/TellChecked.h"
#include "common/Units.h"

namespace tz {
using mathcalc::Key;

// form_ is the parent's top-level window cast to Form, so the parent must already sit inside a
// Form; act reports every engine message through it.
MathKeypad::MathKeypad(QWidget* parent, QLineEdit* display, mathcalc::Engine& engine, Grid grid)
    : QObject(parent), parent_(parent), form_(qobject_cast<Form*>(parent->window())), display_(display),
      engine_(engine), grid_(grid)
{
    Q_ASSERT(form_);
    showElided(display);
}

// The cell's origin is left plus column times stepX, and top plus row times stepY; every key gets
// the same width and height. With the MathCalc grid, row 2 column 3 lands at 4200+3×1420=8460 and
// 2640+2×780=4200, sized 1275×660 twips.
QPushButton* MathKeypad::place(QPushButton* key, int row, int column) const
{
    key->setGeometry(
        twipRect(grid_.left + column * grid_.stepX, grid_.top + row * grid_.stepY, grid_.width, grid_.height));
    return key;
}

// The click lambda copies the action by value, so the spec may be a temporary from an initializer
// list. A null tooltip leaves the button without one.
QPushButton* MathKeypad::addKey(const MathKeySpec& spec)
{
    QPushButton* key = place(addButton(parent_, QString::fromUtf8(spec.name), QString::fromUtf8(spec.caption), {}),
                             spec.row, spec.column);
    if (spec.tooltip) key->setToolTip(QString::fromUtf8(spec.tooltip));
    connect(key, &QPushButton::clicked, this, [this, action = spec.action] { act(action); });
    return key;
}

QList<QPushButton*> MathKeypad::addKeys(std::initializer_list<MathKeySpec> specs)
{
    QList<QPushButton*> keys;
    for (const MathKeySpec& spec : specs) keys << addKey(spec);
    return keys;
}

// Digits 7–9 go on row r, 4–6 on r+1, 1–3 on r+2, each in columns 0–2, and 0 goes on r+3 column 0.
// For d=5: row r+2−(4/3)=r+1, column 4%3=1. Digit keys are created with an empty name and then
// renamed as elements of "Digits".
QList<QPushButton*> MathKeypad::addStandardBlock(int r)
{
    static const char* const captions[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    QList<QPushButton*> keys;
    for (int d = 0; d <= 9; ++d) {
        const int row = d == 0 ? r + 3 : r + 2 - (d - 1) / 3;
        const int column = d == 0 ? 0 : (d - 1) % 3;
        keys << addKey({"", captions[d], captions[d], d, row, column});
        keys.last()->setObjectName(arrayName(QStringLiteral("Digits"), d));
    }
    // The returned list holds the ten digits first, then the operators in table order; MathCalc
    // appends all of them to switched_.
    return keys + addKeys({
                      {"Div", "/", "Divide", Key::Divide, r, 3},
                      {"Times", "x", "Multiply", Key::Times, r + 1, 3},
                      {"Over", "1/X", "Reciprocal", Key::Reciprocal, r + 1, 4},
                      {"Minus", "-", "Minus", Key::Minus, r + 2, 3},
                      {"Percentage", "%", nullptr, Key::Percent, r + 2, 4},
                      {"PlusMinus", "+/-", "Plus Minus", Key::PlusMinus, r + 3, 1},
                      {"DotBttn", ".", "Period", Key::Point, r + 3, 2},
                      {"Plus", "+", "Plus", Key::Plus, r + 3, 3},
                      {"Equals", "=", "Answer", Key::Equals, r + 3, 4},
                  });
}

// An int action is a digit and goes to engine_.digit; any other action goes to engine_.press. Both
// receive the display text as it stands before the key.
void MathKeypad::act(const std::variant<int, Key>& action)
{
    const QString display = display_->text();
    const mathcalc::Outcome o = std::holds_alternative<int>(action) ? engine_.digit(display, std::get<int>(action))
                                                                    : engine_.press(std::get<Key>(action), display);
    // When tellChecked returns false, the display keeps its old text.
    if (!tellChecked(form_, o)) return;
    // The 25-character limit is for typing only: a key's result is shown whole.
    display_->setMaxLength(std::max<int>(25, o.value.size()));
    display_->setText(o.value);
}

// Lays out the header's five labels in twips across a maximised window, plus the timer name.
GreetingHeader* addWideGreeting(Form* form)
{
    return new GreetingHeader(form, {{QStringLiteral("Label3"), QRect(240, 180, 600, 420)},
                                     {QStringLiteral("Label6"), QRect(960, 120, 5400, 540)},
                                     {QStringLiteral("Label9"), QRect(11160, 180, 900, 420)},
                                     {QStringLiteral("Label7"), QRect(12120, 180, 2640, 420)},
                                     {QStringLiteral("Label13"), QRect(6600, 180, 4320, 420)},
                                     QStringLiteral("Timer1")});
}

// The band spans a fixed 240–14760 twips under the header and is drawn centred at 24 points.
void addTitleBand(Form* form, const TitleBand& band)
{
    QLabel* title =
        addLabel(form, QString::fromLatin1(band.name), QString::fromUtf8(band.text), QRect(240, 840, 14520, 720));
    title->setFont(makeFont({band.font, 24, true, true}));
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, band.textColor);
    setFillColor(title, band.fill);
}

MathCalcForm::MathCalcForm()
{
    setWindowTitle(QStringLiteral("Standard Scientific Calculator"));
    setStartMaximized(true);
    setFont(makeFont({"Palatino Linotype", 14.25}));
    greeting_ = addWideGreeting(this);
    addTitleBand(this, {"Label1", "Standard Scientific Calculator", "Palatino Linotype", QColor(0, 128, 0),
                        vbColor(0x0080C0FF)});

    display_ = addTextBox(this, QStringLiteral("Display"), QRect(4200, 1800, 6960, 600));
    display_->setAlignment(Qt::AlignRight);
    display_->setCursor(Qt::IBeamCursor);
    display_->setMaxLength(25);
    // The limit only shrinks back toward 25 as text gets shorter; it never grows here. Example:
    // after a 30-character result the limit is 30. Deleting to 27 characters makes it 27, and
    // clearing it makes it 25.
    connect(display_, &QLineEdit::textChanged, this, [this](const QString& text) {
        display_->setMaxLength(std::max<int>(25, std::min<int>(text.size(), display_->maxLength())));
    });

    // Grid fields are left 4200, top 2640, width 1275, height 660, stepX 1420 and stepY 780 twips.
    keypad_ = new MathKeypad(this, display_, Forms::state<mathcalc::Engine>(QStringLiteral("MathCalc")),
                             {4200, 2640, 1275, 660, 1420, 780});
    // "OFF" leaves log and n! as they are.
    keypad_->addKeys({
        {"Command5", "log", nullptr, Key::Log, 1, 4},
        {"Command4", "n!", "Factorial", Key::Factorial, 2, 0},
    });
    // ClearBttn at row 3 column 4 fills the cell that addStandardBlock(3) leaves free in its top
    // row.
    switched_ = keypad_->addKeys({
        {"Sec", "Sec", nullptr, Key::Sec, 0, 1},
        {"Cosec", "Cosec", nullptr, Key::Cosec, 0, 2},
        {"Cot", "Cot", nullptr, Key::Cot, 0, 3},
        {"Command1", "Pi", nullptr, Key::Pi, 1, 0},
        {"Sine", "Sin", nullptr, Key::Sin, 1, 1},
        {"Cosine", "Cos", nullptr, Key::Cos, 1, 2},
        {"Tangent", "Tan", nullptr, Key::Tan, 1, 3},
        {"Square", "Sqr", nullptr, Key::Square, 2, 1},
        {"SquareRoot", "SqrR", "Square Root", Key::SquareRoot, 2, 2},
        {"Command3", "Cube", nullptr, Key::Cube, 2, 3},
        {"Command2", "CubR", nullptr, Key::CubeRoot, 2, 4},
        {"ClearBttn", "C", "Clear", Key::Clear, 3, 4},
    });
    switched_ += keypad_->addStandardBlock(3);
    off_ = keypad_->place(addButton(this, QStringLiteral("OffBttn"), QStringLiteral("OFF"), {}), 0, 0);
    on_ = keypad_->place(addButton(this, QStringLiteral("OnBttn"), QStringLiteral("ON/C"), {}), 0, 4);
    // The form starts switched on, so only OFF is active.
    on_->setEnabled(false);
    connect(off_, &QPushButton::clicked, this, [this] { switchKeys(false); });
    connect(on_, &QPushButton::clicked, this, [this] { switchKeys(true); });

    QLabel* hint =
        addLabel(this, QStringLiteral("Label2"), QStringLiteral("Enter values for n! between 0 and 170 only."),
                 QRect(11520, 4200, 3240, 1440));
    hint->setWordWrap(true);
    setTextColor(hint, Qt::red);

    QPushButton* exit =
        addButton(this, QStringLiteral("Exit"), QStringLiteral("<< Back"), QRect(4200, 8280, 6955, 660));
    exit->setCursor(tz::handPointer());
    connect(exit, &QPushButton::clicked, this, &MathCalcForm::back);
    setCancelButton(exit);
    // The keys are made block by block; Tab runs through them row by row as they stand.
    QList<QWidget*> stops{display_};
    // Only direct children are collected. The keypad keys qualify because the keypad creates them
    // on the form, and OFF, ON/C and Back are included too.
    for (QPushButton* key : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) stops << key;
    tabInVisualOrder(stops);
}

void MathCalcForm::load() { greeting_->load(); }

// The display is cleared on both transitions. Back and the keys outside switched_ stay enabled
// either way.
void MathCalcForm::switchKeys(bool on)
{
    off_->setEnabled(on);
    on_->setEnabled(!on);
    display_->clear();
    display_->setEnabled(on);
    for (QPushButton* key : switched_) key->setEnabled(on);
}

// Only the display is emptied before goBack; the engine's state is left as it is.
void MathCalcForm::back()
{
    display_->clear();
    goBack();
}

// The registered name matches the key used for the engine in Forms::state.
TZ_REGISTER_FORM("MathCalc", MathCalcForm, "Calc", false)

}   // namespace tz
