#pragma once
// The quiz's data: thirty questions in their fixed order. A question window takes its
// row, the rules in QuizRules judge answers, build the messages and choose the exits.
#include <QString>
#include <QStringList>
#include <vector>

namespace tz::quiz {

inline constexpr int kQuestionCount = 30;

enum class Kind { Choice, Typed };

// What a run ending on a question disables on the main page.
enum class Lock { None, Label, Both };

// The pictures are drawn by the question window; the bank only names them.
enum class Picture {
    None,
    Computer,     // 2
    Desert,       // 3
    Eagle,        // 6
    Flag,         // 7
    FourSided,    // 9: the diagram that is counted
    Diamond,      // 14
    Moon,         // 15
    Penguin,      // 16
    Tankard,      // 18
    Calendar,     // 19
    Exchange,     // 21: two pictures
    Astronaut,    // 23
    Nonagon,      // 27
    Lighthouse,   // 28
    Circles,      // 30
};

struct Question {
    int number = 0;
    int seconds = 0;
    Kind kind = Kind::Choice;
    QString text;             // a newline separates the lines of one label
    QString secondText;       // the further label of some rows (word list, hint)
    QString extraHeading;     // "Tough Maths", "THE LAST QUESTION"
    QStringList options;      // top to bottom
    int correctOption = -1;   // index into options
    QString prompt;           // typed rows: what the box holds at first
    QString answer;           // typed rows: the expected text
    int maxLength = 0;        // typed rows: 0 = no limit on typing
    Picture picture = Picture::None;
    QString wrongQuote;     // the answer as the wrong-answer message quotes it
    QString timeOutQuote;   // ... and as the time-out message quotes it
    Lock wrongLock = Lock::None;
    Lock timeOutLock = Lock::None;
    Lock quitLock = Lock::None;

    QString correctAnswer() const { return kind == Kind::Choice ? options.value(correctOption) : answer; }
};

// Rows 1 to 30, in order.
const std::vector<Question>& questionBank();
// Row N (1 to 30).
const Question& question(int number);

}   // namespace tz::quiz
