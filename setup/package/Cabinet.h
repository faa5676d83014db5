#pragma once
// The cabinet layer of the setup: reads MS-CAB files (MSZIP and LZX folders) through
// libmspack and unpacks them into a folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kx {

struct CabinetMember {
    std::string name;   // as stored, turned into UTF-8
    uint32_t size = 0;
    int attributes = 0;    // the cabinet's attribute bits
    int compression = 0;   // compression type of the member's folder (0 none, 1 MSZIP, 3 LZX)
};

struct ExtractReport {
    bool ok = false;                    // every member written; false for an unreadable cabinet
    bool corrupted = false;             // sizes or data that cannot be true: the rest was not unpacked
    bool cancelled = false;             // the progress callback stopped it: the rest was not unpacked
    int errorNumber = 0;                // the system's reason (errno) of the first failure that had one
    std::vector<std::string> written;   // member names written
    std::vector<std::string> refused;   // member names that would leave the destination
    std::string error;                  // the first failure, for the caller's message, control characters visible
};

// Where a cabinet's bytes are: a file of its own, or `size` bytes at `offset` of a larger
// one, such as a payload read in place from the setup file.
struct CabinetSource {
    CabinetSource(std::filesystem::path f) : file(std::move(f)) {}
    CabinetSource(std::filesystem::path f, uint64_t at, uint64_t bytes) : file(std::move(f)), offset(at), size(bytes) {}
    std::filesystem::path file;
    uint64_t offset = 0;
    std::optional<uint64_t> size;   // nothing: to the end of the file
};

// Bytes free for an unprivileged writer in the folder open as the descriptor; nothing
// when it cannot be told.
using FreeSpace = std::function<std::optional<uint64_t>(int folder)>;
// The cabinet's bytes read so far; false stops the extraction (ExtractReport::cancelled).
using ReadProgress = std::function<bool(uint64_t read)>;

// The members of a cabinet, or nothing when it cannot be opened.
std::optional<std::vector<CabinetMember>> listCabinet(const CabinetSource& cabinet);

// Unpacks every member into `destination` (created when missing), creating folders on
// the way and replacing existing files (read-only ones included); each file gets the
// member's date, time and attributes. Members that would land outside `destination`
// are refused, not written. No symbolic link below `destination` is ever followed.
// A member that would outgrow its declared size or its folder's data, or whose data does
// not decode, stops the extraction as corrupted, leaving no part of that member behind;
// members larger than the free space stop it before anything is written (ENOSPC).
// A member cut short by a stop is removed too.
ExtractReport extractCabinet(const CabinetSource& cabinet, const std::filesystem::path& destination,
                             const FreeSpace& freeSpace = {}, const ReadProgress& progress = {});
// The same into a folder the caller has opened (O_DIRECTORY); the descriptor stays the caller's.
ExtractReport extractCabinetAt(const CabinetSource& cabinet, int destination, const FreeSpace& freeSpace = {},
                               const ReadProgress& progress = {});

}   // namespace kx
