/*
 * Builds the fixed-size simple calculator: an Edit menu with Copy and Paste, a display label,
 * memory indicators, and a keypad described by a table of keys in twips. A click calls press,
 * which forwards the key to the engine; showState then copies the display and memory texts back
 * into the widgets and returns focus to the "Null" button. Typed characters are mapped to a key by
 * the engine and replayed as a click on that key's button. Coloured captions come from a proxy
 * style that load applies and unload removes. The style reads its settings from dynamic properties
 * on each button.
 */
#include "calculators/windows/SimpleCalcForm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>

#include "calculators/ColouredCaption.h"
#include "common/Controls.h"
#include "common/Units.h"

namespace tz {
using Key = SimpleCalcEngine::Key;

namespace {
// Dynamic property names, written by setCaptionColour and read by CaptionColourStyle at paint
// time.
const char* const kCustom = "UMGCustom";
const char* const kForeColor = "UMGForeColor";
const char* const kVAlign = "UMGVAlign";

// Draws the caption of a button that carries a caption colour in that colour; every
// other button is drawn as the application style draws it.
class CaptionColourStyle : public QProxyStyle {
public:
    // Only the label of a button whose kCustom property is true is redrawn here; frames, focus and
    // other buttons go to the base style. The caption's rectangle depends on the widget's rect,
    // the stored vertical alignment and whether the button is shown pressed.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || !button || !widget || !widget->property(kCustom).toBool())
            return QProxyStyle::drawControl(element, option, painter, widget);
        const bool pressed = option->state & (State_Sunken | State_On);
        const CaptionPlacement place = placeCaption(widget->rect(), widget->property(kVAlign).toInt(), pressed);
        // save and restore keep the coloured pen from carrying into later drawing with this
        // painter.
        painter->save();
        painter->setPen(widget->property(kForeColor).value<QColor>());
        painter->drawText(place.rect, int(place.alignment) | Qt::TextSingleLine | Qt::TextShowMnemonic, button->text);
        painter->restore();
    }
};

// The style is set on the button itself, and the properties are read at every paint; update()
// schedules a repaint with the new colour.
void setCaptionColour(QPushButton* button, QStyle* style, const QColor& colour, int align)
{
    button->setStyle(style);
    button->setProperty(kCustom, true);
    button->setProperty(kForeColor, colour);
    button->setProperty(kVAlign, align);
    button->update();
}

// An invalid QVariant removes each dynamic property. The button keeps the proxy style, but with
// kCustom gone that style falls through to normal drawing.
void clearCaptionColour(QPushButton* button)
{
    button->setProperty(kCustom, QVariant());
    button->setProperty(kForeColor, QVariant());
    button->setProperty(kVAlign, QVariant());
    button->update();
}

enum class Ink { None, Red, Blue, Magenta };

QColor inkColour(Ink ink)
{
    switch (ink) {
    case Ink::Red: return QColor(255, 0, 0);
    case Ink::Blue: return QColor(0, 0, 255);
    case Ink::Magenta: return QColor(255, 0, 255);
    default: return {};
    }
}

struct KeySpec {
    const char* name;
    int index;   // -1 for a single control
    const char* caption;
    const char* tip;
    Key key;
    Ink ink;
    QRect rect;   // twips, in the client area below the menu
};

// Left edges of the key columns and top edges of the key rows, in twips. Rows step by 465, and
// columns after the first step by 555. cell(4, 2), for example, is x 2325, y 1380, 525×425.
constexpr int kCol[] = {60, 660, 1215, 1770, 2325, 2880};
constexpr int kRow[] = {450, 915, 1380, 1845, 2310};
constexpr int kW = 525, kH = 425;

QRect cell(int col, int row) { return {kCol[col], kRow[row], kW, kH}; }

// Each Key appears once, because keys_ maps a Key to its single button. The memory array's indices
// run bottom to top: M+ is index 0 on row 4 and MC is index 3 on row 1.
const KeySpec kKeys[] = {
    {"cmdBackSpace", -1, "Backspace", "Delete last entry.", Key::Backspace, Ink::Red, {660, kRow[0], 945, kH}},
    {"cmdClearEntry", -1, "CE", "Clear Entry.", Key::ClearEntry, Ink::Red, {1620, kRow[0], 945, kH}},
    {"cmdClear", -1, "C", "Clear.", Key::Clear, Ink::Red, {2580, kRow[0], 825, kH}},
    {"cmdMem", 0, "M+", "Memory Add.", Key::MemoryAdd, Ink::Red, cell(0, 4)},
    {"cmdMem", 1, "MS", "Memory Store.", Key::MemoryStore, Ink::Red, cell(0, 3)},
    {"cmdMem", 2, "MR", "Memory Recall.", Key::MemoryRecall, Ink::Red, cell(0, 2)},
    {"cmdMem", 3, "MC", "Memory Clear.", Key::MemoryClear, Ink::Red, cell(0, 1)},
    {"Number", 7, "7", "", Key::D7, Ink::Blue, cell(1, 1)},
    {"Number", 8, "8", "", Key::D8, Ink::Blue, cell(2, 1)},
    {"Number", 9, "9", "", Key::D9, Ink::Blue, cell(3, 1)},
    {"Number", 4, "4", "", Key::D4, Ink::Blue, cell(1, 2)},
    {"Number", 5, "5", "", Key::D5, Ink::Blue, cell(2, 2)},
    {"Number", 6, "6", "", Key::D6, Ink::Blue, cell(3, 2)},
    {"Number", 1, "1", "", Key::D1, Ink::Blue, cell(1, 3)},
    {"Number", 2, "2", "", Key::D2, Ink::Blue, cell(2, 3)},
    {"Number", 3, "3", "", Key::D3, Ink::Blue, cell(3, 3)},
    {"Number", 0, "0", "", Key::D0, Ink::Blue, cell(1, 4)},
    {"cmdPlusMinus", -1, "+/-", "", Key::PlusMinus, Ink::Blue, cell(2, 4)},
    {"Decimal", -1, ".", "", Key::Point, Ink::Blue, cell(3, 4)},
    {"Operator", 3, "/", "Divide.", Key::Divide, Ink::Red, cell(4, 1)},
    {"Operator", 2, "*", "Multiply.", Key::Multiply, Ink::Red, cell(4, 2)},
    {"Operator", 1, "-", "Subtract.", Key::Subtract, Ink::Red, cell(4, 3)},
    {"Operator", 0, "+", "Add.", Key::Add, Ink::Red, cell(4, 4)},
    {"Operator", 4, "=", "Equals.", Key::Equals, Ink::Red, cell(5, 4)},
    {"cmdSquareRoot", -1, "sqrt", "Calculate Square Root.", Key::SquareRoot, Ink::Blue, cell(5, 1)},
    {"Percent", -1, "%", "Convert to percentage value.", Key::Percent, Ink::Blue, cell(5, 2)},
    {"cmdRecip", -1, "1/x", "Reciprocal of number.", Key::Reciprocal, Ink::Blue, cell(5, 3)},
};

const QString kOffTip = QStringLiteral("Turn off (Exit Program).");
}   // namespace

