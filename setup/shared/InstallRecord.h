#pragma once
// The install record "Uninstall.ini": what one installation wrote, so that its
// uninstaller undoes exactly that. The installation, the uninstaller and the tests read
// and write it through this unit alone.
//
// The format's version goes up whenever a record kind, its fields or the encoding
// change, so that an uninstaller refuses a record it would misread instead of guessing.
// Version 1 (no version key): the single-byte code page, fields joined by "?" as they
// stand. Version 2: UTF-8, every field escaped (see escapeField), files with their size
// and SHA-256.
#include "platform/ProfileFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace kx {

inline constexpr const char* kUninstallInfoName = "Uninstall.ini";
inline constexpr const char* kTemporaryUninstallInfoName = "uninstall.ini";
inline constexpr int kRecordFormat = 2;

enum class RecordKind {
    ExecBeforeUninstall,
    Fonts,
    ActiveX,
    TypeLibrary,
    RegistryValues,
    RegistryKeys,
    RegistryFiles,
    INIValues,
    Files,
    Folders,
    ExecAfterUninstall,
    ScreenSaver,
    Wallpaper,
};

struct RecordKindInfo {
    RecordKind kind;
    const char* section;
    int fields;
    bool undone;   // taken back by the uninstaller, in the table's order
};

// Every kind in the order the uninstaller undoes them; those it never undoes at the end.
const std::array<RecordKindInfo, 13>& recordKinds();
const RecordKindInfo& kindInfo(RecordKind kind);

// What the installation knew of a file it wrote; a file that no longer matches is the
// user's now.
struct Fingerprint {
    qint64 size = 0;
    QByteArray sha256;   // hexadecimal
    bool operator==(const Fingerprint&) const = default;
};
std::optional<Fingerprint> fingerprintOf(const QString& path);

struct FileRecord {
    QString path;
    std::optional<Fingerprint> fingerprint;   // nothing: written before fingerprints were kept
};

struct RegistryRecord {
    QString root, key;
    QString valueName;   // RegistryValues only
};

struct ProfileRecord {
    QString file, section, key;
};

struct CommandRecord {
    QString program, parameters, window, wait;
};

// The [General] values.
struct RecordGeneral {
    QString appName, appVersion;
    QString mainExecutable;   // written only when not empty
    QString installDir, programGroupDir;
    bool uninstallSettings = false;   // the three below are written (Uninstall set in the script)
    QString uninstallURL;
    bool uninstallForce = false, uninstallRestart = false;
    std::optional<QString> updateURL;
    bool operator==(const RecordGeneral&) const = default;
};

class InstallRecord {
public:
    enum class Load { Loaded, Missing, NewerFormat };

    InstallRecord();
    // A missing file leaves an empty record of the current format.
    static Load load(const QString& path, InstallRecord& record);
    // Always in the current format, whatever the file was read as.
    bool save(const QString& path) const;
    QByteArray serialize() const;

    int format() const { return format_; }

    RecordGeneral general() const;
    void setGeneral(const RecordGeneral& general);
    // Texts 0 to 5 of the uninstaller, "%n" for a line break.
    QString message(int n) const;
    void setMessage(int n, const QString& text);

    // False when the same record already stands (files: the same path, whose fingerprint
    // is brought up to date).
    bool add(RecordKind kind, const QStringList& fields);
    bool addFile(const FileRecord& file);
    bool addPath(RecordKind kind, const QString& path) { return add(kind, {path}); }
    bool addRegistry(RecordKind kind, const RegistryRecord& r);
    bool addProfile(const ProfileRecord& r) { return add(RecordKind::INIValues, {r.file, r.section, r.key}); }
    bool addCommand(RecordKind kind, const CommandRecord& c);

    // The records of a kind in file order, decoded; those that cannot be read are left
    // out here and listed by `unreadable`.
    std::vector<QStringList> entries(RecordKind kind) const;
    QStringList unreadable(RecordKind kind) const;
    QStringList paths(RecordKind kind) const;
    std::vector<FileRecord> files() const;

    static FileRecord fileFrom(const QStringList& fields);
    static RegistryRecord registryFrom(const QStringList& fields);
    static ProfileRecord profileFrom(const QStringList& fields);
    static CommandRecord commandFrom(const QStringList& fields);

private:
    std::optional<QStringList> decode(RecordKind kind, const QString& value) const;
    QString encode(const QStringList& fields) const;
    QString readGeneral(const char* key) const;
    void writeGeneral(const char* key, const QString& value);
    void upgrade(const ProfileFile& old);

    ProfileFile profile_;
    int format_ = kRecordFormat;
};

// Fields of a current record: "%", "?", control characters, and blanks and quotes at
// either end (which a profile reader would trim) become "%" and two hexadecimal digits.
QString escapeField(const QString& field);
QString unescapeField(const QString& field);

}   // namespace kx
