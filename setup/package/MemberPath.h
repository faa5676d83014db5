#pragma once
// Where a cabinet member may be written: below the destination folder, never beside
// or above it. Backslashes and slashes in member names both separate folders.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kx {

// The folders and file name of a member, or nothing for a name that is absolute,
// carries a drive prefix, climbs with "..", or names no file.
std::optional<std::vector<std::string>> memberComponents(const std::string& name);

// A name as it may be shown on a terminal or in a message: control characters
// (C0, DEL and the UTF-8 encoded C1 range) become "\xNN" or "\u00NN", so that no
// name can move the cursor, recolour or retitle the terminal.
std::string visibleName(const std::string& name);

}   // namespace kx
