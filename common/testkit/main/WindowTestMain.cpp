// Entry point of window tests: GoogleTest inside a QApplication, offscreen.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/FontTable.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane Zuvazeza (2009) 1.0"));
    tz::useDesignDefaultFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
