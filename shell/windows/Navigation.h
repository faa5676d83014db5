#pragma once
// Who opens what. The choice windows' buttons and the main page's entries are rows of
// the tables in Navigation.cpp; where each window returns is its own registration.
#include "common/Browser.h"
#include "common/Session.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace tz {

namespace nav {

enum class Action {
    None,         // nothing beyond what the choice window does with itself
    Open,         // open the target window
    MainPage,     // bring the main page forward
    WebLink,      // ask, then open the target address
    QuizCheck,    // the quiz's refusal file, then the quiz
    Welcome,      // the award message, then the web-site choice
    Weather,      // ask, then open the clock page
    NextUpdate,   // the update message
    Exit,         // confirmation, session summary, end
};

// What a choice window does with itself after its button's action.
enum class After { Closes, Hides, Stays };

struct ChoiceButton {
    const char* name;
    const char* caption;
    Action action;
    const char* target;
    After after;
    // The operating system this button stands for, told to the window it opens.
    Session::System system = Session::System::Unchosen;
};

struct ChoiceWindow {
    const char* name;
    const char* caption;
    int width, height;   // twips
    const char* heading;
    double buttonPoints;
    std::vector<ChoiceButton> buttons;
};

struct MainPageEntry {
    QStringList controls;
    Action action;
    const char* target;
};

const std::vector<ChoiceWindow>& choiceWindows();
const std::vector<MainPageEntry>& mainPageEntries();

// Whether the action can be carried out in this build (its window exists).
bool available(Action action, const QString& target);
// Carries out an action for a control of `owner`.
void perform(QWidget* owner, Action action, const QString& target);

}   // namespace nav
}   // namespace tz
