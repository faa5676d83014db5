/*
 * Builds either fixed-factor window from a UnitWindow description: its caption, size, option
 * table, startup unit labels, warning, and an optional prompt. The option buttons select an index
 * into options_. select updates the two unit labels and clears both texts; convert passes the
 * selected option and the input text to units::convert. Two small subclasses bind the time and
 * bytes descriptions to this constructor.
 */
#include "converters/windows/UnitConverterForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/GreetingHeader.h"
#include "common/Pointers.h"
#include "common/Units.h"

namespace tz {

// The span views a fixed table and owns none of it.
UnitConverterForm::UnitConverterForm(const UnitWindow& window) : options_(window.options)
{
    setWindowTitle(QString::fromLatin1(window.caption));
    setDialogFrame();
    setFixedTwipSize(window.width, window.height);
    GreetingLayout nameOnly;
    nameOnly.hi = {QStringLiteral("Label4"), QRect(240, 180, 600, 420)};
    nameOnly.user = {QStringLiteral("Label6"), QRect(960, 120, 5400, 540)};
    greeting_ = new GreetingHeader(this, nameOnly);

    auto* frame = new QGroupBox(QStringLiteral("Select Conversion Type"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // Leaves a 240-twip left margin and a 360-twip right margin, so the time window's frame is
    // 10515-600 = 9915 twips wide.
    frame->setGeometry(twipRect(240, 840, window.width - 600, 2160));
    // With a prompt, the options start 360 twips lower, beneath it.
    const int optionsTop = window.promptText ? 720 : 360;
    if (window.promptText)
        addLabel(frame, QStringLiteral("Label3"), QString::fromLatin1(window.promptText), QRect(240, 300, 6000, 375));
    // Three equal columns; for the time window, (10515-1080)/3 = 3145 twips, with integer
    // division.
    const int columnWidth = (window.width - 1080) / 3;
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        QRadioButton* option =
            addOptionButton(frame, QString::fromLatin1(options_[i].name), QString::fromLatin1(options_[i].caption),
                            QRect(240 + (i % 3) * columnWidth, optionsTop + (i / 3) * 420, columnWidth, 375));
        // The first option starts checked, matching selected_ = 0.
        option->setChecked(i == 0);
        connect(option, &QRadioButton::clicked, this, [this, i] { select(i); });
    }
    // Placed 900 twips below the options' top, clear of the two option rows, which take 840.
    QLabel* warning = addLabel(frame, QString::fromLatin1(window.warningName), QString::fromLatin1(window.warningText),
                               QRect(240, optionsTop + 900, window.width - 1080, 420));
    setTextColor(warning, Qt::red);

    // The startup labels come from the window description, not from options_[0]; an option's own
    // labels appear only once it is clicked.
    fromUnit_ = addLabel(this, QStringLiteral("Label1"), QString::fromLatin1(window.designFromUnit),
                         QRect(240, 3240, 2400, 420));
    input_ = addTextBox(this, QStringLiteral("Text1"), QRect(2760, 3180, 4800, 420));
    input_->setCursor(Qt::IBeamCursor);
    toUnit_ =
        addLabel(this, QStringLiteral("Label2"), QString::fromLatin1(window.designToUnit), QRect(240, 3900, 2400, 420));
    output_ = addLabel(this, QStringLiteral("Text2"), QString(), QRect(2760, 3840, window.width - 3120, 480));
    output_->setFrameShape(QFrame::Box);
    output_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFillColor(output_, QColor(255, 224, 192));
    showElided(output_);

    // Buttons sit 1500 twips above the bottom edge, whatever the window height.
    const int buttonsTop = window.height - 1500;
    QPushButton* convertButton =
        addButton(this, QStringLiteral("cmdConvert"), QStringLiteral("Con&vert"), QRect(240, buttonsTop, 2400, 600));
    convertButton->setCursor(tz::handPointer());
    setDefaultButton(convertButton);
    connect(convertButton, &QPushButton::clicked, this, &UnitConverterForm::convert);
    connect(addButton(this, QStringLiteral("Command1"), QStringLiteral("&Reset"), QRect(2880, buttonsTop, 2400, 600)),
            &QPushButton::clicked, this, &UnitConverterForm::clearInputAndOutput);
    // Right-aligned: its left edge at width-2760 plus its 2400 width ends 360 twips from the edge.
    QPushButton* exit = addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"),
                                  QRect(window.width - 2760, buttonsTop, 2400, 600));
    connect(exit, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(exit);
    // Digits typed right after opening go to the number, not to an option button.
    input_->setFocus(Qt::OtherFocusReason);
}

void UnitConverterForm::load() { greeting_->load(); }

void UnitConverterForm::select(int option)
{
    selected_ = option;
    fromUnit_->setText(QString::fromLatin1(options_[option].fromUnit));
    toUnit_->setText(QString::fromLatin1(options_[option].toUnit));
    // Clearing the texts keeps a number from being read in the previous option's units.
    clearInputAndOutput();
}

void UnitConverterForm::convert()
{
    const units::Conversion c = units::convert(options_[selected_], input_->text());
    // Written before the refusal is checked; a refused conversion carries an empty text, which
    // clears the previous result.
    output_->setText(c.text);
    if (c.refusal) tell(*c.refusal);
}

void UnitConverterForm::clearInputAndOutput()
{
    input_->clear();
    output_->clear();
}

namespace {

// With no prompt, the options start at 360, and this warning can take the name Label3, which the
// bytes window gives to its prompt.
const UnitWindow kHoursMinutesSeconds{"Hours-Minutes-Seconds Converter",
                                      10515,
                                      6885,
                                      units::timeOptions(),
                                      "Hours:",
                                      "Minutes:",
                                      "Label3",
                                      "Do not enter very large numbers as hours. Else it can cause software failure.",
                                      nullptr};

const UnitWindow kBytes{"Bytes Converter",
                        10245,
                        6570,
                        units::byteOptions(),
                        "Bytes:",
                        "Kilobytes:",
                        "Label5",
                        "Do not enter very large numbers as gigabytes. Else it can cause software failure.",
                        "Select from what to what you want to convert:"};

// Each subclass only binds one window description to the shared constructor.
class HoursMinutesSecondsForm : public UnitConverterForm {
public:
    HoursMinutesSecondsForm() : UnitConverterForm(kHoursMinutesSeconds) {}
};

class BytesForm : public UnitConverterForm {
public:
    BytesForm() : UnitConverterForm(kBytes) {}
};

}   // namespace

TZ_REGISTER_FORM("Form6", HoursMinutesSecondsForm, "Conv", true)
TZ_REGISTER_FORM("Form7", BytesForm, "Conv", true)

}   // namespace tz
