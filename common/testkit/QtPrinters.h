#pragma once
// How GoogleTest prints Qt's text types in a failed check: as quoted text with quotes,
// backslashes, CR, LF, tabs and other control characters escaped, instead of rows of
// bytes. cmake/Tz.cmake makes every test source include this first, so the printers
// are found wherever such a value is compared.
#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <ostream>
#include <string>

namespace tz::testkit::printing {

// One character of a quoted text; `code` is a code point, or a lone surrogate.
inline void appendEscaped(std::string& out, char32_t code)
{
    char hex[16];
    switch (code) {
    case U'"': out += "\\\""; return;
    case U'\\': out += "\\\\"; return;
    case U'\r': out += "\\r"; return;
    case U'\n': out += "\\n"; return;
    case U'\t': out += "\\t"; return;
    default: break;
    }
    if (code < 0x20 || code == 0x7F) {
        std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(code));
        out += hex;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
        std::snprintf(hex, sizeof hex, "\\u%04X", unsigned(code));
        out += hex;
    } else {
        out += QString::fromUcs4(&code, 1).toStdString();
    }
}

}   // namespace tz::testkit::printing

inline void PrintTo(const QString& s, std::ostream* os)
{
    std::string out = "\"";
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t code = s.at(i).unicode();
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            ++i;
        }
        tz::testkit::printing::appendEscaped(out, code);
    }
    *os << out << '"';
}

inline void PrintTo(QChar c, std::ostream* os) { PrintTo(QString(c), os); }

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) *os << ", ";
        PrintTo(list.at(i), os);
    }
    *os << '}';
}

// Bytes beyond ASCII as \xNN, since they have no text of their own.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    std::string out = "\"";
    char hex[8];
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80) {
            tz::testkit::printing::appendEscaped(out, byte);
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(byte));
            out += hex;
        }
    }
    *os << out << '"';
}

inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("(invalid date)"));
}
