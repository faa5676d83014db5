#pragma once
#include <QString>

namespace tz {

// The session user name: the main page's name box as it reads right now; empty when
// the main page is not loaded.
QString sessionUserName();

} // namespace tz
