#pragma once
// Builds a setup file: the stub, the working cabinet behind its ten-digit length, one
// cabinet per payload file, and the ten-digit trailer giving the stub's size.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kx {

struct PackagedPayload {
    std::string name;    // stored name: the payload file's own name
    uint64_t size = 0;   // bytes of its cabinet in the package
};

struct PackageSummary {
    uint64_t stub = 0;
    uint64_t working = 0;
    std::vector<PackagedPayload> payloads;
};

// Refuses an output that is one of its inputs, and inputs it cannot read. The package
// is written beside the output under a temporary name and renamed into place only
// when complete, so a failure leaves any earlier output as it was.
bool writePackage(const std::filesystem::path& output, const std::filesystem::path& stub,
                  const std::filesystem::path& workFolder, const std::vector<std::filesystem::path>& payloads,
                  PackageSummary& summary, std::string& error);

// The package's ten-digit decimal field for a value, or "" when it does not fit.
std::string decimalField(uint64_t value);

// $TMPDIR (else /tmp) when it is a folder we may create in; else nothing and the reason.
std::optional<std::filesystem::path> usableTempFolder(std::string& problem);

}   // namespace kx
