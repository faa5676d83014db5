#pragma once
// The setup and the uninstaller run on the console when there is no display: questions
// then take their default (or a typed answer) and messages go to the error stream.
#include "SetupMessage.h"

namespace kx {

bool displayAvailable();
void printMessage(const SetupMessage& message, const QString& defaultTitle, const char* end);

}   // namespace kx
