/*
 * Installs the fakes for one test session and takes them down again. The constructor points
 * TZ_DATA_DIR at the session's folder, hands each fake to its setter, and counts beeps and End
 * calls in the session's fields. The destructor forgets the windows, runs their deferred
 * deletions, and only then clears the setters and restores the variable. The free functions read
 * and press controls according to their Qt class.
 */
#include "common/testkit/TestSession.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "common/Controls.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/Sound.h"
#include "common/Timer.h"

namespace tz::testkit {
namespace {
QtMessageHandler g_previousHandler = nullptr;

// Offscreen runs warn about things a desktop would do; they say nothing about the test.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Messages are matched by their text; every other message goes on to the handler that was
    // installed before.
    if (message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (g_previousHandler) g_previousHandler(type, context, message);
}
}   // namespace

TestSession::TestSession(const QString& dataFolder)
{
    if (dataFolder.isEmpty()) {
        freshDir_.emplace();
        dataFolder_ = freshDir_->path();
    } else {
        QDir().mkpath(dataFolder);
        dataFolder_ = dataFolder;
    }
    // The static initialiser installs the handler once per process, so a second session does not
    // chain the quiet handler to itself.
    static const bool quiet = [] {
        g_previousHandler = qInstallMessageHandler(quietHandler);
        return true;
    }();
    Q_UNUSED(quiet);
    // The destructor unsets the variable when this saved value is null, and puts it back
    // otherwise.
    oldDataDir_ = qgetenv("TZ_DATA_DIR");
    qputenv("TZ_DATA_DIR", dataFolder_.toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setDialogProvider(&dialogs);
    setClockSource(&clock);
    setRandomSource(&random);
    setShellService(&shell);
    setSystemFacts(&system);
    setBeepHandler([this] { ++beeps; });
    Timer::setManualMode(true);
    Forms::reset();
    Forms::setEndAction([this] { ++endCount; });
}

TestSession::~TestSession()
{
    Forms::reset();
    // The windows' deferred deletions run here, while the fakes are still installed, before the
    // setters below are cleared.
    settle();
    Forms::setEndAction([] { QCoreApplication::quit(); });
    setDialogProvider(nullptr);
    setClockSource(nullptr);
    setRandomSource(nullptr);
    setShellService(nullptr);
    setSystemFacts(nullptr);
    setBeepHandler({});
    if (oldDataDir_.isNull())
        qunsetenv("TZ_DATA_DIR");
    else
        qputenv("TZ_DATA_DIR", oldDataDir_);
}

Form* TestSession::open(const QString& form)
{
    Forms::show(form);
    settle();
    return Forms::find(form);
}

QObject* TestSession::control(const QString& form, const QString& name)
{
    Form* f = Forms::find(form);
    if (!f) return nullptr;
    // An empty control name gives the window itself; otherwise findChild searches all descendants
    // by object name.
    if (name.isEmpty()) return f;
    return f->findChild<QObject*>(name);
}

void TestSession::settle()
{
    // Window-system events too, so that a shown window becomes the active one.
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions queued when no event loop is running, so they are
    // sent here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::optional<QString> textIfAny(const QObject* c)
{
    if (!c) return std::nullopt;
    if (auto* w = qobject_cast<const QLabel*>(c)) return w->text();
    if (auto* w = qobject_cast<const QAbstractButton*>(c)) return w->text();
    if (auto* w = qobject_cast<const QLineEdit*>(c)) return w->text();
    if (auto* w = qobject_cast<const QTextEdit*>(c)) return w->toPlainText();
    if (auto* w = qobject_cast<const QPlainTextEdit*>(c)) return w->toPlainText();
    if (auto* w = qobject_cast<const QComboBox*>(c)) return w->currentText();
    if (auto* w = qobject_cast<const QGroupBox*>(c)) return w->title();
    if (auto* w = qobject_cast<const QListWidget*>(c)) return w->currentItem() ? w->currentItem()->text() : QString();
    if (auto* w = qobject_cast<const QAction*>(c)) return w->text();
    // A window is asked for its caption only after the other kinds, so a label shown as its own
    // window still gives its text.
    if (auto* w = qobject_cast<const QWidget*>(c); w && w->isWindow()) return w->windowTitle();
    return std::nullopt;
}

QString controlText(const QObject* c) { return textIfAny(c).value_or(QString()); }

bool clickControl(QObject* c)
{
    if (auto* a = qobject_cast<QAction*>(c)) {
        a->trigger();
        return true;
    }
    auto* w = qobject_cast<QWidget*>(c);
    if (!w || !w->isVisible()) return false;
    // A visible but disabled control counts as pressed even though nothing happens, while a hidden
    // one is refused.
    if (!w->isEnabled()) return true;   // a disabled control ignores the click
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
        return true;
    }
    if (auto* l = qobject_cast<ClickLabel*>(w)) {
        l->click();
        return true;
    }
    return false;
}

}   // namespace tz::testkit
