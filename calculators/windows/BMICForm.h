#pragma once
#include "calculators/BmiCalculator.h"
#include "common/Form.h"

class QLineEdit;
class QWidget;

namespace tz {

// `BMIC`: body-mass index, height converter and weight converter.
class BMICForm : public Form {
    Q_OBJECT
public:
    BMICForm();

private:
    QLineEdit* addBox(const char* name, const QRect& place, bool result);
    void showResult(const bmi::Result& result, QLineEdit* box);
};

}   // namespace tz
