#include "framework/config/dialogs/archive_passwords.h"
#include "framework/config/identity.h"
#include "framework/config/settings_store.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/db/data_source.h"
#include "framework/firms/backup/fixture.h"
#include "framework/firms/datzdroj.h"
#include "framework/sys/passwords.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"

namespace zepir {
namespace {

using namespace testing;

constexpr char kFolderKind[] = "Data jsou uložena ve složce";

class Import : public BackupTest {
protected:
    void choose(const QString& path, const QString& kind = "Data jsou umístěna v ZIP archívu")
    {
        ui.press("Import");
        ui.choose("ZibTypImportu", kind);
        ui.press("txtAdresar_pick");
        ui.choosePath(path);
    }

    /// The practice, unpacked outside the data source.
    QString folderOfVersion(const QString& version)
    {
        const QString folder = outside / "prinesena/";
        ZipReader::open(archive())->extractAll(folder).orThrow();
        setDataVersion(folder, version);
        return folder;
    }

    static std::shared_ptr<zumpa> storeOf(const QString& folder)
    {
        return zumpa::open(folder + "ZIB_USER.DBF", zumpa::Table::Firm).orThrow();
    }

    static QString mailPasswordIn(const QString& folder)
    {
        return loadConfig(Level::User, storeOf(folder), kSpravce)->get(uziconfig.cZibSmtpPwd);
    }

