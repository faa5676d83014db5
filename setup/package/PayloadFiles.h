#pragma once
// Helpers of the package reader for the payloads the setup runs on: what a payload
// cabinet holds, read from its own header, and placing a file unpacked earlier where an
// installation wants it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kx {

struct CabinetHead {
    uint64_t size = 0;       // the whole cabinet, as its header gives it
    int files = 0;           // members
    std::string firstName;   // the first member's stored name
};

// The head of the cabinet at `offset` of the open file, which must end before `limit`;
// nothing for bytes that are no cabinet.
std::optional<CabinetHead> readCabinetHead(int fd, uint64_t offset, uint64_t limit);

// Puts `file` into the folder open as `destination` under `name`, replacing what stands
// there: a hard link when both are on one file system, else a copy with the same mode and
// times. 0, or the reason (errno) it failed; a failed copy leaves nothing behind.
int placeFile(const std::filesystem::path& file, int destination, const std::string& name);

}   // namespace kx
