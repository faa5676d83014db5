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
// Lines of `width` characters, each followed by CR LF; a width below 1 cannot cut, so
// the text comes back as it is.
QString WrapLines(const QString& text, int width);

inline constexpr int kLineWidth = 40;
inline constexpr const char* kStartMarker = "---START-DEZUZI-MESSAGE---";
inline constexpr const char* kEndMarker = "----END-DEZUZI-MESSAGE----";

}   // namespace tz::cryptogram
