#pragma once
// The band that greets the user by the session user name, in two variants: full
// ("Hi!", name, "Time :", a clock ticking every millisecond, today's date) and name
// only. Each window keeps its own control names and places.
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

class QLabel;

namespace tz {

class Form;
class Timer;

struct GreetingControl {
    QString name;
    QRect place;   // twips
};

struct GreetingLayout {
    GreetingControl hi;
    GreetingControl user;
    // Full variant only; leave empty for the name-only variant.
    GreetingControl timeCaption = {};
    GreetingControl time = {};
    GreetingControl date = {};
    QString timerName = {};
};

class GreetingHeader : public QObject {
    Q_OBJECT
public:
    // Creates the controls on the form. Call load() from the form's load step.
    GreetingHeader(Form* form, const GreetingLayout& layout);

    void load();

    QLabel* hiLabel() const { return hi_; }
    QLabel* userLabel() const { return user_; }
    QLabel* timeCaptionLabel() const { return timeCaption_; }
    QLabel* timeLabel() const { return time_; }
    QLabel* dateLabel() const { return date_; }

private:
    void showName(const QString& name);
    void showTime();

    QFont nameFont_;

    QLabel* hi_ = nullptr;
    QLabel* user_ = nullptr;
    QLabel* timeCaption_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* date_ = nullptr;
    Timer* timer_ = nullptr;
};

}   // namespace tz