// The fixed size is set before buildMenu, which widens the bar to width(). The body then starts
// below the bar's height, so the key rectangles are measured from under the menu.
SimpleCalcForm::SimpleCalcForm() : engine_(Forms::state<SimpleCalcState>(QStringLiteral("frmCalc")).memory)
{
    setWindowTitle(QStringLiteral("Simple Calculator"));
    setDialogFrame();
    setFixedTwipSize(3705, 3705);
    buildMenu();
    const int menuHeight = findChild<QMenuBar*>()->sizeHint().height();
    auto* body = new QWidget(this);
    body->setGeometry(0, menuHeight, width(), height() - menuHeight);

    buildDisplays(body);
    buildKeys(body);

    // Far right of the client area: it holds the focus, so Enter and the space bar click it.
    null_ = addButton(body, QStringLiteral("cmdNull"), QStringLiteral("Null"), QRect(4200, 60, kW, kH));
    // Clicking it, or pressing Enter or space while it has focus, works as "=".
    connect(null_, &QPushButton::clicked, this, [this] { press(Key::Equals); });

    // QProxyStyle's default constructor draws through the application style. Parenting the style
    // to the form deletes it with the form.
    captionStyle_ = new CaptionColourStyle;
    captionStyle_->setParent(this);
}

void SimpleCalcForm::buildDisplays(QWidget* body)
{
    screen_ = addLabel(body, QStringLiteral("lblScreen"), QStringLiteral("0"), QRect(60, 60, 3345, 360));
    screen_->setFont(makeFont({"Tahoma", 11.25, true}));
    screen_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    screen_->setFrameShape(QFrame::Box);
    setFillColor(screen_, Qt::white);
    setTextColor(screen_, Qt::black);
    showElided(screen_);

    // memMark_ is read-only and takes no focus, so typing and the focus handling never land in it.
    // memoryText_ is hidden and only mirrors the engine's memory text.
    memMark_ = addTextBox(body, QStringLiteral("txtMem"), QRect(90, kRow[0] + 60, 465, 300));
    memMark_->setReadOnly(true);
    memMark_->setFocusPolicy(Qt::NoFocus);
    setFillColor(memMark_, QColor(192, 192, 192));
    memoryText_ = addTextBox(body, QStringLiteral("txtMemory"), QRect(0, 0, 100, 100));
    memoryText_->setText(QStringLiteral("0"));
    memoryText_->setVisible(false);

    auto* frame = new QGroupBox(QStringLiteral("Memory Value"), body);
    frame->setObjectName(QStringLiteral("fraMemValue"));
    frame->setGeometry(twipRect(60, 2775, 2190, 510));
    setTextColor(frame, Qt::blue);
    memoryValue_ = addLabel(frame, QStringLiteral("lblMemoryVal"), QString(), QRect(90, 225, 2010, 225));
    memoryValue_->setFrameShape(QFrame::Box);
    setFillColor(memoryValue_, Qt::black);
    setTextColor(memoryValue_, Qt::red);
    showElided(memoryValue_);
}

