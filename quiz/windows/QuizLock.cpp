#include "quiz/windows/QuizLock.h"

#include "common/Forms.h"
#include "common/Session.h"

namespace tz::quiz {

void returnToMainPage(Lock lock)
{
    // The main page disables its quiz entries from these flags each time it is shown.
    if (lock == Lock::Both) session().quizLocked = true;
    if (lock == Lock::Label) session().quizCaptionLocked = true;
    Forms::show(QStringLiteral("Login"));
}

}   // namespace tz::quiz
