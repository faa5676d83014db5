/*
 * Lists and extracts cabinet archives with libmspack. It hands libmspack its own mspack_system, so
 * the cabinet can be a byte range inside a larger file and each member lands in a file this code
 * creates itself. Decompressor ties that system to a decompressor and an opened cabinet.
 * Extraction checks the declared sizes and the free space, opens each member's folders relative to
 * descriptors, writes the member through the write callback within its declared length, then
 * stamps its time and mode. The ExtractReport keeps the first error, the written and refused
 * names, and whether the run was cancelled or the cabinet is damaged.
 */
#include "Cabinet.h"
#include "../platform/CodePageTable.h"
#include "MemberPath.h"
#include "PackageReader.h"

#include <fcntl.h>
#include <mspack.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace fs = std::filesystem;

namespace kx {
namespace {

// A larger input buffer than libmspack's default saves read calls on big payloads.
constexpr int kDecompressionBuffer = 1 << 16;
// No data block of a cabinet folder unpacks to more than this.
constexpr uint64_t kBlockMax = 32768;
// The names libmspack is given for the input and the output: both are ours to open.
constexpr const char* kOpenInput = "\x01open input";
constexpr const char* kOpenOutput = "\x01open output";

// Owns one descriptor. Moving swaps the descriptors, so the one an assignment replaces is closed
// when the moved-from temporary is destroyed.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// libmspack's file access: the input is a window of a file read with pread, reporting
// how far it got; the output is a descriptor we opened ourselves (relative to a folder
// descriptor, without following links), and no member can write more than it declared.
struct CabinetSystem;
// Given to libmspack as its opaque mspack_file. An input handle has in set and an output handle
// has out set, never both. Only in is closed with the handle, because out belongs to the Fd in
// extractCabinetAt.
struct Handle {
    int in = -1;   // owned
    uint64_t base = 0, size = 0, position = 0;
    int out = -1;
    uint64_t written = 0;
    CabinetSystem* system = nullptr;
};

// The fields after base carry one extraction's state across the callbacks: the progress callback
// and the furthest byte reported, the output descriptor and byte limit of the current member, and
// the flags that tell a cancel, an overflow and a write error apart once libmspack reports a
// failure.
struct CabinetSystem {
    mspack_system base{};
    const CabinetSource* source = nullptr;
    const ReadProgress* progress = nullptr;
    uint64_t furthest = 0;
    bool cancelled = false;
    int out = -1;
    uint64_t limit = 0;
    bool overflow = false;
    int writeError = 0;

    CabinetSystem()
    {
        base.open = &CabinetSystem::open;
        base.close = [](mspack_file* f) {
            auto* h = reinterpret_cast<Handle*>(f);
            if (h->in >= 0) ::close(h->in);
            delete h;
        };
        base.read = &CabinetSystem::read;
        base.seek = [](mspack_file* f, off_t offset, int mode) -> int {
            auto* h = reinterpret_cast<Handle*>(f);
            // Positions are relative to the window, so a seek can never leave it: a target past
            // size fails, and so does any seek on an output handle.
            const int64_t from = mode == MSPACK_SYS_SEEK_START ? 0
                                 : mode == MSPACK_SYS_SEEK_CUR ? int64_t(h->position)
                                                               : int64_t(h->size);
            const int64_t to = from + offset;
            if (h->in < 0 || to < 0 || uint64_t(to) > h->size) return -1;
            h->position = uint64_t(to);
            return 0;
        };
        base.tell = [](mspack_file* f) -> off_t {
            auto* h = reinterpret_cast<Handle*>(f);
            return h->in >= 0 ? off_t(h->position) : -1;
        };
        base.message = &CabinetSystem::quiet;
        base.alloc = [](mspack_system*, size_t bytes) { return std::malloc(bytes); };
        base.free = [](void* p) { std::free(p); };
        // libmspack passes the source first, so the arguments are swapped for memmove.
        base.copy = [](void* src, void* dst, size_t bytes) { std::memmove(dst, src, bytes); };
        base.write = &CabinetSystem::write;
    }

    static void quiet(mspack_file*, const char*, ...) {}

    static CabinetSystem* of(mspack_system* s) { return reinterpret_cast<CabinetSystem*>(s); }

