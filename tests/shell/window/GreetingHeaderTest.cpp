/*
 * Checks the greeting band that forms build from named labels and an optional timer. Two test
 * forms are registered: one with greeting, name, clock, date and timer, and one with greeting and
 * name only. Each test opens the Login form first, then the test forms, whose load reads the
 * session's user name and clock. The tests cover the clock ticking while the date stays, an empty
 * name hiding the greeting and the name, and long names shrinking or being cut short inside their
 * fixed place.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "common/DesignZoom.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/GreetingHeader.h"
#include "common/Session.h"
#include "common/Timer.h"
#include "common/Units.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

class FullGreetingForm : public tz::Form {
public:
    // Places are in design units, the same ones twipRect takes in the long-name test. The last
    // entry names the timer.
    FullGreetingForm()
        : header(this, {{"Label3", {0, 0, 600, 400}},
                        {"Label6", {600, 0, 3000, 400}},
                        {"Label9", {4000, 0, 600, 400}},
                        {"Label7", {4600, 0, 1600, 400}},
                        {"Label13", {4000, 400, 3000, 400}},
                        "Timer1"})
    {}
    void load() override { header.load(); }
    tz::GreetingHeader header;
};

class NameOnlyForm : public tz::Form {
public:
    // Has no time label or timer, which the empty-name test confirms by finding no Label7.
    NameOnlyForm() : header(this, {{"Label4", {0, 0, 600, 400}}, {"Label6", {600, 0, 3000, 400}}}) {}
    void load() override { header.load(); }
    tz::GreetingHeader header;
};

}   // namespace

// Registered so that session.open can create these forms by name.
TZ_REGISTER_FORM("TestFullGreeting", FullGreetingForm, "", false)
TZ_REGISTER_FORM("TestNameOnlyGreeting", NameOnlyForm, "", false)

TEST(GreetingHeader, FullVariantGreetsAndKeepsTheClockButNotTheDate)
{
    TestSession session;
    // The clock is set one second before midnight, so the first tick crosses into the next day.
    session.clock.current = QDateTime(QDate(2009, 1, 31), QTime(23, 59, 59));
    session.open("Login");
    session.open("TestFullGreeting");
    EXPECT_EQ(TestSession::get<QLabel>("TestFullGreeting", "Label3")->text(), "Hi!");
    EXPECT_EQ(TestSession::get<QLabel>("TestFullGreeting", "Label6")->text(), "Tester");
    EXPECT_EQ(TestSession::get<QLabel>("TestFullGreeting", "Label9")->text(), "Time :");
    EXPECT_EQ(TestSession::get<QLabel>("TestFullGreeting", "Label7")->text(), "11:59:59 PM");
    EXPECT_EQ(TestSession::get<QLabel>("TestFullGreeting", "Label13")->text(), "Today's Date : 31-01-2009");
    auto* timer = TestSession::get<tz::Timer>("TestFullGreeting", "Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1);
    // Past midnight, the tick updates the clock label, but the date label keeps 31-01-2009 as set
    // at load.
    session.clock.current = QDateTime(QDate(2009, 2, 1), QTime(0, 0, 2));
    timer->fire();
    EXPECT_EQ(TestSession::get<QLabel>("TestFullGreeting", "Label7")->text(), "12:00:02 AM");
    EXPECT_EQ(TestSession::get<QLabel>("TestFullGreeting", "Label13")->text(), "Today's Date : 31-01-2009");
}

TEST(GreetingHeader, AnEmptyNameHidesHiAndTheNameInBothVariants)
{
    TestSession session;
    // Clearing the log-in look-up leaves no name, so the greeting and the name are hidden while
    // the clock stays.
    session.system.login.reset();
    session.open("Login");
    session.open("TestFullGreeting");
    session.open("TestNameOnlyGreeting");
    EXPECT_FALSE(TestSession::get<QLabel>("TestFullGreeting", "Label3")->isVisible());
    EXPECT_FALSE(TestSession::get<QLabel>("TestFullGreeting", "Label6")->isVisible());
    EXPECT_TRUE(TestSession::get<QLabel>("TestFullGreeting", "Label7")->isVisible());
    EXPECT_FALSE(TestSession::get<QLabel>("TestNameOnlyGreeting", "Label4")->isVisible());
    EXPECT_EQ(TestSession::get<QObject>("TestNameOnlyGreeting", "Label7"), nullptr);
}

// Names typed into the main page (up to 25 characters) or taken from a long log-in name:
// the band keeps its place, and a name that does not fit shrinks, then ends in an
// ellipsis with the whole name as the tooltip.
TEST(GreetingHeader, ALongNameShrinksOrIsElidedVisiblyWithinTheBand)
{
    const QString names[] = {QStringLiteral("Tester"), QString(25, QLatin1Char('W')),
                             QStringLiteral("Maximilian Alexander Bartholomew von Hohenstein-Wiesenthal"),
                             QString(128, QLatin1Char('M'))};
    for (const QString& name : names) {
        TestSession session;
        session.open("Login");
        // The name is set after Login opens and before the greeting form loads, and that load
        // reads it.
        tz::session().userName = name;
        session.open("TestNameOnlyGreeting");
        const auto* label = TestSession::get<QLabel>("TestNameOnlyGreeting", "Label6");
        const std::string what = std::to_string(name.size()) + " characters";
        EXPECT_EQ(tz::designGeometry(const_cast<QLabel*>(label)), tz::twipRect(600, 0, 3000, 400)) << what;
        // The point size divided by the label's zoom stays at 8 or more, with a tiny tolerance for
        // rounding.
        EXPECT_GE(label->font().pointSizeF() / tz::zoomOf(label), 8 - 1e-9) << what;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width()) << what;
        // A name that fits is shown as it is, with no tooltip. Otherwise the shown text is a
        // prefix of the name ending in an ellipsis, U+2026, and the tooltip holds the whole name.
        if (label->text() == name) {
            EXPECT_TRUE(label->toolTip().isEmpty()) << what;
        } else {
            EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << what;
            EXPECT_TRUE(name.startsWith(label->text().chopped(1))) << what;
            EXPECT_EQ(label->toolTip(), name) << what;
        }
    }
}
