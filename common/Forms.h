#pragma once
// The window registry. Every window kind exists at most once: opening a loaded window
// brings it forward without reloading it; unloading destroys it but keeps its state
// objects; End destroys every window at once without running unload steps.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeinfo>

namespace tz {

class Form;

// Where a window returns: the window its back or exit control shows ("" when it only
// closes) and whether its title-bar close box shows that window too.
struct NavRow {
    QString returnTo;
    bool closeBoxReturns = false;
};

class Forms {
public:
    using Factory = std::function<Form*()>;

    // Called once per window kind, from a static registrar (see TZ_REGISTER_FORM).
    static bool add(const QString& name, Factory factory, NavRow row);
    static bool isRegistered(const QString& name);
    static QStringList registeredNames();
    static NavRow navRow(const QString& name);

    // Creates the window and runs its load step when it is not loaded; nullptr for an
    // unknown name.
    static Form* load(const QString& name);
    // Loads when needed, shows modeless, brings to the front.
    static Form* show(const QString& name);
    static void hide(const QString& name);
    // Runs the unload step, then destroys the window.
    static void unload(const QString& name);
    // Ends the program: every window goes at once, no unload steps.
    static void end();
    static bool hasEnded();

    static Form* find(const QString& name);
    static bool isLoaded(const QString& name);
    static bool isVisible(const QString& name);
    static QStringList loadedNames();

    // A window's own variables, which outlive the window within one run.
    template <class State>
    static State& state(const QString& name)
    {
        std::shared_ptr<void>& slot = stateSlot(name + QLatin1Char('#') + QLatin1String(typeid(State).name()));
        if (!slot) slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }

    // What End does once the windows are gone; the program quits the event loop.
    static void setEndAction(std::function<void()> action);
    // Tests: destroy every window without steps, forget all state, clear the end flag.
    static void reset();

private:
    static std::shared_ptr<void>& stateSlot(const QString& key);
};

}   // namespace tz

// Registers a window kind: its name, its class and its navigation row.
#define TZ_REGISTER_FORM(NAME, CLASS, RETURN_TO, CLOSE_BOX_RETURNS)                                                    \
    namespace {                                                                                                        \
    const bool tzRegistered_##CLASS = ::tz::Forms::add(                                                                \
        QStringLiteral(NAME), [] { return static_cast<::tz::Form*>(new CLASS); },                                      \
        ::tz::NavRow{QStringLiteral(RETURN_TO), CLOSE_BOX_RETURNS});                                                   \
    }
