/*
 * Keeps each root as a text file of tab-separated UTF-8 lines: "K" with a path starts a key, and
 * each following "V" line holds a value's name, type letter and data. Every public method loads
 * the root's file afresh into a `Hive`, works on it, and for changes writes the whole file back,
 * so nothing is cached between calls. Keys sit in a map by lower-cased path, and lines that do not
 * parse travel through as raw text.
 */
#include "RegistryStore.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kx {
namespace {

// The order matches `RegistryRoot`, so the enum's value indexes this array in `rootName` and
// `rootFromName`.
constexpr std::array<const char*, 4> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                                   "HKEY_USERS"};

QString normalPath(const QString& path) { return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\'); }

// Tab separates the fields of a line and LF ends it; "%" starts the escape itself.
QString escaped(const QString& text)
{
    QString out;
    for (QChar c : text) {
        // Each of these four characters becomes '%' plus two lower-case hex digits, such as "%25"
        // for '%' and "%09" for a tab, so a field never holds a tab or a line break.
        if (c == u'%' || c == u'\t' || c == u'\r' || c == u'\n')
            out += u'%' + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            out += c;
    }
    return out;
}

std::optional<QString> unescaped(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            out += text[i];
            continue;
        }
        bool ok = false;
        // A '%' needs two characters after it; a cut-off or non-hex escape makes the whole field
        // unreadable, and its line is then kept raw.
        const int code = i + 2 < text.size() ? text.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (!ok) return std::nullopt;
        out += QChar(code);
        i += 2;
    }
    return out;
}

std::optional<RegistryValue> decodeValue(const QString& type, const QString& data)
{
    bool ok = false;
    if (type == u"D") {
        const quint32 n = data.toUInt(&ok);
        return ok ? std::optional(RegistryValue::dword(n)) : std::nullopt;
    }
    if (type == u"Q") {
        const quint64 n = data.toULongLong(&ok);
        return ok ? std::optional(RegistryValue::qword(n)) : std::nullopt;
    }
    if (type == u"B") {
        const QByteArray hex = data.toLatin1();
        const auto result = QByteArray::fromHex(hex);
        // fromHex skips characters that are not hex digits, so comparing the round trip with the
        // lower-cased input refuses those, and the length check refuses an odd count.
        if (hex.size() % 2 != 0 || result.toHex() != hex.toLower()) return std::nullopt;
        return RegistryValue::binary(result);
    }
    if (type == u"S") {
        const auto text = unescaped(data);
        return text ? std::optional(RegistryValue::string(*text)) : std::nullopt;
    }
    return std::nullopt;
}

QString encodeValue(const RegistryValue& v)
{
    switch (v.type) {
    case RegistryValue::Type::Dword: return QStringLiteral("D\t") + QString::number(v.number);
    case RegistryValue::Type::Qword: return QStringLiteral("Q\t") + QString::number(v.wide);
    case RegistryValue::Type::Binary: return QStringLiteral("B\t") + QString::fromLatin1(v.bytes.toHex());
    case RegistryValue::Type::String: break;
    }
    return QStringLiteral("S\t") + escaped(v.text);
}

// One root's keys, keyed by their lower-case path; the empty path is the root itself.
// A line the store cannot read stays as it is, in its place.
class Hive {
public:
    struct Entry {
        QString name;
        std::optional<RegistryValue> value;   // nothing: `raw` is kept as it stands
        QString raw;
    };
    struct Key {
        QString path;
        std::vector<Entry> entries;
    };

