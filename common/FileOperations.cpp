/*
 * Implements file operations on POSIX calls: paths become native bytes, and every failure comes
 * back as a Result carrying an errno value and its text. A copy is written to a temporary file
 * made with mkstemp in the target's folder. It is checked by size and, up to verifyContentLimit,
 * by rereading both files, and only then renamed onto the target. A move is such a copy followed
 * by unlinking the source. Renames stay within one folder and prefer renameat2 with
 * RENAME_NOREPLACE, falling back to an existence check and plain rename. Listings read a folder
 * once, filter by entry type and Pattern, and sort the raw names before decoding them.
 */
#include "common/FileOperations.h"

#include "common/PosixFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <stdio.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tz::files {
namespace {

// stat follows symbolic links, so a link reports on what it points to; exists() uses lstat instead
// and sees the link itself.
bool statOf(const QString& path, struct stat& st) { return ::stat(native(path).constData(), &st) == 0; }

ssize_t readSome(int fd, char* data, size_t size)
{
    for (;;) {
        const ssize_t n = ::read(fd, data, size);
        // Retries only when a signal interrupted the read; 0 means end of file, and a negative
        // value leaves errno set for the caller.
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Reads both files to the end and compares them.
bool sameContent(int a, int b)
{
    // Both descriptors are rewound first, since copyFile calls this with both of them at their
    // ends after writing.
    if (::lseek(a, 0, SEEK_SET) < 0 || ::lseek(b, 0, SEEK_SET) < 0) return false;
    std::vector<char> bufA(1 << 16), bufB(1 << 16);
    for (;;) {
        const ssize_t na = readSome(a, bufA.data(), bufA.size());
        if (na < 0) return false;
        ssize_t nb = 0;
        // B is read until it holds as many bytes as A gave this round, so short reads on either
        // side line up; B ending early counts as a difference.
        while (nb < na) {
            const ssize_t n = readSome(b, bufB.data() + nb, size_t(na - nb));
            if (n <= 0) return false;
            nb += n;
        }
        // A is at its end: the files match only if B has nothing more either.
        if (na == 0) {
            char extra;
            return readSome(b, &extra, 1) == 0;
        }
        if (std::memcmp(bufA.data(), bufB.data(), size_t(na)) != 0) return false;
    }
}

Result refusedSame() { return Result::refused(EINVAL, QStringLiteral("Source and destination are the same file")); }

bool hasSeparator(const QString& name) { return name.contains(QLatin1Char('/')); }

Result renameWithin(const QString& path, const QString& newName)
{
    // "." and ".." would name the folder itself or its parent, not a new name beside the entry.
    if (newName.isEmpty() || newName == QLatin1String(".") || newName == QLatin1String(".."))
        return Result::refused(EINVAL, QStringLiteral("Invalid name"));
    if (hasSeparator(newName)) return Result::refused(EINVAL, QStringLiteral("A name holds no separator"));
    if (!exists(path)) return Result::fromErrno(ENOENT);
    // pathSection keeps the trailing separator, so "/a/b.txt" renamed to "c.txt" targets
    // "/a/c.txt".
    const QString target = pathSection(path).folder + newName;
    // The same object under the same name succeeds without touching the disk; another name for the
    // same object goes on to the rename.
    if (sameFile(path, target) && pathSection(path).name == newName) return Result::success();
    // link() refuses an existing target for files; a folder goes through renameat2's no-replace.
    if (::renameat2(AT_FDCWD, native(path).constData(), AT_FDCWD, native(target).constData(), RENAME_NOREPLACE) == 0)
        return Result::success();
    // EINVAL or ENOSYS means no-replace is not supported here; any other errno is final.
    if (errno != EINVAL && errno != ENOSYS) return Result::fromErrno(errno);
    // The fallback looks for the target itself, because a plain rename would replace it.
    if (exists(target)) return Result::fromErrno(EEXIST);
    if (::rename(native(path).constData(), native(target).constData()) != 0) return Result::fromErrno(errno);
    return Result::success();
}

bool lessBytes(const std::string& a, const std::string& b)
{
    // strcasecmp orders case-blind, and raw byte order breaks ties so names differing only in case
    // keep a fixed order: "a" < "B" < "b".
    const int c = ::strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}

// Names of the visible entries of FOLDER: files when wantFolders is false, else folders.
QStringList listEntries(const QString& folder, bool wantFolders, const Pattern* pattern)
{
    const QByteArray dirPath = native(folder);
    DIR* dir = ::opendir(dirPath.constData());
    // A missing or unreadable folder yields an empty list, the same as an empty folder.
    if (!dir) return {};
    std::vector<std::string> names;
    const int dirFd = ::dirfd(dir);
    while (dirent* e = ::readdir(dir)) {
        // Skips dot files, and with them "." and "..".
        if (e->d_name[0] == '.') continue;
        bool folderEntry = e->d_type == DT_DIR;
        // For links and for entries whose type the file system does not report, fstatat relative
        // to the open folder finds the real type, following links.
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(dirFd, e->d_name, &st, 0) != 0) {
                if (wantFolders) continue;   // a dangling link is still listed as a file
                folderEntry = false;
            } else {
                folderEntry = S_ISDIR(st.st_mode);
            }
        }
        if (folderEntry != wantFolders) continue;
        if (pattern && !pattern->matches(e->d_name)) continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    // Sorting the raw bytes before decoding keeps the order independent of how names decode.
    std::sort(names.begin(), names.end(), lessBytes);
    QStringList out;
    out.reserve(qsizetype(names.size()));
    // fromRawData wraps the string's bytes without copying; decodeName builds its QString from
    // them while n is still alive.
    for (const std::string& n : names) out << QFile::decodeName(QByteArray::fromRawData(n.data(), qsizetype(n.size())));
    return out;
}

}   // namespace

Result Result::fromErrno(int number)
{
    // Zero would read as success, so an errno that was never set reports as EIO.
    if (number == 0) number = EIO;
    return {number, QString::fromLocal8Bit(::strerror(number))};
}

PathSection pathSection(const QString& path)
{
    // With no separator cut is -1, giving an empty folder and the whole path as the name; "/x"
    // gives folder "/" and name "x".
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(cut + 1), path.mid(cut + 1)};
}

