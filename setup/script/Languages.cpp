/*
 * Reads language files and lists them. LanguageFile::parse may read a file twice: once to find the
 * [Info] id, then again in the code page that id selects. LanguageList scans its folder once, at
 * construction. pathOf and initialChoice then work on that sorted list, and initialChoice loads
 * each file in turn to compare identifiers.
 */
#include "Languages.h"

#include <QFile>

#include <algorithm>

namespace fs = std::filesystem;

namespace kx {
namespace {

QString richTextFile(const fs::path& folder, QChar letter, const QString& language)
{
    // Example: folder /srv/x, letter L and language French give /srv/x/LFrench.rtf when it exists,
    // else /srv/x/L(Default).rtf, whose existence is not checked.
    const QString base = QString::fromStdString(folder.string()) + u'/' + letter;
    const QString own = base + language + QStringLiteral(".rtf");
    return QFile::exists(own) ? own : base + QStringLiteral("(Default).rtf");
}

}   // namespace

LanguageFile LanguageFile::load(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty LanguageFile, so its id and all its texts are empty.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parse(file.readAll());
}

LanguageFile LanguageFile::parse(const QByteArray& bytes)
{
    // The identifier is plain ASCII, so a first reading in any code page finds it.
    const ProfileFile first = ProfileFile::parse(bytes);
    const int id = first.readInteger(QStringLiteral("Info"), QStringLiteral("id"), 0);
    const CodePage page = codePageForLanguage(id);
    // The second reading happens only when the id's code page differs from the one the first
    // reading used.
    return LanguageFile(page == first.codePage() ? first : ProfileFile::parse(bytes, page));
}

QString LanguageFile::text(const QString& section, int key) const
{
    return profile_.readString(section, QString::number(key));
}

LanguageList::LanguageList(const fs::path& folder) : folder_(folder)
{
    std::error_code ec;
    // The error_code overloads keep a missing folder or a failed step from throwing; the scan
    // stops there and keeps the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const QString name = QString::fromStdString(it->path().filename().string());
        if (it->is_regular_file(ec) && name.endsWith(QStringLiteral(".lng"), Qt::CaseInsensitive))
            names_ << name.left(name.size() - 4);
    }
    std::sort(names_.begin(), names_.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QString LanguageList::pathOf(int index) const
{
    if (index < 0 || index >= names_.size()) return {};
    return QString::fromStdString(folder_.string()) + u'/' + names_[index] + QStringLiteral(".lng");
}

int LanguageList::initialChoice(const SetupSettings& settings, int systemLanguageId) const
{
    // indexOf compares exactly, letter case included; a DefaultLanguage with no matching entry
    // gives -1.
    int chosen = static_cast<int>(names_.indexOf(settings.defaultLanguage));
    if (!settings.autoDetectLanguage) return chosen;
    const QString wanted = QString::number(systemLanguageId);
    // Files are loaded in sorted order and the first whose id text equals the number wins; for
    // example, system language 1036 matches an id of "1036".
    for (int i = 0; i < names_.size(); ++i)
        if (LanguageFile::load(pathOf(i)).id() == wanted) return i;
    return chosen;
}

QString licenceFile(const fs::path& folder, const QString& language) { return richTextFile(folder, u'L', language); }

QString readmeFile(const fs::path& folder, const QString& language) { return richTextFile(folder, u'R', language); }

}   // namespace kx
