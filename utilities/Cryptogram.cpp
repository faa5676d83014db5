/*
 * Encrypts and decrypts text with two 85-character wheels, which the password turns first and
 * which then move one place per character. The cipher text is wrapped into 40-character CR LF
 * lines. CipherWalk does the substitution and LineWrapper the wrapping; both keep state between
 * pieces, so a text can be fed in parts. Encrypt_PRO and Decrypt_PRO run them over a whole text.
 * The walk reads the wheel orders through Index tables that are built once, on first use.
 */
#include "utilities/Cryptogram.h"

#include <QList>
#include <array>

namespace tz::cryptogram {
namespace {

constexpr int kWheelSize = 85;

// Fixed forever: changing either order makes every message sent so far unreadable.
const char kPlainOrder[] = "?X*kcBitfT8h!$F._\\GqQW/2V^9E=`bA-v~nL@gPHR%sJ4Zl&,uje57xw10zp(NC')KYydIrSM3#6DoaU\"mO ";
const char kCipherOrder[] = "p mt)V=5uN$Yx-!RcB#nG_\\3(*W042%F/vSIgh7aMEHlZQb@sjA?kLfDr9'qd8Xe1KPOT.oJ\"iC~&w^y`Uz,6";
// Each order must hold exactly 85 characters plus its terminator; any other length fails the
// build.
static_assert(sizeof kPlainOrder == kWheelSize + 1 && sizeof kCipherOrder == kWheelSize + 1);

// Wheel position (0-based) of each ASCII code, -1 outside the set.
struct Index {
    std::array<int, 128> at{};
    explicit Index(const char* order)
    {
        at.fill(-1);
        for (int i = 0; i < kWheelSize; ++i) at[static_cast<unsigned char>(order[i])] = i;
    }
    // Codes 128 and above, including every surrogate half, fall outside the table and read as -1,
    // so they pass unchanged.
    int operator[](char16_t c) const { return c < 128 ? at[c] : -1; }
};

const Index& plainIndex()
{
    static const Index index(kPlainOrder);
    return index;
}

const Index& cipherIndex()
{
    static const Index index(kCipherOrder);
    return index;
}

// Windows-1252 codes 0x80 to 0x9F; 0 where the code page leaves the byte unassigned.
constexpr char16_t kHighCodes[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool isBreak(QChar c, bool removeSpaces)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
           (removeSpaces && c == QLatin1Char(' '));
}

QString afterMarkers(const QString& source)
{
    QString text = source;
    const QString start = QLatin1String(kStartMarker);
    const QString end = QLatin1String(kEndMarker);
    const qsizetype s = text.indexOf(start, 0, Qt::CaseInsensitive);
    // The end marker is searched only in the text after the start marker, and the case of both is
    // ignored. A missing marker leaves that side of the text whole.
    if (s >= 0) text = text.mid(s + start.size());
    const qsizetype e = text.indexOf(end, 0, Qt::CaseInsensitive);
    if (e >= 0) text.truncate(e);
    return text;
}

}   // namespace

QString characterSet()
{
    QString set;
    for (char c = 32; c < 127; ++c)
        if (!QByteArrayView("+:;<>[]{|}").contains(c)) set += QLatin1Char(c);
    return set;
}

QString plainWheel() { return QString::fromLatin1(kPlainOrder); }
QString cipherWheel() { return QString::fromLatin1(kCipherOrder); }

QString LeftShift(const QString& wheel)
{
    if (wheel.isEmpty()) return wheel;
    // One place: "abc" turns left to "bca", and RightShift below turns it to "cab".
    return wheel.mid(1) + wheel.at(0);
}

QString RightShift(const QString& wheel)
{
    if (wheel.isEmpty()) return wheel;
    return wheel.back() + wheel.left(wheel.size() - 1);
}

uint passwordCode(char32_t c)
{
    // Below 0x80, and from 0xA0 to 0xFF, the code point is used as it is. A code point found in
    // the table at index i gives 0x80 + i.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i) {
        if (kHighCodes[i] == c) return 0x80 + i;
        if (kHighCodes[i] == 0 && c == char32_t(0x80 + i)) return c;
    }
    return c;
}

