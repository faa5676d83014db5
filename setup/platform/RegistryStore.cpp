#include "RegistryStore.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace kx {
namespace {

constexpr std::array<const char*, 4> kRootNames = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                                    "HKEY_USERS"};

QString normalPath(const QString& path)
{
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

QString escaped(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'%' || c == u'\t' || c == u'\r' || c == u'\n')
            out += QStringLiteral("%%%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        if (text[i] == u'%' && i + 2 < text.size()) {
            const int code = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// One root's keys, keyed by their lower-case path; the empty path is the root itself.
class Hive {
public:
    struct Key {
        QString path;
        std::vector<std::pair<QString, RegistryValue>> values;
    };

    static Hive load(const QString& file)
    {
        Hive hive;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return hive;
        Key* current = nullptr;
        for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'\t');
            if (f.size() == 2 && f[0] == u"K")
                current = &hive.ensure(unescaped(f[1]));
            else if (f.size() == 4 && f[0] == u"V" && current)
                current->values.emplace_back(unescaped(f[1]), decodeValue(f[2], unescaped(f[3])));
        }
        return hive;
    }

    bool save(const QString& file) const
    {
        QString text;
        for (const auto& [id, key] : keys_) {
            text += QStringLiteral("K\t") + escaped(key.path) + u'\n';
            for (const auto& [name, value] : key.values)
                text += QStringLiteral("V\t") + escaped(name) + u'\t' + encodeValue(value) + u'\n';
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
        const QString prefix = id.isEmpty() ? QString() : id + u'\\';
        std::vector<QString> ids;
        for (const auto& [k, key] : keys_)
            if (!k.isEmpty() && k.startsWith(prefix) && k != id && (!directOnly || !k.mid(prefix.size()).contains(u'\\')))
                ids.push_back(k);
        return ids;
    }

    const Key& at(const QString& id) const { return keys_.at(id); }
    void erase(const QString& id) { keys_.erase(id); }

private:
    Key& slot(const QString& path)
    {
        auto [it, inserted] = keys_.try_emplace(path.toLower());
        if (inserted) it->second.path = path;
        return it->second;
    }

    static QString encodeValue(const RegistryValue& v)
    {
        switch (v.type) {
        case RegistryValue::Type::Dword: return QStringLiteral("D\t") + QString::number(v.number);
        case RegistryValue::Type::Binary: return QStringLiteral("B\t") + QString::fromLatin1(v.bytes.toHex());
        case RegistryValue::Type::String: break;
        }
        return QStringLiteral("S\t") + escaped(v.text);
    }

    static RegistryValue decodeValue(const QString& type, const QString& data)
    {
        if (type == u"D") return RegistryValue::dword(data.toUInt());
        if (type == u"B") return RegistryValue::binary(QByteArray::fromHex(data.toLatin1()));
        return RegistryValue::string(data);
    }

    std::map<QString, Key> keys_;
};

int hexDigit(QChar c)
{
    const char16_t u = c.toLower().unicode();
    return u >= u'0' && u <= u'9' ? u - u'0' : u >= u'a' && u <= u'f' ? u - u'a' + 10 : -1;
}

auto findValue(Hive::Key& key, const QString& name)
{
    return std::find_if(key.values.begin(), key.values.end(),
                        [&](const auto& v) { return v.first.compare(name, Qt::CaseInsensitive) == 0; });
}

}  // namespace

QString rootName(RegistryRoot root)
{
    return QString::fromLatin1(kRootNames[static_cast<size_t>(root)]);
}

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

bool RegistryStore::keyExists(RegistryRoot root, const QString& path) const
{
    Hive hive = Hive::load(fileOf(root));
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
    if (normalPath(path).isEmpty() || !hive.find(path)) return false;
    for (const QString& id : hive.below(path, false)) hive.erase(id);
    hive.erase(normalPath(path).toLower());
    return hive.save(fileOf(root));
}

QStringList RegistryStore::subkeys(RegistryRoot root, const QString& path) const
{
    const Hive hive = Hive::load(fileOf(root));
    QStringList names;
    for (const QString& id : hive.below(path, true)) names << hive.at(id).path.section(u'\\', -1);
    return names;
}

QStringList RegistryStore::valueNames(RegistryRoot root, const QString& path) const
{
    Hive hive = Hive::load(fileOf(root));
    QStringList names;
    if (Hive::Key* key = hive.find(path))
        for (const auto& v : key->values) names << v.first;
    return names;
}

std::optional<RegistryValue> RegistryStore::value(RegistryRoot root, const QString& path, const QString& name) const
{
    Hive hive = Hive::load(fileOf(root));
    Hive::Key* key = hive.find(path);
    if (!key) return std::nullopt;
    auto it = findValue(*key, name);
    if (it == key->values.end()) return std::nullopt;
    return it->second;
}

QString RegistryStore::readString(RegistryRoot root, const QString& path, const QString& name) const
{
    const auto v = value(root, path, name);
    return v && v->type == RegistryValue::Type::String ? v->text : QString();
}

bool RegistryStore::writeValue(RegistryRoot root, const QString& path, const QString& name, const RegistryValue& value)
{
    if (value.type == RegistryValue::Type::Binary && value.bytes.size() > kMaxBinaryBytes) return false;
    Hive hive = Hive::load(fileOf(root));
    Hive::Key& key = hive.ensure(path);
    auto it = findValue(key, name);
    if (it == key.values.end())
        key.values.emplace_back(name, value);
    else
        it->second = value;
    return hive.save(fileOf(root));
}

bool RegistryStore::deleteValue(RegistryRoot root, const QString& path, const QString& name)
{
    Hive hive = Hive::load(fileOf(root));
    Hive::Key* key = hive.find(path);
    if (!key) return false;
    auto it = findValue(*key, name);
    if (it == key->values.end()) return false;
    key->values.erase(it);
    return hive.save(fileOf(root));
}

std::optional<quint32> parseDwordData(const QString& text)
{
    int value = 0;
    if (!parseInteger(text, value)) return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<QByteArray> parseBinaryData(const QString& text)
{
    const qsizetype count = (text.size() + 1) / 3;
    if (count > RegistryStore::kMaxBinaryBytes || text.size() % 3 == 1) return std::nullopt;
    QByteArray bytes;
    for (qsizetype i = 0; i < count; ++i) {
        const int high = hexDigit(text[i * 3]);
        const int low = hexDigit(text[i * 3 + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.append(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

}  // namespace kx
