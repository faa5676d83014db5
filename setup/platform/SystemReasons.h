#pragma once
// Why a file could not be written, in the words the setup's messages use, without Qt: the
// bootstrap reports its own failures with them too.
#include <string>

namespace kx {

// The system's reason (an errno value): "There is not enough space on the disk." for a
// full disk or quota, "Access is denied." for a refused access, and so on; the C
// library's own text for a reason without such words.
std::string systemReason(int error);

}   // namespace kx
