// The setup's engine, loaded by the bootstrap from the private temporary folder once the
// libraries it runs on are unpacked there: the package, the script, the checks at start
// and the installation, on Qt Core alone. The wizard is a module of its own, unpacked and
// loaded for an interactive installation only, so a silent one maps no widget or X11 library.
#include "ConsoleMessages.h"
#include "SetupSession.h"
#include "WizardModule.h"

#include "bootstrap/Handover.h"
#include "common/CommandLine.h"
#include "package/RuntimeList.h"
#include "platform/Interruption.h"
#include "platform/PlainMessage.h"
#include "platform/SystemLanguage.h"

#include <QCoreApplication>
#include <QDir>

#include <dlfcn.h>

#include <cstdio>

namespace {

// Without a window the messages go to the error stream and questions take their default.
class ConsoleHost : public kx::InstallHost {
public:
    bool ask(const kx::SetupMessage& m) override
    {
        kx::printMessage(m, QStringLiteral("Setup"), "\n");
        return m.buttons == kx::SetupMessage::Buttons::Ok || !m.defaultNo;
    }
    void tell(const kx::SetupMessage& m) override { ask(m); }
};

std::unique_ptr<kx::PackageReader> adoptedPackage(const kx::Handover& h)
{
    std::vector<kx::UnpackedPayload> unpacked;
    for (size_t i = 0; i < h.unpackedCount; ++i)
        unpacked.push_back({h.unpacked[i].offset, h.unpacked[i].size, h.unpacked[i].path});
    auto reader = std::make_unique<kx::PackageReader>(h.setupFile);
    if (!reader->adopt(h.workFolder, std::move(unpacked))) reader->cleanUp();
    return reader;
}

const tz::cli::Program kProgram{
    .command = QStringLiteral("setup"),
    .summary = QStringLiteral("Installs Talvane Zuvazeza 2009 from the package appended to this program."),
    .options = {{QStringLiteral("--silent"),
                 {},
                 QStringLiteral("install without a question, taking the proposals; exit 1 on any failure")},
                {QStringLiteral("--dir"), QStringLiteral("PATH"),
                 QStringLiteral("install into PATH instead of the proposed folder")}},
    .toolkitOptions = true};

int interrupted(kx::SetupSession& session)
{
    session.cleanUp();
    return 128 + kx::interruptSignal();
}

// The installation without a window: silent, or an interactive one with no display.
int runOnConsole(kx::SetupSession& session, bool silent, int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("setup"));
    ConsoleHost host;
    if (kx::interruptRequested()) return interrupted(session);
    kx::StartResult start = session.start(host);
    if (start == kx::StartResult::ShowWizard && silent) start = kx::StartResult::Silent;
    if (start != kx::StartResult::End && session.destinationLocked() && !session.entries().installDir.isEmpty())
        std::fprintf(stderr, "setup: the installation updates the one in %s\n",
                     qUtf8Printable(session.entries().installDir));
    switch (start) {
    case kx::StartResult::End: session.cleanUp(); return 1;
    case kx::StartResult::Silent: {
        // Any file or item not installed is a failed installation for whoever scripted it.
        const kx::InstallOutcome outcome = session.installSilently(host);
        if (kx::interruptRequested()) return interrupted(session);
        session.cleanUp();
        return outcome == kx::InstallOutcome::Completed && !session.errors() ? 0 : 1;
    }
    case kx::StartResult::ShowWizard: break;
    }
    std::fprintf(stderr, "setup: the wizard needs a display; none was found.\n");
    session.cleanUp();
    return 1;
}

// The wizard's libraries come out of the package now; a failure has no window to show in.
int runWizard(kx::SetupSession& session, int argc, char** argv)
{
    const auto files = kx::runtimeFiles(session.workFolder() / kx::kRuntimeListName, "wizard");
    const auto running = [](uint64_t) { return !kx::interruptRequested(); };
    if (!files || !session.package().unpackPayloadFiles(*files, running)) {
        if (kx::interruptRequested()) return interrupted(session);
        kx::showUnpackFailure(session.package());
        session.cleanUp();
        return 1;
    }
    void* wizard = ::dlopen((session.workFolder() / kx::kWizardModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = wizard ? reinterpret_cast<kx::WizardEntry>(::dlsym(wizard, kx::kWizardEntryName)) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();
        kx::showPlainMessage("Error", std::string("The setup cannot show its window: ") + (why ? why : ""));
        session.cleanUp();
        return 1;
    }
    return entry(session, argc, argv);
}

}   // namespace

extern "C" __attribute__((visibility("default"))) int kxSetupEngineMain(const kx::Handover* handover, int argc,
                                                                        char** argv)
{
    const tz::cli::Parsed options = tz::cli::parse(kProgram, argc, argv);
    if (options.exitCode) return *options.exitCode;
    kx::catchInterruptions();
    if (!handover || handover->version != kx::kHandoverVersion) return 1;
    kx::SystemServices services;
    kx::RegistryStore registry;
    kx::SetupSession session(services, registry, kx::SystemFolders::current(),
                             QString::fromLocal8Bit(handover->setupFile), QDir::tempPath(), kx::systemLanguageId());
    if (!session.usePackage(adoptedPackage(*handover))) {
        if (kx::interruptRequested()) return interrupted(session);
        kx::showPlainMessage("Error", kx::kCorruptedSetupMessage);
        return 1;
    }
    if (options.has(QStringLiteral("--dir")))
        session.requestFolder(QDir::cleanPath(QDir::current().absoluteFilePath(options.value(QStringLiteral("--dir")))));
    // A silent run asks nothing, so it needs no display even where there is one.
    const bool silent = options.has(QStringLiteral("--silent"));
    if (!silent && !session.settings().silentInstall && kx::displayAvailable()) return runWizard(session, argc, argv);
    return runOnConsole(session, silent, argc, argv);
}
