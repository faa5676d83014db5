// The layout check runs on a desktop's screen (TZ_SCREEN, 1920 x 1080 by default), so
// maximised windows have the size they have there; QT_SCALE_FACTOR makes it a
// high-density one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

#include "ShowAsBuilt.h"
#include "common/FontTable.h"

int main(int argc, char** argv)
{
    QTemporaryFile screenConfig(QDir::tempPath() + QStringLiteral("/tz-layout-XXXXXX.json"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    useDesktopScreen(screenConfig);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane Zuvazeza (2009) 1.0"));
    tz::useDesignDefaultFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
