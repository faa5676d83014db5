#pragma once
#include "common/Form.h"
#include "quiz/QuizRules.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tz {

class Timer;

// `Quiz1` to `Quiz30`: one question of the bank with its countdown and time limit.
// The only ways out are Proceed, Quit and the time limit; each stops both timers.
class QuestionForm : public Form {
    Q_OBJECT
public:
    explicit QuestionForm(int number);
    void unload() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool previewKey(QKeyEvent* event) override;

private:
    void countDown();
    void timeUp();
    void proceed();
    void quit();
    void stopTimers();
    void leave(quiz::Ending ending);
    int chosenOption() const;

    const quiz::Question& question_;
    QLabel* countdown_ = nullptr;
    QLabel* unit_ = nullptr;
    QList<QRadioButton*> options_;
    QLineEdit* answer_ = nullptr;
    QString answerBefore_;
    Timer* limit_ = nullptr;
    Timer* ticker_ = nullptr;
    bool asking_ = false;   // the quit question is open
    bool timedOutMeanwhile_ = false;
    bool leaving_ = false;
};

}   // namespace tz
