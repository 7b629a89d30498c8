#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"
#include "support/base/testing.h"

#include <QProcess>

#include <cstring>

namespace zepir {
namespace {

int exitCodeOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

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

TEST_F(Zip, AFileDeletedWhileTheArchiveIsWrittenIsLeftOutAndNamedWhenAsked)
{
    root.write("data/MEDIA/zprava.pdf", "pdf");
    const auto sources = zipSourcesOf(root / "data", {.except = {"zalohy\\*.*"}});
    // Another station deletes an attachment once the archive has begun.
    const auto deleting = [&](const ZipStep&) { QFile::remove(root / "data/MEDIA/zprava.pdf"); };
    EXPECT_FALSE(writeZip(archive, sources, {.progress = deleting}));
    EXPECT_FALSE(QFile::exists(archive));

    root.write("data/MEDIA/zprava.pdf", "pdf");
    QStringList vanished;
    ASSERT_OK(writeZip(archive, sources, {.progress = deleting, .vanished = &vanished}));
    EXPECT_EQ(vanished, QStringList{root / "data/MEDIA/zprava.pdf"});
    const auto written = ZipReader::open(archive);
    ASSERT_TRUE(written);
    EXPECT_THAT(written->entries(), testing::AllOf(testing::Contains("MEDIA/Nález.txt"), testing::Contains("zepir.dbc"),
                                                   testing::Not(testing::Contains("MEDIA/zprava.pdf"))));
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

TEST_F(Zip, EntriesThatDifferOnlyInCaseAreReportedAndNothingIsWritten)
{
    const QString file = root / "data/MEDIA/Nález.txt";
    const std::pair<const char*, const char*> twins[] = {
        {"MEDIA/nález.txt", "media/NÁLEZ.TXT"}, {"a/b", "A/B"}, {"Zprava", "zprava/list.txt"}};
    for (const auto& [first, second] : twins) {
        ASSERT_OK(writeZip(archive, {{file, "dobrý"}, {file, first}, {file, second}}));
        const auto unpacked = ZipReader::open(archive)->extractAll(root / "out");
        ASSERT_FALSE(unpacked) << first;
        EXPECT_THAT(unpacked.error().text,
                    testing::AllOf(HasText(first), HasText(second), HasText("velikostí písmen")));
        EXPECT_FALSE(folderExists(root / "out"));
    }
    // Folders of one name in two spellings are one folder, as on every disk of the practice's stations.
    ASSERT_OK(writeZip(archive, {{file, "MEDIA/a.txt"}, {file, "media/b.txt"}, {file, "Media/c/"}}));
    EXPECT_EQ(*ZipReader::open(archive)->extractAll(root / "out"), 2);
    EXPECT_EQ(listFiles(root / "out/MEDIA"), QStringList({"a.txt", "b.txt"}));
    EXPECT_TRUE(folderExists(root / "out/MEDIA/c"));
}

TEST_F(Zip, ManyFilesInOneFolderAreSpeltAsTheDiskHasThem)
{
    std::vector<ZipSource> sources;
    const QString file = root / "data/MEDIA/Nález.txt";
    for (int i = 0; i < 300; ++i)
        sources.push_back({file, QString("MEDIA/p%1.txt").arg(i)});
    sources.push_back({file, "media/STARY.txt"});
    ASSERT_OK(writeZip(archive, sources));
    root.write("out/Media/stary.TXT", "starý");
    EXPECT_EQ(*ZipReader::open(archive)->extractAll(root / "out"), 301);
    EXPECT_EQ(listFolders(root / "out"), QStringList({"Media"}));
    EXPECT_EQ(listFiles(root / "out/Media").size(), 301);
    EXPECT_EQ(root.read("out/Media/stary.TXT"), "text");
}

TEST_F(Zip, BlocksDeflatedInParallelAreOneStreamThatOtherToolsRead)
{
    QByteArray mixed;
    for (int i = 0; mixed.size() < 3'000'000; ++i)
        mixed +=
            QString("řádek %1 pacient Novák %2\n").arg(i).arg(i * 7919 % 10007).toUtf8() + QByteArray::number(qHash(i));
    root.write("big/smíšený.txt", mixed);
    root.write("big/prázdný", "");
    const QByteArray bytes = mixed.left(700'000);
    const std::vector<ZipSource> sources = {{root / "big/smíšený.txt", "smíšený.txt"},
                                            {root / "big/prázdný", "prázdný"},
                                            {{},
                                             "z paměti.bin",
                                             [&](char* data, qint64 size, qint64 offset) {
                                                 std::memcpy(data, bytes.constData() + offset, size_t(size));
                                                 return true;
                                             },
                                             bytes.size()}};
    for (const QString password : {"", "heslíčko"}) {
        ASSERT_OK(writeZip(archive, sources, {.password = password}));
        EXPECT_LT(QFileInfo(archive).size(), mixed.size() / 2);
        const ZipReader zip = *ZipReader::open(archive);
        EXPECT_EQ(*zip.read("smíšený.txt", password), mixed);
        EXPECT_EQ(*zip.read("prázdný", password), "");
        EXPECT_EQ(*zip.read("z paměti.bin", password), bytes);
        EXPECT_EQ(exitCodeOf("7z", {"t", "-p" + password, archive}), 0) << password;
        if (password.isEmpty())
            EXPECT_EQ(exitCodeOf("unzip", {"-tqq", archive}), 0);
    }
    // A source that fails to give its bytes fails the archive.
    ASSERT_OK(writeZip(archive, {{root / "big/prázdný", "x"}}));
    EXPECT_FALSE(writeZip(archive, {{{}, "y", [](char*, qint64, qint64) { return false; }, 10}}));
    EXPECT_EQ(ZipReader::open(archive)->entries(), QStringList({"x"}));
}

TEST_F(Zip, DamageIsNoticedAndAFailedRunKeepsTheOldArchive)
{
    ASSERT_OK(writeZip(archive, zipSourcesOf(root / "data", {.only = {"*.DBC"}})));
    QByteArray bytes = root.read("a.zip");
    EXPECT_FALSE(writeZip(archive, {{root / "missing", "a"}}));
    EXPECT_TRUE(root.read("a.zip") == bytes);

    EXPECT_FALSE(ZipReader::open(root.write("cut.zip", bytes.chopped(30))));
    EXPECT_THAT(ZipReader::open(root.pipe("pipe.zip")).error().text, HasText("není obyčejný soubor"));
    bytes[200] = char(~bytes[200]);
    EXPECT_FALSE(ZipReader::open(root.write("flipped.zip", bytes))->extractAll(root / "out"));
    EXPECT_TRUE(listFiles(root / "out", "*", Hidden::Include).isEmpty());
}

} // namespace
} // namespace zepir