    const QString second = source + "DATA2/";
};

TEST_F(Import, AProtectedArchiveComesIntoAnotherDataSourceWithoutItsStoredPasswords)
{
    ASSERT_OK(aplconfig.lZibGdpr.save(true));
    ASSERT_OK(perconfig.cZibArchPwd.save(sys_encrypt_string("osobní")));
    ASSERT_OK(uziconfig.cZibSmtpPwd.save(sys_encrypt_string("pošta")));
    const QString path = archive();
    const auto before = contentsOf(practice);
    program.leavePractice();
    const QString elsewhere = outside / "zdroj/";
    ui.start([&] { EXPECT_TRUE(zaloz_dbzdroj(elsewhere) && oApp.oDatovyZdroj->regdatovyzdroj(elsewhere)); });
    program.quit();
    program.launch();

    openManager();
    choose(path);
    EXPECT_EQ(ui.text("ZibtxtCilAdr"), elsewhere + "DATA1/");
    ui.press("OK");
    for (const char* password : {"cizí", "osobní"}) {
        EXPECT_EQ(ui.title(), "Zadejte bezpečnostní heslo");
        ui.type("Heslo", password);
        ui.press("OK");
        if (QString(password) == "cizí")
            ui.answer("Chybné heslo!");
    }
    ui.answer("Opravdu si přejete importovat data firmy Ordinace?", "Ano");
    ui.answer("byla vymazána uložená hesla");
    EXPECT_THAT(registeredFolders(), ElementsAre(elsewhere + "DATA1/"));
    EXPECT_EQ(contentsOf(elsewhere + "DATA1/"), before);
    EXPECT_EQ(mailPasswordIn(elsewhere + "DATA1/"), "");
}

TEST_F(Import, AnOlderArchiveIsUpgradedAndKeepsThisDataSourcesPasswords)
{
    ASSERT_OK(uziconfig.cZibSmtpPwd.save(sys_encrypt_string("pošta")));
    const QString path =
        doctored(archive(), "older.zip", [](const QString& folder) { setDataVersion(folder, "2026.1"); });
    const auto before = contentsOf(practice);
    openManager();
    choose(path);
    ui.press("OK");
    ui.answer("Ordinace (2026.1) s jejich následným upgrade na aktuální verzi?", "Ano");
    EXPECT_EQ(dejverzidat(*storeOf(second)), "2027.1");
    EXPECT_EQ(contentsOf(second), before);
    EXPECT_EQ(sys_decrypt_string(mailPasswordIn(second)), "pošta");
    EXPECT_EQ(ui.text("datapath"), second);
}

TEST_F(Import, WhatIsRefusedLeavesNothingBehind)
{
    const QString good = archive();
    ASSERT_OK(writeFile(outside / "cut.zip", readFile(good)->chopped(2000)));
    ASSERT_OK(writeZip(outside / "escape.zip", {{good, "../x"}}));
    ASSERT_OK(writeZip(outside / "foreign.zip", {{good, "UCTO.DBC"}}));
    const auto ancient = [](const QString& folder) { setDataVersion(folder, "2019.1"); };
    const auto blocked = [](const QString& folder) {
        std::ignore = removeFolder(folder + "MEDIA");
        writeFile(folder + "MEDIA", "x").orThrow();
    };
    const std::pair<QString, QStringList> cases[] = {
        {outside / "cut.zip", {"není archiv ZIP nebo je poškozen", "nepodařilo úspěšně rozbalit"}},
        {outside / "escape.zip", {"míří mimo cílovou složku", "nepodařilo úspěšně rozbalit"}},
        {outside / "foreign.zip", {"Tento archív patří jiné aplikaci!"}},
        {doctored(good, "ancient.zip", ancient), {"Tuto verzi datových struktur (2019.1) není možné importovat"}},
        {doctored(good, "blocked.zip", blocked),
         {"Nemohu založit pracovní adresář na přílohy!", "nepodařilo úspěšně rozbalit"}},
    };
    openManager();
    ui.press("Import");
    ui.press("OK");
    ui.answer("Musíte určit ZIP archív s daty firmy!");
    ui.press("Storno");
    for (const auto& [path, messages] : cases) {
        choose(path);
        ui.press("OK");
        for (const QString& message : messages)
            ui.answer(message);
    }
    EXPECT_THAT(registeredFolders(), ElementsAre(practice));
    EXPECT_FALSE(folderExists(second));
    EXPECT_THAT(listFolders(privateTempFolder()), IsEmpty());
}

TEST_F(Import, ATargetTakenMeanwhileIsNotOverwritten)
{
    const QString path = archive();
    openManager();
    choose(path);
    ui.press("OK");
    ASSERT_OK(makeFolder(second));
    ASSERT_OK(writeFile(second + "zepir.dbc", "another station's"));
    ui.answer("Opravdu si přejete importovat", "Ano");
    ui.answer("Fatální chyba");
    EXPECT_EQ(*readFile(second + "zepir.dbc"), "another station's");
    EXPECT_THAT(registeredFolders(), ElementsAre(practice));
}

TEST_F(Import, AFolderIsCopiedOrTakenOverWhereItLies)
{
    const QString folder = folderOfVersion("2026.1");
    const auto before = contentsOf(folder);
    openManager();
    {
        const auto station = Database::open(folder + "zepir.dbc");
        choose(folder, kFolderKind);
        ui.press("OK");
        ui.answer("právě probíhá souběžný přístup k datům.");
    }
    choose(folder, kFolderKind);
    ui.check("Ponechat původní data nezměněna");
    ui.picture("dlgimport-folder");
    ui.press("OK");
    ui.answer("s jejich následným upgrade", "Ano");
    EXPECT_EQ(contentsOf(second), before);
    EXPECT_EQ(dejverzidat(*storeOf(folder)), "2026.1");

    for (const char* question : {"s jejich následným upgrade", "data firmy Ordinace?"}) {
        choose(folder, kFolderKind);
        ui.press("OK");
        ui.answer(question, "Ano");
    }
    EXPECT_EQ(dejverzidat(*storeOf(folder)), "2027.1");
    EXPECT_THAT(registeredFolders(), ElementsAre(practice, second, folder));
}

TEST_F(Import, APracticeImportedBesideItselfTakesTheNextFreeVariant)
{
    const QString path = archive();
    openManager();
    for (const QString& target : {second, source + "DATA3/"}) {
        choose(path);
        EXPECT_EQ(ui.text("ZibtxtCilAdr"), target);
        ui.press("OK");
        ui.answer("Opravdu si přejete importovat data firmy Ordinace?", "Ano");
    }
    std::vector<std::tuple<QString, int, int>> variants;
    const FirmList firms = dejfirmy().value();
    for (const Firm& firm : firms)
        variants.emplace_back(firm.datapath, firm.zpracrok, firm.varianta);
    EXPECT_THAT(variants, ElementsAre(std::tuple(practice, 2025, 1), std::tuple(second, 2025, 2),
                                      std::tuple(source + "DATA3/", 2025, 3)));
}

// A folder that a removed practice left keeps what that practice sent: the import sets it aside, where only a
// restore of that practice's own backup reads it, and the imported practice brings the stamp that tells its own.
TEST_F(Import, WhatTheTargetKeptOfTheSendingsOfAnotherPracticeGoesAside)
{
    const QString path = archive();
    openManager();
    choose(path);
    EXPECT_EQ(ui.text("ZibtxtCilAdr"), second);
    const QString notes = second + "ODESLANO/";
    ASSERT_OK(makeFolder(notes));
    ASSERT_OK(writeFile(notes + "RECEPTY_1_erecept.json", "{}"));
    ASSERT_OK(writeFile(notes + ".~k1lled.tmp", "{"));
    ui.press("OK");
    ui.answer("Opravdu si přejete importovat data firmy Ordinace?", "Ano");
    EXPECT_THAT(registeredFolders(), ElementsAre(practice, second));
    EXPECT_THAT(listFiles(notes, "*", Hidden::Include), IsEmpty());
    const QStringList aside = listFolders(notes, "NAHRAZENO_*");
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_THAT(listFiles(notes + aside[0], "*", Hidden::Include), ElementsAre("RECEPTY_1_erecept.json"));
    EXPECT_EQ(practiceStamp(*storeOf(second)), practiceStamp(*storeOf(practice)));
    EXPECT_FALSE(practiceStamp(*storeOf(second)).isEmpty());
}

TEST_F(Import, ACopyIsAnotherVariantOrAnotherYear)
{
    const auto before = contentsOf(practice);
    openManager();
    for (const char* year : {"2025", "2026"}) {
        ui.press("Kopie");
        ui.enter("txtRok", year);
        ui.press("OK");
    }
    EXPECT_EQ(contentsOf(second), before);
    std::vector<std::pair<int, int>> variants;
    const FirmList firms = dejfirmy().value();
    for (const Firm& firm : firms)
        variants.emplace_back(firm.zpracrok, firm.varianta);
    EXPECT_THAT(variants, ElementsAre(Pair(2025, 1), Pair(2025, 2), Pair(2026, 1)));
}

} // namespace
} // namespace zepir
