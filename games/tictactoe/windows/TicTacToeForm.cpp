/*
 * Builds the tic-tac-toe window around a tictactoe::Game and shows that game's state. The board's
 * squares, grid lines and win lines are all placed from the shared constants below. A click, or
 * Space or Enter on a focused square, goes to squareClicked, which calls Game::play. It then draws
 * the mark, shows the winning line and scores, tells the outcome's message, and clears the board
 * once the game is over. load zeroes the scores and starts a game. The first-player option buttons
 * decide who starts each new game.
 */
#include "games/tictactoe/windows/TicTacToeForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/GreetingHeader.h"
#include "common/Pointers.h"
#include "common/Shapes.h"
#include "common/Units.h"

namespace tz {
namespace {

constexpr int kBoardLeft = 5400;
constexpr int kBoardTop = 1920;
constexpr int kCell = 1680;
// With 1680 per cell, the board is 5040 on each side.
constexpr int kBoard = 3 * kCell;
// Win lines stop 300 short of the board's edges.
constexpr int kInset = 300;

// End points of the eight win lines, in the rules' order.
QLine winLine(int index)
{
    // l = 5700 and r = 5400 + 5040 - 300 = 10140; t and b are found the same way from the top.
    const int l = kBoardLeft + kInset, r = kBoardLeft + kBoard - kInset;
    const int t = kBoardTop + kInset, b = kBoardTop + kBoard - kInset;
    auto middle = [](int origin, int k) { return origin + kCell * k + kCell / 2; };
    // Rows 0 to 2 are horizontal and run through the middle of their row; for index 1, y = 1920 +
    // 1680 + 840 = 4440.
    if (index < 3) return {l, middle(kBoardTop, index), r, middle(kBoardTop, index)};
    if (index == 3) return {l, t, r, b};
    if (index == 4) return {l, b, r, t};
    // Indexes 5 to 7 are columns 0 to 2, vertical through the middle of each column; for index 6,
    // x = 5400 + 1680 + 840 = 7920.
    return {middle(kBoardLeft, index - 5), t, middle(kBoardLeft, index - 5), b};
}

// The square an arrow key leads to (the arrows stop at the board's edges); -1 for
// other keys.
int neighbourSquare(int square, int key)
{
    // The square index runs row by row, so square 5 is row 1, column 2; moving Right from it stays
    // at 5 because the column is capped at 2.
    const int row = square / 3, column = square % 3;
    switch (key) {
    case Qt::Key_Left: return row * 3 + std::max(column - 1, 0);
    case Qt::Key_Right: return row * 3 + std::min(column + 1, 2);
    case Qt::Key_Up: return std::max(row - 1, 0) * 3 + column;
    case Qt::Key_Down: return std::min(row + 1, 2) * 3 + column;
    default: return -1;
    }
}

QLabel* scoreLabel(QWidget* parent, const char* name, const QString& text, int x)
{
    // Every score-board label starts at y 360; the constructor later moves the two score values
    // down below their letters.
    QLabel* label = addLabel(parent, QString::fromLatin1(name), text, QRect(x, 360, 600, 600));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(makeFont({"Arial", 20.25, true}));
    return label;
}

}   // namespace

TicTacToeForm::TicTacToeForm()
{
    setWindowTitle(QStringLiteral("Tic - Tac - Toe"));
    setStartMaximized(true);
    setBackground(QColor(255, 255, 224));
    greeting_ = new GreetingHeader(this, {{QStringLiteral("Label2"), QRect(240, 240, 600, 420)},
                                          {QStringLiteral("Label6"), QRect(960, 180, 4200, 540)},
                                          {QStringLiteral("Label9"), QRect(13200, 240, 840, 360)},
                                          {QStringLiteral("Label8"), QRect(14100, 240, 2400, 360)},
                                          {QStringLiteral("Label13"), QRect(13200, 720, 3300, 360)},
                                          QStringLiteral("Timer1")});

    QLabel* title =
        addLabel(this, QStringLiteral("Label1"), QStringLiteral("TIC-TAC-TOE"), QRect(kBoardLeft, 900, kBoard, 720));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(makeFont({"Arial", 27.75, true}));
    setTextColor(title, QColor(0, 0, 128));

    // For k = 1 and 2, this draws one vertical and one horizontal divider at k cells from the
    // board's edge, named linGrid0 to linGrid3.
    for (int k = 1; k <= 2; ++k) {
        new LineControl(this, arrayName(QStringLiteral("linGrid"), 2 * k - 2), kBoardLeft + k * kCell, kBoardTop,
                        kBoardLeft + k * kCell, kBoardTop + kBoard, Qt::black, 3);
        new LineControl(this, arrayName(QStringLiteral("linGrid"), 2 * k - 1), kBoardLeft, kBoardTop + k * kCell,
                        kBoardLeft + kBoard, kBoardTop + k * kCell, Qt::black, 3);
    }
    const QFont markFont = makeFont({"Arial", 48, true});
    // Square p sits in column p % 3 and row p / 3, inset 90 on every side of its cell; square 4,
    // for example, is the centre.
    for (int p = 0; p < 9; ++p) {
        ClickLabel* square =
            squares_.add(p, addClickLabel(this, QString(), QString(),
                                          QRect(kBoardLeft + kCell * (p % 3) + 90, kBoardTop + kCell * (p / 3) + 90,
                                                kCell - 180, kCell - 180)));
        square->setAlignment(Qt::AlignCenter);
        square->setFont(markFont);
        setTextColor(square, Qt::red);
        square->setCursor(tz::handPointer());
        square->setFocusPolicy(Qt::StrongFocus);   // Tab to a square, Space or Enter marks it
        square->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted gray; }"));
    }
    // The handler gets the index of the square that was clicked, which is the same index
    // Game::play takes.
    squares_.on(&ClickLabel::clicked, this, [this](int p) { squareClicked(p); });
    for (int i = 0; i < 8; ++i) {
        const QLine l = winLine(i);
        // The win lines are indexed like checkWin's lines, so outcome.winLine selects the right
        // one; all start hidden.
        winLines_[i] = new LineControl(this, arrayName(QStringLiteral("linWin"), i), l.x1(), l.y1(), l.x2(), l.y2(),
                                       vbColor(0x00FF0000), 2);
        winLines_[i]->hide();
    }

