/*
 * Gives each test its own randomly named folder, created on construction and deleted with its
 * contents on destruction, together with binary file helpers: writeFile builds a test's inputs,
 * readFile reads results back whole, and filesBelow lets two folder trees be compared by name.
 */
#pragma once
// A fresh folder per test under the system's temporary folder, and small file helpers.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace kx::test {

class ScratchDir {
public:
    explicit ScratchDir(const std::filesystem::path& root = std::filesystem::temp_directory_path())
    {
        std::random_device seed;
        // Two random_device draws make up the name, so concurrent test processes are unlikely to
        // pick the same folder.
        path_ = root / ("kxsetup-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir()
    {
        std::error_code ec;
        // Owner rights are restored first so remove_all can enter folders a test made unreadable;
        // the error_code forms keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Every regular file below `root`, relative to it, sorted.
inline std::vector<std::string> filesBelow(const std::filesystem::path& root)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_symlink() || !e.is_directory()) names.push_back(e.path().lexically_relative(root).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

}   // namespace kx::test
