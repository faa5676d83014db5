// Entry point of window tests: GoogleTest inside a QApplication, offscreen, with skips
// reported to CTest as skips.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/FontTable.h"
#include "common/testkit/main/TestExit.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane Zuvazeza (2009) 1.0"));
    tz::useDesignDefaultFont();
    ::testing::InitGoogleTest(&argc, argv);
    return tz::testkit::testExitCode(RUN_ALL_TESTS());
}
