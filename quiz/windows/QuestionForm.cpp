#include "quiz/windows/QuestionForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/Forms.h"
#include "common/Timer.h"
#include "common/Units.h"
#include "quiz/windows/QuizLock.h"
#include "quiz/windows/QuizPicture.h"

namespace tz {
using namespace quiz;

namespace {
// Left column for texts and answers; the picture takes the right part.
constexpr int kLeft = 600;
constexpr int kTextWidth = 11400;
constexpr int kWideText = 18600;
}   // namespace

QuestionForm::QuestionForm(int number) : question_(quiz::question(number))
{
    const Question& q = question_;
    const QString n = QString::number(q.number);
    setWindowTitle(QStringLiteral("Question ") + n + QStringLiteral(" --- QUIZ"));
    // No control box: the buttons and the time limit are the only ways out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStartMaximized(true);
    setBackground(vbColor(0x00FFFFFF));

    QLabel* heading =
        addLabel(this, QStringLiteral("Label1"), QStringLiteral("Question ") + n, QRect(kLeft, 240, 3600, 600));
    heading->setFont(makeFont({"Arial", 20.25, true, true}));
    setTextColor(heading, vbColor(0x00800000));
    setFillColor(heading, vbColor(0x00FFC0FF));
    heading->setAlignment(Qt::AlignCenter);
    if (!q.extraHeading.isEmpty()) {
        QLabel* extra = addLabel(this, QStringLiteral("Label9"), q.extraHeading, QRect(4560, 240, 6000, 600));
        extra->setFont(makeFont({"Arial", 20.25, true}));
        setTextColor(extra, vbColor(0x000000C0));
    }
    QLabel* score = addLabel(this, QStringLiteral("Label8"),
                             QStringLiteral("Score : ") + QString::number(scoreOn(q)) + QStringLiteral(" / 30"),
                             QRect(14400, 240, 4800, 480));
    score->setFont(makeFont({"Arial", 15.75, true}));
    setTextColor(score, vbColor(0x00008000));

    addLabel(this, QStringLiteral("Label7"), QStringLiteral("Time Left:"), QRect(14400, 720, 1800, 480))
        ->setFont(makeFont({"Arial", 15.75, true}));
    countdown_ = addLabel(this, q.number == 9 ? QStringLiteral("Label2") : QStringLiteral("Label5"),
                          QString::number(q.seconds), QRect(16260, 720, 900, 480));
    countdown_->setFont(makeFont({"Arial", 15.75, true}));
    countdown_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(countdown_, vbColor(0x000000FF));
    unit_ = addLabel(this, QStringLiteral("Label6"), QStringLiteral("seconds"), QRect(17280, 720, 1800, 480));
    unit_->setFont(makeFont({"Arial", 15.75, true}));

    const bool pictured = q.picture != Picture::None;
    const int textWidth = pictured ? kTextWidth : kWideText;
    QLabel* text = addLabel(this, QStringLiteral("Label3"), q.text, QRect(kLeft, 1200, textWidth, 2400));
    text->setFont(makeFont({"Arial", 15.75, true}));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextFormat(Qt::PlainText);
    // Answers follow the question however many lines it takes.
    text->setFixedHeight(text->heightForWidth(text->width()));
    int y = std::max(2400, (text->geometry().bottom() + 1) * 15 + 360);
    if (!q.secondText.isEmpty()) {
        QLabel* second = addLabel(this, QStringLiteral("Label4"), q.secondText, QRect(kLeft, y, textWidth, 960));
        second->setFont(makeFont({"Arial", 14.25, true}));
        second->setWordWrap(true);
        second->setTextFormat(Qt::PlainText);
        setTextColor(second, vbColor(0x00800080));
        y += 1080;
    }

    if (q.kind == Kind::Choice) {
        for (int i = 0; i < q.options.size(); ++i) {
            // Question 23 has no Option3: its third place holds Option5.
            const int index = q.number == 23 && i == 2 ? 5 : i + 1;
            QRadioButton* option =
                addOptionButton(this, QStringLiteral("Option") + QString::number(index), q.options.at(i),
                                QRect(kLeft + 240, y + i * 660, textWidth - 240, 540));
            option->setFont(makeFont({"Arial", 14.25}));
            options_ << option;
        }
    } else {
        answer_ =
            addTextBox(this, QStringLiteral("Text1"), QRect(kLeft + 240, y, std::min(textWidth - 240, 10800), 540));
        answer_->setFont(makeFont({"Arial", 14.25, true}));
        // Typing replaces the prompt: the answer is there from the first key.
        selectAllOnFocus(answer_);
        // Text set by code stands whole; the limit applies to what is typed or pasted.
        answer_->setText(q.prompt);
        answerBefore_ = q.prompt;
        // The text as it now stands: a signal may carry a text already cut back.
        connect(answer_, &QLineEdit::textChanged, this, [this] { answerBefore_ = answer_->text(); });
        connect(answer_, &QLineEdit::textEdited, this, [this](const QString& edited) {
            const LimitedEdit fit = limitEdit(answerBefore_, edited, question_.maxLength);
            if (fit.text == edited) return;
            answer_->setText(fit.text);
            answer_->setCursorPosition(fit.cursor);
        });
    }

    if (pictured) addQuizPictures(this, q.picture, QRect(12600, 1800, 7200, 6480));

    QPushButton* proceed =
        addButton(this, QStringLiteral("Command1"),
                  q.number == kQuestionCount ? QStringLiteral("Finish the Quiz!") : QStringLiteral("Proceed >>>"),
                  QRect(kLeft + 240, 8520, 3600, 720));
    QPushButton* quitButton = addButton(this, QStringLiteral("Command2"),
                                        q.number <= 24 ? QStringLiteral("<< Quit Quiz") : QStringLiteral("I Give Up!"),
                                        QRect(kLeft + 4200, 8520, 3000, 720));
    for (QPushButton* b : {proceed, quitButton}) b->setFont(makeFont({"Arial", 12, true}));
    if (q.number == 1) proceed->setToolTip(QStringLiteral("29 questions to go !"));
    setDefaultButton(proceed);
    connect(proceed, &QPushButton::clicked, this, &QuestionForm::proceed);
    connect(quitButton, &QPushButton::clicked, this, &QuestionForm::quit);
    // From the first key typing answers, or the arrows choose and Enter answers; the
    // focus starts by the question, not down at the buttons.
    if (answer_)
        answer_->setFocus(Qt::OtherFocusReason);
    else
        options_.first()->setFocus(Qt::OtherFocusReason);
    setKeyPreview(!options_.isEmpty());

    limit_ = new Timer(this, QStringLiteral("Timer1"), q.seconds * 1000);
    ticker_ = new Timer(this, QStringLiteral("Timer2"), 1000);
    connect(limit_, &Timer::tick, this, &QuestionForm::timeUp);
    connect(ticker_, &Timer::tick, this, &QuestionForm::countDown);
}

bool QuestionForm::previewKey(QKeyEvent* event)
{
    // Up and Down choose wherever the focus is: the first Down, from the first option or
    // from Proceed, chooses the first option.
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    moveChoice(options_, key == Qt::Key_Down ? 1 : -1);
    return true;
}

void QuestionForm::countDown()
{
    const CountdownStep step = nextCountdown(countdown_->text());
    countdown_->setText(step.text);
    if (!step.last) return;
    unit_->setText(QStringLiteral("second"));
    ticker_->setEnabled(false);
}

void QuestionForm::timeUp()
{
    // The time may run out while the quit question is open; it counts once that closes.
    if (asking_) {
        timedOutMeanwhile_ = true;
        limit_->setEnabled(false);
        return;
    }
    if (leaving_) return;
    // Stopped before the message, so no tick arrives while it is open.
    stopTimers();
    tell(timeOutMessage(question_));
    leave(Ending::TimeOut);
}

int QuestionForm::chosenOption() const
{
    for (int i = 0; i < options_.size(); ++i)
        if (options_.at(i)->isChecked()) return i;
    return -1;
}

void QuestionForm::proceed()
{
    if (leaving_) return;
    bool right = false;
    if (question_.kind == Kind::Choice) {
        const int chosen = chosenOption();
        if (chosen < 0) return;
        right = isRightChoice(question_, chosen);
    } else {
        right = isRightText(question_, answer_->text());
    }
    stopTimers();
    if (!right) tell(wrongAnswerMessage(question_));
    leave(right ? Ending::Right : Ending::Wrong);
}

void QuestionForm::quit()
{
    if (leaving_ || asking_) return;
    asking_ = true;
    const Answer answer = tell(quitMessage(question_));
    asking_ = false;
    if (answer == Answer::Yes || answer == Answer::OK) {
        stopTimers();
        leave(Ending::Quit);
        return;
    }
    if (timedOutMeanwhile_) {
        timedOutMeanwhile_ = false;
        timeUp();
    }
}

void QuestionForm::stopTimers()
{
    limit_->setEnabled(false);
    ticker_->setEnabled(false);
}

void QuestionForm::leave(Ending ending)
{
    if (leaving_) return;
    leaving_ = true;
    const Exit exit = exitFor(question_, ending);
    if (ending == Ending::Right && question_.number == kQuestionCount) tell(geniusMessage());
    const QString self = formName();
    if (exit.window == QLatin1String("Login"))
        returnToMainPage(exit.lock);
    else
        Forms::show(exit.window);
    Forms::unload(self);
}

void QuestionForm::unload() { stopTimers(); }

void QuestionForm::closeEvent(QCloseEvent* event) { event->ignore(); }

namespace {
// One window kind per question, all of this class.
const bool registered = [] {
    for (int n = 1; n <= kQuestionCount; ++n)
        Forms::add(
            questionWindow(n), [n] { return static_cast<Form*>(new QuestionForm(n)); }, NavRow{});
    return true;
}();
}   // namespace

}   // namespace tz
