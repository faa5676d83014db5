// The checks at the start of the setup, on their own: each unmet requirement shows its
// message and ends the setup; met ones pass.
#include "SystemChecks.h"
#include "SetupFixture.h"

namespace kx {
namespace {

// check appends the keys to a minimal [Setup] and runs requirementsMet against the fixture's
// registry, services and host.
class SystemChecks : public test::SetupFixture {
protected:
    bool check(const std::string& keys)
    {
        const SetupScript script(ProfileFile::parse(
            QByteArray::fromStdString("[Setup]\r\nAppName=Demo App\r\nWebSite=https://demo.example\r\n" + keys)));
        // Only <WebSite> and <#> are expanded, <#> into a line break, since those are the
        // placeholders these messages use.
        const auto expand = [](const QString& text) {
            return QString(text).replace("<WebSite>", "https://demo.example").replace("<#>", "\r\n");
        };
        // The title passed here is what the messages show after "Setup - ".
        return requirementsMet({script, registry, services, expand, "Demo App 2.5"}, host);
    }
};

TEST_F(SystemChecks, EachUnmetRequirementEndsTheSetupWithItsMessage)
{
    struct Case {
        const char* keys;
        std::deque<bool> answers;
        QString message;
        bool opensLink;
    };
    // With unknown systems and Win9x ruled out, the message names the remaining systems; the .NET
    // and IE cases ask, and only a Yes to .NET opens its expanded link.
    const Case cases[] = {
        {"WinUnknow=0\r\nWin9x=0",
         {},
         "This installation requires Windows NT/2000/XP/Server 2003/Vista.\r\n\r\nInstallation cannot continue.",
         false},
        {"Admin=1",
         {},
         "This installation requires Administrator Privileges.\r\n\r\nInstallation cannot continue.",
         false},
        {"dotNET=1\r\ndotNETVersion=2.0\r\ndotNETLink=<WebSite>/net",
         {true},
         "This installation requires .NET Framework 2.0 or higher\r\nto be installed on your computer.\r\nInstallation "
         "cannot continue.\r\n\r\nWould you like to download and install .NET Framework?",
         true},
        {"IE=1\r\nIEVersion=6.0",
         {false},
         "This installation requires Internet Explorer 6.0 or higher\r\nto be installed on your "
         "computer.\r\nInstallation cannot continue.\r\n\r\nWould you like to download and install Internet Explorer?",
         false},
    };
    services.admin = false;
    // Only a v1.1 key is present, below the 2.0 asked, and the recorded version 5.5 is below 6.0.
    registry.createKey(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\v1.1.4322");
    registry.writeValue(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Internet Explorer", "Version",
                        RegistryValue::string("5.5"));
    for (const Case& c : cases) {
        host = {};
        host.answers = c.answers;
        services.calls.clear();
        EXPECT_FALSE(check(c.keys)) << c.keys;
        // Cases with queued answers expect their message among questions, the others among plain
        // messages.
        const auto& shown = c.answers.empty() ? host.told : host.asked;
        ASSERT_EQ(shown.size(), 1u) << c.keys;
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].title, "Setup - Demo App 2.5");
        EXPECT_EQ(shown[0].icon, SetupMessage::Icon::Warning);
        EXPECT_EQ(!services.calls.empty() && services.calls[0].program == "https://demo.example/net", c.opensLink)
            << c.keys;
    }
    // Versions that are new enough pass, as does a script asking nothing.
    host = {};
    // Adding the v4.0 key and administrator rights makes the first three requirements pass.
    registry.createKey(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\v4.0.30319");
    services.admin = true;
    EXPECT_TRUE(check("dotNET=1\r\ndotNETVersion=2.0\r\nAdmin=1"));
    EXPECT_TRUE(check(""));
    EXPECT_TRUE(host.told.empty() && host.asked.empty());
}

// 7.0.5730 against 6.0 shows that a higher first part decides regardless of extra parts.
TEST(SystemCheckParts, VersionsAndSystems)
{
    struct Case {
        const char* installed;
        const char* required;
        bool older;
    };
    const Case cases[] = {{"6.0", "6.0", false}, {"5.5", "6.0", true}, {"7.0.5730", "6.0", false},
                          {"2.0", "1.1", false}, {"1", "1.0", true},   {"3.0", "", true},
                          {"0.0", "1.0", true}};
    for (const Case& c : cases)
        EXPECT_EQ(versionOlder(c.installed, c.required), c.older) << c.installed << " " << c.required;
    // Only names such as v3.5 are counted here; CDF, x9.9 and v4 are passed over, leaving 3.5, and
    // an empty list gives "0.0".
    EXPECT_EQ(highestDotNetVersion({"v1.1.4322", "v2.0.50727", "CDF", "v4", "v3.5", "x9.9"}), "3.5");
    EXPECT_EQ(highestDotNetVersion({}), "0.0");

    SetupSettings s;
    // Each flag cleared drops its systems: win9x removes 95/98/ME, winNT removes NT and winVista
    // removes Vista.
    EXPECT_EQ(allowedSystems(s), "95/98/ME/NT/2000/XP/Server 2003/Vista");
    s.win9x = s.winNT = s.winVista = false;
    EXPECT_EQ(allowedSystems(s), "2000/XP/Server 2003");
}

}   // namespace
}   // namespace kx
