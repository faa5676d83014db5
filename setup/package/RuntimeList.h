#pragma once
// The list of payload files the setup itself runs on, "kxruntime.txt" among the working
// files: one line per file, the part that needs it ("engine": the setup's engine and any
// installation; "wizard": the window as well) and the file's path below the private
// folder, as the payload's destination has it below the installation folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kx {

inline constexpr const char* kRuntimeListName = "kxruntime.txt";

// The paths listed for `part`, in list order; nothing when the list cannot be read.
std::optional<std::vector<std::string>> runtimeFiles(const std::filesystem::path& list, const std::string& part);

}   // namespace kx
