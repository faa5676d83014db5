/*
 * Turns a question row into verdicts, message texts and the next window to show. It also steps the
 * countdown, trims typed edits to a length limit, and builds the fixed result rows and their
 * record lines. The question window judges an answer, shows the matching message, then asks
 * exitFor where the run goes: a question, a result window or the main page. Result windows look up
 * their row by window name, and the player's name and date pass through codePageSafe before they
 * reach a record. savedMessage and notSavedMessage report on a record at a given path.
 */
#include "quiz/QuizRules.h"

#include <QStringEncoder>

namespace tz::quiz {

QString questionWindow(int number) { return QStringLiteral("Quiz") + QString::number(number); }

// The kind check keeps a typed row from ever passing as a choice; the question window returns
// before calling this when nothing is chosen.
bool isRightChoice(const Question& q, int chosen) { return q.kind == Kind::Choice && chosen == q.correctOption; }

// Exact comparison: a trailing blank or a different case makes the answer wrong.
bool isRightText(const Question& q, const QString& typed) { return q.kind == Kind::Typed && typed == q.answer; }

namespace {
Message plain(const QString& text, const QString& title, Buttons buttons = Buttons::OK)
{
    return Message{text, title, Icon::None, buttons};
}

// The score is the count of questions already passed, so question 5 reports 4.
QString scoreText(const Question& q) { return QString::number(scoreOn(q)); }
}   // namespace

Message wrongAnswerMessage(const Question& q)
{
    // Only question 13 uses a lower-case "correct" in its lead; the rest of the text is shared.
    const QString lead = q.number == 13 ? QStringLiteral("Wrong Answer! The correct answer is ")
                                        : QStringLiteral("Wrong Answer! The Correct answer is ");
    return plain(lead + q.wrongQuote + QStringLiteral(". Your score is ") + scoreText(q) + QLatin1Char('.'),
                 QStringLiteral("Wrong"));
}

Message timeOutMessage(const Question& q)
{
    // The last question gets its own lead and title; on question 30 the quoted score is 29.
    const bool last = q.number == kQuestionCount;
    return plain((last ? QStringLiteral("Oops! Your time is up! The correct answer is ")
                       : QStringLiteral("Your time is up! The correct answer is ")) +
                     q.timeOutQuote + QStringLiteral(". Your score is ") + scoreText(q) + QLatin1Char('.'),
                 last ? QStringLiteral("Oops! Time Up!") : QStringLiteral("Time Up!"));
}

Message quitMessage(const Question& q)
{
    // Questions 20 to 24 ask with OK and Cancel, all others with Yes and No; the question window
    // treats either Yes or OK as leaving.
    const bool okCancel = q.number >= 20 && q.number <= 24;
    return plain(QStringLiteral("Are you sure? Your score is ") + scoreText(q) + QLatin1Char('.'),
                 QStringLiteral("Close Quiz"), okCancel ? Buttons::OKCancel : Buttons::YesNo);
}

Message geniusMessage()
{
    return plain(QStringLiteral("Correct! Your score is 30 out of 30."), QStringLiteral("Genius"));
}

Exit exitFor(const Question& q, Ending ending)
{
    // A right answer moves to the next question; after question 30 it opens the result window for
    // a perfect run.
    if (ending == Ending::Right)
        return {q.number < kQuestionCount ? questionWindow(q.number + 1) : QStringLiteral("QuizR30"), Lock::None};
    // From question 26 on, any other ending still earns a result: failing question 27 opens
    // QuizR26, the row for 26 right, and locks nothing.
    if (q.number > 25) return {QStringLiteral("QuizR") + QString::number(q.number - 1), Lock::None};
    // Up to question 25 the run goes back to the main page, with the lock the row sets for this
    // kind of ending.
    const Lock lock = ending == Ending::Wrong ? q.wrongLock : ending == Ending::TimeOut ? q.timeOutLock : q.quitLock;
    return {QStringLiteral("Login"), lock};
}

CountdownStep nextCountdown(const QString& shown)
{
    bool ok = false;
    // " 7 " reads as 7 after trimming and steps to 6; text that is not a number reads as 0.
    const int value = shown.trimmed().toInt(&ok);
    const int next = (ok ? value : 0) - 1;
    // A text that is no number would count below 1; hold it at 1 instead.
    if (next <= 1) return {QStringLiteral("1"), true};
    return {QString::number(next), false};
}

LimitedEdit limitEdit(const QString& before, const QString& edited, int limit)
{
    // Edits that do not lengthen the text pass whole, so a prompt already over the limit can still
    // be shortened; a limit of 0 or less cuts nothing.
    if (limit <= 0 || edited.size() <= limit || edited.size() <= before.size()) return {edited, -1};
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), edited.size());
    while (prefix < shorter && before.at(prefix) == edited.at(prefix)) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == edited.at(edited.size() - 1 - suffix))
        ++suffix;
    // Worked case: before "abcd", edited "abXYZcd", limit 5 gives prefix 2, suffix 2, nothing
    // removed, "XYZ" inserted, kept 4 and room 1, so the result is "abXcd" with the cursor at 3.
    const QString removed = before.mid(prefix, before.size() - prefix - suffix);
    const QString inserted = edited.mid(prefix, edited.size() - prefix - suffix);
    const qsizetype kept = before.size() - removed.size();
    const qsizetype room = std::max<qsizetype>(0, limit - kept);
    // With no room left and text replaced, the edit is refused whole rather than deleting text;
    // the cursor goes back to where the change began.
    if (room == 0 && !removed.isEmpty()) return {before, static_cast<int>(prefix)};
    const QString fitted = inserted.left(room);
    // The early return's cursor of -1 means no adjustment; here the cursor sits just after the
    // part of the insertion that was kept.
    return {before.left(prefix) + fitted + before.right(suffix), static_cast<int>(prefix + fitted.size())};
}