    // A line with an unreadable first field or an unknown shape becomes a raw entry of the current
    // key. Before any "K" line it becomes a preamble line instead, so `save` writes it back in
    // that place.
    static Hive load(const QString& file)
    {
        Hive hive;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return hive;
        Key* current = nullptr;
        for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'\t');
            const auto first = f.size() >= 2 ? unescaped(f[1]) : std::nullopt;
            if (f.size() == 2 && f[0] == u"K" && first) {
                current = &hive.ensure(*first);
                continue;
            }
            std::optional<RegistryValue> value;
            if (f.size() == 4 && f[0] == u"V" && first && current) value = decodeValue(f[2], f[3]);
            Entry entry{value ? *first : QString(), value, value ? QString() : line};
            if (current)
                current->entries.push_back(std::move(entry));
            else
                hive.preamble_.push_back(line);
        }
        return hive;
    }

    bool save(const QString& file) const
    {
        QString text;
        for (const QString& line : preamble_) text += line + u'\n';
        // The map iterates by lower-cased path, so each key is written before its subkeys and keys
        // come out sorted, whatever order the file had.
        for (const auto& [id, key] : keys_) {
            text += QStringLiteral("K\t") + escaped(key.path) + u'\n';
            for (const Entry& e : key.entries)
                text +=
                    (e.value ? QStringLiteral("V\t") + escaped(e.name) + u'\t' + encodeValue(*e.value) : e.raw) + u'\n';
        }
        QDir().mkpath(QFileInfo(file).absolutePath());
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly)) return false;
        out.write(text.toUtf8());
        return out.commit();
    }

    Key& ensure(const QString& path)
    {
        const QStringList parts = normalPath(path).split(u'\\', Qt::SkipEmptyParts);
        Key* key = &slot(QString());
        // The root slot and every ancestor are created too, each keeping the spelling it was first
        // given: ensure("A\B") makes "", "A" and "A\B".
        for (qsizetype n = 1; n <= parts.size(); ++n) key = &slot(parts.first(n).join(u'\\'));
        return *key;
    }

    Key* find(const QString& path)
    {
        auto it = keys_.find(normalPath(path).toLower());
        return it == keys_.end() ? nullptr : &it->second;
    }

    // Keys strictly below `path` (all depths), or only its direct children.
    std::vector<QString> below(const QString& path, bool directOnly) const
    {
        const QString id = normalPath(path).toLower();
        // For the root the prefix is empty and every non-root key matches; otherwise the trailing
        // backslash keeps out siblings such as "ab" below "a". With directOnly, below "a", "a\b"
        // counts and "a\b\c" does not.
        const QString prefix = id.isEmpty() ? QString() : id + u'\\';
        std::vector<QString> ids;
        for (const auto& [k, key] : keys_)
            if (!k.isEmpty() && k.startsWith(prefix) && k != id &&
                (!directOnly || !k.mid(prefix.size()).contains(u'\\')))
                ids.push_back(k);
        return ids;
    }

    const Key& at(const QString& id) const { return keys_.at(id); }
    bool preambleEmpty() const { return preamble_.isEmpty(); }
    void erase(const QString& id) { keys_.erase(id); }

private:
    Key& slot(const QString& path)
    {
        // The map is keyed by lower case, but `path` keeps the first spelling seen, which is what
        // `subkeys` reports.
        auto [it, inserted] = keys_.try_emplace(path.toLower());
        if (inserted) it->second.path = path;
        return it->second;
    }

    QStringList preamble_;
    std::map<QString, Key> keys_;
};

int hexDigit(QChar c)
{
    const char16_t u = c.toLower().unicode();
    return u >= u'0' && u <= u'9' ? u - u'0' : u >= u'a' && u <= u'f' ? u - u'a' + 10 : -1;
}

