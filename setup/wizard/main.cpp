// setup: installs the suite from the package appended to this program.
#include "Interruption.h"
#include "TForm1.h"

#include "platform/SystemLanguage.h"

#include <QApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Without a display the messages go to the error stream and questions take their default.
class ConsoleDialogs : public kx::SetupDialogs {
public:
    // The message is printed to the error stream; the answer is yes for an Ok-only message,
    // otherwise the message's default, so a question whose default is No is answered no.
    bool show(QWidget*, const kx::SetupMessage& m) override
    {
        kx::printMessage(m, QStringLiteral("Setup"), "\n");
        return m.buttons == kx::SetupMessage::Buttons::Ok || !m.defaultNo;
    }
    // Never offers a folder, so a folder choice without a display gives none.
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&) override { return std::nullopt; }
};

class DialogHost : public kx::InstallHost {
public:
    explicit DialogHost(kx::SetupDialogs& d) : d_(d) {}
    bool ask(const kx::SetupMessage& m) override { return d_.show(nullptr, m); }
    void tell(const kx::SetupMessage& m) override { d_.show(nullptr, m); }

private:
    kx::SetupDialogs& d_;
};

}   // namespace

int main(int argc, char** argv)
{
    // Set up first, so an interruption while the package opens is already noted.
    kx::catchInterruptions();
    // One check decides both the kind of application and whether message boxes or the error stream
    // carry the dialogs.
    const bool gui = kx::displayAvailable();
    const auto app = kx::makeApplication(argc, argv, gui);
    QCoreApplication::setApplicationName(QStringLiteral("setup"));

    std::unique_ptr<kx::SetupDialogs> dialogs;
    if (gui)
        dialogs = std::make_unique<kx::QtSetupDialogs>();
    else
        dialogs = std::make_unique<ConsoleDialogs>();
    DialogHost host(*dialogs);
    const kx::SetupMessage corrupted =
        kx::SetupMessage::error(QLatin1String(kx::kCorruptedSetupMessage), QStringLiteral("Error"));

    kx::SystemServices services;
    kx::RegistryStore registry;
    kx::SetupSession session(services, registry, kx::SystemFolders::current(), QCoreApplication::applicationFilePath(),
                             QDir::tempPath(), kx::systemLanguageId());
    if (!session.openPackage()) {
        // A failed open caused by an interruption ends with 1 and no message.
        if (!kx::interruptRequested()) host.tell(corrupted);
        return 1;
    }
    // The exit code is 128 plus the signal number: signal 2 gives 130. The temporary folder is
    // cleaned first.
    const auto interrupted = [&] {
        session.cleanUp();
        return 128 + kx::interruptSignal();
    };
    if (kx::interruptRequested()) return interrupted();
    // The start decides the path: End exits with 1, Silent installs without the wizard, ShowWizard
    // goes on below.
    switch (session.start(host)) {
    case kx::StartResult::End: session.cleanUp(); return 1;
    case kx::StartResult::Silent: {
        // Any file or item not installed is a failed installation for whoever scripted it.
        const kx::InstallOutcome outcome = session.installSilently(host);
        if (kx::interruptRequested()) return interrupted();
        session.cleanUp();
        // 0 only when the installation completed and the session counted no errors.
        return outcome == kx::InstallOutcome::Completed && !session.errors() ? 0 : 1;
    }
    case kx::StartResult::ShowWizard: break;
    }
    // The wizard was asked for but only the console dialogs exist, so the setup ends here.
    if (!gui) {
        std::fprintf(stderr, "setup: the wizard needs a display; none was found.\n");
        session.cleanUp();
        return 1;
    }
    kx::TForm1 form(session, *dialogs);
    if (!form.loadPictures()) {
        host.tell(corrupted);
        session.cleanUp();
        return 1;
    }
    // An interruption's byte on the descriptor wakes the event loop, which hands it to the form's
    // interrupt.
    QSocketNotifier stop(kx::interruptDescriptor(), QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &form, &kx::TForm1::interrupt);
    form.show();
    // The zero timer runs begin only once the loop is running and the form is shown.
    QTimer::singleShot(0, &form, &kx::TForm1::begin);
    // Queued, so the quit reaches the running loop after the form's own handling of finished has
    // returned.
    QObject::connect(&form, &kx::TForm1::finished, app.get(), &QCoreApplication::quit, Qt::QueuedConnection);
    return app->exec();
}
