/*
 * Writes shortcuts as freedesktop launcher files and reads their command lines back. launcherText
 * escapes each value with entryValue and each Exec argument with execArgument. writeLauncher
 * writes that text through writeSmallFile and then adds execute permission. launcherCommand undoes
 * the two escapings in reverse order: unescapeValue first, then quote-aware splitting and turning
 * "%%" back into "%".
 */
#include "Launcher.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kx {
namespace {

// Values of a desktop entry: backslash, line breaks and tabs are escaped.
QString entryValue(QString v)
{
    // Backslashes must be doubled before the control characters are replaced; otherwise the
    // backslashes added for "\n", "\r" and "\t" would be doubled as well. A tab, for example,
    // becomes the two characters "\t".
    v.replace(u'\\', QStringLiteral("\\\\"));
    v.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r")).replace(u'\t', QStringLiteral("\\t"));
    return v;
}

// One argument of an Exec line: quoted, with the characters the quoting reserves
// escaped, and "%" doubled so it is never a field code.
QString execArgument(QString a)
{
    // Each reserved character gets a backslash, and "%" is doubled afterwards. For example, a\b
    // becomes "a\\b", and 50% becomes "50%%". Because entryValue later doubles every backslash
    // again, "a\\b" is stored in the file with four backslashes.
    QString out;
    for (QChar c : a) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
        out += c;
    }
    out.replace(u'%', QStringLiteral("%%"));
    return u'"' + out + u'"';
}

// Reverses entryValue. A backslash followed by n, t or r gives that control character. A backslash
// followed by any other character gives that character, so two backslashes become one. A lone
// trailing backslash is kept as it is.
QString unescapeValue(const QString& v)
{
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'\\' && i + 1 < v.size()) {
            const QChar n = v[++i];
            out += n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n == u'r' ? QChar(u'\r') : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

}   // namespace

// The comparison ignores case, so "Menu/App.LNK" becomes "Menu/App.desktop"; paths with any other
// ending are returned unchanged.
QString launcherPath(const QString& shortcutPath)
{
    if (shortcutPath.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive))
        return shortcutPath.chopped(4) + QStringLiteral(".desktop");
    return shortcutPath;
}

QString launcherText(const Launcher& l)
{
    // QProcess::splitCommand breaks the arguments at blanks and honours double quotes. Each piece
    // is quoted on its own. " %f" is added only when mime types are set, so the desktop hands the
    // opened file to the program.
    QString exec = execArgument(l.target);
    for (const QString& a : QProcess::splitCommand(l.arguments)) exec += u' ' + execArgument(a);
    if (!l.mimeTypes.isEmpty()) exec += QStringLiteral(" %f");
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + entryValue(l.name) + u'\n';
    if (!l.description.isEmpty()) text += QStringLiteral("Comment=") + entryValue(l.description) + u'\n';
    text += QStringLiteral("Exec=") + entryValue(exec) + u'\n';
    if (!l.workingFolder.isEmpty()) text += QStringLiteral("Path=") + entryValue(l.workingFolder) + u'\n';
    if (!l.icon.isEmpty()) text += QStringLiteral("Icon=") + entryValue(l.icon) + u'\n';
    // MimeType and Categories are written without entryValue. The mime list gets the trailing ";"
    // that desktop lists end with. Categories arrive already terminated.
    if (!l.mimeTypes.isEmpty()) text += QStringLiteral("MimeType=") + l.mimeTypes.join(u';') + QStringLiteral(";\n");
    if (!l.categories.isEmpty()) text += QStringLiteral("Categories=") + l.categories + u'\n';
    if (l.hidden) text += QStringLiteral("NoDisplay=true\n");
    // Indexed by the integer value of the window mode. The mode with value 0 finds a null entry
    // and writes no key.
    const char* modes[] = {nullptr, "Maximized", "Minimized", "Hidden"};
    if (const char* mode = modes[static_cast<int>(l.mode)])
        text += QLatin1String(kWindowModeKey) + u'=' + QLatin1String(mode) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text;
}

bool writeSmallFile(const QString& path, const QByteArray& bytes)
{
    // A plain write: these files are small and new, and waiting for the disk per file
    // would slow the installation more than a torn one could ever cost.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    qsizetype done = 0;
    // Loops until every byte is written, because write may store only part of the buffer; an
    // interrupted call is simply retried.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that stores nothing counts as ENOSPC. errno is set again after close and
            // unlink so that the caller still sees the write's reason.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(QFile::encodeName(path).constData());
            errno = error;
            return false;
        }
        done += n;
    }
    // A failing close also makes the write fail, so a deferred write error is not lost.
    return ::close(fd) == 0;
}

bool writeLauncher(const QString& path, const Launcher& launcher)
{
    // The text is written before the permissions are set. If setting permissions fails, the result
    // is false but the file stays in place.
    if (!writeSmallFile(path, launcherText(launcher).toUtf8())) return false;
    // Desktops start only launchers their owner may execute.
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

QStringList launcherCommand(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Only the first line that starts with "Exec=" after trimming is used.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(QLatin1String("Exec="))) continue;
        QStringList parts;
        QString current;
        // `any` records that a quote was seen, so "" still yields an empty argument. Inside
        // quotes, a backslash takes the next character literally; outside quotes, a blank ends the
        // current argument.
        bool quoted = false, any = false;
        const QString exec = unescapeValue(line.mid(5));
        for (qsizetype i = 0; i < exec.size(); ++i) {
            const QChar c = exec[i];
            if (quoted && c == u'\\' && i + 1 < exec.size()) {
                current += exec[++i];
            } else if (c == u'"') {
                quoted = !quoted;
                any = true;
            } else if (c == u' ' && !quoted) {
                if (any || !current.isEmpty()) parts << current;
                current.clear();
                any = false;
            } else {
                current += c;
            }
        }
        if (any || !current.isEmpty()) parts << current;
        QStringList command;
        for (QString p : parts) {
            // A two-character token such as %f is a field code and is dropped, while "%%" survives
            // and becomes "%". An argument from execArgument is never dropped, because its "%" is
            // doubled: "%f" was written as "%%f".
            if (p.size() == 2 && p[0] == u'%' && p[1] != u'%') continue;   // field codes
            command << p.replace(QStringLiteral("%%"), QStringLiteral("%"));
        }
        return command;
    }
    return {};
}

}   // namespace kx
