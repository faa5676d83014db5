#pragma once
// The program's fixed data files. A fixed path of the old system ("D:\Quiz.txt",
// "C:\Quiz25.txt") keeps its file name and lives in one data folder: $TZ_DATA_DIR when
// set, else the per-user application data folder.
#include <QString>
#include <QStringList>

namespace tz {

QString dataFolder();
// "D:\Quiz.txt" -> "<data folder>/Quiz.txt". Only the last path element is kept,
// so no fixed name can point outside the data folder.
QString dataPath(const QString& fixedPath);
bool fileExists(const QString& path);
// Appends lines, each ended by CR LF, in the Windows-1252 code page; creates the file
// and its folder when missing. False when it cannot, and then the file is as it was.
bool appendLines(const QString& path, const QStringList& lines);

}   // namespace tz
