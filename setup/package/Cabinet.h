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
    int errorNumber = 0;                // the system's reason (errno) of the first failure that had one
    std::vector<std::string> written;   // member names written
    std::vector<std::string> refused;   // member names that would leave the destination
    std::string error;                  // the first failure, for the caller's message, control characters visible
};

// Bytes free for an unprivileged writer in the folder open as the descriptor; nothing
// when it cannot be told.
using FreeSpace = std::function<std::optional<uint64_t>(int folder)>;

// The members of a cabinet, or nothing when it cannot be opened.
std::optional<std::vector<CabinetMember>> listCabinet(const std::filesystem::path& cabinet);

// Unpacks every member into `destination` (created when missing), creating folders on
// the way and replacing existing files (read-only ones included); each file gets the
// member's date, time and attributes. Members that would land outside `destination`
// are refused, not written. No symbolic link below `destination` is ever followed.
// A member that would outgrow its declared size or its folder's data, or whose data does
// not decode, stops the extraction as corrupted, leaving no part of that member behind;
// members larger than the free space stop it before anything is written (ENOSPC).
ExtractReport extractCabinet(const std::filesystem::path& cabinet, const std::filesystem::path& destination,
                             const FreeSpace& freeSpace = {});
// The same into a folder the caller has opened (O_DIRECTORY); the descriptor stays the caller's.
ExtractReport extractCabinetAt(const std::filesystem::path& cabinet, int destination, const FreeSpace& freeSpace = {});

}   // namespace kx
