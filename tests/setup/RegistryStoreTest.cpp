/*
 * Checks RegistryStore, which keeps registry keys and typed values (string, DWORD, QWORD and
 * binary) in one text file per root inside a folder, such as HKEY_USERS.reg. Writes reach the file
 * at once, so a second instance over the same folder reads what the first one wrote. Key and value
 * names match without regard to case, and lines the store cannot read survive when it rewrites a
 * file. The last tests cover the folder taken from KX_REGISTRY_DIR and the free functions that
 * parse script data and root names.
 */
#include "platform/RegistryStore.h"
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

// Each test gets a fresh scratch folder; dir is declared before store, so the folder exists before
// the store is built on its path.
class RegistryStoreTest : public ::testing::Test {
protected:
    test::ScratchDir dir;
    RegistryStore store{QString::fromStdString(dir.path().string())};
    const QString uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvane";
};

TEST_F(RegistryStoreTest, KeepsTypedValuesAcrossInstancesWithoutRegardToCase)
{
    // The tab, newline and percent sign all have to pass through the store's tab-separated,
    // %-escaped line format unchanged.
    ASSERT_TRUE(
        store.writeValue(RegistryRoot::LocalMachine, uninstall, "DisplayName", RegistryValue::string("T\t1\n%")));
    // 4000000000 is above INT_MAX, so the value only reads back equal if the DWORD is kept as an
    // unsigned 32-bit number.
    ASSERT_TRUE(store.writeValue(RegistryRoot::LocalMachine, uninstall, "Count", RegistryValue::dword(4000000000u)));
    // The empty name is the key's default value, and its binary data begins with a zero byte.
    ASSERT_TRUE(
        store.writeValue(RegistryRoot::LocalMachine, uninstall, "", RegistryValue::binary(QByteArray("\x00\xff", 2))));
    // displayname replaces DisplayName because names match ignoring case; valueNames below still
    // shows the first spelling.
    ASSERT_TRUE(
        store.writeValue(RegistryRoot::LocalMachine, uninstall, "displayname", RegistryValue::string("Talvane 1.0")));

    // A new instance over the same folder can only see what was written to disk.
    const RegistryStore again(QString::fromStdString(dir.path().string()));
    const QString lower = uninstall.toLower();
    EXPECT_EQ(again.readString(RegistryRoot::LocalMachine, lower, "DISPLAYNAME"), "Talvane 1.0");
    EXPECT_EQ(again.value(RegistryRoot::LocalMachine, lower, "count"), RegistryValue::dword(4000000000u));
    EXPECT_EQ(again.value(RegistryRoot::LocalMachine, uninstall, ""), RegistryValue::binary(QByteArray("\x00\xff", 2)));
    EXPECT_EQ(again.valueNames(RegistryRoot::LocalMachine, uninstall), (QStringList{"DisplayName", "Count", ""}));
    // Roots are kept apart: the same path under CurrentUser holds nothing.
    EXPECT_FALSE(again.value(RegistryRoot::CurrentUser, uninstall, "DisplayName"));
    // Writing a value created each ancestor key, and keyExists matches the path ignoring case.
    EXPECT_TRUE(again.keyExists(RegistryRoot::LocalMachine, "software\\MICROSOFT"));
    EXPECT_EQ(again.subkeys(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
              QStringList{"Uninstall"});
}

// Each value is written first, then every other value in the same and another root is
// written over and over; the first must still read back exactly.
TEST_F(RegistryStoreTest, EveryValueSurvivesLaterWritesExactly)
{
    // One byte of each value from 0 to 255.
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b) allBytes.append(char(b));
    // The strings look like the store's own escapes, separators and profile syntax; the numbers
    // sit at the integer limits; and both strings and binary have empty cases.
    const std::pair<const char*, RegistryValue> cases[] = {
        {"percent", RegistryValue::string("100%")},
        {"escape-like", RegistryValue::string("%25%%41%")},
        {"controls", RegistryValue::string("a\tb\rc\nd\r\n")},
        {"profile marks", RegistryValue::string("=[Setup]; x=y")},
        {"non-ASCII", RegistryValue::string(QString::fromUtf8("Caf\u00e9 \u0416 \u6f22 \U0001F600"))},
        {"long", RegistryValue::string(QString(2048, u'%'))},
        {"empty", RegistryValue::string("")},
        {"dword zero", RegistryValue::dword(0)},
        {"dword max", RegistryValue::dword(0xFFFFFFFFu)},
        {"qword max", RegistryValue::qword(0xFFFFFFFFFFFFFFFFull)},
        {"qword", RegistryValue::qword(0x100000000ull)},
        {"binary all bytes", RegistryValue::binary(allBytes)},
        {"binary empty", RegistryValue::binary({})},
    };
    // The key path itself carries %1, brackets, '=' and a tab, so key names have to survive the
    // format too.
    const QString key = "Software\\Talvane\\%1 [x]=\t";
    for (const auto& [name, value] : cases)
        ASSERT_TRUE(store.writeValue(RegistryRoot::CurrentUser, key, name, value)) << name;
    // Two rounds of writes to a sibling key and to another root must leave the values of the first
    // key untouched.
    for (int round = 0; round < 2; ++round)
        for (const auto& [name, value] : cases) {
            ASSERT_TRUE(store.writeValue(RegistryRoot::CurrentUser, key + "other", name, value));
            ASSERT_TRUE(store.writeValue(RegistryRoot::LocalMachine, key, name, value));
        }
    const RegistryStore again(QString::fromStdString(dir.path().string()));
    for (const auto& [name, value] : cases) {
        EXPECT_EQ(again.value(RegistryRoot::CurrentUser, key, name), value) << name;
        EXPECT_EQ(again.value(RegistryRoot::LocalMachine, key, name), value) << name;
    }
    // The sibling, named as the key plus "other", is a separate subkey listed beside the first.
    EXPECT_EQ(again.subkeys(RegistryRoot::CurrentUser, "Software\\Talvane"),
              (QStringList{"%1 [x]=\t", "%1 [x]=\tother"}));
}

