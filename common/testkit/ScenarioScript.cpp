// Steps that script the world around the windows: time, chance, what the dialogs and
// the system answer, stored settings, remembered texts and a program restart.
#include <QPointer>

#include "common/Forms.h"
#include "common/Settings.h"
#include "common/Timer.h"
#include "common/testkit/ScenarioSteps.h"

namespace tz::testkit {
namespace {

void clock(ScenarioContext& s, const QStringList& w)
{
    const QDateTime t = QDateTime::fromString(wordText(w, 1), Qt::ISODate);
    if (!t.isValid()) fail(QStringLiteral("clock needs a time such as 2009-01-01T22:15:30"));
    s.session.clock.current = t;
}

void advance(ScenarioContext& s, const QStringList& w)
{
    bool ok = false;
    const double seconds = wordText(w, 1).toDouble(&ok);
    if (!ok) fail(QStringLiteral("advance needs seconds, found %1").arg(quoted(w.at(1))));
    s.session.clock.current = s.session.clock.current.addMSecs(static_cast<qint64>(seconds * 1000));
}

// A tick can close the timer's window; a timer that is gone ticks no more.
void tick(ScenarioContext&, const QStringList& w)
{
    const QPointer<Timer> timer = qobject_cast<Timer*>(resolve(wordText(w, 1)));
    if (!timer) fail(QStringLiteral("%1 is not a timer").arg(w.at(1)));
    const int times = w.size() > 2 ? parseInt(w.at(2)) : 1;
    for (int i = 0; i < times && timer; ++i) {
        timer->fire();
        TestSession::settle();
    }
}

void random(ScenarioContext& s, const QStringList& w)
{
    for (int i = 1; i < w.size(); ++i) {
        bool ok = false;
        const float v = w.at(i).toFloat(&ok);
        if (!ok) fail(QStringLiteral("random needs numbers, found %1").arg(quoted(w.at(i))));
        s.session.random.values.push_back(v);
    }
}

void answer(ScenarioContext& s, const QStringList& w)
{
    for (int i = 1; i < w.size(); ++i) {
        if (w.at(i) == QLatin1String("wait"))
            ++s.session.dialogs.waits;
        else
            s.session.dialogs.answers.push_back(parseAnswer(w.at(i)));
    }
}

void input(ScenarioContext& s, const QStringList& w)
{
    const QString v = wordText(w, 1);
    if (w.size() == 2 && v == QLatin1String("cancel"))
        s.session.dialogs.inputs.push_back(std::nullopt);
    else
        s.session.dialogs.inputs.push_back(v);
}

void color(ScenarioContext& s, const QStringList& w)
{
    const QString v = wordText(w, 1);
    if (v == QLatin1String("cancel")) {
        s.session.dialogs.colors.push_back(std::nullopt);
        return;
    }
    const QColor c(v);
    if (!c.isValid()) fail(QStringLiteral("color needs #RRGGBB or cancel, found %1").arg(v));
    s.session.dialogs.colors.push_back(c);
}

void file(ScenarioContext& s, const QStringList& w)
{
    const QString v = wordText(w, 1);
    if (v == QLatin1String("cancel"))
        s.session.dialogs.files.push_back(std::nullopt);
    else
        s.session.dialogs.files.push_back(v);
}

void login(ScenarioContext& s, const QStringList& w)
{
    const QString v = wordText(w, 1);
    if (v == QLatin1String("none"))
        s.session.system.login.reset();
    else
        s.session.system.login = v;
}

// setting [APP] SECTION KEY "value": presets the settings store (APP defaults to the
// application's title).
void setting(ScenarioContext&, const QStringList& w)
{
    if (w.size() == 5)
        saveSetting(w.at(1), w.at(2), w.at(3), w.at(4));
    else if (w.size() == 4)
        saveSetting(applicationTitle(), w.at(1), w.at(2), w.at(3));
    else
        fail(QStringLiteral("setting takes [APP] SECTION KEY VALUE"));
}

// remember NAME Window.Control: its text, for text-of and differs-from.
void remember(ScenarioContext& s, const QStringList& w)
{
    const QString target = wordText(w, 2);
    const std::optional<QString> text = textIfAny(resolve(target));
    if (!text) fail(QStringLiteral("%1 has no text to remember").arg(target));
    s.remembered[wordText(w, 1)] = *text;
}

// The program ends and starts again: windows, their state and the session go; the
// data folder, the settings, the clock and the scripted queues stay.
void restart(ScenarioContext&, const QStringList&) { Forms::reset(); }

}   // namespace

void addScriptSteps(StepTable& table)
{
    table.insert({
        {QStringLiteral("clock"), &clock},
        {QStringLiteral("advance"), &advance},
        {QStringLiteral("tick"), &tick},
        {QStringLiteral("random"), &random},
        {QStringLiteral("answer"), &answer},
        {QStringLiteral("input"), &input},
        {QStringLiteral("color"), &color},
        {QStringLiteral("file"), &file},
        {QStringLiteral("login"), &login},
        {QStringLiteral("setting"), &setting},
        {QStringLiteral("remember"), &remember},
        {QStringLiteral("restart"), &restart},
    });
}

}   // namespace tz::testkit
