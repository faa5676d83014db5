/*
 * Builds the drive list from mounts read through QStorageInfo. userDrives puts root first, then
 * home, then the remaining mounts that pass isUserMount. Those are deduplicated by root and sorted
 * by path. Each one is labelled with its root and its volume name, or its device name when it has
 * none.
 */
#include "common/Volumes.h"

#include <QStorageInfo>

#include <algorithm>

namespace tz::files {
namespace {

bool isSystemType(const QByteArray& type)
{
    static const QList<QByteArray> system = {
        "proc",     "sysfs",       "cgroup",     "cgroup2",   "devpts",      "mqueue",          "debugfs",
        "tracefs",  "pstore",      "securityfs", "bpf",       "configfs",    "fusectl",         "hugetlbfs",
        "autofs",   "binfmt_misc", "nsfs",       "efivarfs",  "devtmpfs",    "tmpfs",           "ramfs",
        "squashfs", "rpc_pipefs",  "nfsd",       "selinuxfs", "fuse.portal", "fuse.gvfsd-fuse", "overlay"};
    return system.contains(type);
}

// Folders of the system itself; removable media under /run/media are the user's.
bool isSystemPlace(const QString& root)
{
    static const QStringList system = {"/boot", "/efi", "/proc", "/sys", "/dev", "/run", "/var", "/usr",
                                       "/snap", "/tmp", "/etc",  "/opt", "/srv", "/lib", "/bin", "/sbin"};
    if (root.startsWith(QLatin1String("/run/media/"))) return false;
    return std::any_of(system.begin(), system.end(),
                       [&](const QString& s) { return root == s || root.startsWith(s + u'/'); });
}

bool isHidden(const QString& root) { return root.contains(QLatin1String("/.")); }

bool isUserMount(const Mount& m)
{
    // Root is rejected here because userDrives always adds it first. System types, hidden folders
    // and system places are turned away before the positive checks.
    if (m.root == QLatin1String("/") || isSystemType(m.type) || isHidden(m.root) || isSystemPlace(m.root)) return false;
    const bool removableOrMounted = m.root.startsWith(QLatin1String("/media/")) ||
                                    m.root.startsWith(QLatin1String("/run/media/")) ||
                                    m.root.startsWith(QLatin1String("/mnt/"));
    // Besides the usual mount folders, any mount backed by a /dev device counts, such as a data
    // disk at /data from /dev/sdb1.
    return removableOrMounted || m.device.startsWith("/dev/");
}

QString labelOf(const Mount& m)
{
    // Without a volume name, the device's last path part stands in: '/dev/sdb1' gives 'sdb1', so
    // the label reads '/data  [sdb1]'.
    const QString label =
        m.name.isEmpty() ? QString::fromLocal8Bit(m.device.mid(m.device.lastIndexOf('/') + 1)) : m.name;
    return label.isEmpty() ? m.root : m.root + QStringLiteral("  [") + label + u']';
}

}   // namespace

QList<Drive> userDrives(const QList<Mount>& mounts, const QString& home)
{
    QList<Drive> others;
    for (const Mount& m : mounts) {
        // Home is skipped because it gets its own entry, and a root already taken keeps its first
        // mount.
        const bool listed = m.root == home ||
                            std::any_of(others.begin(), others.end(), [&](const Drive& d) { return d.root == m.root; });
        if (!listed && isUserMount(m)) others << Drive{m.root, labelOf(m)};
    }
    std::sort(others.begin(), others.end(), [](const Drive& a, const Drive& b) { return a.root < b.root; });
    QList<Drive> drives{{QStringLiteral("/"), QStringLiteral("/")}};
    if (!home.isEmpty() && home != QLatin1String("/")) drives << Drive{home, home + QStringLiteral("  [Home]")};
    return drives + others;
}

QList<Mount> mountedFileSystems()
{
    QList<Mount> mounts;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) mounts << Mount{v.rootPath(), v.fileSystemType(), v.device(), v.name()};
    return mounts;
}

}   // namespace tz::files
