#pragma once
// A cabinet whose one folder is LZX-compressed with uncompressed LZX blocks, which the
// format allows: enough to exercise the LZX path of a reader without an LZX encoder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kx {

struct StoredMember {
    std::string name;
    std::vector<uint8_t> data;
    uint16_t attributes = 0x20;   // archive
};

std::vector<uint8_t> lzxStoredCabinet(const std::vector<StoredMember>& members, int windowBits = 21);
bool writeLzxStoredCabinet(const std::filesystem::path& output, const std::vector<StoredMember>& members,
                           int windowBits = 21);

}   // namespace kx
