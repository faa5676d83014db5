/*
 * Builds the four-function calculator window from a table. Each KeySpec row places one button on a
 * twip grid, names it either as a single control or as an array element, and connects it to press
 * with the engine key found from its caption. Pressing hands the key to SimpleCalculator2Engine,
 * copies the engine's display into the readout, and then tells any warning the engine returned.
 * load only refreshes the readout from the engine.
 */
#include "calculators/windows/SimpleCalculator2Form.h"

#include <QLabel>
#include <QPushButton>

#include "common/Controls.h"
#include "common/Pointers.h"
#include "common/Units.h"

namespace tz {
using Key = SimpleCalculator2Engine::Key;

namespace {
// One keypad button: col and row index into kCol and kRow, and width is in twips.
struct KeySpec {
    const char* name;
    int index;   // -1 for a single control
    const char* caption;
    int col;
    int row;
    int width;
};

// Left edges of the five columns and tops of the four rows, in twips. Neighbouring entries are 600
// apart, so a 480-twip key leaves a 120-twip gap.
constexpr int kCol[] = {120, 720, 1320, 1920, 2520};
constexpr int kRow[] = {720, 1320, 1920, 2520};
constexpr int kKey = 480;

// The 0 key is 1080 wide, which is 480 + 600, so it spans columns 0 and 1, from 120 to 1200, and
// the decimal point starts at column 2.
const KeySpec kKeys[] = {
    {"Number", 7, "7", 0, 0, kKey},   {"Number", 8, "8", 1, 0, kKey},        {"Number", 9, "9", 2, 0, kKey},
    {"Cancel", -1, "C", 3, 0, kKey},  {"CancelEntry", -1, "CE", 4, 0, kKey}, {"Number", 4, "4", 0, 1, kKey},
    {"Number", 5, "5", 1, 1, kKey},   {"Number", 6, "6", 2, 1, kKey},        {"Operator", 1, "+", 3, 1, kKey},
    {"Operator", 3, "-", 4, 1, kKey}, {"Number", 1, "1", 0, 2, kKey},        {"Number", 2, "2", 1, 2, kKey},
    {"Number", 3, "3", 2, 2, kKey},   {"Operator", 2, "X", 3, 2, kKey},      {"Operator", 0, "/", 4, 2, kKey},
    {"Number", 0, "0", 0, 3, 1080},   {"Decimal", -1, ".", 2, 3, kKey},      {"Operator", 4, "=", 3, 3, kKey},
    {"Percent", -1, "%", 4, 3, kKey},
};
}   // namespace

SimpleCalculator2Form::SimpleCalculator2Form()
{
    setWindowTitle(QStringLiteral("Simple Calculator -2"));
    // No control box: the title bar has no buttons at all.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedTwipSize(3225, 3585);
    move(twips(2580), twips(1485));
    setFont(makeFont({"System", 9.75, true}));

    readout_ = addLabel(this, QStringLiteral("Readout"), QStringLiteral("0."), QRect(120, 120, 2880, 480));
    showElided(readout_);
    readout_->setFont(makeFont({"MS Sans Serif", 12, true}));
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setFrameShape(QFrame::Box);
    setFillColor(readout_, Qt::yellow);
    setTextColor(readout_, Qt::black);

    for (const KeySpec& spec : kKeys) {
        const QString caption = QString::fromLatin1(spec.caption);
        const QString name =
            spec.index < 0 ? QString::fromLatin1(spec.name) : arrayName(QString::fromLatin1(spec.name), spec.index);
        QPushButton* button = addButton(this, name, caption, QRect(kCol[spec.col], kRow[spec.row], spec.width, kKey));
        button->setCursor(tz::handPointer());
        // Dereferenced without a check, so every caption in kKeys must be one that keyFromCaption
        // recognises.
        const Key key = *SimpleCalculator2Engine::keyFromCaption(caption);
        connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    }
    QPushButton* back = addButton(this, QStringLiteral("Exit"), QStringLiteral("<< Back"), QRect(120, 3105, 2880, 360));
    back->setCursor(tz::handPointer());
    connect(back, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(back);
}

void SimpleCalculator2Form::load() { readout_->setText(engine_.display()); }

void SimpleCalculator2Form::press(Key key)
{
    const std::optional<Message> warning = engine_.press(key);
    readout_->setText(engine_.display());
    // The readout is refreshed before any warning is told.
    if (warning) tell(*warning);
}

TZ_REGISTER_FORM("Calculator", SimpleCalculator2Form, "Calc", false)

}   // namespace tz
