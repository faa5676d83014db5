// The whole silent installation of a setup file, as a process from start to end, beside
// unpacking the same payload cabinets with cabextract and copying the files into place
// (one cabextract and one cp process). The goal: at most 1.2 times the peer's time.
// The setup file is made silent first: its working cabinet is written again with
// SilentInstall=1 and a destination below the bench's own home; payloads stay as they are.
#include "CabinetWriter.h"
#include "PackageWriter.h"
#include "Rounds.h"
#include "package/PackageReader.h"
#include "script/SetupScript.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 9;
constexpr double kGoal = 1.2;

std::string bytesOf(const fs::path& file, uint64_t offset, uint64_t size)
{
    // Reads `size` bytes starting at `offset`; `bytesOf(file, 0, file_size)` reads the whole file.
    std::ifstream in(file, std::ios::binary);
    in.seekg(std::streamoff(offset));
    std::string bytes(size, '\0');
    in.read(bytes.data(), std::streamsize(size));
    return bytes;
}

// The key must start a line (preceded by "\n"), and the text up to the next '\r' is replaced. For
// example, in "a\nK=0\r\n" `at` is 1 and '\r' is at 5, so 3 characters, "K=0", become "K=1". An
// absent key, or one on the very first line, leaves the text unchanged.
void replaceLine(std::string& text, const std::string& key, const std::string& value)
{
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) return;
    text.replace(at + 1, text.find('\r', at) - at - 1, key + "=" + value);
}

// The silent copy of `setup`, and each payload cabinet cut out of it into `cabinets`.
bool prepare(const fs::path& setup, const fs::path& root, fs::path& silent, std::vector<fs::path>& cabinets)
{
    kx::PackageReader reader(setup);
    // Opening the reader unpacks the working files below `root` and leaves `cursor()` at the first
    // payload byte.
    if (!reader.open(root)) return false;
    const fs::path work = reader.workFolder();
    // The old working cabinet is removed before the folder is packed again below.
    fs::remove(work / kx::kWorkingCabinetName);
    std::string script = bytesOf(work / kx::kScriptName, 0, fs::file_size(work / kx::kScriptName));
    replaceLine(script, "SilentInstall", "1");
    // `<UserProfile>` ties the destination to the HOME that `runSilently` gives each run, so every
    // installation lands inside the bench's own folder.
    replaceLine(script, "InstallationPath", "<UserProfile>/.local/opt/Talvane Zuvazeza 2009");
    std::ofstream(work / kx::kScriptName, std::ios::binary) << script;
    std::string error;
    if (!kx::writeMszipCabinet(root / "work.cab", kx::folderInputs(work), error)) return false;

    const uint64_t size = fs::file_size(setup), payloads = reader.cursor();
    silent = root / "silent";
    std::ofstream out(silent, std::ios::binary);
    // The silent file is laid out as stub bytes, the new working cabinet's size, that cabinet, the
    // original payload bytes from the cursor up to the trailing decimal field, and finally the
    // stub size again. Only the working cabinet changes.
    out << bytesOf(setup, 0, reader.layout().stub) << kx::decimalField(fs::file_size(root / "work.cab"))
        << bytesOf(root / "work.cab", 0, fs::file_size(root / "work.cab"))
        << bytesOf(setup, payloads, size - payloads - kx::kDecimalField) << kx::decimalField(reader.layout().stub);
    out.close();
    // `owner_all` includes execute, so `posix_spawn` can run the file as a program.
    fs::permissions(silent, fs::perms::owner_all);

    const kx::SetupScript parsed = kx::SetupScript::load(QString::fromStdString((work / kx::kScriptName).string()));
    fs::create_directories(root / "cabinets");
    // Payload cabinets lie back to back from the cursor in script order. For sizes 10 and 20 with
    // the cursor at 500, cabinet 0 is bytes 500–509 and cabinet 1 is bytes 510–529. A missing
    // entry fails the whole preparation.
    uint64_t offset = payloads;
    for (int i = 0; i < parsed.settings().filesCount; ++i) {
        const auto entry = parsed.fileEntry(i);
        if (!entry) return false;
        cabinets.push_back(root / "cabinets" / (std::to_string(i) + ".cab"));
        std::ofstream(cabinets.back(), std::ios::binary) << bytesOf(setup, offset, entry->cabinetSize);
        offset += entry->cabinetSize;
    }
    reader.cleanUp();
    return true;
}

bool runSilently(const fs::path& silent, const fs::path& home)
{
    // Each run starts from an empty home. The environment holds only these variables, so the
    // installation, its temporary files and its registry all stay below `home`.
    fs::remove_all(home);
    fs::create_directories(home / "tmp");
    const std::string vars[] = {"PATH=/usr/bin:/bin", "HOME=" + home.string(), "TMPDIR=" + (home / "tmp").string(),
                                "KX_REGISTRY_DIR=" + (home / "registry").string(), "LANG=C.UTF-8"};
    std::vector<char*> env;
    for (const std::string& v : vars) env.push_back(const_cast<char*>(v.c_str()));
    env.push_back(nullptr);
    std::string program = silent.string();
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    int status = 0;
    // Success needs the spawn to start, the wait to return that same pid, and a normal exit with
    // status 0; a signal or a nonzero exit fails the run.
    return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) == 0 &&
           ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool cabextractAndCopy(const std::vector<fs::path>& cabinets, const fs::path& root)
{
    fs::remove_all(root);
    fs::create_directories(root / "dest");
    std::string command = "cabextract -q -d '" + (root / "unpacked").string() + "'";
    for (const fs::path& c : cabinets) command += " '" + c.string() + "'";
    // `&&` runs the copy only if `cabextract` succeeded, and "/." copies the folder's contents
    // rather than the folder itself.
    command += " >/dev/null && cp -r '" + (root / "unpacked").string() + "/.' '" + (root / "dest").string() + "'";
    return std::system(command.c_str()) == 0;
}

uint64_t bytesBelow(const fs::path& folder)
{
    uint64_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || !fs::is_regular_file(argv[1])) {
        std::fprintf(stderr, "usage: setup_install_bench SETUP-FILE (build the setup-package target)\n");
        return 2;
    }
    const fs::path root = fs::temp_directory_path() / ("tz-install-bench-" + std::to_string(std::random_device()()));
    fs::create_directories(root);
    fs::path silent;
    std::vector<fs::path> cabinets;
    if (!prepare(fs::absolute(argv[1]), root, silent, cabinets)) {
        std::fprintf(stderr, "setup_install_bench: %s is not a setup file\n", argv[1]);
        return 1;
    }
    kx::bench::Times ours, peer;
    // `alternate` interleaves the two sides over `kRounds` rounds and fails if any single run
    // fails.
    const bool ok = kx::bench::alternate(
        kRounds, [&] { return runSilently(silent, root / "home"); },
        [&] { return cabextractAndCopy(cabinets, root / "peer"); }, ours, peer);
    if (ok) {
        // The installed size is read from the peer's last destination, which holds the same
        // payload files.
        std::printf("silent installation of %s: %zu files, %.1f MB installed\n", fs::path(argv[1]).filename().c_str(),
                    cabinets.size(), double(bytesBelow(root / "peer/dest")) / (1 << 20));
        kx::bench::report("whole silent setup process", ours, "cabextract + cp", peer, kGoal);
    } else {
        std::fprintf(stderr, "setup_install_bench: an installation failed\n");
    }
    fs::remove_all(root);
    return ok ? 0 : 1;
}
