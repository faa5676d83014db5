#pragma once
// The cabinet layer of the setup: reads MS-CAB files (MSZIP and LZX folders) through
// libmspack and unpacks them into a folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kx {

struct CabinetMember {
    std::string name;  // as stored, turned into UTF-8
    uint32_t size = 0;
    int attributes = 0;  // the cabinet's attribute bits
    int compression = 0;  // compression type of the member's folder (0 none, 1 MSZIP, 3 LZX)
};

struct ExtractReport {
    bool ok = false;                    // every member written; false for an unreadable cabinet
    std::vector<std::string> written;   // member names written
    std::vector<std::string> refused;   // member names that would leave the destination
    std::string error;                  // the first failure, for the caller's message
};

// The members of a cabinet, or nothing when it cannot be opened.
std::optional<std::vector<CabinetMember>> listCabinet(const std::filesystem::path& cabinet);

// Unpacks every member into `destination`, creating folders on the way and replacing
// existing files (read-only ones included); each file gets the member's date, time and
// attributes. Members that would land outside `destination` are refused, not written.
ExtractReport extractCabinet(const std::filesystem::path& cabinet, const std::filesystem::path& destination);

}  // namespace kx
