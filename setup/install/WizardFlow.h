#pragma once
// The wizard's rules that need no window: which page shows, the size texts, the
// version comparison of the system checks and the summary.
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

// The page that is shown when page `requested` is asked for, passing over pages that
// are off in the direction of travel, with the state of Back and of Next's caption.
struct PageView {
    int page = LanguagePage;
    bool backVisible = true;
    bool nextInstalls = false;   // Next reads Buttons 3
};
PageView resolvePage(const PageSwitches& switches, int requested, bool forward);

// "8.88 MB", "1.00 KB", "12 Byte(s)".
QString sizeText(uint64_t bytes);

// The system checks' comparison: an installed version is older when either text is
// shorter than three characters or its first and third characters make a smaller number.
bool versionOlder(const QString& installed, const QString& required);

// The systems the script allows, as the requirement message lists them.
QString allowedSystems(const SetupSettings& s);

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

// The highest .NET version among registry subkey names such as "v2.0.50727"; "0.0"
// when none has that form.
QString highestDotNetVersion(const QStringList& subkeys);

}   // namespace kx
