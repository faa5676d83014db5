/*
 * Builds the body-mass window from a table of captions and nine text boxes, then wires its three
 * buttons to the bmi functions that read the input boxes. Each answer passes through showResult
 * into a read-only box. The chart beside the boxes is painted by paintBmiChart. Calculate BMI is
 * the default button, and EXIT is the cancel button and leaves through goBack.
 */
#include "calculators/windows/BMICForm.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/windows/BmiChart.h"
#include "common/Controls.h"
#include "common/DrawnIcons.h"
#include "common/Pointers.h"
#include "common/TellChecked.h"
#include "common/Units.h"

namespace tz {
namespace {

// A label's object name, caption and place, in the same units as the form's other places.
struct Caption {
    const char* name;
    const char* text;
    QRect place;
};

const Caption kLabels[] = {
    {"Label1", "BMI Calculator", QRect(480, 360, 6000, 540)},
    {"Label2", "Height (In Metres):", QRect(480, 1200, 3600, 420)},
    {"Label", "Weight (In Kg):", QRect(480, 1800, 3600, 420)},
    {"Label4", "Resultant BMI:", QRect(480, 2400, 3600, 420)},
    {"Label7", "Height Converter", QRect(480, 4320, 6000, 540)},
    {"Label6", "Feet :", QRect(480, 5100, 3600, 420)},
    {"Label3", "Inches :", QRect(480, 5700, 3600, 420)},
    {"Label5", "Height in metres :", QRect(480, 6300, 3600, 420)},
    {"Label8", "Weight Converter", QRect(7920, 4320, 6600, 540)},
    {"Label9", "Pounds (lb) :", QRect(7920, 5100, 3600, 420)},
    {"Label11", "Ounces (oz) :", QRect(7920, 5700, 3600, 420)},
    {"Label10", "Weight in Kilograms :", QRect(7920, 6300, 3600, 420)},
};

QPushButton* addKey(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    QPushButton* button = addButton(parent, QString::fromLatin1(name), QString::fromLatin1(caption), place);
    button->setCursor(tz::handPointer());
    return button;
}

}   // namespace

BMICForm::BMICForm()
{
    setWindowTitle(QStringLiteral("BMI Calculator"));
    setDialogFrame();
    setFixedTwipSize(15270, 9765);
    setFont(makeFont({"Palatino Linotype", 14.25, true}));
    for (const Caption& c : kLabels) addLabel(this, QString::fromLatin1(c.name), QString::fromLatin1(c.text), c.place);

    QLineEdit* height = addBox("Text1", QRect(4200, 1140, 2400, 480), false);
    QLineEdit* weight = addBox("Text2", QRect(4200, 1740, 2400, 480), false);
    QLineEdit* index = addBox("Text3", QRect(4200, 2340, 2400, 480), true);
    QLineEdit* feet = addBox("Text6", QRect(4200, 5040, 2400, 480), false);
    QLineEdit* inches = addBox("Text4", QRect(4200, 5640, 2400, 480), false);
    QLineEdit* metres = addBox("Text5", QRect(4200, 6240, 2400, 480), true);
    QLineEdit* pounds = addBox("Text7", QRect(11760, 5040, 2400, 480), false);
    QLineEdit* ounces = addBox("Text9", QRect(11760, 5640, 2400, 480), false);
    QLineEdit* kilograms = addBox("Text8", QRect(11760, 6240, 2400, 480), true);

    QPushButton* bmiKey = addKey(this, "Command1", "Calculate BMI", QRect(4200, 3000, 3120, 600));
    setDefaultButton(bmiKey);
    // The lambdas copy the box pointers; the boxes are children of the form and live as long as it
    // does.
    connect(bmiKey, &QPushButton::clicked, this,
            [=, this] { showResult(bmi::bodyMassIndex(height->text(), weight->text()), index); });
    connect(addKey(this, "Command2", "Calculate Height", QRect(4200, 6960, 3120, 600)), &QPushButton::clicked, this,
            [=, this] { showResult(bmi::heightInMetres(feet->text(), inches->text()), metres); });
    connect(addKey(this, "Command4", "Calculate Weight", QRect(11760, 6960, 3120, 600)), &QPushButton::clicked, this,
            [=, this] { showResult(bmi::weightInKilograms(pounds->text(), ounces->text()), kilograms); });
    QPushButton* exit = addKey(this, "Command3", "EXIT", QRect(480, 8400, 2400, 600));
    connect(exit, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(exit);
    // Runs after every box exists, so the three read-only result boxes leave the tab order.
    dropReadOnlyFromTabChain(this);

    auto* picture = new DrawnPicture(this, QStringLiteral("Image1"), paintBmiChart);
    picture->setGeometry(twipRect(7920, 360, 6840, 3600));
}

QLineEdit* BMICForm::addBox(const char* name, const QRect& place, bool result)
{
    QLineEdit* box = addTextBox(this, QString::fromLatin1(name), place);
    box->setReadOnly(result);
    if (result) {
        // The form's large font needs more than the design's height; it grows about its middle.
        const int needed = box->sizeHint().height();
        // With a hint of 40 pixels and a 32-pixel box, the top moves up 4 and the height becomes
        // 40.
        if (needed > box->height())
            box->setGeometry(box->x(), box->y() - (needed - box->height()) / 2, box->width(), needed);
        showElided(box);
        return box;
    }
    // Only input boxes get this font, the I-beam cursor and the fill colour; result boxes keep the
    // form's font.
    box->setFont(makeFont({"Arial", 12, true}));
    box->setCursor(Qt::IBeamCursor);
    setFillColor(box, vbColor(0x00C0FFFF));
    return box;
}

void BMICForm::showResult(const bmi::Result& result, QLineEdit* box)
{
    // The box takes result.value before tellChecked runs, whatever that reports.
    box->setText(result.value);
    tellChecked(this, result);
}

TZ_REGISTER_FORM("BMIC", BMICForm, "Login", false)

}   // namespace tz
