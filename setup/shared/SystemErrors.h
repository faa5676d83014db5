#pragma once
// Why a file could not be written, in the words the setup's messages use.
#include <QString>

namespace kx {

// The text of platform/SystemReasons for an errno value.
QString reasonText(int error);

}   // namespace kx
