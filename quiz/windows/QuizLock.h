#pragma once
#include "quiz/QuestionBank.h"

namespace tz::quiz {

// Shows the main page and disables its quiz entries as far as `lock` says, for the
// rest of the run of the program.
void returnToMainPage(Lock lock);

}   // namespace tz::quiz
