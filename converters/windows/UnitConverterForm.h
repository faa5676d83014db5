#pragma once
#include <span>

#include "common/Form.h"
#include "converters/UnitConversion.h"

class QLabel;
class QLineEdit;

namespace tz {

class GreetingHeader;

// What tells the hours-minutes-seconds window from the bytes window.
struct UnitWindow {
    const char* caption;
    int width;
    int height;
    std::span<const units::UnitOption> options;
    const char* designFromUnit;
    const char* designToUnit;
    const char* warningName;
    const char* warningText;
    const char* promptText;   // a label above the options, or nullptr
};

// `Form6` and `Form7`: one number converted by the selected fixed factor.
class UnitConverterForm : public Form {
    Q_OBJECT
public:
    explicit UnitConverterForm(const UnitWindow& window);
    void load() override;

private:
    void select(int option);
    void convert();
    void clearInputAndOutput();

    std::span<const units::UnitOption> options_;
    GreetingHeader* greeting_ = nullptr;
    QLabel* fromUnit_ = nullptr;
    QLabel* toUnit_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLabel* output_ = nullptr;
    int selected_ = 0;
};

}   // namespace tz
