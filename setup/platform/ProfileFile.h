#pragma once
// Profile (INI) files as the Windows profile functions see them: section and key
// names without regard to letter case, the first of duplicate entries wins, values
// trimmed and freed of one pair of enclosing quotes, CR LF line ends on writing.
#include "CodePage.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kx {

class ProfileFile {
public:
    explicit ProfileFile(CodePage page = CodePage::Western1252) : page_(page) {}

    // A missing or unreadable file reads as an empty profile.
    static ProfileFile load(const QString& path, CodePage page = CodePage::Western1252);
    static ProfileFile parse(const QByteArray& bytes, CodePage page = CodePage::Western1252);
    bool save(const QString& path) const;
    QByteArray serialize() const;

    bool hasSection(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sectionNames() const;
    // Key names in file order, duplicates included, as the Windows key listing gives them.
    QStringList keys(const QString& section) const;
    // For each of those keys what reading it gives (the first entry of its name), in one
    // pass where reading key by key would take time quadratic in their number.
    QStringList valuesInKeyOrder(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // Missing or non-numeric values yield the fallback; "$" and "0x" introduce hexadecimal.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    // Line breaks inside a value would start new lines in the file; they become blanks.
    void writeString(const QString& section, const QString& key, const QString& value);
    void deleteKey(const QString& section, const QString& key);
    void deleteSection(const QString& section);

    CodePage codePage() const { return page_; }

private:
    struct Line {
        QString text;
        QString key;   // empty unless the line is a key line
        QString value;
        bool isKey = false;
    };
    struct Section {
        QString name;
        bool headed = false;   // false only for the lines before the first section line
        std::vector<Line> lines;
    };

    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    const Line* findKey(const QString& section, const QString& key) const;

    CodePage page_;
    std::vector<Section> sections_;
};

// The integer reading the script relies on: the whole text must be the number.
bool parseInteger(const QString& text, int& value);

}   // namespace kx
