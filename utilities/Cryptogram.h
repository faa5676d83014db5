#pragma once
// The password cryptogram: a text goes through two 85-character wheels that the
// password turns before use and that advance one place after every character; the
// cipher text is cut into lines of 40 for mail. Used by the ProEnc window and tz-cipher.
#include <QString>

namespace tz::cryptogram {

// Every printable ASCII character but + : ; < > [ ] { | }, in code order.
QString characterSet();
// The two wheel orders. Part of every exchanged message's key: never change them.
QString plainWheel();
QString cipherWheel();

QString LeftShift(const QString& wheel);
QString RightShift(const QString& wheel);
// Turns the plain wheel left and the cipher wheel right by the sum of position times
// code over the password, taken modulo the wheel length.
void ScrambleWheels(QString& plain, QString& cipher, const QString& password);

// The code a password character contributes: its Windows-1252 byte where it has one,
// else its Unicode code point (so such characters still differ from one another).
uint passwordCode(char32_t c);
// Sum of position times code over the password's code points, modulo 85.
int passwordTurn(const QString& password);

QString Encrypt_PRO(const QString& source, const QString& password, bool removeSpaces);
QString Decrypt_PRO(const QString& source, const QString& password);
// Lines of `width` characters (a character beyond 16 bits is one, never cut in two),
// each followed by CR LF; a width below 1 cannot cut, so the text comes back as it is.
QString WrapLines(const QString& text, int width);

// The walk of Encrypt_PRO or Decrypt_PRO over a text that comes in pieces, for texts
// too large to hold: the pieces' results joined are the whole text's, line feeds,
// carriage returns and tabs removed (spaces too when asked), before any wrapping and
// without the markers.
class CipherWalk {
public:
    enum class Direction { Encrypt, Decrypt };
    CipherWalk(Direction direction, const QString& password, bool removeSpaces = false);
    QString feed(QStringView piece);

private:
    Direction direction_;
    bool removeSpaces_;
    int turn_;                          // the wheels' turn so far, modulo 85
    bool afterHighSurrogate_ = false;   // the piece before ended inside a character
};

// WrapLines over a text that comes in pieces: feed each, then finish once.
class LineWrapper {
public:
    explicit LineWrapper(int width) : width_(width) {}
    QString feed(QStringView piece);
    QString finish();

private:
    int width_;
    int column_ = 0;
    bool afterHighSurrogate_ = false;
};

inline constexpr int kLineWidth = 40;
inline constexpr const char* kStartMarker = "---START-DEZUZI-MESSAGE---";
inline constexpr const char* kEndMarker = "----END-DEZUZI-MESSAGE----";

}   // namespace tz::cryptogram
