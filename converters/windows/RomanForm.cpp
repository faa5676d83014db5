/*
 * Builds the Roman numeral window and connects it to the roman conversion functions. direction_
 * holds the current direction. The option buttons change it through setDirection, and both the key
 * filter and the input length limit follow it. Convert passes the text and the direction to
 * roman::convert. Any warning is shown first, then either the refusal or the result.
 */
#include "converters/windows/RomanForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/GreetingHeader.h"
#include "common/NumberText.h"
#include "common/Pointers.h"
#include "common/Units.h"

namespace tz {
using roman::Direction;

RomanForm::RomanForm()
{
    setWindowTitle(QStringLiteral("Roman - Decimal / Decimal - Roman Converter"));
    setDialogFrame();
    setFixedTwipSize(10260, 5730);
    greeting_ = new GreetingHeader(this, {{QStringLiteral("Label4"), QRect(240, 180, 600, 420)},
                                          {QStringLiteral("Label6"), QRect(960, 120, 5400, 540)}});

    auto* frame = new QGroupBox(QStringLiteral("Select Conversion Type"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipRect(240, 840, 9780, 960));
    toRoman_ = addOptionButton(frame, QStringLiteral("optDecimalToRoman"),
                               QStringLiteral("Decimal Number to Roman Numerals"), QRect(240, 360, 4500, 420));
    // Checked to match the default direction_ of DecimalToRoman.
    toRoman_->setChecked(true);
    toDecimal_ = addOptionButton(frame, QStringLiteral("optRomanToDecimal"),
                                 QStringLiteral("Roman Numerals to Decimal Number"), QRect(5040, 360, 4500, 420));
    connect(toRoman_, &QRadioButton::clicked, this, [this] { setDirection(Direction::DecimalToRoman); });
    connect(toDecimal_, &QRadioButton::clicked, this, [this] { setDirection(Direction::RomanToDecimal); });

    prompt_ = addLabel(this, QStringLiteral("lblPrompt"), QStringLiteral("Enter a number between 1 and 3999:"),
                       QRect(240, 1980, 9000, 360));
    input_ = addTextBox(this, QStringLiteral("txtInput"), QRect(240, 2400, 3600, 420));
    // Set here for the starting direction; setDirection sets it again on every switch.
    input_->setMaxLength(roman::maxInputLength(direction_));
    input_->setCursor(Qt::IBeamCursor);
    // The lambda reads direction_ at every key, so a switch of direction takes effect without
    // reconnecting; a null character returned from filterKey drops the key.
    setKeyPressFilter(input_, [this](QChar c) { return roman::filterKey(direction_, c); });
    selectAllOnFocus(input_);
    // Any edit clears the output, so a value shown always belongs to the current input text.
    connect(input_, &QLineEdit::textChanged, this, [this] { output_->clear(); });

    outputDesc_ = addLabel(this, QStringLiteral("lblOutputDesc"), QStringLiteral("Roman Numeral Equivalent:"),
                           QRect(240, 3000, 9000, 360));
    output_ = addLabel(this, QStringLiteral("lblOutput"), QString(), QRect(240, 3420, 9780, 480));
    output_->setFrameShape(QFrame::Box);
    setFillColor(output_, QColor(255, 224, 192));
    showElided(output_);

    QPushButton* convertButton =
        addButton(this, QStringLiteral("cmdConvert"), QStringLiteral("Con&vert"), QRect(240, 4320, 2400, 600));
    convertButton->setCursor(tz::handPointer());
    // Makes Enter run a conversion.
    setDefaultButton(convertButton);
    connect(convertButton, &QPushButton::clicked, this, &RomanForm::convert);
    connect(addButton(this, QStringLiteral("Command1"), QStringLiteral("&Reset"), QRect(2880, 4320, 2400, 600)),
            &QPushButton::clicked, this, &RomanForm::clearInputAndOutput);
    QPushButton* exit =
        addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), QRect(7620, 4320, 2400, 600));
    connect(exit, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(exit);
    // Digits typed right after opening go to the number, not to an option button.
    input_->setFocus(Qt::OtherFocusReason);
}

void RomanForm::load() { greeting_->load(); }

void RomanForm::setDirection(Direction direction)
{
    direction_ = direction;
    const bool toRoman = direction == Direction::DecimalToRoman;
    prompt_->setText(toRoman ? QStringLiteral("Enter a number between 1 and 3999:")
                             : QStringLiteral("Enter a Roman Numerals number between I and MMMCMXCIX:"));
    outputDesc_->setText(toRoman ? QStringLiteral("Roman Numeral Equivalent:") : QStringLiteral("Decimal Equivalent:"));
    // The input is cleared before the shorter limit is applied, so no old text is cut down to the
    // new length; text typed for one direction is never read in the other.
    input_->clear();
    input_->setMaxLength(roman::maxInputLength(direction));
    output_->clear();
}

void RomanForm::convert()
{
    const roman::Conversion c = roman::convert(direction_, input_->text());
    // The warning is shown even when the conversion goes on to a result.
    if (c.warning) tell(*c.warning);
    // A refusal leaves the output label untouched and returns focus to the selected input.
    if (c.refusal) {
        tell(*c.refusal);
        input_->setFocus(Qt::OtherFocusReason);
        input_->selectAll();
        return;
    }
    output_->setText(c.output);
}

// Reset keeps the current direction and its input length limit.
void RomanForm::clearInputAndOutput()
{
    input_->clear();
    output_->clear();
}

TZ_REGISTER_FORM("frmRoman", RomanForm, "Conv", true)

}   // namespace tz
