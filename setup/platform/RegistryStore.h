#pragma once
// The registry of the setup programs: a small store of keys and values under the
// four Windows roots, one file per root, in the per-user data folder or in the
// folder named by KX_REGISTRY_DIR. Key and value names ignore letter case. Every value
// reads back exactly as written, and lines of a root's file that the store does not
// understand are kept as they stand when it writes the file again.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace kx {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

QString rootName(RegistryRoot root);
std::optional<RegistryRoot> rootFromName(const QString& name);

struct RegistryValue {
    enum class Type { String, Dword, Binary, Qword };
    Type type = Type::String;
    QString text;
    quint32 number = 0;
    QByteArray bytes;
    quint64 wide = 0;   // QWORD data

    static RegistryValue string(const QString& text) { return {Type::String, text, 0, {}, 0}; }
    static RegistryValue dword(quint32 n) { return {Type::Dword, {}, n, {}, 0}; }
    static RegistryValue binary(const QByteArray& b) { return {Type::Binary, {}, 0, b, 0}; }
    static RegistryValue qword(quint64 n) { return {Type::Qword, {}, 0, {}, n}; }
    bool operator==(const RegistryValue&) const = default;
};

class RegistryStore {
public:
    // Longer binary data is refused rather than written.
    static constexpr qsizetype kMaxBinaryBytes = 2048;

    explicit RegistryStore(QString folder = defaultFolder());
    static QString defaultFolder();

    bool keyExists(RegistryRoot root, const QString& path) const;
    // Creates the key and every missing key above it; false when the store cannot be written.
    bool createKey(RegistryRoot root, const QString& path);
    // Removes the key with everything below it; false when it does not exist.
    bool deleteKey(RegistryRoot root, const QString& path);
    QStringList subkeys(RegistryRoot root, const QString& path) const;
    QStringList valueNames(RegistryRoot root, const QString& path) const;

    std::optional<RegistryValue> value(RegistryRoot root, const QString& path, const QString& name) const;
    QString readString(RegistryRoot root, const QString& path, const QString& name) const;
    // Creates the key when it is missing. An empty name is the key's default value.
    bool writeValue(RegistryRoot root, const QString& path, const QString& name, const RegistryValue& value);
    // Several values of one key in one save: the store is written (and synced) once.
    bool writeValues(RegistryRoot root, const QString& path,
                     const std::vector<std::pair<QString, RegistryValue>>& values);
    bool deleteValue(RegistryRoot root, const QString& path, const QString& name);

    const QString& folder() const { return folder_; }
    // The file that holds one root.
    QString fileOf(RegistryRoot root) const;
    // True when the root's file holds no key and no value (a missing file does not).
    bool rootEmpty(RegistryRoot root) const;

private:
    QString folder_;
};

// DWORD data of a script item: decimal, or hexadecimal after "$".
std::optional<quint32> parseDwordData(const QString& text);
// BINARY data of a script item: two hexadecimal digits per byte, each followed by one
// separator character (the last one may be missing). Malformed or too long data: nothing.
std::optional<QByteArray> parseBinaryData(const QString& text);

}   // namespace kx
