#pragma once
// A program group as a freedesktop menu folder: a directory entry that names it and a
// merge file that gathers its launchers into a submenu of the applications menu.
#include <QString>
#include <QStringList>

namespace kx {

struct MenuFolder {
    QString name;   // the group as typed ("Games/Demo App": a submenu in a submenu)
    QString icon;
    QStringList desktopIds;   // the launchers it holds
};

// The file names the folder's two files take: "kx-" and the group in small letters and
// digits, other characters as "-".
QString menuFolderId(const QString& group);
QString menuDirectoryText(const MenuFolder& folder);
QString menuMergeText(const MenuFolder& folder);
// The desktop file id of a launcher below an applications folder: its relative path with
// "/" turned into "-".
QString desktopFileId(const QString& applicationsFolder, const QString& launcher);

}   // namespace kx