// Lines the store does not understand (another version's, damaged ones, a DWORD that
// does not fit) stay as they stand when any value is written.
TEST_F(RegistryStoreTest, KeepsLinesItDoesNotUnderstand)
{
    // The preamble must stay the first line after any rewrite.
    const std::string preamble = "# written by a later version\n";
    // All these lines except the last are ones the store rejects: a DWORD of 2^32, a non-number,
    // an unknown type letter, an incomplete % escape, an odd number of hex digits, and a line of
    // no known kind.
    const std::string foreign = "K\tSoftware\n"
                                "V\tbig\tD\t4294967296\n"
                                "V\tnot a number\tD\t12x\n"
                                "V\tlater type\tX\tsomething\n"
                                "V\thalf escape\tS\t50%2\n"
                                "V\todd binary\tB\tabc\n"
                                "a line of no known kind\n"
                                "V\tgood\tS\tyes\n";
    test::writeFile(dir / "HKEY_USERS.reg", preamble + foreign);
    // Only the well-formed value is visible; the other lines are skipped on reading.
    EXPECT_EQ(store.valueNames(RegistryRoot::Users, "Software"), QStringList{"good"});
    ASSERT_TRUE(store.writeValue(RegistryRoot::Users, "Software", "new", RegistryValue::dword(1)));
    // Each of these three calls rewrites the file, adding a value, adding a subkey and removing
    // the added value again.
    ASSERT_TRUE(store.writeValue(RegistryRoot::Users, "Software\\Sub", "x", RegistryValue::string("y")));
    ASSERT_TRUE(store.deleteValue(RegistryRoot::Users, "Software", "new"));
    const std::string after = test::readFile(dir / "HKEY_USERS.reg");
    EXPECT_EQ(after.rfind(preamble, 0), 0u) << after;
    // The rejected lines still stand together and in their order.
    EXPECT_NE(after.find(foreign), std::string::npos) << after;
    EXPECT_EQ(store.readString(RegistryRoot::Users, "Software", "good"), "yes");
    // The oversized DWORD stays unreadable and is not truncated.
    EXPECT_FALSE(store.value(RegistryRoot::Users, "Software", "big"));
}

TEST_F(RegistryStoreTest, DeletesValuesAndWholeKeys)
{
    // The value under txtfile's subkey means deleteKey must remove a whole subtree.
    store.writeValue(RegistryRoot::ClassesRoot, "txtfile\\shell\\open\\command", "", RegistryValue::string("x"));
    store.writeValue(RegistryRoot::ClassesRoot, "txtfile", "", RegistryValue::string("Text"));
    store.writeValue(RegistryRoot::ClassesRoot, "txtfile2", "", RegistryValue::string("other"));
    EXPECT_TRUE(store.deleteValue(RegistryRoot::ClassesRoot, "txtfile", ""));
    // Deleting a value that is already gone returns false.
    EXPECT_FALSE(store.deleteValue(RegistryRoot::ClassesRoot, "txtfile", ""));
    // deleteKey matches ignoring case and removes every subkey, but it leaves txtfile2, whose name
    // only starts with txtfile.
    EXPECT_TRUE(store.deleteKey(RegistryRoot::ClassesRoot, "TXTFILE"));
    EXPECT_FALSE(store.keyExists(RegistryRoot::ClassesRoot, "txtfile\\shell"));
    EXPECT_TRUE(store.keyExists(RegistryRoot::ClassesRoot, "txtfile2"));
    EXPECT_FALSE(store.deleteKey(RegistryRoot::ClassesRoot, "txtfile"));
    // A trailing backslash is accepted, and the parent key is created as well.
    EXPECT_TRUE(store.createKey(RegistryRoot::Users, "a\\b\\"));
    EXPECT_TRUE(store.keyExists(RegistryRoot::Users, "a"));
}

