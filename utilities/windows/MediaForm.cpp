/*
 * A media player window takes an address from a text box and plays it with QMediaPlayer through a
 * QVideoWidget and a QAudioOutput. The player objects are created only when a multimedia plugin
 * loads. Without one, player_ stays null, and play, showState and the destructor check for that
 * case. Player signals drive showState, which refreshes the play/pause icon, the time text and the
 * status line. The seek slider and the player feed each other, with guards so that neither one's
 * update bounces back as a seek. "Find File" opens the Explorer form.
 */
#include "utilities/windows/MediaForm.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "common/Controls.h"
#include "common/Forms.h"
#include "common/Pointers.h"
#include "common/Units.h"
#include "utilities/windows/ExplorerForm.h"

namespace tz {
namespace {

QString clockText(qint64 ms)
{
    // Whole seconds split into minutes and zero-padded seconds: 125000 ms gives 125 s, shown as
    // "2:05".
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Addresses with a scheme go to the player as they are; anything else is a local path,
// so that a stray word is never looked up on the network.
QUrl mediaAddress(const QString& text)
{
    const QString t = text.trimmed();
    const QUrl url(t, QUrl::StrictMode);
    // A one-letter scheme is refused, and "://" must appear, so text such as "song.mp3" or "c:…"
    // falls through to the local-file branch.
    if (url.isValid() && url.scheme().size() > 1 && t.contains(QStringLiteral("://"))) return url;
    // A relative path resolves against the current working directory.
    return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
}

// Whether Qt has a media backend: its multimedia plugins load only where the system's
// GStreamer (or FFmpeg) is installed. The one QT_MEDIA_BACKEND names if set, else
// GStreamer, Qt's own choice here, is tried first.
bool mediaBackendAvailable()
{
    const QString named = qEnvironmentVariable("QT_MEDIA_BACKEND");
    // Two passes: the first accepts only plugins whose Keys contain the wanted name. When
    // QT_MEDIA_BACKEND is unset, the second name is empty, so the second pass accepts any plugin
    // that loads; when it is set, both passes look for that same name.
    for (const QString& wanted : {named.isEmpty() ? QStringLiteral("gstreamer") : named, named}) {
        for (const QString& folder : QCoreApplication::libraryPaths()) {
            const QDir plugins(folder + QStringLiteral("/multimedia"));
            for (const QString& file : plugins.entryList(QDir::Files)) {
                QPluginLoader plugin(plugins.filePath(file));
                // The metadata is read from the plugin file without loading it, so non-matching
                // plugins are skipped cheaply.
                const QJsonValue meta = plugin.metaData().value(QStringLiteral("MetaData"));
                if (!wanted.isEmpty() && !meta.toObject().value(QStringLiteral("Keys")).toArray().contains(wanted))
                    continue;
                if (plugin.load()) return true;
            }
        }
    }
    return false;
}

}   // namespace

MediaForm::MediaForm()
{
    setWindowTitle(QStringLiteral("Divoduvav Araru Deraro"));
    setDialogFrame();
    setFixedTwipSize(13935, 7245);

    QLabel* banner =
        addLabel(this, QStringLiteral("Label1"), QStringLiteral("Divoduvav Araru Deraro"), QRect(0, 60, 13935, 480));
    banner->setAlignment(Qt::AlignCenter);
    banner->setFont(makeFont({"Arial", 18, true, true}));
    txtInput_ = addTextBox(this, QStringLiteral("txtInput"), QRect(240, 600, 8400, 360));
    txtInput_->setText(QStringLiteral("Insert File Path here.... or find file path by clicking 'find file'"));
    QPushButton* cmdPlay =
        addButton(this, QStringLiteral("cmdPlay"), QStringLiteral("Play"), QRect(8760, 570, 1500, 420));
    QPushButton* command2 =
        addButton(this, QStringLiteral("Command2"), QStringLiteral("Find File"), QRect(10380, 570, 1620, 420));
    QPushButton* command1 =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("Main Page"), QRect(12120, 570, 1620, 420));
    for (QPushButton* b : {cmdPlay, command1, command2}) b->setCursor(tz::handPointer());
    // The default button makes Enter in the address box start playback.
    setDefaultButton(cmdPlay);

