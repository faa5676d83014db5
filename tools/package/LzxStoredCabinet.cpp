/*
 * Builds, byte for byte, a cabinet whose single folder claims LZX compression but carries only
 * uncompressed LZX blocks. All members' data are joined into one stream and cut into 32768-byte
 * frames. frameBlock wraps each frame into its own data block. The file entries give each member's
 * offset in that stream. The header and folder entry are written last because they hold sizes and
 * offsets of what follows them.
 */
#include "LzxStoredCabinet.h"

#include <algorithm>
#include <fstream>

namespace kx {
namespace {

// Largest number of uncompressed bytes one data block carries.
constexpr size_t kFrame = 32768;
constexpr uint16_t kCompressLzx = 3;
// 1 January 2009, 12:00:00, in the cabinet's packed DOS form.
constexpr uint16_t kDate = ((2009 - 1980) << 9) | (1 << 5) | 1;
// Hour 12 sits in the top five bits; minutes and halved seconds are zero.
constexpr uint16_t kTime = 12 << 11;

void put16(std::vector<uint8_t>& out, uint32_t v)
{
    // Little-endian: put32(0x12345678) writes 78 56 34 12.
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// LZX reads its bits as 16-bit little-endian words, most significant bit first.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void bits(uint32_t value, int count)
    {
        // Bits enter the word from the right, most significant first. After 16 bits the word goes
        // out little-endian and a new one starts.
        for (int i = count - 1; i >= 0; --i) {
            word_ = uint16_t((word_ << 1) | ((value >> i) & 1));
            if (++used_ == 16) flush();
        }
    }
    // Uncompressed blocks start on a word boundary after 1 to 16 bits of padding.
    void align() { bits(0, used_ == 0 ? 16 : 16 - used_); }

private:
    void flush()
    {
        put16(out_, word_);
        word_ = 0;
        used_ = 0;
    }
    std::vector<uint8_t>& out_;
    uint16_t word_ = 0;
    int used_ = 0;
};

// One uncompressed block per frame, so that every data block decodes on its own.
std::vector<uint8_t> frameBlock(const uint8_t* data, size_t size, bool first)
{
    std::vector<uint8_t> out;
    BitWriter writer(out);
    // The one-bit translation flag comes only at the start of the stream, before the first block
    // header.
    if (first) writer.bits(0, 1);   // no call translation
    writer.bits(3, 3);              // uncompressed block
    writer.bits(uint32_t(size), 24);
    // The first frame's header has 1+3+24 = 28 bits, so 16 go out and 12 wait, padded by 4; later
    // frames have 27 bits, padded by 5. Either way align leaves the writer empty, which the direct
    // byte appends below rely on.
    writer.align();
    // The three repeated-offset values an uncompressed block carries, each written as 1. With the
    // header, this makes every body 16 bytes plus the data.
    for (int r = 0; r < 3; ++r) put32(out, 1);
    out.insert(out.end(), data, data + size);
    // Odd-sized data gets one pad byte to keep the next block word-aligned. The data block's
    // uncompressed size still counts only the real bytes.
    if (size & 1) out.push_back(0);
    return out;
}

}   // namespace

std::vector<uint8_t> lzxStoredCabinet(const std::vector<StoredMember>& members, int windowBits)
{
    std::vector<uint8_t> stream;
    // Members follow each other in one stream in list order; an empty list gives no data blocks at
    // all.
    for (const auto& m : members) stream.insert(stream.end(), m.data.begin(), m.data.end());

    std::vector<uint8_t> files;
    uint32_t offset = 0;
    for (const auto& m : members) {
        // Each file entry holds the size, the offset in the stream, folder 0, the fixed date and
        // time, the attributes, then the name with a terminating zero.
        put32(files, uint32_t(m.data.size()));
        put32(files, offset);
        put16(files, 0);
        put16(files, kDate);
        put16(files, kTime);
        put16(files, m.attributes);
        files.insert(files.end(), m.name.begin(), m.name.end());
        files.push_back(0);
        offset += uint32_t(m.data.size());
    }

    std::vector<uint8_t> blocks;
    uint32_t blockCount = 0;
    // A stream of 70000 bytes gives frames of 32768, 32768 and 4464 bytes, and blockCount 3.
    for (size_t at = 0; at < stream.size(); at += kFrame, ++blockCount) {
        const size_t size = std::min(kFrame, stream.size() - at);
        const std::vector<uint8_t> body = frameBlock(stream.data() + at, size, at == 0);
        put32(blocks, 0);   // no checksum
        // A body is at most 32768 + 16 bytes, so it fits the 16-bit size field.
        put16(blocks, uint32_t(body.size()));
        put16(blocks, uint32_t(size));
        blocks.insert(blocks.end(), body.begin(), body.end());
    }

    // A 36-byte header without reserve fields and one 8-byte folder entry, so file entries start
    // at 44 and data blocks right after them.
    constexpr uint32_t kHeader = 36, kFolder = 8;
    const uint32_t dataStart = kHeader + kFolder + uint32_t(files.size());
    std::vector<uint8_t> cab = {'M', 'S', 'C', 'F'};
    put32(cab, 0);
    // Total cabinet size.
    put32(cab, dataStart + uint32_t(blocks.size()));
    put32(cab, 0);
    put32(cab, kHeader + kFolder);
    put32(cab, 0);
    cab.push_back(3);   // format version 1.3
    cab.push_back(1);
    put16(cab, 1);
    put16(cab, uint32_t(members.size()));
    put16(cab, 0);   // flags: no set, no reserve
    // Set identifier, followed by this cabinet's index 0 in the set.
    put16(cab, 0x4B58);
    put16(cab, 0);
    put32(cab, dataStart);
    put16(cab, blockCount);
    // The window size goes in bits 8 and up: the default 21 gives 0x1503.
    put16(cab, kCompressLzx | (uint32_t(windowBits) << 8));
    cab.insert(cab.end(), files.begin(), files.end());
    cab.insert(cab.end(), blocks.begin(), blocks.end());
    return cab;
}

bool writeLzxStoredCabinet(const std::filesystem::path& output, const std::vector<StoredMember>& members,
                           int windowBits)
{
    const std::vector<uint8_t> cab = lzxStoredCabinet(members, windowBits);
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(cab.data()), std::streamsize(cab.size()));
    // False when the file could not be opened or written, since a failed stream turns both the
    // write and the flush into failures.
    return bool(out.flush());
}

}   // namespace kx
