#pragma once
#include "common/Form.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tz {

class Timer;

// `MemoryStatusXP`: memory figures every second, and once the network, folders,
// names and screen size.
class SystemInfoForm : public Form {
    Q_OBJECT
public:
    SystemInfoForm();
    void load() override;
    void activated() override;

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
    QPushButton* xpTool_ = nullptr;
    QPushButton* vistaTool_ = nullptr;
    QList<QLineEdit*> facts_;   // in the order of the fact rows
};

}   // namespace tz
