#pragma once
// HOME and the XDG data and configuration folders pointed at a fresh folder for the life
// of a test, so that what it trashes, and the folders windows start in, are its own.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <utility>

namespace tz::testkit {

class PrivateHome {
public:
    PrivateHome()
    {
        set("HOME", dir_.path());
        set("XDG_DATA_HOME", dir_.path() + QStringLiteral("/.local/share"));
        set("XDG_CONFIG_HOME", dir_.path() + QStringLiteral("/.config"));
    }
    ~PrivateHome()
    {
        for (const auto& [name, value] : saved_) value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;
    QString path() const { return dir_.path(); }

private:
    void set(const char* name, const QString& value)
    {
        saved_.append({name, qgetenv(name)});
        qputenv(name, QFile::encodeName(value));
    }

    QTemporaryDir dir_;
    QList<std::pair<const char*, QByteArray>> saved_;
};

}   // namespace tz::testkit
