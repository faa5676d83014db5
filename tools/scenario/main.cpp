// tz-scenario FILE...: runs scenario files against the real windows, offscreen, and
// stops with a clear line at the first failed expectation. The data folder is
// $TZ_DATA_DIR when it is set, else a fresh temporary folder for each file.
#include <QApplication>
#include <cstdio>

#include "common/CommandLine.h"
#include "common/FontTable.h"
#include "common/testkit/ScenarioRunner.h"

int main(int argc, char** argv)
{
    const tz::cli::Parsed args =
        tz::cli::parse({.command = QStringLiteral("tz-scenario"),
                        .summary = QStringLiteral("Runs scenario files against the real windows, offscreen."),
                        .operands = QStringLiteral("FILE..."),
                        .maxOperands = -1,
                        .toolkitOptions = true},
                       argc, argv);
    if (args.exitCode) return *args.exitCode;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane Zuvazeza (2009) 1.0"));
    tz::useDesignDefaultFont();
    const QStringList& files = args.operands;
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: tz-scenario FILE...\n");
        return 2;
    }
    const QString dataFolder = qEnvironmentVariable("TZ_DATA_DIR");
    for (const QString& file : files) {
        const auto result = tz::testkit::runScenarioFile(file, dataFolder);
        if (!result.passed) {
            std::fprintf(stderr, "FAIL %s\n", qPrintable(result.failure));
            return 1;
        }
        std::printf("PASS %s (%d steps)\n", qPrintable(file), result.steps);
    }
    return 0;
}
