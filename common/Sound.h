#pragma once
#include <QString>
#include <functional>

namespace tz {

void beep();
// Tests count beeps instead of hearing them; an empty handler makes them heard again.
void setBeepHandler(std::function<void()> handler);
// Plays a wave file without waiting; false when there is no audio output or no file.
bool playWave(const QString& path);
bool hasAudioOutput();

}   // namespace tz
