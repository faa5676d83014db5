#pragma once
// Small POSIX helpers shared by the file operations and the Trash: a descriptor closed
// when it goes out of scope, a write that finishes, and a path in the system's bytes.
#include <QFile>
#include <QString>

#include <cerrno>
#include <unistd.h>

namespace tz::files {

inline QByteArray native(const QString& path) { return QFile::encodeName(path); }

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int release()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

inline bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

}   // namespace tz::files
