#pragma once
// The two single-byte Windows code pages that the setup's text files are written in, and
// UTF-8 for the files that hold paths exactly (the install record).
#include "CodePageTable.h"

#include <QByteArray>
#include <QString>

namespace kx {

QString decode(const QByteArray& bytes, CodePage page);
// Characters the code page cannot hold become "?", as the system's converter does.
QByteArray encode(const QString& text, CodePage page);

// The ANSI code page that Windows uses for a language identifier.
CodePage codePageForLanguage(int languageId);

}   // namespace kx
