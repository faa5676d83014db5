#pragma once
// Everything a window test needs, installed for the life of one object: scripted
// dialogs, fake clock, random and shell, a fresh data folder, timers that tick only
// when told, English (United States) number and time texts, and an End that only
// records, and beeps that are counted, not heard. On destruction every window goes and
// all window state is forgotten.
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "common/testkit/Fakes.h"

class QObject;
class QWidget;

namespace tz {
class Form;
}

namespace tz::testkit {

class TestSession {
public:
    // The data folder is `dataFolder` when given (created when missing and kept), else a
    // fresh temporary folder.
    explicit TestSession(const QString& dataFolder = {});
    ~TestSession();
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    ScriptedDialogs dialogs;
    FakeClock clock;
    ScriptedRandom random;
    RecordingShell shell;
    FakeSystemFacts system;
    int endCount = 0;
    int beeps = 0;

    QString dataFolder() const { return dataFolder_; }

    // Shows a window (loading it) and lets deferred work run.
    Form* open(const QString& form);
    // The control of a window by design name ("txtInput", "tile(5)"); nullptr if none.
    static QObject* control(const QString& form, const QString& name);
    template <class T>
    static T* get(const QString& form, const QString& name)
    {
        return qobject_cast<T*>(control(form, name));
    }
    // Runs posted events and deferred deletions, as the event loop would between events.
    static void settle();

private:
    std::optional<QTemporaryDir> freshDir_;
    QString dataFolder_;
    QByteArray oldDataDir_;
};

// The visible text of a control: label, button, text box, combo, frame, list box (its
// current item), action, window (its caption); nothing for a control without text.
std::optional<QString> textIfAny(const QObject* control);
// The same, empty for a control without text.
QString controlText(const QObject* control);
// Presses a control as a mouse click would: buttons, clickable labels, menu actions.
// False when it cannot be pressed (hidden, disabled, not a pressable kind).
bool clickControl(QObject* control);

}   // namespace tz::testkit
