#include "framework/ui/base/zibdlg.h"
#include "framework/ui/zip/zibzipovani.h"
#include "platform/zip/zip_reader.h"
#include "support/base/accidents.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

#include <QDir>
#include <QProgressBar>

namespace zepir {
namespace {

class Carrier : public zibdlg {
public:
    Carrier() : zibdlg("carrier", "Dávka"), zip(body()) {}
    zibzipovani zip;
};

class Wrapper : public testing::Test {
protected:
    Wrapper() : carrier(ui.open<Carrier>()), zip(carrier.zip)
    {
        folder.write("batch/cisico.dbf", "partneri");
        folder.write("batch/poh1.dbf", "faktury");
        folder.write("batch/sub/ignored.txt", "v podsložce");
        QDir().mkpath(folder / "disk");
        zip.ctempdir = folder / "batch";
    }

    /// Starts an operation; the test answers what it says, then reads `result`.
    void run(bool (zibzipovani::*operation)())
    {
        ui.start([this, operation] { result = (zip.*operation)(); });
    }

    TempFolder folder;
    Driver ui;
    Carrier& carrier;
    zibzipovani& zip;
    bool result = false;
};

TEST_F(Wrapper, TheModeSetsTitleAndChooser)
{
    EXPECT_EQ(ui.text("Ziblbltitulek"), "Dočasný nadpis");
    EXPECT_FALSE(ui.has("dz_status_soub") || ui.has("dz_status_arch"));
    zip.setCakce("EXPORT");
    EXPECT_EQ(ui.text("Ziblbltitulek"), "Dávkový soubor (export)");
    EXPECT_FALSE(ui.has("Zibcmdvyber"));
    zip.setCakce("IMPORT");
    EXPECT_EQ(ui.text("Ziblbltitulek"), "Dávkový soubor (import)");
    EXPECT_TRUE(ui.has("Zibcmdvyber"));
    zip.setCakce("JINAK");
    EXPECT_EQ(zip.cakce(), "JINAK");
    EXPECT_EQ(ui.text("Ziblbltitulek"), "Dávkový soubor (import)");

    const std::pair<const char*, const char*> items[] = {
        {"C:\\TEMP\\CISICO.DBF", "CISICO.DBF"}, {"tmp/davka/poh1.dbf", "poh1.dbf"}, {"dzurnal.dbf", "dzurnal.dbf"}};
    for (const auto& [item, shown] : items)
        EXPECT_EQ(itemName(item), shown);
}

TEST_F(Wrapper, PackingChecksFirstAndReplacesAnArchiveOnlyWhole)
{
    zip.setCakce("EXPORT");
    run(&zibzipovani::archivace);
    ui.answer("Musíte určit jméno a umístění archívu.");
    EXPECT_FALSE(result);
    // A path that names no disk is refused before its folder is looked for.
    zip.setCsoubor("disk/00010003.ZIP");
    run(&zibzipovani::archivace);
    ui.answer("Nemohu archivovat na disk disk");
    EXPECT_FALSE(result);
    zip.setCsoubor(folder / "nikde/00010003.ZIP");
    run(&zibzipovani::archivace);
    ui.answer("Nemohu archivovat do složky " + folder / "nikde");
    EXPECT_FALSE(result);

    const QString archive = folder / "disk/00010003.ZIP";
    zip.setCsoubor(archive);
    run(&zibzipovani::archivace);
    EXPECT_TRUE(result);
    EXPECT_TRUE(ui.has("dz_status_arch"));
    EXPECT_EQ(ui.text("dz_status_arch_text"), "Hotovo.");
    // A job that is done leaves its bars full.
    for (const char* bar : {"dz_status_arch_bar", "dz_status_soub_bar"})
        EXPECT_EQ(ui.find<QProgressBar>(bar).value(), 100) << bar;
    QStringList entries = ZipReader::open(archive)->entries();
    entries.sort();
    EXPECT_EQ(entries, QStringList({"cisico.dbf", "poh1.dbf"})) << "no subfolders";
    zip.reset_tepla();
    EXPECT_FALSE(ui.has("dz_status_arch"));

    // No to replacing: the box is emptied and the archive stays.
    const QByteArray before = folder.read("disk/00010003.ZIP");
    folder.write("batch/cisico.dbf", "zmeneni partneri");
    run(&zibzipovani::archivace);
    ui.answer("Vymazat již existující archív " + archive + "?", "Ne");
    EXPECT_FALSE(result);
    EXPECT_EQ(zip.archiv(), "");
    EXPECT_EQ(folder.read("disk/00010003.ZIP"), before);

    // A packing that fails says so, and leaves the old archive whole.
    zip.setCsoubor(archive);
    {
        const FullDisk full(64);
        run(&zibzipovani::archivace);
        ui.answer("Vymazat již existující archív " + archive + "?", "Ano");
        ui.answer("Během archivace se vyskytla chyba.");
        EXPECT_FALSE(result);
    }
    EXPECT_EQ(folder.read("disk/00010003.ZIP"), before);

    run(&zibzipovani::archivace);
    ui.answer("Vymazat již existující archív " + archive + "?", "Ano");
    EXPECT_TRUE(result);
    EXPECT_EQ(ZipReader::open(archive)->read("cisico.dbf").orThrow(), "zmeneni partneri");
}

TEST_F(Wrapper, UnpackingNeedsAnArchiveThatIsThere)
{
    zip.setCakce("IMPORT");
    const QString archive = folder / "disk/00010003.ZIP";
    zip.setCsoubor(archive);
    zip.ctempdir = folder / "batch";
    run(&zibzipovani::archivace);
    ASSERT_TRUE(result);
    QDir(folder / "batch").removeRecursively();
    QDir().mkpath(folder / "batch");

    for (const QString& wrong : {QString(), folder / "disk", folder / "disk/davka"}) {
        zip.setCsoubor(wrong);
        run(&zibzipovani::rozbaleni);
        ui.answer("Musíte určit jméno archívu.");
        EXPECT_FALSE(result);
    }
    zip.setCsoubor(folder / "disk/00020003.ZIP ");
    run(&zibzipovani::rozbaleni);
    ui.answer("Archív " + folder / "disk/00020003.ZIP" + " nenalezen.");
    EXPECT_FALSE(result);
    folder.write("disk/poskozeny.zip", "toto není archiv");
    zip.setCsoubor(folder / "disk/poskozeny.zip");
    run(&zibzipovani::rozbaleni);
    // Only the checks before the unpacking are fatal; an archive that cannot be read is an error.
    ui.waitUntil([&] { return ui.title() == "Chyba"; });
    ui.answer("Během obnovení se vyskytla chyba.");
    EXPECT_FALSE(result);

    // Nor is an archive looked for wherever the program happens to run.
    const QString started = QDir::currentPath();
    QDir::setCurrent(folder / "disk");
    zip.setCsoubor("00010003.ZIP");
    run(&zibzipovani::rozbaleni);
    ui.answer("Archív 00010003.ZIP nenalezen.");
    EXPECT_FALSE(result);
    QDir::setCurrent(started);

    zip.setCsoubor(archive);
    run(&zibzipovani::rozbaleni);
    EXPECT_TRUE(result);
    EXPECT_EQ(folder.read("batch/poh1.dbf"), "faktury");
    EXPECT_EQ(ui.find<QProgressBar>("dz_status_arch_bar").value(), 100);
}

} // namespace
} // namespace zepir
