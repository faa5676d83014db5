/*
 * Declares the calculator form: it owns a SimpleCalculator2Engine and the readout label, and
 * routes each key through press.
 */
#pragma once
#include "calculators/SimpleCalculator2Engine.h"
#include "common/Form.h"

class QLabel;

namespace tz {

// `Calculator`: the small four-function calculator.
class SimpleCalculator2Form : public Form {
    Q_OBJECT
public:
    SimpleCalculator2Form();
    void load() override;

private:
    void press(SimpleCalculator2Engine::Key key);

    SimpleCalculator2Engine engine_;
    QLabel* readout_ = nullptr;
};

}   // namespace tz
