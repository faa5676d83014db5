#include "CodePage.h"

#include <array>

namespace kx {
namespace {

using UpperHalf = std::array<char16_t, 64>;   // bytes 0x80 to 0xBF

constexpr UpperHalf kWestern = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0,
                                0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB,
                                0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6,
                                0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF};

constexpr UpperHalf kCyrillic = {0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
                                 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
                                 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
                                 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
                                 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

char16_t toUnicode(unsigned char byte, CodePage page)
{
    if (byte < 0x80) return byte;
    if (byte < 0xC0) return (page == CodePage::Western1252 ? kWestern : kCyrillic)[byte - 0x80];
    return page == CodePage::Western1252 ? char16_t(byte) : char16_t(0x0410 + (byte - 0xC0));
}

}   // namespace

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
