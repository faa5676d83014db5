#pragma once
// Which installed application opens a type of file, as the freedesktop.org MIME
// applications rules decide: the defaults and added associations of the mimeapps.list
// files (the desktop's own first), then the applications whose desktop entries list the
// type, less the removed associations; a type that has none asks the types it derives
// from (a C++ source is also plain text).
#include <QMimeType>
#include <QString>
#include <QStringList>

namespace tz {

class MimeApps {
public:
    struct Folders {
        QStringList config;     // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS
        QStringList data;       // $XDG_DATA_HOME, then $XDG_DATA_DIRS
        QStringList desktops;   // $XDG_CURRENT_DESKTOP, lower case
    };
    static Folders fromEnvironment();

    explicit MimeApps(Folders folders) : f_(std::move(folders)) {}
    // The desktop entry (its id, "org.gnome.eog.desktop") of an application that opens
    // TYPE; empty when none is installed.
    QString handlerFor(const QMimeType& type) const;
    QString handlerFor(const QString& typeName) const;

private:
    QStringList listFiles() const;
    QString entryPath(const QString& id) const;
    bool usable(const QString& id) const;
    QStringList listedFor(const QString& type) const;

    Folders f_;
};

}   // namespace tz
