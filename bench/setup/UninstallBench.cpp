// The uninstaller's second run on an installation of 1,000 recorded files in 20 folders:
// the design pauses 50 ms after every file and folder (and 100 ms at its start), which
// alone comes to 51.1 s; those pauses are counted here, not slept, and the figure is
// what the rest costs: reading the record, checking every file's fingerprint, removing.
#include "Rounds.h"
#include "Uninstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <random>

#include <time.h>

namespace {

constexpr int kFiles = 1000, kFolders = 20, kRounds = 7;

double cpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct CountedPauses : kx::SystemServices {
    long long paused = 0;
    void pause(int ms) override { paused += ms; }
};

struct QuietHost : kx::UninstallHost {
    int shown = 0;
    bool ask(const kx::SetupMessage& m) override { return ++shown, !m.defaultNo; }
    void tell(const kx::SetupMessage&) override { ++shown; }
    void skipped(const QString&, const QString&, const QString&) override {}
};

// An installation as the setup leaves it: files of a few kilobytes, recorded with their
// fingerprints, and the folders it made for them.
QString install(const QString& home)
{
    const QString dest = home + QStringLiteral("/.local/opt/App");
    kx::InstallRecord record;
    kx::RecordGeneral general;
    general.installDir = dest;
    general.programGroupDir = home + QStringLiteral("/.local/share/applications/App");
    general.uninstallSettings = true;
    record.setGeneral(general);
    std::mt19937 random(2009);
    for (int d = 0; d < kFolders; ++d) {
        const QString folder = dest + QStringLiteral("/folder%1").arg(d);
        QDir().mkpath(folder);
        record.addPath(kx::RecordKind::Folders, folder);
    }
    for (int i = 0; i < kFiles; ++i) {
        const QString file = dest + QStringLiteral("/folder%1/file%2.bin").arg(i % kFolders).arg(i);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(QByteArray(int(1024 + random() % 8192), char('a' + i % 26)));
        f.close();
        record.addFile({file, kx::fingerprintOf(file)});
    }
    const QString info = home + QStringLiteral("/KXUninstall.ini");
    return record.save(info) ? info : QString();
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString root = QDir::tempPath() + QStringLiteral("/tz-uninstall-bench-%1").arg(std::random_device()());
    kx::bench::Times work, cpu;
    long long paused = 0;
    for (int round = 0; round < kRounds; ++round) {
        QDir(root).removeRecursively();
        const QString home = root + QStringLiteral("/home");
        const QString info = install(home);
        if (info.isEmpty()) return 1;
        CountedPauses services;
        QuietHost host;
        kx::RegistryStore registry(root + QStringLiteral("/registry"));
        const QString tmp = root + QStringLiteral("/tmp");
        kx::Uninstaller uninstaller(
            {host, services, registry,
             kx::SystemFolders({home, false, tmp, home + QStringLiteral("/Desktop"),
                                home + QStringLiteral("/Documents"), home + QStringLiteral("/Templates"),
                                home + QStringLiteral("/.local/share"), home + QStringLiteral("/.config")}),
             home});
        const double cpuBefore = cpuSeconds();
        const double s = kx::bench::timed([&] {
            return uninstaller.work(info, home + QStringLiteral("/.local/opt/App")) == kx::UninstallResult::Removed;
        });
        if (s < 0 || QDir(home + QStringLiteral("/.local/opt/App/folder0")).exists()) {
            std::fprintf(stderr, "setup_uninstall_bench: the uninstallation left files\n");
            return 1;
        }
        work.seconds.push_back(s);
        cpu.seconds.push_back(cpuSeconds() - cpuBefore);
        paused = services.paused;
    }
    QDir(root).removeRecursively();
    std::printf("uninstalling %d recorded files in %d folders\n  the design's pauses: %.1f s\n"
                "  everything else: %s, %.0f us per file\n  of which on the processor: %s\n",
                kFiles, kFolders, double(paused) / 1000, work.text().c_str(), work.median() * 1e6 / kFiles,
                cpu.text().c_str());
    return 0;
}
