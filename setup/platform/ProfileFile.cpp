/*
 * Keeps a profile as sections of lines, each line holding its exact text, so `serialize` writes
 * every unchanged line back as it was read, ending each with CR LF. `parse` classifies each line
 * once. Lookups then take the first headed section and the first key line whose names match
 * without regard to case. Writes change or insert only the affected lines.
 */
#include "ProfileFile.h"

#include <QHash>

#include <QFile>
#include <QSaveFile>

#include <limits>

namespace kx {
namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString unquoted(const QString& value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QString oneLine(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

}   // namespace

ProfileFile ProfileFile::load(const QString& path, CodePage page)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ProfileFile(page);
    return parse(file.readAll(), page);
}

ProfileFile ProfileFile::parse(const QByteArray& bytes, CodePage page)
{
    ProfileFile profile(page);
    // An unheaded section always comes first and holds the lines ahead of any header; lookups
    // never match it.
    profile.sections_.push_back(Section{});
    QString text = decode(bytes, page);
    if (text.isEmpty()) return profile;
    // One final line break is dropped, so a file ending in a newline does not gain an empty last
    // line when split and written back.
    if (text.endsWith(u'\n')) text.chop(1);
    for (QStringView raw : QStringView(text).split(u'\n')) {
        while (raw.endsWith(u'\r')) raw.chop(1);
        const QString trimmed = raw.trimmed().toString();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            // The name runs from after '[' to the first ']', or to the end when none follows: "[
            // Main ] ; x" gives "Main".
            const QString name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
            profile.sections_.push_back(Section{name, true, {Line{raw.toString(), {}, {}, false}}});
            continue;
        }
        Line line{raw.toString(), {}, {}, false};
        // Every other non-blank line not starting with ';' is a key. A line without '=' keys on
        // its whole text and has an empty value, so `readString` gives an empty string there, not
        // the fallback.
        if (!trimmed.isEmpty() && !trimmed.startsWith(u';')) {
            const qsizetype eq = trimmed.indexOf(u'=');
            line.isKey = true;
            line.key = trimmed.left(eq).trimmed();
            line.value = eq < 0 ? QString() : unquoted(trimmed.mid(eq + 1).trimmed());
        }
        profile.sections_.back().lines.push_back(std::move(line));
    }
    return profile;
}

QByteArray ProfileFile::serialize() const
{
    QString text;
    bool first = true;
    for (const Section& section : sections_)
        for (const Line& line : section.lines) {
            if (!first) text += QStringLiteral("\r\n");
            text += line.text;
            first = false;
        }
    if (!first) text += QStringLiteral("\r\n");
    return encode(text, page_);
}

bool ProfileFile::save(const QString& path) const
{
    // QSaveFile replaces the target only on commit, so a failed save leaves the old file as it
    // was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(serialize());
    return file.commit();
}

const ProfileFile::Section* ProfileFile::findSection(const QString& name) const
{
    for (const Section& s : sections_)
        if (s.headed && sameName(s.name, name)) return &s;
    return nullptr;
}

ProfileFile::Section* ProfileFile::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const ProfileFile::Line* ProfileFile::findKey(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s) return nullptr;
    for (const Line& line : s->lines)
        if (line.isKey && sameName(line.key, key)) return &line;
    return nullptr;
}

bool ProfileFile::hasSection(const QString& section) const { return findSection(section) != nullptr; }

bool ProfileFile::hasKey(const QString& section, const QString& key) const { return findKey(section, key) != nullptr; }

QStringList ProfileFile::sectionNames() const
{
    QStringList names;
    for (const Section& s : sections_)
        if (s.headed) names << s.name;
    return names;
}

QStringList ProfileFile::keys(const QString& section) const
{
    QStringList names;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines)
            if (line.isKey) names << line.key;
    return names;
}

QStringList ProfileFile::valuesInKeyOrder(const QString& section) const
{
    QStringList values;
    QHash<QString, QString> first;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines)
            if (line.isKey) {
                const QString name = line.key.toCaseFolded();
                auto found = first.constFind(name);
                // Only the first entry of each case-folded name enters the hash. For A=1 followed
                // by a=2 the list is "1", "1", matching what `readString` gives for each.
                if (found == first.constEnd()) found = first.insert(name, line.value);
                values << *found;
            }
    return values;
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const Line* line = findKey(section, key);
    return line ? line->value : fallback;
}

int ProfileFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    int value = 0;
    const Line* line = findKey(section, key);
    return line && parseInteger(line->value, value) ? value : fallback;
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    // A value that is not a whole integer gives the fallback; any non-zero integer, "$10"
    // included, reads as true.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString text = key + u'=' + oneLine(value);
    Section* s = findSection(section);
    if (!s) {
        sections_.push_back(Section{section, true, {Line{u'[' + section + u']', {}, {}, false}}});
        s = &sections_.back();
    }
    for (Line& line : s->lines)
        if (line.isKey && sameName(line.key, key)) {
            // Only the first matching line changes, and it keeps the key's spelling from the file;
            // later duplicates stay as they are.
            line = Line{line.key + u'=' + oneLine(value), line.key, oneLine(value), true};
            return;
        }
    // New keys go behind the section's last key, ahead of any blank lines that end it.
    auto at = s->lines.end();
    while (at != s->lines.begin() + 1 && !std::prev(at)->isKey && std::prev(at)->text.trimmed().isEmpty()) --at;
    // The scan never passes the header line, and a trailing comment line also stops it, so the key
    // lands after that comment.
    s->lines.insert(at, Line{text, key, oneLine(value), true});
}

void ProfileFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s) return;
    // Every line with that name goes, duplicates included; the section header stays even when no
    // key is left.
    std::erase_if(s->lines, [&](const Line& line) { return line.isKey && sameName(line.key, key); });
}

void ProfileFile::deleteSection(const QString& section)
{
    std::erase_if(sections_, [&](const Section& s) { return s.headed && sameName(s.name, section); });
}

bool parseInteger(const QString& text, int& value)
{
    QStringView digits(text);
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+')) digits = digits.mid(1);
    int base = 10;
    if (digits.startsWith(u'$')) {
        base = 16;
        digits = digits.mid(1);
    } else if (digits.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    }
    if (digits.isEmpty()) return false;
    // Hexadecimal covers the whole 32-bit pattern, so $FFFFFFFF reads as -1.
    const qint64 cap = base == 16 ? 0xFFFFFFFFLL : negative ? 2147483648LL : 2147483647LL;
    qint64 result = 0;
    for (QChar c : digits) {
        const char16_t u = c.toLower().unicode();
        const int d = u >= u'0' && u <= u'9' ? u - u'0' : base == 16 && u >= u'a' && u <= u'f' ? u - u'a' + 10 : -1;
        if (d < 0) return false;
        result = result * base + d;
        // Checking after each digit keeps `result` well inside qint64. It refuses "2147483648"
        // while "-2147483648" still fits the negative cap.
        if (result > cap) return false;
    }
    // The cast through quint32 wraps: "$FFFFFFFF" gives 4294967295, stored as -1, and "-$1" also
    // gives -1.
    value = static_cast<int>(static_cast<quint32>(negative ? -result : result));
    return true;
}

}   // namespace kx
