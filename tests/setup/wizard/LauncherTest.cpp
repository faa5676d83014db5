// Launchers written for shortcuts read back to the command they start.
#include "Launcher.h"
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace kx {
namespace {

// Every case writes to the same x.desktop and reads it back, so each write must replace the last;
// the name holds a real newline, which the file must store escaped.
TEST(Launcher, CommandsSurviveQuotingAndEscaping)
{
    test::ScratchDir dir;
    struct Case {
        QString target, arguments;
        QStringList command;
    };
    // The second case puts quote, dollar, backtick and backslash in the target, and quoted words
    // in the arguments that must come back as one argument; "%f" must stay literal.
    const Case cases[] = {
        {"/opt/My App/run", "", {"/opt/My App/run"}},
        {"/opt/a\"b$c`d\\e", "--x 100% \"two words\"", {"/opt/a\"b$c`d\\e", "--x", "100%", "two words"}},
        {"/opt/x", "%f", {"/opt/x", "%f"}},
    };
    for (const Case& c : cases) {
        Launcher l;
        l.target = c.target;
        l.arguments = c.arguments;
        l.name = "Line\nbreak";
        const QString path = QString::fromStdString((dir / "x.desktop").string());
        ASSERT_TRUE(writeLauncher(path, l));
        EXPECT_EQ(launcherCommand(path), c.command) << c.target.toStdString();
        EXPECT_TRUE(QString::fromStdString(test::readFile(dir / "x.desktop")).contains("Name=Line\\nbreak\n"));
        EXPECT_TRUE(QFileInfo(path).isExecutable());
    }
    // A .lnk extension in any case becomes .desktop, and a .desktop path is kept.
    EXPECT_EQ(launcherPath("/m/App.lnk"), "/m/App.desktop");
    EXPECT_EQ(launcherPath("/m/App.LNK"), "/m/App.desktop");
    EXPECT_EQ(launcherPath("/m/App.desktop"), "/m/App.desktop");
}

}   // namespace
}   // namespace kx
