#pragma once
// What the bootstrap hands to the engine it loaded from the private folder: the setup
// file, the folder, and the payload files it unpacked there. Plain C types, because the
// two meet through dlopen.
#include <cstddef>
#include <cstdint>

namespace kx {

inline constexpr int kHandoverVersion = 1;
inline constexpr const char* kEngineModuleName = "kxsetup-engine.so";
inline constexpr const char* kEngineEntryName = "kxSetupEngineMain";

struct HandoverPayload {
    uint64_t offset, size;
    const char* path;   // below the private folder
};

struct Handover {
    int version;
    const char* setupFile;
    const char* workFolder;
    const HandoverPayload* unpacked;
    size_t unpackedCount;
};

// The engine's entry: the setup's exit code. It removes the private folder before it returns.
using EngineEntry = int (*)(const Handover* handover, int argc, char** argv);

}   // namespace kx
