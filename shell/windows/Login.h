#pragma once
#include "common/Form.h"

#include <QHash>

class QLabel;
class QLineEdit;

namespace tz {

class ShapeControl;

// The main page: banner, clock, date, running time, the user's name and the entries
// that open every group and applet. Loaded once; closing it ends the program.
class Login : public Form {
    Q_OBJECT
public:
    Login();
    ~Login() override;
    void load() override;
    void unload() override;
    void activated() override;

private:
    void buildBanner();
    void buildEntries();
    void placeBannerLine();
    void keepCaptionsApart();
    void fitRunningTime();
    void showClock();
    void countRunningTime();

    // The captions, pictures and exit button by design name, for the entry table.
    QHash<QString, QWidget*> entries_;
    ShapeControl* panel_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* openedAt_ = nullptr;
    QLabel* clock_ = nullptr;
    QLabel* runningTime_ = nullptr;
    QLineEdit* userName_ = nullptr;
};

}   // namespace tz
