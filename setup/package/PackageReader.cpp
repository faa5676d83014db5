/*
 * Finds the working cabinet and the payload cabinets inside the setup file through its trailer. It
 * copies the working cabinet into a private folder made by mkdtemp and unpacks it there. Either
 * open or adopt must come first: readLayout opens the file, fixes the layout and puts the cursor
 * on payload 0. Each extract, list or skip call then moves the cursor past one payload. Payloads
 * unpacked earlier are placed from the private folder instead of being unpacked again. Every
 * operation resets lastExtraction_ and leaves its report there.
 */
#include "PackageReader.h"
#include "Cabinet.h"
#include "MemberPath.h"
#include "PayloadFiles.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace kx {
namespace {

// Closes the descriptor when it leaves scope; a negative value from a failed open is left alone.
struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
};

}   // namespace

PackageReader::PackageReader(fs::path setupFile) : setupFile_(std::move(setupFile)) {}

// The folder is removed before the stream is closed; cleanUp itself does not use file_.
PackageReader::~PackageReader()
{
    cleanUp();
    if (file_) std::fclose(file_);
}

std::optional<uint64_t> PackageReader::parseDecimalField(const char* bytes, size_t size)
{
    // Exactly ten ASCII digits, with no sign or space, so "0000004096" gives 4096. Ten digits
    // never overflow 64 bits.
    if (size != kDecimalField) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(bytes[i] - '0');
    }
    return value;
}

bool PackageReader::createFolder(const fs::path& tempRoot)
{
    std::string name = (tempRoot / "KXTMPXXXXXX").string();
    // mkdtemp fills in the six X's in place; folder_ is set only on success, so cleanUp has
    // nothing to remove after a failure.
    if (!::mkdtemp(name.data())) return false;
    folder_ = name;
    return true;
}

bool PackageReader::readLayout()
{
    // With the glibc "e" flag the stream is closed on exec, so it is not inherited by programs the
    // setup starts.
    file_ = std::fopen(setupFile_.c_str(), "rbe");
    if (!file_ || fseeko(file_, 0, SEEK_END) != 0) return false;
    const off_t size = ftello(file_);
    // Twenty bytes at least, so that the length field and the trailer both fit and the
    // subtractions below cannot wrap.
    if (size < off_t(2 * kDecimalField)) return false;
    fileSize_ = static_cast<uint64_t>(size);

    std::array<char, kDecimalField> field{};
    auto readField = [&](uint64_t offset) -> std::optional<uint64_t> {
        if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0 ||
            std::fread(field.data(), 1, field.size(), file_) != field.size())
            return std::nullopt;
        return parseDecimalField(field.data(), field.size());
    };
    // Example: in a 1000-byte file the trailer starts at 990. The stub may be at most 980, and
    // with stub 100 the working cabinet may be at most 880 bytes, filling 110 up to 990.
    const uint64_t trailer = fileSize_ - kDecimalField;
    const auto stub = readField(trailer);
    if (!stub || *stub > trailer - kDecimalField) return false;
    const auto working = readField(*stub);
    if (!working || *working > trailer - kDecimalField - *stub) return false;
    layout_ = {*stub, *working};
    // The cursor depends on layout_, so it can only be set once layout_ is assigned.
    rewind();
    return true;
}

bool PackageReader::open(const fs::path& tempRoot)
{
    // lastUnpacked_ follows the step that may fail: tempRoot while the folder is made, then the
    // copied cabinet, then the folder it is unpacked into.
    lastExtraction_ = {};
    if (!createFolder(tempRoot)) {
        lastExtraction_.errorNumber = errno;
        lastUnpacked_ = tempRoot;
        return false;
    }
    lastUnpacked_ = folder_ / kWorkingCabinetName;
    bool ok = readLayout() && copyWorkingCabinet(lastUnpacked_);
    if (ok) {
        lastExtraction_ = extractCabinet(lastUnpacked_, folder_);
        lastUnpacked_ = folder_;
        ok = lastExtraction_.ok;
    }
    // A failure at any step removes the partly filled private folder.
    if (!ok) cleanUp();
    return ok;
}

