/*
 * Runs the start-time requirement checks in a fixed order (allowed system, administrator, .NET
 * version, Internet Explorer version) and stops at the first one that fails. A Checks object made
 * for each call holds the requirements, the host that shows messages and the window title built
 * from the product title. Every failing branch returns the false of warn or offer, so the result
 * of run is the verdict. Version texts are compared only by their first and third characters,
 * through versionOlder.
 */
#include "SystemChecks.h"

namespace kx {
namespace {

class Checks {
public:
    Checks(const SystemRequirements& r, InstallHost& host)
        : r_(r), host_(host), title_(QStringLiteral("Setup - ") + r.productTitle)
    {}

    // Shows the expanded text with an Ok button and returns false, so a failing check can end run
    // with return warn(...).
    bool warn(const QString& text)
    {
        host_.tell({r_.expand(text), title_, SetupMessage::Icon::Warning, SetupMessage::Buttons::Ok, false});
        return false;
    }

    // A component that is missing or too old: Yes opens the address it is downloaded from.
    bool offer(const QString& product, const QString& version, const QString& link)
    {
        const QString text = QStringLiteral("This installation requires ") + product + u' ' + version +
                             QStringLiteral(" or higher<#>to be installed on your computer.<#>Installation cannot "
                                            "continue.<#><#>Would you like to download and install ") +
                             product + u'?';
        // Either answer returns false; only Yes also opens the expanded download link through the
        // services.
        if (host_.ask({r_.expand(text), title_, SetupMessage::Icon::Warning, SetupMessage::Buttons::YesNo, false}))
            r_.services.open(r_.expand(link));
        return false;
    }

    bool run()
    {
        const SetupSettings& s = r_.script.settings();
        // This system is none of the named ones; the script's "WinUnknow" key (default 1) rules.
        if (!r_.script.profile().readBool(QStringLiteral("Setup"), QStringLiteral("WinUnknow"), true))
            return warn(QStringLiteral("This installation requires Windows ") + allowedSystems(s) +
                        QStringLiteral(".<#><#>Installation cannot continue."));
        if (s.admin && !r_.services.administrator())
            return warn(QStringLiteral(
                "This installation requires Administrator Privileges.<#><#>Installation cannot continue."));
        if (s.dotNET) {
            // With no subkey of the checked form the highest version stays "0.0", which is older
            // than any required version whose first and third characters give more than 0, so the
            // download is offered.
            const QString installed = highestDotNetVersion(r_.registry.subkeys(
                RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\NET Framework Setup\\NDP")));
            if (versionOlder(installed, s.dotNETVersion))
                return offer(QStringLiteral(".NET Framework"), s.dotNETVersion, s.dotNETLink);
        }
        if (s.ie) {
            // An empty or short Version text is shorter than three characters, which versionOlder
            // counts as older, so this check fails and offers the download.
            const QString installed = r_.registry.readString(RegistryRoot::LocalMachine,
                                                             QStringLiteral("SOFTWARE\\Microsoft\\Internet Explorer"),
                                                             QStringLiteral("Version"));
            if (versionOlder(installed, s.ieVersion))
                return offer(QStringLiteral("Internet Explorer"), s.ieVersion, s.ieLink);
        }
        return true;
    }

private:
    const SystemRequirements& r_;
    InstallHost& host_;
    const QString title_;
};

}   // namespace

bool requirementsMet(const SystemRequirements& r, InstallHost& host) { return Checks(r, host).run(); }

bool versionOlder(const QString& installed, const QString& required)
{
    // Example: "2.0" against "3.5" gives 20 < 35, so it is older; a non-digit in either place
    // counts as 0.
    if (installed.size() < 3 || required.size() < 3) return true;
    const auto number = [](const QString& v) {
        const int a = v[0].isDigit() ? v[0].digitValue() : 0, b = v[2].isDigit() ? v[2].digitValue() : 0;
        return a * 10 + b;
    };
    return number(installed) < number(required);
}

QString allowedSystems(const SetupSettings& s)
{
    QString text;
    const std::pair<bool, const char*> systems[] = {{s.win9x, "95/98/ME/"},         {s.winNT, "NT/"},
                                                    {s.win2000, "2000/"},           {s.winXP, "XP/"},
                                                    {s.winSrv2003, "Server 2003/"}, {s.winVista, "Vista/"}};
    for (const auto& [on, name] : systems)
        if (on) text += QLatin1String(name);
    // Every name ends in a slash, so only the last one is chopped: with XP and Vista on the text
    // is "XP/Vista", and with none on it is empty.
    if (text.endsWith(u'/')) text.chop(1);
    return text;
}

QString highestDotNetVersion(const QStringList& subkeys)
{
    QString best = QStringLiteral("0.0");
    for (const QString& k : subkeys) {
        // Example: "v2.0.50727" passes and yields "2.0", while names such as "CDF" or "v20" are
        // skipped. A later key replaces the best only when it is strictly newer by versionOlder.
        if (k.size() <= 3 || (k[0] != u'v' && k[0] != u'V') || k[2] != u'.') continue;
        const QString v = k.mid(1, 3);
        if (versionOlder(best, v)) best = v;
    }
    return best;
}

}   // namespace kx
