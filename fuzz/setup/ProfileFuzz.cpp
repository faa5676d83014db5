// Profile files, the setup script, language files and placeholder expansion on any
// bytes: no crash, and writing a file back reads the same again.
#include "script/Languages.h"
#include "script/Placeholders.h"
#include "script/SetupScript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Results are thrown away: the fuzz target only cares that expansion of every profile value, every
// item field and up to 64 file entries finishes without a crash.
void expandAll(const kx::SetupScript& script, const kx::SetupPlaceholders& placeholders)
{
    const kx::WizardEntries entries{"/home/user/.local/opt/App\\", "Group", "User", "Company", "Custom"};
    const kx::ProfileFile& profile = script.profile();
    for (const QString& section : profile.sectionNames())
        for (const QString& key : profile.keys(section)) placeholders.expand(profile.readString(section, key), entries);
    // Each int from 0 to Commands is cast back to ItemSection, which relies on the sections being
    // numbered densely from 0.
    for (int s = 0; s <= int(kx::ItemSection::Commands); ++s)
        for (const QStringList& item : script.items(kx::ItemSection(s)))
            for (const QString& field : item) placeholders.expand(field, entries);
    // The cap of 64 bounds the work when the script claims a huge file count; a zero or negative
    // count runs no iterations.
    for (int i = 0; i < std::min(script.settings().filesCount, 64); ++i) script.fileEntry(i);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Static, so the folders are built once and shared by every input.
    static const kx::SystemFolders folders(
        kx::SystemFolders::Environment{"/home/user", false, "/tmp", "/home/user/Desktop", "/home/user/Documents",
                                       "/home/user/Templates", "/home/user/.local/share", "/home/user/.config"});
    const kx::SetupScript script(kx::ProfileFile::parse(bytes));
    // The fixed date keeps date placeholders deterministic, so a crashing input replays the same
    // way.
    const kx::SetupPlaceholders placeholders(folders, script.settings(), "/media/setup",
                                             [] { return QDate(2009, 1, 1); });
    expandAll(script, placeholders);

    const kx::LanguageFile language = kx::LanguageFile::parse(bytes);
    // Keys 0 to 11 of "Install" are tried whether or not the file defines them, so missing entries
    // are expanded too.
    for (int key = 0; key < 12; ++key) placeholders.expand(language.text("Install", key), {});

    // A separate parse with a different code page, independent of the script parsed above.
    kx::ProfileFile profile = kx::ProfileFile::parse(bytes, kx::CodePage::Cyrillic1251);
    const QStringList sections = profile.sectionNames();
    if (!sections.isEmpty()) {
        // The simplified value has whitespace runs collapsed to single spaces, so no line break
        // can enter the written value.
        const QString value = QString::fromLatin1(bytes.left(40)).simplified();
        profile.writeString(sections.front(), "Written", value);
        // value(0) yields an empty key when the last section has none, so deleteKey is also
        // exercised with an empty name.
        profile.deleteKey(sections.back(), profile.keys(sections.back()).value(0));
    }
    const QByteArray once = profile.serialize();
    // The first serialization may normalise the input, but parsing it again must reproduce it byte
    // for byte.
    if (kx::ProfileFile::parse(once, kx::CodePage::Cyrillic1251).serialize() != once) {
        std::fprintf(stderr, "profile does not read back as written\n");
        std::abort();
    }
    return 0;
}
