/*
 * Computes the main page's texts apart from its windows: the splash bar's width, percent and
 * status for each step, the running-time caption, the end-of-session summary, the update note and
 * the name box's text.
 */
#include "shell/MainPageRules.h"

#include "common/NumberText.h"

namespace tz::shell {

SplashStep splashStep(int step, int fullWidth)
{
    SplashStep s;
    // The product goes through long long so a wide bar times step cannot overflow int. Step 3700
    // of width 6000 gives 2220 and "37%".
    s.barWidth = static_cast<int>(static_cast<long long>(fullWidth) * step / kSplashSteps);
    const int percent = step * 100 / kSplashSteps;
    s.caption = QString::number(percent) + QLatin1Char('%');
    // Integer percents repeat, so steps 1000 to 1099 all set the 10 percent status; percents
    // without a case leave it empty.
    switch (percent) {
    case 10: s.status = QStringLiteral("Loading Core Components ..."); break;
    case 40: s.status = QStringLiteral("Loading Program Components and Features ..."); break;
    case 80: s.status = QStringLiteral("Registering Components ..."); break;
    case 91:
    case 100: s.status = QStringLiteral("Starting Software ..."); break;
    default: break;
    }
    s.finished = percent == 100;
    return s;
}

QString nextRunningTime(const QString& caption)
{
    // The caption's leading number plus one: "0" gives 1, then "1 second(s)".
    return runningTimeCaption(static_cast<long long>(leadingNumber(caption)) + 1);
}

QString runningTimeCaption(long long seconds)
{
    if (seconds == 0) return QStringLiteral("0");
    return generalNumber(static_cast<double>(seconds)) + QStringLiteral(" second(s)");
}

QString sessionSummary(const QString& runningTime, const QString& timeText)
{
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("You have used this program this time for ") + runningTime +
           QStringLiteral(" and you have been successfully logged out of Talvane Zuvazeza 1.0 (2009) at ") + timeText +
           QStringLiteral(" . ") + lineBreak + lineBreak + QString(50, QLatin1Char(' ')) +
           QStringLiteral("We hope you liked our software.") + lineBreak + QString(61, QLatin1Char(' ')) +
           QStringLiteral("Have a Nice Day!");
}

QString nextUpdateMessage()
{
    return QStringLiteral("Next update (2009.1.1) is scheduled to be released on 1st February, 2009.\r\n"
                          "The update can be found in the website <") +
           QLatin1String(kMainSiteHost) + QStringLiteral(">.");
}

QString userNameFromLogin(const std::optional<QString>& login)
{
    // The limit counts local 8-bit bytes: 127 fit with the NUL, 128 or more give an empty name.
    if (!login || login->toLocal8Bit().size() >= 128) return {};
    return *login;
}

}   // namespace tz::shell
