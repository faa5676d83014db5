#include "SetupPackage.h"
#include "script/Languages.h"

namespace kx {

bool openSetupPackage(PackageReader& reader, const std::filesystem::path& tempRoot)
{
    if (!reader.open(tempRoot)) return false;
    if (!LanguageList(reader.workFolder()).empty()) return true;
    reader.cleanUp();
    return false;
}

}   // namespace kx
