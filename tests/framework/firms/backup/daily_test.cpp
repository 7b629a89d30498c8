#include "framework/config/identity.h"
#include "framework/config/secret_key.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/firms/backup/archive_checks.h"
#include "framework/firms/backup/backup_files.h"
#include "framework/firms/backup/dlgbackup.h"
#include "framework/firms/backup/fixture.h"
#include "framework/sys/passwords.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/zip/zip_reader.h"
#include "tables/karta.h"

#include <QDirIterator>

#include <sys/stat.h>

#include <fcntl.h>

namespace zepir {
namespace {

using namespace testing;

class Daily : public BackupTest {
protected:
    QStringList archives() const { return listFiles(backups, "*.zip"); }
    void waitForWork()
    {
        ui.waitUntil([] { return oApp.oScheduler != nullptr; });
    }
};

TEST_F(Daily, OnlyTheFirstLoginOfADayBacksUp)
{
    const QByteArray first = readFile(backups + "20250405.ZIP").orThrow();
    comeBack(0);
    EXPECT_EQ(readFile(backups + "20250405.ZIP").orThrow(), first);

    put("MEDIA/posudek.lck", "a user's file, whatever its name");
    put("MEDIA/.posudek", "this one too");
    comeBack();
    EXPECT_THAT(archives(), ElementsAre("20250405.ZIP", "20250406.ZIP"));
    QStringList entries = entriesOf(backups + "20250406.ZIP");
    EXPECT_THAT(entries, IsSupersetOf({"zepir.dbc", "ZIB_USER.DBF", "MEDIA/2025/snímek.jpg", "MEDIA/posudek.lck",
                                       "MEDIA/.posudek"}));
    entries.removeOne("MEDIA/posudek.lck");
    EXPECT_THAT(entries, Not(Contains(AnyOf(HasText("ZALOHY"), HasText(".lck"), HasText("-journal")))));
    EXPECT_EQ(dejvalid(*oApp.oZumpa), QDate(2025, 4, 6));
    EXPECT_EQ(oApp.database->mode(), OpenMode::Shared);
}

TEST_F(Daily, ALinkToAFolderAndANameThatCannotBeReadAreNamedAsLeftOut)
{
    put("MEDIA/zprava.pdf", "zprava");
    ASSERT_TRUE(QFile::link(outside.path(), practice + "MEDIA/skeny"));
    // Written by a program that spelt the name in its own code page.
    const QByteArray foreign = QFile::encodeName(practice + "MEDIA/") + "n\xe1lez.txt";
    QFile raw;
    ASSERT_TRUE(raw.open(::creat(foreign.constData(), 0600), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    raw.close();
    const QString link = practice + "MEDIA/skeny (odkaz na složku)";
    const QString name = "(název souboru nelze přečíst)";

    program.leavePractice();
    clock.advance(std::chrono::days(1));
    ui.press("O K");
    ui.type("Heslo", Program::kPassword);
    ui.press("OK");
    EXPECT_THAT(ui.windowText(),
                AllOf(HasText("Tyto soubory nebyly nalezeny, archív je neobsahuje:"), HasText(link), HasText(name)));
    ui.answer("Tyto soubory nebyly nalezeny");
    ui.waitUntil([] { return oApp.oScheduler != nullptr; });
    EXPECT_THAT(entriesOf(backups + "20250406.ZIP"), AllOf(Contains("MEDIA/zprava.pdf"), Contains("zepir.dbc")));

    ui.menu("Servis|Archivace dat...");
    pickArchive(outside / "archiv.zip");
    EXPECT_THAT(ui.windowText(), AllOf(HasText("Archivace dokončena úspěšně."), HasText(link), HasText(name)));
    ui.answer("Tyto soubory nebyly nalezeny");
}

TEST_F(Daily, AnAttachmentWhoseOriginalWentIsLeftOutOfEveryBackupAndNamed)
{
    put("MEDIA/zprava.pdf", "zprava");
    put("puvodni.pdf", "original");
    ASSERT_TRUE(QFile::link(practice + "puvodni.pdf", practice + "MEDIA/zib4.lnk"));
    ASSERT_TRUE(QFile::remove(practice + "puvodni.pdf"));
    const QString named = practice + "MEDIA/zib4.lnk (odkaz na " + practice + "puvodni.pdf)";

    program.leavePractice();
    clock.advance(std::chrono::days(1));
    ui.press("O K");
    ui.type("Heslo", Program::kPassword);
    ui.press("OK");
    ui.answer("Tyto soubory nebyly nalezeny, archív je neobsahuje:\r" + named);
    ui.waitUntil([] { return oApp.oScheduler != nullptr; });
    EXPECT_THAT(entriesOf(backups + "20250406.ZIP"),
                AllOf(Contains("MEDIA/zprava.pdf"), Contains("zepir.dbc"), Not(Contains("MEDIA/zib4.lnk"))));

    ui.menu("Servis|Archivace dat...");
    pickArchive(outside / "archiv.zip");
    EXPECT_THAT(ui.windowText(), AllOf(HasText("Archivace dokončena úspěšně."), HasText(named)));
    ui.answer("Tyto soubory nebyly nalezeny");
    EXPECT_THAT(entriesOf(outside / "archiv.zip"),
                AllOf(Contains("MEDIA/zprava.pdf"), Not(Contains("MEDIA/zib4.lnk"))));
}

TEST_F(Daily, RotationKeepsTheSetNumberAndTouchesNoOtherFile)
{
    const QStringList others = {"19491231.ZIP", "2025-04-01.ZIP", "2025011.ZIP", "20251301.ZIP", "DZ_20250101.ZIP"};
    for (const QString& name : others + QStringList{"20250101.zip", "20250231.ZIP", "20240101.LOG", "20240102.LOG",
                                                    "20240103.LOG", "20240101.TXT", "zurnal.log"})
        put("ZALOHY/" + name, "x");
    ASSERT_OK(aplconfig.iZibBKPocet.save(3));
    comeBack();
    EXPECT_THAT(
        listFiles(backups),
        UnorderedElementsAreArray(others + QStringList{"20250231.ZIP", "20250405.ZIP", "20250406.ZIP", "20240102.LOG",
                                                       "20240103.LOG", "20250406.LOG", "20240101.TXT"}));
}

TEST_F(Daily, TheFolderAndThePasswordFollowTheSettings)
{
    EXPECT_EQ(is_zip_encrypted(backups + "20250405.ZIP"), ZipTest::No);
    ASSERT_OK(aplconfig.cZibArchPwd.save(sys_encrypt_string("Zaloha-77")));
    ASSERT_OK(firconfig.cZibBKAdr.save(outside / "disk"));
    program.leavePractice();
    clock.advance(std::chrono::days(1));
    enterPractice();
    ui.answer("Adresář pro bezpečnostní kopie dat této firmy nenalezen!");
    waitForWork();
    EXPECT_EQ(is_zip_encrypted(backups + "20250406.ZIP"), ZipTest::Yes);

    ASSERT_OK(makeFolder(outside / "disk"));
    comeBack();
    EXPECT_THAT(listFiles(outside / "disk"), ElementsAre("20250407.ZIP"));
}

TEST_F(Daily, TheFirstBackupOffersThePasswordAndTheWindowSaysWhileThereIsNone)
{
    // Declined at the first start: nothing made one up behind the administrator's back.
    EXPECT_EQ(aplconfig.cZibArchPwd(), "");
    EXPECT_EQ(is_zip_encrypted(backups + "20250405.ZIP"), ZipTest::No);
    const auto noteOf = [&] {
        dlgbackup window("Zálohování dat firmy");
        ui.start([&] { EXPECT_TRUE(window.backUp(outside / "kopie")); });
        const QWidget* note = window.findChild<QWidget*>("lblNesifrovano");
        return note ? note->property("text").toString() : QString();
    };
    ASSERT_OK(makeFolder(outside / "kopie"));
    ASSERT_OK(writeFile(outside / "kopie/20250101.ZIP", "older"));
    EXPECT_THAT(noteOf(), HasText("Bezpečnostní kopie se ukládají nezašifrované"));

    ASSERT_OK(eraseFile(backups + "20250405.ZIP"));
    program.leavePractice();
    clock.advance(std::chrono::days(1));
    enterPractice();
    ui.answer("Přejete si je chránit heslem?", "Ano");
    ui.type("Nové heslo", "Zaloha-77");
    ui.type("Potvrzení hesla", "Zaloha-77");
    ui.press("OK");
    waitForWork();
    // With personal-data protection off too: the administrator chose it for them.
    ASSERT_FALSE(aplconfig.lZibGdpr());
    const auto first = ZipReader::open(backups + "20250406.ZIP").orThrow();
    EXPECT_FALSE(first.read("ZIB_USER.DBF"));
    EXPECT_TRUE(first.read("ZIB_USER.DBF", "Zaloha-77"));
    // The data source's own archives of the first day, written before there was a password, have it now.
    const QStringList own = listFiles(source + "ZALOHY/", "*.ZIP");
    ASSERT_THAT(own, Contains("DZ_20250405.ZIP"));
    for (const QString& name : own)
        EXPECT_EQ(is_zip_encrypted(source + "ZALOHY/" + name), ZipTest::Yes) << name;
    EXPECT_TRUE(ZipReader::open(source + "ZALOHY/DZ_20250405.ZIP")->read("ZIB_APPL.DBF", "Zaloha-77"));
    comeBack();
    EXPECT_EQ(is_zip_encrypted(backups + "20250407.ZIP"), ZipTest::Yes);
    EXPECT_EQ(noteOf(), "");
}

TEST_F(Daily, NoFileOfTheDataSourceItsBackupsOrAnExportIsOpenToOtherAccounts)
{
    ui.menu("Číselníky|Diagnózy MKN-10");
    ui.menu("Nástroje|Export seznamu do Excelu...");
    const QStringList exports = listFiles(documentsFolder(), "gridexcel*");
    ASSERT_EQ(exports.size(), 1);
    const auto modeOf = [](const QString& path) {
        struct stat info = {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
        return info.st_mode & 07777;
    };
    QStringList openToOthers;
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (modeOf(path) & S_IRWXO)
            openToOthers << path;
    }
    EXPECT_THAT(openToOthers, IsEmpty());
    // The practice's group shares them, as the stations of a network do.
    for (const QString& file : {oApp.sys_zib_appl, secretKeyFileOf(oApp.sys_zib_appl), oApp.sys_zib_user,
                                practice + "zepir.dbc", backups + "20250405.ZIP", documentsFolder() + exports[0]})
        EXPECT_EQ(modeOf(file), 0660u) << file.toStdString();
    for (const QString& folder : {source, practice, backups})
        EXPECT_EQ(modeOf(folder), 0770u) << folder.toStdString();
}

TEST_F(Daily, DamagedDataAreReportedAndPushNoGoodBackupOut)
{
    ASSERT_OK(aplconfig.iZibBKPocet.save(1));
    ASSERT_OK(aplconfig.lZibIndValid.save(false));
    oApp.database->rows<KARTA>().set(KARTA::jmeno, "Poškozený");
    program.leavePractice();
    QByteArray bytes = readFile(practice + "zepir.dbc").orThrow();
    const qsizetype pageSize = quint8(bytes[16]) << 8;
    bytes.replace(bytes.indexOf("Poškozený") / pageSize * pageSize, pageSize, QByteArray(pageSize, 'x'));
    put("zepir.dbc", bytes);

    clock.advance(std::chrono::days(1));
    enterPractice();
    ui.answer("Databáze této firmy je poškozena.");
    waitForWork();
    EXPECT_THAT(archives(), Contains("20250405.ZIP"));
    EXPECT_EQ(dejvalid(*oApp.oZumpa), QDate(2025, 4, 5));

    ui.menu("Servis|Obnovení z bezpečnostní kopie...");
    ui.choose("zalohy", "05.04.2025");
    ui.press("OK");
    ui.answer("Opravdu chcete data firmy obnovit?", "Ano");
    ui.answer("Data firmy byla úspěšně obnovena.");
    EXPECT_THAT(Database::open(practice + "zepir.dbc")->checkIntegrity(), IsEmpty());
}

TEST_F(Daily, ADatabaseCutShortIsReportedAndItsBackupsStay)
{
    ASSERT_OK(aplconfig.iZibBKPocet.save(1));
    program.leavePractice();
    clock.advance(std::chrono::days(1));
    ui.press("O K");
    put("zepir.dbc", readFile(practice + "zepir.dbc")->left(200'000));
    ui.type("Heslo", Program::kPassword);
    ui.press("OK");
    ui.answer("zepir.dbc je poškozen.");
    ui.answer("Databáze této firmy je poškozena.");
    EXPECT_TRUE(ui.has("Supersprávce"));
    EXPECT_THAT(archives(), ElementsAre("20250405.ZIP"));
}

TEST_F(Daily, AStationAtWorkPutsOffTheTestAndTheBackupButNotTheLogin)
{
    program.leavePractice();
    const Database other = Database::open(practice + "zepir.dbc").orThrow();
    ui.press("O K");
    program.logIn(); // today's care is done, and the fast test gives way silently

    program.leavePractice();
    clock.advance(std::chrono::days(1));
    enterPractice();
    ui.answer("potřebný výhradní přístup k datům je blokován");
    ui.answer("Data této firmy nebylo možné překontrolovat");
    ui.answer("potřebný výhradní přístup k datům je blokován");
    ui.answer("Nepodařilo se provést bezpečnostní kopii dat této firmy.");
    waitForWork();
    EXPECT_THAT(archives(), ElementsAre("20250405.ZIP"));
    EXPECT_EQ(other.rows<KARTA>().count(), oApp.database->rows<KARTA>().count());
}

TEST_F(Daily, TheOperationLogKeepsTwoYearsAndIndexingRunsOnceADay)
{
    ASSERT_OK(aplconfig.lZibIndRepair.save(true));
    for (const auto& [action, days] : {std::pair{"731", 1}, {"730", 730}, {"0", 0}}) {
        nova_ravarodi(action);
        clock.advance(std::chrono::days(days));
    }
    const auto storedLines = [] { return oApp.database->rows("uctyvyk").withDeleted().count(); };
    oApp.database->rows("uctyvyk").remove();
    comeBack(0);
    QStringList actions;
    for (const Record& row : oApp.database->rows("ravarodi").withDeleted())
        actions << row.get<QString>("akce");
    EXPECT_THAT(actions, ElementsAre("730", "0"));
    EXPECT_EQ(storedLines(), 0);

    oApp.database->rows<KARTA>().remove();
    comeBack(0);
    EXPECT_GT(oApp.database->rows<KARTA>().withDeleted().count(), 0);
}

TEST_F(Daily, TheDataSourceIsBackedUpAndRotatedByPrefix)
{
    const QString folder = source + "ZALOHY/";
    EXPECT_THAT(entriesOf(folder + "DZ_20250405.ZIP"), UnorderedElementsAre("ZIB_APPL.DBF", "ZIB_DATA.DBF"));
    ASSERT_OK(ZipReader::open(folder + "SP_20250405.ZIP")->extractAll(outside / "sp"));
    EXPECT_TRUE(Database::open(outside / "sp/spolecne.dbc")->hasTable("slofra"));

    ASSERT_OK(aplconfig.iZibSysBkMax.save(2));
    ASSERT_OK(makeFolder(source + "CERTS"));
    comeBack();
    ASSERT_OK(writeFile(source + "CERTS/lekar.p12", "klíč"));
    comeBack();
    program.leavePractice();
    EXPECT_THAT(listFiles(folder), ElementsAre("CE_20250406.ZIP", "CE_20250407.ZIP", "DZ_20250406.ZIP",
                                               "DZ_20250407.ZIP", "SP_20250406.ZIP", "SP_20250407.ZIP"));

    clock.advance(std::chrono::days(1));
    const auto held = Database::open(source + "ZIB_DATA.DBF", OpenMode::Exclusive);
    ui.start([] { EXPECT_FALSE(backup_folder({}, "Datový zdroj", "DZ", false, "*.dbf")); });
    ui.answer("Nepodařilo se zálohovat složku \"Datový zdroj\"");
    EXPECT_THAT(listFiles(folder, "DZ*"), ElementsAre("DZ_20250406.ZIP", "DZ_20250407.ZIP"));
}

} // namespace
} // namespace zepir
