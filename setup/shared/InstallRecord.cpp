/*
 * Reads, upgrades, edits and writes the install record, an INI-style profile held in profile_ with
 * a [General] section, a [Messages] section and one section per record kind whose entries sit
 * under numbered keys. Each record is a list of fields escaped with escapeField and joined by "?",
 * so decode can split on "?" exactly and check the count against the kind's table entry. load
 * parses the file once in a single-byte code page to read the version key. It then either converts
 * a version 1 file through upgrade into a fresh current record or reparses the file as UTF-8. add
 * and its typed wrappers store records, entries and its helpers read them back, and save writes
 * the current format.
 */
#include "InstallRecord.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace kx {
namespace {

const QString kGeneral = QStringLiteral("General");
const QString kMessages = QStringLiteral("Messages");
constexpr const char* kFormatKey = "FormatVersion";

// True for the characters escapeField must encode: "%" and "?" anywhere, as the escape and the
// field separator, control characters and DEL anywhere, and blanks, tabs and quotes only at the
// first or last position. Each such character is below 0x100, so two hex digits always suffice.
bool needsEscape(QChar c, qsizetype at, qsizetype size)
{
    const char16_t u = c.unicode();
    if (u == u'%' || u == u'?' || u < 0x20 || u == 0x7f) return true;
    const bool end = at == 0 || at == size - 1;
    return end && (u == u' ' || u == u'"' || u == u'\'' || u == u'\t');
}

QString boolText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// A version 1 record: split at "?", the field before the last taking any further "?".
std::optional<QStringList> legacyFields(const QString& value, int count)
{
    QStringList f = value.split(u'?');
    // One field takes the value whole, so a version 1 path that contains "?" stays one path.
    if (count == 1) return QStringList{value};
    // Fewer parts than fields makes the value unreadable. Extra parts are folded into the field
    // before the last: the RegistryValues value "HKCU?Soft?Name?x" with count 3 splits into four
    // parts and becomes HKCU, "Soft?Name", x.
    if (f.size() < count) return std::nullopt;
    while (f.size() > count) f[count - 2] += u'?' + f.takeAt(count - 1);
    return f;
}

QStringList valuesOf(const ProfileFile& p, const QString& section) { return p.valuesInKeyOrder(section); }

}   // namespace

// A function-local static, built on the first call and shared by every later caller.
const std::array<RecordKindInfo, 13>& recordKinds()
{
    static const std::array<RecordKindInfo, 13> kinds = {{
        {RecordKind::ExecBeforeUninstall, "ExecBeforeUninstall", 4, true},
        {RecordKind::Fonts, "Fonts", 1, true},
        {RecordKind::ActiveX, "ActiveX", 1, true},
        {RecordKind::TypeLibrary, "TypeLibrary", 1, true},
        {RecordKind::RegistryValues, "RegistryValues", 3, true},
        {RecordKind::RegistryKeys, "RegistryKeys", 2, true},
        {RecordKind::RegistryFiles, "RegistryFiles", 1, true},
        {RecordKind::INIValues, "INIValues", 3, true},
        {RecordKind::Files, "Files", 3, true},
        {RecordKind::Folders, "Folders", 1, true},
        {RecordKind::ExecAfterUninstall, "ExecAfterUninstall", 4, true},
        {RecordKind::ScreenSaver, "ScreenSaver", 1, false},
        {RecordKind::Wallpaper, "Wallpaper", 1, false},
    }};
    return kinds;
}

const RecordKindInfo& kindInfo(RecordKind kind)
{
    for (const RecordKindInfo& info : recordKinds())
        if (info.kind == kind) return info;
    // A kind missing from the table falls back to the first entry, ExecBeforeUninstall, instead of
    // failing.
    return recordKinds().front();
}

