#pragma once
// The places a drive list offers: the root folder, the home folder, and the mounted file
// systems a user knows as disks of their own (removable media, data disks, network
// shares under /media or /mnt), without the system's own mounts (proc, sys, cgroups,
// memory file systems, boot partitions, snap images).
#include <QByteArray>
#include <QList>
#include <QString>

namespace tz::files {

struct Mount {
    QString root;
    QByteArray type;     // "ext4", "tmpfs", ...
    QByteArray device;   // "/dev/sdb1", "tmpfs", "server:/share", ...
    QString name;        // the volume's label, when it has one
};

struct Drive {
    QString root;
    QString label;   // what the list shows
};

// Root first, then home, then the others by path.
QList<Drive> userDrives(const QList<Mount>& mounts, const QString& home);
// The mounts of this system, as QStorageInfo reads them.
QList<Mount> mountedFileSystems();

}   // namespace tz::files
