// What the setup checks and proposes before its window shows.
#include "SetupFixture.h"

#include "RichText.h"

namespace fs = std::filesystem;

namespace kx {
namespace {

using test::scriptWith;

// Start adds nothing to SetupFixture and only groups these tests.
class Start : public test::SetupFixture {};

// The checks run before anything is proposed (SystemChecksTest has them all); an update
// without an earlier installation ends the start as well.
TEST_F(Start, UnmetRequirementsAndAMissingUpdateEndTheStart)
{
    // Each pair is the extra [Setup] key and the single message the start must tell before ending.
    const std::pair<const char*, QString> cases[] = {
        {"Admin=1", "This installation requires Administrator Privileges.\r\n\r\nInstallation cannot continue."},
        {"UpdateInstall=1", "Demo App is not found on your computer.\r\n\r\nUpdate cannot continue."},
    };
    // Without administrator rights Admin=1 fails, and UpdateInstall=1 fails because the fixture's
    // registry holds no earlier installation.
    services.admin = false;
    for (const auto& [keys, message] : cases) {
        // The host is reset so told holds only this case's message.
        host = {};
        auto s = session(build(scriptWith(keys, ""), {}));
        ASSERT_TRUE(s->openPackage());
        EXPECT_EQ(s->start(host), StartResult::End) << keys;
        s->cleanUp();
        ASSERT_EQ(host.told.size(), 1u) << keys;
        EXPECT_EQ(host.told[0].text, message);
        EXPECT_EQ(host.told[0].title, "Setup - Demo App 2.5");
    }
    // The same Admin=1 script reaches the wizard once rights are reported, so the failure above
    // came from the privilege check.
    services.admin = true;
    auto s = session(build(scriptWith("Admin=1", ""), {}));
    ASSERT_TRUE(s->openPackage());
    EXPECT_EQ(s->start(host), StartResult::ShowWizard);
    s->cleanUp();
}

// The earlier installation is found through the UninstallString value under the product's
// uninstall key, and its Uninstall.ini next to that program supplies the install folder and the
// program group.
TEST_F(Start, EarlierInstallationIsProposedAndItsUninstallerRun)
{
    const fs::path earlier = home() / "old place";
    test::writeFile(earlier / "Uninstall.exe", "#!/bin/sh\n");
    const QString menu = q(home() / ".local/share/applications");
    InstallRecord earlierRecord;
    RecordGeneral general;
    general.installDir = q(earlier);
    general.programGroupDir = menu + "/Old Group";
    earlierRecord.setGeneral(general);
    ASSERT_TRUE(earlierRecord.save(q(earlier / "Uninstall.ini")));
    registry.writeValue(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Demo App",
                        "UninstallString", RegistryValue::string(q(earlier / "Uninstall.exe")));
    // This Games folder under the applications menu is why an unlocked start offers "Games/Demo
    // App" as a second group.
    fs::create_directories(home() / ".local/share/applications/Games");
    struct Case {
        const char* keys;
        bool locked;
    };
    // No UpdateInstall key and UpdateInstall=1 lock destination and group to the earlier ones;
    // UpdateInstall=0 leaves them free, though the earlier folder is still proposed.
    for (const Case c : {Case{"", true}, Case{"UpdateInstall=0", false}, Case{"UpdateInstall=1", true}}) {
        host = {};
        // Clearing calls lets each case count only the programs its own start launched.
        services.calls.clear();
        // Command fields are separated by "?"; only the Before Installation command runs during
        // start, so the last recorded call carries "ready" and never "later".
        auto s = session(build(scriptWith(c.keys, "[Commands]\r\n0=/bin/echo?ready?Hide?Before Installation?Yes\r\n"
                                                  "1=/bin/echo?later?Hide?After Installation?Yes\r\n"),
                               {}));
        ASSERT_TRUE(s->openPackage());
        ASSERT_EQ(s->start(host), StartResult::ShowWizard) << c.keys;
        s->cleanUp();
        EXPECT_EQ(s->entries().installDir, q(earlier)) << c.keys;
        EXPECT_EQ(s->destinationLocked(), c.locked) << c.keys;
        EXPECT_EQ(s->programGroupLocked(), c.locked) << c.keys;
        EXPECT_EQ(s->programGroups(), c.locked ? QStringList{"Old Group"} : QStringList({"Demo App", "Games/Demo App"}))
            << c.keys;
        const bool updateMode = std::string(c.keys) == "UpdateInstall=1";
        // Update mode installs over the earlier one without running its uninstaller.
        ASSERT_EQ(services.calls.size(), updateMode ? 1u : 2u) << c.keys;
        // Outside update mode the start first tells the warning, then starts the earlier
        // uninstaller and waits for it to finish.
        if (!updateMode) {
            EXPECT_EQ(host.told.at(0).text, "Demo App is already installed on your computer.\r\n\r\nIt is strongly "
                                            "recommended to uninstall it before continuing.");
            EXPECT_EQ(services.calls[0].program, q(earlier / "Uninstall.exe"));
            EXPECT_TRUE(services.calls[0].wait);
        }
        EXPECT_EQ(services.calls.back().parameters, "ready");
    }
}

TEST(RichText, LicenceFilesBecomeHtml)
{
    struct Case {
        const char* rtf;
        const char* html;
    };
    const Case cases[] = {
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b Title\\b0\\par Body & <more>\\par}",
         "<p><b>Title</b></p><p>Body &amp; &lt;more&gt;</p>"},
        {"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}",
         "<p>\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82</p>"},
        {"{\\rtf1\\ansi \\'e9t\\'e9 \\{x\\} a\\\\b}", "<p>\xc3\xa9t\xc3\xa9 {x} a\\b</p>"},
        {"{\\rtf1 \\uc1\\u1078?a\\line b\\tab c{\\*\\generator hidden;}}", "<p>\xd0\xb6"
                                                                           "a<br>b&emsp;c</p>"},
    };
    for (const Case& c : cases) EXPECT_EQ(richTextToHtml(c.rtf), QString::fromUtf8(c.html)) << c.rtf;
    // A shipped licence file must convert with its heading intact, and an unreadable file gives an
    // empty string.
    const QString russian = richTextFileToHtml(KX_SETUP_DATA_DIR "/LRussian.rtf");
    EXPECT_TRUE(russian.contains(QString::fromUtf8("ЛИЦЕНЗИОННОЕ СОГЛАШЕНИЕ"))) << russian.left(200).toStdString();
    EXPECT_EQ(richTextFileToHtml(KX_SETUP_DATA_DIR "/missing.rtf"), "");
}

}   // namespace
}   // namespace kx
