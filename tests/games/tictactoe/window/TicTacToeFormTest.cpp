/*
 * Plays two games by clicking the board labels while a replacement dialog provider notes, for each
 * message, which of the eight win lines "linWin(0)" to "linWin(7)" are visible at that moment. The
 * session's own recorder is put back afterwards. The test shows that only the first line in
 * checkWin's order stands while a win message is open, that every line is hidden once the game
 * goes on, and that both wins reach X's score label.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

// Notes which win lines stand on the board while each message is open.
class LineWatcher : public tz::DialogProvider {
public:
    // One entry per message, each listing the visible line indexes in rising order.
    std::vector<std::vector<int>> shownLines;
    tz::Answer message(const tz::MessageRequest&) override
    {
        std::vector<int> shown;
        for (int i = 0; i < 8; ++i)
            if (TestSession::get<QWidget>("tictactoe", QString("linWin(%1)").arg(i))->isVisible()) shown.push_back(i);
        shownLines.push_back(shown);
        // OK lets the window carry on as if the message had been dismissed.
        return tz::Answer::OK;
    }
    // Every other kind of dialog is answered as cancelled.
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> color(const QColor&) override { return {}; }
    std::optional<QString> openFile(const tz::FileRequest&) override { return {}; }
    std::optional<QString> saveFile(const tz::FileRequest&) override { return {}; }
    std::optional<QString> folder(const QString&, const QString&) override { return {}; }
};

void play(std::initializer_list<int> squares)
{
    for (int p : squares) TestSession::get<tz::ClickLabel>("tictactoe", QString("lblPlayGround(%1)").arg(p))->click();
}

}   // namespace

TEST(TicTacToeForm, OnlyTheFirstCompletedLineStandsWhileTheWinMessageIsOpen)
{
    TestSession session;
    session.open("tictactoe");
    LineWatcher watcher;
    // Swapped in before any move so that both win messages reach the watcher.
    tz::setDialogProvider(&watcher);
    play({1, 3, 2, 5, 4, 6, 8, 7, 0});   // X's last move completes row 1 and the diagonal
    play({0, 3, 4, 5, 6, 7, 2});         // X again first; X completes the rising diagonal 6 4 2
    // The session's recorder is restored before the watcher, a local object, goes out of scope.
    tz::setDialogProvider(&session.dialogs);
    ASSERT_EQ(watcher.shownLines.size(), 2u);
    EXPECT_EQ(watcher.shownLines[0], std::vector<int>{0});
    EXPECT_EQ(watcher.shownLines[1], std::vector<int>{4});
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(TestSession::get<QWidget>("tictactoe", QString("linWin(%1)").arg(i))->isVisible());
    EXPECT_EQ(TestSession::get<QLabel>("tictactoe", "lblXScore")->text(), "2");
}
