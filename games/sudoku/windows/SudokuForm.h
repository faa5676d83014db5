#pragma once
// `Sudoku`: the board of 81 boxes over the rules in games/sudoku. A typed digit goes
// to SudokuRules::findClash; the pauses of laying out, solving and flashing are timer
// steps, during which the window refuses input but keeps painting.
#include "common/ControlArray.h"
#include "common/Form.h"
#include "games/sudoku/SudokuRules.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tz {

class GreetingHeader;
class Timer;

class SudokuForm : public Form {
    Q_OBJECT
public:
    SudokuForm();
    void load() override;

    bool isBusy() const { return fill_ != Fill::None || flashing_; }
    // Runs a laying-out or solving fill to its end at once (the gallery's picture).
    Q_INVOKABLE void finishDrawing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Fill { None, LayOut, Solve };

    void newGame();
    void fillStep();
    void finishFill();
    void boxChanged(int cell);
    void endFlash();
    void submit();
    void giveUp();
    void quit();
    void clockTick();
    sudoku::Board boardTexts() const;
    void setBusy(bool on);

    GreetingHeader* greeting_ = nullptr;
    ControlArray<QLineEdit> boxes_{QStringLiteral("Box")};
    QLabel* clockLabel_ = nullptr;
    Timer* clock_ = nullptr;
    Timer* fillTimer_ = nullptr;
    Timer* flashTimer_ = nullptr;

    int puzzle_ = 1;
    int seconds_ = 0;
    bool solvedBySystem_ = false;
    Fill fill_ = Fill::None;
    int fillCell_ = 0;
    bool pausedAtGiven_ = false;
    bool flashing_ = false;
    int flashTyped_ = -1;
    int flashFound_ = -1;
    bool blocking_ = false;
};

}   // namespace tz
