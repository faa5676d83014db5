/*
 * Builds the loan window: boxes for amount, rate and duration, an early-payments box, and a Show
 * PAYMENT button that hands their texts to loan::showPayment with the current locale. The payment
 * appears only when tellChecked accepts the result, and Clear All empties every box. A framed
 * working calculator on the right drives a MathKeypad over its own display. Its engine is the one
 * Forms::state returns for "LoanCalc". load refreshes the greeting.
 */
#include "calculators/windows/LoanCalcForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/LoanCalculator.h"
#include "calculators/windows/MathCalcForm.h"
#include "common/Controls.h"
#include "common/GreetingHeader.h"
#include "common/Pointers.h"
#include "common/TellChecked.h"
#include "common/Units.h"

namespace tz {
using mathcalc::Key;

LoanCalcForm::LoanCalcForm()
{
    setWindowTitle(QStringLiteral("Loan Calculator"));
    setDialogFrame();
    setStartMaximized(true);
    greeting_ = addWideGreeting(this);
    addTitleBand(this, {"Label2", "Talvane's LOAN Calculator", "Arial", QColor(128, 0, 128), vbColor(0x00C0FFC0)});

    addLabel(this, QStringLiteral("Label1"), QStringLiteral("Loan Amount:"), QRect(480, 2040, 3000, 420));
    amount_ = addTextBox(this, QStringLiteral("Amount"), QRect(3600, 1980, 3000, 480));
    setFillColor(amount_, vbColor(0x00C0FFFF));
    addLabel(this, QStringLiteral("Label"), QStringLiteral("Interest Rate:"), QRect(480, 2760, 3000, 420));
    rate_ = addTextBox(this, QStringLiteral("Irate"), QRect(3600, 2700, 3000, 480));
    addLabel(this, QStringLiteral("Label5"), QStringLiteral("%"), QRect(6720, 2760, 360, 420));
    addLabel(this, QStringLiteral("Label4"), QStringLiteral("Duration(in months):"), QRect(480, 3480, 3000, 420));
    duration_ = addTextBox(this, QStringLiteral("Duration"), QRect(3600, 3420, 3000, 480));
    early_ = new QCheckBox(QStringLiteral("Check if early payments"), this);
    early_->setObjectName(QStringLiteral("PayEarly"));
    // Right-to-left puts the tick box after its text.
    early_->setLayoutDirection(Qt::RightToLeft);
    early_->setGeometry(twipRect(480, 4140, 4200, 420));

    QPushButton* clear =
        addButton(this, QStringLiteral("Command6"), QStringLiteral("Clear All"), QRect(480, 4800, 2400, 600));
    connect(clear, &QPushButton::clicked, this, &LoanCalcForm::clearAll);
    QPushButton* show =
        addButton(this, QStringLiteral("ShowPayment"), QStringLiteral("Show PAYMENT"), QRect(3600, 4800, 3000, 600));
    show->setCursor(tz::handPointer());
    setDefaultButton(show);
    connect(show, &QPushButton::clicked, this, &LoanCalcForm::showPayment);
    payment_ = addTextBox(this, QStringLiteral("txtPmt"), QRect(3600, 5640, 3000, 600));
    // The payment box only shows results and is kept out of the tab order by the last step of the
    // constructor.
    payment_->setReadOnly(true);
    payment_->setFont(makeFont({"Arial", 18, true}));
    setFillColor(payment_, vbColor(0x00FFFFC0));
    showElided(payment_);
    QPushButton* exit =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("EXIT"), QRect(480, 6600, 2400, 600));
    exit->setCursor(tz::handPointer());
    connect(exit, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(exit);
    buildWorkingCalculator();
    // Runs last, so it sees the payment box and every control of the working calculator.
    dropReadOnlyFromTabChain(this);
}

void LoanCalcForm::buildWorkingCalculator()
{
    auto* frame = new QGroupBox(QStringLiteral("Calculator for Working"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipRect(8400, 1800, 6360, 5400));
    frame->setFont(makeFont({"Palatino Linotype", 11.25, true}));
    QLineEdit* display = addTextBox(frame, QStringLiteral("Display"), QRect(240, 360, 5880, 480));
    display->setAlignment(Qt::AlignRight);
    auto* keypad = new MathKeypad(frame, display, Forms::state<mathcalc::Engine>(QStringLiteral("LoanCalc")),
                                  {240, 1020, 1035, 660, 1170, 780});
    keypad->addKeys({
        {"ClearBttn", "C", "Clear", Key::Clear, 0, 0},
        {"Square", "sqr", nullptr, Key::Square, 0, 1},
        {"SquareRoot", "sqrR", nullptr, Key::SquareRoot, 0, 2},
    });
    keypad->addStandardBlock(1);
    // The "00" button is made with no place of its own; the keypad positions it.
    keypad->place(addButton(frame, QStringLiteral("Command5"), QStringLiteral("00"), {}), 1, 4);
}

void LoanCalcForm::load() { greeting_->load(); }

void LoanCalcForm::showPayment()
{
    const loan::Payment p =
        loan::showPayment(amount_->text(), duration_->text(), rate_->text(), early_->isChecked(), QLocale());
    // When tellChecked refuses, the previous payment stays shown.
    if (tellChecked(this, p)) payment_->setText(p.value);
}

void LoanCalcForm::clearAll()
{
    amount_->clear();
    duration_->clear();
    rate_->clear();
    payment_->clear();
    // Also unticks early payments, so nothing of the last loan is left.
    early_->setChecked(false);
}

TZ_REGISTER_FORM("LoanCalc", LoanCalcForm, "Calc", false)

}   // namespace tz
