/*
 * Builds the duck hunt window: a drawn scene with two duck pictures on it, above a black bar of
 * labels, a name box and buttons. All game state lives in game_. Every handler first calls the
 * matching Game method, then copies the result into the widgets through showDuck and showScore, so
 * the widgets hold no state of their own. Two one-second timers feed duckTick and clockTick. Time
 * up, pause and try again switch both timers together.
 */
#include "games/duckhunt/windows/DuckHuntForm.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Controls.h"
#include "common/DataFiles.h"
#include "common/DrawnIcons.h"
#include "common/Random.h"
#include "common/Sound.h"
#include "common/Timer.h"
#include "common/Units.h"
#include "games/duckhunt/windows/DuckPictures.h"

namespace tz {
namespace {

// The bar starts at the scene's height, so it sits directly below the scene; the window is 5775 +
// 1215 = 6990 twips tall.
constexpr int kBarTop = 5775;
constexpr int kBarHeight = 1215;

// The seven-segment face when installed, else a plain bold face that reads as well.
QFont lcdFont(double points)
{
    const QString lcd = QStringLiteral("DSEG7 Classic");
    // The size is set again below because the installed face is built without a size, so both
    // branches end up at the requested points.
    QFont font = QFontDatabase::families().contains(lcd) ? QFont(lcd) : makeFont({"DejaVu Sans Mono", points, true});
    font.setPointSizeF(points);
    return font;
}

// The two shots, written once into the data folder from our own synthesised waves.
QString shotFile(bool hit)
{
    // Only written when missing, so a file already at that path is kept as it is. A failed open
    // still returns the path, and the caller falls back to a beep when playing fails.
    const QString path = QDir(dataFolder()).filePath(hit ? QStringLiteral("shoot.wav") : QStringLiteral("shoot2.wav"));
    if (!QFile::exists(path)) {
        QDir().mkpath(dataFolder());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(duckhunt::shotWave(hit));
    }
    return path;
}

QLabel* barLabel(QWidget* bar, const char* name, const QString& text, const QRect& place, const QFont& font)
{
    // Every bar label starts white on black; the three value labels are later recoloured.
    QLabel* label = addLabel(bar, QString::fromLatin1(name), text, place);
    label->setFont(font);
    setTextColor(label, Qt::white);
    setFillColor(label, Qt::black);
    return label;
}

}   // namespace

DuckHuntForm::DuckHuntForm()
{
    setWindowTitle(QStringLiteral("Duck hunt"));
    setDialogFrame();
    setFixedTwipSize(duckhunt::kSceneWidth, kBarTop + kBarHeight);
    setBackground(Qt::black);

    scene_ = new DrawnPicture(this, QStringLiteral("Picture4"), paintDuckScene);
    scene_->setGeometry(twipRect(0, 0, duckhunt::kSceneWidth, duckhunt::kSceneHeight));
    // hitDuck_ is created before duck_, so duck_ is stacked above it when both share a place.
    hitDuck_ = new DrawnPicture(scene_, QStringLiteral("Imgduck2"),
                                [](QPainter& p, const QRectF& box) { paintDuck(p, box, true); });
    hitDuck_->resize(twips(450), twips(630));
    hitDuck_->hide();
    duck_ = new DrawnPicture(scene_, QStringLiteral("Imgduck"),
                             [](QPainter& p, const QRectF& box) { paintDuck(p, box, false); });
    duck_->resize(twips(495), twips(645));
    for (QWidget* picture : {scene_, duck_, hitDuck_}) picture->setCursor(Qt::CrossCursor);
    // Translucent so that the scene shows around the drawn duck.
    for (QWidget* duck : {duck_, hitDuck_}) duck->setAttribute(Qt::WA_TranslucentBackground);
    // A click on the scene costs points; only duck_ is wired to hit, and hitDuck_ has no handler
    // of its own.
    connect(scene_, &ClickLabel::clicked, this, &DuckHuntForm::miss);
    connect(duck_, &ClickLabel::clicked, this, &DuckHuntForm::hit);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Picture1"));
    bar->setGeometry(twipRect(0, kBarTop, duckhunt::kSceneWidth, kBarHeight));
    // Only the bar's own ground is black; its buttons and name box keep their colours.
    QPalette ground = bar->palette();
    ground.setColor(QPalette::Window, Qt::black);
    bar->setPalette(ground);
    bar->setAutoFillBackground(true);
    const QFont caption = makeFont({"Arial", 9.75, true});
    barLabel(bar, "Label3", QStringLiteral("Time"), QRect(120, 90, 960, 300), caption);
    time_ = barLabel(bar, "lblTime", QStringLiteral("60"), QRect(120, 420, 960, 600), lcdFont(20));
    barLabel(bar, "Label4", QStringLiteral("SCORE"), QRect(1200, 90, 1800, 300), caption);
    score_ = barLabel(bar, "lblScore", QStringLiteral("0"), QRect(1200, 420, 1800, 600), lcdFont(20));
    barLabel(bar, "Label1", QStringLiteral("  Ducks shot"), QRect(3120, 90, 1320, 300), caption);
    ducks_ = barLabel(bar, "lblduckshot", QStringLiteral("0"), QRect(3120, 420, 1320, 600), lcdFont(20));
    // This overrides the white that barLabel set, leaving only the captions white.
    for (QLabel* l : {time_, score_, ducks_}) setTextColor(l, QColor(255, 60, 40));
    barLabel(bar, "Label2", QStringLiteral("Name :"), QRect(4560, 90, 1800, 300), caption);
    name_ = addTextBox(bar, QStringLiteral("txtname"), QRect(4560, 480, 1920, 420));

    const QFont buttonFont = makeFont({"Arial", 9, true});
    // The lambda captures buttonFont by reference; it is used only inside this constructor, while
    // the font still exists.
    auto button = [&](const char* name, const char* text, int x, int y, void (DuckHuntForm::*handler)()) {
        QPushButton* b = addButton(bar, QString::fromLatin1(name), QString::fromLatin1(text), QRect(x, y, 1320, 465));
        b->setFont(buttonFont);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    button("Command1", "Try again", 6660, 90, &DuckHuntForm::tryAgain);
    button("Command3", "Pause", 6660, 630, &DuckHuntForm::pause);
    button("Command4", "Save Score", 8040, 90, &DuckHuntForm::saveScore);
    QPushButton* back = addButton(bar, QStringLiteral("Command6"), QStringLiteral("Back"), QRect(8040, 630, 1320, 465));
    back->setFont(buttonFont);
    setCancelButton(back);
    // The login form is shown before this one is unloaded, so a window stays open throughout.
    connect(back, &QPushButton::clicked, this, [this] {
        Forms::show(QStringLiteral("Login"));
        Forms::unload(formName());
    });

    duckTimer_ = new Timer(this, QStringLiteral("Timer1"), 1000);
    connect(duckTimer_, &Timer::tick, this, &DuckHuntForm::duckTick);
    clockTimer_ = new Timer(this, QStringLiteral("Timer2"), 1000);
    connect(clockTimer_, &Timer::tick, this, &DuckHuntForm::clockTick);
    // Places the duck from game_'s default state before the first duck tick.
    showDuck();
}

void DuckHuntForm::showDuck()
{
    const duckhunt::Duck& d = game_.duck();
    // Both pictures share one position, so the hit picture appears exactly where the duck was.
    duck_->move(twips(d.left), twips(d.top));
    hitDuck_->move(twips(d.left), twips(d.top));
    duck_->setVisible(d.visible);
    hitDuck_->setVisible(d.hitVisible);
}

void DuckHuntForm::showScore()
{
    score_->setText(QString::number(game_.score()));
    ducks_->setText(QString::number(game_.ducksShot()));
}

void DuckHuntForm::duckTick()
{
    game_.moveDuck([] { return rnd(); });
    showDuck();
}

void DuckHuntForm::clockTick()
{
    // The label is refreshed on every tick, including the wrap from -1 to 60 and the final 0.
    const bool timeUp = game_.clockTick();
    time_->setText(QString::number(game_.secondsLeft()));
    if (!timeUp) return;
    // Both timers stop at time up; only tryAgain starts them again.
    setTimersRunning(false);
    tell(duckhunt::timeUpMessage());
}

void DuckHuntForm::play(const std::vector<duckhunt::Cue>& cues)
{
    // Without an audio output the shot becomes a beep and the game goes on.
    for (duckhunt::Cue cue : cues) {
        // A Beep cue never plays a wave. A shot that fails to play also becomes a beep, so one hit
        // can beep twice.
        if (cue == duckhunt::Cue::Beep || !playWave(shotFile(cue == duckhunt::Cue::HitSound))) beep();
    }
}

void DuckHuntForm::hit()
{
    play(game_.hit());
    // The duck is redrawn because Game::hit hid it and showed the hit picture.
    showDuck();
    showScore();
}

void DuckHuntForm::miss()
{
    play(game_.miss());
    showScore();
}

void DuckHuntForm::tryAgain()
{
    game_.tryAgain();
    showScore();
    // Seconds left are not reset here. After time up the count sits at 0, so the next clock tick
    // wraps through -1 to 60 and a fresh minute begins.
    setTimersRunning(true);
}

void DuckHuntForm::setTimersRunning(bool on)
{
    duckTimer_->setEnabled(on);
    clockTimer_->setEnabled(on);
}

// The game holds still while the pause message is open.
void DuckHuntForm::pause()
{
    // The running state is saved so that pausing after time up does not restart timers that were
    // stopped.
    const bool duckWasRunning = duckTimer_->isEnabled();
    const bool clockWasRunning = clockTimer_->isEnabled();
    setTimersRunning(false);
    tell(duckhunt::pauseMessage());
    duckTimer_->setEnabled(duckWasRunning);
    clockTimer_->setEnabled(clockWasRunning);
}

void DuckHuntForm::saveScore()
{
    const QString path = dataPath(QStringLiteral("C:\\Rozo Dodi 1.0 Scores.txt"));
    const bool saved = appendLines(path, duckhunt::scoreLines(name_->text(), game_.score(), game_.ducksShot()));
    const QString shown = QDir::toNativeSeparators(path);
    // The native form of the path is used only for display; the append itself uses the path as
    // returned.
    tell(saved ? duckhunt::savedMessage(shown) : duckhunt::notSavedMessage(shown));
}

TZ_REGISTER_FORM("FrmDuckHunt", DuckHuntForm, "Game", true)

}   // namespace tz
