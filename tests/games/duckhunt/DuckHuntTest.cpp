/*
 * Checks the duck hunt rules with no window involved. A Game's duck moves by values drawn from an
 * injected function, and its score and shot count change with hits and misses. A sixty-second
 * clock advances one tick at a time, and tryAgain resets the score but keeps a running clock. Free
 * functions are checked alongside: the three save-file lines, the generated shot sounds read back
 * as WAV bytes, and the game's message texts. Each test builds its own Game, so no state passes
 * between tests.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <deque>

#include "games/duckhunt/DuckHunt.h"

using namespace tz::duckhunt;

namespace {

// Turns a list of numbers into a draw function that hands them out front first, one per call; the
// caller must not draw more than the list holds, since front() on an empty deque is undefined.
std::function<float()> queue(std::deque<float> values)
{
    // The deque sits behind a shared pointer because std::function needs a copyable callable, and
    // every copy of the returned function must pop from the same list instead of replaying it.
    auto shared = std::make_shared<std::deque<float>>(std::move(values));
    return [shared] {
        const float v = shared->front();
        shared->pop_front();
        return v;
    };
}

}   // namespace

TEST(DuckHuntDuck, EachTickPlacesAndShowsOrHidesTheDuck)
{
    // Read across the rows: a show draw of 0.5 shows the duck while 0.49 does not, and a hide draw
    // of 0.19 or 0.0 hides it while 0.5 leaves it. The first two draws set the position, 0.5
    // giving 2382 by 1470 and 0.1 giving 476 by 294. hitVisible ends true only in the row where
    // the duck is shown and not hidden again.
    const struct {
        const char* what;
        std::deque<float> values;   // left, top, show, hide
        bool wasVisible;
        Duck after;
    } cases[] = {
        {"shown", {0.5f, 0.5f, 0.5f, 0.5f}, false, {2382, 1470, true, true}},
        {"not shown, stays hidden", {0.0f, 0.0f, 0.49f, 0.5f}, false, {0, 0, false, false}},
        {"not shown, stays visible", {0.0f, 0.0f, 0.49f, 0.5f}, true, {0, 0, true, false}},
        {"shown, then hidden", {0.99999f, 0.99999f, 0.9f, 0.19f}, false, {4764, 2939, false, false}},
        {"hidden from visible", {0.1f, 0.1f, 0.1f, 0.0f}, true, {476, 294, false, false}},
    };
    for (const auto& c : cases) {
        Game game;
        // A new Game starts with the duck visible, as the check below shows for the wasVisible
        // rows; four zero draws skip the show and trigger the hide, so the other rows start from a
        // hidden duck.
        if (!c.wasVisible) game.moveDuck(queue({0, 0, 0, 0}));   // hidden
        EXPECT_EQ(game.duck().visible, c.wasVisible);
        game.moveDuck(queue(c.values));
        EXPECT_EQ(game.duck().left, c.after.left) << c.what;
        EXPECT_EQ(game.duck().top, c.after.top) << c.what;
        EXPECT_EQ(game.duck().visible, c.after.visible) << c.what;
        EXPECT_EQ(game.duck().hitVisible, c.after.hitVisible) << c.what;
    }
}

TEST(DuckHuntScore, HitsAndMissesMoveTheScoreByFifty)
{
    Game game;
    // Each miss takes 50 and cues only the miss sound, and nothing holds the score at zero: ten
    // misses leave -500.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(game.miss(), std::vector<Cue>{Cue::MissSound});
    EXPECT_EQ(game.score(), -500);
    EXPECT_EQ(game.ducksShot(), 0);
    // A hit adds 50, cues the hit sound before the beep, counts a duck and swaps the duck for its
    // hit picture.
    EXPECT_EQ(game.hit(), (std::vector<Cue>{Cue::HitSound, Cue::Beep}));
    EXPECT_EQ(game.score(), -450);
    EXPECT_EQ(game.ducksShot(), 1);
    EXPECT_FALSE(game.duck().visible);
    EXPECT_TRUE(game.duck().hitVisible);
    game.tryAgain();
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.ducksShot(), 0);
}

TEST(DuckHuntClock, SixtyOneTicksCountSixtyDownToZeroAndTryAgainKeepsTheCount)
{
    Game game;
    std::vector<int> shown;
    int timeUps = 0;
    // The first tick shows 60, not 59, so 61 ticks step from 60 down to 0 and clockTick reports
    // time up exactly once, on the tick that reaches 0.
    for (int tick = 0; tick < 61; ++tick) {
        timeUps += game.clockTick();
        shown.push_back(game.secondsLeft());
    }
    EXPECT_EQ(shown.front(), 60);
    EXPECT_EQ(shown[1], 59);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(timeUps, 1);
    game.tryAgain();
    EXPECT_FALSE(game.clockTick());   // after a finished game: 60 again
    EXPECT_EQ(game.secondsLeft(), 60);
    for (int i = 0; i < 20; ++i) game.clockTick();
    // One tick plus twenty leaves 40; tryAgain does not reset a clock still running, so the next
    // tick gives 39.
    game.tryAgain();   // in the middle of a game: the clock goes on
    game.clockTick();
    EXPECT_EQ(game.secondsLeft(), 39);
}

TEST(DuckHuntSave, ThreeLinesWithTheNameKeptOnItsOwnLine)
{
    const struct {
        QString name;
        QString first;
    } cases[] = {
        {"Ann", "NameAnn"},
        {"", "Name"},
        {"  two  blanks ", "Name  two  blanks "},
        {"a\r\nb\tc\x01", "Namea  b c "},
        {QString::fromUtf8("Zo\u00eb \u2028x"), QString::fromUtf8("NameZo\u00eb  x")},
    };
    // Each control or line-separator character in the name becomes one space, so CR LF turns into
    // two spaces and U+2028 into one, while blanks at either end are kept.
    for (const auto& c : cases) {
        const QStringList lines = scoreLines(c.name, -150, 3);
        EXPECT_EQ(lines, (QStringList{c.first, "Score-150", "Ducks Shot3"})) << c.name.toStdString();
    }
    // Long names are not cut: 10000 characters plus the four of "Name" give 10004.
    EXPECT_EQ(scoreLines(QString(10000, 'x'), 0, 0).first().size(), 10004);
}

TEST(DuckHuntSounds, ShotsAreShortPlayableMonoWaves)
{
    for (bool hit : {true, false}) {
        const QByteArray wave = shotWave(hit);
        // A canonical WAV header is 44 bytes, so the wave must hold data past it; the reads below
        // take header fields at fixed little-endian offsets.
        ASSERT_GT(wave.size(), 44);
        EXPECT_TRUE(wave.startsWith("RIFF"));
        EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wave.constData() + at); };
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wave.constData() + at); };
        // The RIFF size at offset 4 excludes the eight bytes of "RIFF" and the size field itself.
        EXPECT_EQ(u32(4), static_cast<quint32>(wave.size() - 8));
        EXPECT_EQ(u16(20), 1);   // PCM
        EXPECT_EQ(u16(22), 1);   // mono
        EXPECT_EQ(u16(34), 16);
        const double seconds = double(u32(40)) / u32(28) / 2;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 0.5);
        // Loud at the start, nearly silent at the end.
        const auto level = [&](int sample) {
            return std::abs(qFromLittleEndian<qint16>(wave.constData() + 44 + 2 * sample));
        };
        int early = 0, late = 0;
        // With 16-bit mono samples, the data size at offset 40 over 2 gives the sample count n,
        // and sample i starts at byte 44 + 2i.
        const int n = u32(40) / 2;
        // The peak over the first 200 samples must pass 8000, and the peak over the last 200 must
        // stay under a quarter of it, so each shot fades out.
        for (int i = 0; i < 200; ++i) early = std::max(early, level(i)), late = std::max(late, level(n - 1 - i));
        EXPECT_GT(early, 8000) << hit;
        EXPECT_LT(late, early / 4) << hit;
    }
    EXPECT_NE(shotWave(true), shotWave(false));
}

TEST(DuckHuntMessages, TitlesIconsAndTexts)
{
    EXPECT_EQ(pauseMessage(), (tz::Message{"Timeout. Hit OK to continue", "Quit", tz::Icon::Exclamation}));
    EXPECT_EQ(timeUpMessage().title, "Rozo Dodi");
    EXPECT_EQ(timeUpMessage().icon, tz::Icon::Information);
    EXPECT_EQ(savedMessage("/d/Rozo Dodi 1.0 Scores.txt").text,
              "The scores have been saved in /d/Rozo Dodi 1.0 Scores.txt. You can access your scores from this file.");
    EXPECT_EQ(savedMessage("x").title, "Information");
}
