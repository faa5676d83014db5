/*
 * Drives the quiz windows through a test session: question windows named by questionWindow(n), the
 * "Login" main page, the result windows QuizR25 to QuizR30 and the certificate. Messages land in
 * the session's dialog recorder, and its waiter lets a test look at the windows while a message is
 * still open. The tests check the controls each row builds, paste limits, that both timers stop
 * when a question ends, record files and their failures, answering by keyboard, how names are
 * written, and how each way out of the certificate and the intro behaves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "common/Controls.h"
#include "common/DataFiles.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/Session.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuizRules.h"

using tz::testkit::controlText;
using tz::testkit::TestSession;
using namespace tz::quiz;

namespace {
// The time limit of each question in seconds, 1 to 30, as the question bank gives them.
constexpr int kTimeLimits[30] = {15, 20, 20, 20, 15, 20, 20, 20, 35, 25, 10, 25, 25, 15, 15,
                                 20, 15, 20, 20, 20, 60, 25, 20, 20, 60, 60, 60, 60, 40, 60};

// Reads the text of whichever kind of control the name finds.
QString text(const QString& form, const QString& control) { return controlText(TestSession::control(form, control)); }

// Takes the oldest recorded message, or an empty request when there is none.
tz::MessageRequest takeMessage(TestSession& s)
{
    if (s.dialogs.messages.empty()) return {};
    tz::MessageRequest m = s.dialogs.messages.front();
    s.dialogs.messages.pop_front();
    return m;
}
}   // namespace

TEST(QuestionWindows, EveryRowBuildsItsControls)
{
    for (const Question& q : questionBank()) {
        TestSession session;
        const QString w = questionWindow(q.number);
        ASSERT_TRUE(session.open(w)) << q.number;
        const QString n = QString::number(q.number);
        EXPECT_EQ(tz::Forms::find(w)->windowTitle(), "Question " + n + " --- QUIZ");
        // Without a close button a question ends only through its buttons or its timer.
        EXPECT_FALSE(tz::Forms::find(w)->windowFlags() & Qt::WindowCloseButtonHint) << q.number;
        EXPECT_EQ(text(w, "Label1"), "Question " + n);
        EXPECT_EQ(text(w, "Label3"), q.text);
        // The score shown counts the questions before this one.
        EXPECT_EQ(text(w, "Label8"), QString("Score : %1 / 30").arg(q.number - 1));
        const int limit = kTimeLimits[q.number - 1];
        const QString countdown = q.number == 9 ? "Label2" : "Label5";
        EXPECT_EQ(text(w, countdown), QString::number(limit)) << q.number;
        EXPECT_EQ(text(w, "Label6"), "seconds");
        // Timer1 holds the whole limit, so a 60-second question waits 60000 ms, while Timer2 ticks
        // the countdown every second.
        EXPECT_EQ(TestSession::get<tz::Timer>(w, "Timer1")->interval(), limit * 1000) << q.number;
        EXPECT_TRUE(TestSession::get<tz::Timer>(w, "Timer1")->isEnabled());
        EXPECT_EQ(TestSession::get<tz::Timer>(w, "Timer2")->interval(), 1000);
        EXPECT_EQ(text(w, "Command1"), q.number == 30 ? "Finish the Quiz!" : "Proceed >>>");
        EXPECT_EQ(text(w, "Command2"), q.number <= 24 ? "<< Quit Quiz" : "I Give Up!");
        if (q.kind == Kind::Choice) {
            const QStringList names = q.number == 23 ? QStringList{"Option1", "Option2", "Option5", "Option4"}
                                                     : QStringList{"Option1", "Option2", "Option3", "Option4"};
            for (int i = 0; i < 4; ++i) {
                auto* option = TestSession::get<QRadioButton>(w, names[i]);
                ASSERT_TRUE(option) << q.number << " " << names[i].toStdString();
                EXPECT_EQ(option->text(), q.options[i]);
                EXPECT_FALSE(option->isChecked());
            }
            EXPECT_EQ(TestSession::control(w, "Text1"), nullptr);
        } else {
            EXPECT_EQ(text(w, "Text1"), q.prompt);
        }
        // A picture stands wherever the row has one, and nowhere else.
        EXPECT_EQ(TestSession::control(w, "Image1") != nullptr, q.picture != Picture::None) << q.number;
    }
    TestSession session;
    session.open("Quiz1");
    // 30 − 1 questions remain after the first.
    EXPECT_EQ(TestSession::get<QPushButton>("Quiz1", "Command1")->toolTip(), "29 questions to go !");
    session.open("Quiz23");
    EXPECT_EQ(TestSession::control("Quiz23", "Option3"), nullptr);
    session.open("Quiz9");
    EXPECT_EQ(TestSession::control("Quiz9", "Label5"), nullptr);
    session.open("Quiz22");
    EXPECT_EQ(text("Quiz22", "Label4"), "HINT - Valentinite (Sb2O3).");
    session.open("Quiz21");
    EXPECT_NE(TestSession::control("Quiz21", "Image2"), nullptr);
}

// Question 12 keeps the whole paste, while 24 and 30 keep their limits of 4 and 2; the flood then
// answers wrong and the window closes.
TEST(QuestionWindows, TenThousandPastedCharactersAreJustAWrongAnswer)
{
    const QString flood(10000, QChar('A'));
    const struct {
        int n;
        int kept;
    } cases[] = {{12, 10000}, {24, 4}, {30, 2}};
    for (const auto& c : cases) {
        TestSession session;
        const QString w = questionWindow(c.n);
        session.open(w);
        auto* box = TestSession::get<QLineEdit>(w, "Text1");
        box->setFocus();
        // Selecting all first makes the paste replace the prompt.
        box->selectAll();
        QApplication::clipboard()->setText(flood);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), flood.left(c.kept)) << c.n;
        TestSession::get<QPushButton>(w, "Command1")->click();
        EXPECT_EQ(takeMessage(session).title, "Wrong") << c.n;
        EXPECT_FALSE(tz::Forms::isLoaded(w));
    }
}

TEST(QuestionWindows, NoTimerTickReachesAQuestionThatEnded)
{
    // Each ending: how to cause it, and the answers the boxes get.
    const struct {
        const char* what;
        int n;
        std::function<void(const QString&)> act;
    } cases[] = {
        {"right", 5,
         [](const QString& w) {
             TestSession::get<QRadioButton>(w, "Option1")->click();
             TestSession::get<QPushButton>(w, "Command1")->click();
         }},
        {"wrong", 5,
         [](const QString& w) {
             TestSession::get<QRadioButton>(w, "Option2")->click();
             TestSession::get<QPushButton>(w, "Command1")->click();
         }},
        {"time-out", 5, [](const QString& w) { TestSession::get<tz::Timer>(w, "Timer1")->fire(); }},
        {"quit", 5, [](const QString& w) { TestSession::get<QPushButton>(w, "Command2")->click(); }},
    };
    for (const auto& c : cases) {
        TestSession session;
        const QString w = questionWindow(c.n);
        session.open(w);
        // QPointer turns null when the window deletes its timers, so the later checks never reach
        // a freed timer.
        QPointer<tz::Timer> limit = TestSession::get<tz::Timer>(w, "Timer1");
        QPointer<tz::Timer> ticker = TestSession::get<tz::Timer>(w, "Timer2");
        // While the ending's message is open, both timers are already still.
        bool stillWhileAsking = true;
        // The waiter runs for one message, the one the ending raises.
        session.dialogs.waits = 1;
        session.dialogs.waiter = [&]() -> std::optional<tz::Answer> {
            if (QString(c.what) == "quit") return tz::Answer::Yes;
            // Quit is answered Yes at once; every other ending records whether both timers were
            // already off, then fires them while the message is open to try to provoke a second
            // ending.
            stillWhileAsking = !limit->isEnabled() && !ticker->isEnabled();
            limit->fire();
            ticker->fire();
            return std::nullopt;
        };
        c.act(w);
        EXPECT_TRUE(stillWhileAsking) << c.what;
        EXPECT_FALSE(tz::Forms::isLoaded(w)) << c.what;
        if (limit) {
            EXPECT_FALSE(limit->isEnabled()) << c.what;
        }
        if (ticker) {
            EXPECT_FALSE(ticker->isEnabled()) << c.what;
        }
        // Lets deferred deletions run, after which the closed window's timer is gone.
        TestSession::settle();
        EXPECT_TRUE(limit.isNull()) << c.what;
        // One message at most: the ending's own; no time-out follows it.
        int timeUps = 0;
        for (const auto& m : session.dialogs.messages) timeUps += m.title == "Time Up!";
        EXPECT_LE(timeUps, 1) << c.what;
        // Only a right answer opens the next question.
        EXPECT_EQ(c.what == QString("right"), tz::Forms::isLoaded("Quiz6")) << c.what;
    }
}

// For each result row, the main page holds the name and is hidden; the result window shows the
// row's fields, and Command2 writes the record. The waiter notes the main page's state while the
// confirmation is open: rows 25 to 28 show and lock it before the message, 29 only after it.
TEST(ResultWindows, OKRecordsTheResultAndReturnsToTheMainPageLockedOrToTheCertificate)
{
    const struct {
        int correct;
        const char* attempted;
        const char* iq;
        int codeLength;
        bool mainPageBeforeMessage;   // 25 to 28 show and lock the main page first, 29 after
    } rows[] = {
        {25, "26", "140 - 144", 11, true}, {26, "27", "145 - 147", 25, true},  {27, "28", "148 - 149", 11, true},
        {28, "29", "150", 15, true},       {29, "30", "151 - 154", 10, false}, {30, "30", "170 or above", 29, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.correct);
        TestSession session;
        session.open("Login");
        TestSession::get<QLineEdit>("Login", "Text1")->setText("Ada");
        tz::Forms::hide("Login");
        const QString w = QString("QuizR%1").arg(r.correct);
        // dataPath maps the row's Windows-style file name into the data folder.
        const QString path = tz::dataPath(QString("C:\\Quiz%1.txt").arg(r.correct));
        session.open(w);
        EXPECT_EQ(text(w, "Text1"), r.attempted);
        EXPECT_EQ(text(w, "Text7"), QString::number(r.correct));
        EXPECT_EQ(text(w, "Text6"), r.iq);
        EXPECT_EQ(text(w, "Text5"), "Ada");
        EXPECT_EQ(text(w, "Text3"), path);
        const QString code = text(w, "Text4");
        EXPECT_EQ(code.size(), r.codeLength);

        bool shownAtMessage = false, lockedAtMessage = false;
        session.dialogs.waits = 1;
        session.dialogs.waiter = [&]() -> std::optional<tz::Answer> {
            shownAtMessage = tz::Forms::isVisible("Login");
            lockedAtMessage = !TestSession::get<QWidget>("Login", "Image12")->isEnabled();
            return std::nullopt;
        };
        TestSession::get<QPushButton>(w, "Command2")->click();
        TestSession::settle();
        const tz::MessageRequest m = takeMessage(session);
        EXPECT_EQ(m.title, "Information");
        EXPECT_EQ(m.icon, tz::Icon::Information);
        EXPECT_TRUE(m.text.startsWith("The scores have been saved in " + path +
                                      ". You can access your scores from this file.\r\n"))
            << m.text.toStdString();
        QFile record(path);
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        // Read back as Latin-1 with CRLF line ends; the date is the one the session supplies.
        EXPECT_EQ(
            QString::fromLatin1(record.readAll()),
            QString("Name: Ada\r\n%1 out of 30 in Zezuvavuv Arudod Eded 2009\r\nCode: %2\r\nApproximate IQ: %3\r\n"
                    "Date: 1/1/2009\r\n")
                .arg(r.correct)
                .arg(code, r.iq));
        EXPECT_FALSE(tz::Forms::isLoaded(w));
        // Only a full score leaves the main page unlocked and shows the certificate instead.
        const bool locked = r.correct < 30;
        EXPECT_EQ(shownAtMessage, r.mainPageBeforeMessage);
        EXPECT_EQ(lockedAtMessage, r.mainPageBeforeMessage);
        EXPECT_EQ(tz::Forms::isVisible("Login"), locked);
        EXPECT_EQ(TestSession::get<QWidget>("Login", "Quizsho")->isEnabled(), !locked);
        EXPECT_EQ(TestSession::get<QWidget>("Login", "Image12")->isEnabled(), !locked);
        EXPECT_EQ(tz::Forms::isVisible("CertificateQuiz20"), r.correct == 30);
    }
}

// Focus starts on Option1. The first Down chooses the first option even from a button, Up with
// nothing chosen takes the last option, and moves wrap around. Enter then submits: on question 1
// three Downs reach Option3 and lead to Quiz2, while one Down chooses Option1 and returns to
// Login.
TEST(QuestionWindows, ArrowsChooseAndEnterAnswersFromTheFirstKey)
{
    // Where the focus is before the keys; the keys; the option chosen; where Enter leads.
    const struct {
        int n;
        const char* from;
        std::vector<Qt::Key> arrows;
        const char* chosen;
        const char* next;
    } cases[] = {
        {1, "Option1", {Qt::Key_Down}, "Option1", "Login"},                               // the first Down chooses
        {1, "Command1", {Qt::Key_Down}, "Option1", "Login"},                              // also from "Proceed >>>"
        {1, "Option1", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "Option3", "Quiz2"},   // "7 , 11"
        {2, "Command2", {Qt::Key_Up}, "Option4", "Quiz3"},                // nothing chosen: Up takes the last
        {5, "Option1", {Qt::Key_Up, Qt::Key_Down}, "Option1", "Quiz6"},   // and wraps to the first
        {23, "Command1", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "Option5", "Login"},
    };
    for (const auto& c : cases) {
        TestSession session;
        session.open("Login");
        const QString w = questionWindow(c.n);
        tz::Form* form = session.open(w);
        EXPECT_EQ(form->focusWidget(), TestSession::get<QWidget>(w, "Option1")) << c.n;
        TestSession::get<QWidget>(w, c.from)->setFocus();
        for (Qt::Key key : c.arrows) QTest::keyClick(form->focusWidget(), key);
        auto* chosen = TestSession::get<QRadioButton>(w, c.chosen);
        EXPECT_TRUE(chosen->isChecked()) << c.n << ' ' << c.chosen;
        EXPECT_EQ(form->focusWidget(), chosen) << c.n;
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
        // Drops the ending's message, which these checks do not need.
        session.dialogs.messages.clear();
        EXPECT_FALSE(tz::Forms::isLoaded(w)) << c.n;
        EXPECT_TRUE(tz::Forms::isVisible(c.next)) << c.n << " to " << c.next;
    }
}

// Focus starts in the typed box and the first key replaces its prompt, so typing the exact answer
// and pressing Enter moves on to the next question, or to QuizR30 after the last.
TEST(QuestionWindows, TypingReplacesThePromptAndEnterAnswers)
{
    for (const Question& q : questionBank()) {
        if (q.kind != Kind::Typed) continue;
        TestSession session;
        session.open("Login");
        const QString w = questionWindow(q.number);
        tz::Form* form = session.open(w);
        auto* box = TestSession::get<QLineEdit>(w, "Text1");
        ASSERT_EQ(form->focusWidget(), box) << q.number;
        QTest::keyClicks(box, q.answer);
        EXPECT_EQ(box->text(), q.answer) << q.number;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(tz::Forms::isLoaded(w)) << q.number;
        const QString next = q.number == kQuestionCount ? QString("QuizR30") : questionWindow(q.number + 1);
        EXPECT_TRUE(tz::Forms::isVisible(next)) << q.number;
        session.dialogs.messages.clear();
    }
}

TEST(ResultWindows, ARecordFolderThatCannotBeWrittenIsReportedAndTheQuizGoesOn)
{
    TestSession session;
    // The data folder's place is taken by a plain file, so nothing can be created in it.
    const QString blocked = session.dataFolder() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray old = qgetenv("TZ_DATA_DIR");
    qputenv("TZ_DATA_DIR", blocked.toUtf8());
    session.open("Login");
    session.open("QuizR25");
    TestSession::get<QPushButton>("QuizR25", "Command2")->click();
    // Restored right after the click so later tests see the original data folder.
    qputenv("TZ_DATA_DIR", old);
    const tz::MessageRequest m = takeMessage(session);
    // The failure is reported with its full path and no confirmation follows; the result window
    // still closes and the main page is shown locked.
    EXPECT_EQ(m.icon, tz::Icon::Exclamation);
    EXPECT_TRUE(m.text.startsWith("The scores could not be saved in " + blocked + "/Quiz25.txt."))
        << m.text.toStdString();
    EXPECT_TRUE(session.dialogs.messages.empty());
    EXPECT_FALSE(tz::Forms::isLoaded("QuizR25"));
    EXPECT_TRUE(tz::Forms::isVisible("Login"));
    EXPECT_FALSE(TestSession::get<QWidget>("Login", "Image12")->isEnabled());
}

TEST(ResultWindows, NamesOutsideTheCodePageAreWrittenWithVisibleMarks)
{
    TestSession session;
    session.open("QuizR28");
    // The ë is held by the code page and is written as one byte, while 李 becomes "?".
    TestSession::get<QLineEdit>("QuizR28", "Text5")->setText(QString::fromUtf8("Zoë 李"));
    EXPECT_EQ(text("QuizR28", "Text3"), tz::dataPath("C:\\Quiz28.txt"));
    TestSession::get<QPushButton>("QuizR28", "Command1")->click();
    // Command1 asks the shell to open the record's path.
    EXPECT_EQ(session.shell.opened, QStringList{tz::dataPath("C:\\Quiz28.txt")});
    TestSession::get<QPushButton>("QuizR28", "Command2")->click();
    EXPECT_EQ(takeMessage(session).text, savedMessage(tz::dataPath("C:\\Quiz28.txt")).text);
    QFile record(tz::dataPath("C:\\Quiz28.txt"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(record.readAll().startsWith("Name: Zo\xEB ?\r\n28 out of 30 in Zezuvavuv Arudod Eded 2009\r\n"));
}

// Closing the window, clicking the exit label and pressing Return on it each disable both entries
// on the main page and set the session's quiz lock.
TEST(Certificate, EveryWayOutLocksTheQuiz)
{
    enum Way { CloseBox, ExitLabel, ExitByKeyboard };
    for (const Way way : {CloseBox, ExitLabel, ExitByKeyboard}) {
        TestSession session;
        session.open("Login");
        session.open("QuizR30");
        TestSession::get<QLineEdit>("QuizR30", "Text5")->setText("Cleo");
        TestSession::get<QPushButton>("QuizR30", "Command2")->click();
        // The saved-record message is not under test here.
        takeMessage(session);
        EXPECT_TRUE(TestSession::get<QWidget>("Login", "Quizsho")->isEnabled());
        EXPECT_EQ(text("CertificateQuiz20", "Label12"), "Cleo");
        auto* exit = TestSession::get<tz::ClickLabel>("CertificateQuiz20", "Label8");
        if (way == CloseBox) tz::Forms::find("CertificateQuiz20")->close();
        if (way == ExitLabel) exit->click();
        if (way == ExitByKeyboard) {
            // Activating the window first lets the key press reach the focused label.
            tz::Forms::find("CertificateQuiz20")->activateWindow();
            exit->setFocus();
            QTest::keyClick(exit, Qt::Key_Return);
        }
        TestSession::settle();
        EXPECT_FALSE(tz::Forms::isLoaded("CertificateQuiz20")) << way;
        EXPECT_FALSE(TestSession::get<QWidget>("Login", "Quizsho")->isEnabled()) << way;
        EXPECT_FALSE(TestSession::get<QWidget>("Login", "Image12")->isEnabled()) << way;
        EXPECT_TRUE(tz::session().quizLocked);
    }
}

TEST(QuizIntro, GreetsAndLeadsToQuestionOne)
{
    TestSession session;
    session.open("Login");
    TestSession::get<QLineEdit>("Login", "Text1")->setText("Dee");
    TestSession::get<tz::ClickLabel>("Login", "Image12")->click();
    EXPECT_EQ(text("Quiz", "Label13"), "Dee");
    EXPECT_EQ(text("Quiz", "Label17"), "Today's Date : 01-01-2009");
    TestSession::get<QPushButton>("Quiz", "Command1")->click();
    // Starting the quiz hides the intro without unloading it.
    EXPECT_TRUE(tz::Forms::isLoaded("Quiz") && !tz::Forms::isVisible("Quiz"));
    EXPECT_TRUE(tz::Forms::isVisible("Quiz1"));
}

TEST(QuizIntro, AMainPageBuiltAfterALockKeepsTheEntriesOff)
{
    TestSession session;
    // Set before the main page is built, so its entries must come up already disabled.
    tz::session().quizLocked = true;
    session.open("Login");
    EXPECT_FALSE(TestSession::get<QWidget>("Login", "Quizsho")->isEnabled());
    EXPECT_FALSE(TestSession::get<QWidget>("Login", "Image12")->isEnabled());
}
