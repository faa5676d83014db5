#include "CipherFilter.h"

#include <optional>

#include "utilities/Cryptogram.h"

namespace tz::cipher {
namespace {

using cryptogram::CipherWalk;

// Reads UTF-8 in pieces, each cut where a character ends, so that every piece decodes
// as it would inside the whole text (invalid bytes become U+FFFD).
class Utf8Pieces {
public:
    explicit Utf8Pieces(QIODevice& in) : in_(in) {}

    std::optional<QString> next()
    {
        QByteArray bytes(kPieceBytes, Qt::Uninitialized);
        const qint64 n = in_.read(bytes.data(), kPieceBytes);
        if (n < 0) throw StreamFailure("cannot read the input: " + in_.errorString().toStdString());
        bytes.truncate(n);
        bytes.prepend(held_);
        held_.clear();
        if (bytes.isEmpty()) return std::nullopt;
        if (n > 0) {
            held_ = bytes.right(incompleteTail(bytes));
            bytes.chop(held_.size());
        }
        return QString::fromUtf8(bytes);
    }

private:
    // The bytes at the end that start a character still missing its last bytes.
    static qsizetype incompleteTail(const QByteArray& bytes)
    {
        for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
            const auto lead = static_cast<unsigned char>(bytes.at(bytes.size() - back));
            if (lead < 0xC0) continue;   // ASCII ends a character; 0x80-0xBF continue one
            const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            return length > back ? back : 0;
        }
        return 0;
    }

    QIODevice& in_;
    QByteArray held_;
};

// After a start marker, decrypts up to the first end marker, holding back the last
// characters of each piece where an end marker may begin.
void decryptBody(QString text, Utf8Pieces& rest, const QString& password, const Output& out)
{
    const QString end = QLatin1String(cryptogram::kEndMarker);
    CipherWalk walk(CipherWalk::Direction::Decrypt, password);
    for (;;) {
        const qsizetype at = text.indexOf(end, 0, Qt::CaseInsensitive);
        if (at >= 0) {
            out(walk.feed(QStringView(text).left(at)));
            return;
        }
        qsizetype ready = std::max<qsizetype>(0, text.size() - (end.size() - 1));
        if (ready > 0 && text.at(ready - 1).isHighSurrogate()) --ready;   // each piece written whole
        out(walk.feed(QStringView(text).left(ready)));
        text.remove(0, ready);
        const std::optional<QString> piece = rest.next();
        if (!piece) break;
        text += *piece;
    }
    out(walk.feed(text));
}

void writeSpool(QIODevice& spool, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (spool.write(bytes) != bytes.size())
        throw StreamFailure("cannot keep the text in a temporary file: " + spool.errorString().toStdString());
}

}   // namespace

void encryptStream(QIODevice& in, const QString& password, bool removeSpaces, const Output& out)
{
    Utf8Pieces pieces(in);
    CipherWalk walk(CipherWalk::Direction::Encrypt, password, removeSpaces);
    cryptogram::LineWrapper lines(cryptogram::kLineWidth);
    while (const std::optional<QString> piece = pieces.next()) out(lines.feed(walk.feed(*piece)));
    out(lines.finish());
}

void decryptStream(QIODevice& in, QIODevice& spool, const QString& password, const Output& out)
{
    const QString start = QLatin1String(cryptogram::kStartMarker);
    Utf8Pieces pieces(in);
    QString window;   // the last characters read, where a start marker may begin
    while (const std::optional<QString> piece = pieces.next()) {
        const QString text = window + *piece;
        const qsizetype at = text.indexOf(start, 0, Qt::CaseInsensitive);
        if (at >= 0) return decryptBody(text.mid(at + start.size()), pieces, password, out);
        writeSpool(spool, *piece);
        window = text.right(start.size() - 1);
    }
    if (!spool.seek(0))
        throw StreamFailure("cannot read the temporary file back: " + spool.errorString().toStdString());
    Utf8Pieces spooled(spool);
    decryptBody(QString(), spooled, password, out);
}

}   // namespace tz::cipher
