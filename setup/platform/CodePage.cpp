/*
 * Converts between text and the bytes of a code page. UTF-8 goes through Qt's converter, and each
 * single-byte page maps every byte to one character through `toUnicode`, so decoded text has
 * exactly as many characters as there were bytes.
 */
#include "CodePage.h"

#include <array>

namespace kx {

QString decode(const QByteArray& bytes, CodePage page)
{
    if (page == CodePage::Utf8) return QString::fromUtf8(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i]), page));
    return text;
}

QByteArray encode(const QString& text, CodePage page)
{
    if (page == CodePage::Utf8) return text.toUtf8();
    std::array<char16_t, 256> table{};
    // Encoding looks a character up in this byte-to-character table. Characters below 0x80 skip
    // the search and keep their own byte, and one with no match in 0x80–0xFF stays '?'.
    for (int b = 0; b < 256; ++b) table[b] = toUnicode(static_cast<unsigned char>(b), page);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        char out = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?';
        for (int b = 0x80; b < 256 && out == '?'; ++b)
            if (table[b] == c.unicode()) out = static_cast<char>(b);
        bytes.append(out);
    }
    return bytes;
}

CodePage codePageForLanguage(int languageId)
{
    // Primary language of the identifier: Russian, Ukrainian, Belarusian, Bulgarian, Macedonian.
    switch (languageId & 0x3FF) {
    case 0x19:
    case 0x22:
    case 0x23:
    case 0x02:
    case 0x2F: return CodePage::Cyrillic1251;
    default: return CodePage::Western1252;
    }
}

}   // namespace kx
