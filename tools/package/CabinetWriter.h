#pragma once
// Writing MS-CAB files for setup packages: one MSZIP folder, through libgcab.
#include <filesystem>
#include <string>
#include <vector>

namespace kx {

struct CabinetInput {
    std::string name;   // stored name; a backslash separates folders
    std::filesystem::path file;
};

bool writeMszipCabinet(const std::filesystem::path& output, const std::vector<CabinetInput>& inputs,
                       std::string& error);

// The regular files below `folder`, named relative to it with backslashes, sorted.
std::vector<CabinetInput> folderInputs(const std::filesystem::path& folder);

}   // namespace kx