const std::vector<ResultRow>& resultRows()
{
    // Built once on the first call; the rows cover 25 to 30 right answers in ascending order.
    static const std::vector<ResultRow> rows = [] {
        struct Fixed {
            int correct;
            const char* iq;
            const char* code;
        };
        // The winning codes are ours; their lengths are the ones the organiser checks.
        const Fixed fixed[] = {
            {25, "140 - 144", "ZQ7-KX3-P9M"}, {26, "145 - 147", "TZ-Q26R8-WN4LM-2XC9H-J7AB"},
            {27, "148 - 149", "K4N-27W-QX8"}, {28, "150", "ZV28-MQ7T-X3PL9"},
            {29, "151 - 154", "Q29-HW7K3R"},  {30, "170 or above", "GENIUS-30-ZQX7-KW4M-P9TA-2LRB"},
        };
        std::vector<ResultRow> out;
        for (const Fixed& f : fixed) {
            const QString n = QString::number(f.correct);
            // Attempted is one more than correct, since the run ended on the next question, capped
            // at 30 for the perfect run: 25 gives 26, and 30 gives 30.
            out.push_back({f.correct, QStringLiteral("QuizR") + n, QString::number(std::min(f.correct + 1, 30)), n,
                           QString::fromLatin1(f.iq), QStringLiteral("C:\\Quiz%1.txt").arg(n),
                           n + QStringLiteral(" out of 30 in Zezuvavuv Arudod Eded 2009"),
                           QString::fromLatin1(f.code)});
        }
        return out;
    }();
    return rows;
}

const ResultRow* resultRow(const QString& window)
{
    // A linear search by window name. The pointer refers into the static rows and stays valid; a
    // name with no row, such as QuizR24, gives nullptr.
    for (const ResultRow& row : resultRows())
        if (row.window == window) return &row;
    return nullptr;
}

QString codePageSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character, so it yields a single "?" rather than two.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString ch = text.mid(i, pair ? 2 : 1);
        if (pair) ++i;
        // A fresh encoder each time: its error flag does not reset.
        QStringEncoder encoder("windows-1252");
        const QByteArray encoded = encoder.encode(ch);
        // A character is kept only when it encodes to exactly one byte without error; a pair never
        // fits the single-byte page.
        const bool lost = encoder.hasError() || encoded.size() != 1 || pair;
        // Codes below 32 include tab, carriage return and line feed, so a name cannot split the
        // record into extra lines.
        const bool control = ch.size() == 1 && ch.at(0).unicode() < 32;
        out += (lost || control) ? QStringLiteral("?") : ch;
    }
    return out;
}

QStringList recordLines(const ResultRow& row, const QString& name, const QString& dateText)
{
    // Only the name and date come from outside and are filtered; the score line, code and IQ are
    // the row's fixed texts.
    return {QStringLiteral("Name: ") + codePageSafe(name), row.scoreLine, QStringLiteral("Code: ") + row.code,
            QStringLiteral("Approximate IQ: ") + row.iq, QStringLiteral("Date: ") + codePageSafe(dateText)};
}

Message savedMessage(const QString& path)
{
    // CR LF breaks separate the sentences, and the address comes from kAuthorMail.
    return Message{QStringLiteral("The scores have been saved in ") + path +
                       QStringLiteral(". You can access your scores from this file.\r\n"
                                      "Send the winning code found in the file to ") +
                       QLatin1String(kAuthorMail) +
                       QStringLiteral(" to get your name displayed in my website.\r\n"
                                      "Send your code, name, country to me if you win."),
                   QStringLiteral("Information"), Icon::Information, Buttons::OK};
}

Message notSavedMessage(const QString& path)
{
    // The same path is quoted, but the title is "Results" and the icon is an exclamation.
    return Message{QStringLiteral("The scores could not be saved in ") + path +
                       QStringLiteral(". The folder may be closed to you; your result stands, but no record was "
                                      "written."),
                   QStringLiteral("Results"), Icon::Exclamation, Buttons::OK};
}

}   // namespace tz::quiz
