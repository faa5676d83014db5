/*
 * Reads the Login form's Text1 box on each call; no loaded form or no box gives an empty string.
 */
#include "shell/SessionUser.h"

#include <QLineEdit>

#include "common/Form.h"
#include "common/Forms.h"

namespace tz {

QString sessionUserName()
{
    const Form* mainPage = Forms::find(QStringLiteral("Login"));
    const auto* box = mainPage ? mainPage->findChild<QLineEdit*>(QStringLiteral("Text1")) : nullptr;
    return box ? box->text() : QString();
}

} // namespace tz