    // The side panels start 840 to the right of the board, at x = 11280.
    const int side = kBoardLeft + kBoard + 840;
    QGroupBox* scores = addFrame(this, QStringLiteral("FraScoreBoard"), QStringLiteral("Score Board"),
                                 QRect(side, kBoardTop, 3600, 1800));
    scores->setFont(makeFont({"Arial", 12, true}));
    scoreLabel(scores, "Label3", QStringLiteral("X"), 600);
    scoreLabel(scores, "Label4", QStringLiteral("-"), 1500);
    scoreLabel(scores, "Label5", QStringLiteral("O"), 2400);
    xScore_ = scoreLabel(scores, "lblXScore", QStringLiteral("0"), 600);
    // The colon separator is also moved down to the score row, between the two values.
    scoreLabel(scores, "Label7", QStringLiteral(":"), 1500)->move(twips(1500), twips(1080));
    oScore_ = scoreLabel(scores, "lblOScore", QStringLiteral("0"), 2400);
    xScore_->move(twips(600), twips(1080));
    oScore_->move(twips(2400), twips(1080));
    setTextColor(xScore_, Qt::red);
    setTextColor(oScore_, Qt::red);

    QGroupBox* first = addFrame(this, QStringLiteral("fraPlayFirst"), QStringLiteral("First to Play"),
                                QRect(side, kBoardTop + 2040, 3600, 1320));
    first->setFont(makeFont({"Arial", 12, true}));
    xFirst_ = addOptionButton(first, QStringLiteral("optXPlayer"), QStringLiteral("X - Player 1"),
                              QRect(240, 360, 3120, 360));
    // X is checked here, which matches the Game's default starting letter 'X'.
    xFirst_->setChecked(true);
    oFirst_ = addOptionButton(first, QStringLiteral("optOPlayer"), QStringLiteral("O - Player 2"),
                              QRect(240, 780, 3120, 360));
    // A click is passed to chooseFirst, which may refuse it. The radio button keeps its new state
    // either way, and initPlayGround reads that state for the next game.
    connect(xFirst_, &QRadioButton::clicked, this, [this] { firstPlayerClicked(false); });
    connect(oFirst_, &QRadioButton::clicked, this, [this] { firstPlayerClicked(true); });