// No folder is created here; the layout is read from this reader's own setup file. From now on,
// cleanUp and the destructor of this reader delete `folder`.
bool PackageReader::adopt(const fs::path& folder, std::vector<UnpackedPayload> unpacked)
{
    folder_ = folder;
    unpacked_ = std::move(unpacked);
    return readLayout();
}

// The working cabinet stays in the private folder for the whole run, in 2048-byte blocks.
bool PackageReader::copyWorkingCabinet(const fs::path& to)
{
    // The working cabinet starts right after the ten-byte length field.
    if (fseeko(file_, static_cast<off_t>(layout_.stub + kDecimalField), SEEK_SET) != 0) return false;
    // Only this run writes in its private folder, but never through a link all the same.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    std::FILE* out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!out) {
        lastExtraction_.errorNumber = errno;
        if (fd >= 0) ::close(fd);
        return false;
    }
    std::array<char, kPackageBlock> block{};
    bool ok = true;
    // The loop stops at the first short read or write. A short read from the setup file leaves
    // errorNumber at 0, so the caller reports corruption rather than a system error.
    for (uint64_t copied = 0; ok && copied < layout_.working;) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(block.size(), layout_.working - copied));
        ok = std::fread(block.data(), 1, n, file_) == n;
        if (ok && std::fwrite(block.data(), 1, n, out) != n) ok = false, lastExtraction_.errorNumber = errno;
        copied += n;
    }
    // Closing the stream also closes fd and flushes buffered data; a flush failure counts only
    // when nothing failed earlier.
    if (std::fclose(out) != 0 && ok) ok = false, lastExtraction_.errorNumber = errno;
    return ok;
}

std::optional<CabinetSource> PackageReader::payloadAtCursor(uint64_t size) const
{
    const uint64_t end = fileSize_ - kDecimalField;
    // The trailer is not payload. Checking cursor_ against end first keeps end - cursor_ from
    // wrapping. Example: end 990, cursor 900, size 100 is refused because 100 > 90.
    if (!file_ || cursor_ > end || size > end - cursor_) return std::nullopt;
    return CabinetSource(setupFile_, cursor_, size);
}

PayloadStatus PackageReader::finish(uint64_t size, PayloadStatus status)
{
    // Every outcome passes through here, so even a failed payload leaves the cursor on the next
    // one.
    cursor_ += size;
    return status;
}

const UnpackedPayload* PackageReader::unpackedAtCursor(uint64_t size) const
{
    // Both offset and size must match, so a cabinet of another length at the same place is
    // unpacked normally.
    const auto found = std::find_if(unpacked_.begin(), unpacked_.end(),
                                    [&](const UnpackedPayload& u) { return u.offset == cursor_ && u.size == size; });
    return found == unpacked_.end() ? nullptr : &*found;
}

