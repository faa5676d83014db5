/*
 * Opens a package and accepts it only when its work folder lists at least one language, cleaning
 * up otherwise.
 */
#include "SetupPackage.h"
#include "script/Languages.h"

namespace kx {

bool openSetupPackage(PackageReader& reader, const std::filesystem::path& tempRoot)
{
    if (!reader.open(tempRoot)) return false;
    if (setupPackageComplete(reader)) return true;
    reader.cleanUp();
    return false;
}

bool setupPackageComplete(const PackageReader& reader) { return !LanguageList(reader.workFolder()).empty(); }

}   // namespace kx