    bool openInput(Handle& h) const
    {
        h.in = ::open(source->file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // An offset past the end of the file fails; a descriptor already opened here is closed by
        // open when this returns false.
        if (h.in < 0 || ::fstat(h.in, &st) != 0 || uint64_t(st.st_size) < source->offset) return false;
        h.base = source->offset;
        // The window ends at the declared size or at the end of the file, whichever comes first;
        // with no declared size it runs to the end of the file.
        h.size = std::min<uint64_t>(source->size.value_or(UINT64_MAX), uint64_t(st.st_size) - source->offset);
        return true;
    }

    static mspack_file* open(mspack_system* self, const char* name, int mode)
    {
        auto* h = new Handle;
        h->system = of(self);
        bool ok = false;
        // Only the two agreed names open anything, and the output only while extractCabinetAt has
        // set out; any other name or mode gives null.
        if (mode == MSPACK_SYS_OPEN_READ && std::strcmp(name, kOpenInput) == 0) {
            ok = of(self)->openInput(*h);
        } else if (mode == MSPACK_SYS_OPEN_WRITE && std::strcmp(name, kOpenOutput) == 0 && of(self)->out >= 0) {
            h->out = of(self)->out;
            ok = true;
        }
        if (!ok) {
            if (h->in >= 0) ::close(h->in);
            delete h;
            return nullptr;
        }
        return reinterpret_cast<mspack_file*>(h);
    }

    static int read(mspack_file* f, void* buffer, int bytes)
    {
        auto* h = reinterpret_cast<Handle*>(f);
        if (h->in < 0 || bytes < 0) return -1;
        // Reads are clipped to the window, so at its end want is 0 and the read returns 0.
        const size_t want = size_t(std::min<uint64_t>(uint64_t(bytes), h->size - h->position));
        ssize_t n = 0;
        do n = ::pread(h->in, buffer, want, off_t(h->base + h->position));
        while (n < 0 && errno == EINTR);
        if (n < 0) return -1;
        h->position += uint64_t(n);
        CabinetSystem* sys = h->system;
        // Progress is reported only when a read passes the furthest byte so far, so rereads after
        // a backward seek are not reported twice. A false answer marks the run cancelled and fails
        // the read.
        if (sys->progress && *sys->progress && h->position > sys->furthest) {
            sys->furthest = h->position;
            if (!(*sys->progress)(sys->furthest)) {
                sys->cancelled = true;
                return -1;
            }
        }
        return int(n);
    }

    static int write(mspack_file* f, void* buffer, int bytes)
    {
        auto* h = reinterpret_cast<Handle*>(f);
        CabinetSystem* sys = h->system;
        if (h->out < 0 || bytes < 0) return -1;
        // limit is the member's declared length: a stream that decodes to more is stopped before
        // anything is written and is flagged as an overflow, not as a write error.
        if (h->written + uint64_t(bytes) > sys->limit) {
            sys->overflow = true;
            return -1;
        }
        const char* p = static_cast<const char*>(buffer);
        for (int left = bytes; left > 0;) {
            const ssize_t n = ::write(h->out, p, size_t(left));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write of zero bytes is taken as a full disk, so writeError is never 0 after a
                // write failure; extractCabinetAt uses that to tell disk trouble from bad data.
                sys->writeError = n < 0 ? errno : ENOSPC;
                return -1;
            }
            p += n;
            left -= int(n);
        }
        h->written += uint64_t(bytes);
        return bytes;
    }
};
// The callbacks cast the mspack_system pointer back to CabinetSystem, which needs base at offset
// 0.
static_assert(offsetof(CabinetSystem, base) == 0);

struct Decompressor {
    CabinetSystem system;
    mscab_decompressor* d = nullptr;
    mscabd_cabinet* cab = nullptr;