// Paste starts disabled and is enabled by the first Copy. Both items also carry Ctrl shortcuts.
void SimpleCalcForm::buildMenu()
{
    auto* bar = new QMenuBar(this);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
    QAction* copyItem =
        edit->addAction(QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), this, &SimpleCalcForm::copy);
    copyItem->setObjectName(QStringLiteral("mnuCopy"));
    edit->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
    paste_ =
        edit->addAction(QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), this, &SimpleCalcForm::paste);
    paste_->setObjectName(QStringLiteral("mnuPaste"));
    paste_->setEnabled(false);
    bar->adjustSize();
    bar->setFixedWidth(width());
}

void SimpleCalcForm::buildKeys(QWidget* body)
{
    const QFont font = makeFont({"MS Sans Serif", 8.25, true});
    for (const KeySpec& spec : kKeys) {
        const QString name =
            spec.index < 0 ? QString::fromLatin1(spec.name) : arrayName(QString::fromLatin1(spec.name), spec.index);
        // An empty tip, as on the digits, leaves the button without a tooltip.
        QPushButton* button = addButton(body, name, QString::fromLatin1(spec.caption), spec.rect);
        button->setFont(font);
        button->setToolTip(QString::fromLatin1(spec.tip));
        keys_.insert(spec.key, button);
        connect(button, &QPushButton::clicked, this, [this, key = spec.key] { press(key); });
    }
    const QFont system = makeFont({"System", 9.75, true});
    // Off and Exit share one tooltip and both call goBack; Exit is also the cancel button.
    off_ = addButton(body, QStringLiteral("cmdOff"), QStringLiteral("Off"), QRect(kCol[4], 2835, kW, kH));
    QPushButton* exit =
        addButton(body, QStringLiteral("Command1"), QStringLiteral("&Exit"), QRect(kCol[5], 2835, kW, kH));
    setCancelButton(exit);
    for (QPushButton* b : {off_, exit}) {
        b->setFont(system);
        b->setToolTip(kOffTip);
        connect(b, &QPushButton::clicked, this, &Form::goBack);
    }
}

// The screen and hidden memory text are refreshed from the engine, and the caption colours are
// applied before the null button takes focus.
void SimpleCalcForm::load()
{
    screen_->setText(engine_.display());
    memoryText_->setText(engine_.memoryText());
    setCaptionColours(true);
    setKeyPreview(true);
    null_->setFocus(Qt::OtherFocusReason);
}

// The colour properties are removed before the base unload runs.
void SimpleCalcForm::unload()
{
    setCaptionColours(false);
    Form::unload();
}

// Every key in kKeys was stored in keys_ by buildKeys, so each lookup finds its button. Off is
// coloured magenta apart from the table.
void SimpleCalcForm::setCaptionColours(bool on)
{
    for (const KeySpec& spec : kKeys) {
        if (on)
            setCaptionColour(keys_.value(spec.key), captionStyle_, inkColour(spec.ink), CaptionCentre);
        else
            clearCaptionColour(keys_.value(spec.key));
    }
    if (on)
        setCaptionColour(off_, captionStyle_, inkColour(Ink::Magenta), CaptionCentre);
    else
        clearCaptionColour(off_);
}

bool SimpleCalcForm::previewKey(QKeyEvent* event)
{
    // Ctrl and Alt combinations pass on, so Ctrl+C and Ctrl+V still reach the menu shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString text = event->text();
    // Backspace becomes character 8 whatever text the event carries. Other keys count only when
    // they produce exactly one character.
    const QChar typed = event->key() == Qt::Key_Backspace ? QChar(8) : (text.size() == 1 ? text.at(0) : QChar());
    const std::optional<Key> key = SimpleCalcEngine::keyFromTyped(typed);
    if (!key) return false;
    QPushButton* button = keys_.value(*key);
    // The engine is reached through the button's own click, the same path a mouse click takes.
    // showState then moves focus back to the null button.
    button->setFocus(Qt::OtherFocusReason);
    button->click();
    return true;
}

void SimpleCalcForm::press(Key key)
{
    engine_.press(key);
    showState();
}

void SimpleCalcForm::copy()
{
    QClipboard* clipboard = QApplication::clipboard();
    // The clipboard is cleared and then set to the engine's display text. Focus returns to the
    // null button so Enter still acts as "=".
    clipboard->clear();
    clipboard->setText(engine_.display());
    paste_->setEnabled(true);
    null_->setFocus(Qt::OtherFocusReason);
}

void SimpleCalcForm::paste()
{
    // The engine decides what to make of the clipboard text; the widgets are refreshed whatever it
    // does.
    engine_.paste(QApplication::clipboard()->text());
    showState();
}

// Focus goes back to the null button after every change, so Enter and space keep triggering "="
// instead of the last key clicked.
void SimpleCalcForm::showState()
{
    screen_->setText(engine_.display());
    memoryText_->setText(engine_.memoryText());
    memMark_->setText(engine_.memoryMark());
    memoryValue_->setText(engine_.memoryLabel());
    null_->setFocus(Qt::OtherFocusReason);
}

TZ_REGISTER_FORM("frmCalc", SimpleCalcForm, "Calc", true)

}   // namespace tz
