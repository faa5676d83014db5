/*
 * Maps an errno value to a setup message through a small table searched in order, and falls back
 * to the C library's own text for any value not in it.
 */
#include "SystemReasons.h"

#include <cerrno>
#include <cstring>

namespace kx {

std::string systemReason(int error)
{
    struct Reason {
        int error;
        const char* text;
    };
    // Several values share one text: a quota overrun (EDQUOT) reads like a full disk, and EPERM
    // and EROFS read like EACCES.
    static const Reason reasons[] = {
        {ENOSPC, "There is not enough space on the disk."},
        {EDQUOT, "There is not enough space on the disk."},
        {EACCES, "Access is denied."},
        {EPERM, "Access is denied."},
        {EROFS, "Access is denied."},
        {EFBIG, "The file size exceeds the limit allowed and cannot be saved."},
        {ENOENT, "The system cannot find the path specified."},
        {ENOTDIR, "The directory name is invalid."},
        {EEXIST, "Cannot create a file when that file already exists."},
        {ENAMETOOLONG, "The filename or extension is too long."},
        {EIO, "The request could not be performed because of an I/O device error."},
    };
    for (const Reason& r : reasons)
        if (r.error == error) return r.text;
    // The appended period makes the fallback end like the table's texts.
    return std::string(std::strerror(error)) + '.';
}

}   // namespace kx
