/*
 * Builds the temperature window from kFrames: three group boxes, each with one editable input box,
 * two read-only result boxes, and Convert, Clear and Exit buttons. boxes_ keeps the line edits in
 * table order. convert reads box 0 and fills boxes 1 and 2 by looking up each box's Scale in the
 * conversion texts. A focus-change handler moves the default button to the Convert of the frame
 * that holds the focus.
 */
#include "converters/windows/TempForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Controls.h"
#include "common/Pointers.h"
#include "common/TellChecked.h"
#include "common/Units.h"
#include "converters/Temperature.h"

namespace tz {
namespace {
using temperature::Scale;

// A line edit's object name and the scale it shows.
struct TempBox {
    const char* name;
    Scale scale;
};

// Each frame: its input box first, then its two result boxes.
struct TempFrame {
    const char* name;
    const char* caption;
    TempBox boxes[3];
};

// Frames in top-to-bottom order. A frame's result boxes are filled by scale, so their order here
// is only their display order.
constexpr TempFrame kFrames[] = {
    {"Frame1",
     "Type Temperature in Celsius and get the Farenheit and Kelvin equivalent",
     {{"Text1", Scale::Celsius}, {"Text2", Scale::Fahrenheit}, {"Text3", Scale::Kelvin}}},
    {"Frame3",
     "Type Temperature in Fahrenheit and get the Celsius and Kelvin equivalent",
     {{"Text8", Scale::Fahrenheit}, {"Text9", Scale::Celsius}, {"Text7", Scale::Kelvin}}},
    {"Frame2",
     "Type Temperature in Kelvin and get the Farenheit and Celsius equivalent",
     {{"Text4", Scale::Kelvin}, {"Text6", Scale::Fahrenheit}, {"Text5", Scale::Celsius}}},
};

QString captionOf(Scale scale)
{
    switch (scale) {
    case Scale::Celsius: return QStringLiteral("Temperature in Celsius :");
    case Scale::Fahrenheit: return QStringLiteral("Temperature in Farenheit:");
    case Scale::Kelvin: return QStringLiteral("Temperature in Kelvin:");
    }
    return {};
}

// Frames stack with 240-twip gaps, so their tops fall at 240, 3600 and 6960.
constexpr int kFrameHeight = 3120;

}   // namespace

TempForm::TempForm()
{
    setWindowTitle(QStringLiteral("Temperature Converter"));
    setDialogFrame();
    setFixedTwipSize(9195, 10140);

    QPushButton* converts[3] = {};
    for (int f = 0; f < 3; ++f) {
        const TempFrame& spec = kFrames[f];
        auto* frame = new QGroupBox(QString::fromLatin1(spec.caption), this);
        frame->setObjectName(QString::fromLatin1(spec.name));
        frame->setGeometry(twipRect(240, 240 + f * (kFrameHeight + 240), 8715, kFrameHeight));
        for (int b = 0; b < 3; ++b) {
            // Rows sit 600 twips apart; each label is 60 lower so its text lines up with the box
            // beside it.
            const int top = 360 + b * 600;
            addLabel(frame, QStringLiteral("lbl") + QString::fromLatin1(spec.boxes[b].name),
                     captionOf(spec.boxes[b].scale), QRect(240, top + 60, 3000, 375));
            QLineEdit* text = addTextBox(frame, QString::fromLatin1(spec.boxes[b].name), QRect(3360, top, 3000, 420));
            boxes_[f][b] = text;
            // Only the first box of each frame takes typing.
            if (b > 0) {
                text->setReadOnly(true);
                showElided(text);
            }
        }
        QPushButton* convert = addButton(frame, arrayName(QStringLiteral("cmdConvert"), f), QStringLiteral("Convert"),
                                         QRect(6720, 360, 1680, 540));
        convert->setCursor(tz::handPointer());
        // Kept for the focus handler, which receives a copy of the whole array by value, so the
        // array outlives the constructor.
        converts[f] = convert;
        connect(convert, &QPushButton::clicked, this, [this, f] { this->convert(f); });
        connect(addButton(frame, arrayName(QStringLiteral("cmdClear"), f), QStringLiteral("Clear"),
                          QRect(6720, 1080, 1680, 540)),
                &QPushButton::clicked, this, [this, f] { clear(f); });
        QPushButton* exit = addButton(frame, arrayName(QStringLiteral("cmdExit"), f), QStringLiteral("&Exit"),
                                      QRect(6720, 1800, 1680, 540));
        connect(exit, &QPushButton::clicked, this, &Form::goBack);
        // All three Exit buttons go back, but only the first one is the cancel button for Escape.
        if (f == 0) setCancelButton(exit);
    }
    // Enter converts in the frame being typed in.
    setDefaultButton(converts[0]);
    // now is null when focus leaves the application; focus in a widget outside every frame leaves
    // the default button as it was.
    connect(qApp, &QApplication::focusChanged, this, [this, converts](QWidget*, QWidget* now) {
        for (QPushButton* convert : converts)
            if (now && convert->parentWidget()->isAncestorOf(now)) setDefaultButton(convert);
    });
    dropReadOnlyFromTabChain(this);
    boxes_[0][0]->setFocus(Qt::OtherFocusReason);
}

void TempForm::convert(int frame)
{
    const TempFrame& spec = kFrames[frame];
    const temperature::Conversion c = temperature::convert(spec.boxes[0].scale, boxes_[frame][0]->text());
    // After a refusal the texts are empty, so both result boxes are cleared before the message
    // appears.
    for (int b = 1; b < 3; ++b) boxes_[frame][b]->setText(temperature::textOf(c.value, spec.boxes[b].scale));
    tellChecked(this, c);
}

void TempForm::clear(int frame)
{
    // Clears the input and both results of this frame only.
    for (QLineEdit* box : boxes_[frame]) box->clear();
}

TZ_REGISTER_FORM("frmTemp", TempForm, "Conv", true)

}   // namespace tz
