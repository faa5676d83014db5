// The setup package on any bytes: opening, reading the script it carries and extracting
// its payloads. No crash, no temporary folder left, nothing outside the destination.
#include "FuzzSandbox.h"
#include "SetupPackage.h"
#include "script/SetupScript.h"

#include <algorithm>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static kx::fuzz::Sandbox sandbox;
    const kx::fuzz::Sandbox::Scope inside(sandbox);
    const auto root = sandbox.fresh();
    const auto setup = root / "setup.bin";
    std::ofstream(setup, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::filesystem::create_directories(root / "tmp");
    {
        kx::PackageReader reader(setup);
        if (kx::openSetupPackage(reader, root / "tmp")) {
            const kx::SetupScript script =
                kx::SetupScript::load(QString::fromStdString((reader.workFolder() / kx::kScriptName).string()));
            for (int i = 0; i < std::min(script.settings().filesCount, 8); ++i)
                if (const auto entry = script.fileEntry(i)) reader.extractPayload(entry->cabinetSize, root / "dest");
        }
    }
    if (!std::filesystem::is_empty(root / "tmp")) sandbox.fail("temporary folder left behind");
    std::filesystem::remove(root / "tmp");
    sandbox.expectOnlyBelow(root / "dest", setup);
    return 0;
}
