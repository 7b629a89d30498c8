#include "framework/config/dialogs/archive_passwords.h"
#include "framework/config/identity.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/firms/backup/archive_checks.h"
#include "framework/firms/backup/fixture.h"
#include "framework/firms/datzdroj.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"
#include "support/base/accidents.h"
#include "tables/karta.h"

#include <QStandardPaths>

namespace zepir {
namespace {

using namespace testing;

class Restoring : public BackupTest {
protected:
    void backUpAgain()
    {
        ui.menu("Servis|Vytvoření bezpečnostní kopie...");
        EXPECT_FALSE(ui.isEnabled("OK"));
        ui.check("Přepsat dnešní bezpečnostní kopii?");
        ui.press("OK");
    }

    void addFiles() const
    {
        for (const char* file : {"volny.txt", "BITMAPY/n", "DAVKY/n", "DAVKY/Spravce/n", "MEDIA/n", "ERECEPTY/n"})
            put(file, "new");
    }

    /// What is there now, but for the added files that are expected to have stayed.
    QMap<QString, QByteArray> contentsBut(const QStringList& kept) const
    {
        auto contents = contentsOf(practice);
        for (const QString& file : kept)
            EXPECT_EQ(contents.take(file), "new") << file;
        EXPECT_FALSE(fileExists(practice + "volny.txt"));
        return contents;
    }

    void agreeToReplace() { ui.answer("Opravdu chcete data firmy obnovit?", "Ano"); }

