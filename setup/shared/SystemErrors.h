#pragma once
// Why a file could not be written, in the words the setup's messages use.
#include <QString>

namespace kx {

// The system's reason (an errno value): "There is not enough space on the disk." for a
// full disk or quota, "Access is denied." for a refused access, and so on; the C
// library's own text for a reason without such words.
QString reasonText(int error);

}   // namespace kx
