// Steps that check what the user sees and hears: controls, windows, the shell, the
// end of the program, beeps and the colours on screen.
#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "common/Forms.h"
#include "common/Timer.h"
#include "common/testkit/ScenarioSteps.h"

namespace tz::testkit {
namespace {

using Check = void (*)(ScenarioContext&, QObject* control, const QStringList& words);

// Relies on fail not returning, so the optional is only read once a text exists.
QString textOrFail(const QObject* c, const QString& target)
{
    const std::optional<QString> text = textIfAny(c);
    if (!text) fail(QStringLiteral("%1 has no text").arg(target));
    return *text;
}

// expect TARGET text "..." or expect TARGET text matches "regex"
void expectText(ScenarioContext&, QObject* c, const QStringList& w)
{
    // Words are laid out as w[1] target, w[2] property, w[3] wanted text or "matches", w[4]
    // pattern. The pattern form needs a fifth word, so "expect Name text matches" with nothing
    // after it compares the text with the literal word "matches".
    const QString got = textOrFail(c, w.at(1));
    if (w.size() > 4 && w.at(3) == QLatin1String("matches")) {
        if (!parsePattern(w.at(4)).match(got).hasMatch())
            fail(QStringLiteral("expected %1 text to match %2, found %3").arg(w.at(1), quoted(w.at(4)), quoted(got)));
        return;
    }
    const QString want = wordText(w, 3);
    if (got != want) fail(QStringLiteral("expected %1 text %2, found %3").arg(w.at(1), quoted(want), quoted(got)));
}

void expectTooltip(ScenarioContext&, QObject* c, const QStringList& w)
{
    // A widget always has a toolTip property, so an empty tooltip is compared as an empty string.
    // Only an object without such a property fails as having none.
    const QVariant tip = c->property("toolTip");
    if (!tip.isValid()) fail(QStringLiteral("%1 has no tooltip").arg(w.at(1)));
    const QString want = wordText(w, 3);
    if (tip.toString() != want)
        fail(QStringLiteral("expected %1 tooltip %2, found %3").arg(w.at(1), quoted(want), quoted(tip.toString())));
}

// text-of NAME / differs-from NAME: against a text kept by remember.
void expectRemembered(ScenarioContext& s, QObject* c, const QStringList& w)
{
    // One check serves both words. The comparison result is flipped against w[2]: text-of fails
    // when the texts differ, differs-from fails when they are equal. For example, remembered
    // "Alpha" and current "Alpha" passes text-of and fails differs-from.
    const QString name = wordText(w, 3);
    const auto it = s.remembered.find(name);
    if (it == s.remembered.end()) fail(QStringLiteral("nothing remembered as %1").arg(name));
    const QString got = textOrFail(c, w.at(1));
    const bool wantSame = w.at(2) == QLatin1String("text-of");
    if ((got == it->second) != wantSame)
        fail(QStringLiteral("expected %1 %2 %3 (%4), found %5")
                 .arg(w.at(1), w.at(2), name, quoted(it->second), quoted(got)));
}

// visible, enabled or checked, read from what the control really has: a timer is
// enabled or not, a widget visible and enabled, a checkable control checked.
std::optional<bool> stateOf(const QObject* c, const QString& what)
{
    // A Timer answers only "enabled"; asking it for visible or checked yields no state, and the
    // step then fails.
    if (auto* timer = qobject_cast<const Timer*>(c))
        return what == QLatin1String("enabled") ? std::optional<bool>(timer->isEnabled()) : std::nullopt;
    // Checked is tested before the widget branch. A control that is not checkable has no checked
    // state, even when a checked property exists.
    if (what == QLatin1String("checked")) {
        if (!c->property("checkable").toBool()) return std::nullopt;
        return c->property("checked").toBool();
    }
    // Only visible and enabled reach this branch, so any word other than "visible" reads
    // isEnabled. isVisible is false while any ancestor is hidden.
    if (auto* widget = qobject_cast<const QWidget*>(c))
        return what == QLatin1String("visible") ? widget->isVisible() : widget->isEnabled();
    // Non-widget objects fall back to a property of the same name, converted to bool.
    const QVariant v = c->property(what.toLatin1().constData());
    if (!v.isValid()) return std::nullopt;
    return v.toBool();
}

void expectState(ScenarioContext&, QObject* c, const QStringList& w)
{
    // The failure message shows w[3] as written, while the comparison uses its parsed bool.
    const QString what = w.at(2);
    const bool want = parseBool(wordText(w, 3));
    const std::optional<bool> got = stateOf(c, what);
    if (!got) fail(QStringLiteral("%1 has no %2 state").arg(w.at(1), what));
    if (*got != want)
        fail(QStringLiteral("expected %1 %2 %3, found %4").arg(w.at(1), what, w.at(3), *got ? "true" : "false"));
}

// value N: scroll bars, sliders, spin boxes, progress bars.
void expectValue(ScenarioContext&, QObject* c, const QStringList& w)
{
    // An invalid variant also reports not numeric. The comparison is exact with no tolerance, so
    // "5" matches an int 5 but "5.0001" does not.
    const QVariant value = c->property("value");
    bool numeric = false;
    const double got = value.toDouble(&numeric);
    if (!value.isValid() || !numeric) fail(QStringLiteral("%1 has no value").arg(w.at(1)));
    bool ok = false;
    const double want = wordText(w, 3).toDouble(&ok);
    if (!ok) fail(QStringLiteral("expected a number, found %1").arg(quoted(w.at(3))));
    // The first arg fills %1 and %2 with the target and the wanted word as written. The second
    // fills %3 with the number found.
    if (got != want) fail(QStringLiteral("expected %1 value %2, found %3").arg(w.at(1), w.at(3)).arg(got));
}

// expect TARGET text|tooltip|text-of|differs-from|visible|enabled|checked|value ...
void expect(ScenarioContext& s, const QStringList& w)
{
    // Built once on first use. Each handler gets the whole word list and reads the property word
    // itself, so one handler can serve several property words.
    static const std::map<QString, Check> checks = {
        {QStringLiteral("text"), &expectText},          {QStringLiteral("tooltip"), &expectTooltip},
        {QStringLiteral("text-of"), &expectRemembered}, {QStringLiteral("differs-from"), &expectRemembered},
        {QStringLiteral("visible"), &expectState},      {QStringLiteral("enabled"), &expectState},
        {QStringLiteral("checked"), &expectState},      {QStringLiteral("value"), &expectValue},
    };
    QObject* c = resolve(wordText(w, 1));
    const auto it = checks.find(wordText(w, 2));
    if (it == checks.end()) fail(QStringLiteral("unknown property %1").arg(w.at(2)));
    it->second(s, c, w);
}

QString windowState(const QString& form)
{
    // Three answers: "closed" when the form is not loaded, "open" when loaded and visible,
    // "hidden" when loaded but not visible.
    if (!Forms::isLoaded(form)) return QStringLiteral("closed");
    return Forms::isVisible(form) ? QStringLiteral("open") : QStringLiteral("hidden");
}

void expectWindow(ScenarioContext&, const QStringList& w)
{
    // The wanted word is compared literally, so only open, hidden or closed can ever pass.
    const QString form = wordText(w, 1), want = wordText(w, 2);
    const QString got = windowState(form);
    if (got != want) fail(QStringLiteral("expected window %1 %2, found %3").arg(form, want, got));
}

void expectShell(ScenarioContext& s, const QStringList& w)
{
    const QString want = wordText(w, 1);
    // This is a reference, so takeFirst removes the oldest opening from the session. Each
    // expect-shell consumes one opening, and two openings need two steps in order.
    QStringList& opened = s.session.shell.opened;
    if (opened.isEmpty()) fail(QStringLiteral("expected the shell to open %1, nothing was opened").arg(quoted(want)));
    const QString got = opened.takeFirst();
    if (got != want) fail(QStringLiteral("expected the shell to open %1, found %2").arg(quoted(want), quoted(got)));
}

void expectEnded(ScenarioContext& s, const QStringList&)
{
    // The program must have ended at least once, and afterwards every form must be unloaded.
    if (s.session.endCount == 0) fail(QStringLiteral("expected the program to end"));
    if (!Forms::loadedNames().isEmpty())
        fail(QStringLiteral("program ended but windows are open: %1").arg(Forms::loadedNames().join(", ")));
}

// expect-beep [N]: N beeps (1 when not given) since the last expect-beep.
void expectBeep(ScenarioContext& s, const QStringList& w)
{
    const int want = w.size() > 1 ? parseInt(w.at(1)) : 1;
    // The baseline moves before the comparison, so each beep is counted by only one expect-beep.
    // With beeps 3 and beepsChecked 1, "expect-beep 2" passes and leaves beepsChecked at 3.
    const int got = s.session.beeps - s.beepsChecked;
    s.beepsChecked = s.session.beeps;
    if (got != want)
        fail(QStringLiteral("expected %1 beep(s) since the last expect-beep, heard %2").arg(want).arg(got));
}

// expect-pixel TARGET X Y #RRGGBB [TOLERANCE]: the colour at pixel X, Y of what the
// window or control paints, each of red, green and blue within TOLERANCE (default 0).
void expectPixel(ScenarioContext&, const QStringList& w)
{
    QWidget* widget = resolveWidget(wordText(w, 1));
    const QPoint at(parseInt(wordText(w, 2)), parseInt(wordText(w, 3)));
    const QColor want(wordText(w, 4));
    if (!want.isValid()) fail(QStringLiteral("expect-pixel needs a colour #RRGGBB, found %1").arg(w.at(4)));
    const int tolerance = w.size() > 5 ? parseInt(w.at(5)) : 0;
    // The grab is in device pixels, so the design point is scaled by its ratio. At ratio 2, point
    // 10, 5 reads device pixel 20, 10. At ratio 1.5, point 3, 3 becomes 4.5, 4.5, which qRound
    // turns into 5, 5.
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QPoint device(qRound(at.x() * ratio), qRound(at.y() * ratio));
    // The bounds test is on the device image, but the message reports the widget's size in its own
    // logical pixels.
    if (!image.rect().contains(device))
        fail(QStringLiteral("%1, %2 lies outside %3 (%4 x %5)")
                 .arg(at.x())
                 .arg(at.y())
                 .arg(w.at(1))
                 .arg(widget->width())
                 .arg(widget->height()));
    const QColor got = image.pixelColor(device);
    // The largest single channel difference; alpha is ignored. Found #102030 against wanted
    // #122030 gives 2, which passes only with a tolerance of 2 or more.
    const int off = std::max(
        {std::abs(got.red() - want.red()), std::abs(got.green() - want.green()), std::abs(got.blue() - want.blue())});
    if (off > tolerance)
        fail(QStringLiteral("expected %1 at %2, %3 to be %4, found %5")
                 .arg(w.at(1))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(want.name().toUpper(), got.name().toUpper()));
}

}   // namespace

void addCheckSteps(StepTable& table)
{
    table.insert({
        {QStringLiteral("expect"), &expect},
        {QStringLiteral("expect-window"), &expectWindow},
        {QStringLiteral("expect-shell"), &expectShell},
        {QStringLiteral("expect-ended"), &expectEnded},
        {QStringLiteral("expect-beep"), &expectBeep},
        {QStringLiteral("expect-pixel"), &expectPixel},
    });
}

}   // namespace tz::testkit
