#include <gtest/gtest.h>

#include <QFile>

#include "common/Controls.h"
#include "common/DataFiles.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {
// Stands in for the quiz's start window where the quiz itself is not built in.
class StandInQuiz : public tz::Form {};

void ensureQuizWindow()
{
    if (!tz::Forms::isRegistered("Quiz"))
        tz::Forms::add("Quiz", [] { return static_cast<tz::Form*>(new StandInQuiz); }, {"Login", false});
}
}   // namespace

TEST(QuizCheck, OpensTheQuizUnlessTheWinnersFileExists)
{
    ensureQuizWindow();
    TestSession session;
    session.open("Login");
    TestSession::get<tz::ClickLabel>("Login", "Quizsho")->click();
    EXPECT_TRUE(tz::Forms::isVisible("Quiz"));
    EXPECT_TRUE(session.dialogs.messages.empty());
    tz::Forms::unload("Quiz");

    // An empty file is enough to trigger the message; the test writes nothing into it.
    QFile winners(tz::dataPath("D:\\Quiz.txt"));
    ASSERT_TRUE(winners.open(QIODevice::WriteOnly));
    winners.close();
    for (const char* entry : {"Quizsho", "Image12"}) {
        TestSession::get<tz::ClickLabel>("Login", entry)->click();
        EXPECT_FALSE(tz::Forms::isLoaded("Quiz")) << entry;
        ASSERT_EQ(session.dialogs.messages.size(), 1u) << entry;
        const tz::MessageRequest m = session.dialogs.messages.front();
        // Popping the message empties the queue, so the size check for the next entry counts only
        // that entry's own message.
        session.dialogs.messages.pop_front();
        EXPECT_EQ(m.title, "Quiz");
        EXPECT_EQ(m.text, "You have already won the quiz.\r\n"
                          "If you are new user, delete the file (D:\\Quiz) and take the quiz.");
        EXPECT_EQ(m.buttons, tz::Buttons::OK);
    }
}

TEST(QuizCheck, ADisabledEntryIgnoresClicks)
{
    ensureQuizWindow();
    TestSession session;
    session.open("Login");
    auto* entry = TestSession::get<tz::ClickLabel>("Login", "Quizsho");
    entry->setEnabled(false);
    entry->click();
    EXPECT_FALSE(tz::Forms::isLoaded("Quiz"));
}

TEST(WorldMaps, AMissingPictureLeavesAWorkingWindow)
{
    qputenv("TZ_EARTH_PICTURE", "/nonexistent/earth.jpg");
    TestSession session;
    session.open("Form13");
    EXPECT_EQ(tz::testkit::controlText(TestSession::control("Form13", "Image1")),
              "The world picture is not installed.");
    // Cleared so that later tests in the same process look up the picture as usual.
    qunsetenv("TZ_EARTH_PICTURE");
}
