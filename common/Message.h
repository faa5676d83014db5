#pragma once
// A message for the user as the rules decide it: its text, title, icon and buttons.
// Rules return one instead of showing it; the window shows it through Form::tell.
#include <QString>

namespace tz {

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString text;
    QString title;   // empty: the application's title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    int defaultButton = 0;   // index into the buttons, left to right

    bool operator==(const Message&) const = default;
};

}   // namespace tz
