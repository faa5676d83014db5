/*
 * Turns a window's named children into a JSON description and checks such descriptions for
 * ampersands shown literally. describeWindow walks every descendant and skips unnamed objects,
 * Qt-internal ones and the focus ring. It records widgets, actions and timers, each kind with its
 * own fields. literalAccessMarks reads only the "controls" array that this produces and each
 * entry's "shown" text.
 */
#include "WindowDescription.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include "common/Timer.h"
#include "common/testkit/TestSession.h"

namespace {

// For a child this is relative to its parent; for a window it is its place on the screen.
QJsonObject geometryOf(const QWidget* w)
{
    const QRect r = w->geometry();
    return {{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
}

// Captions whose "&" marks an access key rather than showing itself.
bool marksAccessKeys(const QObject* o)
{
    // A label's "&" marks a key only when it has a buddy. Buttons, group boxes and actions always
    // treat it as one, and every other kind shows it as typed.
    if (auto* label = qobject_cast<const QLabel*>(o)) return label->buddy() != nullptr;
    return qobject_cast<const QAbstractButton*>(o) || qobject_cast<const QGroupBox*>(o) ||
           qobject_cast<const QAction*>(o);
}

QString shownText(const QObject* o)
{
    QString text = tz::testkit::controlText(o);
    if (!marksAccessKeys(o)) return text;
    // A doubled "&&" stands for one shown "&", so it is parked as \x01 while single marks are
    // removed: "Save && &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QJsonObject describeWidget(const QWidget* w)
{
    // "text" keeps the raw caption and "shown" the one a user sees. Visibility is checked against
    // the window, so a control reads as visible even while its window is hidden, as long as
    // nothing between them hides it.
    return {{"name", w->objectName()},
            {"kind", QString::fromLatin1(w->metaObject()->className())},
            {"text", tz::testkit::controlText(w)},
            {"shown", shownText(w)},
            {"visible", w->isVisibleTo(w->window())},
            {"enabled", w->isEnabled()},
            {"geometry", geometryOf(w)}};
}

}   // namespace

QJsonObject describeWindow(QWidget* window)
{
    QJsonArray controls;
    // findChildren searches recursively, so controls inside group boxes and other containers
    // appear too, in one flat list.
    for (const QObject* o : window->findChildren<QObject*>()) {
        // Qt's own parts, and ours: the canvas, the focus ring.
        if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")) ||
            o->objectName() == QLatin1String("tzFocusRing"))
            continue;
        // Widgets are tried before actions and timers. An object of none of these kinds is left
        // out, and actions and timers carry no geometry.
        if (auto* w = qobject_cast<const QWidget*>(o)) {
            controls.append(describeWidget(w));
        } else if (auto* a = qobject_cast<const QAction*>(o)) {
            controls.append(QJsonObject{{"name", a->objectName()},
                                        {"kind", "QAction"},
                                        {"text", a->text()},
                                        {"shown", shownText(a)},
                                        {"visible", a->isVisible()},
                                        {"enabled", a->isEnabled()}});
        } else if (auto* t = qobject_cast<const tz::Timer*>(o)) {
            controls.append(QJsonObject{{"name", t->objectName()},
                                        {"kind", "Timer"},
                                        {"interval", t->interval()},
                                        {"enabled", t->isEnabled()}});
        }
    }
    // The window's own entry holds its title and geometry beside the controls list.
    return {{"name", window->objectName()},
            {"caption", window->windowTitle()},
            {"visible", window->isVisible()},
            {"geometry", geometryOf(window)},
            {"controls", controls}};
}

// A caption keeps a lone "&" in "shown" only when its kind does not take it as a key, for example
// "&Name" on a label without a buddy. Entries without "shown", such as timers, read as empty and
// never match.
QStringList literalAccessMarks(const QJsonObject& window)
{
    // A lone "&" before a letter, shown as it is: meant as an access key.
    static const QRegularExpression mark(QStringLiteral("(^|[^&])&[A-Za-z]"));
    QStringList found;
    for (const QJsonValue& v : window.value("controls").toArray()) {
        const QJsonObject control = v.toObject();
        const QString shown = control.value("shown").toString();
        if (shown.contains(mark))
            found << window.value("name").toString() + QLatin1Char('.') + control.value("name").toString();
    }
    return found;
}
