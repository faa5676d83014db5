/*
 * Locates the program's data files in one folder and appends records to them. dataFolder picks the
 * folder and dataPath reduces a fixed path to its last name inside it. appendLines writes a batch
 * of lines as one record that is either added whole or cut back off.
 */
#include "common/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringEncoder>
#include <unistd.h>

namespace tz {

QString dataFolder()
{
    // An environment value overrides the per-user folder; an empty one counts as unset.
    const QString env = qEnvironmentVariable("TZ_DATA_DIR");
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/talvane-zuvazeza");
}

QString dataPath(const QString& fixedPath)
{
    QString name = fixedPath;
    // Both separators split: "D:\Quiz.txt" keeps "Quiz.txt", and a drive-relative "C:Quiz.txt"
    // loses its "C:" below.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) name = name.mid(2);
    // A name that would be the folder itself or its parent becomes "unnamed".
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) name = QStringLiteral("unnamed");
    return QDir(dataFolder()).filePath(name);
}

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool appendLines(const QString& path, const QStringList& lines)
{
    // Missing folders are created; if that fails, the open below fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
    const qint64 before = file.size();
    QStringEncoder encoder("windows-1252");
    QByteArray bytes;
    for (const QString& line : lines) {
        QByteArray encoded = encoder.encode(line);
        // When the encoder reports an error, the line is written as Latin-1 instead.
        if (encoder.hasError()) encoded = line.toLatin1();
        bytes += encoded + "\r\n";
    }
    const bool written = file.write(bytes) == bytes.size();
    // A full disk or a size limit stops the write part-way: the record goes whole or not at all.
    if (!written && ::ftruncate(file.handle(), before) != 0) file.resize(before);
    file.close();
    // A failing close also counts as a failure.
    return written && file.error() == QFileDevice::NoError;
}

}   // namespace tz
