// Page order, size texts, version comparison and the summary of the wizard.
#include "WizardFlow.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

// Walks Next from the first page to the installing page, and Back from there.
std::vector<int> walk(const PageSwitches& s, bool forward, int from)
{
    // Collects the page each request resolves to, and asks next for one past the page actually
    // shown, so pages switched off are skipped rather than requested again. Forward, the walk
    // stops on the first page past SummaryPage. Backward, it stops on the first page that hides
    // Back. The loop bounds also stop it once a request leaves the range from LanguagePage to
    // SummaryPage + 1.
    std::vector<int> pages;
    int page = from;
    while (page >= LanguagePage && page <= SummaryPage + 1) {
        const PageView v = resolvePage(s, page, forward);
        pages.push_back(v.page);
        if (v.page > SummaryPage || (!forward && !v.backVisible)) break;
        page = v.page + (forward ? 1 : -1);
    }
    return pages;
}

// Builds page switches from settings with the listed pages turned on. Indexes 2 to 8 map to the
// welcome, licence, readme, user information, destination, program group and ready settings; 0 and
// 1 have no setting. The language count goes to PageSwitches::from: in the cases below, six
// languages show page 1 and one language does not.
PageSwitches switches(std::initializer_list<int> on, int languages)
{
    SetupSettings s;
    for (int p : on) {
        bool* keys[] = {nullptr,         nullptr,           &s.dialogWelcome,           &s.dialogLicense,
                        &s.dialogReadme, &s.dialogUserInfo, &s.dialogDestinationFolder, &s.dialogProgramGroup,
                        &s.dialogReady};
        *keys[p] = true;
    }
    return PageSwitches::from(s, languages);
}

