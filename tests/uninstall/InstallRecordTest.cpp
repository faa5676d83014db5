// The install record both programs share: every kind round-trips exactly, older records
// still read, newer ones are refused.
#include "InstallRecord.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace kx;

namespace {

// Saves a record with two entries of every kind. Each field is taken from strings that mix
// non-Latin letters, tabs, quotes, line breaks, bracketed and comment-like text, and an empty
// string. The record is then loaded back, and the general block, a message, each kind's entries
// and the serialized text must all match.
TEST(InstallRecord, EveryKindRoundTripsWithOddCharactersInItsFields)
{
    const QStringList odd = {QStringLiteral("/home/Ольга/東京/Grüße aus Köln/a?b%41%n\tc"),
                             QStringLiteral(" leading and trailing "),
                             QStringLiteral("\"quoted\""),
                             QStringLiteral("line\r\nbreak"),
                             QStringLiteral("[not a section]"),
                             QString(),
                             QStringLiteral("'single'"),
                             QStringLiteral(";comment=value")};
    InstallRecord record;
    RecordGeneral general{odd[0], QStringLiteral("2.5"), odd[1], odd[0], odd[2], true, odd[3], true, false, odd[4]};
    record.setGeneral(general);
    record.setMessage(1, QStringLiteral("Are you sure?%n%nReally \u00e9\u0416?"));
    std::vector<std::pair<RecordKind, QStringList>> added;
    for (const RecordKindInfo& info : recordKinds()) {
        for (int n = 0; n < 2; ++n) {
            QStringList fields;
            // The index shifts with the entry number and the kind so that neighbouring fields and
            // kinds get different strings. For example, for a kind whose value is 2, with n 1 and
            // f 0, the index is (0+3+2)%8 = 5, which is the empty string.
            for (int f = 0; f < info.fields; ++f) fields << odd[(f + n * 3 + static_cast<int>(info.kind)) % odd.size()];
            // A Files entry has three fields: a path, then either two empty fields or a 12 and 64
            // 'a' characters. These load back as no fingerprint and as the fingerprint checked
            // below.
            if (info.kind == RecordKind::Files)
                fields = {odd[n], n ? QStringLiteral("12") : QString(), n ? QString(64, u'a') : QString()};
            ASSERT_TRUE(record.add(info.kind, fields)) << info.section;
            added.emplace_back(info.kind, fields);
        }
    }
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Uninstall.ini");
    ASSERT_TRUE(record.save(path));

    InstallRecord read;
    ASSERT_EQ(InstallRecord::load(path, read), InstallRecord::Load::Loaded);
    // A saved record carries kRecordFormat, whereas the unversioned record in the next test reads
    // as format 1.
    EXPECT_EQ(read.format(), kRecordFormat);
    EXPECT_EQ(read.general(), general);
    EXPECT_EQ(read.message(1), QStringLiteral("Are you sure?%n%nReally \u00e9\u0416?"));
    for (const RecordKindInfo& info : recordKinds()) {
        std::vector<QStringList> expected;
        for (const auto& [kind, fields] : added)
            if (kind == info.kind) expected.push_back(fields);
        EXPECT_EQ(read.entries(info.kind), expected) << info.section;
        EXPECT_TRUE(read.unreadable(info.kind).isEmpty()) << info.section;
    }
    const std::vector<FileRecord> files = read.files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_FALSE(files[0].fingerprint);
    EXPECT_EQ(files[1].fingerprint, (Fingerprint{12, QByteArray(64, 'a')}));
    // The loaded record serializes to the same text as the original, so nothing was altered or
    // reordered on the way.
    EXPECT_EQ(read.serialize(), record.serialize());
}

TEST(InstallRecord, RecordsAreKeptOnceAndAFileKeepsItsLatestFingerprint)
{
    InstallRecord record;
    EXPECT_TRUE(record.addPath(RecordKind::Folders, QStringLiteral("/a")));
    // An identical second path is refused, so each record is kept once.
    EXPECT_FALSE(record.addPath(RecordKind::Folders, QStringLiteral("/a")));
    EXPECT_TRUE(record.addFile({QStringLiteral("/a/f"), Fingerprint{1, QByteArray(64, '1')}}));
    // Adding the same file again returns false but still replaces its fingerprint, as the two
    // checks below show.
    EXPECT_FALSE(record.addFile({QStringLiteral("/a/f"), Fingerprint{2, QByteArray(64, '2')}}));
    ASSERT_EQ(record.files().size(), 1u);
    EXPECT_EQ(record.files()[0].fingerprint, (Fingerprint{2, QByteArray(64, '2')}));
    // One field is too few for a registry key record, so add returns false.
    EXPECT_FALSE(record.add(RecordKind::RegistryKeys, {QStringLiteral("only one field")}));
}

// What older setups wrote: no version, the single-byte code page, "?" between fields.
TEST(InstallRecord, ARecordWithoutVersionReadsAsBeforeAndANewerOneIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Uninstall.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The raw 0xE9 bytes must come back as U+00E9, as the expectations below check.
    file.write("[Messages]\r\n0=Caf\xe9 Uninstall\r\n[General]\r\nInstallDir=/opt/Caf\xe9\r\nUninstallForce=1\r\n"
               "[Files]\r\n0=/opt/Caf\xe9/a?b\r\n[INIValues]\r\n0=/opt/x.ini?Sec?Key?with?marks\r\n"
               "[RegistryKeys]\r\n0=not a record\r\n");
    file.close();
    InstallRecord old;
    ASSERT_EQ(InstallRecord::load(path, old), InstallRecord::Load::Loaded);
    EXPECT_EQ(old.format(), 1);
    EXPECT_EQ(old.message(0), QStringLiteral("Caf\u00e9 Uninstall"));
    EXPECT_EQ(old.general().installDir, QStringLiteral("/opt/Caf\u00e9"));
    EXPECT_TRUE(old.general().uninstallForce);
    ASSERT_EQ(old.files().size(), 1u);
    EXPECT_EQ(old.files()[0].path, QStringLiteral("/opt/Caf\u00e9/a?b"));
    EXPECT_FALSE(old.files()[0].fingerprint);
    // The line splits into five pieces on '?', but the record has three fields: the path, the
    // middle pieces joined back with their '?' (Sec?Key?with), and the last piece (marks).
    const std::vector<QStringList> profile = {
        {QStringLiteral("/opt/x.ini"), QStringLiteral("Sec?Key?with"), QStringLiteral("marks")}};
    EXPECT_EQ(old.entries(RecordKind::INIValues), profile);
    // The one-field RegistryKeys line makes no entry.
    EXPECT_TRUE(old.entries(RecordKind::RegistryKeys).empty());

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A version above the one written by save makes load return NewerFormat, and a path that does
    // not exist returns Missing.
    file.write("[General]\r\nFormatVersion=3\r\nInstallDir=/opt/x\r\n");
    file.close();
    EXPECT_EQ(InstallRecord::load(path, old), InstallRecord::Load::NewerFormat);
    EXPECT_EQ(InstallRecord::load(dir.path() + QStringLiteral("/none.ini"), old), InstallRecord::Load::Missing);
}

}   // namespace
