#include "PackageReader.h"
#include "Cabinet.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace fs = std::filesystem;

namespace kx {

PackageReader::PackageReader(fs::path setupFile) : setupFile_(std::move(setupFile)) {}

PackageReader::~PackageReader()
{
    cleanUp();
    if (file_) std::fclose(file_);
}

std::optional<uint64_t> PackageReader::parseDecimalField(const char* bytes, size_t size)
{
    if (size != kDecimalField) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(bytes[i] - '0');
    }
    return value;
}

bool PackageReader::createFolder(const fs::path& tempRoot)
{
    std::string name = (tempRoot / "KXTMPXXXXXX").string();
    if (!::mkdtemp(name.data())) return false;
    folder_ = name;
    return true;
}

bool PackageReader::readLayout()
{
    file_ = std::fopen(setupFile_.c_str(), "rb");
    if (!file_ || fseeko(file_, 0, SEEK_END) != 0) return false;
    const off_t size = ftello(file_);
    if (size < off_t(2 * kDecimalField)) return false;
    fileSize_ = static_cast<uint64_t>(size);

    std::array<char, kDecimalField> field{};
    auto readField = [&](uint64_t offset) -> std::optional<uint64_t> {
        if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0 ||
            std::fread(field.data(), 1, field.size(), file_) != field.size())
            return std::nullopt;
        return parseDecimalField(field.data(), field.size());
    };
    const uint64_t trailer = fileSize_ - kDecimalField;
    const auto stub = readField(trailer);
    if (!stub || *stub > trailer - kDecimalField) return false;
    const auto working = readField(*stub);
    if (!working || *working > trailer - kDecimalField - *stub) return false;
    layout_ = {*stub, *working};
    rewind();
    return true;
}

bool PackageReader::open(const fs::path& tempRoot)
{
    if (!createFolder(tempRoot)) return false;
    const fs::path cabinet = folder_ / kWorkingCabinetName;
    PayloadStatus status = PayloadStatus::Extracted;
    const bool ok = readLayout() && copyOut(layout_.stub + kDecimalField, layout_.working, cabinet, {}, status) &&
                    extractCabinet(cabinet, folder_).ok;
    if (!ok) cleanUp();
    return ok;
}

bool PackageReader::copyOut(uint64_t offset, uint64_t size, const fs::path& to, const Progress& progress,
                            PayloadStatus& status)
{
    if (!file_ || offset > fileSize_ - kDecimalField || size > fileSize_ - kDecimalField - offset ||
        fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) {
        status = PayloadStatus::PackageTruncated;
        return false;
    }
    // Only this run writes in its private folder, but never through a link all the same.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    std::FILE* out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!out) {
        copyError_ = errno;
        if (fd >= 0) ::close(fd);
        status = PayloadStatus::CopyFailed;
        return false;
    }
    std::array<char, kPackageBlock> block{};
    uint64_t copied = 0;
    status = PayloadStatus::Extracted;
    while (copied < size && status == PayloadStatus::Extracted) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(block.size(), size - copied));
        if (std::fread(block.data(), 1, n, file_) != n)
            status = PayloadStatus::PackageTruncated;
        else if (std::fwrite(block.data(), 1, n, out) != n)
            status = PayloadStatus::CopyFailed, copyError_ = errno;
        else if (copied += n; progress && !progress(copied))
            status = PayloadStatus::Cancelled;
    }
    if (std::fclose(out) != 0 && status == PayloadStatus::Extracted)
        status = PayloadStatus::CopyFailed, copyError_ = errno;
    return status == PayloadStatus::Extracted;
}

PayloadStatus PackageReader::withPayloadCopy(uint64_t size, const Progress& progress,
                                             const std::function<bool(const fs::path&)>& use)
{
    lastExtraction_ = {};
    copyError_ = 0;
    if (folder_.empty()) return PayloadStatus::CopyFailed;
    const fs::path cabinet = folder_ / kPayloadCabinetName;
    PayloadStatus status = PayloadStatus::Extracted;
    if (copyOut(cursor_, size, cabinet, progress, status) && !use(cabinet)) status = PayloadStatus::ExtractFailed;
    std::error_code ec;
    fs::remove(cabinet, ec);
    cursor_ += size;
    return status;
}

PayloadStatus PackageReader::extractPayload(uint64_t size, const fs::path& destination, const Progress& progress,
                                            const std::string& onlyMember)
{
    return withPayloadCopy(size, progress, [&](const fs::path& cabinet) {
        if (!onlyMember.empty()) {
            const auto members = listCabinet(cabinet);
            if (!members || members->size() != 1 || members->front().name != onlyMember) {
                lastExtraction_.corrupted = true;
                lastExtraction_.error = kCorruptedSetupMessage;
                return false;
            }
        }
        lastExtraction_ = extractCabinet(cabinet, destination);
        return lastExtraction_.ok;
    });
}

PayloadStatus PackageReader::extractPayloadAt(uint64_t size, int destination, const Progress& progress)
{
    return withPayloadCopy(size, progress, [&](const fs::path& cabinet) {
        lastExtraction_ = extractCabinetAt(cabinet, destination);
        return lastExtraction_.ok;
    });
}

std::optional<std::vector<CabinetMember>> PackageReader::listPayload(uint64_t size)
{
    std::optional<std::vector<CabinetMember>> members;
    withPayloadCopy(size, {}, [&](const fs::path& cabinet) {
        members = listCabinet(cabinet);
        return members.has_value();
    });
    return members;
}

void PackageReader::cleanUp()
{
    if (folder_.empty()) return;
    std::error_code ec;
    fs::remove_all(folder_, ec);
    folder_.clear();
}

}   // namespace kx
