// Start-up time, resident memory and idle processor use of the main program, measured
// as a user would see them: the real program on a real X server (Xvfb) when there is
// one, else offscreen. Prints each figure beside its target.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

struct Display {
    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString kind = "offscreen";

    Display()
    {
        env.remove("QT_QPA_PLATFORM");
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (!xvfb.isEmpty()) {
            server.start(xvfb, {":97", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
            if (server.waitForStarted()) {
                QThread::msleep(500);
                env.insert("DISPLAY", ":97");
                kind = "Xvfb 1920x1080";
                return;
            }
        }
        env.insert("QT_QPA_PLATFORM", "offscreen");
    }
    ~Display()
    {
        if (server.state() == QProcess::NotRunning) return;
        // Asked to stop, the server removes its own lock and socket; a kill would leave them.
        server.terminate();
        if (!server.waitForFinished(3000)) {
            server.kill();
            server.waitForFinished();
            QFile::remove("/tmp/.X97-lock");
            QFile::remove("/tmp/.X11-unix/X97");
        }
    }
};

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
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / sysconf(_SC_CLK_TCK);
}

struct Run {
    double startSeconds = -1;
    qint64 pid = 0;
};

Run start(QProcess& program, const QString& exe, const QProcessEnvironment& env)
{
    QProcessEnvironment e = env;
    e.insert("TZ_MARK_MAIN_PAGE", "1");
    program.setProcessEnvironment(e);
    QElapsedTimer clock;
    clock.start();
    program.start(exe, {});
    Run run;
    if (!program.waitForStarted()) return run;
    run.pid = program.processId();
    QByteArray out;
    while (!out.contains("main page shown") && clock.elapsed() < 30000) {
        program.waitForReadyRead(100);
        out += program.readAllStandardOutput();
        if (program.state() == QProcess::NotRunning) return run;
    }
    if (out.contains("main page shown")) run.startSeconds = clock.nsecsElapsed() / 1e9;
    return run;
}

void stop(QProcess& program)
{
    program.kill();
    program.waitForFinished();
}

void report(const char* what, double value, const char* unit, double target, bool lowerIsBetter = true)
{
    const double ratio = value / target;
    std::printf("%-46s %10.3f %-3s target %8.3f %-3s ratio %.2f %s\n", what, value, unit, target, unit, ratio,
                (lowerIsBetter ? ratio <= 1.0 : ratio >= 1.0) ? "(met)" : "(NOT met)");
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_main_page PROGRAM\n");
        return 2;
    }
    const QString exe = QString::fromLocal8Bit(argv[1]);
    Display display;
    std::printf("main program on %s\n", qPrintable(display.kind));

    std::vector<double> starts;
    for (int i = 0; i < 5; ++i) {
        QProcess program;
        const Run run = start(program, exe, display.env);
        if (run.startSeconds > 0) starts.push_back(run.startSeconds);
        stop(program);
    }
    if (starts.empty()) {
        std::fprintf(stderr, "the main page never appeared\n");
        return 1;
    }
    std::sort(starts.begin(), starts.end());
    report("start until main page shown (median of 5)", starts[starts.size() / 2], "s", 1.5);

    QProcess program;
    const Run run = start(program, exe, display.env);
    QThread::msleep(1000);
    report("resident memory with the main page open", procField(run.pid, "VmRSS:") / 1024.0, "MB", 80);
    const double before = cpuSeconds(run.pid);
    QThread::msleep(10000);
    const double used = cpuSeconds(run.pid) - before;
    report("processor while idle for 10 s (one core)", used / 10.0 * 100.0, "%", 2.0);
    stop(program);
    return 0;
}
