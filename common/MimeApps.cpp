/*
 * Reads desktop-entry style files as groups of key and value. handlerFor() on a type name collects
 * the default and added ids of every mimeapps.list in order, then the ids of entries listing the
 * type, and returns the first that no file removes and that is usable. The QMimeType overload asks
 * its name, aliases and ancestors in turn. Nothing is cached: every call reads the files again.
 */
#include "common/MimeApps.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace tz {
namespace {

using Group = QHash<QString, QString>;

// The groups of a desktop-entry style file, each as its keys and raw values.
QHash<QString, Group> readGroups(const QString& path)
{
    // A file that cannot be opened gives no groups. Keys before any header go under the empty
    // group name, and a repeated key keeps its last value.
    QHash<QString, Group> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return groups;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']'))
            group = line.mid(1, line.size() - 2);
        else if (const qsizetype eq = line.indexOf(u'='); eq > 0 && !line.startsWith(u'#'))
            groups[group].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return groups;
}

// "a;b;" gives "a" and "b"; empty parts are dropped.
QStringList entries(const QString& value) { return value.split(u';', Qt::SkipEmptyParts); }

bool runnable(const QString& program)
{
    // A name with a slash is checked as a path; a bare name is searched on PATH.
    if (program.contains(u'/')) return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

}   // namespace

MimeApps::Folders MimeApps::fromEnvironment()
{
    Folders f;
    f.config = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    f.data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // "GNOME:Unity" gives "gnome" and "unity".
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        f.desktops << d.toLower();
    return f;
}

QStringList MimeApps::listFiles() const
{
    // The order decides precedence: config folders before data folders, and within each folder the
    // desktop-specific files before the plain one.
    QStringList folders = f_.config;
    for (const QString& d : f_.data) folders << d + QStringLiteral("/applications");
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : f_.desktops) files << folder + u'/' + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

// An id names a file below an applications folder, a dash standing for a subfolder
// ("kde-okular.desktop" may be "kde/okular.desktop"); the first folder that has it wins.
QString MimeApps::entryPath(const QString& id) const
{
    for (const QString& d : f_.data) {
        const QString base = d + QStringLiteral("/applications/");
        QString name = id;
        if (QFileInfo::exists(base + name)) return base + name;
        // Dashes turn into slashes one at a time from the left and stay turned: "a-b-c.desktop"
        // tries "a-b-c.desktop", then "a/b-c.desktop", then "a/b/c.desktop".
        for (qsizetype dash = name.indexOf(u'-'); dash > 0; dash = name.indexOf(u'-', dash + 1)) {
            name[dash] = u'/';
            if (QFileInfo::exists(base + name)) return base + name;
        }
    }
    return {};
}

bool MimeApps::usable(const QString& id) const
{
    const QString path = entryPath(id);
    if (path.isEmpty()) return false;
    const Group entry = readGroups(path).value(QStringLiteral("Desktop Entry"));
    // A hidden entry counts as deleted, and an entry without Type counts as an application.
    if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true")) return false;
    if (entry.value(QStringLiteral("Type"), QStringLiteral("Application")) != QLatin1String("Application"))
        return false;
    const QString tryExec = entry.value(QStringLiteral("TryExec"));
    if (!tryExec.isEmpty() && !runnable(tryExec)) return false;
    // It must also have a command line to run or be D-Bus activatable.
    return !entry.value(QStringLiteral("Exec")).isEmpty() ||
           entry.value(QStringLiteral("DBusActivatable")) == QLatin1String("true");
}

QStringList MimeApps::listedFor(const QString& type) const
{
    QStringList ids;
    for (const QString& d : f_.data) {
        const QString base = d + QStringLiteral("/applications/");
        QDirIterator it(base, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const Group entry = readGroups(path).value(QStringLiteral("Desktop Entry"));
            // A path below a subfolder is turned back into an id, "kde/okular.desktop" into
            // "kde-okular.desktop", the form entryPath() undoes.
            if (entries(entry.value(QStringLiteral("MimeType"))).contains(type))
                ids << path.mid(base.size()).replace(u'/', u'-');
        }
    }
    return ids;
}

QString MimeApps::handlerFor(const QString& type) const
{
    QStringList chosen, removed;
    for (const QString& file : listFiles()) {
        const auto groups = readGroups(file);
        // Defaults come before added associations within a file, and earlier files before later
        // ones.
        chosen << entries(groups.value(QStringLiteral("Default Applications")).value(type))
               << entries(groups.value(QStringLiteral("Added Associations")).value(type));
        // An id removed in any file is excluded everywhere, its defaults included.
        removed << entries(groups.value(QStringLiteral("Removed Associations")).value(type));
    }
    // Listed entries come after every chosen id, so they only decide when no chosen one is usable.
    for (const QString& id : chosen + listedFor(type))
        if (!removed.contains(id) && usable(id)) return id;
    return {};
}

QString MimeApps::handlerFor(const QMimeType& type) const
{
    // The first type with a handler wins, so a C++ source without one falls through to plain text
    // among its ancestors.
    for (const QString& name : QStringList{type.name()} + type.aliases() + type.allAncestors())
        if (const QString id = handlerFor(name); !id.isEmpty()) return id;
    return {};
}

}   // namespace tz
