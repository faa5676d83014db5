#pragma once
// What the windows of one run share: who is using the program and what the quiz has
// locked. The main page owns the name; every other window only reads it.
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
};

Session& session();
// Tests: a fresh session.
void resetSession();

inline QString sessionUserName() { return session().userName; }

}   // namespace tz
