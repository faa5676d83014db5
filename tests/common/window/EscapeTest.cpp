/*
 * Checks, for each registered window, that Escape either closes it and shows the window named in
 * kEscapeShows, or leaves it open when its name matches a kNoWayBack pattern. A window listed in
 * neither table is reported as a failure and not pressed. Each window gets its own TestSession, is
 * loaded and shown directly rather than opened, and receives Escape at its focus widget. A second
 * test, compiled only when TZ_PARTIAL_BUILD is not defined, checks that every name in kEscapeShows
 * is registered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

using tz::Forms;
using tz::testkit::TestSession;

namespace {

// Where Escape leads from each window: the window it shows ("" when it only closes).
const std::map<QString, QString> kEscapeShows = {
    {"About", "Login"},      {"BMIC", "Login"},      {"BioRhythm", "sci"},
    {"Calc", "Login"},       {"Calculator", "Calc"}, {"CertificateQuiz20", "Login"},
    {"Conv", "Login"},       {"Explorer", "Login"},  {"Form1", "sci"},
    {"Form12", "Login"},     {"Form13", "Login"},    {"Form6", "Conv"},
    {"Form7", "Conv"},       {"Form9", "Login"},     {"FormWeb", ""},
    {"FrmDuckHunt", "Game"}, {"FrmMathGrid", "sci"}, {"FrmP", "sci"},
    {"Game", "Login"},       {"LoanCalc", "Calc"},   {"MathCalc", "Calc"},
    {"Media", "Login"},      {"Mem", "Login"},       {"MemoryStatusXP", "Login"},
    {"Numbers", "Conv"},     {"ProEnc", "Login"},    {"Quiz", "Login"},
    {"Sudoku", "Game"},      {"ZozUdiz", ""},        {"cie", "sci"},
    {"frm2D", "sci"},        {"frm3DMaze", "Game"},  {"frmCalc", "Calc"},
    {"frmChemistry", "sci"}, {"frmElas", "sci"},     {"frmImage", "Login"},
    {"frmM", "Game"},        {"frmMain", "Game"},    {"frmRoman", "Conv"},
    {"frmTemp", "Conv"},     {"frmcalendar", ""},    {"sci", "Login"},
    {"scientific1", "Calc"}, {"tictactoe", "Game"},
};

// Windows without a way back, where Escape does nothing, and why.
struct NoWayBack {
    // The pattern is anchored, so "Login" does not match "LoginX"; "QuizR?\\d+" matches Quiz1,
    // Quiz4 and QuizR3 but not plain "Quiz", which kEscapeShows lists instead.
    const char* names;   // a pattern of whole names
    const char* reason;
};
constexpr NoWayBack kNoWayBack[] = {
    {"Login", "the main page: closing it ends the program"},
    {"frmSplash", "the splash opens the main page by itself"},
    {"QuizR?\\d+", "a question or result of a running quiz: the quiz goes on to its end, its close box too"},
};

// Compiles each row's pattern on every call and returns true at the first row whose anchored
// pattern matches the whole name.
bool hasNoWayBack(const QString& name)
{
    for (const NoWayBack& row : kNoWayBack)
        if (QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(row.names))).match(name).hasMatch())
            return true;
    return false;
}

// The key goes to the focused child when there is one, because that is where a real key press
// lands; settle lets any queued close or show run before visibility is checked.
void pressEscape(tz::Form* form)
{
    QWidget* focus = form->focusWidget();
    QTest::keyClick(focus ? focus : form, Qt::Key_Escape);
    TestSession::settle();
}

}   // namespace

TEST(Escape, LeavesEveryWindowThatHasAWayBack)
{
    for (const QString& name : Forms::registeredNames()) {
        // Names starting with "Test" come from TZ_REGISTER_FORM in the other tests of this suite,
        // such as TestFocusLink and TestHuge.
        if (name.startsWith(QLatin1String("Test"))) continue;   // this suite's own stand-in windows
        const bool noWayBack = hasNoWayBack(name);
        const auto row = kEscapeShows.find(name);
        // Unlisted windows fail here instead of being tested, so each new window has to be given a
        // row before it passes.
        if (!noWayBack && row == kEscapeShows.end()) {
            ADD_FAILURE() << qPrintable(name) << ": a new window; say where Escape leads from it";
            continue;
        }
        TestSession session;
        // Shown without its activation step, which would let the splash run on by itself.
        tz::Form* form = Forms::load(name);
        ASSERT_NE(form, nullptr) << qPrintable(name);
        form->show();
        // Activating and settling puts the focus inside the window, so pressEscape sends the key
        // to a child instead of the bare form.
        form->activateWindow();
        TestSession::settle();
        pressEscape(form);
        // For a window with no way back only its staying visible is checked; its kEscapeShows row,
        // if any, is ignored.
        if (noWayBack) {
            EXPECT_TRUE(Forms::isVisible(name)) << qPrintable(name) << " has no way back but Escape left it";
            continue;
        }
        EXPECT_FALSE(Forms::isVisible(name)) << qPrintable(name) << " stayed open";
        // An empty target, as for FormWeb or ZozUdiz, means Escape only closes, so no other window
        // is checked.
        if (!row->second.isEmpty()) {
            EXPECT_TRUE(Forms::isVisible(row->second))
                << qPrintable(name) << " did not show " << qPrintable(row->second);
        }
    }
}

#ifndef TZ_PARTIAL_BUILD
TEST(Escape, TheTableNamesOnlyRegisteredWindows)
{
    for (const auto& [name, shows] : kEscapeShows) EXPECT_TRUE(Forms::isRegistered(name)) << qPrintable(name);
}
#endif
