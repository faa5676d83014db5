/*
 * Exercises the form registry: a window opened twice is the same object and loads once, hiding
 * keeps it loaded, and closing or Back unloads it and shows its return window. The count and a
 * remembered value sit in per-name state that outlives the window. Forms::end() clears every
 * window without running unload, and later opens return nullptr. Each test first builds a
 * TestSession, and the last test checks that a tz::Timer ticks only from an enabled fire() with a
 * nonzero interval.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"

using tz::Form;
using tz::Forms;
using tz::testkit::TestSession;

namespace {

// Read through Forms::state, so the counts survive unloading: after a close and a reopen, loads is
// 2 and remembered is still 42.
struct Counters {
    int loads = 0;
    int unloads = 0;
    int remembered = 0;
};

class CountingForm : public Form {
public:
    CountingForm()
    {
        auto* back = new QPushButton(QStringLiteral("Back"), this);
        back->setObjectName(QStringLiteral("cmdBack"));
        // Back runs Form::goBack, which the Back test shows ends with this form unloaded and
        // TestHome visible.
        connect(back, &QPushButton::clicked, this, &Form::goBack);
    }
    // Counts into the shared state rather than a member, because a member would be lost when the
    // form is destroyed between opens.
    void load() override { ++Forms::state<Counters>("TestCounting").loads; }
    void unload() override
    {
        ++Forms::state<Counters>("TestCounting").unloads;
        // The base unload still runs after the count; the close-box test expects TestHome visible
        // afterwards.
        Form::unload();
    }
};

class HomeForm : public Form {};

}   // namespace

// "TestHome" here is the window the close and Back tests expect shown once TestCounting is gone;
// HomeForm names none.
TZ_REGISTER_FORM("TestCounting", CountingForm, "TestHome", true)
TZ_REGISTER_FORM("TestHome", HomeForm, "", false)

TEST(Forms, OpeningALoadedWindowBringsItForwardWithoutReloading)
{
    TestSession session;
    Form* first = session.open("TestCounting");
    // Opening an already loaded name returns the same object without calling load() again.
    Form* second = session.open("TestCounting");
    EXPECT_EQ(first, second);
    EXPECT_EQ(Forms::state<Counters>("TestCounting").loads, 1);
    // Hiding leaves the form loaded, so the next open brings back the same object and loads stays
    // 1.
    Forms::hide("TestCounting");
    EXPECT_TRUE(Forms::isLoaded("TestCounting"));
    EXPECT_FALSE(Forms::isVisible("TestCounting"));
    EXPECT_EQ(session.open("TestCounting"), first);
    EXPECT_EQ(Forms::state<Counters>("TestCounting").loads, 1);
}

TEST(Forms, StateOutlivesTheWindowAndUnloadRunsTheReturnRule)
{
    TestSession session;
    session.open("TestCounting");
    Forms::state<Counters>("TestCounting").remembered = 42;
    // The close box goes through unload(), so unloads becomes 1 and the form leaves the loaded
    // set.
    Forms::find("TestCounting")->close();   // the close box
    TestSession::settle();
    EXPECT_FALSE(Forms::isLoaded("TestCounting"));
    EXPECT_TRUE(Forms::isVisible("TestHome"));
    EXPECT_EQ(Forms::state<Counters>("TestCounting").unloads, 1);
    session.open("TestCounting");
    EXPECT_EQ(Forms::state<Counters>("TestCounting").loads, 2);
    EXPECT_EQ(Forms::state<Counters>("TestCounting").remembered, 42);
}

TEST(Forms, BackShowsTheReturnWindowThenCloses)
{
    TestSession session;
    session.open("TestCounting");
    TestSession::get<QPushButton>("TestCounting", "cmdBack")->click();
    TestSession::settle();
    EXPECT_FALSE(Forms::isLoaded("TestCounting"));
    EXPECT_TRUE(Forms::isVisible("TestHome"));
}

TEST(Forms, EndClosesEveryWindowWithoutUnloadSteps)
{
    TestSession session;
    session.open("TestCounting");
    session.open("TestHome");
    // end() closes both windows without calling unload(): unloads stays 0 and session.endCount
    // becomes 1.
    Forms::end();
    TestSession::settle();
    EXPECT_TRUE(Forms::loadedNames().isEmpty());
    EXPECT_EQ(Forms::state<Counters>("TestCounting").unloads, 0);
    EXPECT_EQ(session.endCount, 1);
    EXPECT_EQ(Forms::show("TestHome"), nullptr);   // nothing opens once the program has ended
}

TEST(Forms, UnknownWindowsOpenNothing)
{
    TestSession session;
    EXPECT_EQ(Forms::show("NoSuchWindow"), nullptr);
    EXPECT_FALSE(Forms::isRegistered("NoSuchWindow"));
    // Unload and hide on an unregistered name carry no expectation beyond returning.
    Forms::unload("NoSuchWindow");
    Forms::hide("NoSuchWindow");
}

TEST(Timer, TicksOnlyWhenToldAndNotWhenDisabled)
{
    TestSession session;
    QObject owner;
    tz::Timer timer(&owner, "Timer1", 1000);
    int ticks = 0;
    QObject::connect(&timer, &tz::Timer::tick, [&] { ++ticks; });
    TestSession::settle();
    EXPECT_EQ(ticks, 0);
    // Trace: this enabled fire ticks (1), the disabled fire does not, and the fire after
    // setInterval(0) does not either, so ticks ends at 1; settle() alone never ticks.
    timer.fire();
    timer.setEnabled(false);
    timer.fire();
    timer.setEnabled(true);
    timer.setInterval(0);
    timer.fire();
    EXPECT_EQ(ticks, 1);
}
