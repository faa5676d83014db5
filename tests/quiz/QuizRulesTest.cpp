/*
 * Checks the quiz's data and its pure rules without opening windows: the 30 rows of the question
 * bank, how typed and chosen answers are judged, the texts and buttons of each message, where
 * every ending leads and what it locks on the main page, the countdown step, the typing limit, and
 * the result rows with the record lines and name replacement they use. Questions are reached by
 * their 1-based number through question(n).
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "quiz/QuestionBank.h"
#include "quiz/QuizRules.h"

using namespace tz::quiz;

TEST(QuestionBank, RowsKeepTheirExactTexts)
{
    ASSERT_EQ(questionBank().size(), 30u);
    // Row n of the bank answers to question(n).
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(question(n).number, n);
    // Blanks, quotation marks and misspellings belong to the texts.
    EXPECT_TRUE(question(2).text.contains("Operating System  introduced?"));
    EXPECT_TRUE(question(5).text.contains("octothrope"));
    EXPECT_EQ(question(6).text, "Which country is called the \"The Land of Eagles\"?");
    EXPECT_TRUE(question(8).text.contains("centigrade?  Assume"));
    EXPECT_TRUE(question(13).text.contains("_________ ,  if Friedrick"));
    EXPECT_TRUE(question(21).answer.contains("SECURITY DEALER'S"));
    EXPECT_TRUE(question(26).text.endsWith("does he count? "));
    EXPECT_TRUE(question(27).text.contains("area of of a regular nonagon"));
    EXPECT_TRUE(question(29).text.contains("number?   Do not"));
    EXPECT_EQ(question(25).extraHeading, "Tough Maths");
    EXPECT_EQ(question(30).extraHeading, "THE LAST QUESTION");
    // The longest answer each of these typed questions' boxes accepts.
    EXPECT_EQ(question(24).maxLength, 4);
    EXPECT_EQ(question(30).maxLength, 2);
}

// A choice row needs four options and a correct index inside them. A typed row needs a prompt that
// differs from its answer, so leaving the prompt untouched is never judged right.
TEST(QuestionBank, ChoiceRowsHaveFourOptionsAndTypedRowsAPrompt)
{
    for (const Question& q : questionBank()) {
        if (q.kind == Kind::Choice) {
            EXPECT_EQ(q.options.size(), 4) << q.number;
            EXPECT_TRUE(q.correctOption >= 0 && q.correctOption < 4) << q.number;
        } else {
            EXPECT_FALSE(q.prompt.isEmpty()) << q.number;
            EXPECT_FALSE(q.answer.isEmpty()) << q.number;
            EXPECT_NE(q.prompt, q.answer) << q.number;
        }
        EXPECT_GT(q.seconds, 0) << q.number;
    }
    EXPECT_EQ(question(7).options.at(2), "Lee Myung-bak");
    EXPECT_EQ(question(23).options.at(0), "Eileen Collins");
}

// Typed answers must match whole: case, blanks at either end, thousands separators and a leading
// zero all make them wrong.
TEST(QuizRules, TypedAnswersCompareWholeAndCaseSensitive)
{
    const struct {
        int n;
        const char* typed;
        bool right;
    } cases[] = {
        {4, "CON", true},
        {4, "con", false},
        {4, "CON ", false},
        {4, " CON", false},
        {4, "ANSWER IN CAPITALS", false},
        {4, "", false},
        {29, "41312432", true},
        {29, "41,312,432", false},
        {30, "6", true},
        {30, "06", false},
        {21, "NATIONAL ASSOCIATION OF SECURITY DEALER'S AUTOMATED QUOTATION", true},
        {21, "NATIONAL ASSOCIATION OF SECURITY DEALERS AUTOMATED QUOTATION", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isRightText(question(c.n), c.typed), c.right) << c.n << " " << c.typed;
    EXPECT_TRUE(isRightChoice(question(1), 2));
    // An index of -1, meaning that nothing is chosen, is always wrong.
    EXPECT_FALSE(isRightChoice(question(1), -1));
    EXPECT_FALSE(isRightChoice(question(1), 0));
}

// The score quoted is the questions answered before this one, number − 1, so question 13 says 12.
// Quitting asks Yes/No, except at 20 and 24, which ask OK/Cancel. Question 29's wrong-answer text
// quotes the answer plainly, while its time-out text quotes it with separators.
TEST(QuizRules, MessagesQuoteTheAnswerAndTheScore)
{
    const struct {
        tz::Message message;
        const char* title;
        const char* text;
        tz::Buttons buttons;
    } cases[] = {
        {wrongAnswerMessage(question(1)), "Wrong", "Wrong Answer! The Correct answer is 7 , 11. Your score is 0.",
         tz::Buttons::OK},
        {wrongAnswerMessage(question(13)), "Wrong", "Wrong Answer! The correct answer is CHESS. Your score is 12.",
         tz::Buttons::OK},
        {wrongAnswerMessage(question(24)), "Wrong", "Wrong Answer! The Correct answer is CROW . Your score is 23.",
         tz::Buttons::OK},
        {wrongAnswerMessage(question(29)), "Wrong", "Wrong Answer! The Correct answer is 41312432. Your score is 28.",
         tz::Buttons::OK},
        {timeOutMessage(question(2)), "Time Up!", "Your time is up! The correct answer is 1981. Your score is 1.",
         tz::Buttons::OK},
        {timeOutMessage(question(24)), "Time Up!", "Your time is up! The correct answer is CROW. Your score is 23.",
         tz::Buttons::OK},
        {timeOutMessage(question(29)), "Time Up!",
         "Your time is up! The correct answer is 41,312,432. Your score is 28.", tz::Buttons::OK},
        {timeOutMessage(question(30)), "Oops! Time Up!",
         "Oops! Your time is up! The correct answer is 6. Your score is 29.", tz::Buttons::OK},
        {quitMessage(question(1)), "Close Quiz", "Are you sure? Your score is 0.", tz::Buttons::YesNo},
        {quitMessage(question(19)), "Close Quiz", "Are you sure? Your score is 18.", tz::Buttons::YesNo},
        {quitMessage(question(20)), "Close Quiz", "Are you sure? Your score is 19.", tz::Buttons::OKCancel},
        {quitMessage(question(24)), "Close Quiz", "Are you sure? Your score is 23.", tz::Buttons::OKCancel},
        {quitMessage(question(25)), "Close Quiz", "Are you sure? Your score is 24.", tz::Buttons::YesNo},
        {geniusMessage(), "Genius", "Correct! Your score is 30 out of 30.", tz::Buttons::OK},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message.title, c.title);
        EXPECT_EQ(c.message.text, c.text);
        EXPECT_EQ(c.message.buttons, c.buttons) << c.text;
        EXPECT_EQ(c.message.icon, tz::Icon::None) << c.text;
    }
}

// A right answer leads to the next question, or to QuizR30 after the last. Any other ending at
// questions 1 to 25 returns to "Login" with that question's lock. At 26 to 30 it leads to the
// result window one below the question number, so question 27 goes to QuizR26, with nothing
// locked.
TEST(QuizRules, ExitsFollowTheDestinationAndLockTables)
{
    using L = Lock;
    // Wrong, time-out and quit locks of every question that ends on the main page.
    const L none[3] = {L::None, L::None, L::None};
    std::map<int, std::array<L, 3>> locks;
    // Unlisted questions lock nothing for any ending.
    for (int n = 1; n <= 25; ++n) locks[n] = {none[0], none[1], none[2]};
    locks[11] = {L::None, L::None, L::Label};
    locks[13] = {L::None, L::Label, L::Label};
    locks[14] = {L::Label, L::Label, L::Label};
    locks[16] = {L::Both, L::Both, L::Label};
    locks[22] = {L::None, L::None, L::Label};
    for (int n : {15, 17, 18, 19, 25}) locks[n] = {L::Both, L::Both, L::Both};

    // Same order as the three columns of each locks entry.
    const Ending endings[3] = {Ending::Wrong, Ending::TimeOut, Ending::Quit};
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(exitFor(question(n), Ending::Right).window, n < 30 ? questionWindow(n + 1) : QString("QuizR30"));
        EXPECT_EQ(exitFor(question(n), Ending::Right).lock, L::None);
        for (int e = 0; e < 3; ++e) {
            const Exit exit = exitFor(question(n), endings[e]);
            if (n <= 25) {
                EXPECT_EQ(exit.window, "Login") << n;
                EXPECT_EQ(exit.lock, locks[n][e]) << n << " ending " << e;
            } else {
                EXPECT_EQ(exit.window, QString("QuizR%1").arg(n - 1)) << n;
                EXPECT_EQ(exit.lock, L::None) << n;
            }
        }
    }
}

// Each step shows one less than the shown text and marks the last step once 1 is reached; a shown
// "1" or empty text stays at 1.
TEST(QuizRules, CountdownStopsAtOneSecond)
{
    const struct {
        const char* shown;
        const char* next;
        bool last;
    } cases[] = {{"15", "14", false}, {"3", "2", false}, {"2", "1", true}, {"1", "1", true}, {"", "1", true}};
    for (const auto& c : cases) {
        const CountdownStep step = nextCountdown(c.shown);
        EXPECT_EQ(step.text, c.next) << c.shown;
        EXPECT_EQ(step.last, c.last) << c.shown;
    }
    // A full 15-second run shows 14 down to 1 and then stops.
    QString shown = "15";
    int ticks = 0;
    // Feeds each step's text back in, so a run from 15 takes 14 ticks to reach 1.
    for (CountdownStep s; !s.last; ++ticks) shown = (s = nextCountdown(shown)).text;
    EXPECT_EQ(ticks, 14);
    EXPECT_EQ(shown, "1");
}

// limitEdit keeps deletions, trims growth to the limit, and leaves a text that already exceeds the
// limit as it was, as with a prompt set by code; a limit of 0 means none. Pasting into "AB" keeps
// only as many pasted characters as fit, here 2, giving "A77B".
TEST(QuizRules, TypingLimitSparesTextSetByCode)
{
    const QString big(10000, QChar('7'));
    const struct {
        QString before, edited;
        int limit;
        QString text;
    } cases[] = {
        {"", "CROW", 4, "CROW"},
        {"CROW", "CROWS", 4, "CROW"},   // full: a typed key is refused
        {"", big, 4, "7777"},           // a paste keeps what fits
        {"", big, 0, big},              // no limit
        {"ANSWER IN CAPITALS", "ANSWER IN CAPITALSX", 4, "ANSWER IN CAPITALS"},
        {"ANSWER IN CAPITALS", "ANSWER IN CAPITALS", 2, "ANSWER IN CAPITALS"},
        {"ANSWER HERE", "ANSWER HER", 2, "ANSWER HER"},   // deleting always works
        {"AB", "A" + big + "B", 4, "A77B"},               // paste in the middle
        {"6", "", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(limitEdit(c.before, c.edited, c.limit).text, c.text)
            << c.before.left(20).toStdString() << " " << c.limit;
}

// Six rows cover QuizR25 to QuizR30, each with a code of the listed length made only of printable
// ASCII without blanks, its IQ band and record file, and no two rows share a code.
TEST(QuizResults, RowsCodesAndRecordLines)
{
    const int codeLengths[] = {11, 25, 11, 15, 10, 29};
    const char* iq[] = {"140 - 144", "145 - 147", "148 - 149", "150", "151 - 154", "170 or above"};
    const char* attempted[] = {"26", "27", "28", "29", "30", "30"};
    ASSERT_EQ(resultRows().size(), 6u);
    QStringList codes;
    for (int i = 0; i < 6; ++i) {
        const ResultRow& row = resultRows()[i];
        EXPECT_EQ(row.window, QString("QuizR%1").arg(25 + i));
        EXPECT_EQ(row.code.size(), codeLengths[i]) << row.code.toStdString();
        for (QChar c : row.code) EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << row.code.toStdString();
        EXPECT_EQ(row.iq, iq[i]);
        EXPECT_EQ(row.attempted, attempted[i]);
        EXPECT_EQ(row.recordFile, QString("C:\\Quiz%1.txt").arg(25 + i));
        codes << row.code;
    }
    codes.removeDuplicates();
    EXPECT_EQ(codes.size(), 6);

    // A record holds five lines: the name, the result, the code, the IQ band and the date. An
    // empty name still gives its label, and a window name outside the table gives nullptr.
    const ResultRow& r27 = *resultRow("QuizR27");
    EXPECT_EQ(recordLines(r27, "Ann", "1/1/2009"),
              (QStringList{"Name: Ann", "27 out of 30 in Zezuvavuv Arudod Eded 2009", "Code: K4N-27W-QX8",
                           "Approximate IQ: 148 - 149", "Date: 1/1/2009"}));
    EXPECT_EQ(recordLines(r27, "", "1/1/2009").first(), "Name: ");
    EXPECT_EQ(resultRow("Quiz27"), nullptr);
}

// Each character the record's code page cannot hold becomes one "?", a pair of surrogates counting
// as one character; CR and LF are replaced too, so a name cannot start a line of its own.
TEST(QuizResults, NamesOutsideTheCodePageAreReplacedVisibly)
{
    const struct {
        QString name;
        QString written;
    } cases[] = {
        {"José Müller", "José Müller"},                 // in the code page: kept
        {"€uro", "€uro"},                               // in the code page though not in Latin-1
        {"李雷", "??"},                                 // one mark per character
        {"Ann 😀", "Ann ?"},                             // a character outside the basic plane is one mark
        {"Ann\r\nCode: forged", "Ann??Code: forged"},   // no line of its own
    };
    for (const auto& c : cases) EXPECT_EQ(codePageSafe(c.name), c.written);
}

TEST(QuizResults, ConfirmationNamesThePathShown)
{
    const tz::Message m = savedMessage("/data/Quiz25.txt");
    EXPECT_EQ(m.title, "Information");
    EXPECT_EQ(m.icon, tz::Icon::Information);
    EXPECT_EQ(m.text, "The scores have been saved in /data/Quiz25.txt. You can access your scores from this file.\r\n"
                      "Send the winning code found in the file to mail@talvanezuvazeza.example to get your name "
                      "displayed in my website.\r\nSend your code, name, country to me if you win.");
}
