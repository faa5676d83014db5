/*
 * The maze window: it lays out the picture, a tilt scroll bar and a status line, picks a maze on a
 * background thread, draws it one piece per timer tick and turns key presses into play. A resize,
 * New or a style change reaches handleResize, which asks for a new seed and calls requestRedraw;
 * that sets stage Prepare and starts the timer. The first tick hands the search to chooseMaze,
 * mazeChosen starts the game and re-arms the timer, prepare builds the image, View and Drawing,
 * the Drawing runs to Complete, and complete draws the trail and enables Solve and Clear. A shared
 * abandon flag makes a superseded search end early.
 */
#include "games/maze/windows/MazeForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QtConcurrent/QtConcurrentRun>
#include <limits>

#include "common/BackgroundWork.h"
#include "common/ClassicControls.h"
#include "common/Clock.h"
#include "common/Controls.h"
#include "common/MenuBar.h"
#include "common/Sound.h"
#include "common/Timer.h"
#include "common/Units.h"
#include "games/maze/windows/ImageSink.h"

namespace tz {

using namespace maze;

namespace {

const QString kTooSmall = QStringLiteral("This window is too small!");
const QString kSquareHint = QStringLiteral("Use the arrow keys to solve.");
const QString kHexagonHint = QStringLiteral("Use Home, Up Arrow, PgUp, End, Down Arrow, and PgDn to solve.");
const QString kCongratulations = QStringLiteral("Congratulations!");

// The old key codes of the key table, keypad digits included.
int keyCode(const QKeyEvent* event)
{
    const int key = event->key();
    // Keypad digits become 96 + digit, so keypad 8 gives 104, the table's up; unlisted keys give
    // 0, which the table does not hold.
    if ((event->modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

}   // namespace

// The client area the picture is drawn on; it only shows the picture.
class MazeForm::Canvas : public QWidget {
public:
    Canvas(QWidget* parent, const QImage& image) : QWidget(parent), image_(image)
    {
        // paintEvent fills its whole rectangle, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::white);
        // The picture holds device pixels, so that it stays sharp on a scaled screen.
        const double ratio = devicePixelRatioF();
        // An image 1600 pixels wide at ratio 2 covers 800 logical pixels.
        p.drawImage(QRectF(0, 0, image_.width() / ratio, image_.height() / ratio), image_);
    }

private:
    // The form's own image member, which prepare replaces by assignment, so this reference always
    // shows the current picture.
    const QImage& image_;
};

MazeForm::MazeForm()
{
    setObjectName(QStringLiteral("frm3DMaze"));
    setWindowTitle(QStringLiteral("Dave 'V' Ozure!"));
    setBackground(Qt::white);
    setSizableTwipSize(10425, 6585);
    setPlacesControlsItself();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setMinimumSize(1, 1);
    setKeyPreview(true);

    canvas_ = new Canvas(this, image_);
    tiltBar_ = addScrollBar(this, QStringLiteral("VScroll1"), Qt::Vertical, QRect(), {30, 60, 45, 1, 5});
    // Without focus the bar never takes arrow keys.
    tiltBar_->setFocusPolicy(Qt::NoFocus);
    connect(tiltBar_, &ScrollBar::change, this, [this](int value) {
        // A bar value v gives a tilt of 90 − v degrees, e.g. 45 gives 45.
        tilt_ = 90 - value;
        requestRedraw();
    });

    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("Text1"));
    status_->setReadOnly(true);
    status_->setFrame(false);
    status_->setFocusPolicy(Qt::NoFocus);
    QFont bold = status_->font();
    bold.setBold(true);
    status_->setFont(bold);
    QPalette pal = status_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    status_->setPalette(pal);

    // The timer starts disabled; each firing draws one piece of the picture.
    timer_ = new Timer(this, QStringLiteral("Timer1"), 55, false);
    connect(timer_, &Timer::tick, this, &MazeForm::tick);

    buildMenu();
}

// Flags any running search so that its clock runs out, and drops its watcher.
MazeForm::~MazeForm() { abandonChoice(); }

void MazeForm::buildMenu()
{
    menu_ = addMenuBar(this);
    QMenu* action = addMenu(menu_, QStringLiteral("mnuAction"), QStringLiteral("&Action"));
    const auto item = [](QMenu* menu, const char* name, int index, const char* text, QKeyCombination key,
                         std::function<void()> slot) {
        return addMenuItem(menu, arrayName(QString::fromLatin1(name), index), QString::fromLatin1(text),
                           std::move(slot), QKeySequence(key));
    };
    item(action, "mnuActionItem", 0, "&New", Qt::CTRL | Qt::Key_N, [this] {
        // New starts without the solution shown; newMaze then forces a fresh layout and seed.
        game_.solutionShown = false;
        newMaze();
    });
    solve_ = item(action, "mnuActionItem", 1, "&Solve", Qt::CTRL | Qt::Key_S, [this] { solve(); });
    clear_ = item(action, "mnuActionItem", 2, "&Clear", Qt::CTRL | Qt::Key_C, [this] { clearTrail(); });
    action->addSeparator()->setObjectName(arrayName(QStringLiteral("mnuActionItem"), 3));
    item(action, "mnuActionItem", 4, "E&xit", Qt::CTRL | Qt::Key_E, [this] { goBack(); });
    // Solve and Clear wait until complete() enables them at the end of a drawing.
    solve_->setEnabled(false);
    clear_->setEnabled(false);

    QMenu* style = addMenu(menu_, QStringLiteral("mnuStyle"), QStringLiteral("&Style"));
    styleItems_[0] = item(style, "mnuStyleItem", 0, "&Hexagonal rooms", Qt::CTRL | Qt::Key_H,
                          [this] { chooseStyle(Style::Hexagonal); });
    styleItems_[1] =
        item(style, "mnuStyleItem", 1, "&Square rooms", Qt::CTRL | Qt::Key_Q, [this] { chooseStyle(Style::Square); });
    // chooseStyle keeps the two style items exclusive by hand.
    for (QAction* a : styleItems_) a->setCheckable(true);
    styleItems_[1]->setChecked(true);
}

void MazeForm::unload()
{
    // Closing comes first so requestRedraw ignores later requests; the drawing goes before the
    // view it refers to.
    stage_ = Closing;
    timer_->setEnabled(false);
    abandonChoice();
    drawing_.reset();
    view_.reset();
    game_.release();
    image_ = QImage();
    Form::unload();
}

int MazeForm::finishDrawing()
{
    int ticks = 0;
    // Runs the timer's ticks at once, waiting for any maze search before each, until the picture
    // is complete or the timer stops; returns the number of ticks.
    for (waitForMaze(); timer_->isEnabled() && stage_ < Complete; waitForMaze()) {
        timer_->fire();
        ++ticks;
    }
    return ticks;
}

// Handles events, blocking for more, until mazeChosen or abandonChoice clears choosing_.
void MazeForm::waitForMaze()
{
    while (choosing_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QRect MazeForm::drawingArea() const
{
    const int top = menu_->sizeHint().height();
    const int statusHeight = status_->sizeHint().height();
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // In logical pixels: below the menu, above the status line, left of the scroll bar.
    return {0, top, width() - barWidth, height() - top - statusHeight};
}

void MazeForm::clearPicture()
{
    image_.fill(Qt::white);
    canvas_->update();
}

void MazeForm::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    menu_->setFixedSize(width(), menu_->sizeHint().height());
    menu_->move(0, 0);
    // A size already laid out, or a minimised window, needs no new layout; newMaze clears laidOut_
    // to force one.
    if (size() == laidOut_ || isMinimized()) return;
    handleResize();
}

void MazeForm::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Minimising stops the drawing, and the first state change after it redraws the same maze.
    if (isMinimized() || wasMinimised_) handleResize();
}

void MazeForm::handleResize()
{
    auto stop = [this] {
        clearPicture();
        stage_ = Complete;
        running_ = false;
        timer_->setEnabled(false);
    };
    if (isMinimized()) {
        wasMinimised_ = true;
        stop();
        return;
    }
    laidOut_ = size();
    const QRect area = drawingArea();
    const int clientHeight = height() - area.top();
    const int statusHeight = status_->sizeHint().height();
    status_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    tiltBar_->setGeometry(area.right() + 1, area.top(), width() - area.width(), std::max(0, area.height()));
    canvas_->setGeometry(area);
    // A window without room for a drawing also has none for play.
    tooSmall_ = 3 * statusHeight > clientHeight || area.width() < 2 || area.height() < 2;
    if (tooSmall_) {
        stop();
        status_->setText(kTooSmall);
        return;
    }
    viewChanged_ = true;
    stage_ = Prepare;
    // A restore after minimising keeps maze and seed; any other layout abandons the search and
    // asks for a new maze, seeded from seconds since midnight to seven significant digits.
    if (!wasMinimised_) {
        abandonChoice();
        newMaze_ = true;
        game_.solved = false;
        game_.solutionShown = false;
        seedText_ = QString::number(double(secondsSinceMidnight()), 'g', 7).toStdString();
    }
    wasMinimised_ = false;
    requestRedraw();
}

void MazeForm::requestRedraw()
{
    if (tooSmall_ || stage_ == Closing || isMinimized()) return;
    solve_->setEnabled(false);
    clear_->setEnabled(false);
    viewChanged_ = true;
    stage_ = Prepare;
    // While a maze is chosen the timer rests; the maze's arrival starts it again.
    if (!running_ || (newMaze_ && !choosing_)) {
        running_ = true;
        timer_->setEnabled(true);
    }
}

void MazeForm::tick()
{
    // One piece per tick: the timer is re-armed only while pieces are left.
    timer_->setEnabled(false);
    if (stage_ >= Complete) return;
    if (stage_ == Prepare && newMaze_) {
        // chooseMaze leaves the timer off; mazeChosen re-arms it with the stage still Prepare, and
        // the next tick prepares.
        chooseMaze();
        return;
    }
    if (stage_ == Prepare) {
        prepare();
    } else {
        // Lines are two screen pixels wide, counted in the image's device pixels.
        ImageSink sink(image_, 2 * devicePixelRatioF());
        stage_ = drawing_->tick(stage_, sink);
    }
    if (stage_ == Complete) complete();
    if (stage_ < Complete) timer_->setEnabled(true);
    canvas_->update();
}

void MazeForm::chooseMaze()
{
    status_->clear();
    const QRect area = drawingArea();
    // Logical pixels times 15 are twips at 96 dots per inch: 800 pixels give 12000 twips.
    const Layout layout = Layout::of(style_, roomCounts(style_, area.width() * 15.0, area.height() * 15.0));
    abandonChoice();
    // A fresh flag per search, after the previous search's flag was set.
    abandon_ = std::make_shared<std::atomic<bool>>(false);
    // An abandoned choice sees its time run out at once.
    Seconds clock = [abandon = abandon_, clock = choiceClock_] {
        // Once abandoned the clock reads infinity, so choose stops after the one maze it always
        // builds; otherwise it reads choiceClock_.
        return abandon->load() ? std::numeric_limits<double>::infinity() : clock();
    };
    choosing_ = new QFutureWatcher<Chosen>(this);
    // The watcher is captured so that mazeChosen can tell a superseded search.
    connect(choosing_, &QFutureWatcherBase::finished, this, [this, watcher = choosing_] { mazeChosen(watcher); });
    choosing_->setFuture(QtConcurrent::run(&tz::backgroundPool(), [layout, seed = seedText_, clock = std::move(clock)] {
        return Chosen{layout, choose(layout, seed, 0.25, clock)};
    }));
}

void MazeForm::abandonChoice()
{
    if (abandon_) abandon_->store(true);
    // A stale watcher is deleted later; if its finished signal still arrives, mazeChosen finds it
    // no longer current and returns.
    if (choosing_) choosing_->deleteLater();
    choosing_ = nullptr;
}

void MazeForm::mazeChosen(QFutureWatcher<Chosen>* watcher)
{
    // Every watcher is deleted, current or not.
    watcher->deleteLater();
    if (watcher != choosing_) return;   // a newer maze was asked for meanwhile
    choosing_ = nullptr;
    Chosen chosen = watcher->result();
    // The layout comes back with its grid, so the two always match.
    game_.start(chosen.layout, std::move(chosen.choice.grid));
    newMaze_ = false;
    // Only while the drawing waits in Prepare; otherwise a later redraw request restarts the
    // timer.
    if (stage_ == Prepare) timer_->setEnabled(true);
}

void MazeForm::prepare()
{
    status_->clear();
    const QRect area = drawingArea();
    // requestRedraw sets viewChanged_, so every redraw rebuilds View and Drawing with the current
    // tilt.
    if (viewChanged_ || !drawing_) {
        const QSize pixels = area.size() * devicePixelRatioF();
        // The image holds device pixels; it is reallocated only when its size changes, and cleared
        // every time.
        if (image_.size() != pixels) image_ = QImage(pixels, QImage::Format_RGB32);
        image_.fill(Qt::white);
        view_ = std::make_unique<View>(game_.layout(), pixels.width(), pixels.height(), tilt_);
        drawing_ = std::make_unique<Drawing>(game_.layout(), game_.maze(), *view_);
        viewChanged_ = false;
    }
    stage_ = Setup;
}

void MazeForm::complete()
{
    running_ = false;
    drawLines(game_.trailLines());
    if (game_.solutionShown) {
        // A shown solution takes the status line's place of the hint or congratulations.
        drawLines(game_.solutionLines());
        status_->clear();
    } else if (game_.solved) {
        status_->setText(kCongratulations);
    } else {
        status_->setText(style_ == Style::Square ? kSquareHint : kHexagonHint);
    }
    solve_->setEnabled(true);
    clear_->setEnabled(true);
}

void MazeForm::drawLines(const std::vector<Line>& lines)
{
    // Nothing to draw on before the first prepare or after unload.
    if (!view_ || image_.isNull()) return;
    ImageSink sink(image_, 2 * devicePixelRatioF());
    maze::drawLines(lines, *view_, sink);
    canvas_->update();
}

void MazeForm::newMaze()
{
    // An empty laidOut_ and a cleared minimise flag make handleResize treat this as a new layout,
    // with a new seed and maze.
    laidOut_ = QSize();
    wasMinimised_ = false;
    handleResize();
}

void MazeForm::solve()
{
    game_.solutionShown = true;
    status_->clear();
    // While drawing, the flag alone suffices: complete() draws the solution at the end.
    if (stage_ == Complete) drawLines(game_.solutionLines());
}

void MazeForm::clearTrail()
{
    game_.restart();
    // A full redraw is needed to erase lines already painted into the image.
    requestRedraw();
}

void MazeForm::chooseStyle(Style style)
{
    // A checkable item toggles when chosen, so the chosen one is checked again even when the style
    // stays.
    styleItems_[int(style)]->setChecked(true);
    if (style == style_) return;
    styleItems_[1 - int(style)]->setChecked(false);
    style_ = style;
    game_.solutionShown = false;
    newMaze();
}

bool MazeForm::previewKey(QKeyEvent* event)
{
    const int code = keyCode(event);
    // Keys outside the table pass on; every table key is taken, even while play is not possible,
    // e.g. during drawing or after the walk has gone out.
    if (directionForKey(style_, code) == kNoKey) return false;
    if (stage_ != Complete || tooSmall_ || game_.solutionShown || game_.solved) return true;
    const Game::Move move = game_.press(code);
    switch (move.outcome) {
    case Game::Outcome::Ignored: break;
    case Game::Outcome::Beep:
        // Beeps are counted as well as sounded.
        ++beeps_;
        beep();
        break;
    default:
        drawLines({move.line});
        // press has set solved, so later keys are taken without moving.
        if (move.outcome == Game::Outcome::Out) status_->setText(kCongratulations);
        break;
    }
    return true;
}

TZ_REGISTER_FORM("frm3DMaze", MazeForm, "Game", true)

}   // namespace tz
