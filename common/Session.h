#pragma once
// What the windows of one run share: who is using the program, what the quiz has
// locked and what a choice window asked of the window it opens. The main page owns the
// name and the running time; every other window only reads them. A window reads its
// part of the session when it is shown, so none reaches into another's controls.
#include <QString>

namespace tz {

struct Session {
    // The main page's user name as it reads right now; empty while the main page is
    // not loaded.
    QString userName;
    // Seconds the main page has been open, as its running-time label counts them.
    long long runningSeconds = 0;
    // Set by a quiz result; the main page's quiz entries stay disabled for the run.
    bool quizLocked = false;
    // Set by a quiz exit that locks the quiz caption alone, for the run.
    bool quizCaptionLocked = false;
    // The operating system picked in the system-information choice window: the system
    // information window shows that system's tool button when it is next shown.
    enum class System { Unchosen, XpOrOther, Vista };
    System chosenSystem = System::Unchosen;
};

Session& session();
// Tests: a fresh session.
void resetSession();

inline QString sessionUserName() { return session().userName; }

}   // namespace tz