    const QFont buttonFont = makeFont({"Arial", 12, true});
    newGame_ = addButton(this, QStringLiteral("cmdNewGame"), QStringLiteral("Start a New Game"),
                         QRect(side, kBoardTop + 3600, 3600, 600));
    QPushButton* reset = addButton(this, QStringLiteral("cmdResetScore"), QStringLiteral("Reset the Score Board"),
                                   QRect(side, kBoardTop + 4320, 3600, 600));
    QPushButton* back = addButton(this, QStringLiteral("Command1"), QStringLiteral("<< Go Back"),
                                  QRect(side, kBoardTop + 5040, 3600, 600));
    for (QPushButton* b : {newGame_, reset, back}) b->setFont(buttonFont);
    connect(newGame_, &QPushButton::clicked, this, &TicTacToeForm::newGame);
    connect(reset, &QPushButton::clicked, this, &TicTacToeForm::resetScore);
    connect(back, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(back);
    // previewKey below relies on this key preview to see keys before the focused control does.
    setKeyPreview(true);

    addLabel(this, QStringLiteral("Label10"), QStringLiteral("\u00A9 2009"),
             QRect(kBoardLeft, kBoardTop + kBoard + 480, 840, 360));
    ClickLabel* owner = addClickLabel(this, QStringLiteral("Label11"), QStringLiteral("Talvane Zuvazeza"),
                                      QRect(kBoardLeft + 840, kBoardTop + kBoard + 480, 3600, 360));
    owner->setFont(makeFont({"Arial", 9.75, false, true}));
    setTextColor(owner, Qt::blue);
    owner->setCursor(tz::handPointer());
    connect(owner, &ClickLabel::clicked, this, [] {
        msgBox(QStringLiteral("mail@talvanezuvazeza.example"), Buttons::OK, Icon::None, QStringLiteral("E-Mail"));
    });
}

void TicTacToeForm::load()
{
    // The scores are zeroed on every load, not only when the window is built.
    greeting_->load();
    game_.resetScores();
    showScores();
    initPlayGround();
}

bool TicTacToeForm::previewKey(QKeyEvent* event)
{
    // indexOf gives -1 when focus is not on one of the nine squares, and keys then pass through.
    const int square = squares_.indexOf(focusWidget());
    // Any modifier other than the keypad flag lets the key through, so keypad Enter and the keypad
    // arrows still work.
    if (square < 0 || (event->modifiers() & ~Qt::KeypadModifier)) return false;
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        squareClicked(square);
        return true;
    }
    const int to = neighbourSquare(square, key);
    if (to < 0) return false;
    // Arrow keys only move the focus; returning true consumes them even at an edge, where the
    // focus stays on the same square.
    squares_[to]->setFocus(Qt::OtherFocusReason);
    return true;
}

void TicTacToeForm::initPlayGround()
{
    // The first player comes from the radio buttons at each new game, including after a finished
    // game.
    game_.init(oFirst_->isChecked());
    for (ClickLabel* square : squares_) square->clear();
    for (LineControl* line : winLines_) line->hide();
    // The New Game button stays hidden until the first click on a square.
    newGame_->hide();
}

void TicTacToeForm::showScores()
{
    xScore_->setText(QString::number(game_.xScore()));
    oScore_->setText(QString::number(game_.oScore()));
}

void TicTacToeForm::squareClicked(int square)
{
    const tictactoe::Outcome outcome = game_.play(square);
    // The button appears after any click, even one that play refused.
    newGame_->show();
    // The label is set from the game's mark, so a refused click on a taken square leaves its
    // letter unchanged.
    squares_[square]->setText(game_.mark(square).isNull() ? QString() : QString(game_.mark(square)));
    if (outcome.winLine >= 0) {
        winLines_[outcome.winLine]->show();
        // Raising the line draws it above the square labels it crosses.
        winLines_[outcome.winLine]->raise();
        showScores();
    }
    // The mark and win line are already on screen when the message is told, and the board is
    // cleared only after the message.
    if (outcome.message) tell(*outcome.message);
    if (outcome.gameOver) initPlayGround();
}

void TicTacToeForm::firstPlayerClicked(bool oStarts)
{
    if (const std::optional<Message> refusal = game_.chooseFirst(oStarts)) tell(*refusal);
}

void TicTacToeForm::newGame()
{
    // The game is restarted only when the answer is Yes; any other answer keeps the current game.
    if (msgBox(QStringLiteral("Do you want to end the current game?"), Buttons::YesNo, Icon::None,
               QStringLiteral("Start a New Game?")) == Answer::Yes)
        initPlayGround();
}

void TicTacToeForm::resetScore()
{
    if (msgBox(QStringLiteral("Do you want to reset the score?"), Buttons::YesNo, Icon::None,
               QStringLiteral("Reset the Scoreboard?")) != Answer::Yes)
        return;
    // The scores are cleared only in the Game; showScores copies the zeros onto the labels.
    game_.resetScores();
    showScores();
}

TZ_REGISTER_FORM("tictactoe", TicTacToeForm, "Game", true)

}   // namespace tz
