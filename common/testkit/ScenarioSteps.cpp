/*
 * Helpers every step shares: fail throws a StepError with the message, and each parser and
 * resolver calls it instead of returning a bad value, so a step needs no error checks of its own.
 * resolve splits a target at its first dot, requires the window to be loaded, then asks
 * TestSession::control for the named child, or for the window itself when there is no control
 * part; resolveWidget and resolveForm narrow that to a widget or to a loaded window.
 */
#include "common/testkit/ScenarioSteps.h"

#include <QWidget>

#include "common/Form.h"
#include "common/Forms.h"

namespace tz::testkit {

void fail(const QString& message) { throw StepError{message}; }

QString quoted(const QString& s)
{
    QString out = s;
    // Backslashes are doubled before quotes are escaped, so the backslash put before a quote is
    // not doubled again: a"b becomes "a\"b".
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

bool parseBool(const QString& word)
{
    if (word == QLatin1String("true")) return true;
    if (word == QLatin1String("false")) return false;
    // fail never returns, so no return statement is needed after it.
    fail(QStringLiteral("expected true or false, found %1").arg(word));
}

int parseInt(const QString& word)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok) fail(QStringLiteral("expected a whole number, found %1").arg(quoted(word)));
    return value;
}

Answer parseAnswer(const QString& word)
{
    static const std::map<QString, Answer> answers = {
        {QStringLiteral("OK"), Answer::OK},         {QStringLiteral("Cancel"), Answer::Cancel},
        {QStringLiteral("Yes"), Answer::Yes},       {QStringLiteral("No"), Answer::No},
        {QStringLiteral("Retry"), Answer::Retry},   {QStringLiteral("Abort"), Answer::Abort},
        {QStringLiteral("Ignore"), Answer::Ignore},
    };
    const auto it = answers.find(word);
    if (it == answers.end()) fail(QStringLiteral("unknown answer %1").arg(word));
    return it->second;
}

QString wordText(const QStringList& words, int index)
{
    // With an empty word list the failure names the step as an empty text.
    if (index >= words.size()) fail(QStringLiteral("'%1' needs more words").arg(words.value(0)));
    return words.at(index);
}

QRegularExpression parsePattern(const QString& word, QRegularExpression::PatternOptions options)
{
    const QRegularExpression re(word, options);
    if (!re.isValid()) fail(QStringLiteral("bad pattern %1: %2").arg(quoted(word), re.errorString()));
    return re;
}

namespace {
// "Form.control" or "Form"; the control part may hold dots in parentheses.
std::pair<QString, QString> splitTarget(const QString& target)
{
    const int dot = target.indexOf(QLatin1Char('.'));
    if (dot < 0) return {target, QString()};
    // Only the first dot splits, so in Main.tile(1.5) the window is Main and the control part is
    // tile(1.5).
    return {target.left(dot), target.mid(dot + 1)};
}
}   // namespace

QObject* resolve(const QString& target)
{
    const auto [form, name] = splitTarget(target);
    if (!Forms::isLoaded(form)) fail(QStringLiteral("window %1 is not open").arg(form));
    QObject* c = TestSession::control(form, name);
    if (!c) fail(QStringLiteral("window %1 has no control %2").arg(form, name));
    return c;
}

QWidget* resolveWidget(const QString& target)
{
    auto* w = qobject_cast<QWidget*>(resolve(target));
    if (!w) fail(QStringLiteral("%1 is not a control that takes keys or the mouse").arg(target));
    return w;
}

Form* resolveForm(const QString& name)
{
    Form* f = Forms::find(name);
    if (!f) fail(QStringLiteral("window %1 is not open").arg(name));
    return f;
}

}   // namespace tz::testkit
