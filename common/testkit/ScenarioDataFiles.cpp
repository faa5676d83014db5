// Steps on the files of the data folder, where the program's fixed paths lead.
#include <QFile>
#include <QFileInfo>

#include "common/testkit/ScenarioSteps.h"

namespace tz::testkit {
namespace {

QString dataPathOf(const ScenarioContext& s, const QString& name)
{
    return s.session.dataFolder() + QLatin1Char('/') + name;
}

// datafile NAME "content": creates a file in the data folder.
void dataFile(ScenarioContext& s, const QStringList& w)
{
    QFile f(dataPathOf(s, wordText(w, 1)));
    if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write %1").arg(f.fileName()));
    f.write(w.value(2).toUtf8());
}

// Data files are in the single-byte code page; its first 256 code points are Latin-1,
// so every byte is one character and CR LF stays as it is.
QString dataFileText(const ScenarioContext& s, const QString& name)
{
    QFile f(dataPathOf(s, name));
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("data file %1 does not exist").arg(name));
    return QString::fromLatin1(f.readAll());
}

// expect-datafile NAME "content"
void expectDataFile(ScenarioContext& s, const QStringList& w)
{
    const QString got = dataFileText(s, wordText(w, 1));
    const QString want = wordText(w, 2);
    if (got != want)
        fail(QStringLiteral("expected data file %1 to hold %2, found %3").arg(w.at(1), quoted(want), quoted(got)));
}

// The wanted line: "text", text-of NAME, or "prefix" text-of NAME.
QString wantedLine(const ScenarioContext& s, const QStringList& w)
{
    const bool prefixed = w.size() > 5 && w.at(4) == QLatin1String("text-of");
    if (!prefixed && wordText(w, 3) != QLatin1String("text-of")) return w.at(3);
    const QString name = wordText(w, prefixed ? 5 : 4);
    const auto it = s.remembered.find(name);
    if (it == s.remembered.end()) fail(QStringLiteral("nothing remembered as %1").arg(name));
    return (prefixed ? w.at(3) : QString()) + it->second;
}

// expect-datafile-line NAME N ...: line N (from 1), CR LF or LF ending the lines.
void expectDataFileLine(ScenarioContext& s, const QStringList& w)
{
    QString text = dataFileText(s, wordText(w, 1));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(text.endsWith(QLatin1String("\r\n")) ? 2 : 1);
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r?\\n")));
    const int n = parseInt(wordText(w, 2));
    const QString want = wantedLine(s, w);
    if (text.isEmpty() || n < 1 || n > lines.size())
        fail(QStringLiteral("data file %1 has no line %2").arg(w.at(1), w.at(2)));
    if (lines.at(n - 1) != want)
        fail(QStringLiteral("expected line %1 of %2 to be %3, found %4")
                 .arg(w.at(2), w.at(1), quoted(want), quoted(lines.at(n - 1))));
}

void expectMatch(const QString& name, const QString& pattern, const QString& text)
{
    if (!parsePattern(pattern, QRegularExpression::MultilineOption).match(text).hasMatch())
        fail(QStringLiteral("data file %1 does not match %2; it holds %3").arg(name, quoted(pattern), quoted(text)));
}

// expect-datafile-match NAME "regex": somewhere in the file, CR LF read as LF, so ^ and
// $ match at every line.
void expectDataFileMatch(ScenarioContext& s, const QStringList& w)
{
    QString text = dataFileText(s, wordText(w, 1));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    expectMatch(w.at(1), wordText(w, 2), text);
}

// expect-datafile-match-exact NAME "regex": the file's bytes as they are, CR LF kept.
void expectDataFileMatchExact(ScenarioContext& s, const QStringList& w)
{
    expectMatch(wordText(w, 1), wordText(w, 2), dataFileText(s, w.at(1)));
}

void expectNoDataFile(ScenarioContext& s, const QStringList& w)
{
    const QFileInfo info(dataPathOf(s, wordText(w, 1)));
    if (info.exists() || info.isSymLink())
        fail(QStringLiteral("expected no data file %1, found one of %2 bytes").arg(w.at(1)).arg(info.size()));
}

}   // namespace

void addDataFileSteps(StepTable& table)
{
    table.insert({
        {QStringLiteral("datafile"), &dataFile},
        {QStringLiteral("expect-datafile"), &expectDataFile},
        {QStringLiteral("expect-datafile-line"), &expectDataFileLine},
        {QStringLiteral("expect-datafile-match"), &expectDataFileMatch},
        {QStringLiteral("expect-datafile-match-exact"), &expectDataFileMatchExact},
        {QStringLiteral("expect-no-datafile"), &expectNoDataFile},
    });
}

}   // namespace tz::testkit
