/*
 * Passes a made-up mount table to userDrives and checks which roots it offers, in what order, and
 * how it labels them.
 */
#include <gtest/gtest.h>

#include "common/Volumes.h"

using tz::files::Mount;

TEST(Volumes, TheDriveListOffersTheUsersPlacesAndNoSystemMounts)
{
    // Each row gives mount point, file system type, device and label. The pseudo, temporary, snap,
    // portal and single-file mounts, the EFI partition and the repeated /data must all be left
    // out.
    const QList<Mount> mounts = {
        {"/", "ext4", "/dev/sda2", ""},
        {"/proc", "proc", "proc", ""},
        {"/sys/fs/cgroup", "cgroup2", "cgroup2", ""},
        {"/dev/shm", "tmpfs", "tmpfs", ""},
        {"/run/user/1000", "tmpfs", "tmpfs", ""},
        {"/tmp", "tmpfs", "tmpfs", ""},
        {"/boot/efi", "vfat", "/dev/sda1", "EFI"},
        {"/snap/core/123", "squashfs", "/dev/loop0", ""},
        {"/etc/hosts", "ext4", "/dev/sda2", ""},   // a container's bind mount of one file
        {"/home", "ext4", "/dev/sda3", ""},
        {"/home/ada", "ext4", "/dev/sda3", ""},
        {"/home/ada/.cache/doc", "fuse.portal", "portal", ""},
        {"/media/ada/STICK", "vfat", "/dev/sdb1", "STICK"},
        {"/run/media/ada/Photos", "exfat", "/dev/sdc1", "Photos"},
        {"/mnt/share", "cifs", "//server/share", ""},
        {"/data", "xfs", "/dev/nvme0n1p1", ""},
        {"/data", "xfs", "/dev/nvme0n1p1", ""},   // listed twice by the system
    };
    QStringList shown;
    for (const tz::files::Drive& d : tz::files::userDrives(mounts, "/home/ada")) shown << d.root + " = " + d.label;
    // The root comes first and the home folder second, then the rest by path. The bracket holds
    // the label when there is one, else the last part of the device, as share from //server/share.
    EXPECT_EQ(shown, QStringList({"/ = /", "/home/ada = /home/ada  [Home]", "/data = /data  [nvme0n1p1]",
                                  "/home = /home  [sda3]", "/media/ada/STICK = /media/ada/STICK  [STICK]",
                                  "/mnt/share = /mnt/share  [share]",
                                  "/run/media/ada/Photos = /run/media/ada/Photos  [Photos]"}));
}
