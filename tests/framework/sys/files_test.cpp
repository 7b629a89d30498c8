#include "framework/sys/files.h"
#include "framework/sys/programs.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"

namespace zepir {
namespace {

TEST(SysFiles, AFailedSubfolderDoesNotStopTheCopyButFailsIt)
{
    TempFolder root;
    for (const char* name : {"from/a.txt", "from/bad/b.txt", "from/good/c.txt", "to/bad"})
        root.write(name, name);
    EXPECT_FALSE(sys_copyadrr(root / "from", root / "to"));
    EXPECT_EQ(root.read("to/good/c.txt"), "from/good/c.txt");

    EXPECT_TRUE(sys_copyadr(root / "from", root / "flat"));
    EXPECT_EQ(listFiles(root / "flat") + listFolders(root / "flat"), QStringList{"a.txt"});
    EXPECT_FALSE(sys_copyadrr(root / "from", root / "from/good"));

    root.write("again/a.txt/x", "a folder where the file goes");
    Driver ui;
    bool copied = true;
    ui.start([&] { copied = sys_copyadrr(root / "from", root / "again"); });
    ui.answer("Nemohu vytvořit soubor " + root / "again/a.txt");
    EXPECT_FALSE(copied);
    EXPECT_FALSE(folderExists(root / "again/good")) << "a file that fails ends the copy";
}

TEST(SysFiles, AMissingSourceIsReported)
{
    TempFolder root;
    bool copied = true;
    Driver ui;
    ui.start([&] { copied = sys_copyfile(root / "a", root / "b"); });
    ui.answer("Nemohu zkopírovat soubor " + root / "a");
    EXPECT_FALSE(copied);
}

TEST(SysFiles, SubfoldersGoOnlyWhenAskedFor)
{
    TempFolder root;
    for (const char* name : {"d/.hidden", "d/sub/b", "other/c"})
        root.write(name, "x");
    QFile::link(root / "other", root / "d/link");
    EXPECT_FALSE(sys_deladr(root / "d"));
    EXPECT_TRUE(fileExists(root / "d/sub/b") && !fileExists(root / "d/.hidden"));
    EXPECT_TRUE(sys_deladr(root / "D\\", true));
    EXPECT_EQ(listFolders(root.path()), QStringList{"other"});
    EXPECT_TRUE(fileExists(root / "other/c"));
    EXPECT_FALSE(sys_deladr("", true));
}

TEST(SysFiles, OnlyOlderFilesAreCleanedUp)
{
    TempFolder root;
    root.write("new", "x");
    QFile old(root.write("old", "x"));
    ASSERT_TRUE(old.open(QIODevice::Append));
    old.setFileTime(QDate(2020, 1, 1).endOfDay(), QFile::FileModificationTime);
    EXPECT_EQ(sys_getdate(root / "O*"), QDate(2020, 1, 1));
    EXPECT_EQ(sys_vymaz_stare_soubory(root.path(), {2020, 1, 1}), 0);
    EXPECT_EQ(sys_vymaz_stare_soubory(root.path(), {2020, 1, 2}), 1);
    EXPECT_EQ(listFiles(root.path()), QStringList{"new"});
}

TEST(SysFiles, WorkingCopies)
{
    const QString copy = sys_extract_file("tridy\\bitmapy\\VITEJTEX.SVG", true);
    EXPECT_EQ(*readFile(sys_decode_file(sys_encode_file(copy))), *readFile(sys_dej_img("vitejtex.svg")));
    EXPECT_NE(sys_extract_file("vitejtex.svg", true), copy);
    EXPECT_EQ(sys_extract_file("missing.png"), "");
    EXPECT_EQ(sys_decode_file("not Base64!"), "");
}

TEST(SysPrograms, ADocumentIsOpenedEvenWhenItsFolderMarksItExecutable)
{
    TempFolder root;
    FakeDesktop desktop;
    QFile::setPermissions(root.write("nalez.pdf", "%PDF"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(sys_runexe('"' + root / "nalez.pdf" + '"'));
    EXPECT_EQ(desktop.opened, QStringList{"file://" + root / "nalez.pdf"});
}

} // namespace
} // namespace zepir
