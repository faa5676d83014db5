#include "SetupPackage.h"
#include "script/Languages.h"

namespace kx {

bool openSetupPackage(PackageReader& reader, const std::filesystem::path& tempRoot, std::optional<unsigned> seed)
{
    if (!reader.open(tempRoot, seed)) return false;
    if (!LanguageList(reader.workFolder()).empty()) return true;
    reader.cleanUp();
    return false;
}

}  // namespace kx
