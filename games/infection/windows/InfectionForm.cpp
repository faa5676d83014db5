/*
 * Builds the Infection window from controls placed in twips and keeps it in step with
 * infection::Game. Reset deals a new board. Start starts the stopwatch and the one-second timer
 * and runs the free opening spread. Each colour button passes its index to Game::press. After
 * every change, paintTiles repaints all 196 tiles from the game's tags and tick refreshes the two
 * labels; a win stops the timer and shows the returned message.
 */
#include "games/infection/windows/InfectionForm.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/Random.h"
#include "common/Timer.h"
#include "common/Units.h"

namespace tz {
namespace {

// One entry per colour, in the order of the game's colour indices 0 to 5.
struct ColourButton {
    uint32_t colour;    // &H00BBGGRR&
    QRect place;        // twips
    const char* name;   // for screen readers and tooltips
};

// Index c of this table is colour c of the game. The values are 0x00BBGGRR, so 0x000000FF has only
// red set. The buttons sit in two rows of three.
const ColourButton kColourButtons[infection::kColours] = {
    {0x000000FF, {240, 720, 1575, 375}, "Red"},
    {0x0080FF80, {2160, 720, 1575, 375}, "Light green"},
    {0x00FF0000, {4080, 720, 1455, 375}, "Blue"},
    {0x00FFC0C0, {240, 1200, 1575, 375}, "Light blue"},
    {0x00C0E0FF, {2160, 1200, 1575, 375}, "Light orange"},
    {0x00FFC0FF, {4080, 1200, 1455, 375}, "Light pink"},
};

// Top of the tile frame, just below the second row of buttons, which ends at 1200 + 375 = 1575.
constexpr int kFrameTop = 1740;

// A filled square shape; an infected one wears a solid black border.
class TileShape : public QWidget {
public:
    using QWidget::QWidget;
    // Calls update only when the fill or border changes, so paintTiles can pass all 196 tiles
    // every time and only the changed ones repaint.
    void paintAs(const QColor& fill, bool border)
    {
        if (fill == fill_ && border == border_) return;
        fill_ = fill;
        border_ = border;
        update();
    }
    QColor fill() const { return fill_; }
    bool hasBorder() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), fill_);
        if (!border_) return;
        p.setPen(QPen(Qt::black, 1));
        // adjusted(0, 0, -1, -1) keeps the 1-pixel outline inside the widget's rectangle, so its
        // right and bottom edges show.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor fill_ = Qt::white;
    bool border_ = false;
};

}   // namespace

InfectionForm::InfectionForm()
{
    setWindowTitle(QStringLiteral("Infection"));
    setDialogFrame();
    setFixedTwipSize(8520, 7680);
    setBackground(Qt::white);

    QLabel* title = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Infection"), QRect(240, 60, 5295, 600));
    title->setFont(makeFont({"Arial", 20.25, true}));
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, QColor(128, 0, 0));

    for (int c = 0; c < infection::kColours; ++c) {
        const ColourButton& spec = kColourButtons[c];
        QPushButton* b = colourButtons_.add(c, addButton(this, QString(), QString(), spec.place));
        b->setToolTip(QString::fromLatin1(spec.name));
        b->setAccessibleName(QString::fromLatin1(spec.name));
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }"
                                        "QPushButton:focus { border: 2px solid black; }")
                             .arg(vbColor(spec.colour).name()));
    }
    // Each handler receives the button's index in the control array, which is the colour index
    // passed to the game.
    colourButtons_.on(&QPushButton::clicked, this, [this](int c) { colourPressed(c); });

    QGroupBox* frame = addFrame(this, QStringLiteral("Frame1"), QString(), QRect(120, kFrameTop, 5655, 5655));
    // Tiles are 375 twips wide on a 360 twip pitch, so neighbours overlap by 15; tile 15 (row 1,
    // column 1) sits at 600, 600 inside the frame.
    for (int i = 0; i < infection::kTiles; ++i) {
        auto* tile = new TileShape(frame);
        tile->setObjectName(arrayName(QStringLiteral("tile"), i));
        tile->setGeometry(twipRect(240 + 360 * (i % infection::kSide), 240 + 360 * (i / infection::kSide), 375, 375));
        tiles_[i] = tile;
    }

    const QFont buttonFont = makeFont({"Arial", 9.75, true});
    auto button = [&](const char* name, const char* caption, int top) {
        QPushButton* b =
            addButton(this, QString::fromLatin1(name), QString::fromLatin1(caption), QRect(6000, top, 2280, 495));
        b->setFont(buttonFont);
        return b;
    };
    start_ = button("cmbStart", "Start", 720);
    connect(start_, &QPushButton::clicked, this, &InfectionForm::start);
    connect(button("cmbReset", "Reset", 1320), &QPushButton::clicked, this, [this] { resetBoard(); });
    connect(button("cmbHelp", "How to Play?", 1920), &QPushButton::clicked, this,
            [this] { tell(infection::howToPlayMessage()); });
    QPushButton* exit = button("cmbExit", "Exit", 2520);
    connect(exit, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(exit);

    moveCount_ = addLabel(this, QStringLiteral("lblMoveCount"), QString(), QRect(6000, 3360, 2400, 360));
    elapsed_ = addLabel(this, QStringLiteral("lblTimeElapsed"), QString(), QRect(6000, 3840, 2400, 600));
    elapsed_->setWordWrap(true);
    for (QLabel* l : {moveCount_, elapsed_}) l->setFont(makeFont({"Arial", 9.75, true}));

    // The timer starts disabled. Only start enables it, and resetBoard and endGame stop it.
    timer_ = new Timer(this, QStringLiteral("Timer1"), 1000, false);
    connect(timer_, &Timer::tick, this, &InfectionForm::tick);
}