TEST_F(RegistryStoreTest, RefusesBinaryDataOverTheLimit)
{
    // Exactly kMaxBinaryBytes is accepted; one byte more is refused, and nothing is stored under
    // that name.
    const QByteArray limit(RegistryStore::kMaxBinaryBytes, 'x');
    EXPECT_TRUE(store.writeValue(RegistryRoot::CurrentUser, "k", "ok", RegistryValue::binary(limit)));
    EXPECT_FALSE(store.writeValue(RegistryRoot::CurrentUser, "k", "big", RegistryValue::binary(limit + "y")));
    EXPECT_FALSE(store.value(RegistryRoot::CurrentUser, "k", "big"));
}

TEST(RegistryStoreFolder, FollowsKxRegistryDir)
{
    test::ScratchDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    // qputenv changes the environment of the whole process, so the variable is unset again at the
    // end of the test.
    qputenv("KX_REGISTRY_DIR", folder.toUtf8());
    EXPECT_EQ(RegistryStore::defaultFolder(), folder);
    // A default-constructed store takes its folder from the variable and creates the root's file
    // there.
    RegistryStore().createKey(RegistryRoot::CurrentUser, "Software\\Talvane");
    EXPECT_TRUE(std::filesystem::exists(dir / "HKEY_CURRENT_USER.reg"));
    qunsetenv("KX_REGISTRY_DIR");
    // Without the variable, a different folder is chosen.
    EXPECT_NE(RegistryStore::defaultFolder(), folder);
}

TEST(RegistryData, ParsesScriptDataOrRefusesIt)
{
    // DWORD text accepts decimal or $-prefixed hex and returns an empty optional on trailing junk.
    EXPECT_EQ(parseDwordData("123"), 123u);
    EXPECT_EQ(parseDwordData("$FF"), 255u);
    EXPECT_FALSE(parseDwordData("12x"));
    // Binary text is pairs of hex digits in either case, separated by commas or spaces, and a
    // trailing separator is allowed. One bad digit or a lone digit refuses the whole text.
    EXPECT_EQ(parseBinaryData("0A,ff,10"), QByteArray("\x0a\xff\x10"));
    EXPECT_EQ(parseBinaryData("0A ff 10 "), QByteArray("\x0a\xff\x10"));
    EXPECT_EQ(parseBinaryData(""), QByteArray());
    EXPECT_FALSE(parseBinaryData("0G,"));
    EXPECT_FALSE(parseBinaryData("0A,1"));
    QString longest;
    // One pair and separator per byte, so kMaxBinaryBytes pairs parse and one pair more is
    // refused, the same limit writeValue applies.
    for (qsizetype i = 0; i < RegistryStore::kMaxBinaryBytes; ++i) longest += "AB,";
    EXPECT_EQ(parseBinaryData(longest)->size(), RegistryStore::kMaxBinaryBytes);
    EXPECT_FALSE(parseBinaryData(longest + "CD,"));
    // Root names must match exactly, case included.
    EXPECT_EQ(rootFromName("HKEY_USERS"), RegistryRoot::Users);
    EXPECT_FALSE(rootFromName("hkey_users"));
    EXPECT_EQ(rootName(RegistryRoot::ClassesRoot), "HKEY_CLASSES_ROOT");
}

TEST_F(RegistryStoreTest, SeveralValuesOfAKeyGoInOneWriteOrNotAtAll)
{
    const auto root = RegistryRoot::LocalMachine;
    ASSERT_TRUE(store.writeValue(root, "Software\\Batch", "Kept", RegistryValue::string("old")));
    // One call replaces Kept and adds Count to the same key.
    ASSERT_TRUE(store.writeValues(root, "Software\\Batch",
                                  {{"Kept", RegistryValue::string("new")}, {"Count", RegistryValue::dword(7)}}));
    EXPECT_EQ(store.readString(root, "Software\\Batch", "Kept"), "new");
    EXPECT_EQ(store.value(root, "Software\\Batch", "Count"), RegistryValue::dword(7));

    // A single oversized blob makes the whole batch fail, so Kept keeps "new" rather than becoming
    // "lost".
    const QByteArray tooLong(RegistryStore::kMaxBinaryBytes + 1, 'x');
    EXPECT_FALSE(store.writeValues(
        root, "Software\\Batch", {{"Kept", RegistryValue::string("lost")}, {"Blob", RegistryValue::binary(tooLong)}}));
    EXPECT_EQ(store.readString(root, "Software\\Batch", "Kept"), "new");
    EXPECT_FALSE(store.value(root, "Software\\Batch", "Blob").has_value());
}

}   // namespace
}   // namespace kx
