#include "quiz/windows/QuizLock.h"

#include <QWidget>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/Session.h"

namespace tz::quiz {

void lockQuizEntries(Lock lock)
{
    if (lock == Lock::None) return;
    // The main page builds its entries disabled from this flag if it is ever built again.
    if (lock == Lock::Both) session().quizLocked = true;
    Form* mainPage = Forms::find(QStringLiteral("Login"));
    if (!mainPage) return;
    if (QWidget* label = mainPage->findChild<QWidget*>(QStringLiteral("Quizsho"))) label->setEnabled(false);
    if (lock != Lock::Both) return;
    if (QWidget* picture = mainPage->findChild<QWidget*>(QStringLiteral("Image12"))) picture->setEnabled(false);
}

void returnToMainPage(Lock lock)
{
    Forms::show(QStringLiteral("Login"));
    lockQuizEntries(lock);
}

}   // namespace tz::quiz
