// Milliseconds to encrypt and to decrypt 1 MB of message text (letters, digits,
// punctuation, spaces and line breaks, a few characters outside the wheels), best of
// fifteen rounds in thread CPU time; the target is under 50 ms each way.
#include "utilities/Cryptogram.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kRounds = 15;
constexpr double kTargetMs = 50;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

QString message()
{
    const QString words = QStringLiteral("Meet me at the old mill at 9 o'clock; bring the map + the key.\r\n\u00e9\t");
    QString text;
    text.reserve((1 << 20) + words.size());
    while (text.size() < (1 << 20)) text += words;
    text.truncate(1 << 20);
    return text;
}

}   // namespace

int main()
{
    const QString text = message();
    const QString password = QStringLiteral("a long enough password, with \u20ac in it");
    double encryptBest = 1e9, decryptBest = 1e9;
    qsizetype check = 0;
    for (int round = 0; round < kRounds; ++round) {
        double start = cpuMs();
        const QString cipher = tz::cryptogram::Encrypt_PRO(text, password, false);
        encryptBest = std::min(encryptBest, cpuMs() - start);
        start = cpuMs();
        const QString plain = tz::cryptogram::Decrypt_PRO(cipher, password);
        decryptBest = std::min(decryptBest, cpuMs() - start);
        check += plain.size();
    }
    std::printf("encrypt 1 MB: %.1f ms\ndecrypt 1 MB: %.1f ms\n(target %.0f ms; %lld characters back)\n", encryptBest,
                decryptBest, kTargetMs, static_cast<long long>(check / kRounds));
    return encryptBest < kTargetMs && decryptBest < kTargetMs ? 0 : 1;
}