std::optional<Fingerprint> fingerprintOf(const QString& path)
{
    struct stat st {};
    // lstat rather than stat, so a symbolic link gets no fingerprint even when it points to a
    // regular file, and neither does a folder or device.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return std::nullopt;
    // Size and hash both come from the opened file; the hash is lowercase hexadecimal, 64
    // characters for SHA-256.
    return Fingerprint{file.size(), hash.result().toHex()};
}

QString escapeField(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        // Each escaped character becomes "%" and two uppercase hex digits: "?" gives "%3F", and "
        // a" gives "%20a", while the inner space of "a b" stays.
        if (needsEscape(c, i, field.size()))
            out += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            out += c;
    }
    return out;
}

QString unescapeField(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool ok = false;
        // A "%" is decoded only when two characters follow it and they parse as hex; otherwise it
        // is kept literally, so "%zz" or a trailing "%4" pass through unchanged.
        const int code = field[i] == u'%' && i + 2 < field.size() ? field.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok) {
            out += QChar(code);
            // Skips the two digits just consumed.
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

InstallRecord::InstallRecord() : profile_(CodePage::Utf8)
{
    // A new record carries the current version key from the start, so serialize and save always
    // write it.
    profile_.writeString(kGeneral, QLatin1String(kFormatKey), QString::number(kRecordFormat));
}

InstallRecord::Load InstallRecord::load(const QString& path, InstallRecord& record)
{
    // The record is reset first, so on Missing or NewerFormat the caller holds an empty record of
    // the current format, not stale data.
    record = InstallRecord();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Load::Missing;
    const QByteArray bytes = file.readAll();
    // The version key is plain ASCII, so any of the encodings reads it.
    const ProfileFile probe = ProfileFile::parse(bytes, CodePage::Western1252);
    // No version key means version 1: its values, read in the single-byte code page, are rewritten
    // into the fresh record, while format_ still reports 1.
    if (!probe.hasKey(kGeneral, QLatin1String(kFormatKey))) {
        record.format_ = 1;
        record.upgrade(probe);
        return Load::Loaded;
    }
    int format = 0;
    // A key that is not an integer from 2 to kRecordFormat is reported as NewerFormat, and the
    // record stays empty.
    if (!parseInteger(probe.readString(kGeneral, QLatin1String(kFormatKey)), format) || format < 2 ||
        format > kRecordFormat)
        return Load::NewerFormat;
    // Reparsed as UTF-8 for the real content; the Western1252 probe only served to read the
    // version.
    record.profile_ = ProfileFile::parse(bytes, CodePage::Utf8);
    record.format_ = format;
    return Load::Loaded;
}

void InstallRecord::upgrade(const ProfileFile& old)
{
    for (int n = 0; n <= 5; ++n) setMessage(n, old.readString(kMessages, QString::number(n)));
    // General values present in the old file go through writeGeneral, which escapes them; absent
    // keys stay absent, so general() can still tell them apart.
    for (const char* key : {"AppName", "AppVersion", "MainExecutable", "InstallDir", "ProgramGroupDir", "UninstallURL",
                            "UninstallForce", "UninstallRestart", "UpdateURL"})
        if (old.hasKey(kGeneral, QLatin1String(key))) writeGeneral(key, old.readString(kGeneral, QLatin1String(key)));
    for (const RecordKindInfo& info : recordKinds()) {
        // Version 1 file records hold only a path, so the whole value becomes one field, padded
        // below with empty size and hash fields.
        const int count = info.kind == RecordKind::Files ? 1 : info.fields;
        for (const QString& value : valuesOf(old, QLatin1String(info.section))) {
            auto fields = legacyFields(value, count);
            // Values with too few parts are dropped, and add drops exact duplicates.
            if (!fields) continue;
            while (fields->size() < info.fields) *fields << QString();
            add(info.kind, *fields);
        }
    }
}

bool InstallRecord::save(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = serialize();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short
    // write or a failed commit leaves the old file in place.
    return file.write(bytes) == bytes.size() && file.commit();
}

QByteArray InstallRecord::serialize() const { return profile_.serialize(); }

QString InstallRecord::readGeneral(const char* key) const
{
    return unescapeField(profile_.readString(kGeneral, QLatin1String(key)));
}

void InstallRecord::writeGeneral(const char* key, const QString& value)
{
    profile_.writeString(kGeneral, QLatin1String(key), escapeField(value));
}

RecordGeneral InstallRecord::general() const
{
    RecordGeneral g;
    g.appName = readGeneral("AppName");
    g.appVersion = readGeneral("AppVersion");
    g.mainExecutable = readGeneral("MainExecutable");
    g.installDir = readGeneral("InstallDir");
    g.programGroupDir = readGeneral("ProgramGroupDir");
    // uninstallSettings is inferred from the UninstallForce key alone, matching setGeneral, which
    // writes the three uninstall keys together.
    g.uninstallSettings = profile_.hasKey(kGeneral, QStringLiteral("UninstallForce"));
    g.uninstallURL = readGeneral("UninstallURL");
    // The flags are read without unescaping: boolText writes "1" or "0", which escapeField leaves
    // unchanged.
    g.uninstallForce = profile_.readBool(kGeneral, QStringLiteral("UninstallForce"), false);
    g.uninstallRestart = profile_.readBool(kGeneral, QStringLiteral("UninstallRestart"), false);
    // updateURL stays unset only when the key is absent, so a present but empty URL round-trips
    // through setGeneral.
    if (profile_.hasKey(kGeneral, QStringLiteral("UpdateURL"))) g.updateURL = readGeneral("UpdateURL");
    return g;
}

void InstallRecord::setGeneral(const RecordGeneral& g)
{
    writeGeneral("AppName", g.appName);
    writeGeneral("AppVersion", g.appVersion);
    // An empty main executable writes nothing, leaving any earlier value in place.
    if (!g.mainExecutable.isEmpty()) writeGeneral("MainExecutable", g.mainExecutable);
    writeGeneral("InstallDir", g.installDir);
    writeGeneral("ProgramGroupDir", g.programGroupDir);
    if (g.uninstallSettings) {
        writeGeneral("UninstallURL", g.uninstallURL);
        writeGeneral("UninstallForce", boolText(g.uninstallForce));
        writeGeneral("UninstallRestart", boolText(g.uninstallRestart));
    }
    if (g.updateURL) writeGeneral("UpdateURL", *g.updateURL);
}

QString InstallRecord::message(int n) const { return profile_.readString(kMessages, QString::number(n)); }

void InstallRecord::setMessage(int n, const QString& text)
{
    QString t = text;
    // Only CRLF pairs are replaced; a lone LF or CR is stored as it is, and message() returns the
    // stored text with "%n" untouched.
    profile_.writeString(kMessages, QString::number(n), t.replace(QStringLiteral("\r\n"), QStringLiteral("%n")));
}

QString InstallRecord::encode(const QStringList& fields) const
{
    QStringList escaped;
    for (const QString& f : fields) escaped << escapeField(f);
    // Escaped fields contain no "?", so joining on "?" lets decode split them back exactly.
    return escaped.join(u'?');
}

std::optional<QStringList> InstallRecord::decode(RecordKind kind, const QString& value) const
{
    const QStringList parts = value.split(u'?');
    // A count that differs from the table marks the record unreadable: entries skips it and
    // unreadable lists it.
    if (parts.size() != kindInfo(kind).fields) return std::nullopt;
    QStringList fields;
    for (const QString& p : parts) fields << unescapeField(p);
    return fields;
}

bool InstallRecord::add(RecordKind kind, const QStringList& fields)
{
    const RecordKindInfo& info = kindInfo(kind);
    // A wrong field count adds nothing and returns false, the same as a duplicate.
    if (fields.size() != info.fields) return false;
    const QString section = QLatin1String(info.section);
    const QString value = encode(fields);
    const QStringList keys = profile_.keys(section);
    const QStringList values = profile_.valuesInKeyOrder(section);
    // Only a record that starts with the same path can be the same file: decoding waits for that.
    const QString samePath = escapeField(fields.front()) + u'?';
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // An identical encoded record is a duplicate whatever its kind.
        if (values[i] == value) return false;
        if (kind != RecordKind::Files || !values[i].startsWith(samePath)) continue;
        const auto old = decode(kind, values[i]);
        // Same path with a different size or hash: the record is rewritten under its existing key,
        // keeping its place in the undo order, and add still returns false.
        if (old && old->front() == fields.front()) {
            profile_.writeString(section, keys[i], value);
            return false;
        }
    }
    // The next number not yet used, so a hand-edited file with gaps loses no record.
    qsizetype n = keys.size();
    while (profile_.hasKey(section, QString::number(n))) ++n;
    // Example: keys 0 and 2 left by a hand edit give n = 2, which is taken, so the new record goes
    // to key 3.
    profile_.writeString(section, QString::number(n), value);
    return true;
}

