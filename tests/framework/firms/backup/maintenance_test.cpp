#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/uniq.h"
#include "framework/context/zurnal.h"
#include "framework/db/dbcontrol.h"
#include "framework/firms/backup/archive_checks.h"
#include "framework/firms/backup/dlgarch.h"
#include "framework/firms/backup/dlgbackup.h"
#include "framework/firms/backup/fixture.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "framework/ui/zip/medium_wipe.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_writer.h"
#include "tables/karta.h"

namespace zepir {
namespace {

using namespace testing;

using Maintenance = BackupTest;

TEST_F(Maintenance, IndexAndPackRunsOnceAndKeepsOthersOutUntilItsEnd)
{
    oApp.database->rows("uctyvyk").remove();
    oApp.database->append(RecordOf<KARTA>().set(KARTA::id, 500));
    ui.menu("Servis|Indexace a setřepání dat...");
    EXPECT_EQ(ui.text("soubor"), "Databáze obsahuje 98 tabulek.");
    ui.press("Spustit");
    EXPECT_EQ(ui.text("soubor"), "Všech 98 tabulek zpracováno.");
    EXPECT_FALSE(ui.isEnabled("Spustit"));
    EXPECT_FALSE(Database::open(practice + "zepir.dbc"));
    ui.picture("dbulohy-done");
    ui.press("Konec");
    EXPECT_EQ(Database::open(practice + "zepir.dbc")->rows("uctyvyk").withDeleted().count(), 0);
    EXPECT_EQ(nove_id("KARTA"), 501);

    const auto loggingIn = zumpa::open(practice + "ZIB_USER.DBF", zumpa::Table::Firm);
    ui.menu("Servis|Indexace a setřepání dat...");
    ui.press("Spustit");
    EXPECT_THAT(ui.text("soubor"), HasText("Generování volných indexů se nezdařilo."));
}

TEST_F(Maintenance, EachJournalIsEmptiedOnlyOnItsOwnYes)
{
    nova_ravarodi("Dávky");
    journalEvent("ULOZ=karta");
    const auto answer = [&](const char* log, const char* changes, const char* journal) {
        ui.menu("Servis|Výmaz žurnálů...");
        ui.answer("aplikační žurnál?", log);
        ui.answer("dokladový žurnál?", changes);
        ui.answer("systémový žurnál?", journal);
    };
    answer("Ne", "Ano", "Ne");
    EXPECT_EQ(oApp.database->rows("ravarodi").count(), 1);
    answer("Ano", "Ne", "Ne");
    EXPECT_EQ(oApp.database->rows("ravarodi").withDeleted().count(), 0);
    EXPECT_EQ(nove_id("RAVARODI"), 1);
    EXPECT_THAT(*readFile(practice + "zurnal.log"), HasText("ULOZ=karta"));
    answer("Ne", "Ne", "Ano");
    EXPECT_THAT(readFile(practice + "zurnal.log").valueOr({}), Not(HasText("ULOZ=karta")));
}

TEST_F(Maintenance, SharedTablesAreServedOnlyWhileNobodyElseHasThem)
{
    ui.menu("Servis|Údržba aplikačních databází...");
    for (const char* box : {"Zibchkdz", "Zibchkspol", "Zibchkprac"})
        ui.check(box);
    for (const auto& [file, message] :
         {std::pair{"ZIB_DATA.DBF", "Indexaci tabulek Datového zdroje není možné provést!"},
          {"SPOLECNE/spolecne.dbc", "protože ji někdo právě používá!"},
          {"SPOLECNE/_USERS.DBF", "pracovních tabulek (_users) bohužel"}}) {
        const Database station = Database::open(source + file).orThrow();
        ui.press("OK");
        ui.answer(message);
    }
    ui.press("OK");
    ui.answer("Údržba indexů úspěšně dokončena!");
    EXPECT_EQ(oApp.database->rows<KARTA>().count(), 30);
}

TEST_F(Maintenance, ADamagedCommonDatabaseIsRebuilt)
{
    const QString path = source + "SPOLECNE/spolecne.dbc";
    const qint64 dictionaries = commonDatabase().rows("slonaz").count();
    closedbc("SPOLECNE");
    ASSERT_OK(writeFile(path, readFile(path)->chopped(5000)));
    ui.menu("Servis|Údržba aplikačních databází...");
    ui.check("Zibchkspol");
    ui.press("OK");
    if (ui.windowText().contains("byla opravena"))
        ui.answer("Některé záznamy se nepodařilo přečíst");
    ui.answer("Údržba indexů úspěšně dokončena!");
    EXPECT_THAT(commonDatabase().checkIntegrity(), IsEmpty());
    EXPECT_EQ(commonDatabase().rows("slonaz").count(), dictionaries);
}

TEST_F(Maintenance, ACommonDatabaseThatIsNotOursIsReportedAndLeftAlone)
{
    const QString path = source + "SPOLECNE/spolecne.dbc";
    closedbc("SPOLECNE");
    ASSERT_OK(writeFile(path, QByteArray(5000, 'x')));
    ui.menu("Servis|Údržba aplikačních databází...");
    ui.check("Zibchkspol");
    ui.press("OK");
    ui.answer("Indexaci tabulek Společné databáze není možné provést!");
    EXPECT_EQ(*readFile(path), QByteArray(5000, 'x'));
    ui.press("Storno");
}

TEST(Archives, AreCheckedAndUnpackedWithOrWithoutAPassword)
{
    const TempFolder folder;
    Driver ui;
    const QString file = folder.write("VYKONY.txt", "09543");
    EXPECT_FALSE(zip_file(folder / "none", folder / "missing.txt"));
    EXPECT_TRUE(zip_file(folder / "plain", file));
    ASSERT_OK(writeZip(folder / "secret.zip", {{file, "a/VYKONY.txt"}}, {.password = "heslo"}));
    EXPECT_EQ(is_zip_encrypted(file), ZipTest::Unknown);
    EXPECT_EQ(is_zip_password_ok(folder / "secret.zip", "jiné"), ZipTest::No);
    EXPECT_EQ(*readFile(sys_unzip(folder / "plain.zip", {}, true) + "VYKONY.txt"), "09543");

    const QStringList workFolders = listFolders(privateTempFolder());
    QString unpacked = "?";
    ui.start([&] { unpacked = sys_unzip(folder / "secret.zip"); });
    ui.press("Storno");
    ui.answer("Bez zadání hesla nelze archív rozbalit!");
    EXPECT_EQ(unpacked, "");
    EXPECT_EQ(listFolders(privateTempFolder()), workFolders);
    // A simple run that unpacks nothing keeps its empty work folder.
    EXPECT_EQ(sys_unzip(file, {}, true), "");
    EXPECT_EQ(listFolders(privateTempFolder()).size(), workFolders.size() + 1);

    ui.start([&] { unpacked = sys_unzip(folder / "secret.zip"); });
    ui.type("Heslo", "heslo");
    ui.press("OK");
    EXPECT_EQ(*readFile(unpacked + "a/VYKONY.txt"), "09543");
}

TEST(Archives, AWipedMediumKeepsOnlyTheNewArchive)
{
    const TempFolder medium;
    for (const char* file : {"usb/.skryty", "usb/fotky/a.jpg", "usb/zalohy/stara.zip", "usb/zalohy/nova.zip", "vedle"})
        medium.write(file, "x");
    ASSERT_OK(wipeMedium(medium / "usb", medium / "usb/zalohy/nova.zip"));
    QStringList left;
    for (const ZipSource& file : zipSourcesOf(medium.path()))
        left << file.entry;
    EXPECT_THAT(left, ElementsAre("vedle", "usb/zalohy/nova.zip"));
}

} // namespace
} // namespace zepir
