#pragma once
// The quiz's rules: judging an answer, the texts of its messages, where a run goes
// when a question ends, the countdown step, and the result windows' records.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/Message.h"
#include "quiz/QuestionBank.h"

namespace tz::quiz {

inline constexpr char kAuthorMail[] = "mail@talvanezuvazeza.example";
inline constexpr char kWebSite[] = "www.talvanezuvazeza.example";
inline constexpr char kOrganiser[] = "Talvane Zuvazeza Quiz Team";

QString questionWindow(int number);   // "Quiz7"

// The score while question N is on screen: only right answers move on.
inline int scoreOn(const Question& q) { return q.number - 1; }

bool isRightChoice(const Question& q, int chosen);   // chosen: option index, -1 for none
// Whole text, case and blanks included: the prompt left in the box is an answer too.
bool isRightText(const Question& q, const QString& typed);

Message wrongAnswerMessage(const Question& q);
Message timeOutMessage(const Question& q);
Message quitMessage(const Question& q);
Message geniusMessage();

enum class Ending { Right, Wrong, TimeOut, Quit };

struct Exit {
    QString window;   // what is shown next: a question, a result window or "Login"
    Lock lock = Lock::None;
};
Exit exitFor(const Question& q, Ending ending);

// One countdown tick: the shown text read as a number, less one. At 1 the unit turns
// singular and the countdown stops, so it never shows 0.
struct CountdownStep {
    QString text;
    bool last = false;
};
CountdownStep nextCountdown(const QString& shown);

// A typing limit that spares text set by code: an edit that makes the text longer
// than `limit` keeps only as much of what it inserted as fits (none when the old text
// is already at or over the limit).
struct LimitedEdit {
    QString text;
    int cursor = 0;
};
LimitedEdit limitEdit(const QString& before, const QString& edited, int limit);

struct ResultRow {
    int correct = 0;
    QString window;   // "QuizR25"
    QString attempted;
    QString correctText;
    QString iq;
    QString recordFile;   // the fixed path, "C:\Quiz25.txt"
    QString scoreLine;
    QString code;
};
const std::vector<ResultRow>& resultRows();
const ResultRow* resultRow(const QString& window);

// The five lines a confirmed result appends. Characters the record's single-byte code
// page cannot hold, and line breaks, become "?".
QStringList recordLines(const ResultRow& row, const QString& name, const QString& dateText);
QString codePageSafe(const QString& text);

Message savedMessage(const QString& path);
Message notSavedMessage(const QString& path);

}   // namespace tz::quiz