bool InstallRecord::addFile(const FileRecord& file)
{
    const auto& f = file.fingerprint;
    // A file without a fingerprint stores empty size and hash fields, keeping the three-field
    // shape that decode requires.
    return add(RecordKind::Files,
               {file.path, f ? QString::number(f->size) : QString(), f ? QString::fromLatin1(f->sha256) : QString()});
}

bool InstallRecord::addRegistry(RecordKind kind, const RegistryRecord& r)
{
    // Only RegistryValues carry a value name; any other kind gets two fields, so add rejects a
    // kind whose table count is not 2.
    if (kind == RecordKind::RegistryValues) return add(kind, {r.root, r.key, r.valueName});
    return add(kind, {r.root, r.key});
}

bool InstallRecord::addCommand(RecordKind kind, const CommandRecord& c)
{
    return add(kind, {c.program, c.parameters, c.window, c.wait});
}

std::vector<QStringList> InstallRecord::entries(RecordKind kind) const
{
    std::vector<QStringList> out;
    for (const QString& value : valuesOf(profile_, QLatin1String(kindInfo(kind).section)))
        if (auto fields = decode(kind, value)) out.push_back(std::move(*fields));
    return out;
}

QStringList InstallRecord::unreadable(RecordKind kind) const
{
    QStringList out;
    for (const QString& value : valuesOf(profile_, QLatin1String(kindInfo(kind).section)))
        if (!decode(kind, value)) out << value;
    return out;
}

