#pragma once
// Opening the setup's package at start: the working files must unpack and hold at
// least one language file, or the setup is corrupted.
#include "package/PackageReader.h"

namespace kx {

// False (with the temporary folder removed) is answered by kCorruptedSetupMessage.
bool openSetupPackage(PackageReader& reader, const std::filesystem::path& tempRoot);
// Whether the working files of an opened package hold a language.
bool setupPackageComplete(const PackageReader& reader);

}   // namespace kx