TEST(WizardFlow, PagesRunInOrderPassingThoseSwitchedOff)
{
    struct Case {
        const char* what;
        PageSwitches s;
        std::vector<int> forward, back;
    };
    // Example: for this product, forward runs 1, 2, 3, then the request for 4 resolves to 6
    // because readme and user information are off, and after 8 the walk lands on 9. With every
    // page off the walk lands straight on 9, so that case has no backward walk.
    const Case cases[] = {
        {"this product", switches({2, 3, 6, 7, 8}, 6), {1, 2, 3, 6, 7, 8, 9}, {8, 7, 6, 3, 2, 1}},
        {"one language", switches({2, 3, 6, 7, 8}, 1), {2, 3, 6, 7, 8, 9}, {8, 7, 6, 3, 2}},
        {"every page off", switches({}, 1), {9}, {}},
        {"only the summary", switches({8}, 1), {8, 9}, {8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(walk(c.s, true, LanguagePage), c.forward) << c.what;
        if (!c.back.empty()) {
            EXPECT_EQ(walk(c.s, false, SummaryPage), c.back) << c.what;
        }
    }
}

TEST(WizardFlow, BackAndNextCaptionsFollowTheNeighbours)
{
    const PageSwitches product = switches({2, 3, 6, 7, 8}, 6);
    struct Case {
        int requested;
        bool forward;
        int page;
        bool back, install;
    };
    // Each case requests a page in a direction. Requesting 4 forward lands on 6, and requesting 5
    // backward lands on 3. The first page hides Back, and only the summary page's Next starts the
    // installation.
    const Case cases[] = {
        {1, true, 1, false, false}, {4, true, 6, true, false}, {5, false, 3, true, false},
        {8, true, 8, true, true},   {2, true, 2, true, false},
    };
    for (const Case& c : cases) {
        const PageView v = resolvePage(product, c.requested, c.forward);
        EXPECT_EQ(v.page, c.page) << c.requested;
        EXPECT_EQ(v.backVisible, c.back) << c.requested;
        EXPECT_EQ(v.nextInstalls, c.install) << c.requested;
    }
    // With one language the welcome page is the first one shown and has no Back.
    EXPECT_FALSE(resolvePage(switches({2, 3}, 1), LanguagePage, true).backVisible);
}

TEST(WizardFlow, SizeTexts)
{
    // Below 1024 the count is shown in bytes. From 1024 up it is divided down and shown with two
    // decimals, so 9312256 bytes is 8.88 MB, and one byte under a gigabyte rounds to 1024.00 MB
    // without moving to GB.
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0 Byte(s)"},
        {1023, "1023 Byte(s)"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {9312256, "8.88 MB"},
        {1ull << 20, "1.00 MB"},
        {(1ull << 30) * 3 / 2, "1.50 GB"},
        {(1ull << 30) - 1, "1024.00 MB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(sizeText(bytes), text) << bytes;
}

TEST(WizardFlow, Summary)
{
    // Sections are joined with CRLF and each value is indented by a tab. With all three flags set,
    // the Start Menu section is left out and both task captions are listed.
    const SummaryTexts t{"Destination directory:", "Start Menu folder:", "Additional tasks:", "Desktop", "Quick"};
    EXPECT_EQ(summaryText(t, "/opt/x", "X", false, false, false),
              "Destination directory:\r\n\t/opt/x\r\n\r\nStart Menu folder:\r\n\tX\r\n");
    EXPECT_EQ(summaryText(t, "/opt/x", "X", true, true, true),
              "Destination directory:\r\n\t/opt/x\r\n\r\n\r\nAdditional tasks:\r\n\tDesktop\r\n\tQuick\r\n");
}

}   // namespace
}   // namespace kx

namespace kx {
namespace {

// The checks each page makes before Next leaves it, and where the installation leads.
TEST(WizardFlow, LeaveChecksAndTheWayOutOfTheInstallation)
{
    using Kind = LeaveVerdict::Kind;
    PageInputs in;
    in.destination = QStringLiteral("/opt/x");
    in.freeSpace = 100;
    in.requiredSpace = 100;
    in.programGroup = QStringLiteral("X");
    // Three user information fields. Field 0 differs in its second flag and is passed over, while
    // fields 1 and 2 are empty, so the verdict points at field 1 until both are filled.
    in.fields = {{{true, false, true}, {true, true, true}, {true, true, true}}};
    struct Case {
        const char* what;
        int page;
        PageInputs inputs;
        Kind kind;
        int field;
    };
    // Each copy breaks one input. Free space equal to the required space passes, and one byte less
    // fails.
    PageInputs noRoom = in, noFolder = in, noGroup = in, filled = in;
    noRoom.freeSpace = 99;
    noFolder.destination.clear();
    noGroup.programGroup.clear();
    filled.fields[1].empty = filled.fields[2].empty = false;
    const Case cases[] = {
        {"first required empty field", UserInfoPage, in, Kind::FocusField, 1},
        {"required fields filled", UserInfoPage, filled, Kind::Go, -1},
        {"no destination", DestinationPage, noFolder, Kind::NoDestination, -1},
        {"one byte short", DestinationPage, noRoom, Kind::NotEnoughSpace, -1},
        {"exactly enough", DestinationPage, in, Kind::Go, -1},
        {"no program group", ProgramGroupPage, noGroup, Kind::NoProgramGroup, -1},
        {"the welcome page checks nothing", WelcomePage, noGroup, Kind::Go, -1},
    };
    for (const Case& c : cases) {
        const LeaveVerdict v = leavePage(c.page, c.inputs);
        EXPECT_EQ(v.kind, c.kind) << c.what;
        EXPECT_EQ(v.field, c.field) << c.what;
    }

    const PageSwitches withDestination = switches({6}, 1), without = switches({2}, 1);
    EXPECT_EQ(pageAfterInstall(withDestination, InstallOutcome::Completed), FinishPage);
    EXPECT_EQ(pageAfterInstall(withDestination, InstallOutcome::RetryDestination), DestinationPage);
    // Without the destination page the folder cannot change: the setup ends instead of looping.
    EXPECT_EQ(pageAfterInstall(without, InstallOutcome::RetryDestination), 0);
    EXPECT_EQ(pageAfterInstall(withDestination, InstallOutcome::Cancelled), 0);
    EXPECT_EQ(pageAfterInstall(withDestination, InstallOutcome::Ended), 0);
    // The finish page is filled and left at once when it is off.
    EXPECT_TRUE(resolvePage(without, FinishPage, true).pressNext);
    PageSwitches finishing = without;
    finishing.finish = true;
    EXPECT_FALSE(resolvePage(finishing, FinishPage, true).pressNext);
}

}   // namespace
}   // namespace kx
