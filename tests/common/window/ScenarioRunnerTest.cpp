// The scenario driver itself: steps that must fail say why in one line, steps that
// must pass do what the user would have done.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/testkit/ScenarioRunner.h"

using tz::testkit::runScenario;

namespace {

// Runs the lines as a scenario named "t.scn"; the failure line, or "pass".
QString outcome(const QString& lines, const QString& dataFolder = {})
{
    // The name "t.scn" prefixes each failure line, followed by the 1-based line number of the
    // failed step; an empty dataFolder leaves the folder to the runner.
    const tz::testkit::ScenarioResult r = runScenario(lines, QStringLiteral("t.scn"), dataFolder);
    return r.passed ? QStringLiteral("pass") : r.failure;
}

}   // namespace

// Each case either passes or yields the first failing step as "t.scn:N: reason"; asking a control
// for a state it lacks names that state instead of comparing.
TEST(ScenarioRunner, AnExpectationOnSomethingTheControlDoesNotHaveFailsWithAClearLine)
{
    const struct {
        const char* lines;
        const char* result;
    } cases[] = {
        // A timer's enabled state is the timer's own: the countdown stops at 1, the limit runs on.
        {"open Quiz5\ntick Quiz5.Timer2 14\nexpect Quiz5.Timer2 enabled false\nexpect Quiz5.Timer1 enabled true",
         "pass"},
        {"open Quiz5\nexpect Quiz5.Timer2 enabled false", "t.scn:2: expected Quiz5.Timer2 enabled false, found true"},
        {"open Quiz5\ntick Quiz5.Timer2 14\nexpect Quiz5.Timer2 enabled true",
         "t.scn:3: expected Quiz5.Timer2 enabled true, found false"},
        {"open Quiz5\nexpect Quiz5.Timer1 visible false", "t.scn:2: Quiz5.Timer1 has no visible state"},
        {"open Quiz5\nexpect Quiz5.Timer1 text \"\"", "t.scn:2: Quiz5.Timer1 has no text"},
        {"open Quiz5\nexpect Quiz5.Timer1 checked false", "t.scn:2: Quiz5.Timer1 has no checked state"},
        {"open Quiz5\nexpect Quiz5.Label5 value 15", "t.scn:2: Quiz5.Label5 has no value"},
        {"open Quiz5\nexpect Quiz5.Command1 checked false", "t.scn:2: Quiz5.Command1 has no checked state"},
        {"open Quiz5\nremember t Quiz5.Timer1", "t.scn:2: Quiz5.Timer1 has no text to remember"},
        {"open Quiz5\nexpect Quiz5.Label5 text matches \"^1[0-5]$\"", "pass"},
        {"open Quiz5\nexpect Quiz5.Label5 text matches \"^2\"",
         "t.scn:2: expected Quiz5.Label5 text to match \"^2\", found \"15\""},
        {"open Quiz5\nexpect Quiz5.Label5 text matches \"(\"",
         "t.scn:2: bad pattern \"(\": missing closing parenthesis"},
    };
    // Streaming c.lines prints the whole scenario when a case's outcome differs.
    for (const auto& c : cases) EXPECT_EQ(outcome(c.lines), c.result) << c.lines;
}

TEST(ScenarioRunner, TicksStopWhenATickClosesTheTimersWindow)
{
    // The tick step asks for 3 ticks, but only one "Time Up!" message may appear: a further tick
    // after the window closed would raise another and fail expect-no-message.
    EXPECT_EQ(outcome("open Login\nopen Quiz26\ntick Quiz26.Timer1 3\n"
                      "expect-message title \"Time Up!\"\nexpect-no-message\nexpect-window QuizR25 open"),
              "pass");
}

// Two No answers are queued because the double click gives two releases, hence two clicks and two
// "Close Quiz" messages.
TEST(ScenarioRunner, ADoubleClickIsTwoPressesAndReleasesAsOnAScreen)
{
    // A push button clicks on each release: a double click on it clicks twice.
    EXPECT_EQ(outcome("open Quiz5\nanswer No No\ndblclick Quiz5.Command2\n"
                      "expect-message title \"Close Quiz\"\nexpect-message title \"Close Quiz\"\nexpect-no-message"),
              "pass");
}

