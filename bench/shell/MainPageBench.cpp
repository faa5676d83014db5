// Start-up time, resident memory and idle processor use of the main program, measured
// as a user would see them: the real program on a real X server (Xvfb) when there is
// one, else offscreen. The start is the time to the main page's first paint, beside a
// bare Qt window's first paint (this program run with --bare-window), in interleaved
// rounds. Prints each figure beside its target.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

struct DisplayServer {
    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString kind = "offscreen";

    DisplayServer()
    {
        // Drops any inherited platform choice so that a child started against the X server reaches
        // it through DISPLAY; only the fallback below sets the platform to offscreen again.
        env.remove("QT_QPA_PLATFORM");
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (!xvfb.isEmpty()) {
            server.start(xvfb, {":97", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
            if (server.waitForStarted()) {
                // waitForStarted returns once the process is running, not once the server accepts
                // clients; the half-second pause gives it time to open its display before the
                // first child connects.
                QThread::msleep(500);
                env.insert("DISPLAY", ":97");
                kind = "Xvfb 1920x1080";
                return;
            }
        }
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }
    ~DisplayServer()
    {
        // Nothing to stop in the offscreen case, or when the server never started.
        if (server.state() == QProcess::NotRunning) return;
        // Asked to stop, the server removes its own lock and socket; a kill would leave them.
        server.terminate();
        // When the server has not exited within 3 s it is killed, and its lock file and socket for
        // display 97 are removed by hand so that a later run can take the same display.
        if (!server.waitForFinished(3000)) {
            server.kill();
            server.waitForFinished();
            QFile::remove("/tmp/.X97-lock");
            QFile::remove("/tmp/.X11-unix/X97");
        }
    }
};

// Returns the first number after `key` in /proc/PID/status, so "VmRSS:   51234 kB" gives 51234
// (kilobytes); -1 when the file cannot be read or no line starts with the key.
qint64 procField(qint64 pid, const char* key)
{
    QFile f(QString("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double cpuSeconds(qint64 pid)
{
    QFile f(QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray stat = f.readAll();
    // The command name in parentheses may hold spaces, so fields are counted from after the last
    // ')'; skipping ") " makes the state field index 0, which puts utime and stime (fields 14 and
    // 15 of the whole line) at indices 11 and 12.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // Both figures are in clock ticks; dividing by ticks per second gives seconds of user plus
    // system time.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / sysconf(_SC_CLK_TCK);
}

// startSeconds stays -1 unless the marker line was read; pid stays 0 when the program never
// started.
struct Run {
    double startSeconds = -1;
    qint64 pid = 0;
};

// Times from just before the launch, so the figure includes creating the process, and polls
// standard output in 100 ms steps until "main page shown" appears, the program exits or 30 s pass.
Run start(QProcess& program, const QString& exe, const QProcessEnvironment& env, const QStringList& arguments = {})
{
    QProcessEnvironment e = env;
    e.insert("TZ_MARK_MAIN_PAGE", "1");
    program.setProcessEnvironment(e);
    QElapsedTimer clock;
    clock.start();
    program.start(exe, arguments);
    Run run;
    if (!program.waitForStarted()) return run;
    run.pid = program.processId();
    QByteArray out;
    while (!out.contains("main page shown") && clock.elapsed() < 30000) {
        program.waitForReadyRead(100);
        out += program.readAllStandardOutput();
        // An exit before the marker is a failed start: startSeconds stays -1.
        if (program.state() == QProcess::NotRunning) return run;
    }
    // Checked again because the loop also ends on the 30 s limit.
    if (out.contains("main page shown")) run.startSeconds = clock.nsecsElapsed() / 1e9;
    return run;
}

void stop(QProcess& program)
{
    // Killed and waited for, so the next program never shares the machine with this one.
    program.kill();
    program.waitForFinished();
}

// Sorts a copy: {3,1,2} gives 2, {4,1,3,2} gives 2.5. The vector must not be empty; main calls
// this only after checking that rounds were kept.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printRounds(const char* what, const std::vector<double>& v)
{
    std::printf("%-46s %10.3f s   [%.3f-%.3f]\n", what, median(v), *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()));
}

// A window with nothing in it, shown maximised as the main page is: the least any Qt
// program shows its first paint after.
int bareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    class Bare : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override
        {
            // std::exchange sets the flag and returns its old value, so only the first paint
            // prints the marker.
            if (std::exchange(marked_, true)) return;
            std::printf("main page shown\n");
            // Flushed at once because stdout here is a pipe, and start waits for this line while
            // the window keeps running.
            std::fflush(stdout);
        }
        bool marked_ = false;
    } window;
    window.showMaximized();
    return app.exec();
}

void report(const char* what, double value, const char* unit, double target, bool lowerIsBetter = true)
{
    // For figures where lower is better, met means a ratio of at most 1: 60 MB against 80 gives
    // 0.75, met.
    const double ratio = value / target;
    std::printf("%-46s %10.3f %-3s target %8.3f %-3s ratio %.2f %s\n", what, value, unit, target, unit, ratio,
                (lowerIsBetter ? ratio <= 1.0 : ratio >= 1.0) ? "(met)" : "(NOT met)");
}

}   // namespace

int main(int argc, char** argv)
{
    // Child mode, chosen before any application object exists because bareWindow makes its own
    // QApplication.
    if (argc == 2 && std::strcmp(argv[1], "--bare-window") == 0) return bareWindow(argc, argv);
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_main_page PROGRAM\n");
        return 2;
    }
    const QString exe = QString::fromLocal8Bit(argv[1]);
    const QString self = QCoreApplication::applicationFilePath();
    // Lives until main returns, so the server stays up through every measurement.
    DisplayServer display;
    std::printf("main program on %s\n", qPrintable(display.kind));

    constexpr int kRounds = 9;
    constexpr double kGoalLater = 0.07;
    std::vector<double> ours, bare, later;
    for (int i = 0; i < kRounds; ++i) {
        QProcess bareProgram, program;
        const Run b = start(bareProgram, self, display.env, {"--bare-window"});
        stop(bareProgram);
        const Run r = start(program, exe, display.env);
        stop(program);
        // A round where either side failed is dropped from all three lists, keeping them the same
        // length and paired by round.
        if (b.startSeconds < 0 || r.startSeconds < 0) continue;
        bare.push_back(b.startSeconds);
        ours.push_back(r.startSeconds);
        // The difference within one round, so a busy moment that slows both starts largely cancels
        // out.
        later.push_back(r.startSeconds - b.startSeconds);
    }
    if (ours.empty()) {
        std::fprintf(stderr, "the main page never appeared\n");
        return 1;
    }
    std::printf("first paint, median [range] of %zu interleaved rounds:\n", ours.size());
    printRounds("  main page", ours);
    printRounds("  bare Qt window", bare);
    printRounds("  main page later than the bare window", later);
    std::printf("  the main page's first paint comes %.3f s after the bare window's (goal at most %.2f s): %s\n",
                median(later), kGoalLater, median(later) <= kGoalLater ? "met" : "NOT met");

    QProcess program;
    const Run run = start(program, exe, display.env);
    // A second after the first paint lets start-up work settle before memory is read.
    QThread::msleep(1000);
    // VmRSS is in kilobytes; dividing by 1024 gives MB.
    report("resident memory with the main page open", procField(run.pid, "VmRSS:") / 1024.0, "MB", 80);
    const double before = cpuSeconds(run.pid);
    QThread::msleep(10000);
    const double used = cpuSeconds(run.pid) - before;
    // CPU seconds over 10 s as a percentage of one core: 0.1 s used gives 1%.
    report("processor while idle for 10 s (one core)", used / 10.0 * 100.0, "%", 2.0);
    stop(program);
    return 0;
}
