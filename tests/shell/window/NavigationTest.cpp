/*
 * Cross-checks the navigation tables against the registered windows. The first test collects every
 * window name mentioned by the choice windows, their buttons, the main-page entries and the forms'
 * return rows. Each name must be registered or on the not-yet-built list, and no name on that list
 * may be registered. The second test checks nav::available on fixed cases. It then requires every
 * main-page control and choice-window button to be enabled exactly when its action and target are
 * available.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"
#include "shell/windows/Navigation.h"

using tz::testkit::TestSession;
namespace nav = tz::nav;

namespace {
// Windows that navigation already names but that are not built yet. It only shrinks:
// a window that gets built must leave it.
const QSet<QString> kNotYetBuilt = {};

// Only targets of these three actions are gathered as window names; targets of other actions are
// left out.
bool opensWindow(nav::Action action)
{
    return action == nav::Action::Open || action == nav::Action::QuizCheck || action == nav::Action::Welcome;
}

QSet<QString> namedWindows()
{
    QSet<QString> names;
    for (const nav::ChoiceWindow& w : nav::choiceWindows()) {
        names << QString::fromLatin1(w.name);
        for (const nav::ChoiceButton& b : w.buttons)
            if (opensWindow(b.action)) names << QString::fromLatin1(b.target);
    }
    for (const nav::MainPageEntry& e : nav::mainPageEntries())
        if (opensWindow(e.action)) names << QString::fromLatin1(e.target);
    for (const QString& form : tz::Forms::registeredNames())
        if (const QString back = tz::Forms::navRow(form).returnTo; !back.isEmpty()) names << back;
    return names;
}
}   // namespace

TEST(Navigation, EveryTargetAndReturnWindowIsBuiltOrListedAsNotYetBuilt)
{
#ifdef TZ_PARTIAL_BUILD
    // A build of selected folders leaves named windows unregistered, so the first check would fail
    // there.
    GTEST_SKIP() << "a build of chosen folders leaves windows out on purpose";
#endif
    for (const QString& name : namedWindows())
        EXPECT_TRUE(tz::Forms::isRegistered(name) || kNotYetBuilt.contains(name)) << qPrintable(name);
    // This reverse check keeps the list from still naming a window once it has been registered.
    for (const QString& name : kNotYetBuilt)
        EXPECT_FALSE(tz::Forms::isRegistered(name)) << qPrintable(name) << " is built: take it off the list";
}

TEST(Navigation, AnEntryIsEnabledExactlyWhenItsWindowIsBuilt)
{
    EXPECT_FALSE(nav::available(nav::Action::Open, "NoSuchWindow"));
    EXPECT_FALSE(nav::available(nav::Action::QuizCheck, "NoSuchWindow"));
    EXPECT_TRUE(nav::available(nav::Action::Open, "Calc"));
    // Exit counts as available with an empty target.
    EXPECT_TRUE(nav::available(nav::Action::Exit, ""));

    TestSession session;
    session.open("Login");
    for (const nav::MainPageEntry& e : nav::mainPageEntries()) {
        const bool built = nav::available(e.action, QString::fromLatin1(e.target));
        for (const QString& control : e.controls)
            EXPECT_EQ(TestSession::get<QWidget>("Login", control)->isEnabled(), built) << qPrintable(control);
    }
    for (const nav::ChoiceWindow& w : nav::choiceWindows()) {
        session.open(QString::fromLatin1(w.name));
        for (const nav::ChoiceButton& b : w.buttons) {
            const bool built = nav::available(b.action, QString::fromLatin1(b.target));
            EXPECT_EQ(TestSession::get<QWidget>(w.name, b.name)->isEnabled(), built) << w.name << "." << b.name;
        }
        tz::Forms::unload(QString::fromLatin1(w.name));
    }
}
