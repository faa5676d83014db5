#pragma once
#include <QFutureWatcher>
#include <QImage>
#include <atomic>
#include <memory>
#include <string>

#include "common/Form.h"
#include "games/maze/Scene.h"

class QAction;
class QLineEdit;
class QMenuBar;

namespace tz {

class ScrollBar;
class Timer;

// `frm3DMaze`: a maze fitted to the window, drawn in perspective piece by piece and
// walked with the keyboard. The quarter of a second spent choosing each new maze runs
// on another thread; the drawing goes on when the maze arrives.
class MazeForm : public Form {
    Q_OBJECT
public:
    MazeForm();
    ~MazeForm() override;
    void unload() override;

    // For tests and the gallery: the state of play and of the drawing.
    const maze::Game& game() const { return game_; }
    int stage() const { return stage_; }
    int beeps() const { return beeps_; }
    const QImage& picture() const { return image_; }
    // Ticks the drawing until it is complete, waiting for the maze being chosen;
    // returns the number of ticks.
    Q_INVOKABLE int finishDrawing();
    bool choosingMaze() const { return choosing_ != nullptr; }
    void waitForMaze();
    // For tests: the clock that times the choice of maze.
    void setChoiceClock(maze::Seconds clock) { choiceClock_ = std::move(clock); }

protected:
    bool previewKey(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Canvas;

    void buildMenu();
    void handleResize();
    void requestRedraw();
    void tick();
    void chooseMaze();
    void abandonChoice();
    struct Chosen;
    void mazeChosen(QFutureWatcher<Chosen>* watcher);
    void prepare();
    void complete();
    void drawLines(const std::vector<maze::Line>& lines);
    void newMaze();
    void solve();
    void clearTrail();
    void chooseStyle(maze::Style style);
    QRect drawingArea() const;
    void clearPicture();

    QMenuBar* menu_ = nullptr;
    QAction* solve_ = nullptr;
    QAction* clear_ = nullptr;
    QAction* styleItems_[2] = {};
    Canvas* canvas_ = nullptr;
    ScrollBar* tiltBar_ = nullptr;
    QLineEdit* status_ = nullptr;
    Timer* timer_ = nullptr;

    maze::Style style_ = maze::Style::Square;
    maze::Game game_;
    std::unique_ptr<maze::View> view_;
    std::unique_ptr<maze::Drawing> drawing_;
    QImage image_;
    QSize laidOut_;
    std::string seedText_;
    double tilt_ = 45;
    int stage_ = maze::Complete;
    int beeps_ = 0;
    bool newMaze_ = false;
    bool viewChanged_ = false;
    bool running_ = false;
    bool wasMinimised_ = false;
    bool tooSmall_ = false;

    // The maze being chosen, and how to tell it to stop.
    struct Chosen {
        maze::Layout layout;
        maze::Choice choice;
    };
    QFutureWatcher<Chosen>* choosing_ = nullptr;
    std::shared_ptr<std::atomic<bool>> abandon_;
    maze::Seconds choiceClock_ = maze::monotonicSeconds;
};

}   // namespace tz