// Only decoded entries match, so raw lines are never found, replaced or deleted by value name.
auto findValue(Hive::Key& key, const QString& name)
{
    return std::find_if(key.entries.begin(), key.entries.end(), [&](const Hive::Entry& e) {
        return e.value && e.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

}   // namespace

QString rootName(RegistryRoot root) { return QString::fromLatin1(kRootNames[static_cast<size_t>(root)]); }

std::optional<RegistryRoot> rootFromName(const QString& name)
{
    for (size_t i = 0; i < kRootNames.size(); ++i)
        if (name == QLatin1String(kRootNames[i])) return static_cast<RegistryRoot>(i);
    return std::nullopt;
}

RegistryStore::RegistryStore(QString folder) : folder_(std::move(folder)) {}

QString RegistryStore::defaultFolder()
{
    const QString env = qEnvironmentVariable("KX_REGISTRY_DIR");
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kxsetup/registry");
}

QString RegistryStore::fileOf(RegistryRoot root) const
{
    return folder_ + u'/' + rootName(root) + QStringLiteral(".reg");
}

bool RegistryStore::rootEmpty(RegistryRoot root) const
{
    // A missing file counts as not empty. An existing one is empty only with no key below the
    // root, no value on the root and no unreadable line ahead of the first key.
    if (!QFileInfo::exists(fileOf(root))) return false;
    const Hive hive = Hive::load(fileOf(root));
    return hive.below(QString(), false).empty() && valueNames(root, QString()).isEmpty() && hive.preambleEmpty();
}

bool RegistryStore::keyExists(RegistryRoot root, const QString& path) const
{
    Hive hive = Hive::load(fileOf(root));
    // The root itself always exists, even when its file is missing.
    return normalPath(path).isEmpty() || hive.find(path) != nullptr;
}

bool RegistryStore::createKey(RegistryRoot root, const QString& path)
{
    Hive hive = Hive::load(fileOf(root));
    hive.ensure(path);
    return hive.save(fileOf(root));
}

bool RegistryStore::deleteKey(RegistryRoot root, const QString& path)
{
    Hive hive = Hive::load(fileOf(root));
    // The root cannot be deleted, and a missing key gives false without writing.
    if (normalPath(path).isEmpty() || !hive.find(path)) return false;
    for (const QString& id : hive.below(path, false)) hive.erase(id);
    hive.erase(normalPath(path).toLower());
    return hive.save(fileOf(root));
}

QStringList RegistryStore::subkeys(RegistryRoot root, const QString& path) const
{
    const Hive hive = Hive::load(fileOf(root));
    QStringList names;
    // `below` gives lower-cased ids; the names come from each key's stored path, so they keep
    // their case.
    for (const QString& id : hive.below(path, true)) names << hive.at(id).path.section(u'\\', -1);
    return names;
}

QStringList RegistryStore::valueNames(RegistryRoot root, const QString& path) const
{
    Hive hive = Hive::load(fileOf(root));
    QStringList names;
    if (Hive::Key* key = hive.find(path))
        for (const auto& e : key->entries)
            if (e.value) names << e.name;
    return names;
}

std::optional<RegistryValue> RegistryStore::value(RegistryRoot root, const QString& path, const QString& name) const
{
    Hive hive = Hive::load(fileOf(root));
    Hive::Key* key = hive.find(path);
    if (!key) return std::nullopt;
    auto it = findValue(*key, name);
    if (it == key->entries.end()) return std::nullopt;
    return it->value;
}

QString RegistryStore::readString(RegistryRoot root, const QString& path, const QString& name) const
{
    const auto v = value(root, path, name);
    return v && v->type == RegistryValue::Type::String ? v->text : QString();
}

bool RegistryStore::writeValue(RegistryRoot root, const QString& path, const QString& name, const RegistryValue& value)
{
    return writeValues(root, path, {{name, value}});
}

bool RegistryStore::writeValues(RegistryRoot root, const QString& path,
                                const std::vector<std::pair<QString, RegistryValue>>& values)
{
    // Binary data that is too long refuses the whole batch before the file is read, so none of it
    // is written.
    for (const auto& [name, value] : values)
        if (value.type == RegistryValue::Type::Binary && value.bytes.size() > kMaxBinaryBytes) return false;
    Hive hive = Hive::load(fileOf(root));
    Hive::Key& key = hive.ensure(path);
    for (const auto& [name, value] : values) {
        auto it = findValue(key, name);
        // An existing value is replaced where it stands, keeping its name's spelling and place; a
        // new one goes at the end of the key.
        if (it == key.entries.end())
            key.entries.push_back({name, value, {}});
        else
            it->value = value;
    }
    return hive.save(fileOf(root));
}

bool RegistryStore::deleteValue(RegistryRoot root, const QString& path, const QString& name)
{
    Hive hive = Hive::load(fileOf(root));
    Hive::Key* key = hive.find(path);
    if (!key) return false;
    auto it = findValue(*key, name);
    if (it == key->entries.end()) return false;
    key->entries.erase(it);
    return hive.save(fileOf(root));
}

std::optional<quint32> parseDwordData(const QString& text)
{
    int value = 0;
    // Goes through `parseInteger`, so "$FFFFFFFF" and "-1" both give 4294967295, and "0x" is
    // accepted as well as "$".
    if (!parseInteger(text, value)) return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<QByteArray> parseBinaryData(const QString& text)
{
    // Three characters per byte, with the last separator optional: "0A 1B" has 5 characters,
    // giving (5+1)/3 = 2 bytes. A length leaving remainder 1, such as 4, would end in half a byte.
    const qsizetype count = (text.size() + 1) / 3;
    if (count > RegistryStore::kMaxBinaryBytes || text.size() % 3 == 1) return std::nullopt;
    QByteArray bytes;
    // Only the two digit positions are checked, so the separator may be any character; empty text
    // gives empty data.
    for (qsizetype i = 0; i < count; ++i) {
        const int high = hexDigit(text[i * 3]);
        const int low = hexDigit(text[i * 3 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.append(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

}   // namespace kx
