/*
 * Declares the Roman numeral window. It keeps the selected conversion direction beside the prompt,
 * input and output widgets whose text and limits depend on it.
 */
#pragma once
#include "common/Form.h"
#include "converters/RomanNumerals.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tz {

class GreetingHeader;

// `frmRoman`: decimal to Roman numerals and back.
class RomanForm : public Form {
    Q_OBJECT
public:
    RomanForm();
    void load() override;

private:
    void setDirection(roman::Direction direction);
    void convert();
    void clearInputAndOutput();

    GreetingHeader* greeting_ = nullptr;
    QRadioButton* toRoman_ = nullptr;
    QRadioButton* toDecimal_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLabel* outputDesc_ = nullptr;
    QLabel* output_ = nullptr;
    // Starts as decimal to Roman, matching the option checked in the constructor; the input's key
    // filter reads it on every key.
    roman::Direction direction_ = roman::Direction::DecimalToRoman;
};

}   // namespace tz
