/*
 * Drives the duck hunt window through a TestSession, which opens forms by name, records message
 * boxes instead of showing them and gives each session its own data folder. Buttons are clicked
 * and timers fired directly, and the saved score file is read back from that folder. The last test
 * paints the scene and duck pictures off screen and samples their pixels.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include "common/DrawnIcons.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"
#include "games/duckhunt/windows/DuckPictures.h"

using tz::testkit::TestSession;

namespace {

QPushButton* button(const char* name) { return TestSession::get<QPushButton>("FrmDuckHunt", name); }
tz::Timer* timer(const char* name) { return TestSession::get<tz::Timer>("FrmDuckHunt", name); }

}   // namespace

TEST(DuckHuntForm, AScoreFileThatCannotBeWrittenIsReportedAndTheGameGoesOn)
{
    TestSession session;
    session.open("FrmDuckHunt");
    // A folder made under the score file's name keeps the save from opening the file, so Command4
    // takes its failure path.
    ASSERT_TRUE(QDir(session.dataFolder()).mkpath("Rozo Dodi 1.0 Scores.txt"));   // a folder in its way
    button("Command4")->click();
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.dialogs.messages.front().title, "Rozo Dodi");
    EXPECT_TRUE(session.dialogs.messages.front().text.startsWith("The scores could not be saved in "));
    // The failure is reported in one message and both timers keep running.
    EXPECT_TRUE(timer("Timer1")->isEnabled());
    EXPECT_TRUE(timer("Timer2")->isEnabled());
}

TEST(DuckHuntForm, PauseHoldsTheTimersOnlyWhileItsMessageIsOpen)
{
    TestSession session;
    session.open("FrmDuckHunt");
    // Recorded messages return at once, so the pause ends within the click and the timers run
    // again.
    button("Command3")->click();
    EXPECT_TRUE(timer("Timer1")->isEnabled());
    EXPECT_TRUE(timer("Timer2")->isEnabled());
    // 61 clock ticks run the sixty seconds out, as in the game rules test.
    for (int i = 0; i < 61; ++i) timer("Timer2")->fire();   // time up
    session.dialogs.messages.clear();
    button("Command3")->click();   // a pause after the game does not restart it
    // A pause after time up leaves both timers stopped.
    EXPECT_FALSE(timer("Timer1")->isEnabled());
    EXPECT_FALSE(timer("Timer2")->isEnabled());
}

TEST(DuckHuntForm, TheNameBoxTakesAnyTextAndSavesItOnOneLine)
{
    TestSession session;
    session.open("FrmDuckHunt");
    auto* name = TestSession::get<QLineEdit>("FrmDuckHunt", "txtname");
    // Four saves append four blocks to the same file: a 10000-character name, a tab and a control
    // character, two blanks, and an empty name.
    for (const QString& text : {QString(10000, 'n'),
                                QString("a\tb\x01"
                                        "c"),
                                QString("  "), QString()}) {
        name->setText(text);
        button("Command4")->click();
    }
    QFile file(QDir(session.dataFolder()).filePath("Rozo Dodi 1.0 Scores.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Each line ends in CR LF, so splitting at LF leaves a trailing CR on each line and one empty
    // piece after the last: 4 × 3 + 1 = 13.
    EXPECT_EQ(lines.size(), 13);   // four blocks of three, then the empty rest
    EXPECT_EQ(lines[3], "Namea b c\r");
    EXPECT_EQ(lines[0], "Name" + QByteArray(10000, 'n') + "\r");
}

TEST(DuckHuntPictures, SceneDuckAndHitDuckAreDrawnPictures)
{
    const struct {
        const char* name;
        tz::DrawnPicture::Painter paint;
        QSize size;
        bool scene;
    } cases[] = {
        {"scene", tz::paintDuckScene, {633, 385}, true},
        {"duck", [](QPainter& p, const QRectF& box) { tz::paintDuck(p, box, false); }, {200, 200}, false},
        {"hit duck", [](QPainter& p, const QRectF& box) { tz::paintDuck(p, box, true); }, {200, 200}, false},
    };
    for (const auto& c : cases) {
        QWidget holder;
        tz::DrawnPicture picture(&holder, "p", c.paint);
        // Duck pictures get a translucent background so pixels they leave unpainted keep alpha 0
        // and are not counted; the scene stays opaque.
        if (!c.scene) picture.setAttribute(Qt::WA_TranslucentBackground);
        picture.resize(c.size);
        const QImage image = picture.grab().toImage();
        QSet<QRgb> colours;
        int drawn = 0;
        // Every second pixel in each direction is sampled, a quarter of the picture, and drawn
        // counts the samples with any alpha.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor px = image.pixelColor(x, y);
                if (px.alpha() > 0) ++drawn, colours.insert(px.rgb());
            }
        EXPECT_GT(colours.size(), 8) << c.name;   // a picture, not a plain panel
        // The scene must cover nearly every sample: 633 × 385 gives 317 × 193 = 61181 samples
        // against a bound of 60926, while a 200 × 200 duck gives 10000 samples and needs more than
        // 1250.
        EXPECT_GT(drawn, image.width() * image.height() / 4 / (c.scene ? 1 : 8)) << c.name;
    }
}
