/*
 * Tests the system information window by installing fake probes, firing its timers directly and
 * reading its labels and text boxes. The fakes report a failing socket layer, a fixed memory
 * figure and a tool lookup that finds only the name held in FakeMachine::tool, so each timer's
 * output is known in advance. The session supplies the clock and records message boxes and started
 * programs.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Timer.h"
#include "common/testkit/TestSession.h"
#include "utilities/SystemStatus.h"

using tz::testkit::TestSession;
using namespace tz::sysinfo;

namespace {

class NoNetwork final : public Sockets {
public:
    // A startup that fails produces the socket message the first test expects; no host name or
    // address is ever returned.
    Startup startup() override { return Startup{false}; }
    std::optional<QString> hostName(int*) override { return std::nullopt; }
    std::optional<QString> firstAddress(const QString&) override { return std::nullopt; }
    bool cleanup() override { return true; }
};

// Fake probes for the life of a test.
struct FakeMachine {
    NoNetwork sockets;
    QString tool;
    Probes probes{[] {
                      tz::MemoryFigures m;
                      m.memoryLoad = 50;
                      // 24 shifted left 30 is 24 GiB, 25,769,803,776 bytes, shown as 24,576 Mb and
                      // 25,165,824 Kb.
                      m.totalPhysical = uint64_t{24} << 30;
                      return m;
                  },
                  &sockets, [this](const QString& name) { return name == tool ? "/usr/bin/" + name : QString(); }};
    // Installed for the object's lifetime and removed in the destructor so no later test sees
    // these fakes; sockets and tool are declared first, so they exist when probes is built.
    FakeMachine() { setProbes(&probes); }
    ~FakeMachine() { setProbes(nullptr); }
};

QString text(const char* name)
{
    QObject* c = TestSession::control("MemoryStatusXP", name);
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    return qobject_cast<QLineEdit*>(c)->text();
}

void tick(const char* timer) { TestSession::get<tz::Timer>("MemoryStatusXP", timer)->fire(); }

}   // namespace

TEST(SystemInfoForm, FillsOnceAfterASecondAndRefreshesMemory)
{
    TestSession session;
    FakeMachine machine;
    session.open("MemoryStatusXP");
    EXPECT_EQ(text("Label13"), "01-01-2009");
    EXPECT_EQ(text("Label12"), "Time : 10:15:30");
    EXPECT_TRUE(text("Label2").isEmpty());
    EXPECT_TRUE(text("txtTempPath").isEmpty());

    // Timer3 fills the form once and then turns itself off; it raises two messages, the first from
    // the failing socket startup.
    tick("Timer3");
    EXPECT_FALSE(TestSession::get<tz::Timer>("MemoryStatusXP", "Timer3")->isEnabled());
    ASSERT_EQ(session.dialogs.messages.size(), 2u);
    EXPECT_EQ(session.dialogs.messages.front().text, "The 32-bit Windows Socket is not responding.");
    session.dialogs.messages.clear();
    EXPECT_EQ(text("Label4"), "IP Host Name: \r\nIP Address: ");
    EXPECT_EQ(text("txtUserName"), "Tester");
    EXPECT_EQ(text("txtCompName"), "TESTPC");
    EXPECT_EQ(text("txtWindowsPath"), "/usr");
    EXPECT_TRUE(text("Text1").endsWith(" pixels"));

    tick("Timer2");
    EXPECT_TRUE(text("Label2").contains("Physical memory = 24,576 Mb  =  25,165,824 Kb\r\n"));
    EXPECT_TRUE(text("Label2").contains("Loaded memory = 50 % used"));

    // Moving the session clock two seconds on makes Timer1 show 10:15:32, now without the "Time :
    // " prefix.
    session.clock.current = session.clock.current.addSecs(2);
    tick("Timer1");
    EXPECT_FALSE(text("Label12").startsWith("Time : "));
    EXPECT_TRUE(text("Label12").startsWith("10:15:32"));
}

TEST(SystemInfoForm, TheToolButtonStartsTheFirstToolFoundOrSaysNoneIs)
{
    TestSession session;
    FakeMachine machine;
    session.open("Mem");
    TestSession::get<QPushButton>("Mem", "Command2")->click();
    TestSession::settle();
    auto* xp = TestSession::get<QPushButton>("MemoryStatusXP", "Command1");
    auto* vista = TestSession::get<QPushButton>("MemoryStatusXP", "Command2");
    EXPECT_FALSE(xp->isVisible());
    ASSERT_TRUE(vista->isVisible());

    vista->click();
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.dialogs.messages.front().text, noSystemInfoToolMessage().text);
    EXPECT_TRUE(session.shell.started.isEmpty());

    // Only the last listed tool is found, so the one started shows the earlier tools were tried
    // and skipped.
    machine.tool = systemInfoTools().back();
    vista->click();
    EXPECT_EQ(session.shell.started, QStringList{"/usr/bin/" + machine.tool});
}
