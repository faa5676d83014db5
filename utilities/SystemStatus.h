#pragma once
// The system information page's texts: the memory status (refreshed every second),
// the network box with its sockets messages, the screen size, and the search for a
// system-information program. The probes are replaceable so tests can fake the machine.
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "common/Message.h"
#include "common/System.h"

namespace tz::sysinfo {

QString memoryText(const MemoryFigures& m);

// The sockets calls the network box makes, as results rather than error codes.
class Sockets {
public:
    struct Startup {
        bool started = true;
        int maxSockets = 1;
        int major = 1, minor = 1;   // the version granted
    };
    virtual ~Sockets() = default;
    virtual Startup startup() = 0;
    // The local host name, or the error number.
    virtual std::optional<QString> hostName(int* error) = 0;
    // The first IPv4 address of the name in dotted form, or nothing.
    virtual std::optional<QString> firstAddress(const QString& name) = 0;
    virtual bool cleanup() = 0;
};

// gethostname and getaddrinfo; starting fails when no IPv4 socket can be made.
Sockets& linuxSockets();

struct NetworkBox {
    QString text;
    std::vector<Message> messages;   // in the order they are shown
};
NetworkBox networkBox(Sockets& sockets);

QString screenText(const QSize& pixels);

// Programs that show the machine's facts, in the order they are looked for.
const std::vector<QString>& systemInfoTools();
// The first one found by `which` (a full path, or empty), else nothing.
std::optional<QString> findSystemInfoTool(const std::function<QString(const QString&)>& which);
Message noSystemInfoToolMessage();
Message toolDidNotStartMessage(const QString& path);

// What the window reads; tests install fakes, nullptr restores the machine's own.
struct Probes {
    std::function<MemoryFigures()> memory;
    Sockets* sockets = nullptr;
    std::function<QString(const QString&)> which;
};
const Probes& probes();
void setProbes(const Probes* fake);

}   // namespace tz::sysinfo
