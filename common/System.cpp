/*
 * Answers questions about the machine and the user from Linux calls and /proc files. Log-in and
 * computer names go through facts(), which uses the object given to setSystemFacts when there is
 * one. Otherwise it uses a built-in one that reads the password database and the host name. Memory
 * figures combine parsed /proc/meminfo with the process's address-space limit and its VmSize from
 * /proc/self/status.
 */
#include "common/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tz {
namespace {

class LinuxFacts final : public SystemFacts {
public:
    std::optional<QString> loginName() const override
    {
        std::string buffer(4096, '\0');
        passwd pw{};
        passwd* found = nullptr;
        // Looks up the effective user; a failed call or a missing entry gives nothing.
        if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
        return QString::fromLocal8Bit(found->pw_name);
    }
    QString computerName() const override { return QSysInfo::machineHostName(); }
};

// Not owned: an object handed to setSystemFacts must outlive its use, and nullptr brings back the
// built-in facts.
const SystemFacts* g_facts = nullptr;

const SystemFacts& facts()
{
    static LinuxFacts linuxFacts;
    return g_facts ? *g_facts : linuxFacts;
}

// Reads the first line that starts with KEY and a colon, takes its first number (in kB) and
// returns bytes. For example 'MemTotal:  16384 kB' gives 16777216. A missing key or an unreadable
// number gives 0.
uint64_t kibField(const QString& text, const char* key)
{
    const QString prefix = QString::fromLatin1(key) + QLatin1Char(':');
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.startsWith(prefix)) continue;
        const QString rest = line.mid(prefix.size()).trimmed().section(QLatin1Char(' '), 0, 0);
        bool ok = false;
        const qulonglong kib = rest.toULongLong(&ok);
        return ok ? static_cast<uint64_t>(kib) * 1024u : 0u;
    }
    return 0;
}

}   // namespace

std::optional<QString> loginName() { return facts().loginName(); }
QString computerName() { return facts().computerName(); }

QString hostName()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return QString::fromLocal8Bit(name);
}

QString hostAddress()
{
    const QByteArray name = hostName().toLocal8Bit();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* result = nullptr;
    // Asks for IPv4 only; only the first result is used.
    if (name.isEmpty() || getaddrinfo(name.constData(), nullptr, &hints, &result) != 0 || !result) return {};
    char text[INET_ADDRSTRLEN] = {};
    const auto* addr = reinterpret_cast<const sockaddr_in*>(result->ai_addr);
    inet_ntop(AF_INET, &addr->sin_addr, text, sizeof text);
    freeaddrinfo(result);
    return QString::fromLatin1(text);
}

MemoryFigures parseMemInfo(const QString& text)
{
    MemoryFigures m;
    m.totalPhysical = kibField(text, "MemTotal");
    m.availablePhysical = kibField(text, "MemAvailable");
    // Without a MemAvailable figure, MemFree stands in.
    if (m.availablePhysical == 0) m.availablePhysical = kibField(text, "MemFree");
    m.totalPageFile = m.totalPhysical + kibField(text, "SwapTotal");
    m.availablePageFile = m.availablePhysical + kibField(text, "SwapFree");
    // Load is the used share in whole percent: total 1000 and available 250 give 75. It stays 0
    // when the total is missing or available exceeds it.
    if (m.totalPhysical > 0 && m.availablePhysical <= m.totalPhysical)
        m.memoryLoad = static_cast<int>((m.totalPhysical - m.availablePhysical) * 100 / m.totalPhysical);
    return m;
}

MemoryFigures memoryFigures()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    MemoryFigures m;
    if (f.open(QIODevice::ReadOnly)) m = parseMemInfo(QString::fromLatin1(f.readAll()));
    rlimit limit{};
    const bool limited = getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    // Without a limit, the user half of a 64-bit address space.
    m.totalVirtual = limited ? static_cast<uint64_t>(limit.rlim_cur) : (uint64_t{1} << 47);
    QFile status(QStringLiteral("/proc/self/status"));
    uint64_t used = 0;
    if (status.open(QIODevice::ReadOnly)) used = kibField(QString::fromLatin1(status.readAll()), "VmSize");
    // Clamped at 0 so a VmSize above the limit cannot wrap around.
    m.availableVirtual = m.totalVirtual > used ? m.totalVirtual - used : 0;
    return m;
}

QString windowsFolder() { return QStringLiteral("/usr"); }
QString systemFolder() { return QStringLiteral("/usr/lib"); }
QString tempFolder() { return QDir::tempPath(); }

QString programFolder() { return QCoreApplication::applicationDirPath(); }

void setSystemFacts(const SystemFacts* f) { g_facts = f; }

}   // namespace tz
