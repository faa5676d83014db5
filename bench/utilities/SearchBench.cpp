// The file search against `find DIR -name PATTERN`, both as whole processes writing the
// list of found paths to a pipe, on a generated tree of 100,000 files (1,000 folders in
// two levels, half the files matching "*.txt"), warm cache. The sorted lists must be the
// same. Interleaved rounds; each figure is the median with its range, the ratio the
// median of the rounds' own ratios.
//
// Run as `search_bench --search DIR PATTERN`, it is the search's side: the search the
// window runs, its paths written one a line.
#include "utilities/FileSearch.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawnp so that each child gets this process's environment.
extern char** environ;

namespace {

constexpr int kRounds = 9;
// The search's median wall time may be at most find's.
constexpr double kGoal = 1.0;

// 100 folders of 10 subfolders of 100 empty files, odd-numbered ones ending ".txt": 100,000 files,
// 50,000 of them matching. Any mkdir or open failure, an existing folder included, returns false.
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

// As the window does, in slices of ten milliseconds; each slice's paths are written
// as UTF-8 as soon as it ends.
int searchSide(const char* folder, const char* pattern)
{
    tz::files::FileSearch search(QFile::decodeName(folder), QString::fromLocal8Bit(pattern), 1 << 30);
    QStringList found;
    QByteArray out;
    QStringEncoder utf8(QStringEncoder::Utf8);
    // Each step works until a deadline 10 ms ahead and appends what it found; the slice that
    // returns false still has its paths written before the loop ends.
    for (bool more = true; more;) {
        more = search.step(found, std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
        qsizetype size = 0;
        // A UTF-16 code unit takes at most 3 UTF-8 bytes, plus one for the newline, so a 40-unit
        // path reserves 121 bytes and the encoder cannot run past the buffer.
        for (const QString& path : found) size += path.size() * 3 + 1;
        out.resize(size);
        char* end = out.data();
        for (const QString& path : found) {
            end = utf8.appendToBuffer(end, path);
            *end++ = '\n';
        }
        // Only the bytes actually encoded are written, not the reserved size.
        const std::size_t length = std::size_t(end - out.data());
        // A short write ends the child with status 1, which run treats as a failed side.
        if (std::fwrite(out.constData(), 1, length, stdout) != length) return 1;
        // Emptied so that the next slice writes only its own paths.
        found.erase(found.begin(), found.end());
    }
    return 0;
}

struct Run {
    // Left at -1 on any failure; main checks it to reject the round.
    double wallMs = -1;
    double cpuMs = 0;
    std::vector<std::string> lines;
};

double ms(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Runs the command with its output read through a pipe until it exits.
Run run(const std::vector<const char*>& command)
{
    Run r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and the child does not keep the
    // read end.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const char* a : command) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawnp searches PATH, so "find" is found by name; the clock started just before, so
    // wall time includes creating the process.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without closing the parent's write end, read would never see end of file, because the pipe
    // would still have a writer after the child exits.
    close(fds[1]);
    std::string text;
    char buffer[1 << 16];
    ssize_t n;
    while (spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, std::size_t(n));
    close(fds[0]);
    if (spawned != 0) return r;
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and reports its own user and system time.
    wait4(pid, &status, 0, &usage);
    // A signal or a nonzero exit status counts as a failed run.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    r.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    // Splits at each newline; text after the last newline is dropped, and both sides end every
    // path with one.
    for (std::size_t from = 0, to; (to = text.find('\n', from)) != std::string::npos; from = to + 1)
        r.lines.push_back(text.substr(from, to - from));
    // Sorted because the two sides list paths in different orders; main compares the lists as
    // wholes.
    std::sort(r.lines.begin(), r.lines.end());
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void print(const char* what, const std::vector<double>& v)
{
    std::printf("  %-28s %8.1f ms [%.1f-%.1f]\n", what, median(v), *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--search") == 0) return searchSide(argv[2], argv[3]);
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    if (!dir.isValid() || !makeTree(root)) {
        std::fprintf(stderr, "cannot make the tree in %s\n", root.c_str());
        return 1;
    }
    char exe[4096];
    // The child side runs this same binary. readlink does not add a terminating zero, hence the
    // room left for one and the zero written after the path.
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0) return 1;
    exe[length] = 0;
    std::vector<double> oursWall, oursCpu, findWall, findCpu, wallRatio, cpuRatio;
    std::size_t found = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Run ours = run({exe, "--search", root.c_str(), "*.txt"});
        const Run find = run({"find", root.c_str(), "-name", "*.txt"});
        if (ours.wallMs < 0 || find.wallMs < 0) {
            std::fprintf(stderr, "a side failed to run\n");
            return 1;
        }
        // Any difference in the sorted lists, count or content, stops the benchmark.
        if (ours.lines != find.lines) {
            std::fprintf(stderr, "the two lists differ: %zu paths against find's %zu\n", ours.lines.size(),
                         find.lines.size());
            return 1;
        }
        found = ours.lines.size();
        oursWall.push_back(ours.wallMs);
        oursCpu.push_back(ours.cpuMs);
        findWall.push_back(find.wallMs);
        findCpu.push_back(find.cpuMs);
        // A ratio per round, so both sides of one round share the machine's state at that moment.
        wallRatio.push_back(ours.wallMs / find.wallMs);
        // The floor of 0.001 ms keeps a zero processor figure for find from dividing by zero.
        cpuRatio.push_back(ours.cpuMs / std::max(find.cpuMs, 0.001));
    }
    std::printf("File search against find -name, whole processes, %zu of 100000 files found by both, same list; "
                "median [range] of %d interleaved rounds\n",
                found, kRounds);
    print("search, wall", oursWall);
    print("find -name, wall", findWall);
    print("search, processor", oursCpu);
    print("find -name, processor", findCpu);
    // Only the median wall ratio is judged against the goal; the processor ratio is printed
    // without a verdict.
    const double ratio = median(wallRatio);
    std::printf("  ratio search / find, wall %.2f [%.2f-%.2f], processor %.2f (goal <= %.1f): %s\n", ratio,
                *std::min_element(wallRatio.begin(), wallRatio.end()),
                *std::max_element(wallRatio.begin(), wallRatio.end()), median(cpuRatio), kGoal,
                ratio <= kGoal ? "met" : "NOT met");
    return 0;
}
