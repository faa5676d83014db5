#include "common/Trash.h"

#include "common/Clock.h"
#include "common/PosixFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace tz::files {
namespace {

struct TrashPlace {
    QString folder;   // holds files/ and info/
    QString topDir;   // the volume's top folder, which the recorded path is relative to; empty: absolute
};

bool lstatOf(const QString& path, struct stat& st) { return ::lstat(native(path).constData(), &st) == 0; }

Result noTrash() { return Result::refused(EXDEV, QStringLiteral("There is no Trash on the disk that holds it")); }

// A folder of the user's own, made when missing; never a link or a stranger's folder in its place.
bool ownFolder(const QString& path)
{
    ::mkdir(native(path).constData(), 0700);
    struct stat st;
    return lstatOf(path, st) && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// The device of PATH, or of the nearest folder above it that exists.
dev_t deviceOf(QString path)
{
    struct stat st {};
    while (!lstatOf(path, st) && path != QLatin1String("/")) path = QFileInfo(path).path();
    return st.st_dev;
}

// The top folder of the file system that holds ABSOLUTE (on device DEV).
QString topDirOf(QString absolute, dev_t dev)
{
    for (;;) {
        const QString parent = QFileInfo(absolute).path();
        struct stat st;
        if (absolute == QLatin1String("/") || !lstatOf(parent, st) || st.st_dev != dev) return absolute;
        absolute = parent;
    }
}

// An administrator's $topdir/.Trash (a sticky folder, not a link) holds a folder per
// user; without one the user's own $topdir/.Trash-$uid serves.
std::optional<TrashPlace> volumeTrash(const QString& top)
{
    const QString uid = QString::number(::getuid());
    const QString shared = joinPath(top, QStringLiteral(".Trash"));
    struct stat st;
    if (lstatOf(shared, st) && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) && ownFolder(shared + u'/' + uid))
        return TrashPlace{shared + u'/' + uid, top};
    const QString own = joinPath(top, QStringLiteral(".Trash-") + uid);
    if (ownFolder(own)) return TrashPlace{own, top};
    return std::nullopt;
}

std::optional<TrashPlace> trashFor(const QString& absolute, dev_t device)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    std::optional<TrashPlace> place;
    if (deviceOf(dataHome) == device) {
        if (QDir().mkpath(dataHome) && ownFolder(dataHome + QStringLiteral("/Trash")))
            place = TrashPlace{dataHome + QStringLiteral("/Trash"), {}};
    } else {
        place = volumeTrash(topDirOf(absolute, device));
    }
    if (place && ownFolder(place->folder + QStringLiteral("/files")) &&
        ownFolder(place->folder + QStringLiteral("/info")))
        return place;
    return std::nullopt;
}

QByteArray information(const TrashPlace& place, const QString& absolute)
{
    QString recorded = absolute;
    if (!place.topDir.isEmpty())
        recorded = absolute.mid(place.topDir == QLatin1String("/") ? 1 : place.topDir.size() + 1);
    return "[Trash Info]\nPath=" + QUrl::toPercentEncoding(recorded, "/") +
           "\nDeletionDate=" + now().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + '\n';
}

// Takes a name in the trash by making its information file with O_EXCL, so that two
// items of the same name trashed at once never take the same place.
std::optional<QString> reserveName(const QString& trash, const QString& base, const QByteArray& info, Result& error)
{
    for (int n = 1; n < 100000; ++n) {
        const QString name = n == 1 ? base : base + u'.' + QString::number(n);
        struct stat st;
        if (lstatOf(trash + QStringLiteral("/files/") + name, st)) continue;
        const QByteArray infoPath = native(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        Fd fd(::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.fd < 0 && errno == EEXIST) continue;
        if (fd.fd >= 0 && writeAll(fd.fd, info.constData(), size_t(info.size()))) return name;
        error = Result::fromErrno(errno);
        if (fd.fd >= 0) ::unlink(infoPath.constData());
        return std::nullopt;
    }
    error = Result::fromErrno(EEXIST);
    return std::nullopt;
}

}   // namespace

Result moveToTrash(const QString& path, QString* trashed)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    struct stat item;
    if (!lstatOf(absolute, item)) return Result::fromErrno(errno);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (absolute == QLatin1String("/") || (dataHome + u'/').startsWith(absolute + u'/'))
        return Result::refused(EINVAL, QStringLiteral("It holds the Trash itself"));
    const std::optional<TrashPlace> place = trashFor(absolute, item.st_dev);
    if (!place) return noTrash();
    Result error;
    const auto name = reserveName(place->folder, QFileInfo(absolute).fileName(), information(*place, absolute), error);
    if (!name) return error;
    const QString target = place->folder + QStringLiteral("/files/") + *name;
    if (::rename(native(absolute).constData(), native(target).constData()) != 0) {
        const int failure = errno;
        ::unlink(native(place->folder + QStringLiteral("/info/") + *name + QStringLiteral(".trashinfo")).constData());
        return failure == EXDEV ? noTrash() : Result::fromErrno(failure);
    }
    if (trashed) *trashed = target;
    return Result::success();
}

}   // namespace tz::files
