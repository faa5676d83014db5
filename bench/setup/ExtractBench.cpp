// Unpacking a 100 MB payload cabinet: the setup's package reader beside cabextract on
// the very same cabinet. Each figure is the best of three runs.
#include "CabinetWriter.h"
#include "LzxStoredCabinet.h"
#include "PackageWriter.h"
#include "package/Cabinet.h"
#include "package/PackageReader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr size_t kPayloadBytes = size_t(100) << 20;
constexpr int kRuns = 3;
constexpr double kGoal = 0.9;   // wall time, ours / cabextract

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

double bestSeconds(const std::function<bool()>& run, const fs::path& output)
{
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        fs::remove_all(output);
        const auto start = std::chrono::steady_clock::now();
        if (!run()) return -1;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void report(const char* what, double ours, double peer)
{
    const double mb = double(kPayloadBytes) / (1 << 20);
    if (ours < 0 || peer < 0) {
        std::printf("%s: FAILED (ours %.3f s, cabextract %.3f s)\n", what, ours, peer);
        return;
    }
    const double ratio = ours / peer;
    std::printf("%s: setup reader %.3f s (%.0f MB/s) | cabextract %.3f s (%.0f MB/s) | ratio ours/cabextract %.2f "
                "(goal <= %.1f): %s\n",
                what, ours, mb / ours, peer, mb / peer, ratio, kGoal, ratio <= kGoal ? "met" : "NOT met");
}

bool cabextract(const fs::path& cabinet, const fs::path& out)
{
    const std::string command = "cabextract -q -d '" + out.string() + "' '" + cabinet.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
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
    // The same cabinet as a file of its own, for cabextract.
    reader.extractPayload(size, dir / "unused");
    reader.rewind();
    {
        std::ifstream in(dir / "setup", std::ios::binary);
        in.seekg(std::streamoff(reader.cursor()));
        std::string cab(size, '\0');
        in.read(cab.data(), std::streamsize(size));
        std::ofstream(dir / "payload.cab", std::ios::binary).write(cab.data(), std::streamsize(size));
    }

    const double ours = bestSeconds(
        [&] {
            reader.rewind();
            return reader.extractPayload(size, dir / "out") == kx::PayloadStatus::Extracted;
        },
        dir / "out");
    const double layer =
        bestSeconds([&] { return kx::extractCabinet(dir / "payload.cab", dir / "out").ok; }, dir / "out");
    const double peer = bestSeconds([&] { return cabextract(dir / "payload.cab", dir / "out"); }, dir / "out");
    std::printf("payload cabinet: %.1f MB in %.1f MB (MSZIP)\n", double(kPayloadBytes) / (1 << 20),
                double(size) / (1 << 20));
    report("100 MB MSZIP payload, package copy + extract", ours, peer);
    report("100 MB MSZIP payload, cabinet layer alone  ", layer, peer);

    std::vector<uint8_t> bytes(kPayloadBytes);
    std::ifstream(dir / "payload.bin", std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    kx::writeLzxStoredCabinet(dir / "lzx.cab", {{"payload.bin", std::move(bytes)}});
    const double lzx = bestSeconds([&] { return kx::extractCabinet(dir / "lzx.cab", dir / "out").ok; }, dir / "out");
    const double lzxPeer = bestSeconds([&] { return cabextract(dir / "lzx.cab", dir / "out"); }, dir / "out");
    report("100 MB LZX (stored blocks), cabinet layer ", lzx, lzxPeer);

    reader.cleanUp();
    fs::remove_all(dir);
    return 0;
}
