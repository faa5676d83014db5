#pragma once
// The package appended to the setup program: a ten-digit length field, the working
// cabinet, the payload cabinets one after the other, and a ten-digit trailer that
// gives the offset of the length field. Payload cabinets are read in place.
#include "Cabinet.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kx {

inline constexpr const char* kCorruptedSetupMessage = "The setup file is corrupted.";
inline constexpr const char* kWorkingCabinetName = "kxsetup.cab";
inline constexpr size_t kPackageBlock = 2048;
inline constexpr size_t kDecimalField = 10;

enum class PayloadStatus { Extracted, Cancelled, PackageTruncated, ExtractFailed };

// A payload file the setup itself runs on, unpacked into its private folder before the
// installation; installing that payload then places this file instead of unpacking it again.
struct UnpackedPayload {
    uint64_t offset = 0, size = 0;   // the payload cabinet in the setup file
    std::string path;                // where it went, relative to the private folder
};

class PackageReader {
public:
    // Receives the bytes of the payload cabinet read so far; false stops the extraction.
    using Progress = ReadProgress;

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
    // returns false; the caller shows kCorruptedSetupMessage, or the system's reason when
    // `lastExtraction` has one (writing failed in `lastUnpacked`).
    bool open(const std::filesystem::path& tempRoot);
    // Takes over a private folder that another reader of the same setup file opened, with
    // the payloads it unpacked there; this reader removes it from now on.
    bool adopt(const std::filesystem::path& folder, std::vector<UnpackedPayload> unpacked);
    // Unpacks the payloads holding `files` (paths relative to the private folder; each
    // payload cabinet holds one file of that name) into the private folder, walking the
    // payload cabinets by their own headers. False when one is missing or damaged.
    // On failure `lastExtraction` tells why and `lastUnpacked` names the file.
    bool unpackPayloadFiles(const std::vector<std::string>& files, const Progress& progress = {});
    const std::filesystem::path& lastUnpacked() const { return lastUnpacked_; }
    const std::vector<UnpackedPayload>& unpacked() const { return unpacked_; }

    const std::filesystem::path& workFolder() const { return folder_; }
    const std::filesystem::path& setupFile() const { return setupFile_; }
    const Layout& layout() const { return layout_; }

    // Unpacks the `size` bytes of the cabinet at the cursor into `destination` and moves
    // the cursor past the cabinet whatever the outcome. With `onlyMember` the cabinet must
    // hold that one file and nothing else (or it is corrupted).
    PayloadStatus extractPayload(uint64_t size, const std::filesystem::path& destination, const Progress& progress = {},
                                 const std::string& onlyMember = {});
    // Why the last payload failed: the unpacking's report.
    const ExtractReport& lastExtraction() const { return lastExtraction_; }
    // The same into a folder the caller has opened.
    PayloadStatus extractPayloadAt(uint64_t size, int destination, const Progress& progress = {});
    void skipPayload(uint64_t size) { cursor_ += size; }
    // The members of the payload cabinet at the cursor, which moves past it; nothing
    // when the cabinet cannot be read.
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
    bool copyWorkingCabinet(const std::filesystem::path& to);
    // The payload at the cursor, bounds checked; nothing when it runs past the package.
    std::optional<CabinetSource> payloadAtCursor(uint64_t size) const;
    PayloadStatus finish(uint64_t size, PayloadStatus status);
    const UnpackedPayload* unpackedAtCursor(uint64_t size) const;
    PayloadStatus placeUnpacked(const UnpackedPayload& file, const std::filesystem::path& destination,
                                const Progress& progress);

    std::filesystem::path setupFile_;
    std::filesystem::path folder_;
    std::FILE* file_ = nullptr;
    uint64_t fileSize_ = 0;
    uint64_t cursor_ = 0;
    Layout layout_;
    ExtractReport lastExtraction_;
    std::vector<UnpackedPayload> unpacked_;
    std::filesystem::path lastUnpacked_;
};

}   // namespace kx
