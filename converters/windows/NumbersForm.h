#pragma once
#include "common/Form.h"

class QLineEdit;

namespace tz {

// `Numbers`: whole numbers between binary, octal, decimal and hexadecimal.
class NumbersForm : public Form {
    Q_OBJECT
public:
    NumbersForm();
    void load() override;

private:
    void convertTo(int base);

    QLineEdit* input_ = nullptr;
    QLineEdit* result_ = nullptr;
    int currentBase_ = 10;
};

}   // namespace tz
