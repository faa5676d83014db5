#pragma once
// A folder of the fuzz run's own, emptied before every input, with the check that
// nothing was written outside the places an input may write to.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace kx::fuzz {

class Sandbox {
public:
    Sandbox() : root_(std::filesystem::temp_directory_path() / ("kx-fuzz-" + std::to_string(::getpid()))) {}
    ~Sandbox()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Empties the sandbox and returns it.
    const std::filesystem::path& fresh()
    {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        std::filesystem::create_directories(root_);
        return root_;
    }

    // Aborts when anything below the sandbox lies outside `allowed` (a sub-folder).
    void expectOnlyBelow(const std::filesystem::path& allowed, const std::filesystem::path& input) const
    {
        for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
            const auto& p = e.path();
            if (p == input || p == allowed) continue;
            const std::filesystem::path rel = p.lexically_relative(allowed);
            if (rel.empty() || *rel.begin() == "..") {
                std::fprintf(stderr, "written outside the destination: %s\n", p.c_str());
                std::abort();
            }
        }
    }

private:
    std::filesystem::path root_;
};

}  // namespace kx::fuzz
