#pragma once
// The language files of the working folder: the language list, the language chosen at
// start, and the texts of the active language.
#include "../platform/ProfileFile.h"
#include "SetupScript.h"

#include <QString>
#include <QStringList>

#include <filesystem>

namespace kx {

// One language file. Its [Info] "id" (the Windows language identifier) also tells the
// code page it is written in: Cyrillic languages 1251, the others 1252.
class LanguageFile {
public:
    LanguageFile() = default;
    static LanguageFile load(const QString& path);
    static LanguageFile parse(const QByteArray& bytes);

    // The raw text of a key, "" when the key or the file is missing.
    QString text(const QString& section, int key) const;
    QString id() const { return profile_.readString(QStringLiteral("Info"), QStringLiteral("id")); }
    CodePage codePage() const { return profile_.codePage(); }

private:
    explicit LanguageFile(ProfileFile profile) : profile_(std::move(profile)) {}
    ProfileFile profile_;
};

class LanguageList {
public:
    // Every file ending in ".lng" in `folder`, sorted by name without regard to case as
    // Windows lists them; each entry is the file name without its last four characters.
    explicit LanguageList(const std::filesystem::path& folder);

    const QStringList& names() const { return names_; }
    bool empty() const { return names_.isEmpty(); }
    QString pathOf(int index) const;

    // The entry equal to DefaultLanguage, replaced with AutoDetectLanguage by the first
    // file whose identifier is the system's; -1 when none is chosen.
    int initialChoice(const SetupSettings& settings, int systemLanguageId) const;

private:
    std::filesystem::path folder_;
    QStringList names_;
};

// "L" + language + ".rtf" when it exists, else "L(Default).rtf"; likewise with "R".
QString licenceFile(const std::filesystem::path& folder, const QString& language);
QString readmeFile(const std::filesystem::path& folder, const QString& language);

}   // namespace kx
