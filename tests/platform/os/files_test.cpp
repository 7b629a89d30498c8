#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "support/base/testing.h"

#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zepir {
namespace {

TEST(Paths, FindExistingPartsInAnyCaseAndKeepTheRest)
{
    TempFolder root;
    root.write("Data/SPOLEČNÉ/_Users.dbf", "x");
    EXPECT_EQ(joinPath(root.path(), "DATA\\společné\\_USERS.DBF"), root / "Data/SPOLEČNÉ/_Users.dbf");
    EXPECT_EQ(joinPath(root.path(), "data\\Nová\\"), root / "Data/Nová/");
    EXPECT_TRUE(samePath(root / "data\\", root / "Data"));
    EXPECT_EQ(resolvePath("C:\\ZEPIR\\Data\\"), documentsFolder() + "ZEPIR/Data/");
    EXPECT_FALSE(makeFolder("A:\\DAVKY"));
    EXPECT_EQ(driveKind("A:\\DAVKY"), DriveKind::Unreachable);
    EXPECT_NE(driveKind(root / "not/yet"), DriveKind::Unreachable);
}

TEST(Paths, AreTakenApart)
{
    EXPECT_EQ(folderOf("C:\\a.x\\b.c.txt"), "C:/a.x/");
    EXPECT_EQ(stemOf("C:\\a.x\\b.c.txt"), "b.c");
    EXPECT_EQ(stemOf("C:\\a.x\\b"), "") << "a name without a dot has no stem";
    EXPECT_EQ(baseNameOf("C:\\a.x\\b"), "b");
    EXPECT_EQ(baseNameOf("C:\\a.x\\b.c.txt"), "b.c");
    EXPECT_EQ(extensionOf("archiv.tar.gz"), "gz");
    EXPECT_EQ(extensionOf("a.x/b"), "");
    EXPECT_EQ(withExtension("a.x/b", "zip"), "a.x/b.zip");
    EXPECT_TRUE(isInsideFolder("/a/b", "/a/b/c/../d"));
    EXPECT_FALSE(isInsideFolder("/a/b", "/a/b/../bc"));
    EXPECT_TRUE(matchesMask("ZALOHY/README", "zalohy\\*.*"));
    EXPECT_FALSE(matchesMask("a.dbf.bak", "*.DBF"));
}

TEST(Files, AFullDiskLeavesTheOldFileWholeAndNothingBeside)
{
    TempFolder root;
    root.write("big", QByteArray(5000, 'x'));
    root.write("LOGO.BMP", "old");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small = {1000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool copied = copyFile(root / "big", root / "logo.bmp").ok();
    const bool written = writeFile(root / "logo.bmp", QByteArray(5000, 'y')).ok();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(copied || written);
    EXPECT_EQ(root.read("LOGO.BMP"), "old");
    EXPECT_OK(copyFile(root / "big", root / "logo.bmp"));
    EXPECT_EQ(root.read("LOGO.BMP").size(), 5000);
    EXPECT_EQ(listFiles(root.path(), "*", Hidden::Include), QStringList({"big", "LOGO.BMP"}));
}

TEST(Files, ReadOnlyOnesAreErasedButNotReplaced)
{
    TempFolder root;
    QFile::setPermissions(root.write("a", "old"), QFile::ReadOwner);
    EXPECT_THAT(writeFile(root / "a", "new").error().text, HasText("Nemohu vytvořit soubor "));
    EXPECT_OK(eraseFile(root / "A"));
    EXPECT_FALSE(fileExists(root / "a"));
    EXPECT_FALSE(eraseFile(root.path()));
}

/// How many of the file's pages from `from` to `until` the system holds in memory.
int cachedPages(const QString& path, qint64 from, qint64 until)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    void* const mapped = ::mmap(nullptr, size_t(until), PROT_READ, MAP_SHARED, descriptor, 0);
    const long page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident(size_t((until + page - 1) / page));
    ::mincore(mapped, size_t(until), resident.data());
    ::munmap(mapped, size_t(until));
    ::close(descriptor);
    return int(
        std::count_if(resident.begin() + from / page, resident.end(), [](unsigned char bits) { return bits & 1; }));
}

TEST(Files, AppendedPagesLeaveTheCacheOnceOnTheDisk)
{
    TempFolder root;
    struct statfs disk {};
    if (::statfs(QFile::encodeName(root.path()).constData(), &disk) == 0 && disk.f_type == TMPFS_MAGIC)
        GTEST_SKIP() << "the folder is in memory";
    constexpr qint64 kMiB = 1 << 20;
    const QString path = root.write("growing", QByteArray(kMiB, 'a'));
    AppendedPages appended(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(4 * kMiB, 'b'));
    file.flush();
    ::fsync(file.handle());
    const long page = ::sysconf(_SC_PAGESIZE);
    ASSERT_EQ(cachedPages(path, 0, 5 * kMiB), 5 * kMiB / page);

    appended.release(kMiB);
    EXPECT_EQ(cachedPages(path, 0, kMiB), kMiB / page) << "what the file held before stays";
    EXPECT_EQ(cachedPages(path, kMiB, 4 * kMiB), 0);
    EXPECT_EQ(cachedPages(path, 4 * kMiB, 5 * kMiB), kMiB / page) << "the end that is written on stays";

    // Nothing written is lost, of pages not yet on the disk either.
    file.write(QByteArray(kMiB, 'c'));
    file.flush();
    appended.release(0);
    file.close();
    const QByteArray bytes = root.read("growing");
    EXPECT_EQ(bytes.size(), 6 * kMiB);
    EXPECT_EQ(bytes.count('b'), 4 * kMiB);
    EXPECT_TRUE(bytes.endsWith(QByteArray(kMiB, 'c')));
}

TEST(Files, OnlyPlainFilesAreRead)
{
    TempFolder root;
    root.write("plain", "x");
    QFile::link(root / "plain", root / "to-plain");
    QFile::link("/dev/zero", root / "to-device");
    QFile::link(root / "gone", root / "dangling");
    root.pipe("pipe");
    QDir().mkpath(root / "folder");

    EXPECT_OK(regularFile(root / "PLAIN"));
    EXPECT_OK(regularFile(":/data/icons/sema_vzp.svg")) << "carried inside the program";
    EXPECT_EQ(*readFile(root / "to-plain"), "x");
    for (const auto& [name, text] : {std::pair("pipe", "není obyčejný soubor"),
                                     {"to-device", "není obyčejný soubor"},
                                     {"folder", "není soubor, ale složka"},
                                     {"dangling", "odkazem, který nikam nevede"},
                                     {"missing", "Nemohu otevřít soubor"}}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(regularFile(root / name).error().text, HasText(text));
        EXPECT_THAT(readFile(root / name).error().text, HasText(text));
    }
    EXPECT_TRUE(nameTaken(root / "dangling"));
    EXPECT_FALSE(nameTaken(root / "missing"));
}

TEST(Folders, AreRemovedWithoutFollowingLinks)
{
    TempFolder root;
    root.write("kept/file", "x");
    root.write("doomed/sub/.hidden", "x");
    QFile::link(root / "kept", root / "doomed/link");
    EXPECT_OK(removeFolder(root / "DOOMED"));
    EXPECT_EQ(listFolders(root.path()), QStringList{"kept"});
    EXPECT_EQ(root.read("kept/file"), "x");
    EXPECT_FALSE(makeFolder(root / "kept/file"));
}

TEST(Temp, IsPrivateAndCleansUp)
{
    EXPECT_EQ(QFileInfo(privateTempFolder()).permissions() & 0x77, QFile::Permissions());
    {
        const WorkFolder work;
        EXPECT_OK(writeFile(work.path() + "a", "x"));
    }
    EXPECT_TRUE(listFolders(privateTempFolder()).isEmpty());
    EXPECT_NE(*makeTempFile(), *makeTempFile());
}

} // namespace
} // namespace zepir
