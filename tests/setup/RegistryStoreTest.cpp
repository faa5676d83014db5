#include "platform/RegistryStore.h"
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

class RegistryStoreTest : public ::testing::Test {
protected:
    test::ScratchDir dir;
    RegistryStore store{QString::fromStdString(dir.path().string())};
    const QString uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvane";
};

TEST_F(RegistryStoreTest, KeepsTypedValuesAcrossInstancesWithoutRegardToCase)
{
    ASSERT_TRUE(store.writeValue(RegistryRoot::LocalMachine, uninstall, "DisplayName", RegistryValue::string("T\t1\n%")));
    ASSERT_TRUE(store.writeValue(RegistryRoot::LocalMachine, uninstall, "Count", RegistryValue::dword(4000000000u)));
    ASSERT_TRUE(store.writeValue(RegistryRoot::LocalMachine, uninstall, "", RegistryValue::binary(QByteArray("\x00\xff", 2))));
    ASSERT_TRUE(store.writeValue(RegistryRoot::LocalMachine, uninstall, "displayname", RegistryValue::string("Talvane 1.0")));

    const RegistryStore again(QString::fromStdString(dir.path().string()));
    const QString lower = uninstall.toLower();
    EXPECT_EQ(again.readString(RegistryRoot::LocalMachine, lower, "DISPLAYNAME"), "Talvane 1.0");
    EXPECT_EQ(again.value(RegistryRoot::LocalMachine, lower, "count"), RegistryValue::dword(4000000000u));
    EXPECT_EQ(again.value(RegistryRoot::LocalMachine, uninstall, ""), RegistryValue::binary(QByteArray("\x00\xff", 2)));
    EXPECT_EQ(again.valueNames(RegistryRoot::LocalMachine, uninstall), (QStringList{"DisplayName", "Count", ""}));
    EXPECT_FALSE(again.value(RegistryRoot::CurrentUser, uninstall, "DisplayName"));
    EXPECT_TRUE(again.keyExists(RegistryRoot::LocalMachine, "software\\MICROSOFT"));
    EXPECT_EQ(again.subkeys(RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
              QStringList{"Uninstall"});
}

TEST_F(RegistryStoreTest, DeletesValuesAndWholeKeys)
{
    store.writeValue(RegistryRoot::ClassesRoot, "txtfile\\shell\\open\\command", "", RegistryValue::string("x"));
    store.writeValue(RegistryRoot::ClassesRoot, "txtfile", "", RegistryValue::string("Text"));
    store.writeValue(RegistryRoot::ClassesRoot, "txtfile2", "", RegistryValue::string("other"));
    EXPECT_TRUE(store.deleteValue(RegistryRoot::ClassesRoot, "txtfile", ""));
    EXPECT_FALSE(store.deleteValue(RegistryRoot::ClassesRoot, "txtfile", ""));
    EXPECT_TRUE(store.deleteKey(RegistryRoot::ClassesRoot, "TXTFILE"));
    EXPECT_FALSE(store.keyExists(RegistryRoot::ClassesRoot, "txtfile\\shell"));
    EXPECT_TRUE(store.keyExists(RegistryRoot::ClassesRoot, "txtfile2"));
    EXPECT_FALSE(store.deleteKey(RegistryRoot::ClassesRoot, "txtfile"));
    EXPECT_TRUE(store.createKey(RegistryRoot::Users, "a\\b\\"));
    EXPECT_TRUE(store.keyExists(RegistryRoot::Users, "a"));
}

TEST_F(RegistryStoreTest, RefusesBinaryDataOverTheLimit)
{
    const QByteArray limit(RegistryStore::kMaxBinaryBytes, 'x');
    EXPECT_TRUE(store.writeValue(RegistryRoot::CurrentUser, "k", "ok", RegistryValue::binary(limit)));
    EXPECT_FALSE(store.writeValue(RegistryRoot::CurrentUser, "k", "big", RegistryValue::binary(limit + "y")));
    EXPECT_FALSE(store.value(RegistryRoot::CurrentUser, "k", "big"));
}

TEST(RegistryStoreFolder, FollowsKxRegistryDir)
{
    test::ScratchDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    qputenv("KX_REGISTRY_DIR", folder.toUtf8());
    EXPECT_EQ(RegistryStore::defaultFolder(), folder);
    RegistryStore().createKey(RegistryRoot::CurrentUser, "Software\\Talvane");
    EXPECT_TRUE(std::filesystem::exists(dir / "HKEY_CURRENT_USER.reg"));
    qunsetenv("KX_REGISTRY_DIR");
    EXPECT_NE(RegistryStore::defaultFolder(), folder);
}

TEST(RegistryData, ParsesScriptDataOrRefusesIt)
{
    EXPECT_EQ(parseDwordData("123"), 123u);
    EXPECT_EQ(parseDwordData("$FF"), 255u);
    EXPECT_FALSE(parseDwordData("12x"));
    EXPECT_EQ(parseBinaryData("0A,ff,10"), QByteArray("\x0a\xff\x10"));
    EXPECT_EQ(parseBinaryData("0A ff 10 "), QByteArray("\x0a\xff\x10"));
    EXPECT_EQ(parseBinaryData(""), QByteArray());
    EXPECT_FALSE(parseBinaryData("0G,"));
    EXPECT_FALSE(parseBinaryData("0A,1"));
    QString longest;
    for (qsizetype i = 0; i < RegistryStore::kMaxBinaryBytes; ++i) longest += "AB,";
    EXPECT_EQ(parseBinaryData(longest)->size(), RegistryStore::kMaxBinaryBytes);
    EXPECT_FALSE(parseBinaryData(longest + "CD,"));
    EXPECT_EQ(rootFromName("HKEY_USERS"), RegistryRoot::Users);
    EXPECT_FALSE(rootFromName("hkey_users"));
    EXPECT_EQ(rootName(RegistryRoot::ClassesRoot), "HKEY_CLASSES_ROOT");
}

}  // namespace
}  // namespace kx