QStringList InstallRecord::paths(RecordKind kind) const
{
    QStringList out;
    // Every decoded record has at least one field, since each kind in the table needs one or more,
    // so front() is defined.
    for (const QStringList& f : entries(kind)) out << f.front();
    return out;
}

std::vector<FileRecord> InstallRecord::files() const
{
    std::vector<FileRecord> out;
    for (const QStringList& f : entries(RecordKind::Files)) out.push_back(fileFrom(f));
    return out;
}

FileRecord InstallRecord::fileFrom(const QStringList& f)
{
    FileRecord r{f.value(0), std::nullopt};
    bool numeric = false;
    const qint64 size = f.value(1).toLongLong(&numeric);
    // A fingerprint is kept only when the size is a non-negative number and the hash has 64
    // characters; padded version 1 records fail this test and read as files without one.
    if (numeric && size >= 0 && f.value(2).size() == 64) r.fingerprint = Fingerprint{size, f.value(2).toLatin1()};
    return r;
}

// value() yields an empty string for a missing index, so RegistryKeys records with two fields get
// an empty value name.
RegistryRecord InstallRecord::registryFrom(const QStringList& f) { return {f.value(0), f.value(1), f.value(2)}; }

ProfileRecord InstallRecord::profileFrom(const QStringList& f) { return {f.value(0), f.value(1), f.value(2)}; }

CommandRecord InstallRecord::commandFrom(const QStringList& f)
{
    return {f.value(0), f.value(1), f.value(2), f.value(3)};
}

}   // namespace kx
