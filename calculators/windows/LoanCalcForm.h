#pragma once
#include "common/Form.h"

class QCheckBox;
class QLineEdit;

namespace tz {

class GreetingHeader;

// `LoanCalc`: the monthly payment of a loan, with a working calculator beside it.
class LoanCalcForm : public Form {
    Q_OBJECT
public:
    LoanCalcForm();
    void load() override;

private:
    void buildWorkingCalculator();
    void showPayment();
    void clearAll();

    GreetingHeader* greeting_ = nullptr;
    QLineEdit* amount_ = nullptr;
    QLineEdit* rate_ = nullptr;
    QLineEdit* duration_ = nullptr;
    QCheckBox* early_ = nullptr;
    QLineEdit* payment_ = nullptr;
};

}   // namespace tz
