// Unpacking a 100 MB payload cabinet: the setup's package reader, which reads the cabinet
// in place from the setup file, beside cabextract on the very same cabinet as a file of
// its own. Both decode through libmspack. The goal: at most 0.9 of cabextract's time.
#include "CabinetWriter.h"
#include "LzxStoredCabinet.h"
#include "PackageWriter.h"
#include "Rounds.h"
#include "package/Cabinet.h"
#include "package/PackageReader.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr size_t kPayloadBytes = size_t(100) << 20;
constexpr int kRounds = 7;
constexpr double kGoal = 0.9;

// Text-like data that compresses about as well as a program does.
void writePayload(const fs::path& file)
{
    static const char* words[] = {"setup ",  "cabinet ", "folder ",   "Talvane ",         "\x01\x00\x7f", "0x4e1f ",
                                  "window ", "\r\n",     "zuvazeza ", "\xe8\x10\x00\x00", "MSZIP ",       "progress "};
    std::mt19937 random(2009);
    std::string data;
    data.reserve(kPayloadBytes + 16);
    while (data.size() < kPayloadBytes) {
        data += words[random() % std::size(words)];
        if (random() % 8 == 0) data += static_cast<char>(random());
    }
    data.resize(kPayloadBytes);
    std::ofstream(file, std::ios::binary).write(data.data(), std::streamsize(data.size()));
}

bool cabextract(const fs::path& cabinet, const fs::path& out)
{
    fs::remove_all(out);
    const std::string command = "cabextract -q -d '" + out.string() + "' '" + cabinet.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The payload cabinet cut out of the package, for cabextract.
void cutPayload(const fs::path& setup, uint64_t offset, uint64_t size, const fs::path& cabinet)
{
    std::ifstream in(setup, std::ios::binary);
    in.seekg(std::streamoff(offset));
    std::string bytes(size, '\0');
    in.read(bytes.data(), std::streamsize(size));
    std::ofstream(cabinet, std::ios::binary).write(bytes.data(), std::streamsize(size));
}

}   // namespace

int main()
{
    if (std::system("command -v cabextract >/dev/null 2>&1") != 0) {
        std::printf("setup extraction: cabextract is not installed, no peer to compare with\n");
        return 0;
    }
    const fs::path dir = fs::temp_directory_path() / ("kx-extract-bench-" + std::to_string(std::random_device()()));
    fs::create_directories(dir / "work");
    writePayload(dir / "payload.bin");

    // The package the setup reads: stub, working files, the payload as its only cabinet.
    std::ofstream(dir / "stub") << "stub";
    std::string error;
    kx::PackageSummary summary;
    std::ofstream(dir / "work/English.lng") << "[Info]\r\nid=1033\r\n";
    if (!kx::writePackage(dir / "setup", dir / "stub", dir / "work", {dir / "payload.bin"}, summary, error)) {
        std::printf("setup extraction: cannot build the package: %s\n", error.c_str());
        return 1;
    }
    kx::PackageReader reader(dir / "setup");
    if (!reader.open(dir)) return 1;
    const uint64_t size = summary.payloads[0].size;
    cutPayload(dir / "setup", reader.cursor(), size, dir / "payload.cab");
    std::printf("payload: %.0f MB in a %.1f MB MSZIP cabinet\n", double(kPayloadBytes) / (1 << 20),
                double(size) / (1 << 20));

    kx::bench::Times ours, peer;
    const auto extractInPlace = [&] {
        fs::remove_all(dir / "out");
        reader.rewind();
        return reader.extractPayload(size, dir / "out") == kx::PayloadStatus::Extracted;
    };
    const auto byCabextract = [&] { return cabextract(dir / "payload.cab", dir / "out"); };
    if (!kx::bench::alternate(kRounds, extractInPlace, byCabextract, ours, peer)) {
        std::printf("setup extraction: FAILED\n");
        return 1;
    }
    kx::bench::report("100 MB MSZIP payload, read in place from the setup file", ours, "cabextract", peer, kGoal);

    // The cabinet layer on LZX data, for comparison: stored blocks, since nothing here
    // compresses LZX; the figure is the layer's own cost around libmspack.
    std::vector<uint8_t> bytes(kPayloadBytes);
    std::ifstream(dir / "payload.bin", std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    kx::writeLzxStoredCabinet(dir / "lzx.cab", {{"payload.bin", std::move(bytes)}});
    kx::bench::Times lzx, lzxPeer;
    const auto layer = [&] {
        fs::remove_all(dir / "out");
        return kx::extractCabinet(dir / "lzx.cab", dir / "out").ok;
    };
    if (kx::bench::alternate(
            kRounds, layer, [&] { return cabextract(dir / "lzx.cab", dir / "out"); }, lzx, lzxPeer))
        kx::bench::report("100 MB LZX (stored blocks), cabinet layer", lzx, "cabextract", lzxPeer, kGoal);

    reader.cleanUp();
    fs::remove_all(dir);
    return 0;
}
