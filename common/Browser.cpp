#include "common/Browser.h"

#include "common/Dialogs.h"
#include "common/Shell.h"

namespace tz {

void openInBrowser(QWidget*, const QString& target)
{
    // The desktop's answer is not examined: a target that cannot be opened (no browser,
    // no network, a missing folder) says nothing.
    shellOpen(target);
}

void webSiteLink(QWidget* owner, const QString& address)
{
    if (msgBox(QStringLiteral("Is your Internet working?"), Buttons::YesNo, Icon::Question,
               QStringLiteral("Question")) == Answer::Yes)
        openInBrowser(owner, address);
}

}   // namespace tz
