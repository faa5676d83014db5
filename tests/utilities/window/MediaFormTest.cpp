/*
 * Drives the media window through its path box and Play button and checks what the player reports.
 * A bad path must fail with a status line, while a generated half-second tone and a one-second
 * video clip must play to the end with the expected length. Without a media backend, Play must
 * show an install message instead. play() joins the window's player signals to a Playback record,
 * clicks Play and pumps events until the media ends or fails, and expectPlaysToTheEnd then checks
 * that record. Each test opens its own TestSession before calling play().
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMath>

#include "common/Forms.h"
#include "common/testkit/TestSession.h"
#include "utilities/windows/MediaForm.h"

using tz::testkit::TestSession;

namespace {

const QString W = "Media";

// Half a second of a 440 Hz tone, 16-bit mono PCM.
void writeTone(const QString& path)
{
    // At 8000 samples a second, 4000 samples last 500 ms, the length the tone test expects; each
    // 16-bit sample takes 2 bytes, so the data is 8000 bytes.
    const int rate = 8000, samples = rate / 2;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    f.write("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data header, 36 in all, plus the 8000 data bytes, so 8036.
    out << quint32(36 + samples * 2);
    f.write("WAVEfmt ");
    // Standard WAV fmt fields in order: chunk size 16, PCM format 1, one channel, sample rate,
    // byte rate of rate times 2, block align 2 and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    f.write("data");
    out << quint32(samples * 2);
    // Peak amplitude is 8000 of the 32767 a signed 16-bit sample allows, so the wave never clips.
    for (int i = 0; i < samples; ++i) out << qint16(8000 * qSin(2 * M_PI * 440 * i / rate));
}

// Waits with events running until the condition holds or the time is up.
bool waitFor(const std::function<bool()>& condition, int ms = 15000)
{
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

struct Playback {
    bool played = false;
    qint64 duration = 0;
    bool ended = false;
    bool failed = false;
};

Playback play(const QString& path)
{
    // Precondition: the window is open in the current session and has a player; without a backend
    // player() is null, as the last test shows.
    auto* form = qobject_cast<tz::MediaForm*>(tz::Forms::find(W));
    QMediaPlayer* player = form->player();
    Playback run;
    // The lambdas below capture run by reference; tying them to watcher disconnects them when it
    // is destroyed at return, before run goes out of scope.
    QObject watcher;   // the form's own connections stay when the watcher goes
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, &watcher, [&](QMediaPlayer::PlaybackState s) {
        if (s == QMediaPlayer::PlayingState) run.played = true;
    });
    QObject::connect(player, &QMediaPlayer::durationChanged, &watcher, [&](qint64 d) { run.duration = d; });
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, &watcher, [&](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia) run.ended = true;
    });
    QObject::connect(player, &QMediaPlayer::errorOccurred, &watcher, [&] { run.failed = true; });
    TestSession::get<QLineEdit>(W, "txtInput")->setText(path);
    TestSession::get<QPushButton>(W, "cmdPlay")->click();
    // Waits until either flag is set, up to waitFor's 15 s; played and duration are only recorded
    // along the way.
    waitFor([&] { return run.ended || run.failed; });
    return run;
}

void expectPlaysToTheEnd(const QString& path, qint64 milliseconds)
{
    SCOPED_TRACE(path.toStdString());
    const Playback run = play(path);
    EXPECT_FALSE(run.failed);
    EXPECT_TRUE(run.played);
    // Allows 50 ms either way, so for the tone any reported duration from 450 to 550 passes.
    EXPECT_NEAR(run.duration, milliseconds, 50);
    EXPECT_TRUE(run.ended);
}

}   // namespace

TEST(MediaForm, APathThatCannotBePlayedIsReportedTheHintTextToo)
{
    TestSession session;
    session.open(W);
    const QString hint = tz::testkit::controlText(TestSession::control(W, "txtInput"));
    EXPECT_EQ(hint, "Insert File Path here.... or find file path by clicking 'find file'");
    QTemporaryDir dir;
    QFile junk(dir.path() + "/junk.wav");
    junk.open(QIODevice::WriteOnly);
    junk.write("not a sound at all");
    junk.close();
    // The hint text itself, a missing file and a file with a .wav name but no sound data are each
    // fed in as a path; every one must raise an error rather than end.
    for (const QString& path : {hint, dir.path() + "/missing.mp3", junk.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        const Playback run = play(path);
        EXPECT_FALSE(run.ended);
        EXPECT_TRUE(run.failed);
        const QString status = tz::testkit::controlText(TestSession::control(W, "lblStatus"));
        // The status line must begin with the exact path in quotes, so the message names the input
        // that failed.
        EXPECT_TRUE(status.startsWith("Cannot play \"" + path + "\"")) << status.toStdString();
    }
}

TEST(MediaForm, AGeneratedSoundPlaysReportsItsLengthAndEnds)
{
    TestSession session;
    session.open(W);
    QTemporaryDir dir;
    writeTone(dir.path() + "/tone.wav");
    expectPlaysToTheEnd(dir.path() + "/tone.wav", 500);
}

TEST(MediaForm, AGeneratedVideoPlaysReportsItsLengthAndEnds)
{
    const QString gst = QStandardPaths::findExecutable("gst-launch-1.0");
    if (gst.isEmpty()) GTEST_SKIP() << "gst-launch-1.0 (gstreamer1.0-tools) is missing: no video to play";
    TestSession session;
    session.open(W);
    QTemporaryDir dir;
    const QString clip = dir.path() + "/clip.avi";
    // Ten frames at 10 frames a second give 1000 ms, the length expected below; -q keeps the tool
    // quiet.
    const int rc = QProcess::execute(gst, {"-q", "videotestsrc", "num-buffers=10", "!",
                                           "video/x-raw,width=160,height=120,framerate=10/1", "!", "jpegenc", "!",
                                           "avimux", "!", "filesink", "location=" + clip});
    ASSERT_EQ(rc, 0);
    expectPlaysToTheEnd(clip, 1000);
}

// Run with QT_MEDIA_BACKEND=none, as on a computer without GStreamer: Play says what to
// install instead of doing nothing.
TEST(MediaFormWithoutBackend, PlaySaysWhatToInstallAndAPresentBackendIsTaken)
{
    TestSession session;
    session.open(W);
    // In the ordinary run the backend is there, and the check for it must not refuse it.
    if (qgetenv("QT_MEDIA_BACKEND") != "none") {
        EXPECT_NE(qobject_cast<tz::MediaForm*>(tz::Forms::find(W))->player(), nullptr);
        return;
    }
    EXPECT_EQ(qobject_cast<tz::MediaForm*>(tz::Forms::find(W))->player(), nullptr);
    TestSession::get<QLineEdit>(W, "txtInput")->setText("/tmp/tone.wav");
    TestSession::get<QPushButton>(W, "cmdPlay")->click();
    // With no backend Play raises exactly one message box, naming the package to install, with a
    // warning icon.
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_TRUE(session.dialogs.messages.front().text.contains("gstreamer1.0-plugins-good"));
    EXPECT_EQ(session.dialogs.messages.front().icon, tz::Icon::Exclamation);
    EXPECT_EQ(tz::testkit::controlText(TestSession::control(W, "lblStatus")),
              "Cannot play: GStreamer is not installed");
}
