/*
 * Reads the head of a payload cabinet with pread, and places a previously unpacked file into a
 * destination folder. Placing removes the old name, then tries a hard link. Failing that, it
 * copies with copy_file_range, falls back to plain block copies, and finally sets the source's
 * mode and times on the copy.
 */
#include "PayloadFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace kx {
namespace {

// CFHEADER: "MSCF", cbCabinet at 8, coffFiles at 16, cFiles at 28; a CFFILE's name at 16.
constexpr size_t kHeadSize = 36, kNameOffset = 16, kNameMax = 256;

// Little-endian; p[3] is widened first so the shift by 24 is done unsigned. Example: bytes 00 08
// 00 00 give 2048.
uint32_t little32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

bool readAt(int fd, void* buffer, size_t size, uint64_t offset)
{
    ssize_t n = 0;
    do n = ::pread(fd, buffer, size, off_t(offset));
    while (n < 0 && errno == EINTR);
    // A short read counts as failure; only EINTR is retried.
    return n == ssize_t(size);
}

// Plain reads and writes where the kernel copies nothing between these file systems.
int copyByBlocks(int from, int to)
{
    std::vector<char> block(size_t(1) << 20);
    for (;;) {
        const ssize_t n = ::read(from, block.data(), block.size());
        if (n == 0) return 0;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, block.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            // A write of zero bytes would loop forever, so it is reported as ENOSPC.
            if (w <= 0) return w < 0 ? errno : ENOSPC;
            done += w;
        }
    }
}

int copyInto(int from, int to)
{
    for (bool first = true;; first = false) {
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, size_t(1) << 30, 0);
        if (n == 0) return 0;
        if (n > 0 || errno == EINTR) continue;
        // The fallback applies only when the first call fails. After bytes have moved, an error is
        // returned instead.
        if (first && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL))
            return copyByBlocks(from, to);
        return errno;
    }
}

int copyFile(const std::filesystem::path& file, int destination, const std::string& name)
{
    const int from = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (from < 0 || ::fstat(from, &st) != 0) {
        const int error = errno;
        if (from >= 0) ::close(from);
        return error;
    }
    // O_EXCL and O_NOFOLLOW make the copy fail if a file or link appears at the name after
    // placeFile removed it.
    const int to = ::openat(destination, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int error = to < 0 ? errno : copyInto(from, to);
    if (!error) {
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(to, times);
        if (::fchmod(to, st.st_mode & 07777) != 0) error = errno;
    }
    if (to >= 0 && ::close(to) != 0 && !error) error = errno;
    ::close(from);
    // The partial copy is removed only when this call created it.
    if (error && to >= 0) ::unlinkat(destination, name.c_str(), 0);
    return error;
}

}   // namespace

std::optional<CabinetHead> readCabinetHead(int fd, uint64_t offset, uint64_t limit)
{
    std::array<unsigned char, kHeadSize> head{};
    if (offset + kHeadSize > limit || !readAt(fd, head.data(), head.size(), offset)) return std::nullopt;
    if (std::memcmp(head.data(), "MSCF", 4) != 0) return std::nullopt;
    CabinetHead h;
    h.size = little32(&head[8]);
    h.files = head[28] | head[29] << 8;
    const uint64_t files = little32(&head[16]);
    // The size must fit between offset and limit, and the first file entry's name must start
    // inside the cabinet.
    if (h.size < kHeadSize || h.size > limit - offset || h.files < 1 || files + kNameOffset >= h.size)
        return std::nullopt;
    std::array<char, kNameMax + 1> name{};
    // Example: a 300-byte cabinet with its file entries at 44 gives room min(256, 300 - 44 - 16) =
    // 240. The zeroed array ends the name at its first NUL.
    const size_t room = size_t(std::min<uint64_t>(name.size() - 1, h.size - files - kNameOffset));
    if (!readAt(fd, name.data(), room, offset + files + kNameOffset)) return std::nullopt;
    h.firstName = name.data();
    return h;
}

int placeFile(const std::filesystem::path& file, int destination, const std::string& name)
{
    // Removing the old name first lets the link be made and replaces a read-only file; a missing
    // name is fine.
    if (::unlinkat(destination, name.c_str(), 0) != 0 && errno != ENOENT) return errno;
    if (::linkat(AT_FDCWD, file.c_str(), destination, name.c_str(), 0) == 0) return 0;
    return copyFile(file, destination, name);
}

}   // namespace kx
