/*
 * Assembles a setup package: a stub program, a ten-digit length, an MSZIP cabinet of the working
 * folder, one MSZIP cabinet per payload, and a ten-digit trailer. writePackage checks every input
 * first, then builds the cabinets in a scratch folder under the temporary folder. It streams the
 * pieces into a hidden file beside the output. That file is synced, given its mode and renamed
 * over the output only when all writes succeeded. Destructors remove the scratch folder and any
 * unfinished output on every exit path.
 */
#include "PackageWriter.h"
#include "CabinetWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace kx {
namespace {

bool append(std::FILE* out, const fs::path& file)
{
    // Reads 64 KiB at a time. Returns true only when reading ended at end of file, so an unopened
    // or failing input and a short fwrite all give false.
    std::ifstream in(file, std::ios::binary);
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto n = size_t(in.gcount());
        if (n && std::fwrite(buffer, 1, n, out) != n) return false;
    }
    return in.eof();
}

// A scratch folder for the cabinets, removed when the package is written.
struct ScratchFolder {
    fs::path path;
    explicit ScratchFolder(const fs::path& temp)
    {
        std::string name = (temp / "KXTMPXXXXXX").string();
        // mkdtemp fills in the X's in place. On failure, path stays empty, which the caller
        // checks.
        if (::mkdtemp(name.data())) path = name;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        // Removal errors are ignored, so the destructor never throws.
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// The package being written, beside the output; removed unless it was renamed into place.
struct PendingOutput {
    std::string path;
    std::FILE* file = nullptr;
    explicit PendingOutput(const fs::path& output)
    {
        // The file is created in the output's own folder so the final rename stays on one file
        // system: dist/setup.bin is first written as dist/.setup.bin.XXXXXX.
        const fs::path folder = output.parent_path().empty() ? fs::path(".") : output.parent_path();
        path = (folder / ("." + output.filename().string() + ".XXXXXX")).string();
        const int fd = ::mkstemp(path.data());
        if (fd < 0) {
            path.clear();
            return;
        }
        file = ::fdopen(fd, "wb");
        // path stays set here, so the destructor still removes the created file.
        if (!file) ::close(fd);
    }
    // Needs an open file, which is closed here whatever happens. Only a successful rename clears
    // path, so the destructor then leaves the output alone.
    bool commit(const fs::path& output, mode_t mode)
    {
        // mkstemp creates the file as 0600, so the mode is set explicitly. The data is synced
        // before the rename makes it visible under the output name.
        const bool written =
            std::fflush(file) == 0 && ::fchmod(::fileno(file), mode) == 0 && ::fsync(::fileno(file)) == 0;
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        if (!written || !closed || ::rename(path.c_str(), output.c_str()) != 0) return false;
        path.clear();
        return true;
    }
    ~PendingOutput()
    {
        if (file) std::fclose(file);
        if (!path.empty()) ::unlink(path.c_str());
    }
};

mode_t currentUmask()
{
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Same device and inode means one file, however the paths are spelt or linked.
bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool readable(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char byte;
    // A read of zero bytes counts, so an empty file is readable.
    const bool ok = ::read(fd, &byte, 1) >= 0;
    ::close(fd);
    return ok;
}

// Why a path cannot be read as an input file (empty when it can), and what it is.
std::string inputProblem(const fs::path& input, struct stat& in)
{
    // stat follows links, so a link to a plain file is accepted.
    if (::stat(input.c_str(), &in) != 0) return std::strerror(errno);
    if (S_ISDIR(in.st_mode)) return std::strerror(EISDIR);
    // Devices, pipes and sockets are refused.
    if (!S_ISREG(in.st_mode)) return "not a plain file";
    if (!readable(input)) return std::strerror(errno);
    return {};
}

// Every input must be readable and none may be the output itself, by file identity,
// so that no name spelling or link lets the output truncate an input.
bool checkInputs(const fs::path& output, const std::vector<fs::path>& inputs, std::string& error)
{
    struct stat out {};
    // An output that does not exist yet cannot be an input, so the identity check is skipped.
    const bool outputExists = ::stat(output.c_str(), &out) == 0;
    for (const fs::path& input : inputs) {
        struct stat in {};
        if (const std::string problem = inputProblem(input, in); !problem.empty()) {
            error = "cannot read " + input.string() + ": " + problem;
            return false;
        }
        if (outputExists && sameFile(in, out)) {
            error = "the output " + output.string() + " is one of the inputs";
            return false;
        }
    }
    return true;
}

}   // namespace

std::string decimalField(uint64_t value)
{
    // Ten digits at most: 9999999999 fits, while 10000000000 gives the empty string. The value
    // 1234 becomes 0000001234.
    if (value > 9999999999ULL) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%010llu", static_cast<unsigned long long>(value));
    return text;
}

std::optional<fs::path> usableTempFolder(std::string& problem)
{
    const char* env = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    const fs::path folder = env && *env ? fs::path(env) : fs::path("/tmp");
    struct stat st {};
    // The folder needs write and search permission for files to be created in it.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        problem = "the temporary folder " + folder.string() + " is missing or cannot be written";
        return std::nullopt;
    }
    return folder;
}

bool writePackage(const fs::path& output, const fs::path& stub, const fs::path& workFolder,
                  const std::vector<fs::path>& payloads, PackageSummary& summary, std::string& error)
{
    std::error_code ec;
    struct stat st {};
    if (const std::string problem = inputProblem(stub, st); !problem.empty()) {
        error = "cannot read " + stub.string() + ": " + problem;
        return false;
    }
    // An error from is_directory counts as not a folder.
    if (!fs::is_directory(workFolder, ec)) {
        error = "the working folder " + workFolder.string() + " is not a folder";
        return false;
    }
    const std::vector<CabinetInput> workFiles = folderInputs(workFolder);
    // The stub, the working files and the payloads are all checked against the output, so none of
    // them may be the output.
    std::vector<fs::path> inputs = {stub};
    for (const CabinetInput& w : workFiles) inputs.push_back(w.file);
    inputs.insert(inputs.end(), payloads.begin(), payloads.end());
    if (!checkInputs(output, inputs, error)) return false;
    const auto temp = usableTempFolder(error);
    if (!temp) return false;
    ScratchFolder scratch(*temp);
    if (scratch.path.empty()) {
        error = "cannot create a folder in " + temp->string();
        return false;
    }
    const fs::path working = scratch.path / "working.cab";
    if (!writeMszipCabinet(working, workFiles, error)) return false;
    std::vector<fs::path> cabinets;
    // Sizes are taken from the finished files: stub first, then the working cabinet. Payload
    // entries are added below.
    summary = {fs::file_size(stub), fs::file_size(working), {}};
    for (size_t i = 0; i < payloads.size(); ++i) {
        const fs::path cabinet = scratch.path / ("payload" + std::to_string(i) + ".cab");
        const std::string name = payloads[i].filename().string();
        // Each payload cabinet holds one file under its base name, without folders.
        if (!writeMszipCabinet(cabinet, {{name, payloads[i]}}, error)) return false;
        summary.payloads.push_back({name, fs::file_size(cabinet)});
        cabinets.push_back(cabinet);
    }
    // The field after the stub gives the working cabinet's size, and the trailer gives the stub's
    // size. A 50000-byte stub and a 1234-byte working cabinet give: stub, 0000001234, cabinet,
    // payloads, 0000050000.
    const std::string lengthField = decimalField(summary.working);
    const std::string trailer = decimalField(summary.stub);
    if (lengthField.empty() || trailer.empty()) {
        error = "the stub or the working cabinet is too large for a ten-digit field";
        return false;
    }
    PendingOutput out(output);
    if (!out.file) {
        error = "cannot write beside " + output.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok =
        append(out.file, stub) && std::fwrite(lengthField.data(), 1, 10, out.file) == 10 && append(out.file, working);
    for (const fs::path& cabinet : cabinets) ok = ok && append(out.file, cabinet);
    ok = ok && std::fwrite(trailer.data(), 1, 10, out.file) == 10;
    // The package runs as a program when its stub does.
    const mode_t mode = (fs::status(stub, ec).permissions() & fs::perms::owner_exec) != fs::perms::none ? 0755 : 0644;
    // The mode is trimmed by the umask as a newly created file would be: 0755 under umask 077
    // becomes 0700.
    ok = ok && out.commit(output, mode & ~currentUmask());
    if (!ok) error = "cannot write " + output.string();
    return ok;
}

}   // namespace kx
