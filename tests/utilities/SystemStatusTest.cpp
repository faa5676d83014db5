/*
 * Tests the system status texts. Memory figures are parsed from text in the /proc/meminfo format
 * and written in megabytes and kilobytes with thousands separators. Also covered are the screen
 * size text, the search for a system information tool, and the network box built through the
 * Sockets interface. FakeSockets records each call and returns settable results that default to
 * success, so each network case changes one result and checks the box text, the messages raised
 * and how many clean-ups ran.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "utilities/SystemStatus.h"

using namespace tz;
using namespace tz::sysinfo;

namespace {

constexpr uint64_t kGiB = uint64_t{1} << 30;

// Every line ends in CRLF, including the last, matching how the status texts are built.
QString lines(const QStringList& l) { return l.join("\r\n") + "\r\n"; }

class FakeSockets final : public Sockets {
public:
    Startup start;
    std::optional<QString> name = QStringLiteral("deskpc");
    int error = 0;
    std::optional<QString> address = QStringLiteral("192.168.1.20");
    bool cleans = true;
    QStringList calls;

    Startup startup() override
    {
        calls << "startup";
        return start;
    }
    std::optional<QString> hostName(int* e) override
    {
        // The error is written through the pointer on every call, also when a name is returned.
        calls << "hostName";
        *e = error;
        return name;
    }
    std::optional<QString> firstAddress(const QString& n) override
    {
        calls << "lookup " + n;
        return address;
    }
    bool cleanup() override
    {
        calls << "cleanup";
        return cleans;
    }
};

// Also checks that every message offers only an OK button and has an empty title.
QStringList texts(const std::vector<Message>& messages)
{
    QStringList t;
    for (const Message& m : messages) {
        EXPECT_EQ(m.buttons, Buttons::OK);
        EXPECT_TRUE(m.title.isEmpty());   // the program's title
        t << m.text;
    }
    return t;
}

}   // namespace

// Physical memory is 25,165,824 Kb / 1024 = 24,576 Mb, and the free figure uses MemAvailable, not
// MemFree. The paging file adds swap to physical memory: 25,165,824 + 8,388,608 = 33,554,432 Kb.
// Its free part is 16,777,216 + 4,194,304 = 20,971,520 Kb. The load of 33 agrees with (25,165,824
// - 16,777,216) / 25,165,824, which is about 33.3 %.
TEST(SystemStatus, MemoryTextOfA24GigabyteMachine)
{
    MemoryFigures m = parseMemInfo("MemTotal:       25165824 kB\n"
                                   "MemFree:         1048576 kB\n"
                                   "MemAvailable:   16777216 kB\n"
                                   "SwapTotal:       8388608 kB\n"
                                   "SwapFree:        4194304 kB\n");
    // The virtual figures are not part of the parsed text, so they are set by hand. 2^47 bytes is
    // 137,438,953,472 Kb, and taking away 3 GiB removes 3,145,728 Kb.
    m.totalVirtual = uint64_t{1} << 47;
    m.availableVirtual = m.totalVirtual - 3 * kGiB;
    const QString rule(32, '-');
    EXPECT_EQ(
        memoryText(m),
        lines({"MEMORY STATUS", QString(28, '='), "Loaded memory = 33 % used", rule,
               "Physical memory = 24,576 Mb  =  25,165,824 Kb", "Free Physical memory = 16,384 Mb  =  16,777,216 Kb",
               rule, "Paging file = 32,768 Mb  =  33,554,432 Kb", "Free Paging file = 20,480 Mb  =  20,971,520 Kb",
               rule, "Virtual memory : 134,217,728 Mb  =  137,438,953,472 Kb",
               "Free Virtual memory = 134,214,656 Mb  =  137,435,807,744 Kb"}));
}

// A zero figure prints as an empty field rather than 0. 1,024,000 bytes is exactly 1,000 Kb, or
// about 0.98 Mb, which rounds up to 1 Mb.
TEST(SystemStatus, ZeroFiguresAreBlankAndPartsOfAMegabyteRound)
{
    MemoryFigures m;
    m.memoryLoad = 0;
    m.totalPhysical = m.totalPageFile = 512 * (uint64_t{1} << 20);
    m.availablePhysical = m.availablePageFile = 1024000;   // 0.98 Mb
    m.totalVirtual = 4 * kGiB;
    m.availableVirtual = 0;
    const QString rule(32, '-');
    EXPECT_EQ(memoryText(m),
              lines({"MEMORY STATUS", QString(28, '='), "Loaded memory =  % used", rule,
                     "Physical memory = 512 Mb  =  524,288 Kb", "Free Physical memory = 1 Mb  =  1,000 Kb", rule,
                     "Paging file = 512 Mb  =  524,288 Kb", "Free Paging file = 1 Mb  =  1,000 Kb", rule,
                     "Virtual memory : 4,096 Mb  =  4,194,304 Kb", "Free Virtual memory =  Mb  =   Kb"}));
}

// When startup fails, each message appears twice and clean-up never runs. When startup succeeds,
// clean-up runs twice, so the interface is started and shut down twice. A failed host name raises
// two messages with different spacing after the error number, and a failed look-up raises one.
TEST(SystemStatus, NetworkBox)
{
    const QString noHost = "Unable to successfully get Host Name.";
    const struct {
        const char* what;
        void (*setUp)(FakeSockets&);
        const char* text;
        QStringList messages;
        int cleanups;   // every interface started is shut down again
    } cases[] = {
        {"working network", [](FakeSockets&) {}, "IP Host Name: deskpc\r\nIP Address: 192.168.1.20", {}, 2},
        {"no network stack",
         [](FakeSockets& s) { s.start.started = false; },
         "IP Host Name: \r\nIP Address: ",
         {"The 32-bit Windows Socket is not responding.", "The 32-bit Windows Socket is not responding."},
         0},
        {"no sockets",
         [](FakeSockets& s) { s.start.maxSockets = 0; },
         "IP Host Name: \r\nIP Address: ",
         {"This application requires a minimum of 1 supported sockets.",
          "This application requires a minimum of 1 supported sockets."},
         0},
        {"old version",
         [](FakeSockets& s) { s.start.minor = 0; },
         "IP Host Name: \r\nIP Address: ",
         {"Sockets version 1.0 is not supported by 32-bit Windows Sockets.",
          "Sockets version 1.0 is not supported by 32-bit Windows Sockets."},
         0},
        {"host name fails",
         [](FakeSockets& s) {
             // With no name, hostName returns an empty optional and passes back the error number
             // shown in the messages.
             s.name.reset();
             s.error = 10093;
         },
         "IP Host Name: \r\nIP Address: ",
         {"Windows Sockets error  10093 has occurred.  " + noHost,
          "Windows Sockets error  10093 has occurred. " + noHost},
         2},
        {"look-up fails",
         [](FakeSockets& s) { s.address.reset(); },
         "IP Host Name: deskpc\r\nIP Address: ",
         {"Windows Sockets are not responding. " + noHost},
         2},
        {"clean-up fails",
         [](FakeSockets& s) { s.cleans = false; },
         "IP Host Name: deskpc\r\nIP Address: 192.168.1.20",
         {"Socket error occurred in Cleanup.", "Socket error occurred in Cleanup."},
         2},
    };
    for (const auto& c : cases) {
        FakeSockets sockets;
        c.setUp(sockets);
        // The box text always holds both labels, with empty values after them when a step fails.
        const NetworkBox box = networkBox(sockets);
        EXPECT_EQ(box.text, QLatin1String(c.text)) << c.what;
        EXPECT_EQ(texts(box.messages), c.messages) << c.what;
        EXPECT_EQ(sockets.calls.count("cleanup"), c.cleanups) << c.what;
    }
}

TEST(SystemStatus, ScreenAndTool)
{
    EXPECT_EQ(screenText(QSize(1366, 768)), "1366 x 768 pixels");
    // A lookup that finds no tool makes the search come back empty.
    EXPECT_FALSE(findSystemInfoTool([](const QString&) { return QString(); }));
    const QString second = systemInfoTools().at(1);
    // Only the second candidate is found, so the result is the path the lookup returned for it.
    EXPECT_EQ(findSystemInfoTool([&](const QString& n) { return n == second ? "/usr/bin/" + n : QString(); }),
              "/usr/bin/" + second);
    const Message none = noSystemInfoToolMessage();
    // The message shown when nothing is found must name every candidate tool.
    for (const QString& tool : systemInfoTools()) EXPECT_TRUE(none.text.contains(tool));
}
