#include "WindowDescription.h"

#include <QAction>
#include <QJsonArray>
#include <QWidget>

#include "common/Timer.h"
#include "common/testkit/TestSession.h"

namespace {

QJsonObject geometryOf(const QWidget* w)
{
    const QRect r = w->geometry();
    return {{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}};
}

QJsonObject describeWidget(const QWidget* w)
{
    return {{"name", w->objectName()},
            {"kind", QString::fromLatin1(w->metaObject()->className())},
            {"text", tz::testkit::controlText(w)},
            {"visible", w->isVisibleTo(w->window())},
            {"enabled", w->isEnabled()},
            {"geometry", geometryOf(w)}};
}

}   // namespace

QJsonObject describeWindow(QWidget* window)
{
    QJsonArray controls;
    for (const QObject* o : window->findChildren<QObject*>()) {
        if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (auto* w = qobject_cast<const QWidget*>(o)) {
            controls.append(describeWidget(w));
        } else if (auto* a = qobject_cast<const QAction*>(o)) {
            controls.append(QJsonObject{{"name", a->objectName()},
                                        {"kind", "QAction"},
                                        {"text", a->text()},
                                        {"visible", a->isVisible()},
                                        {"enabled", a->isEnabled()}});
        } else if (auto* t = qobject_cast<const tz::Timer*>(o)) {
            controls.append(QJsonObject{{"name", t->objectName()},
                                        {"kind", "Timer"},
                                        {"interval", t->interval()},
                                        {"enabled", t->isEnabled()}});
        }
    }
    return {{"name", window->objectName()},
            {"caption", window->windowTitle()},
            {"visible", window->isVisible()},
            {"geometry", geometryOf(window)},
            {"controls", controls}};
}