// Frame steps are checked against the window's frame: fixed size, missing boxes and the minimised
// or maximised state each give their own reason line.
TEST(ScenarioRunner, WindowFramesAndTitleBarsRefuseWhatTheWindowCannotDo)
{
    const struct {
        const char* lines;
        const char* result;
    } cases[] = {
        {"open sci\nclick sci.Command5\nresize BioRhythm 300 300", "t.scn:3: window BioRhythm has a fixed size"},
        {"open sci\nclick sci.Command5\nminimise BioRhythm", "t.scn:3: window BioRhythm has no minimise box"},
        {"open Quiz5\nmaximise Quiz5", "t.scn:2: window Quiz5 has no maximise box"},
        {"open Game\nclick Game.Command1\nrestore frm3DMaze",
         "t.scn:3: window frm3DMaze is neither minimised nor maximised"},
        {"open Game\nclick Game.Command1\nmaximise frm3DMaze\nresize frm3DMaze 300 300",
         "t.scn:4: window frm3DMaze is minimised or maximised; restore it first"},
        {"open Game\nclick Game.Command1\nresize frm3DMaze 300 x", "t.scn:3: expected a whole number, found \"x\""},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.lines), c.result) << c.lines;
}

TEST(ScenarioRunner, BeepsAreCountedFromOneCheckToTheNext)
{
    const QString play = QStringLiteral("open Game\nclick Game.Command1\ntick frm3DMaze.Timer1 400\n");
    EXPECT_EQ(outcome(play + "expect-beep 0\nkey frm3DMaze Up\nkey frm3DMaze Up\nexpect-beep 2\nexpect-beep 0"),
              "pass");
    EXPECT_EQ(outcome(play + "key frm3DMaze Up\nexpect-beep 0"),
              "t.scn:5: expected 0 beep(s) since the last expect-beep, heard 1");
}

TEST(ScenarioRunner, DataFileLinesMatchesAndAbsence)
{
    const QString file = QStringLiteral("datafile r.txt \"Code: K4\\r\\nNext\\r\\n\"\n");
    const struct {
        const char* lines;
        const char* result;
    } cases[] = {
        {"expect-datafile-match r.txt \"^Code: K4$\"", "pass"},
        {"expect-datafile-match-exact r.txt \"^Code: K4\\r$\"", "pass"},
        {"expect-datafile-match-exact r.txt \"^Code: K4$\"",
         "t.scn:2: data file r.txt does not match \"^Code: K4$\"; it holds \"Code: K4\\r\\nNext\\r\\n\""},
        {"expect-datafile-line r.txt 2 \"Next\"", "pass"},
        {"expect-datafile-line r.txt 3 \"\"", "t.scn:2: data file r.txt has no line 3"},
        {"open Login\nset Login.Text1 K4\nremember k Login.Text1\nexpect-datafile-line r.txt 1 \"Code: \" text-of k",
         "pass"},
        {"open Login\nset Login.Text1 K5\nremember k Login.Text1\nexpect-datafile-line r.txt 1 \"Code: \" text-of k",
         "t.scn:5: expected line 1 of r.txt to be \"Code: K5\", found \"Code: K4\""},
        {"expect-no-datafile other.txt", "pass"},
        {"expect-no-datafile r.txt", "t.scn:2: expected no data file r.txt, found one of 16 bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(file + c.lines), c.result) << c.lines;
}

TEST(ScenarioRunner, MessagesMatchAPatternFieldByField)
{
    const QString quit = QStringLiteral("open Login\nanswer No\nclick Login.Command1\n");
    // Each field is searched by its own pattern, so the unanchored "Sure" finds the word mid-text
    // while "^Sure" does not.
    EXPECT_EQ(outcome(quit + "expect-message title matches \"^Qu\" text matches \"Sure\" buttons YesNo"), "pass");
    EXPECT_EQ(outcome(quit + "expect-message text matches \"^Sure\""),
              "t.scn:4: expected message text to match \"^Sure\", found \"Are You Sure you want to Quit?\"");
}

TEST(ScenarioRunner, AGivenDataFolderIsTheOneUsedAndIsKept)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/data");
    // The data subfolder does not exist before this run, yet the file written there can be read
    // back afterwards.
    EXPECT_EQ(outcome(QStringLiteral("datafile kept.txt \"x\"\nexpect-datafile kept.txt \"x\""), folder), "pass");
    QFile kept(folder + QStringLiteral("/kept.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "x");
    // A second run there sees what the first one left.
    EXPECT_EQ(outcome(QStringLiteral("expect-datafile kept.txt \"x\""), folder), "pass");
    // Without a folder, the file kept in the given folder is not seen.
    EXPECT_EQ(outcome(QStringLiteral("expect-no-datafile kept.txt")), "pass");
}
