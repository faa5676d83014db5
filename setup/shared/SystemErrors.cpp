/*
 * Turns an errno value into text through systemReason, decoded as local 8-bit.
 */
#include "SystemErrors.h"

#include "platform/SystemReasons.h"

namespace kx {

QString reasonText(int error) { return QString::fromLocal8Bit(systemReason(error)); }

}   // namespace kx
