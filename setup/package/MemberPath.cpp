#include "MemberPath.h"

namespace kx {

std::optional<std::vector<std::string>> memberComponents(const std::string& name)
{
    auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (name.empty() || isSeparator(name.front()) || isSeparator(name.back()))
        return std::nullopt;
    if (name.size() >= 2 && name[1] == ':') return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isSeparator(name[i])) {
            part += name[i];
            continue;
        }
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

}  // namespace kx
