#pragma once
// Facts about the machine and the user, read from Linux.
#include <QString>
#include <cstdint>
#include <optional>

namespace tz {

struct MemoryFigures {
    int memoryLoad = 0;           // percent of physical memory in use
    uint64_t totalPhysical = 0;   // bytes
    uint64_t availablePhysical = 0;
    uint64_t totalPageFile = 0;   // physical plus swap
    uint64_t availablePageFile = 0;
    uint64_t totalVirtual = 0;   // the process's address-space limit
    uint64_t availableVirtual = 0;
};

class SystemFacts {
public:
    virtual ~SystemFacts() = default;
    // Nothing when the log-in name cannot be found.
    virtual std::optional<QString> loginName() const = 0;
    virtual QString computerName() const = 0;
};

std::optional<QString> loginName();
QString computerName();
QString hostName();
// The first IPv4 address of the host name, empty when there is none.
QString hostAddress();
MemoryFigures memoryFigures();
// Parses /proc/meminfo text; figures not present stay 0.
MemoryFigures parseMemInfo(const QString& text);
QString windowsFolder();
QString systemFolder();
QString tempFolder();
// The folder the running program was started from.
QString programFolder();

void setSystemFacts(const SystemFacts* facts);

}   // namespace tz
