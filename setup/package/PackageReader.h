#pragma once
// The package appended to the setup program: a ten-digit length field, the working
// cabinet, the payload cabinets one after the other, and a ten-digit trailer that
// gives the offset of the length field. Read in plain 2048-byte blocks.
#include "Cabinet.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kx {

inline constexpr const char* kCorruptedSetupMessage = "The setup file is corrupted.";
inline constexpr const char* kWorkingCabinetName = "kxsetup.cab";
inline constexpr const char* kPayloadCabinetName = "file.cab";
inline constexpr size_t kPackageBlock = 2048;
inline constexpr size_t kDecimalField = 10;

enum class PayloadStatus { Extracted, Cancelled, PackageTruncated, CopyFailed, ExtractFailed };

class PackageReader {
public:
    // Receives the bytes of the payload copied so far after every block; false stops the copy.
    using Progress = std::function<bool(uint64_t copied)>;

    struct Layout {
        uint64_t stub = 0;      // P: offset of the length field, the stub's size
        uint64_t working = 0;   // N1: size of the working cabinet
    };

    explicit PackageReader(std::filesystem::path setupFile);
    ~PackageReader();
    PackageReader(const PackageReader&) = delete;
    PackageReader& operator=(const PackageReader&) = delete;

    // Creates the private folder "KXTMP" + a random suffix under `tempRoot` (mkdtemp, so
    // that names planted in a shared folder can neither block nor redirect it), copies
    // the working cabinet into it and unpacks it there. Any failure cleans up and
    // returns false; the caller shows kCorruptedSetupMessage.
    bool open(const std::filesystem::path& tempRoot);

    const std::filesystem::path& workFolder() const { return folder_; }
    const Layout& layout() const { return layout_; }

    // Copies `size` bytes at the cursor into "file.cab", unpacks it into `destination`,
    // deletes the copy and moves the cursor past the cabinet whatever the outcome. With
    // `onlyMember` the cabinet must hold that one file and nothing else (or it is corrupted).
    PayloadStatus extractPayload(uint64_t size, const std::filesystem::path& destination, const Progress& progress = {},
                                 const std::string& onlyMember = {});
    // Why the last payload failed: the unpacking's report, and the reason (errno) of a
    // failed copy.
    const ExtractReport& lastExtraction() const { return lastExtraction_; }
    int lastCopyError() const { return copyError_; }
    // The same into a folder the caller has opened.
    PayloadStatus extractPayloadAt(uint64_t size, int destination, const Progress& progress = {});
    void skipPayload(uint64_t size) { cursor_ += size; }
    // The members of the payload cabinet at the cursor, which moves past it; nothing
    // when the cabinet cannot be copied or read.
    std::optional<std::vector<CabinetMember>> listPayload(uint64_t size);
    // Back to payload cabinet 0, for a repeated installation run.
    void rewind() { cursor_ = layout_.stub + kDecimalField + layout_.working; }
    uint64_t cursor() const { return cursor_; }

    // Removes the temporary folder and everything in it; safe to call more than once.
    void cleanUp();

    // The ten-digit decimal fields of the package; nothing for any other text.
    static std::optional<uint64_t> parseDecimalField(const char* bytes, size_t size);

private:
    bool createFolder(const std::filesystem::path& tempRoot);
    bool readLayout();
    PayloadStatus withPayloadCopy(uint64_t size, const Progress& progress,
                                  const std::function<bool(const std::filesystem::path&)>& use);
    bool copyOut(uint64_t offset, uint64_t size, const std::filesystem::path& to, const Progress& progress,
                 PayloadStatus& status);

    std::filesystem::path setupFile_;
    std::filesystem::path folder_;
    std::FILE* file_ = nullptr;
    uint64_t fileSize_ = 0;
    uint64_t cursor_ = 0;
    Layout layout_;
    ExtractReport lastExtraction_;
    int copyError_ = 0;
};

}   // namespace kx
