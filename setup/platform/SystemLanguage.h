#pragma once
// The system's default language as a Windows language identifier, taken from the
// POSIX locale (LC_ALL, LC_MESSAGES, LANG in that order of precedence).
#include <QString>

namespace kx {

// The identifier for a locale name such as "fr_CA.UTF-8"; the region is not looked at,
// so every French locale gives French (1036). 0 for a language the setup does not know.
int windowsLanguageId(const QString& locale);

QString systemLocaleName();
inline int systemLanguageId() { return windowsLanguageId(systemLocaleName()); }

}   // namespace kx