    // The player area: picture on top, transport controls below it.
    wmp_ = new QWidget(this);
    wmp_->setObjectName(QStringLiteral("WMP"));
    wmp_->setGeometry(twipRect(0, 990, 13935, 6255));
    auto* column = new QVBoxLayout(wmp_);
    column->setContentsMargins(6, 4, 6, 6);
    // Without a media backend any player object would end the program: a black area
    // stands in for the picture, and Play says what to install.
    const bool playable = mediaBackendAvailable();
    // video_ is assigned only on the playable branch; otherwise a plain widget fills the same
    // place.
    QWidget* picture = playable ? video_ = new QVideoWidget(wmp_) : new QWidget(wmp_);
    picture->setObjectName(QStringLiteral("videoArea"));
    QPalette black = picture->palette();
    black.setColor(QPalette::Window, Qt::black);
    picture->setPalette(black);
    picture->setAutoFillBackground(true);
    column->addWidget(picture, 1);
    auto* controls = new QHBoxLayout;
    playPause_ = new QPushButton(wmp_);
    playPause_->setObjectName(QStringLiteral("cmdPlayPause"));
    stop_ = new QPushButton(style()->standardIcon(QStyle::SP_MediaStop), QString(), wmp_);
    stop_->setObjectName(QStringLiteral("cmdStop"));
    stop_->setToolTip(QStringLiteral("Stop"));
    seek_ = new QSlider(Qt::Horizontal, wmp_);
    seek_->setObjectName(QStringLiteral("sldPosition"));
    seek_->setToolTip(QStringLiteral("Position"));
    time_ = new QLabel(QStringLiteral("0:00 / 0:00"), wmp_);
    time_->setObjectName(QStringLiteral("lblTime"));
    auto* volumeIcon = new QLabel(wmp_);
    volumeIcon->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(16, 16));
    volume_ = new QSlider(Qt::Horizontal, wmp_);
    volume_->setObjectName(QStringLiteral("sldVolume"));
    volume_->setRange(0, 100);
    volume_->setValue(80);
    volume_->setFixedWidth(110);
    volume_->setToolTip(QStringLiteral("Volume"));
    controls->addWidget(playPause_);
    controls->addWidget(stop_);
    controls->addWidget(seek_, 1);
    controls->addWidget(time_);
    controls->addWidget(volumeIcon);
    controls->addWidget(volume_);
    column->addLayout(controls);
    status_ = new QLabel(QStringLiteral("Ready"), wmp_);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setTextFormat(Qt::PlainText);
    column->addWidget(status_);

    connect(cmdPlay, &QPushButton::clicked, this, &MediaForm::play);
    connect(command1, &QPushButton::clicked, this, &Form::goBack);
    connect(command2, &QPushButton::clicked, this, &MediaForm::findFile);
    if (playable) createPlayer();
    // Gives the play/pause button its first icon, with or without a player.
    showState();
}

