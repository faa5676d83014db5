#pragma once
// Shortcuts as freedesktop launchers (".desktop" files) and their command lines.
#include "SetupServices.h"

#include <QString>
#include <QStringList>

namespace kx {

struct Launcher {
    QString target;
    QString description;
    QString arguments;
    QString workingFolder;
    QString icon;
    int iconIndex = 0;
    WindowMode mode = WindowMode::Normal;
    QString name;   // shown in the menu
    QStringList mimeTypes;
    bool hidden = false;   // kept out of the menu (association handlers)
    QString categories;    // the menu categories, ";"-terminated
};

// The launcher's window, for programs that read it: desktop entries have no key of their own.
inline constexpr const char* kWindowModeKey = "X-KX-WindowMode";

// A shortcut path as the script writes it, with ".lnk" turned into ".desktop".
QString launcherPath(const QString& shortcutPath);
QString launcherText(const Launcher& launcher);
bool writeLauncher(const QString& path, const Launcher& launcher);
// A small new file written in one go; errno tells why when it fails.
bool writeSmallFile(const QString& path, const QByteArray& bytes);

// The program and arguments of a launcher's Exec line, field codes dropped; empty when
// the file holds no Exec line.
QStringList launcherCommand(const QString& path);

}   // namespace kx
