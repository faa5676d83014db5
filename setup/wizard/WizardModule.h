#pragma once
// The wizard as a module of its own: the engine loads it for an interactive installation
// only, so that nothing of Qt Widgets or X11 is mapped in a silent one.
#include "SetupSession.h"

namespace kx {

inline constexpr const char* kWizardModuleName = "kxsetup-wizard.so";
inline constexpr const char* kWizardEntryName = "kxSetupWizardMain";

// Runs the checks at start and the wizard over an opened session: the setup's exit code.
// The session's temporary folder is gone when it returns.
using WizardEntry = int (*)(SetupSession& session, int argc, char** argv);

}   // namespace kx