    void expectLoggedOutAfterRestore()
    {
        ui.answer("Data firmy byla úspěšně obnovena. Pokračujte přihlášením do obnovené firmy.");
        ui.press("O K");
        program.logIn();
    }
};

TEST_F(Restoring, ADailyBackupBringsEverythingBack)
{
    backUpAgain();
    ui.answer("Bezpečnostní kopie dat firmy byla vytvořena do souboru " + QDir::toNativeSeparators(backups) +
              "20250405.ZIP.");
    const auto before = contentsOf(practice);
    work();
    addFiles();
    comeBack();
    put("ZALOHY/DZ_20250407.ZIP", "x");

    const auto present = contentsOf(practice);
    // Nothing changes before the user has agreed to lose what was written since.
    ui.menu("Servis|Obnovení z bezpečnostní kopie...");
    ui.press("OK");
    EXPECT_THAT(ui.windowText(), AllOf(HasText("Data firmy \"Ordinace\" budou nahrazena bezpečnostní kopií ze dne "
                                               "06.04.2025 (uložena "),
                                       HasText("Vše, co bylo ve firmě zapsáno od té doby, bude ztraceno."),
                                       HasText(backups + "PRED_OBNOVOU_20250406_100000.ZIP")));
    ui.answer("Opravdu chcete data firmy obnovit?", "Ne");
    EXPECT_EQ(contentsOf(practice), present);
    EXPECT_EQ(oApp.database->rows<KARTA>().count(), 30);

    ui.menu("Servis|Obnovení z bezpečnostní kopie...");
    EXPECT_THAT(ui.items("zalohy"), ElementsAre("05.04.2025", "06.04.2025"));
    EXPECT_EQ(ui.text("zalohy"), "06.04.2025");
    ui.choose("zalohy", "05.04.2025");
    ui.press("OK");
    agreeToReplace();
    expectLoggedOutAfterRestore();
    EXPECT_EQ(contentsBut({"DAVKY/Spravce/n", "MEDIA/n", "ERECEPTY/n"}), before);
    // The replaced data are kept whole, beside the backups but out of their list.
    const QString replaced = "PRED_OBNOVOU_20250406_100000.ZIP";
    EXPECT_THAT(listFiles(backups), ElementsAre("20250405.ZIP", "20250406.ZIP", "DZ_20250407.ZIP", replaced));
    EXPECT_THAT(entriesOf(backups + replaced),
                AllOf(Contains("volny.txt"), Contains("zepir.dbc"), Contains("DAVKY/n")));
    EXPECT_THAT(listFolders(practice, ".*", Hidden::Include), IsEmpty());
}

TEST_F(Restoring, AUsersArchiveBringsEverythingBack)
{
    const QString path = archive();
    EXPECT_EQ(ZipReader::open(path)->comment(), "Ordinace [2025]  [2027.1.0] ");
    const auto before = contentsOf(practice);
    work();
    addFiles();

    ui.menu("Servis|Obnova dat z archivu...");
    ui.press("O K");
    ui.answer("Musíte určit jméno archívu.");
    pickArchive(path);
    agreeToReplace();
    ui.answer("Obnovení dokončeno úspěšně.");
    expectLoggedOutAfterRestore();
    EXPECT_EQ(contentsBut({"DAVKY/n", "DAVKY/Spravce/n", "MEDIA/n", "ERECEPTY/n"}), before);
}

TEST_F(Restoring, AnUnfitArchiveIsRefusedBeforeAnythingChanges)
{
    const QString good = archive();
    ASSERT_OK(writeFile(outside / "cut.zip", readFile(good)->chopped(2000)));
    ASSERT_OK(writeZip(outside / "escape.zip", {{practice + "zepir.dbc", "zepir.dbc"}, {good, "../../../x"}}));
    const auto without = [](const char* file) {
        return [file](const QString& folder) { eraseFile(folder + file).orThrow(); };
    };
    const auto older = [](const QString& folder) { setDataVersion(folder, "2026.1"); };
    // A file where the archive's folder of data moved aside should be.
    const auto blocked = [](const QString& folder) {
        std::ignore = removeFolder(folder + "ODSUNUTO");
        writeFile(folder + "ODSUNUTO", "x").orThrow();
    };
    const auto shortened = [](const QString& folder) {
        writeFile(folder + "zepir.dbc", readFile(folder + "zepir.dbc")->left(100'000)).orThrow();
    };
    const std::pair<QString, QStringList> cases[] = {
        {outside / "cut.zip", {"není archiv ZIP nebo je poškozen"}},
        {outside / "escape.zip", {"míří mimo cílovou složku"}},
        {doctored(good, "foreign.zip", without("zepir.dbc")), {"Tento archív patří jiné aplikaci!"}},
        {doctored(good, "bare.zip", without("ZIB_USER.DBF")), {"Nelze ověřit verzi datových struktur!"}},
        {doctored(good, "older.zip", older),
         {"vytvořena nevhodnou verzí programu! (2026.1)\r\rData starší verze lze převzít v okně Supersprávce "
          "tlačítkem Import"}},
        {doctored(good, "damaged.zip", shortened), {"narušena validita", "Nepodařilo se úspěšně indexovat"}},
        {doctored(good, "blocked.zip", blocked),
         {"Během obnovení se vyskytla chyba.\rNemohu založit pracovní adresář na odsunutá data!"}},
    };
    work();
    const auto before = contentsOf(practice);
    ui.menu("Servis|Obnova dat z archivu...");
    for (const auto& [path, messages] : cases) {
        pickArchive(path);
        for (const QString& message : messages)
            ui.answer(message);
    }
    ui.press("Storno");
    EXPECT_EQ(contentsOf(practice), before);
    EXPECT_FALSE(fileExists(source + "x"));
    EXPECT_EQ(oApp.database->rows<KARTA>().count(), 30);
}

TEST_F(Restoring, AnotherPracticesArchiveIsNamedAndReplacesOnlyOnAYes)
{
    const QString ours = archive();
    const QString theirs = doctored(ours, "jina.zip", [](const QString& folder) {
        const auto store = zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm).orThrow();
        ulozfirmu(*store, "Zubní ordinace Brno");
    });
    work();
    const auto before = contentsOf(practice);
    ui.menu("Servis|Obnova dat z archivu...");
    pickArchive(theirs);
    ui.picture("restore-other-practice");
    ui.answer("Tento archív obsahuje data jiné firmy: \"Zubní ordinace Brno\" (rok 2025).", "Ne");
    ui.press("Storno");
    EXPECT_EQ(contentsOf(practice), before);
    EXPECT_EQ(oApp.database->rows<KARTA>().count(), 30);

    // Of the same name: last year's practice, and another variant of this year's.
    const QString lastYear = doctored(ours, "loni.zip", [](const QString& folder) {
        ulozzpracrok(*zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm).orThrow(), 2024);
    });
    const QString otherVariant = doctored(ours, "varianta.zip", [](const QString& folder) {
        ulozvariantu(*zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm).orThrow(), 2);
    });
    for (const auto& [path, named] : {std::pair(lastYear, "\"Ordinace\" (rok 2024)."),
                                      std::pair(otherVariant, "\"Ordinace\" (rok 2025, varianta 2).")}) {
        ui.menu("Servis|Obnova dat z archivu...");
        pickArchive(path);
        ui.answer(QString("Tento archív obsahuje data jiné firmy: ") + named, "Ne");
        ui.press("Storno");
    }
    EXPECT_EQ(contentsOf(practice), before);

