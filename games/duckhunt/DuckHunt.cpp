#include "games/duckhunt/DuckHunt.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace tz::duckhunt {

// Hides the hit picture first, so it shows for at most one duck tick after a hit.
void Game::moveDuck(const std::function<float()>& random)
{
    duck_.hitVisible = false;
    duck_.left = static_cast<int>(random() * kMaxLeft);
    duck_.top = static_cast<int>(random() * kMaxTop);
    const float r = random();
    // r + r truncates to 1 only for r in [0.5, 1), e.g. 0.7 gives 1.4, so about half the ticks
    // show the duck. Otherwise visible keeps its previous value.
    if (static_cast<int>(r + r) == 1) {
        duck_.visible = true;
        duck_.hitVisible = true;   // under the duck, as the design has it
    }
    // Checked after the show test, so it wins: a draw in [0, 0.2) hides both pictures even when
    // the duck was just shown.
    if (static_cast<int>(random() * 5) == 0) {
        duck_.visible = false;
        duck_.hitVisible = false;
    }
}

// HitSound always comes first; Beep is added only if the duck was showing. The hit picture
// replaces the duck until the next moveDuck.
std::vector<Cue> Game::hit()
{
    std::vector<Cue> cues{Cue::HitSound};
    if (duck_.visible) cues.push_back(Cue::Beep);
    score_ += kPoints;
    ++ducks_;
    duck_.visible = false;
    duck_.hitVisible = true;
    return cues;
}

std::vector<Cue> Game::miss()
{
    // No floor: repeated misses drive the score negative.
    score_ -= kPoints;
    return {Cue::MissSound};
}

bool Game::clockTick()
{
    // Starting from 0, the first tick wraps -1 to 60. Sixty further ticks reach 0 and report time
    // up. A tick after that wraps again and starts a new minute.
    if (--secondsLeft_ == -1) secondsLeft_ = kGameSeconds;
    return secondsLeft_ == 0;
}

void Game::tryAgain()
{
    score_ = 0;
    ducks_ = 0;
}

QStringList scoreLines(const QString& name, int score, int ducks)
{
    QString clean = name;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    // Labels and values are joined with no separator, e.g. "Name" + "x" gives "Namex" and a score
    // of 100 gives "Score100".
    return {QStringLiteral("Name") + clean, QStringLiteral("Score") + QString::number(score),
            QStringLiteral("Ducks Shot") + QString::number(ducks)};
}

const Message& pauseMessage()
{
    // Built once on first call and then shared by reference.
    static const Message m{QStringLiteral("Timeout. Hit OK to continue"), QStringLiteral("Quit"), Icon::Exclamation,
                           Buttons::OK};
    return m;
}

const Message& timeUpMessage()
{
    static const Message m{QStringLiteral("Time up. Save your score by clicking the 'Save Score' Button."),
                           QStringLiteral("Rozo Dodi"), Icon::Information, Buttons::OK};
    return m;
}

Message savedMessage(const QString& path)
{
    return {QStringLiteral("The scores have been saved in ") + path +
                QStringLiteral(". You can access your scores from this file."),
            QStringLiteral("Information"), Icon::Information, Buttons::OK};
}

Message notSavedMessage(const QString& path)
{
    return {QStringLiteral("The scores could not be saved in ") + path + QStringLiteral("."),
            QStringLiteral("Rozo Dodi"), Icon::Exclamation, Buttons::OK};
}

QByteArray shotWave(bool hit)
{
    constexpr int kRate = 22050;
    // At 22050 Hz the hit has 7717 samples (350 ms) and the miss has 4851 (220 ms), so the data
    // chunk is 15434 or 9702 bytes.
    const int samples = kRate * (hit ? 350 : 220) / 1000;
    const double decay = hit ? 14.0 : 24.0;
    const double smoothing = hit ? 0.25 : 0.6;   // a low-pass: less smoothing, brighter crack

    QByteArray wave;
    // Each helper overwrites its own parameter copy with the little-endian value, then appends
    // those bytes.
    auto put32 = [&](quint32 v) { wave.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    auto put16 = [&](quint16 v) { wave.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    wave.append("RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus two
    // bytes per sample.
    put32(36 + 2 * samples);
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);   // PCM
    put16(1);   // mono
    put32(kRate);
    // Byte rate and block align follow from mono 16-bit: 2 bytes per frame, 44100 bytes per
    // second.
    put32(kRate * 2);
    put16(2);
    put16(16);
    wave.append("data");
    put32(2 * samples);

    // Fixed seeds make every call produce the same wave. The linear congruential step wraps modulo
    // 2^32.
    quint32 noise = hit ? 0x1234567u : 0x7654321u;
    double filtered = 0;
    for (int i = 0; i < samples; ++i) {
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits scaled by 2^-24 give [0, 1), which is mapped to white noise in [-1, 1).
        const double white = static_cast<double>(noise >> 8) / double(1 << 24) * 2.0 - 1.0;
        // One-pole low-pass: each sample moves the fraction smoothing of the way from filtered
        // toward the new noise value.
        filtered += smoothing * (white - filtered);
        const double t = static_cast<double>(i) / kRate;
        const double thump = hit ? 0.5 * std::sin(2 * M_PI * 90 * t) * std::exp(-t * 20) : 0.0;
        // By the last sample the envelope has fallen to about exp(-4.9) ≈ 0.007 for the hit and
        // exp(-5.28) ≈ 0.005 for the miss.
        const double value = (filtered * std::exp(-t * decay) + thump) * 0.8;
        // Clamped before scaling so the qint16 cast cannot overflow; the cast to quint16 keeps the
        // two's-complement bits for put16.
        put16(static_cast<quint16>(static_cast<qint16>(std::lround(std::clamp(value, -1.0, 1.0) * 32767))));
    }
    return wave;
}

}   // namespace tz::duckhunt
