/*
 * Tests the main page's plain rules: splash captions, status texts, bar width and finishing step,
 * the running time counter, the exact logout summary, and the user name taken from the log-in
 * look-up.
 */
#include <gtest/gtest.h>

#include "shell/MainPageRules.h"

using namespace tz::shell;

TEST(Splash, CaptionsAndStatusTexts)
{
    // The caption is the step divided by 100, rounded down, so 99 shows 0% and 1099 shows 10%.
    // Status texts show only in some ranges, such as 1000 to 1099, and only step 10000 finishes.
    const struct {
        int step;
        const char* caption;
        const char* status;
        bool finished;
    } cases[] = {
        {1, "0%", "", false},
        {99, "0%", "", false},
        {100, "1%", "", false},
        {1000, "10%", "Loading Core Components ...", false},
        {1099, "10%", "Loading Core Components ...", false},
        {1100, "11%", "", false},
        {4000, "40%", "Loading Program Components and Features ...", false},
        {8050, "80%", "Registering Components ...", false},
        {9100, "91%", "Starting Software ...", false},
        {9999, "99%", "", false},
        {10000, "100%", "Starting Software ...", true},
    };
    for (const auto& c : cases) {
        const SplashStep s = splashStep(c.step, 417);
        EXPECT_EQ(s.caption, QLatin1String(c.caption)) << c.step;
        EXPECT_EQ(s.status, QLatin1String(c.status)) << c.step;
        EXPECT_EQ(s.finished, c.finished) << c.step;
    }
    // The bar grows in proportion: 5000 of 10000 steps on a width of 417 gives 208.5, shown as
    // 208.
    EXPECT_EQ(splashStep(5000, 417).barWidth, 208);
    EXPECT_EQ(splashStep(10000, 417).barWidth, 417);
}

TEST(Splash, OnlyTheLastStepFinishes)
{
    int finishing = 0;
    // Adds the index of each finishing step, so the sum is kSplashSteps when the last step alone
    // finishes.
    for (int i = 1; i <= kSplashSteps; ++i) finishing += splashStep(i, 100).finished ? i : 0;
    EXPECT_EQ(finishing, kSplashSteps);
}

TEST(RunningTime, CountsTicksFromTheLeadingNumber)
{
    // The leading number goes up by one, and an empty text counts from zero.
    EXPECT_EQ(nextRunningTime("0"), "1 second(s)");
    EXPECT_EQ(nextRunningTime("12 second(s)"), "13 second(s)");
    EXPECT_EQ(nextRunningTime("59 second(s)"), "60 second(s)");
    EXPECT_EQ(nextRunningTime(""), "1 second(s)");
}

TEST(SessionSummary, ExactText)
{
    const QString s = sessionSummary("0", "10:15:30 AM");
    EXPECT_TRUE(s.startsWith("You have used this program this time for 0 and you have been successfully logged "
                             "out of Talvane Zuvazeza 1.0 (2009) at 10:15:30 AM . \r\n\r\n"));
    // Exactly 50 spaces stand before the first closing line, which the check for 51 confirms.
    EXPECT_TRUE(s.contains("\r\n" + QString(50, ' ') + "We hope you liked our software.\r\n" + QString(61, ' ') +
                           "Have a Nice Day!"));
    EXPECT_FALSE(s.contains(QString(51, ' ') + "We"));
}

TEST(UserName, FromTheLogInLookUp)
{
    EXPECT_EQ(userNameFromLogin(QString("asha")), "asha");
    EXPECT_EQ(userNameFromLogin(std::nullopt), "");
    EXPECT_EQ(userNameFromLogin(QString(127, 'n')).size(), 127);
    EXPECT_EQ(userNameFromLogin(QString(128, 'n')), "");   // does not fit the buffer with its NUL
}
