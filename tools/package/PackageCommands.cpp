#include "PackageCommands.h"
#include "PackageWriter.h"

#include "SetupPackage.h"
#include "package/Cabinet.h"
#include "package/MemberPath.h"
#include "script/SetupScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kx {
namespace {

// A failure that is not a damaged package: a missing input, a target that cannot be
// written. Its text is the line the tool prints.
struct CommandFailure : std::runtime_error {
    CommandFailure(const std::string& what, int error) : std::runtime_error(what + ": " + std::strerror(error)) {}
};

// Opens (creating when missing) one of the destination's own folders; a link there
// could point anywhere and is refused.
int openOwnFolder(int parent, const std::string& folder, const char* name)
{
    if (::mkdirat(parent, name, 0777) != 0 && errno != EEXIST)
        throw CommandFailure("cannot create " + (fs::path(folder) / name).string(), errno);
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) throw CommandFailure("cannot open " + (fs::path(folder) / name).string(), errno);
    return fd;
}

// The package must be a file that can be read before anything says it is damaged.
void requireReadable(const std::string& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw CommandFailure("cannot read " + file, errno);
    struct stat st {};
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    if (folder) throw CommandFailure("cannot read " + file, EISDIR);
}

struct Folders {
    int top = -1, work = -1, payload = -1;
    ~Folders()
    {
        for (int fd : {top, work, payload})
            if (fd >= 0) ::close(fd);
    }
};

// Opens the package through the setup's own reader, hands it to `work`, and answers
// a package that cannot be read as one with the setup's own message. A CommandFailure
// from `work` goes to the caller.
int withPackage(const std::string& file, std::ostream& err,
                const std::function<bool(PackageReader&, const SetupScript&)>& work)
{
    requireReadable(file);
    std::string problem;
    const auto temp = usableTempFolder(problem);
    if (!temp) {
        err << "tz-package: " << problem << '\n';
        return 1;
    }
    PackageReader reader(file);
    bool ok = openSetupPackage(reader, *temp);
    if (ok) {
        const SetupScript script =
            SetupScript::load(QString::fromStdString((reader.workFolder() / kScriptName).string()));
        ok = work(reader, script);
    }
    reader.cleanUp();
    if (!ok) err << kCorruptedSetupMessage << '\n';
    return ok ? 0 : 1;
}

}   // namespace

int createCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::vector<fs::path> payloads(args.begin() + 3, args.end());
    PackageSummary summary;
    std::string error;
    if (!writePackage(args[0], args[1], args[2], payloads, summary, error)) {
        err << "tz-package: " << visibleName(error) << '\n';
        return 1;
    }
    for (size_t i = 0; i < summary.payloads.size(); ++i)
        out << "payload=" << i << ' ' << summary.payloads[i].size << ' ' << visibleName(summary.payloads[i].name)
            << '\n';
    return 0;
}

int listCommand(const std::string& file, std::ostream& out, std::ostream& err)
{
    return withPackage(file, err, [&](PackageReader& reader, const SetupScript& script) {
        const auto working = listCabinet(reader.workFolder() / kWorkingCabinetName);
        if (!working) return false;
        out << "stub=" << reader.layout().stub << "\nworking=" << reader.layout().working << '\n';
        for (const CabinetMember& m : *working) out << "file=" << visibleName(m.name) << '\n';
        for (int i = 0; i < script.settings().filesCount; ++i) {
            const auto entry = script.fileEntry(i);
            const auto members = entry ? reader.listPayload(entry->cabinetSize) : std::nullopt;
            if (!members || members->size() != 1) return false;
            out << "payload=" << i << ' ' << entry->cabinetSize << ' ' << visibleName(members->front().name) << '\n';
        }
        return true;
    });
}

int extractCommand(const std::string& file, const std::string& folder, std::ostream& err)
{
    return withPackage(file, err, [&](PackageReader& reader, const SetupScript& script) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) throw CommandFailure("cannot create " + folder, ec.value());
        Folders to;
        to.top = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (to.top < 0) throw CommandFailure("cannot open " + folder, errno);
        to.work = openOwnFolder(to.top, folder, "work");
        to.payload = openOwnFolder(to.top, folder, "payload");
        // The working files once more, straight from their cabinet.
        if (!extractCabinetAt(reader.workFolder() / kWorkingCabinetName, to.work).ok) return false;
        for (int i = 0; i < script.settings().filesCount; ++i) {
            const auto entry = script.fileEntry(i);
            if (!entry || reader.extractPayloadAt(entry->cabinetSize, to.payload) != PayloadStatus::Extracted)
                return false;
        }
        return true;
    });
}

}   // namespace kx