QString explorerPath(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

QString joinPath(const QString& folder, const QString& name)
{
    // "/" and "x" give "/x"; "/a" and "x" give "/a/x".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool sameFile(const QString& a, const QString& b)
{
    struct stat sa, sb;
    // Equal device and inode mean one object. When either stat fails, for example because the
    // target does not exist yet, the cleaned absolute paths are compared instead.
    if (statOf(a, sa) && statOf(b, sb)) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool sameFolder(const QString& a, const QString& b) { return sameFile(a, b); }

bool exists(const QString& path)
{
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
}

bool isFolder(const QString& path)
{
    struct stat st;
    return statOf(path, st) && S_ISDIR(st.st_mode);
}

Result copyFile(const QString& source, const QString& target, bool overwrite)
{
    // Checked before anything is opened, so a copy never truncates its own source.
    if (sameFile(source, target)) return refusedSame();
    struct stat st;
    Fd in(::open(native(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0) return Result::fromErrno(errno);
    if (::fstat(in.fd, &st) != 0) return Result::fromErrno(errno);
    if (S_ISDIR(st.st_mode)) return Result::fromErrno(EISDIR);
    if (isFolder(target)) return Result::fromErrno(EISDIR);
    if (!overwrite && exists(target)) return Result::fromErrno(EEXIST);

    // The temporary file sits in the target's folder so the final rename stays within one file
    // system; mkstemp fills in the X's and creates the file exclusively.
    QByteArray temp = native(pathSection(QFileInfo(target).absoluteFilePath()).folder) + ".tz-copy-XXXXXX";
    Fd out(::mkstemp(temp.data()));
    if (out.fd < 0) return Result::fromErrno(errno);
    // Every failure after this point removes the temporary file and leaves the target as it was.
    auto fail = [&](int number) {
        ::unlink(temp.constData());
        return Result::fromErrno(number);
    };
    std::vector<char> buffer(1 << 16);
    qint64 copied = 0;
    for (;;) {
        const ssize_t n = readSome(in.fd, buffer.data(), buffer.size());
        if (n < 0) return fail(errno);
        if (n == 0) break;
        if (!writeAll(out.fd, buffer.data(), size_t(n))) return fail(errno);
        copied += n;
    }
    // EINVAL means the file does not support syncing, which is not taken as a failure.
    if (::fsync(out.fd) != 0 && errno != EINVAL) return fail(errno);
    struct stat written;
    if (::fstat(out.fd, &written) != 0) return fail(errno);
    // Both the count of bytes written and the size on disk must equal the source's size, so a
    // source that grew or shrank during the copy fails with EIO.
    if (copied != st.st_size || written.st_size != st.st_size) return fail(EIO);
    // Content is reread and compared only up to verifyContentLimit bytes; larger files rest on the
    // size checks.
    if (st.st_size <= verifyContentLimit && !sameContent(in.fd, out.fd)) return fail(EIO);
    ::fchmod(out.fd, st.st_mode & 07777);
    // Errors from close count as failures, since close can report writes that did not complete.
    if (::close(out.release()) != 0) return fail(errno);
    // The check above and the rename below leave a short window; no-replace closes it.
    const int flags = overwrite ? 0 : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, native(target).constData(), flags) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return fail(errno);
        if (!overwrite && exists(target)) return fail(EEXIST);
        // Same fallback as renameWithin: where no-replace is unsupported, look for the target
        // first, then rename plainly.
        if (::rename(temp.constData(), native(target).constData()) != 0) return fail(errno);
    }
    return Result::success();
}

Result moveFile(const QString& source, const QString& target, bool overwrite)
{
    if (sameFile(source, target)) return refusedSame();
    // The copy is verified before the source is removed; a failed copy returns with the source
    // untouched.
    const Result copied = copyFile(source, target, overwrite);
    if (!copied.ok()) return copied;
    // The copy could have been replaced by the source itself in between.
    if (sameFile(source, target)) return refusedSame();
    // If unlink fails, the verified copy stays and both files exist.
    if (::unlink(native(source).constData()) != 0) return Result::fromErrno(errno);
    return Result::success();
}

Result renameFile(const QString& path, const QString& newName)
{
    // Folders are refused here; renameFolder handles them and strips their trailing separators
    // first.
    if (isFolder(path)) return Result::fromErrno(EISDIR);
    return renameWithin(path, newName);
}

Result renameFolder(const QString& path, const QString& newName)
{
    QString folder = path;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    if (!isFolder(folder)) return Result::fromErrno(ENOTDIR);
    // The root has no name to change.
    if (folder == QLatin1String("/")) return Result::fromErrno(EBUSY);
    return renameWithin(folder, newName);
}

Result createFolder(const QString& path)
{
    // A blank or all-space path is refused with ENOENT before it reaches mkdir.
    if (path.trimmed().isEmpty()) return Result::fromErrno(ENOENT);
    if (::mkdir(native(path).constData(), 0777) != 0) return Result::fromErrno(errno);
    return Result::success();
}

Result createFolderPath(const QString& path)
{
    // An existing folder is success; a file already at the path falls through to mkpath and mkdir,
    // which fail.
    if (isFolder(path)) return Result::success();
    if (QDir().mkpath(path)) return Result::success();
    // mkpath keeps its reason to itself; one plain mkdir tells it.
    if (::mkdir(native(path).constData(), 0777) != 0) return Result::fromErrno(errno);
    return Result::success();
}

bool isExistsOrAccessError(const Result& result)
{
    // The errno values for a name that is taken, or a path that cannot be reached or written.
    switch (result.number) {
    case EEXIST:
    case EACCES:
    case EPERM:
    case ENOENT:
    case ENOTDIR:
    case EROFS: return true;
    default: return false;
    }
}

Pattern::Pattern(const QString& text)
{
    // Each ';'-separated part is trimmed and empty parts are dropped, so "*.txt; ;*.png" gives two
    // parts.
    for (const QString& part : text.split(QLatin1Char(';'))) {
        const QString p = part.trimmed();
        if (p.isEmpty()) continue;
        // "*.*" becomes "*", which matches every name, including names without a dot.
        parts_.push_back(p == QLatin1String("*.*") ? std::string("*") : p.toStdString());
    }
    // Blank text ends up as one "*" part, matching everything.
    if (parts_.empty()) parts_.push_back("*");
}

namespace {

// Lowers ASCII letters only; bytes above 127, as in UTF-8 sequences, compare exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// '*' and '?' without regard to ASCII case; the C library's matcher is many times slower
// in a UTF-8 locale, which a folder of a hundred thousand names feels.
bool wildcard(const char* p, const char* s)
{
    // star remembers the last '*' and resume the name position where it last matched. On a
    // mismatch the star takes one more character and matching restarts after it. For "*.txt"
    // against "a.txt", the star first covers nothing, fails at 'a', then covers "a" and the rest
    // matches.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*s) {
        if (*p == '?' || (*p != '*' && lower(*p) == lower(*s))) {
            ++p;
            ++s;
        } else if (*p == '*') {
            star = p++;
            resume = s;
        } else if (star) {
            p = star + 1;
            s = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == 0;
}

}   // namespace

bool Pattern::matches(const char* utf8Name) const
{
    for (const std::string& p : parts_) {
        // A "*" part matches at once, without scanning the name.
        if (p == "*") return true;
        // Only parts with a '[' set go to fnmatch with FNM_CASEFOLD; all others use the faster
        // wildcard.
        const bool sets = p.find('[') != std::string::npos;
        if (sets ? ::fnmatch(p.c_str(), utf8Name, FNM_CASEFOLD) == 0 : wildcard(p.c_str(), utf8Name)) return true;
    }
    return false;
}

// Encodes to the local file-name bytes, the same form readdir gives listEntries.
bool Pattern::matches(const QString& name) const { return matches(QFile::encodeName(name).constData()); }

QStringList listFiles(const QString& folder, const Pattern& pattern) { return listEntries(folder, false, &pattern); }

QStringList listSubfolders(const QString& folder) { return listEntries(folder, true, nullptr); }

bool nameLess(const QString& a, const QString& b)
{
    // Same rule as lessBytes, applied to QStrings: a case-insensitive compare first, exact order
    // as the tie-break.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

}   // namespace tz::files
