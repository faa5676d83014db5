// The wizard module: the window toolkit starts here, with the plugins the setup unpacked
// into its private folder, and the wizard runs over the session the engine opened.
#include "WizardModule.h"
#include "TForm1.h"

#include "platform/Interruption.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

namespace {

class DialogHost : public kx::InstallHost {
public:
    explicit DialogHost(kx::SetupDialogs& d) : d_(d) {}
    bool ask(const kx::SetupMessage& m) override { return d_.show(nullptr, m); }
    void tell(const kx::SetupMessage& m) override { d_.show(nullptr, m); }

private:
    kx::SetupDialogs& d_;
};

int interrupted(kx::SetupSession& session)
{
    session.cleanUp();
    return 128 + kx::interruptSignal();
}

}   // namespace

extern "C" __attribute__((visibility("default"))) int kxSetupWizardMain(kx::SetupSession& session, int argc,
                                                                        char** argv)
{
    // Only the toolkit's plugins that travel with the setup: the system's may be of another version.
    QCoreApplication::setLibraryPaths({QString::fromStdString((session.workFolder() / "plugins").string())});
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("setup"));
    kx::QtSetupDialogs dialogs;
    DialogHost host(dialogs);
    if (kx::interruptRequested()) return interrupted(session);
    // The engine keeps silent installations to itself: here the start ends or shows the wizard.
    if (session.start(host) == kx::StartResult::End) {
        session.cleanUp();
        return 1;
    }
    kx::TForm1 form(session, dialogs);
    if (!form.loadPictures()) {
        host.tell(kx::SetupMessage::error(QLatin1String(kx::kCorruptedSetupMessage), QStringLiteral("Error")));
        session.cleanUp();
        return 1;
    }
    QSocketNotifier stop(kx::interruptDescriptor(), QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &form, &kx::TForm1::interrupt);
    form.show();
    QTimer::singleShot(0, &form, &kx::TForm1::begin);
    QObject::connect(&form, &kx::TForm1::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
