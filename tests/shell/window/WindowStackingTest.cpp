#include <gtest/gtest.h>

#include <QWindow>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

// Every window opened over the main page is transient for it, so a click on the
// maximised main page cannot bury it; the main page itself has no such parent.
TEST(WindowStacking, WindowsOpenedOverTheMainPageStayAboveIt)
{
    TestSession session;
    tz::Form* main = session.open("Login");
    ASSERT_NE(main, nullptr);
    TestSession::settle();
    ASSERT_NE(main->windowHandle(), nullptr);
    EXPECT_EQ(main->windowHandle()->transientParent(), nullptr);
    for (const char* name : {"About", "Form9", "Mem", "FormWeb"}) {
        SCOPED_TRACE(name);
        tz::Form* form = session.open(name);
        ASSERT_NE(form, nullptr);
        TestSession::settle();
        ASSERT_NE(form->windowHandle(), nullptr);
        EXPECT_EQ(form->windowHandle()->transientParent(), main->windowHandle());
    }
}

// Opened before the main page (the splash), a window has nothing to stay above.
TEST(WindowStacking, AWindowWithoutTheMainPageHasNoTransientParent)
{
    TestSession session;
    tz::Form* about = session.open("About");
    ASSERT_NE(about, nullptr);
    TestSession::settle();
    EXPECT_EQ(about->windowHandle()->transientParent(), nullptr);
}
