/*
 * Checks a parser and writer for sectioned key=value profile text. parse builds a ProfileFile from
 * bytes, and the read methods look up sections and keys without regard to case. The write and
 * delete methods edit the profile in place, and serialize or save turn it back into CRLF-ended
 * bytes in the code page it was parsed with. Each test builds its own instance from a literal or a
 * scratch file, so the tests share no state.
 */
#include "platform/ProfileFile.h"
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

// Mixes CRLF and bare LF endings, padded keys and values, quoted values, a key written twice, a
// line with no '=', and a second header that differs only in case and spacing. Where a name is
// duplicated, the first occurrence is the one read back.
const QByteArray kSample = "; comment\r\n"
                           "[Setup]\r\n"
                           "  AppName = Talvane  \r\n"
                           "Quoted=\"  spaced  \"\r\n"
                           "Single='x'\r\n"
                           "Empty=\r\n"
                           "AppName=second wins nothing\r\n"
                           "NoEquals\r\n"
                           "[ setup ]\r\n"
                           "Later=ignored duplicate section\r\n"
                           "[Shortcuts]\r\n"
                           "b=2\n"
                           "a=1\r\n"
                           "B=3\r\n";

TEST(ProfileFile, ReadsAsTheWindowsProfileFunctionsDo)
{
    const ProfileFile p = ProfileFile::parse(kSample);
    EXPECT_EQ(p.readString("SETUP", "appname"), "Talvane");
    EXPECT_EQ(p.readString("Setup", "Quoted"), "  spaced  ");
    EXPECT_EQ(p.readString("Setup", "Single"), "x");
    // An empty value still counts as a present key, so the fallback is not used.
    EXPECT_EQ(p.readString("Setup", "Empty", "fallback"), "");
    EXPECT_EQ(p.readString("Setup", "Missing", "fallback"), "fallback");
    // Later sits under the second, differently cased header, which lookups of Setup never reach.
    EXPECT_EQ(p.readString("Setup", "Later", "none"), "none");
    EXPECT_EQ(p.readString("Nowhere", "AppName", "none"), "none");
    EXPECT_TRUE(p.hasKey("Setup", "NoEquals"));
    // keys keeps file order and the original spelling, and it lists b and B separately even though
    // lookups fold them together.
    EXPECT_EQ(p.keys("shortcuts"), (QStringList{"b", "a", "B"}));
    EXPECT_EQ(p.readString("Shortcuts", "B"), "2");
    // Read key by key, the duplicate "B" gives the first "b" entry's value.
    EXPECT_EQ(p.valuesInKeyOrder("SHORTCUTS"), (QStringList{"2", "1", "2"}));
    // The second header is listed as its own section with the spaces around its name trimmed.
    EXPECT_EQ(p.sectionNames(), (QStringList{"Setup", "setup", "Shortcuts"}));
}

TEST(ProfileFile, IntegersAndBooleansFallBackOnNonNumbers)
{
    struct Case {
        const char* text;
        int fallback;
        int expected;
    };
    // Each text is read both as an integer and as a boolean; the boolean expects expected != 0 and
    // uses fallback != 0 as its fallback. $ or 0x marks hexadecimal, and $FFFFFFFF wraps to -1.
    // Anything past the 32-bit range, trailing junk, inner spaces, an empty text or non-ASCII
    // bytes gives the fallback.
    const Case cases[] = {
        {"1", 0, 1},
        {"0", 1, 0},
        {"-12", 5, -12},
        {"+7", 0, 7},
        {"$1F", 0, 31},
        {"0x10", 0, 16},
        {"$FFFFFFFF", 0, -1},
        {"2147483647", 0, 2147483647},
        {"-2147483648", 0, INT_MIN},
        {"2147483648", 9, 9},
        {"12abc", 9, 9},
        {"abc", 9, 9},
        {"", 9, 9},
        {"1 2", 9, 9},
        {"$", 9, 9},
        {"$1G", 9, 9},
        {"99999999999999999999", 9, 9},
        {"\xd9\xa3", 9, 9},
    };
    for (const Case& c : cases) {
        const ProfileFile p = ProfileFile::parse(QByteArray("[S]\r\nK=") + c.text + "\r\n");
        EXPECT_EQ(p.readInteger("S", "K", c.fallback), c.expected) << c.text;
        EXPECT_EQ(p.readBool("S", "K", c.fallback != 0), c.expected != 0) << c.text;
    }
    // A default-constructed profile has no sections, so every read falls back.
    EXPECT_EQ(ProfileFile().readInteger("S", "K", 42), 42);
}

