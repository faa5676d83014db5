#pragma once
// The per-user settings store, read with a default.
#include <QString>

namespace tz {

QString getSetting(const QString& application, const QString& section, const QString& key,
                   const QString& fallback);
void saveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

} // namespace tz
