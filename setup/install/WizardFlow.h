#pragma once
// The wizard's rules that need no window: the page table (which page shows, what it
// checks before it is left, where the installation leads), the size texts, the version
// comparison of the system checks and the summary. The window enters and fills pages.
#include "Installation.h"
#include "script/SetupScript.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace kx {

enum Page {
    LanguagePage = 1,
    WelcomePage,
    LicencePage,
    ReadmePage,
    UserInfoPage,
    DestinationPage,
    ProgramGroupPage,
    SummaryPage,
    InstallingPage,
    FinishPage
};

struct PageSwitches {
    std::array<bool, 9> on{};   // pages 1 to 8; index 0 unused
    bool finish = false;

    static PageSwitches from(const SetupSettings& s, int languageCount);
};

// What a page checks before Next leaves it.
enum class LeaveCheck { None, RequiredFields, Destination, ProgramGroup };

struct PageRule {
    Page page;
    LeaveCheck leave;
};
// Every page in order with its leave check; whether it shows is `pageShown`.
const std::array<PageRule, 10>& pageTable();
// Pages 1 to 8 follow their switches, the installing page always shows, the finish page
// follows its switch (when off, its Next is pressed at once).
bool pageShown(const PageSwitches& switches, int page);

// The page that is shown when page `requested` is asked for, passing over pages that
// are off in the direction of travel, with the state of Back and of Next's caption.
struct PageView {
    int page = LanguagePage;
    bool backVisible = true;
    bool nextInstalls = false;   // Next reads Buttons 3
    bool pressNext = false;      // the page is filled and left at once
};
PageView resolvePage(const PageSwitches& switches, int requested, bool forward);

// The page the installation leads to: the finish page, the destination page after a
// folder failure, or 0 when the setup ends (also for a folder failure without a
// destination page to correct it on, which would otherwise loop).
int pageAfterInstall(const PageSwitches& switches, InstallOutcome outcome);

// What the page's fields hold when Next is pressed.
struct PageInputs {
    struct Field {
        bool shown = false, required = false, empty = true;
    };
    std::array<Field, 3> fields;   // name, company, custom
    QString destination;
    uint64_t freeSpace = 0, requiredSpace = 0;
    QString programGroup;
};

struct LeaveVerdict {
    enum class Kind { Go, FocusField, NoDestination, NotEnoughSpace, NoProgramGroup };
    Kind kind = Kind::Go;
    int field = -1;   // FocusField: the index into PageInputs::fields
};
LeaveVerdict leavePage(int page, const PageInputs& inputs);

// "8.88 MB", "1.00 KB", "12 Byte(s)".
QString sizeText(uint64_t bytes);

// Shortcuts that name the desktop or the quick launch folder make their boxes appear.
struct ShortcutBoxes {
    bool desktop = false;
    bool quickLaunch = false;
};
ShortcutBoxes shortcutBoxes(const SetupScript& script);

struct SummaryTexts {
    QString destinationHeading, groupHeading, tasksHeading, desktopTask, quickLaunchTask;
};
QString summaryText(const SummaryTexts& t, const QString& destination, const QString& group, bool noGroup, bool desktop,
                    bool quickLaunch);

}   // namespace kx
