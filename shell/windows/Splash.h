#pragma once
#include "common/Form.h"

class QLabel;

namespace tz {

// The start window: a progress bar that fills in 10,000 steps, then the main page.
class Splash : public Form {
    Q_OBJECT
public:
    Splash();
    void activated() override;

private:
    QLabel* bar_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* track_ = nullptr;
    bool started_ = false;
};

}   // namespace tz