PayloadStatus PackageReader::placeUnpacked(const UnpackedPayload& file, const fs::path& destination,
                                           const Progress& progress)
{
    // A stop comes before the file or not at all: a file placed whole is one to record.
    if (progress && !progress(0)) return PayloadStatus::Cancelled;
    const fs::path from = folder_ / file.path;
    const std::string name = from.filename().string();
    std::error_code ec;
    fs::create_directories(destination, ec);
    const Fd folder(::open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // errorNumber holds either the open's errno or placeFile's result. An error from
    // create_directories is ignored and shows up at this open instead.
    lastExtraction_.errorNumber = folder.fd < 0 ? errno : placeFile(from, folder.fd, name);
    lastExtraction_.ok = lastExtraction_.errorNumber == 0;
    if (!lastExtraction_.ok) {
        lastExtraction_.error = "cannot create " + name;
        return PayloadStatus::ExtractFailed;
    }
    lastExtraction_.written = {name};
    // Progress reports the payload cabinet's full size, as if its bytes had been read.
    if (progress) progress(file.size);
    return PayloadStatus::Extracted;
}

PayloadStatus PackageReader::extractPayload(uint64_t size, const fs::path& destination, const Progress& progress,
                                            const std::string& onlyMember)
{
    lastExtraction_ = {};
    const auto source = payloadAtCursor(size);
    if (!source) return finish(size, PayloadStatus::PackageTruncated);
    // The single-member check comes before the shortcut, so an unpacked copy is never placed for a
    // cabinet holding anything else.
    if (!onlyMember.empty()) {
        const auto members = listCabinet(*source);
        if (!members || members->size() != 1 || members->front().name != onlyMember) {
            lastExtraction_.corrupted = true;
            lastExtraction_.error = kCorruptedSetupMessage;
            return finish(size, PayloadStatus::ExtractFailed);
        }
    }
    if (const UnpackedPayload* done = unpackedAtCursor(size))
        return finish(size, placeUnpacked(*done, destination, progress));
    // No free-space callback is passed for payloads.
    lastExtraction_ = extractCabinet(*source, destination, {}, progress);
    if (lastExtraction_.cancelled) return finish(size, PayloadStatus::Cancelled);
    return finish(size, lastExtraction_.ok ? PayloadStatus::Extracted : PayloadStatus::ExtractFailed);
}

PayloadStatus PackageReader::extractPayloadAt(uint64_t size, int destination, const Progress& progress)
{
    lastExtraction_ = {};
    const auto source = payloadAtCursor(size);
    if (!source) return finish(size, PayloadStatus::PackageTruncated);
    lastExtraction_ = extractCabinetAt(*source, destination, {}, progress);
    if (lastExtraction_.cancelled) return finish(size, PayloadStatus::Cancelled);
    return finish(size, lastExtraction_.ok ? PayloadStatus::Extracted : PayloadStatus::ExtractFailed);
}

std::optional<std::vector<CabinetMember>> PackageReader::listPayload(uint64_t size)
{
    const auto source = payloadAtCursor(size);
    // The cursor moves before the bounds check is used, so an unreadable payload is skipped too.
    cursor_ += size;
    if (!source) return std::nullopt;
    return listCabinet(*source);
}

bool PackageReader::unpackPayloadFiles(const std::vector<std::string>& files, const Progress& progress)
{
    lastExtraction_ = {};
    lastUnpacked_.clear();
    if (!file_ || folder_.empty()) return false;
    // Every name is checked before anything is unpacked, so a name with "..", a drive prefix or a
    // leading separator fails the call at once.
    for (const std::string& f : files)
        if (!memberComponents(f)) return false;
    const uint64_t end = fileSize_ - kDecimalField;
    size_t found = 0;
    // The walk starts at payload 0 on its own and leaves cursor_ untouched. It ends at the trailer
    // or as soon as every file has been found.
    for (uint64_t at = layout_.stub + kDecimalField + layout_.working; at < end && found < files.size();) {
        const auto head = readCabinetHead(::fileno(file_), at, end);
        if (!head) return false;
        const auto wanted = std::find_if(files.begin(), files.end(), [&](const std::string& f) {
            // Only the last component of the requested path is compared with the cabinet's first
            // stored name.
            return fs::path(f).filename() == head->firstName;
        });
        if (wanted != files.end() && head->files == 1) {
            lastUnpacked_ = folder_ / *wanted;
            lastExtraction_ =
                extractCabinet(CabinetSource(setupFile_, at, head->size), lastUnpacked_.parent_path(), {}, progress);
            // The extraction must have written exactly that one member, or the whole call fails.
            if (!lastExtraction_.ok || lastExtraction_.written != std::vector<std::string>{head->firstName})
                return false;
            unpacked_.push_back({at, head->size, *wanted});
            ++found;
        }
        // readCabinetHead only accepts sizes of at least 36 bytes, so the walk always moves
        // forward.
        at += head->size;
    }
    return found == files.size();
}

void PackageReader::cleanUp()
{
    if (folder_.empty()) return;
    std::error_code ec;
    // Errors are ignored; clearing folder_ makes later calls do nothing.
    fs::remove_all(folder_, ec);
    folder_.clear();
}

}   // namespace kx
