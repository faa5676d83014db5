#pragma once
#include "common/Form.h"

class QLabel;

namespace tz {

class Timer;

// `MemoryStatusXP`: memory figures every second, and once the network, folders,
// names and screen size.
class SystemInfoForm : public Form {
    Q_OBJECT
public:
    SystemInfoForm();
    void load() override;

private:
    void fillOnce();
    void startSystemInfoTool();

    QLabel* heading_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* network_ = nullptr;
    QLabel* memory_ = nullptr;
    Timer* once_ = nullptr;
    QWidget* panel_ = nullptr;
};

}   // namespace tz
