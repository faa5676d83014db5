#pragma once
// The checks at the start of the setup, before its window shows, against the script's
// requirements: the system, an administrator, the .NET and Internet Explorer versions
// in the registry store. An unmet one shows its message, offering the download where
// there is one, and the setup ends.
#include "Installation.h"

#include <functional>

namespace kx {

struct SystemRequirements {
    const SetupScript& script;
    RegistryStore& registry;
    SetupServices& services;
    // Placeholders in the messages and links, worked out as the session does.
    std::function<QString(const QString&)> expand;
    QString productTitle;
};

// True when every requirement holds; else the first unmet one has told `host`.
bool requirementsMet(const SystemRequirements& r, InstallHost& host);

// An installed version is older when either text is shorter than three characters or its
// first and third characters make a smaller number.
bool versionOlder(const QString& installed, const QString& required);

// The systems the script allows, as the requirement message lists them.
QString allowedSystems(const SetupSettings& s);

// The highest .NET version among registry subkey names such as "v2.0.50727"; "0.0"
// when none has that form.
QString highestDotNetVersion(const QStringList& subkeys);

}   // namespace kx