    ui.menu("Servis|Obnova dat z archivu...");
    pickArchive(theirs);
    ui.answer("Opravdu chcete data firmy \"Ordinace\" nahradit daty firmy \"Zubní ordinace Brno\"?", "Ano");
    agreeToReplace();
    ui.answer("Obnovení dokončeno úspěšně.");
    expectLoggedOutAfterRestore();
    EXPECT_NE(contentsOf(practice), before);
}

TEST_F(Restoring, AnotherPracticesArchiveRestoredHereTakesTheNextFreeVariant)
{
    const QString theirs = doctored(archive(), "brno.zip", [](const QString& folder) {
        const auto store = zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm).orThrow();
        ulozfirmu(*store, "Zubní ordinace Brno");
    });
    // The practice whose archive it is stays registered in its own folder.
    const QString brno = source + "DATA2/";
    ASSERT_OK(ZipReader::open(theirs)->extractAll(brno));
    oApp.oDatovyZdroj->firms().pridej_firmu(brno);

    ui.menu("Servis|Obnova dat z archivu...");
    pickArchive(theirs);
    ui.answer("Opravdu chcete data firmy \"Ordinace\" nahradit daty firmy \"Zubní ordinace Brno\"?", "Ano");
    agreeToReplace();
    ui.answer("Obnovení dokončeno úspěšně.");
    ui.answer("Varianta 1 již patří jiné firmě, obnovená firma má variantu dat 2.");
    const auto variantOf = [](const QString& folder) {
        return dejvariantu(*zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm).orThrow());
    };
    EXPECT_EQ(variantOf(practice), 2);
    EXPECT_EQ(variantOf(brno), 1);
    ui.choose("strom", "varianta 2");
    EXPECT_EQ(ui.text("datapath"), practice);
    ui.press("O K");
    program.logIn();

    // Its own archive brought back keeps the variant that it has.
    const QString own = archive("vlastni.zip");
    ui.menu("Servis|Obnova dat z archivu...");
    pickArchive(own);
    agreeToReplace();
    ui.answer("Obnovení dokončeno úspěšně.");
    EXPECT_THAT(ui.windowText(), Not(HasText("Varianta")));
    ui.answer("Data firmy byla úspěšně obnovena.");
    EXPECT_EQ(variantOf(practice), 2);
}

TEST_F(Restoring, AnArchiveCannotReplaceBackupsOrPoseAsAnUnfinishedSwap)
{
    const QString good = archive();
    ASSERT_OK(ZipReader::open(good)->extractAll(outside / "files"));
    auto sources = zipSourcesOf(outside / "files");
    for (const char* entry : {"zalohy/20250405.ZIP", ".vymena/nove/zepir.dbc", "zepir.dbc-journal"})
        sources.push_back({practice + "ERECEPTY/recept.xml", entry});
    ASSERT_OK(writeZip(outside / "sly.zip", sources));
    const auto before = contentsOf(practice);

    ui.menu("Servis|Obnova dat z archivu...");
    pickArchive(outside / "sly.zip");
    agreeToReplace();
    ui.answer("Obnovení dokončeno úspěšně.");
    expectLoggedOutAfterRestore();
    EXPECT_EQ(contentsOf(practice), before);
    EXPECT_OK(ZipReader::open(backups + "20250405.ZIP"));
}

