#include "PackageCommands.h"
#include "PackageWriter.h"

#include "SetupPackage.h"
#include "package/Cabinet.h"
#include "script/SetupScript.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace kx {
namespace {

// Opens the package through the setup's own reader, hands it to `work`, and answers
// every failure with the setup's own message.
int withPackage(const std::string& file, std::ostream& err,
                const std::function<bool(PackageReader&, const SetupScript&)>& work)
{
    PackageReader reader(file);
    bool ok = openSetupPackage(reader, fs::temp_directory_path());
    if (ok) {
        const SetupScript script =
            SetupScript::load(QString::fromStdString((reader.workFolder() / kScriptName).string()));
        ok = work(reader, script);
    }
    reader.cleanUp();
    if (!ok) err << kCorruptedSetupMessage << '\n';
    return ok ? 0 : 1;
}

bool copyWorkingFiles(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (entry.path().filename() == kWorkingCabinetName) continue;
        fs::copy(entry.path(), to / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return !ec;
}

}  // namespace

int createCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::vector<fs::path> payloads(args.begin() + 3, args.end());
    PackageSummary summary;
    std::string error;
    if (!writePackage(args[0], args[1], args[2], payloads, summary, error)) {
        err << "tz-package: " << error << '\n';
        return 1;
    }
    for (size_t i = 0; i < summary.payloads.size(); ++i)
        out << "payload=" << i << ' ' << summary.payloads[i].size << ' ' << summary.payloads[i].name << '\n';
    return 0;
}

int listCommand(const std::string& file, std::ostream& out, std::ostream& err)
{
    return withPackage(file, err, [&](PackageReader& reader, const SetupScript& script) {
        const auto working = listCabinet(reader.workFolder() / kWorkingCabinetName);
        if (!working) return false;
        out << "stub=" << reader.layout().stub << "\nworking=" << reader.layout().working << '\n';
        for (const CabinetMember& m : *working) out << "file=" << m.name << '\n';
        for (int i = 0; i < script.settings().filesCount; ++i) {
            const auto entry = script.fileEntry(i);
            const auto members = entry ? reader.listPayload(entry->cabinetSize) : std::nullopt;
            if (!members || members->size() != 1) return false;
            out << "payload=" << i << ' ' << entry->cabinetSize << ' ' << members->front().name << '\n';
        }
        return true;
    });
}

int extractCommand(const std::string& file, const std::string& folder, std::ostream& err)
{
    return withPackage(file, err, [&](PackageReader& reader, const SetupScript& script) {
        const fs::path payloads = fs::path(folder) / "payload";
        std::error_code ec;
        fs::create_directories(payloads, ec);
        if (ec || !copyWorkingFiles(reader.workFolder(), fs::path(folder) / "work")) return false;
        for (int i = 0; i < script.settings().filesCount; ++i) {
            const auto entry = script.fileEntry(i);
            if (!entry || reader.extractPayload(entry->cabinetSize, payloads) != PayloadStatus::Extracted)
                return false;
        }
        return true;
    });
}

}  // namespace kx
