#include "platform/os/folders.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"
#include "support/base/testing.h"

namespace zepir {
namespace {

class Zip : public testing::Test {
protected:
    Zip()
    {
        root.write("data/zepir.dbc", QByteArray("pacient ").repeated(100000));
        root.write("data/MEDIA/Nález.txt", "text");
        root.write("data/ZALOHY/old.zip", "old");
        makeFolder(root / "data/DAVKY").orThrow();
    }

    TempFolder root;
    const QString archive = root / "a.zip";
};

TEST_F(Zip, AnEncipheredFolderComesBackWithItsComment)
{
    int packed = 0;
    ASSERT_OK(writeZip(archive, zipSourcesOf(root / "data", {.except = {"zalohy\\*.*"}}),
                       {"heslíčko", "Ordinace Příbram", [&](const ZipStep& step) { packed = step.archivePercent; }}));
    EXPECT_EQ(packed, 100);

    const ZipReader zip = *ZipReader::open(archive);
    EXPECT_EQ(zip.entries(), QStringList({"zepir.dbc", "DAVKY/", "MEDIA/Nález.txt"}));
    EXPECT_EQ(zip.comment(), "Ordinace Příbram");
    EXPECT_TRUE(zip.isEncrypted());
    EXPECT_FALSE(zip.opensWith(""));
    EXPECT_THAT(zip.extractAll(root / "out", "jiné").error().text, HasText("Heslo"));
    EXPECT_FALSE(folderExists(root / "out"));

    QFile::setPermissions(root.write("out/ZEPIR.DBC", "older"), QFile::ReadOwner);
    int unpacked = 0;
    EXPECT_EQ(*zip.extractAll(root / "out", "heslíčko", [&](const ZipStep& step) { unpacked = step.archivePercent; }),
              2);
    EXPECT_EQ(unpacked, 100);
    EXPECT_TRUE(root.read("out/ZEPIR.DBC") == root.read("data/zepir.dbc"));
    EXPECT_TRUE(folderExists(root / "out/DAVKY"));
    EXPECT_EQ(*zip.read("media\\nález.TXT", "heslíčko"), "text");
}

TEST_F(Zip, AnEntryThatLeavesTheFolderStopsEverything)
{
    const QString file = root / "data/MEDIA/Nález.txt";
    for (const char* name : {"../evil", "a\\..\\..\\evil", "/tmp/evil", "C:\\evil"}) {
        ASSERT_OK(writeZip(archive, {{file, "good"}, {file, name}}));
        EXPECT_FALSE(ZipReader::open(archive)->extractAll(root / "out")) << name;
        EXPECT_FALSE(folderExists(root / "out"));
    }
}

TEST_F(Zip, DamageIsNoticedAndAFailedRunKeepsTheOldArchive)
{
    ASSERT_OK(writeZip(archive, zipSourcesOf(root / "data", {.only = {"*.DBC"}})));
    QByteArray bytes = root.read("a.zip");
    EXPECT_FALSE(writeZip(archive, {{root / "missing", "a"}}));
    EXPECT_TRUE(root.read("a.zip") == bytes);

    EXPECT_FALSE(ZipReader::open(root.write("cut.zip", bytes.chopped(30))));
    bytes[200] = char(~bytes[200]);
    EXPECT_FALSE(ZipReader::open(root.write("flipped.zip", bytes))->extractAll(root / "out"));
    EXPECT_TRUE(listFiles(root / "out", "*", Hidden::Include).isEmpty());
}

} // namespace
} // namespace zepir