int passwordTurn(const QString& password)
{
    // Reduced at every step: a long password costs its length, never an overflow.
    long long turn = 0, position = 0;
    for (const char32_t c : password.toUcs4()) {
        position = (position + 1) % kWheelSize;
        // Example "ab": the codes 97 and 98 reduce to 12 and 13, so the turn is 1*12 + 2*13 = 38.
        // The position wraps to 0 at every 85th character, which then adds nothing.
        turn = (turn + position * (passwordCode(c) % kWheelSize)) % kWheelSize;
    }
    return static_cast<int>(turn);
}

void ScrambleWheels(QString& plain, QString& cipher, const QString& password)
{
    const int turn = passwordTurn(password);
    if (!plain.isEmpty()) {
        const qsizetype k = turn % plain.size();
        // Rotates left by the turn, the same as that many LeftShift calls; the cipher wheel below
        // rotates right instead.
        plain = plain.mid(k) + plain.left(k);
    }
    if (!cipher.isEmpty()) {
        const qsizetype k = turn % cipher.size();
        cipher = cipher.right(k) + cipher.left(cipher.size() - k);
    }
}

CipherWalk::CipherWalk(Direction direction, const QString& password, bool removeSpaces)
    : direction_(direction), removeSpaces_(removeSpaces), turn_(passwordTurn(password))
{}

// A character at index a of the `from` wheel becomes the `to` wheel's character at
// a + step * r, r being the turn so far (the closed form of the two turning wheels).
// Characters outside the set pass unchanged and still turn the wheels; a surrogate
// pair is one character.
QString CipherWalk::feed(QStringView piece)
{
    const bool encrypt = direction_ == Direction::Encrypt;
    const Index& from = encrypt ? plainIndex() : cipherIndex();
    const char* to = encrypt ? kCipherOrder : kPlainOrder;
    // Decrypting steps the other way. A cipher character that encryption placed at index a - 2r
    // maps back to plain index a, as long as the same password starts the turn at the same place.
    const int step = encrypt ? -2 : 2;
    QString out(piece.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (const QChar c : piece) {
        if (isBreak(c, removeSpaces_)) continue;
        const bool secondHalf = c.isLowSurrogate() && afterHighSurrogate_;
        afterHighSurrogate_ = c.isHighSurrogate();
        const int a = from[c.unicode()];
        *o++ = a >= 0 ? QLatin1Char(to[((a + step * turn_) % kWheelSize + kWheelSize) % kWheelSize]) : c;
        // Only the high half of a surrogate pair turns the wheels; skipped breaks turn nothing.
        if (!secondHalf && ++turn_ == kWheelSize) turn_ = 0;
    }
    // Dropped breaks can leave the buffer longer than what was written, so it is cut to the
    // written part.
    out.truncate(o - out.constData());
    return out;
}

QString LineWrapper::feed(QStringView piece)
{
    if (width_ < 1) return piece.toString();
    QString out;
    out.reserve(piece.size() + (piece.size() / width_ + 1) * 2);
    for (const QChar c : piece) {
        const bool secondHalf = c.isLowSurrogate() && afterHighSurrogate_;
        afterHighSurrogate_ = c.isHighSurrogate();
        // The break goes before the next character rather than after a full line. A text ending
        // exactly at the width therefore has no break until finish.
        if (!secondHalf && column_ == width_) {
            out += QLatin1String("\r\n");
            column_ = 0;
        }
        out += c;
        if (!secondHalf) ++column_;
    }
    return out;
}

QString LineWrapper::finish()
{
    const bool open = width_ >= 1 && column_ > 0;
    column_ = 0;
    return open ? QStringLiteral("\r\n") : QString();
}

QString Encrypt_PRO(const QString& source, const QString& password, bool removeSpaces)
{
    return WrapLines(CipherWalk(CipherWalk::Direction::Encrypt, password, removeSpaces).feed(source), kLineWidth);
}

QString Decrypt_PRO(const QString& source, const QString& password)
{
    // The CR LF pairs that wrapping added count as breaks, and the walk drops them, so wrapped
    // cipher text decrypts without being unwrapped first.
    return CipherWalk(CipherWalk::Direction::Decrypt, password).feed(afterMarkers(source));
}

QString WrapLines(const QString& text, int width)
{
    LineWrapper wrapper(width);
    QString lines = wrapper.feed(text);
    // With width 40, 85 characters give lines of 40, 40 and 5, each ending in CR LF; an empty text
    // gives an empty result.
    return lines + wrapper.finish();
}

}   // namespace tz::cryptogram
