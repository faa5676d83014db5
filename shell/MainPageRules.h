#pragma once
// The main page's own rules, apart from its window. Data takes this path: the splash
// window asks splashStep for each of its steps and opens the main page at the last;
// the main page puts the log-in name through userNameFromLogin into its name box and
// the session, counts its running time with nextRunningTime (the session keeps the
// seconds), and at "EXIT" shows sessionSummary of that time. Which window each entry
// opens is the navigation table's business (windows/Navigation.h).
#include <QString>
#include <optional>

namespace tz::shell {

// One step of the splash's 10,000-step progress loop.
struct SplashStep {
    int barWidth;      // the bar's width for this step
    QString caption;   // "37%"
    QString status;    // the status text to set, empty when this step sets none
    bool finished;     // the step that opens the main page
};
constexpr int kSplashSteps = 10000;
SplashStep splashStep(int step, int fullWidth);

// The running-time counter after one more tick: "0" -> "1 second(s)".
QString nextRunningTime(const QString& caption);
// The counter after `seconds` ticks: "0" before the first.
QString runningTimeCaption(long long seconds);

// The text shown when the session ends through "EXIT".
QString sessionSummary(const QString& runningTime, const QString& timeText);

QString nextUpdateMessage();

// The name box's text from the log-in name look-up: the whole name, or empty when the
// look-up fails or the name does not fit the 128-character buffer with its NUL.
QString userNameFromLogin(const std::optional<QString>& login);

inline constexpr char kMainSite[] = "http://www.talvanezuvazeza.example";
inline constexpr char kSecondSite[] = "http://www.zuvazeza-online.example";
inline constexpr char kClockPage[] = "http://www.zuvazeza-online.example/clock.html";
inline constexpr char kMainSiteHost[] = "www.talvanezuvazeza.example";

}   // namespace tz::shell
