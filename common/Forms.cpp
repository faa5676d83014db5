/*
 * Keeps one process-wide registry of window kinds, loaded windows, per-window state objects and an
 * end flag. load() builds a window from its kind's factory, names it and records it before running
 * its load step; show() goes through load() and then fits, shows, raises and activates it.
 * unload() and end() take a window out of the registry before touching it, then hide it and defer
 * its deletion. State objects live apart from the windows: unload() and end() leave them, and only
 * reset() forgets them.
 */
#include "common/Forms.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <map>

#include "common/Form.h"
#include "common/Session.h"

namespace tz {
namespace {

struct Kind {
    Forms::Factory factory;
    NavRow row;
};

// The loaded map holds guarded pointers, so a window deleted some other way reads as null here,
// and find() then returns null for it.
struct Registry {
    std::map<QString, Kind> kinds;   // sorted, so every listing is stable
    QHash<QString, QPointer<Form>> loaded;
    QHash<QString, std::shared_ptr<void>> states;
    std::function<void()> endAction = [] { QCoreApplication::quit(); };
    bool ended = false;
};

// A function-local static is built on first use, so registrars running from static initializers in
// other files find it ready whatever their initialization order.
Registry& registry()
{
    static Registry r;
    return r;
}

// Hiding first makes the window vanish at once; deleteLater defers the delete to the event loop,
// so a window unloaded from inside its own handler is not freed while that handler runs.
void destroy(Form* form)
{
    form->hide();
    form->deleteLater();
}

// Takes the window out of the registry first, so that nothing it runs while going
// can reach it again by name.
Form* takeLoaded(const QString& name)
{
    QPointer<Form> form = registry().loaded.take(name);
    return form.data();
}

}   // namespace

bool Forms::add(const QString& name, Factory factory, NavRow row)
{
    // Adding a name again replaces its factory and row; the constant true only lets the
    // registration macro initialize a bool.
    registry().kinds[name] = Kind{std::move(factory), std::move(row)};
    return true;
}

bool Forms::isRegistered(const QString& name) { return registry().kinds.count(name) > 0; }

QStringList Forms::registeredNames()
{
    QStringList names;
    for (const auto& [name, kind] : registry().kinds) names << name;
    return names;
}

NavRow Forms::navRow(const QString& name)
{
    const auto it = registry().kinds.find(name);
    return it == registry().kinds.end() ? NavRow{} : it->second.row;
}

Form* Forms::load(const QString& name)
{
    if (Form* f = find(name)) return f;
    const auto it = registry().kinds.find(name);
    // After End nothing can be created again until reset().
    if (it == registry().kinds.end() || registry().ended) return nullptr;
    Form* form = it->second.factory();
    // The name is set before the load step, so formName() and navRow() already work inside load().
    form->setObjectName(name);
    // Recorded before the load step, so that step can find its own window by name.
    registry().loaded.insert(name, form);
    form->load();
    return find(name);   // a load step may unload its own window
}

Form* Forms::show(const QString& name)
{
    Form* form = load(name);
    if (!form) return nullptr;
    // Before maximising, so that the restored size fits the screen too.
    form->fitToScreen();
    if (form->startsMaximized())
        form->showMaximized();
    else
        form->show();
    form->raise();
    form->activateWindow();
    form->activated();
    return find(name);
}

void Forms::hide(const QString& name)
{
    if (Form* f = find(name)) f->hide();
}

void Forms::unload(const QString& name)
{
    // An unknown or already unloaded name does nothing; the window's state objects stay.
    Form* form = takeLoaded(name);
    if (!form) return;
    form->unload();
    destroy(form);
}

void Forms::end()
{
    Registry& r = registry();
    // Set first, so any load asked for while the windows go returns null.
    r.ended = true;
    // keys() is a copy, so taking entries out during the loop leaves it intact.
    for (const QString& name : r.loaded.keys())
        if (Form* form = takeLoaded(name)) destroy(form);
    if (r.endAction) r.endAction();
}

bool Forms::hasEnded() { return registry().ended; }

Form* Forms::find(const QString& name)
{
    const auto it = registry().loaded.constFind(name);
    return it == registry().loaded.constEnd() ? nullptr : it->data();
}

bool Forms::isLoaded(const QString& name) { return find(name) != nullptr; }

bool Forms::isVisible(const QString& name)
{
    const Form* f = find(name);
    return f && f->isVisible();
}

QStringList Forms::loadedNames()
{
    QStringList names;
    for (auto it = registry().loaded.cbegin(); it != registry().loaded.cend(); ++it)
        if (it->data()) names << it.key();
    names.sort();
    return names;
}

void Forms::setEndAction(std::function<void()> action) { registry().endAction = std::move(action); }

void Forms::reset()
{
    Registry& r = registry();
    for (const QString& name : r.loaded.keys())
        if (Form* form = takeLoaded(name)) destroy(form);
    r.states.clear();
    r.ended = false;
    resetSession();
}

// A new key gets an empty pointer here, which state() then fills with a fresh object.
std::shared_ptr<void>& Forms::stateSlot(const QString& key) { return registry().states[key]; }

}   // namespace tz
