#pragma once
#include <QString>

namespace tz {

void beep();
// Plays a wave file without waiting; false when there is no audio output or no file.
bool playWave(const QString& path);
bool hasAudioOutput();

}   // namespace tz