TEST_F(Restoring, AnArchiveWithoutProtectionSaysWhenItGoesUnencipheredAndTakesAPassword)
{
    ASSERT_FALSE(aplconfig.lZibGdpr());
    const QString plain = outside / "otevreny.zip";
    ui.menu("Servis|Archivace dat...");
    EXPECT_TRUE(ui.has("lblNesifrovano"));
    pickArchive(plain);
    ui.picture("archive-unenciphered");
    ui.answer("Archív není zašifrován");
    EXPECT_EQ(is_zip_encrypted(plain), ZipTest::No);

    // The user's own password, set at the archive without personal-data protection, enciphers this one and the next.
    const QString hidden = outside / "chraneny.zip";
    ui.menu("Servis|Archivace dat...");
    ui.press("cmdHeslo");
    ui.type("Nové heslo", "Archiv-55");
    ui.type("Potvrzení hesla", "Archiv-55");
    ui.press("OK");
    EXPECT_FALSE(ui.has("lblNesifrovano"));
    pickArchive(hidden);
    ui.answer("Archivace dokončena úspěšně.");
    EXPECT_THAT(ui.windowText(), Not(HasText("není zašifrován")));
    EXPECT_EQ(is_zip_encrypted(hidden), ZipTest::Yes);
    EXPECT_TRUE(ZipReader::open(hidden)->read("ZIB_USER.DBF", "Archiv-55"));
    EXPECT_EQ(archivePassword(ArchiveGroup::USR), "Archiv-55");

    // And the settings of personal-data protection change it with the protection off.
    ui.start([] { menuActions().run("cfg_gdpr"); });
    EXPECT_TRUE(ui.isEnabled("usr_edit") && ui.isEnabled("bak_edit"));
    ui.key(Qt::Key_Escape);
}

TEST_F(Restoring, AOneTimePasswordIsAskedForAndNeverStored)
{
    ASSERT_OK(aplconfig.lZibGdpr.save(true));
    const QString path = outside / "tajny.zip";
    ui.menu("Servis|Archivace dat...");
    ui.check("Použít jednorázové heslo");
    ui.check("Archivovat včetně příloh", false);
    pickArchive(path);
    // Asked twice, hidden even under the pointer, and held to the rule of the stored passwords.
    ui.picture("dlgpwdonce");
    for (const char* field : {"Heslo", "Potvrzení hesla"})
        EXPECT_TRUE(staysHidden(field)) << field;
    EXPECT_EQ(offerOneTimePassword("jednou", "jednuo"), "Uvedená hesla si neodpovídají!");
    EXPECT_EQ(offerOneTimePassword("1", "1"), "Uvedené hesla není dlouhé alespoň 4 znaky!");
    EXPECT_EQ(offerOneTimePassword(" jednou", "jednou "), "");
    ui.answer("Archivace dokončena úspěšně.");
    EXPECT_EQ(archivePassword(ArchiveGroup::USR), "");
    EXPECT_THAT(entriesOf(path), Not(Contains(HasText("MEDIA"))));
    const QString sevenZip = QStandardPaths::findExecutable("7z");
    EXPECT_EQ(*runProgram(sevenZip, {"t", "-pjednou", path}), 0);
    EXPECT_NE(*runProgram(sevenZip, {"t", "-pjindy", path}), 0);

    ui.menu("Servis|Obnova dat z archivu...");
    pickArchive(path);
    ui.type("Heslo", "jindy");
    ui.press("OK");
    EXPECT_EQ(ui.title(), "Zkuste znovu.");
    ui.answer("Chybné heslo!");
    EXPECT_EQ(ui.text("Heslo"), "");
    ui.press("Storno");
    ui.answer("Bez zadání hesla nelze archív rozbalit!", "Ne");
    ui.answer("Bez zadání bezpečnostního hesla");
    ui.press("O K");
    ui.type("Heslo", " jednou ");
    ui.press("OK");
    agreeToReplace();
    ui.answer("Obnovení dokončeno úspěšně.");
    expectLoggedOutAfterRestore();
    EXPECT_TRUE(fileExists(practice + "MEDIA/2025/snímek.jpg"));
}