void InfectionForm::load()
{
    // randomize runs before the first deal, which draws its colours from rnd().
    randomize();
    resetBoard();
}

void InfectionForm::resetBoard()
{
    for (QPushButton* b : colourButtons_) b->setEnabled(true);
    // The game goes back to Dealt, so colour presses only answer with the reminder until Start is
    // pressed again.
    game_.deal([] { return rnd(); });
    paintTiles();
    moveCount_->setText(infection::moveCountText(0));
    elapsed_->setText(infection::elapsedText(0));
    start_->setEnabled(true);
    timer_->setEnabled(false);
}

void InfectionForm::paintTiles()
{
    // Infected tiles take the current colour's fill plus a border. Before Start, the current
    // colour is tile 0's dealt colour.
    const QColor infected = vbColor(kColourButtons[game_.currentColour()].colour);
    for (int i = 0; i < infection::kTiles; ++i) {
        const int tag = game_.tag(i);
        auto* tile = static_cast<TileShape*>(tiles_[i]);
        tile->paintAs(tag == infection::kInfected ? infected : vbColor(kColourButtons[tag].colour),
                      tag == infection::kInfected);
    }
}

void InfectionForm::start()
{
    // The stopwatch starts before the opening spread, so a board solved by that spread reports its
    // time from this moment.
    stopwatch_.start();
    const std::optional<Message> won = game_.start();
    paintTiles();
    start_->setEnabled(false);
    timer_->setEnabled(true);
    // A board that the opening spread already fills ends at once.
    if (won) endGame(*won);
}

void InfectionForm::colourPressed(int colour)
{
    const std::optional<Message> answer = game_.press(colour, stopwatch_.seconds());
    paintTiles();
    if (!answer) return;
    // Solved means the answer is the win message. Any other answer, such as the reminder before
    // Start, is just shown.
    if (game_.state() == infection::Game::State::Solved)
        endGame(*answer);
    else
        tell(*answer);
}

void InfectionForm::endGame(const Message& win)
{
    // The timer stops first, so tick no longer runs once the game is won.
    timer_->setEnabled(false);
    tell(win);
}

void InfectionForm::tick()
{
    if (game_.playing()) elapsed_->setText(infection::elapsedText(stopwatch_.seconds()));
    // The move count is refreshed only here, once a second. The elapsed time stops changing once
    // the game leaves Playing.
    moveCount_->setText(infection::moveCountText(game_.moves()));
}

TZ_REGISTER_FORM("frmMain", InfectionForm, "Game", true)

}   // namespace tz
