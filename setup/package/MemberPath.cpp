/*
 * Splits cabinet member names into safe path parts and makes names printable. For example,
 * "dir\./a/b.txt" becomes {"dir", "a", "b.txt"}.
 */
#include "MemberPath.h"

namespace kx {

std::optional<std::vector<std::string>> memberComponents(const std::string& name)
{
    auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    // A leading separator would make the name absolute, and a trailing one names no file.
    if (name.empty() || isSeparator(name.front()) || isSeparator(name.back())) return std::nullopt;
    if (name.size() >= 2 && name[1] == ':') return std::nullopt;
    std::vector<std::string> parts;
    std::string part;
    // The loop runs one step past the end, so the last part is flushed like any other.
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isSeparator(name[i])) {
            part += name[i];
            continue;
        }
        // Any ".." rejects the whole name, even one that would stay inside, such as "a/../b".
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        part.clear();
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

}   // namespace kx

namespace kx {

std::string visibleName(const std::string& name)
{
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
            out += "\\u00";
            out += kHex[next >> 4];
            out += kHex[next & 15];
            ++i;
        } else {
            out += char(c);
        }
    }
    return out;
}

}   // namespace kx
