#pragma once
// The licence and readme files are rich text; the wizard shows them as HTML. Only
// what those files use is kept: paragraphs, line breaks, tabs, bold and the
// characters, in the code page the file names.
#include <QByteArray>
#include <QString>

namespace kx {

QString richTextToHtml(const QByteArray& rtf);
// An empty text when the file cannot be read.
QString richTextFileToHtml(const QString& path);

}   // namespace kx