TEST(ProfileFile, WritesInPlaceWithCrLfAndKeepsTheRest)
{
    // The input uses bare LF, and the expected output shows every line ending rewritten as CRLF
    // while the comment and the blank line are kept.
    ProfileFile p = ProfileFile::parse("; top\n[General]\nAppName=Old\n\n[Files]\n0=a\n");
    // The case-insensitive match finds AppName, which keeps its spelling and gets the new value in
    // its old place.
    p.writeString("general", "APPNAME", "New");
    // A new key goes after the section's last key, ahead of the blank line that ends the section.
    p.writeString("General", "InstallDir", "/opt/x");
    p.writeString("Files", "1", "b");
    // A missing section is appended at the end, and the CR and the LF in the value each become a
    // space, so the value stays on one line.
    p.writeString("Folders", "0", "line\r\nbreak");
    p.deleteKey("Files", "0");
    EXPECT_EQ(p.serialize(),
              "; top\r\n[General]\r\nAppName=New\r\nInstallDir=/opt/x\r\n\r\n[Files]\r\n1=b\r\n[Folders]\r\n0=line  "
              "break\r\n");
    p.deleteSection("FILES");
    EXPECT_FALSE(p.hasSection("Files"));
    // Parsing the serialized text again gives the written value back.
    EXPECT_EQ(ProfileFile::parse(p.serialize()).readString("General", "AppName"), "New");
}

TEST(ProfileFile, TurnsBothCodePagesIntoUnicodeAndBack)
{
    // The same idea under two code pages: parse decodes with the page it is given, and serialize
    // takes no page, yet it reproduces each input byte for byte.
    const QByteArray western = "[T]\r\n0=\x80 caf\xe9 \x93ok\x94\r\n";
    const QByteArray cyrillic = "[T]\r\n0=\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0 \xb8\xa8 \xb9\r\n";
    const ProfileFile w = ProfileFile::parse(western, CodePage::Western1252);
    const ProfileFile c = ProfileFile::parse(cyrillic, CodePage::Cyrillic1251);
    EXPECT_EQ(w.readString("T", "0"), QString::fromUtf8("€ café “ok”"));
    EXPECT_EQ(c.readString("T", "0"), QString::fromUtf8("Установка ёЁ №"));
    EXPECT_EQ(w.serialize(), western);
    EXPECT_EQ(c.serialize(), cyrillic);
    // A character that has no place in the code page becomes '?'.
    EXPECT_EQ(encode(QString::fromUtf8("Ж€ä"), CodePage::Western1252), QByteArray("?\x80\xe4"));
}

TEST(ProfileFile, MissingFileReadsEmptyAndSaveRoundTrips)
{
    const test::ScratchDir dir;
    const QString file = QString::fromStdString((dir / "profile.ini").string());
    // Loading a file that does not exist gives an empty profile instead of failing.
    EXPECT_TRUE(ProfileFile::load(file).sectionNames().isEmpty());
    ProfileFile p;
    p.writeString("General", "AppName", "Talvane");
    ASSERT_TRUE(p.save(file));
    EXPECT_EQ(test::readFile(dir / "profile.ini"), "[General]\r\nAppName=Talvane\r\n");
    EXPECT_EQ(ProfileFile::load(file).readString("general", "appname"), "Talvane");
}

}   // namespace
}   // namespace kx
