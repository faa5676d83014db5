// setup: the program the user starts. It needs nothing but the C and C++ runtimes: it
// opens the package appended to itself, unpacks the working files and the libraries the
// setup's engine runs on into its private temporary folder, and hands over to the engine
// loaded from there. So the setup starts where neither Qt nor libmspack is installed.
#include "Handover.h"

#include "package/PackageReader.h"
#include "package/RuntimeList.h"
#include "platform/Interruption.h"
#include "platform/PlainMessage.h"

#include <dlfcn.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The system's temporary folder, unless it is mounted without the right to run programs:
// the engine is loaded from there, so the user's cache folder takes its place.
fs::path temporaryRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    const fs::path root = tmp && *tmp ? fs::path(tmp) : fs::path("/tmp");
    struct statvfs st {};
    const char* home = std::getenv("HOME");
    if (::statvfs(root.c_str(), &st) != 0 || !(st.f_flag & ST_NOEXEC) || !home || !*home) return root;
    std::error_code ec;
    const fs::path cache = fs::path(home) / ".cache";
    fs::create_directories(cache, ec);
    return cache;
}

int stopped(kx::PackageReader& reader)
{
    reader.cleanUp();
    return 128 + kx::interruptSignal();
}

int failed(kx::PackageReader& reader, const std::string& text)
{
    reader.cleanUp();
    if (!kx::interruptRequested()) kx::showPlainMessage("Error", text);
    return kx::interruptRequested() ? 128 + kx::interruptSignal() : 1;
}

int unpackFailed(kx::PackageReader& reader)
{
    if (!kx::interruptRequested()) kx::showUnpackFailure(reader);
    reader.cleanUp();
    return kx::interruptRequested() ? 128 + kx::interruptSignal() : 1;
}

}   // namespace

int main(int argc, char** argv)
{
    kx::catchInterruptions();
    std::error_code ec;
    kx::PackageReader reader(fs::read_symlink("/proc/self/exe", ec));
    const auto running = [](uint64_t) { return !kx::interruptRequested(); };
    if (!reader.open(temporaryRoot())) return unpackFailed(reader);
    const auto files = kx::runtimeFiles(reader.workFolder() / kx::kRuntimeListName, "engine");
    if (!files) return failed(reader, kx::kCorruptedSetupMessage);
    if (!reader.unpackPayloadFiles(*files, running)) return unpackFailed(reader);
    if (kx::interruptRequested()) return stopped(reader);

    kx::holdInterruptions();
    void* engine = ::dlopen((reader.workFolder() / kx::kEngineModuleName).c_str(), RTLD_NOW | RTLD_GLOBAL);
    const auto entry = engine ? reinterpret_cast<kx::EngineEntry>(::dlsym(engine, kx::kEngineEntryName)) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();
        kx::catchInterruptions();
        return failed(reader, std::string("The setup cannot start: ") + (why ? why : "its engine is missing."));
    }
    std::vector<kx::HandoverPayload> unpacked;
    for (const kx::UnpackedPayload& u : reader.unpacked()) unpacked.push_back({u.offset, u.size, u.path.c_str()});
    const std::string setupFile = reader.setupFile().string(), folder = reader.workFolder().string();
    const kx::Handover handover{kx::kHandoverVersion, setupFile.c_str(), folder.c_str(), unpacked.data(),
                                unpacked.size()};
    const int code = entry(&handover, argc, argv);
    reader.cleanUp();
    return code;
}
