#pragma once
#include "common/Form.h"

class QLabel;
class QLineEdit;

namespace tz {

// The main page: banner, clock, date, running time, the user's name and the entries
// that open every group and applet. Loaded once; closing it ends the program.
class Login : public Form {
    Q_OBJECT
public:
    Login();
    ~Login() override;
    void load() override;
    void unload() override;

private:
    void buildBanner();
    void buildEntries();
    void placeBannerLine();
    void keepCaptionsApart();
    void fitRunningTime();
    void showClock();
    void countRunningTime();

    QLabel* clock_ = nullptr;
    QLabel* runningTime_ = nullptr;
    QLineEdit* userName_ = nullptr;
};

}   // namespace tz