TEST_F(Restoring, AnOlderArchiveOutlivesARefusalAndAFailure)
{
    const QString path = archive();
    const QByteArray mine = readFile(path).orThrow();
    const QByteArray todays = readFile(backups + "20250405.ZIP").orThrow();
    ui.menu("Servis|Archivace dat...");
    pickArchive(path);
    ui.answer("Vymazat již existující archív", "Ne");
    EXPECT_EQ(ui.text("archiv"), "");
    pickArchive(path);
    {
        const FullDisk full(20'000);
        ui.answer("Vymazat již existující archív", "Ano");
        ui.answer("Během archivace se vyskytla chyba.");
        ui.press("Storno");
        backUpAgain();
        ui.answer("Fatální chyba");
        ui.answer("Nepodařilo se provést bezpečnostní kopii dat této firmy.");
    }
    EXPECT_EQ(readFile(path).orThrow(), mine);
    EXPECT_EQ(readFile(backups + "20250405.ZIP").orThrow(), todays);
    EXPECT_EQ(oApp.database->mode(), OpenMode::Shared);
}

TEST_F(Restoring, EachOperationNeedsItsRightAndNoOpenForm)
{
    const std::pair<const char*, const Setting<bool>*> actions[] = {
        {"dlg_vytbk", &uziprava.lZibDenZalo},    {"dlg_obnbk", &uziprava.lZibDenObno},
        {"komprimace", &uziprava.lZibArchivace}, {"dekomprim", &uziprava.lZibDearchivace},
        {"ind_pack", &uziprava.lZibIndexovani},  {"ind_spol", &uziprava.lZibIndexovani},
        {"empt_jour", &uziprava.lZibIndexovani}};
    ui.start([] { oApp.oSession->spustform("Pojistov"); });
    for (const auto& [name, right] : actions) {
        for (const bool granted : {false, true}) {
            right->set(granted);
            ui.start([action = name] { menuActions().run(action); });
            ui.answer(granted ? "Uzavřete všechny právě otevřené formuláře" : "nemáte dostatečné oprávnění");
        }
    }
}

TEST_F(Restoring, AnotherStationIsNeverDisturbed)
{
    const Database other = Database::open(practice + "zepir.dbc").orThrow();
    const QString blocked = "výhradní přístup k datům je blokován";
    const QString busy = "právě probíhá dávková operace";
    for (const auto& [action, message] :
         {std::pair{"komprimace", blocked}, {"dekomprim", blocked}, {"ind_pack", busy}, {"empt_jour", busy}}) {
        ui.start([name = action] { menuActions().run(name); });
        ui.answer(message);
        EXPECT_EQ(oApp.database->rows<KARTA>().count(), 30);
    }
    ui.menu("Servis|Obnovení z bezpečnostní kopie...");
    ui.press("OK");
    // One box, and the user stays in the practice, which nothing touched: no login asked for.
    ui.answer("Pokusit se opět o výhradní přístup k datům?", "Ne");
    EXPECT_EQ(other.rows<KARTA>().set(KARTA::jmeno, "Pracuje"), 30);
    EXPECT_EQ(oApp.database->mode(), OpenMode::Shared);
    EXPECT_EQ(oApp.database->rows<KARTA>().count(), 30);
    EXPECT_THAT(ui.windowText(), HasText("Správce"));
    EXPECT_FALSE(ui.has("Supersprávce"));
}

TEST_F(Restoring, AStationAtItsLoginStopsTheBackup)
{
    const auto other = zumpa::open(practice + "ZIB_USER.DBF", zumpa::Table::Firm);
    backUpAgain();
    ui.answer("někdo je přihlášen k datům firmy!");
    ui.answer("Nepodařilo se provést bezpečnostní kopii");
    EXPECT_EQ(oApp.database->mode(), OpenMode::Shared);
}

} // namespace
} // namespace zepir
