// The file search against `find DIR -name PATTERN` on a generated tree of 100,000 files
// (1,000 folders in two levels, half the files matching "*.txt"). Seven interleaved
// rounds on a warm cache; CPU time (user + system) of our search against that of the
// find process, best round each, as a busy shared machine makes wall time noisy.
// The target is at most 1.5 times find's time.
#include "utilities/FileSearch.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kRounds = 7;
constexpr double kTargetRatio = 1.5;

double ms(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

double selfCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return ms(u.ru_utime) + ms(u.ru_stime);
}

double wallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool makeTree(const std::string& root)
{
    for (int a = 0; a < 100; ++a) {
        const std::string top = root + "/dir" + std::to_string(a);
        if (mkdir(top.c_str(), 0755) != 0) return false;
        for (int b = 0; b < 10; ++b) {
            const std::string leaf = top + "/sub" + std::to_string(b);
            if (mkdir(leaf.c_str(), 0755) != 0) return false;
            for (int f = 0; f < 100; ++f) {
                const std::string name = leaf + "/file" + std::to_string(f) + (f % 2 ? ".txt" : ".dat");
                const int fd = open(name.c_str(), O_CREAT | O_WRONLY, 0644);
                if (fd < 0) return false;
                close(fd);
            }
        }
    }
    return true;
}

// Runs find with its output counted through a pipe; its CPU time in milliseconds.
double runFind(const std::string& root, long& lines)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const char* argv[] = {"find", root.c_str(), "-name", "*.txt", nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "find", &actions, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    lines = 0;
    char buffer[1 << 16];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) lines += std::count(buffer, buffer + n, '\n');
    close(pipeFds[0]);
    int status = 0;
    rusage u{};
    wait4(pid, &status, 0, &u);
    return ms(u.ru_utime) + ms(u.ru_stime);
}

}   // namespace

int main()
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    if (!dir.isValid() || !makeTree(root)) {
        std::fprintf(stderr, "cannot make the tree in %s\n", root.c_str());
        return 1;
    }
    double oursCpu = 1e12, oursWall = 1e12, findCpu = 1e12, findWall = 1e12;
    qsizetype found = 0;
    long findLines = 0;
    for (int round = 0; round < kRounds; ++round) {
        double w = wallMs(), c = selfCpuMs();
        tz::files::FileSearch search(dir.path(), QStringLiteral("*.txt"), 1 << 30);
        found = search.runAll().size();
        oursCpu = std::min(oursCpu, selfCpuMs() - c);
        oursWall = std::min(oursWall, wallMs() - w);
        w = wallMs();
        const double cpu = runFind(root, findLines);
        if (cpu < 0) {
            std::fprintf(stderr, "find could not run\n");
            return 1;
        }
        findCpu = std::min(findCpu, cpu);
        findWall = std::min(findWall, wallMs() - w);
    }
    const double ratio = oursCpu / std::max(findCpu, 0.001);
    std::printf("search: %lld files found, %.1f ms CPU, %.1f ms wall\n", static_cast<long long>(found), oursCpu,
                oursWall);
    std::printf("find -name: %ld files found, %.1f ms CPU, %.1f ms wall\n", findLines, findCpu, findWall);
    std::printf("ratio (CPU): %.2f, target at most %.1f: %s\n", ratio, kTargetRatio,
                ratio <= kTargetRatio ? "met" : "missed");
    return found == findLines ? 0 : 1;
}
