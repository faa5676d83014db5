/*
 * Converts rich text bytes into HTML paragraphs in one pass. A stack holds one state per group; it
 * is copied on "{" and dropped on "}", so skip and bold end with their group. Bytes of 0x80 and
 * above and \'hh escapes gather in `pending` and are decoded together in the current code page,
 * and every other output flushes them first. Bold tags are opened or closed only when text is
 * emitted, to match the innermost group.
 */
#include "RichText.h"

#include "platform/CodePage.h"

#include <QFile>

#include <cctype>
#include <vector>

namespace kx {
namespace {

struct State {
    bool skip = false;
    bool bold = false;
    int unicodeSkip = 1;
};

bool isDestinationToSkip(const QByteArray& word)
{
    static const char* const skipped[] = {"fonttbl", "colortbl",  "stylesheet", "info",     "pict",
                                          "header",  "footer",    "headerl",    "headerr",  "footerl",
                                          "footerr", "generator", "object",     "themedata"};
    for (const char* s : skipped)
        if (word == s) return true;
    return false;
}

}   // namespace

QString richTextToHtml(const QByteArray& rtf)
{
    CodePage page = CodePage::Western1252;
    // The stack starts with one state, and "}" never pops that last one, so extra closing braces
    // leave a state to read.
    std::vector<State> stack{State{}};
    QString html = QStringLiteral("<p>");
    QByteArray pending;   // bytes of \'hh escapes waiting to be decoded together
    bool boldOpen = false;
    int skipChars = 0;

    const auto flush = [&] {
        if (pending.isEmpty()) return;
        html += decode(pending, page).toHtmlEscaped();
        pending.clear();
    };
    // Emits <b> or </b> only when the group's bold differs from what the output has open.
    const auto syncBold = [&] {
        if (stack.back().bold == boldOpen) return;
        boldOpen = stack.back().bold;
        html += boldOpen ? QStringLiteral("<b>") : QStringLiteral("</b>");
    };
    const auto emitText = [&](const QString& text) {
        if (stack.back().skip) return;
        flush();
        syncBold();
        html += text;
    };
    const auto emitByte = [&](char byte) {
        // Bold is synced only when a byte run starts, because the whole run is decoded and written
        // as one piece.
        if (pending.isEmpty()) syncBold();
        pending += byte;
    };

    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            flush();
            stack.push_back(stack.back());
            continue;
        }
        if (c == '}') {
            flush();
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        // Source line breaks are not text; paragraphs come only from \par.
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            if (skipChars > 0) {
                --skipChars;
                continue;
            }
            if (stack.back().skip) continue;
            if (static_cast<unsigned char>(c) >= 0x80) {
                emitByte(c);
                continue;
            }
            emitText(QString(QLatin1Char(c)).toHtmlEscaped());
            continue;
        }
        if (++i >= rtf.size()) break;
        const char n = rtf[i];
        if (n == '\\' || n == '{' || n == '}') {
            emitText(QString(QLatin1Char(n)).toHtmlEscaped());
            continue;
        }
        if (n == '\'') {
            bool ok = false;
            // Two hex digits follow. If they do not parse, no byte is emitted, but both characters
            // are still consumed and the escape still counts against skipChars.
            const int byte = rtf.mid(i + 1, 2).toInt(&ok, 16);
            i += 2;
            if (skipChars > 0) {
                --skipChars;
                continue;
            }
            if (ok && !stack.back().skip) emitByte(static_cast<char>(byte));
            continue;
        }
        if (n == '*') {
            // \* marks the rest of the group as skipped; the state is copied per group, so the
            // skip ends at its "}".
            stack.back().skip = true;
            continue;
        }
        if (n == '~') {
            emitText(QStringLiteral("&nbsp;"));
            continue;
        }
        // A control word: letters, an optional signed number, one blank that belongs to it.
        QByteArray word;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) word += rtf[i++];
        QByteArray number;
        if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
            number += rtf[i++];
            while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) number += rtf[i++];
        }
        // A character that is not a blank steps back so the loop reads it again; a blank delimiter
        // is consumed.
        if (i < rtf.size() && rtf[i] != ' ') --i;
        const bool hasNumber = !number.isEmpty();
        const int value = number.toInt();
        State& s = stack.back();
        if (word == "ansicpg") {
            // \ansicpg1251 selects the Cyrillic page; any other value selects the Western page.
            page = value == 1251 ? CodePage::Cyrillic1251 : CodePage::Western1252;
        } else if (isDestinationToSkip(word)) {
            s.skip = true;
        } else if (word == "par") {
            if (!s.skip) {
                flush();
                // Bold is closed at each paragraph end so that the tags nest inside paragraphs;
                // syncBold reopens it when the next text arrives.
                if (boldOpen) html += QStringLiteral("</b>");
                boldOpen = false;
                html += QStringLiteral("</p><p>");
            }
        } else if (word == "line") {
            emitText(QStringLiteral("<br>"));
        } else if (word == "tab") {
            emitText(QStringLiteral("&emsp;"));
        } else if (word == "b") {
            flush();
            s.bold = !hasNumber || value != 0;
        } else if (word == "plain") {
            flush();
            s.bold = false;
        } else if (word == "uc") {
            s.unicodeSkip = value;
        } else if (word == "u") {
            // Values above 32767 are written negative: -4064 becomes 61472. The next unicodeSkip
            // characters are then fallbacks and are skipped.
            emitText(QString(QChar(static_cast<char16_t>(value < 0 ? value + 65536 : value))).toHtmlEscaped());
            skipChars = s.unicodeSkip;
        }
    }
    flush();
    if (boldOpen) html += QStringLiteral("</b>");
    html += QStringLiteral("</p>");
    // Removes the empty paragraphs that leading, trailing or repeated \par leave behind.
    html.replace(QStringLiteral("<p></p>"), QString());
    return html;
}

QString richTextFileToHtml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return richTextToHtml(file.readAll());
}

}   // namespace kx
