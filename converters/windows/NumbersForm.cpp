/*
 * Builds the base converter window and converts its input whenever a base option is clicked.
 * currentBase_ holds the base in which the input is read; each click converts from it to the
 * clicked base and then makes the clicked base current. load resets it to 10, which matches the
 * Decimal option checked at start.
 */
#include "converters/windows/NumbersForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/Pointers.h"
#include "common/Units.h"
#include "converters/BaseConverter.h"

namespace tz {
namespace {

// One option button: its caption and the base it converts to.
struct BaseOption {
    const char* caption;
    int base;
};
constexpr BaseOption kOptions[] = {{"Binary", 2}, {"Octal", 8}, {"Decimal", 10}, {"Hexadecimal", 16}};
// Index of Decimal in kOptions; that option starts checked so the checked button agrees with
// currentBase_ = 10.
constexpr int kDecimalIndex = 2;

// A boxed, word-wrapped, centred notice in red text on the given fill colour.
QLabel* addNotice(QWidget* parent, const QString& name, const QString& text, const QRect& place, QRgb back)
{
    QLabel* label = addLabel(parent, name, text, place);
    label->setFrameShape(QFrame::Box);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(makeFont({"Arial", 12, true}));
    setTextColor(label, Qt::red);
    setFillColor(label, QColor(back));
    return label;
}

}   // namespace

NumbersForm::NumbersForm()
{
    setWindowTitle(QStringLiteral("Base Type Number Converter"));
    setDialogFrame();
    setFixedTwipSize(9000, 5880);

    addNotice(this, QStringLiteral("Label1"),
              QStringLiteral("Type the number to be converted and then click on the option button to convert the "
                             "number to that following base:"),
              QRect(240, 120, 8520, 840), qRgb(192, 224, 255));
    addLabel(this, QStringLiteral("Label2"), QStringLiteral("Original Number:"), QRect(240, 1200, 1800, 375));
    input_ = addTextBox(this, QStringLiteral("Text1"), QRect(2160, 1140, 6600, 420));
    input_->setText(QStringLiteral("64206"));

    addLabel(this, QStringLiteral("Label4"), QStringLiteral("Convert To:"), QRect(240, 1800, 3000, 375));
    // Lays out the four options in one row, 2160 twips apart.
    for (int i = 0; i < 4; ++i) {
        QRadioButton* option =
            addOptionButton(this, arrayName(QStringLiteral("optNumber"), i), QString::fromLatin1(kOptions[i].caption),
                            QRect(240 + i * 2160, 2220, 2040, 375));
        // The base travels as a string tag and is read back with toInt in the click handler.
        option->setProperty("tag", QString::number(kOptions[i].base));
        option->setCursor(tz::handPointer());
        option->setChecked(i == kDecimalIndex);
        // clicked rather than toggled, so clicking the option that is already checked converts
        // again.
        connect(option, &QRadioButton::clicked, this, [this, option] { convertTo(option->property("tag").toInt()); });
    }

    addNotice(this, QStringLiteral("Label5"),
              QStringLiteral("Enter only valid numbers to avoid unnecessary software crashes."),
              QRect(240, 2760, 8520, 600), qRgb(224, 255, 255));
    addLabel(this, QStringLiteral("Label3"), QStringLiteral("Resultant Number:"), QRect(240, 3540, 3000, 375));
    result_ = addTextBox(this, QStringLiteral("txtNumber"), QRect(240, 3960, 8520, 600));
    result_->setText(QStringLiteral("FACE"));
    result_->setReadOnly(true);
    result_->setFont(makeFont({"MS Sans Serif", 18, true}));
    showElided(result_);
    setFillColor(result_, QColor(255, 224, 192));

    QPushButton* back =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("<< Back"), QRect(6960, 4800, 1800, 600));
    connect(back, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(back);
    dropReadOnlyFromTabChain(this);
    input_->setFocus(Qt::OtherFocusReason);
}

// Only the reading base is reset; the texts and the checked option stay as they are.
void NumbersForm::load() { currentBase_ = 10; }

void NumbersForm::convertTo(int base)
{
    const bases::Conversion c = bases::convert(input_->text(), currentBase_, base);
    // Set before the outcome is checked, so a refused conversion also changes the base the next
    // click reads the input in.
    currentBase_ = base;
    if (c.result) result_->setText(*c.result);
    // A refusal clears the result label, shows the message, and hands the input back fully
    // selected for retyping.
    if (c.refusal) {
        result_->clear();
        tell(*c.refusal);
        input_->setFocus(Qt::OtherFocusReason);
        input_->selectAll();
    }
}

TZ_REGISTER_FORM("Numbers", NumbersForm, "Conv", true)

}   // namespace tz
