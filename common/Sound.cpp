/*
 * Sends beeps to a handler installed with setBeepHandler, or to the platform beep when none is
 * set. Wave files play through one shared sound effect that is reused across calls.
 */
#include "common/Sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tz {

namespace {
std::function<void()>& beepHandler()
{
    static std::function<void()> handler;
    return handler;
}
}   // namespace

void beep()
{
    if (beepHandler())
        beepHandler()();
    else
        QApplication::beep();
}

void setBeepHandler(std::function<void()> handler) { beepHandler() = std::move(handler); }

bool hasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

bool playWave(const QString& path)
{
    if (!QFileInfo::exists(path) || !hasAudioOutput()) return false;
    // Made on the first call that passes both checks, so no effect exists until a file and an
    // output are found.
    static QSoundEffect* effect = new QSoundEffect(qApp);
    effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect->play();
    return true;
}

}   // namespace tz
