/*
 * Returns the rest of each line that starts with `part` and a space; nothing when the list cannot
 * be opened.
 */
#include "RuntimeList.h"

#include <fstream>

namespace kx {

std::optional<std::vector<std::string>> runtimeFiles(const std::filesystem::path& list, const std::string& part)
{
    std::ifstream in(list);
    if (!in) return std::nullopt;
    std::vector<std::string> files;
    const std::string prefix = part + ' ';
    for (std::string line; std::getline(in, line);) {
        // A trailing CR is removed, so CRLF lists match; a line holding only the prefix is
        // skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with(prefix) && line.size() > prefix.size()) files.push_back(line.substr(prefix.size()));
    }
    return files;
}

}   // namespace kx