    // Either pointer can stay null, when no decompressor is made or the cabinet does not open;
    // callers test only cab.
    explicit Decompressor(const CabinetSource& source, const ReadProgress* progress = nullptr)
    {
        system.source = &source;
        system.progress = progress;
        d = mspack_create_cab_decompressor(&system.base);
        if (!d) return;
        d->set_param(d, MSCABD_PARAM_DECOMPBUF, kDecompressionBuffer);
        cab = d->open(d, kOpenInput);
    }
    ~Decompressor()
    {
        // The cabinet is closed through the decompressor before the decompressor itself is
        // destroyed.
        if (cab) d->close(d, cab);
        if (d) mspack_destroy_cab_decompressor(d);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

std::string memberName(const mscabd_file& file)
{
    // Names without the UTF flag are converted from the Western 1252 code page.
    if (file.attribs & MSCAB_ATTRIB_UTF_NAME) return file.filename;
    return utf8FromCodePage(file.filename, CodePage::Western1252);
}

std::optional<uint64_t> statvfsFreeSpace(int folder)
{
    struct statvfs st {};
    if (fstatvfs(folder, &st) != 0) return std::nullopt;
    // Blocks available to unprivileged users times the fragment size; a failed call gives no
    // value, which spaceFor treats as enough room.
    return uint64_t(st.f_bavail) * uint64_t(st.f_frsize);
}

// Opens (creating when missing) one folder below `parent`; a link there is refused.
Fd openSubfolder(int parent, const std::string& name)
{
    // The folder is created with 0777 less the umask. An existing entry is accepted here, but it
    // must then open as a real folder.
    if (::mkdirat(parent, name.c_str(), 0777) != 0 && errno != EEXIST) return Fd();
    return Fd(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Creates the member's file exclusively, never through a link: whatever stands at its
// name (a file, a read-only file, a link) is unlinked first, relative to the same folder.
Fd createMemberFile(int folder, const std::string& name)
{
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    Fd fd(::openat(folder, name.c_str(), flags, 0666));
    // Only one retry follows: unlinkat without AT_REMOVEDIR does not remove a folder, so a folder
    // standing at the name leaves the result invalid.
    if (!fd && errno == EEXIST && ::unlinkat(folder, name.c_str(), 0) == 0)
        fd = Fd(::openat(folder, name.c_str(), flags, 0666));
    return fd;
}

// Date and time as the cabinet holds them: the writer's local time, read as ours.
void applyStoredDetails(int fd, const mscabd_file& file)
{
    std::tm stamp{};
    stamp.tm_year = file.date_y - 1900;
    stamp.tm_mon = file.date_m - 1;
    stamp.tm_mday = file.date_d;
    stamp.tm_hour = file.time_h;
    stamp.tm_min = file.time_m;
    stamp.tm_sec = file.time_s;
    // -1 lets mktime decide whether daylight saving applies; a time it cannot represent leaves the
    // file's times as written.
    stamp.tm_isdst = -1;
    const std::time_t when = std::mktime(&stamp);
    if (when != -1) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ::futimens(fd, times);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return;
    // The mode starts from the permissions the file was created with. Example: 0644 becomes 0755
    // with the executable flag, and 0444 with the read-only flag.
    mode_t mode = st.st_mode & 07777;
    if (file.attribs & MSCAB_ATTRIB_EXEC) mode |= S_IXUSR | S_IXGRP | S_IXOTH;
    if (file.attribs & MSCAB_ATTRIB_RDONLY) mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    ::fchmod(fd, mode);
}

// Sizes that no true cabinet has, before anything is written.
bool sizesPossible(const mscabd_cabinet& cab)
{
    for (const mscabd_file* f = cab.files; f; f = f->next) {
        const uint64_t end = uint64_t(f->offset) + f->length;
        // A member without a folder, or one ending past its folder's blocks times 32768, is
        // impossible. Example: a folder of 2 blocks holds at most 65536 bytes, so offset 60000
        // with length 10000 (end 70000) fails.
        if (!f->folder || end > uint64_t(f->folder->num_blocks) * kBlockMax) return false;
    }
    return true;
}

bool spaceFor(const mscabd_cabinet& cab, int destination, const FreeSpace& freeSpace)
{
    uint64_t total = 0;
    // Sums the declared lengths of all members. A given freeSpace replaces the statvfs query, and
    // an unknown free space lets extraction go on.
    for (const mscabd_file* f = cab.files; f; f = f->next) total += f->length;
    const auto free = freeSpace ? freeSpace(destination) : statvfsFreeSpace(destination);
    return !free || total <= *free;
}

}   // namespace

std::optional<std::vector<CabinetMember>> listCabinet(const CabinetSource& cabinet)
{
    Decompressor dec(cabinet);
    if (!dec.cab) return std::nullopt;
    std::vector<CabinetMember> members;
    for (const mscabd_file* f = dec.cab->files; f; f = f->next)
        members.push_back({memberName(*f), f->length, f->attribs, f->folder ? f->folder->comp_type & 0x0F : 0});
    return members;
}

ExtractReport extractCabinet(const CabinetSource& cabinet, const fs::path& destination, const FreeSpace& freeSpace,
                             const ReadProgress& progress)
{
    std::error_code ec;
    // An error here is not reported by itself; whether the folder opens below decides.
    fs::create_directories(destination, ec);
    const Fd folder(::open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        ExtractReport report;
        report.error = "cannot open folder " + visibleName(destination.string());
        return report;
    }
    return extractCabinetAt(cabinet, folder.get(), freeSpace, progress);
}

ExtractReport extractCabinetAt(const CabinetSource& cabinet, int destination, const FreeSpace& freeSpace,
                               const ReadProgress& progress)
{
    ExtractReport report;
    Decompressor dec(cabinet, &progress);
    if (!dec.cab) {
        report.cancelled = dec.system.cancelled;
        report.error = "cannot open cabinet " + visibleName(cabinet.file.string());
        return report;
    }
    // Only the first failure sets the message and number; later ones only keep ok false. The
    // default error is errno as it stands when fail is called.
    auto fail = [&report](std::string message, int error = errno) {
        if (report.ok) {
            report.error = std::move(message);
            report.errorNumber = error;
        }
        report.ok = false;
    };
    auto corrupted = [&] {
        fail(kCorruptedSetupMessage, 0);
        report.corrupted = true;
    };
    report.ok = true;
    // Both checks cover the whole cabinet before any file is written, so a damaged or too large
    // cabinet leaves nothing behind.
    if (!sizesPossible(*dec.cab)) {
        corrupted();
        return report;
    }
    if (!spaceFor(*dec.cab, destination, freeSpace)) {
        fail("not enough space for " + visibleName(memberName(*dec.cab->files)), ENOSPC);
        return report;
    }
    for (mscabd_file* f = dec.cab->files; f; f = f->next) {
        const std::string name = memberName(*f);
        const auto parts = memberComponents(name);
        // A name that memberComponents rejects is listed as refused and skipped, and the other
        // members still extract.
        if (!parts) {
            report.refused.push_back(name);
            fail("refused member name " + visibleName(name), 0);
            continue;
        }
        Fd held;
        int folder = destination;
        bool reached = true;
        // Every part but the last is a folder. Each step moves the new descriptor into held, which
        // closes the parent, so only the deepest folder stays open.
        for (size_t i = 0; reached && i + 1 < parts->size(); ++i) {
            held = openSubfolder(folder, (*parts)[i]);
            reached = bool(held);
            folder = held.get();
        }
        if (!reached) {
            fail("cannot create the folders of " + visibleName(name));
            continue;
        }
        const std::string& leaf = parts->back();
        const Fd out = createMemberFile(folder, leaf);
        if (!out) {
            fail("cannot create " + visibleName(name));
            continue;
        }
        // out and limit hand this member's file and declared length to the write callback; out is
        // reset right after, so no later open gets a stale descriptor.
        dec.system.out = out.get();
        dec.system.limit = f->length;
        const int result = dec.d->extract(dec.d, f, kOpenOutput);
        dec.system.out = -1;
        if (result != MSPACK_ERR_OK) {
            ::unlinkat(folder, leaf.c_str(), 0);
            if (dec.system.cancelled) {
                fail("stopped", 0);
                report.cancelled = true;
                return report;
            }
            // Data that does not decode, or decodes to more than declared, is a damaged cabinet.
            if (dec.system.overflow || dec.system.writeError == 0) {
                corrupted();
                return report;
            }
            // The write error is reset so the next member's failure is judged afresh, and the run
            // moves on to that member.
            fail("cannot extract " + visibleName(name), std::exchange(dec.system.writeError, 0));
            continue;
        }
        // The time and mode are applied only after a member extracts in full.
        applyStoredDetails(out.get(), *f);
        report.written.push_back(name);
    }
    return report;
}

}   // namespace kx
