/*
 * Builds the texts and message boxes of the system status window: the memory report, the host name
 * and address box, the screen size and the choice of an outside system information program.
 * Network look-ups go through the Sockets interface. Each failure becomes a Message appended to a
 * list instead of being shown, so the caller decides when to show them. probes() hands out either
 * the machine's memory source, sockets and executable search, or the set passed to setProbes.
 */
#include "utilities/SystemStatus.h"

#include <QStandardPaths>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

#include "common/NumberText.h"

namespace tz::sysinfo {
namespace {

// Every memory figure is formatted through this one mask.
const QString kMask = QStringLiteral("###,###,###,###");
const QString kRule = QString(32, QLatin1Char('-')) + QLatin1String("\r\n");

// Example: 8589934592 bytes is 8192 in megabytes and 8388608 in kilobytes.
QString megabytes(uint64_t bytes) { return format(static_cast<double>(bytes) / 1024 / 1024, kMask); }
QString kilobytes(uint64_t bytes) { return format(static_cast<double>(bytes) / 1024, kMask); }

QString sizeLine(const char* caption, uint64_t bytes)
{
    return QLatin1String(caption) + megabytes(bytes) + QLatin1String(" Mb  =  ") + kilobytes(bytes) +
           QLatin1String(" Kb\r\n");
}

Message notice(const QString& text) { return Message{text, QString(), Icon::None, Buttons::OK}; }

class LinuxSockets final : public Sockets {
public:
    Startup startup() override
    {
        // A UDP socket that can be opened and closed counts as a working socket layer. Nothing
        // else is checked, so the other Startup fields keep their defaults for start() to test.
        const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (probe < 0) return Startup{false};
        ::close(probe);
        return Startup{};
    }
    std::optional<QString> hostName(int* error) override
    {
        // Cleared first, so a failure reports the error from this look-up and not one left by an
        // earlier call. A failure that sets no error reports 0.
        errno = 0;
        const QString name = tz::hostName();
        if (name.isEmpty()) {
            *error = errno;
            return std::nullopt;
        }
        return name;
    }
    // The shared look-up resolves the local host name itself: the only name asked for here.
    std::optional<QString> firstAddress(const QString&) override
    {
        const QString address = hostAddress();
        if (address.isEmpty()) return std::nullopt;
        return address;
    }
    bool cleanup() override { return true; }
};

bool start(Sockets& sockets, std::vector<Message>& messages)
{
    const Sockets::Startup s = sockets.startup();
    // The three checks run in order, and the first that fails adds the only notice and stops.
    // Versions from 1.1 up pass, so 1.0 fails and 2.0 passes.
    if (!s.started) {
        messages.push_back(notice(QStringLiteral("The 32-bit Windows Socket is not responding.")));
        return false;
    }
    if (s.maxSockets < 1) {
        messages.push_back(notice(QStringLiteral("This application requires a minimum of 1 supported sockets.")));
        return false;
    }
    if (s.major < 1 || (s.major == 1 && s.minor < 1)) {
        messages.push_back(notice(QStringLiteral("Sockets version %1.%2 is not supported by 32-bit Windows Sockets.")
                                      .arg(s.major)
                                      .arg(s.minor)));
        return false;
    }
    return true;
}

void finish(Sockets& sockets, std::vector<Message>& messages)
{
    if (!sockets.cleanup()) messages.push_back(notice(QStringLiteral("Socket error occurred in Cleanup.")));
}

// The error number as it was always written: with a blank for its missing sign.
QString hostNameError(int error, const char* gap)
{
    return QStringLiteral("Windows Sockets error ") + signedNumber(error) + QLatin1String(" has occurred.") +
           QLatin1String(gap) + QLatin1String("Unable to successfully get Host Name.");
}

QString hostNameValue(Sockets& sockets, std::vector<Message>& messages)
{
    if (!start(sockets, messages)) return {};
    int error = 0;
    const std::optional<QString> name = sockets.hostName(&error);
    // Two blanks separate the sentences here; addressValue's copy of this notice uses one.
    if (!name) messages.push_back(notice(hostNameError(error, "  ")));
    // Cleanup runs only after a successful start, whether or not the name was found.
    finish(sockets, messages);
    return name.value_or(QString());
}

QString addressValue(Sockets& sockets, std::vector<Message>& messages)
{
    if (!start(sockets, messages)) return {};
    int error = 0;
    std::optional<QString> address;
    // The host name is looked up again here, and its address only when that succeeds; a missing
    // address adds its own notice.
    if (const std::optional<QString> name = sockets.hostName(&error); !name) {
        messages.push_back(notice(hostNameError(error, " ")));
    } else {
        address = sockets.firstAddress(*name);
        if (!address)
            messages.push_back(
                notice(QStringLiteral("Windows Sockets are not responding. Unable to successfully get Host Name.")));
    }
    finish(sockets, messages);
    return address.value_or(QString());
}

const Probes* g_fake = nullptr;

}   // namespace

QString memoryText(const MemoryFigures& m)
{
    return QLatin1String("MEMORY STATUS\r\n") + QString(28, QLatin1Char('=')) + QLatin1String("\r\n") +
           QLatin1String("Loaded memory = ") + format(m.memoryLoad, kMask) + QLatin1String(" % used\r\n") + kRule +
           sizeLine("Physical memory = ", m.totalPhysical) + sizeLine("Free Physical memory = ", m.availablePhysical) +
           kRule + sizeLine("Paging file = ", m.totalPageFile) + sizeLine("Free Paging file = ", m.availablePageFile) +
           kRule + sizeLine("Virtual memory : ", m.totalVirtual) +
           sizeLine("Free Virtual memory = ", m.availableVirtual);
}

Sockets& linuxSockets()
{
    static LinuxSockets sockets;
    return sockets;
}

NetworkBox networkBox(Sockets& sockets)
{
    NetworkBox box;
    // Each value starts and cleans up the sockets on its own. A failing host name look-up can
    // therefore add one notice for each of the two values, in this order.
    const QString name = hostNameValue(sockets, box.messages);
    const QString address = addressValue(sockets, box.messages);
    box.text = QStringLiteral("IP Host Name: ") + name + QLatin1String("\r\nIP Address: ") + address;
    return box;
}

QString screenText(const QSize& pixels)
{
    // For example, "1920 x 1080 pixels".
    return QStringLiteral("%1 x %2 pixels").arg(pixels.width()).arg(pixels.height());
}

const std::vector<QString>& systemInfoTools()
{
    static const std::vector<QString> tools = {"hardinfo2", "hardinfo", "kinfocenter",
                                               "cpu-x",     "lshw-gtk", "gnome-system-monitor"};
    return tools;
}

std::optional<QString> findSystemInfoTool(const std::function<QString(const QString&)>& which)
{
    // The first tool, in list order, for which `which` returns a non-empty path wins, so the order
    // of systemInfoTools is an order of preference.
    for (const QString& tool : systemInfoTools())
        if (const QString path = which(tool); !path.isEmpty()) return path;
    return std::nullopt;
}

Message noSystemInfoToolMessage()
{
    QStringList names;
    for (const QString& tool : systemInfoTools()) names << tool;
    return Message{QStringLiteral("No system information program is installed. Install one of these and try again: ") +
                       names.join(QStringLiteral(", ")) + QLatin1Char('.'),
                   QStringLiteral("System Information"), Icon::Exclamation, Buttons::OK};
}

Message toolDidNotStartMessage(const QString& path)
{
    return Message{QStringLiteral("The system information program %1 could not be started.").arg(path),
                   QStringLiteral("System Information"), Icon::Exclamation, Buttons::OK};
}

const Probes& probes()
{
    // Built on the first call. The fake pointer is read on every call, so setProbes(nullptr)
    // brings back the machine's probes.
    static const Probes machine{[] { return memoryFigures(); }, &linuxSockets(),
                                [](const QString& name) { return QStandardPaths::findExecutable(name); }};
    return g_fake ? *g_fake : machine;
}

// Only the pointer is kept: the fake must outlive every probes() call made while it is set.
void setProbes(const Probes* fake) { g_fake = fake; }

}   // namespace tz::sysinfo
