// The whole silent installation of the suite's setup file (open the package, the
// checks at start, every installation step) beside unpacking the same payload
// cabinets with cabextract and copying the files into place. Rounds alternate
// between the two; the medians are compared against the target of 1.2.
#include "SetupSession.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 15;
constexpr double kTarget = 1.2;

// Programs are not started and no pause is made: only the installation's own work counts.
class QuietServices : public kx::SystemServices {
public:
    bool open(const QString&, const QString&) override { return true; }
    bool start(const QString&, const QString&, const QString&, kx::WindowMode, bool) override { return true; }
    bool restart() override { return false; }
    void pause(int) override {}
};

struct QuietHost : kx::InstallHost {
    bool failed = false;
    bool ask(const kx::SetupMessage&) override { return failed = true, false; }
    void tell(const kx::SetupMessage&) override { failed = true; }
};

kx::SystemFolders foldersIn(const fs::path& home)
{
    const QString h = QString::fromStdString(home.string());
    return kx::SystemFolders({h, false, h + "/tmp", h + "/Desktop", h + "/Documents", h + "/Templates",
                              h + "/.local/share", h + "/.config"});
}

double seconds(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The payload cabinets cut out of the setup file, and the names they unpack to.
bool cutPayloads(const fs::path& setup, const fs::path& folder, std::vector<fs::path>& cabinets,
                 std::vector<std::string>& names)
{
    kx::PackageReader reader(setup);
    if (!reader.open(folder)) return false;
    const kx::SetupScript script =
        kx::SetupScript::load(QString::fromStdString((reader.workFolder() / kx::kScriptName).string()));
    uint64_t offset = reader.cursor();
    std::ifstream in(setup, std::ios::binary);
    for (int i = 0; i < script.settings().filesCount; ++i) {
        const auto entry = script.fileEntry(i);
        if (!entry) return false;
        std::string bytes(entry->cabinetSize, '\0');
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        offset += entry->cabinetSize;
        cabinets.push_back(folder / ("payload" + std::to_string(i) + ".cab"));
        std::ofstream(cabinets.back(), std::ios::binary) << bytes;
        names.push_back(entry->destination.section('/', -1).toStdString());
    }
    reader.cleanUp();
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: setup_install_bench SETUP-FILE\n");
        return 2;
    }
    const fs::path setup = fs::absolute(argv[1]);
    const fs::path root =
        fs::temp_directory_path() / ("tz-install-bench-" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(root / "cabinets");
    std::vector<fs::path> cabinets;
    std::vector<std::string> names;
    if (!fs::exists(setup) || !cutPayloads(setup, root / "cabinets", cabinets, names)) {
        std::fprintf(stderr, "setup_install_bench: %s is not a setup file (build the setup-package target)\n", argv[1]);
        return 1;
    }

    std::vector<double> setupTimes, peerTimes, openTimes, startTimes;
    for (int round = 0; round < kRounds; ++round) {
        fs::remove_all(root / "home");
        fs::create_directories(root / "home/tmp");
        auto start = std::chrono::steady_clock::now();
        {
            QuietServices services;
            kx::RegistryStore registry(QString::fromStdString((root / "home/registry").string()));
            QuietHost host;
            kx::SetupSession session(services, registry, foldersIn(root / "home"),
                                     QString::fromStdString(setup.string()),
                                     QString::fromStdString((root / "home/tmp").string()), 1033);
            bool ok = session.openPackage();
            openTimes.push_back(seconds(start));
            ok = ok && session.start(host) != kx::StartResult::End;
            startTimes.push_back(seconds(start));
            if (!ok || session.installSilently(host) != kx::InstallOutcome::Completed || host.failed) {
                std::fprintf(stderr, "setup_install_bench: the installation failed\n");
                return 1;
            }
            session.cleanUp();
        }
        setupTimes.push_back(seconds(start));

        fs::remove_all(root / "peer");
        const fs::path unpacked = root / "peer/unpacked", dest = root / "peer/dest";
        start = std::chrono::steady_clock::now();
        fs::create_directories(unpacked);
        fs::create_directories(dest);
        for (size_t i = 0; i < cabinets.size(); ++i) {
            const std::string command = "cabextract -q -d '" + unpacked.string() + "' '" + cabinets[i].string() + "'";
            if (std::system(command.c_str()) != 0) {
                std::fprintf(stderr, "setup_install_bench: cabextract failed\n");
                return 1;
            }
            fs::copy_file(unpacked / names[i], dest / names[i], fs::copy_options::overwrite_existing);
        }
        peerTimes.push_back(seconds(start));
    }
    fs::remove_all(root);

    const double ours = median(setupTimes), peer = median(peerTimes), ratio = ours / peer;
    std::printf("silent installation of %s: median %.2f ms over %d rounds\n", setup.filename().c_str(), ours * 1e3,
                kRounds);
    std::printf("  of which the package opened by %.2f ms, the checks at start done by %.2f ms\n",
                median(openTimes) * 1e3, median(startTimes) * 1e3);
    std::printf("cabextract and copy of the same %zu payloads: median %.2f ms\n", cabinets.size(), peer * 1e3);
    std::printf("ratio %.2f (target at most %.1f): %s\n", ratio, kTarget, ratio <= kTarget ? "met" : "missed");
    return 0;
}
