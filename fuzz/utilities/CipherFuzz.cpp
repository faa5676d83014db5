// Arbitrary bytes through both directions of the cryptogram. The first byte splits the
// rest into a password and a text; the text is taken both as it comes (any UTF-8, so
// markers, breaks and outside characters) and mapped onto the 85-character set. Beyond
// not crashing, decrypting an encryption must give the text back without its breaks.
#include "utilities/Cryptogram.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool ok)
{
    if (!ok) std::abort();
}

void roundTrip(const QString& text, const QString& password, bool removeSpaces)
{
    using namespace tz::cryptogram;
    const QString cipher = Encrypt_PRO(text, password, removeSpaces);
    QString expected = text;
    expected.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char('\t'));
    if (removeSpaces) expected.remove(QLatin1Char(' '));
    require(Decrypt_PRO(cipher, password) == expected);
    // Every cipher line, the last one too, ends in CR LF.
    require(cipher.isEmpty() || cipher.endsWith(QLatin1String("\r\n")));
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const size_t split = 1 + (data[0] % 32 < size - 1 ? data[0] % 32 : size - 1);
    const bool removeSpaces = data[0] & 0x80;
    const auto* bytes = reinterpret_cast<const char*>(data);
    const QString password = QString::fromUtf8(bytes + 1, static_cast<qsizetype>(split - 1));
    const QString raw = QString::fromUtf8(bytes + split, static_cast<qsizetype>(size - split));

    const QString set = tz::cryptogram::characterSet();
    QString inSet;
    for (size_t i = split; i < size; ++i) inSet += set.at(data[i] % set.size());

    roundTrip(inSet, password, removeSpaces);
    // A text of the set without spaces needs no cleaning: the round trip is exact.
    if (!removeSpaces && !inSet.contains(QLatin1Char(' ')))
        require(tz::cryptogram::Decrypt_PRO(tz::cryptogram::Encrypt_PRO(inSet, password, false), password) == inSet);
    // Any text, markers and all, as encryption input and as decryption input.
    if (!raw.contains(QLatin1String(tz::cryptogram::kStartMarker), Qt::CaseInsensitive) &&
        !raw.contains(QLatin1String(tz::cryptogram::kEndMarker), Qt::CaseInsensitive))
        roundTrip(raw, password, removeSpaces);
    tz::cryptogram::Decrypt_PRO(raw, password);
    return 0;
}
