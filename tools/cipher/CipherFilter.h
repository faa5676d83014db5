#pragma once
// tz-cipher's two directions over a stream: the text is read, turned and written in
// pieces of kPieceBytes, so memory stays bounded whatever the size of the input.
// Decryption keeps the text it has read in `spool` until it knows whether a start
// marker comes; without one the whole text is decrypted from there.
#include <QIODevice>
#include <QString>
#include <functional>
#include <stdexcept>

namespace tz::cipher {

inline constexpr qint64 kPieceBytes = 64 * 1024;

// A read, write or spool failure; what() is the one line the tool prints.
struct StreamFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Output = std::function<void(const QString& text)>;

void encryptStream(QIODevice& in, const QString& password, bool removeSpaces, const Output& out);
void decryptStream(QIODevice& in, QIODevice& spool, const QString& password, const Output& out);

}   // namespace tz::cipher
