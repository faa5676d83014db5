#include "PackageWriter.h"
#include "CabinetWriter.h"

#include <cstdio>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace kx {
namespace {

bool append(std::ofstream& out, const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char buffer[1 << 16];
    while (in && out) {
        in.read(buffer, sizeof buffer);
        out.write(buffer, in.gcount());
    }
    return in.eof() && out;
}

// A scratch folder for the cabinets, removed when the package is written.
struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        std::random_device seed;
        path = fs::temp_directory_path() / ("tz-package-" + std::to_string(seed()));
        fs::create_directories(path);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

std::string decimalField(uint64_t value)
{
    if (value > 9999999999ULL) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%010llu", static_cast<unsigned long long>(value));
    return text;
}

bool writePackage(const fs::path& output, const fs::path& stub, const fs::path& workFolder,
                  const std::vector<fs::path>& payloads, PackageSummary& summary, std::string& error)
{
    std::error_code ec;
    if (!fs::is_regular_file(stub, ec) || !fs::is_directory(workFolder, ec)) {
        error = "the stub must be a file and the working folder a folder";
        return false;
    }
    ScratchFolder scratch;
    const fs::path working = scratch.path / "working.cab";
    if (!writeMszipCabinet(working, folderInputs(workFolder), error)) return false;
    std::vector<fs::path> cabinets;
    summary = {fs::file_size(stub), fs::file_size(working), {}};
    for (size_t i = 0; i < payloads.size(); ++i) {
        const fs::path cabinet = scratch.path / ("payload" + std::to_string(i) + ".cab");
        const std::string name = payloads[i].filename().string();
        if (!writeMszipCabinet(cabinet, {{name, payloads[i]}}, error)) return false;
        summary.payloads.push_back({name, fs::file_size(cabinet)});
        cabinets.push_back(cabinet);
    }
    const std::string lengthField = decimalField(summary.working);
    const std::string trailer = decimalField(summary.stub);
    if (lengthField.empty() || trailer.empty()) {
        error = "the stub or the working cabinet is too large for a ten-digit field";
        return false;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    bool ok = append(out, stub) && out.write(lengthField.data(), 10) && append(out, working);
    for (const fs::path& cabinet : cabinets) ok = ok && append(out, cabinet);
    ok = ok && out.write(trailer.data(), 10).flush();
    if (!ok) error = "cannot write " + output.string();
    return ok;
}

}  // namespace kx
