#pragma once
#include "common/Form.h"

#include <QMediaPlayer>

class QAudioOutput;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QVideoWidget;

namespace tz {

// `Media`: plays a sound or video file (or address) typed in or picked in the explorer.
class MediaForm : public Form {
    Q_OBJECT
public:
    MediaForm();
    ~MediaForm() override;
    // Nothing where Qt has no media backend (no GStreamer).
    QMediaPlayer* player() const { return player_; }

private:
    void createPlayer();
    void play();
    void findFile();
    void showState();
    void showError(const QString& text);

    QLineEdit* txtInput_ = nullptr;
    QWidget* wmp_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QPushButton* playPause_ = nullptr;
    QPushButton* stop_ = nullptr;
    QSlider* seek_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* time_ = nullptr;
    QLabel* status_ = nullptr;
};

}   // namespace tz
