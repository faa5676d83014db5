/*
 * Reads and writes string settings under application/section/key paths and opens a new QSettings
 * for each call. The store is an INI file in TZ_DATA_DIR when that variable is set, and the
 * per-user store otherwise.
 */
#include "common/Settings.h"

#include <QDir>
#include <QSettings>
#include <memory>

namespace tz {
namespace {
// Kept beside the data files, so tests that set TZ_DATA_DIR never touch the user's own.
QString settingsFile()
{
    const QString dir = qEnvironmentVariable("TZ_DATA_DIR");
    if (dir.isEmpty()) return {};
    return QDir(dir).filePath(QStringLiteral("settings.ini"));
}

QSettings* open()
{
    const QString file = settingsFile();
    if (file.isEmpty()) return new QSettings(QStringLiteral("talvane-zuvazeza"), QStringLiteral("settings"));
    return new QSettings(file, QSettings::IniFormat);
}

QString keyOf(const QString& application, const QString& section, const QString& key)
{
    return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
}
}   // namespace

QString getSetting(const QString& application, const QString& section, const QString& key, const QString& fallback)
{
    std::unique_ptr<QSettings> s(open());
    return s->value(keyOf(application, section, key), fallback).toString();
}

bool saveSetting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    std::unique_ptr<QSettings> s(open());
    s->setValue(keyOf(application, section, key), value);
    // sync writes at once, so status reports whether storing worked before the object goes away.
    s->sync();
    return s->status() == QSettings::NoError;
}

}   // namespace tz
