/*
 * Runs a scenario text one line at a time: each line is split into words, $DATA is replaced with
 * the data folder, and the first word picks a step from a table built once from six groups. Runner
 * keeps the next and current line numbers and counts steps. It hooks the session's waiting message
 * box so that the lines after it run while the box is open. A failure raised inside such a box is
 * held until the box's caller returns, then rethrown from the line where it happened. runScenario
 * turns any thrown StepError into "source:line: message", and a message box left unexpected at the
 * end is itself a failure.
 */
#include "common/testkit/ScenarioRunner.h"

#include <QFile>

#include "common/testkit/ScenarioSteps.h"

namespace tz::testkit {
namespace {

const StepTable& stepTable()
{
    static const StepTable table = [] {
        StepTable t;
        addWindowSteps(t);
        addInputSteps(t);
        addScriptSteps(t);
        addCheckSteps(t);
        addMessageSteps(t);
        addDataFileSteps(t);
        return t;
    }();
    return table;
}

class Runner {
public:
    Runner(QStringList lines, const QString& dataFolder) : lines_(std::move(lines)), context_(dataFolder)
    {
        // The session calls this when a box waits, so the box's wait runs the following script
        // lines.
        context_.session.dialogs.waiter = [this] { return waitInBox(); };
    }

    // Runs every line; the line number of a failure is that of its step.
    void runAll()
    {
        while (next_ < lines_.size()) runLine();
        // Moved past the last line, so a failure raised by finish reports the final line number.
        line_ = lines_.size();
        finish();
    }

    int steps() const { return steps_; }
    int line() const { return line_; }

private:
    void runLine()
    {
        // Numbers run from 1, and next_ now also indexes the line after this one.
        line_ = ++next_;
        QString error;
        QStringList w = splitScenarioLine(lines_.at(line_ - 1), &error);
        if (!error.isEmpty()) fail(error);
        // Blank and comment-only lines are skipped and not counted as steps.
        if (w.isEmpty()) return;
        // The step name itself is left alone, but quoted text in the other words is replaced too.
        for (int i = 1; i < w.size(); ++i) w[i].replace(QLatin1String("$DATA"), context_.session.dataFolder());
        const auto it = stepTable().find(w.at(0));
        if (it == stepTable().end()) fail(QStringLiteral("unknown step '%1'").arg(w.at(0)));
        it->second(context_, w);
        ++steps_;
        // A failure deferred by waitInBox surfaces here, after settling, with the line number of
        // the step that failed rather than the step that opened the box.
        TestSession::settle();
        if (pending_) {
            const StepError e = *pending_;
            pending_.reset();
            line_ = failedLine_;
            throw e;
        }
    }

    // A box shown after `answer wait`: the following lines run while it is open, until
    // an expect-message accepts it. A failure in there is kept and raised once the
    // window's own code has returned, never thrown through it.
    std::optional<Answer> waitInBox()
    {
        // Each nested box gets its own depth. expect-message sets acceptedAt to the current depth
        // once the queue is empty, and that ends only this loop.
        const int depth = ++context_.waitDepth;
        std::optional<Answer> answer;
        try {
            while (next_ < lines_.size() && context_.acceptedAt != depth) runLine();
            if (context_.acceptedAt != depth)
                fail(QStringLiteral("a waiting message box was never accepted by expect-message"));
            answer = context_.accepted;
        } catch (const StepError& e) {
            // Only the first failure is kept. Moving next_ to the end stops every enclosing loop
            // as well, and the answer stays empty.
            if (!pending_) {
                pending_ = e;
                failedLine_ = line_;
            }
            next_ = lines_.size();
        }
        // Cleared so an enclosing box does not take this acceptance as its own.
        context_.acceptedAt = 0;
        --context_.waitDepth;
        return answer;
    }

    void finish()
    {
        const std::deque<MessageRequest>& messages = context_.session.dialogs.messages;
        if (!messages.empty())
            fail(QStringLiteral("a message box was shown and never expected: title %1 text %2")
                     .arg(quoted(messages.front().title), quoted(messages.front().text)));
    }

    QStringList lines_;
    ScenarioContext context_;
    int next_ = 0;
    int line_ = 0;
    int steps_ = 0;
    std::optional<StepError> pending_;
    int failedLine_ = 0;
};

QChar unescape(QChar c)
{
    switch (c.unicode()) {
    case 'n': return QLatin1Char('\n');
    case 'r': return QLatin1Char('\r');
    case 't': return QLatin1Char('\t');
    default: return c;
    }
}

}   // namespace

// Quotes may sit inside a word: ab"c d"e gives the single word "abc de". "" gives an empty word, a
// # outside quotes ends the line, and a final backslash in quotes is kept as it is.
QStringList splitScenarioLine(const QString& line, QString* error)
{
    QStringList words;
    QString current;
    bool inWord = false, inQuotes = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                current += unescape(line.at(++i));
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                current += c;
            continue;
        }
        if (c == QLatin1Char('#')) break;
        if (c.isSpace()) {
            if (inWord) words << current;
            current.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('"'))
            inQuotes = true;
        else
            current += c;
    }
    // The words read so far are still returned. The error is only reported when the caller asks
    // for it.
    if (inQuotes && error) *error = QStringLiteral("unterminated quoted text");
    if (inWord) words << current;
    return words;
}

ScenarioResult runScenario(const QString& text, const QString& sourceName, const QString& dataFolder)
{
    ScenarioResult result;
    // Lines split on LF alone; a trailing CR counts as space and ends a word outside quotes.
    Runner runner(text.split(QLatin1Char('\n')), dataFolder);
    try {
        runner.runAll();
    } catch (const StepError& e) {
        result.passed = false;
        result.failure = QStringLiteral("%1:%2: %3").arg(sourceName).arg(runner.line()).arg(e.message);
    }
    result.steps = runner.steps();
    return result;
}

ScenarioResult runScenarioFile(const QString& path, const QString& dataFolder)
{
    QFile f(path);
    // An unreadable file gives a failed result with zero steps.
    if (!f.open(QIODevice::ReadOnly)) return {false, QStringLiteral("%1: cannot read the scenario").arg(path), 0};
    return runScenario(QString::fromUtf8(f.readAll()), path, dataFolder);
}

}   // namespace tz::testkit
