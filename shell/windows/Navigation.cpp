/*
 * Keeps the navigation tables and the two functions that act on them. choiceWindows() gives, for
 * each choice window, its size, heading and buttons, where every button pairs an action and target
 * with what the window then does with itself. mainPageEntries() ties groups of main-page control
 * names to an action and target. The main page enables each control through available() and runs
 * perform() on a click, and a choice window builds its buttons from its own row. Both tables are
 * function-local statics, so the references that callers keep into them stay valid for the whole
 * run.
 */
#include "shell/windows/Navigation.h"

#include <QWidget>

#include "common/Clock.h"
#include "common/DataFiles.h"
#include "common/DateText.h"
#include "common/Dialogs.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/Session.h"
#include "common/Shell.h"
#include "shell/MainPageRules.h"

namespace tz {

namespace nav {
using namespace tz::shell;
namespace {

// Caption shared by most buttons that lead back to the main page.
const char* const kBackToMain = "<< Go back to Main Page";

void exitWithSummary()
{
    // Any answer but Yes leaves the program running, with no summary shown.
    if (msgBox(QStringLiteral("Are You Sure you want to Quit?"), Buttons::YesNo, Icon::Question,
               QStringLiteral("Quit?")) != Answer::Yes)
        return;
    // The running time comes from session().runningSeconds, which the main page adds one to on
    // each tick of its one-second timer.
    msgBox(sessionSummary(runningTimeCaption(session().runningSeconds), longTime(timeOfDay())), Buttons::OK,
           Icon::Information, QStringLiteral("Talvane Zuvazeza 1.0 (2009 Version 1.0)"));
    // The program ends only after the summary box has returned.
    Forms::end();
}

// Only the presence of the data file is tested, never its contents. While the file exists, the
// quiz cannot be opened from here.
void quizCheck()
{
    if (fileExists(dataPath(QStringLiteral("D:\\Quiz.txt")))) {
        msgBox(QStringLiteral("You have already won the quiz.\r\n"
                              "If you are new user, delete the file (D:\\Quiz) and take the quiz."),
               Buttons::OK, Icon::Information, QStringLiteral("Quiz"));
        return;
    }
    // Opens the quiz by its fixed name, while available() checks the entry's target; the quiz
    // entry gives "Quiz" as its target.
    Forms::show(QStringLiteral("Quiz"));
}

}   // namespace

// Each row gives the window's name, caption, width and height in twips, heading, button point size
// and its buttons in display order. The "Mem" rows open the same target and differ only in the
// Session::System they pass on. The back buttons vary: one hides its window instead of closing it,
// and the web-site window's back button closes with Action::None, which does nothing beyond what
// After says.
const std::vector<ChoiceWindow>& choiceWindows()
{
    static const std::vector<ChoiceWindow> windows = {
        {"Calc",
         "Calculator Choice",
         7125,
         7800,
         "Click on the desired button",
         18,
         {{"Command4", "Simple Calculator - 1", Action::Open, "frmCalc", After::Closes},
          {"Command6", "Simple Calculator - 2", Action::Open, "Calculator", After::Closes},
          {"Command1", "Standard SCIENTIFIC Calculator", Action::Open, "MathCalc", After::Hides},
          {"Command2", "Advanced SCIENTIFIC Calculator", Action::Open, "scientific1", After::Hides},
          {"Command5", "Loan Calculator", Action::Open, "LoanCalc", After::Closes},
          {"Command3", kBackToMain, Action::MainPage, "", After::Hides}}},
        {"Conv",
         "Coverter Choice",
         7215,
         6000,
         "Click on the desired button",
         18,
         {{"Command6", "Temperature Converter", Action::Open, "frmTemp", After::Closes},
          {"Command1", "Decimal - Binary - Octal - Hexadecimal", Action::Open, "Numbers", After::Closes},
          {"Command5", "Bytes Converter", Action::Open, "Form7", After::Hides},
          {"Command4", "Hours-Minutes-Seconds Converter", Action::Open, "Form6", After::Closes},
          {"Command2", "Decimal to Roman ; Roman to Decimal", Action::Open, "frmRoman", After::Closes},
          {"Command3", "<< Back", Action::MainPage, "", After::Closes}}},
        {"Game",
         "Game Choice",
         7125,
         6375,
         "Click on the desired button",
         18,
         {{"Command1", "3D Maze", Action::Open, "frm3DMaze", After::Closes},
          {"Command2", "Rozo Dodi", Action::Open, "FrmDuckHunt", After::Closes},
          {"Command8", "Mind Reader", Action::Open, "frmM", After::Closes},
          {"Command7", "Infection", Action::Open, "frmMain", After::Closes},
          {"Command5", "TIC - TAC - TOE", Action::Open, "tictactoe", After::Closes},
          {"Command4", "Sudoku", Action::Open, "Sudoku", After::Closes},
          {"Command3", kBackToMain, Action::MainPage, "", After::Closes}}},
        {"sci",
         "Scientific Materials",
         7080,
         6855,
         "Click on the desired button",
         14.25,
         {{"Command2", "Conservation of Momentum --- Part I", Action::Open, "Form1", After::Closes},
          {"Command5", "Bio Rhythm", Action::Open, "BioRhythm", After::Closes},
          {"Command4", "Chromaticity", Action::Open, "cie", After::Closes},
          {"Command7", "Elastic Collision", Action::Open, "frmElas", After::Closes},
          {"Command8", "Plot a Mathematical Function", Action::Open, "FrmMathGrid", After::Closes},
          {"Command6", "Dot Product Example", Action::Open, "frm2D", After::Closes},
          {"Command9", "Electronic Configuration", Action::Open, "frmChemistry", After::Closes},
          {"Command1", "The Periodic Table of the Elements", Action::Open, "FrmP", After::Closes},
          {"Command3", kBackToMain, Action::MainPage, "", After::Closes}}},
        {"Mem",
         "Choose your Operating System",
         7110,
         3990,
         "Click on the corresponding button",
         18,
         {{"Command1", "Windows XP or other Operating Systems", Action::Open, "MemoryStatusXP", After::Closes,
           Session::System::XpOrOther},
          {"Command2", "Windows Vista", Action::Open, "MemoryStatusXP", After::Closes, Session::System::Vista},
          {"Command3", kBackToMain, Action::MainPage, "", After::Closes}}},
        {"FormWeb",
         "Website Choice",
         7155,
         2445,
         "Click on the desired button",
         14.25,
         {{"Command2", kMainSite, Action::WebLink, kMainSite, After::Stays},
          {"Command1", kSecondSite, Action::WebLink, kSecondSite, After::Stays},
          {"Command3", kBackToMain, Action::None, "", After::Closes}}},
    };
    return windows;
}

// Every name in an entry's control list is looked up in the main page's widget hash and then used
// directly, so each name must match a caption, picture or button that the main page builds. The
// same caption can lead elsewhere than its picture: "Label5" opens the "Mem" choice, while
// "Image19" opens its target window directly.
const std::vector<MainPageEntry>& mainPageEntries()
{
    static const std::vector<MainPageEntry> entries = {
        {{"Label6", "Image14"}, Action::Open, "Calc"},
        {{"Label10", "Image8"}, Action::Open, "BMIC"},
        {{"Label12", "Image13"}, Action::Open, "sci"},
        {{"Quizsho", "Image12"}, Action::QuizCheck, "Quiz"},
        {{"Label18", "Image11"}, Action::Open, "Game"},
        {{"Label20", "Image10"}, Action::Open, "ProEnc"},
        {{"Label21", "Image9"}, Action::Open, "Conv"},
        {{"Label24", "Image17"}, Action::Open, "Explorer"},
        {{"Label23", "Image16"}, Action::Open, "Media"},
        {{"Label22", "Image15"}, Action::Open, "frmImage"},
        {{"Label27", "Image3"}, Action::Open, "ZozUdiz"},
        {{"Label16", "Image2"}, Action::Open, "frmcalendar"},
        {{"Label5"}, Action::Open, "Mem"},
        {{"Image19"}, Action::Open, "MemoryStatusXP"},
        {{"Label19", "Image20"}, Action::Open, "Form9"},
        {{"Label8", "Image21"}, Action::Open, "About"},
        {{"Label11", "Image18"}, Action::Open, "FormWeb"},
        {{"Label1"}, Action::Welcome, "FormWeb"},
        {{"Image1"}, Action::Open, "Form12"},
        {{"Image5", "Image6"}, Action::Open, "Form13"},
        {{"Label15", "Image7"}, Action::Weather, kClockPage},
        {{"Label17"}, Action::NextUpdate, ""},
        {{"Command1"}, Action::Exit, ""},
    };
    return entries;
}

// Window-opening actions are available only when their target is a registered form. For example,
// "Open" with "Calc" needs a form named "Calc". All other actions, such as NextUpdate with an
// empty target, always count as available.
bool available(Action action, const QString& target)
{
    switch (action) {
    case Action::Open:
    case Action::QuizCheck:
    case Action::Welcome: return Forms::isRegistered(target);
    default: return true;
    }
}

// `owner` matters only to the two web-link cases.
void perform(QWidget* owner, Action action, const QString& target)
{
    switch (action) {
    case Action::None: break;
    case Action::Open: Forms::show(target); break;
    // The target is ignored; the main page is always shown by its registered name, "Login".
    case Action::MainPage: Forms::show(QStringLiteral("Login")); break;
    case Action::WebLink: webSiteLink(owner, target); break;
    case Action::QuizCheck: quizCheck(); break;
    // The award message comes first; its window opens only after the message box returns.
    case Action::Welcome:
        msgBox(QStringLiteral("Voted as the Most Useful Website of the Networking Year : 2008-2009"), Buttons::OK,
               Icon::Information, QStringLiteral("Information"));
        Forms::show(target);
        break;
    // Goes through the same web-link call as WebLink, with the target taken from the entry's row.
    case Action::Weather: webSiteLink(owner, target); break;
    case Action::NextUpdate:
        msgBox(nextUpdateMessage(), Buttons::OK, Icon::Information, QStringLiteral("Update"));
        break;
    case Action::Exit: exitWithSummary(); break;
    }
}

}   // namespace nav
}   // namespace tz
