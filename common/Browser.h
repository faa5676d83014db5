#pragma once
// Web links as the windows offer them.
#include <QString>

class QWidget;

namespace tz {

// Hands the target (web or mail address, folder, file) to the desktop; what the
// desktop then does is not reported.
void openInBrowser(QWidget* owner, const QString& target);
// "Is your Internet working?"; on Yes the address opens in the browser.
void webSiteLink(QWidget* owner, const QString& address);

}   // namespace tz