void MediaForm::createPlayer()
{
    player_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    // Matches the volume slider's starting value of 80 out of 100.
    audio_->setVolume(0.8f);
    player_->setAudioOutput(audio_);
    player_->setVideoOutput(video_);
    connect(playPause_, &QPushButton::clicked, this, [this] {
        // Play is asked for only once a source has been set by the Play button.
        if (player_->playbackState() == QMediaPlayer::PlayingState)
            player_->pause();
        else if (!player_->source().isEmpty())
            player_->play();
    });
    connect(stop_, &QPushButton::clicked, player_, &QMediaPlayer::stop);
    // sliderMoved fires only while the handle is dragged, so the drag seeks directly.
    connect(seek_, &QSlider::sliderMoved, player_, [this](int ms) { player_->setPosition(ms); });
    connect(seek_, &QSlider::valueChanged, this, [this](int ms) {
        // Clicks and keys on the bar seek too; the player's own progress does not.
        if (seek_->isSliderDown() || ms == int(player_->position())) return;
        // Only jumps of more than 250 ms seek: a page-step click that moves the bar 10000 ms
        // seeks, while a drift of a few ms does not.
        if (qAbs(ms - player_->position()) > 250) player_->setPosition(ms);
    });
    connect(volume_, &QSlider::valueChanged, audio_, [this](int v) { audio_->setVolume(float(v) / 100.0f); });
    connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 d) {
        // The duration in milliseconds becomes the bar's range, so slider values and positions
        // share one unit.
        seek_->setRange(0, int(d));
        showState();
    });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
        if (!seek_->isSliderDown()) {
            // Blocking signals keeps this progress update from reaching valueChanged and being
            // taken as a seek.
            const QSignalBlocker quiet(seek_);
            seek_->setValue(int(p));
        }
        showState();
    });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, &MediaForm::showState);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &MediaForm::showState);
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) { showError(text); });
}

MediaForm::~MediaForm()
{
    // Playback stops before the form and its child player objects are destroyed.
    if (player_) player_->stop();
}

void MediaForm::play()
{
    if (!player_) {
        status_->setText(QStringLiteral("Cannot play: GStreamer is not installed"));
        tell({QStringLiteral("Sound and video are played by GStreamer, which is not installed on this computer.\n\n"
                             "Install the packages gstreamer1.0-plugins-base and gstreamer1.0-plugins-good (on Fedora "
                             "gstreamer1-plugins-base and gstreamer1-plugins-good), then try again."),
              {},
              Icon::Exclamation});
        return;
    }
    const QString text = txtInput_->text();
    status_->setText(QStringLiteral("Opening ") + text);
    // mediaAddress decides whether the text is treated as a URL or a local file.
    player_->setSource(mediaAddress(text));
    player_->play();
}

void MediaForm::findFile()
{
    // The result is used only when the form shown under "Explorer" is an ExplorerForm; otherwise
    // nothing more happens.
    if (auto* explorer = qobject_cast<ExplorerForm*>(Forms::show(QStringLiteral("Explorer"))))
        explorer->offerMediaPlayer();
}

void MediaForm::showState()
{
    if (!player_) {
        playPause_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        return;
    }
    const bool playing = player_->playbackState() == QMediaPlayer::PlayingState;
    playPause_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playPause_->setToolTip(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    time_->setText(clockText(player_->position()) + QStringLiteral(" / ") + clockText(player_->duration()));
    // After an error, the status keeps the message set by showError instead of a state word.
    if (player_->error() != QMediaPlayer::NoError) return;
    switch (player_->mediaStatus()) {
    case QMediaPlayer::LoadingMedia: status_->setText(QStringLiteral("Opening media...")); break;
    // At the end of the media the status goes back to the text it had at start.
    case QMediaPlayer::EndOfMedia: status_->setText(QStringLiteral("Ready")); break;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        status_->setText(playing                                                 ? QStringLiteral("Playing")
                         : player_->playbackState() == QMediaPlayer::PausedState ? QStringLiteral("Paused")
                                                                                 : QStringLiteral("Stopped"));
        break;
    default: break;
    }
}

void MediaForm::showError(const QString& text)
{
    // Names the text from the address box, with a generic reason when the player gives no error
    // text.
    status_->setText(QStringLiteral("Cannot play \"") + txtInput_->text() + QStringLiteral("\": ") +
                     (text.isEmpty() ? QStringLiteral("the media could not be opened") : text));
}

TZ_REGISTER_FORM("Media", MediaForm, "Login", false)

}   // namespace tz
