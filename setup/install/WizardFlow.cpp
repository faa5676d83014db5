/*
 * Holds the wizard's rules that need no window: which of the ten pages show, what Next checks
 * before leaving a page, where navigation and the installation lead, and the texts for sizes and
 * the summary. PageSwitches built from the settings feed pageShown, which resolvePage and
 * pageAfterInstall consult. pageTable supplies the leave check that leavePage applies to the
 * inputs the window gathers.
 */
#include "WizardFlow.h"

namespace kx {

PageSwitches PageSwitches::from(const SetupSettings& s, int languageCount)
{
    PageSwitches p;
    // Index 0 stays false because pages start at 1; the language page shows only when there is
    // more than one language to choose from.
    p.on = {false,          languageCount > 1, s.dialogWelcome,           s.dialogLicense,
            s.dialogReadme, s.dialogUserInfo,  s.dialogDestinationFolder, s.dialogProgramGroup,
            s.dialogReady};
    p.finish = s.dialogFinish;
    return p;
}

const std::array<PageRule, 10>& pageTable()
{
    static const std::array<PageRule, 10> table = {{
        {LanguagePage, LeaveCheck::None},
        {WelcomePage, LeaveCheck::None},
        {LicencePage, LeaveCheck::None},
        {ReadmePage, LeaveCheck::None},
        {UserInfoPage, LeaveCheck::RequiredFields},
        {DestinationPage, LeaveCheck::Destination},
        {ProgramGroupPage, LeaveCheck::ProgramGroup},
        {SummaryPage, LeaveCheck::None},
        {InstallingPage, LeaveCheck::None},
        {FinishPage, LeaveCheck::None},
    }};
    return table;
}

bool pageShown(const PageSwitches& s, int page)
{
    if (page >= LanguagePage && page <= SummaryPage) return s.on[page];
    if (page == FinishPage) return s.finish;
    return page == InstallingPage;
}

int pageAfterInstall(const PageSwitches& s, InstallOutcome outcome)
{
    switch (outcome) {
    case InstallOutcome::Completed: return FinishPage;
    case InstallOutcome::RetryDestination: return pageShown(s, DestinationPage) ? DestinationPage : 0;
    case InstallOutcome::Ended:
    case InstallOutcome::Cancelled: return 0;
    }
    return 0;
}

LeaveVerdict leavePage(int page, const PageInputs& in)
{
    using Kind = LeaveVerdict::Kind;
    const LeaveCheck check =
        page >= LanguagePage && page <= FinishPage ? pageTable()[page - 1].leave : LeaveCheck::None;
    switch (check) {
    case LeaveCheck::RequiredFields:
        for (int i = 0; i < static_cast<int>(in.fields.size()); ++i)
            if (in.fields[i].shown && in.fields[i].required && in.fields[i].empty) return {Kind::FocusField, i};
        break;
    case LeaveCheck::Destination:
        if (in.destination.isEmpty()) return {Kind::NoDestination};
        // The folder check comes first, so an empty folder reports NoDestination even when the
        // space would also be short.
        if (in.freeSpace < in.requiredSpace) return {Kind::NotEnoughSpace};
        break;
    case LeaveCheck::ProgramGroup:
        if (in.programGroup.isEmpty()) return {Kind::NoProgramGroup};
        break;
    case LeaveCheck::None: break;
    }
    return {};
}

PageView resolvePage(const PageSwitches& s, int n, bool forward)
{
    // The installing and finish pages are never passed over and never show Back; a finish page
    // that is off comes back with pressNext set.
    if (n > SummaryPage) return PageView{n, false, false, n == FinishPage && !pageShown(s, FinishPage)};
    PageView v;
    while (n >= LanguagePage && n <= SummaryPage) {
        v = PageView{n, false, true, false};
        // Back shows when any switched-on page lies before n, and Next installs when no
        // switched-on page lies after n up to the summary. Example: with only the welcome and
        // summary pages on, the welcome page has no Back, and the summary's Next installs.
        for (int k = 1; k < n; ++k) v.backVisible = v.backVisible || s.on[k];
        for (int k = n + 1; k <= SummaryPage; ++k) v.nextInstalls = v.nextInstalls && !s.on[k];
        if (pageShown(s, n)) return v;
        n += forward ? 1 : -1;
        // Nothing before: the travel turns, as Back is hidden on the first page shown.
        if (n < LanguagePage) {
            n = LanguagePage;
            forward = true;
        }
    }
    // Reached only when forward travel runs past the summary, so the installing page follows with
    // Back hidden.
    return PageView{n, false, false, false};
}

QString sizeText(uint64_t bytes)
{
    const double b = static_cast<double>(bytes);
    // Units are binary: 1536 bytes give "1.50 KB", 1048576 give "1.00 MB", and 1023 stays "1023
    // Byte(s)".
    if (bytes >= (1ull << 30)) return QString::asprintf("%.2f GB", b / (1ull << 30));
    if (bytes >= (1ull << 20)) return QString::asprintf("%.2f MB", b / (1ull << 20));
    if (bytes >= 1024) return QString::asprintf("%.2f KB", b / 1024);
    return QString::number(bytes) + QStringLiteral(" Byte(s)");
}

ShortcutBoxes shortcutBoxes(const SetupScript& script)
{
    ShortcutBoxes b;
    for (const QStringList& item : script.items(ItemSection::Shortcuts)) {
        // Joining the item's fields lets a tag in any field count; once one item has a tag, its
        // box stays on.
        const QString all = item.join(u'?');
        b.desktop = b.desktop || all.contains(QLatin1String("<Desktop>"));
        b.quickLaunch = b.quickLaunch || all.contains(QLatin1String("<QuickLaunch>"));
    }
    return b;
}

QString summaryText(const SummaryTexts& t, const QString& destination, const QString& group, bool noGroup, bool desktop,
                    bool quickLaunch)
{
    // Lines end in CRLF and values are indented by a tab. The group block is left out when there
    // is no group, and the tasks heading appears only when at least one task is chosen.
    const QString br = QStringLiteral("\r\n");
    QString text = t.destinationHeading + br + u'\t' + destination + br + br;
    if (!noGroup) text += t.groupHeading + br + u'\t' + group + br;
    if (desktop || quickLaunch) {
        text += br + t.tasksHeading + br;
        if (desktop) text += u'\t' + t.desktopTask + br;
        if (quickLaunch) text += u'\t' + t.quickLaunchTask + br;
    }
    return text;
}

}   // namespace kx
