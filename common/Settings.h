#pragma once
// The per-user settings store, read with a default.
#include <QString>

namespace tz {

QString getSetting(const QString& application, const QString& section, const QString& key, const QString& fallback);
// False when the setting could not be stored; the window that asked tells the user.
bool saveSetting(const QString& application, const QString& section, const QString& key, const QString& value);

}   // namespace tz
