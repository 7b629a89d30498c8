#include "framework/context/registry.h"
#include "old_practice.h"
#include "platform/os/files.h"
#include "practice/import/module.h"
#include "practice/import/prevod_1.h"
#include "practice/patients/module.h"
#include "practice/schema/schema.h"
#include "support/base/fake_clock.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/davky.h"
#include "tables/karta.h"
#include "tables/media.h"
#include "tables/poklad.h"
#include "tables/pokladr.h"
#include "tables/ravarodi.h"
#include "tables/regpac.h"
#include "tables/regpacr.h"
#include "tables/ucty.h"

namespace zepir {
namespace {

constexpr char kNotFound[] =
    "Zdrojová data nebyla nalezena nebo neodpovídají požadovanému formátu. Načtení nebude provedeno.";
constexpr char kQuestion[] = "Opravdu si přejete zahájit načítání dat ze systému VOLTIS 8.0 ?";
constexpr char kDone[] = "Načítání dat bylo ukončeno. Nezapomeňte nyní provést kontrolu nastavení základní "
                         "konfigurace a osobních údajů.";

/// The table that the fuzzer found: a dBase binary memo four bytes wide, and no memo file.
constexpr char kBinaryMemoWithoutFile[] =
    "\x03\x7D\x01\x01\x01\x00\x00\x00\x61\x00\x08\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x64\x00\x00\x4B\x4F\x44\x00\x00\x00\x00\x00\x00\x00\x00\x43\x01\x00\x00\x00"
    "\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x4F\x42\x53\x41\x48\x00\x00\x00"
    "\x00\x00\x00\x42\x04\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x0D\x20\x31\x31\x31\x01\x00\x00\x00\x1A";

class ImportWizard : public testing::Test {
protected:
    explicit ImportWizard(const QString& type = "P", const QString& edition = "VOLTIS") : station(type), old(edition)
    {
        registerImport();
    }

    void open()
    {
        ui.start([] { oApp.oSession->spustform("Prevod"); });
    }
    void startWith(const QString& path)
    {
        open();
        ui.enter("txtConfigZdroje", path);
        ui.press("OK");
    }
    qint64 cards() const { return station.db().rows<KARTA>().count(); }

    FakeClock clock;
    Station station;
    OldPractice old;
    Driver ui;
};

TEST_F(ImportWizard, StaysOpenForASourceThatIsNoConfigurationAndRemembersIt)
{
    ASSERT_OK(writeFile(old.root() + "config.txt", "x"));
    for (const QString& path : {old.root() + "config.txt", QString(), old.root() + "jinde/CONFIG.DBF"}) {
        startWith(path);
        ui.answer(kNotFound);
        EXPECT_TRUE(ui.has("txtConfigZdroje")) << qPrintable(path);
        EXPECT_EQ(fconfig.cZibConfigZdroje(), path);
        ui.press("Storno");
    }
    EXPECT_EQ(fconfig.nZibFormatZdroje(), Decimal(1));

    ASSERT_OK(moveFile(old.config(), old.root() + "config.dbf"));
    startWith(old.root() + "config.dbf");
    ui.answer(kQuestion, "Ne");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(cards(), 0);
}

TEST_F(ImportWizard, CarriesTheSettingsAndLoadsTheData)
{
    fconfig.cZibDic.set("CZ12345678");
    startWith(old.config());
    ui.answer(kQuestion, "Ano");
    ui.answer(kDone);
    EXPECT_TRUE(ui.hasReturned());

    EXPECT_EQ(cards(), 2);
    EXPECT_EQ(fconfig.cZibIcz(), "12345000");
    EXPECT_EQ(uconfig.cZibIcz(), "12345000");
    EXPECT_EQ(uconfig.cZibIcp(), "12345678");
    EXPECT_EQ(uconfig.cZibIcp2(), "22222222");
    EXPECT_EQ(fconfig.cZibBankUcet(), "19-123457/0100");
    EXPECT_EQ(uconfig.cZibFakBankUcet(), " 19-123457");
    EXPECT_EQ(fconfig.cZibPoslPlatba(), "0004711");
    EXPECT_EQ(fconfig.cZibFirma(), "SOUKROMÁ ORDINACE");
    EXPECT_EQ(fconfig.cZibDic(), "");
    EXPECT_EQ(fconfig.cZibOdbornost(), "002");
    EXPECT_EQ(fconfig.cZibRecTypPuv(), "111");
    EXPECT_EQ(fconfig.nZibDoba(), Decimal(120));
    EXPECT_EQ(fconfig.nZibPoslDavka(), Decimal(42));
    EXPECT_EQ(fconfig.cZibDruhPece(), "01");
    EXPECT_EQ(uconfig.cZibLekar(), "MUDr. Jan Novák");
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000042");
    EXPECT_EQ(fconfig.dZibZahaj(), Clock::today());
    EXPECT_FALSE(oApp.oPub.get(llByloStorno));
    const auto logged = station.db().rows<RAVARODI>().last().value();
    EXPECT_EQ(logged[RAVARODI::akce], "Načtení dat z VOLTIS 8.0");
    EXPECT_EQ(logged[RAVARODI::uzivatel], oApp.cUzivatel.trimmed()) << "without the blank of a system user";

    // What was stored, not only what the program holds.
    ASSERT_OK(oApp.oFConfig.dejkonfig());
    EXPECT_EQ(fconfig.cZibIcz(), "12345000");
    EXPECT_EQ(fconfig.cZibDic(), "");

    registerPatients();
    ui.start([] { oApp.oSession->spustform("Karta"); });
    ui.type("txtHledat", "novak");
    EXPECT_EQ(ui.text("lblJmeno"), "Novák Jan MUDr.");
    ui.key(Qt::Key_Return);
    ui.key(Qt::Key_F11);
    EXPECT_THAT(ui.windowText(), HasText("Kontrola"));
    ui.picture("Karta_po_nacteni");
}

TEST_F(ImportWizard, TakesTheFacilityAndTheLastInvoiceFromRowsThatAreNotDeleted)
{
    XBaseWriter({{"Kod", 'C', 3}, {"IcoZar", 'C', 8}, {"Pocet", 'N', 1}, {"PojOdb1", 'C', 3}})
        .row({"111", "99999999", 0, "009"}, true)
        .row({"111", "12345678", 0, "001"})
        .write(old.data() + "POJISTOV.DBF");
    for (const bool allDeleted : {false, true}) {
        uconfig.cZibPoslFakt.set("0000000007");
        XBaseWriter({{"Doklad", 'C', 10}})
            .row({"0000000041"}, allDeleted)
            .row({"0000000042"}, true)
            .write(old.data() + "POH1.DBF");
        startWith(old.config());
        ui.answer(kQuestion, "Ano");
        ui.answer(kDone);
        EXPECT_EQ(fconfig.cZibIcz() + " " + uconfig.cZibOdb(), "12345678 001");
        EXPECT_EQ(uconfig.cZibPoslFakt(), allDeleted ? "0000000007" : "0000000041");
    }
}

TEST_F(ImportWizard, RefusesAnotherEditionAnOlderVersionAndAMissingDoctor)
{
    OldPractice korvi("KORVI");
    startWith(korvi.config());
    ui.answer("Pokoušíte se načíst konfiguraci programu KORVI do systému VOLTIS. Načtení nebude provedeno.");
    EXPECT_TRUE(ui.hasReturned());

    old.writeConfig({OldPractice::configRow()}, false);
    startWith(old.config());
    ui.answer("Původní konfigurační soubor neodpovídá verzi 8.0. Načtení dat nebude provedeno.");
    EXPECT_TRUE(ui.hasReturned());

    old.writeConfig({OldPractice::configRow("")});
    startWith(old.config());
    ui.answer("V původním konfiguračním souboru není uvedeno jméno lékaře. Bez něho nelze v novém systému nastavit "
              "přístup k záznamům v chorobopisu a dalším dokladům. Zadejte v původním programu lékaře a spusťte import "
              "dat znovu.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(cards(), 0);
    EXPECT_EQ(fconfig.cZibIcz(), "");
}

TEST_F(ImportWizard, SaysWhatItReplacesAndBacksItUpFirst)
{
    station.add(RecordOf<KARTA>().set(KARTA::prij, "Stávající"));
    startWith(old.config());
    EXPECT_THAT(ui.windowText(),
                testing::AllOf(HasText("nahradí data otevřené ordinace Ordinace (pacientů v kartotéce: 1)"),
                               HasText("záloha současných dat"), HasText(kQuestion)));
    ui.answer(kQuestion, "Ano");
    ui.answer(kDone);
    EXPECT_EQ(cards(), 2);
    const QStringList backups = QDir(oApp.sys_datapath1 + "ZALOHY").entryList({"*.ZIP"}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(backups[0], Clock::today().toString("yyyyMMdd") + ".ZIP");
}

TEST_F(ImportWizard, ReplacesEveryTableOfTheFormerPatients)
{
    const QString former = "510101/0017";
    // A row of the former patient in every table that names a patient, a new table of them included.
    const auto patientKey = [](const TableDef& table) {
        for (const char* field : {"rod_cis", "hrod", "vrod"})
            if (table.hasField(field))
                return QString(field);
        return QString();
    };
    Database written = station.db();
    written
        .transact([&] {
            for (const TableDef& table : practiceTables())
                if (const QString key = patientKey(table); !key.isEmpty())
                    written.cursor(table.name).append(written.cursor(table.name).blank().set(key, former));
        })
        .orThrow();
    station.add(RecordOf<POKLAD>().set(POKLAD::rod_cis, former).set(POKLAD::id, 7));
    station.add(RecordOf<POKLADR>().set(POKLADR::id_hlava, 7).set(POKLADR::vkod, "09543"));
    station.add(RecordOf<REGPAC>().set(REGPAC::id, 8).set(REGPAC::poj, "111"));
    station.add(RecordOf<REGPACR>().set(REGPACR::id_hlava, 8).set(REGPACR::rod_cis, former));
    station.add(RecordOf<DAVKY>().set(DAVKY::poj, "111"));
    station.add(RecordOf<MEDIA>().set(MEDIA::table, "KARTA").set(MEDIA::address, "sken.pdf"));
    station.add(RecordOf<MEDIA>().set(MEDIA::table, "DAVKY").set(MEDIA::address, "davka.pdf"));

    startWith(old.config());
    ui.answer(kQuestion, "Ano");
    ui.answer(kDone);

    const Database db = station.db();
    // The dental edition's own tables are left as they are by an import of the general one.
    const QStringList otherEdition = {"KRIZ", "KRIZW", "PARODONT", "LABUCTY"};
    for (const TableDef& table : practiceTables()) {
        if (const QString key = patientKey(table); !key.isEmpty())
            EXPECT_EQ(db.rows(table.name).matching(key, former).exists(), otherEdition.contains(table.name))
                << qPrintable(table.name);
    }
    for (const char* table : {"POKLADR", "REGPAC"})
        EXPECT_EQ(db.cursor(table).count(), 0) << table;
    // The batches handed to the insurers are no patient's data.
    EXPECT_EQ(db.rows<DAVKY>().count(), 1);
    ASSERT_EQ(db.rows<MEDIA>().count(), 1);
    EXPECT_EQ(db.rows<MEDIA>().first().value()[MEDIA::address], "davka.pdf");
}

TEST_F(ImportWizard, RefusesAnUnreadableTableBeforeItAsksAndChangesNothing)
{
    // A text in place of a table, a binary memo whose memo file is not there, which once ended the program, and a
    // pipe in place of the accounts, which once read as no accounts at all.
    const QByteArray memo(kBinaryMemoWithoutFile, sizeof kBinaryMemoWithoutFile - 1);
    ASSERT_OK(eraseFile(old.data() + "UCTY.DBF"));
    ASSERT_OK(fconfig.cZibIco.save("11223344"));
    for (const auto& [file, bytes, reason] :
         {std::tuple("KARTA.DBF", QByteArray("Tohle je textový soubor, ne tabulka, a je dost dlouhý."),
                     "není tabulkou dBase"),
          {"DIAR.DBF", memo, "chybí soubor poznámek"},
          {"UCTY.DBF", QByteArray(), "není obyčejný soubor"}}) {
        SCOPED_TRACE(file);
        const QByteArray kept = file == QString("KARTA.DBF") ? *readFile(old.data() + file) : QByteArray();
        if (bytes.isEmpty())
            old.folder.pipe(old.data().mid(old.folder.path().size() + 1) + file);
        else
            ASSERT_OK(writeFile(old.data() + file, bytes));
        station.add(RecordOf<KARTA>().set(KARTA::prij, "Stávající"));
        const qint64 before = cards();
        startWith(old.config());
        EXPECT_THAT(ui.windowText(), testing::AllOf(HasText(kNotFound), HasText(file), HasText(reason)));
        ui.answer(kNotFound);
        EXPECT_TRUE(ui.hasReturned());
        EXPECT_EQ(cards(), before);
        EXPECT_EQ(fconfig.cZibIcz(), "");
        EXPECT_EQ(fconfig.cZibIco(), "11223344");
        EXPECT_TRUE(QDir(oApp.sys_datapath1 + "ZALOHY").entryList({"*.ZIP"}, QDir::Files).isEmpty());
        if (kept.isEmpty())
            ASSERT_OK(eraseFile(old.data() + file));
        else
            ASSERT_OK(writeFile(old.data() + file, kept));
    }
}

TEST_F(ImportWizard, PutsTheSettingsBackAfterAFailedRun)
{
    // The practice's own settings, of both levels that the import carries.
    ASSERT_OK(fconfig.cZibIco.save("11223344"));
    ASSERT_OK(fconfig.nZibPoslDavka.save(Decimal(17)));
    ASSERT_OK(uconfig.cZibLekar.save("MUDr. Stávající"));
    const QString firm = fconfig.cZibFirma();
    station.add(RecordOf<KARTA>().set(KARTA::prij, "Stávající"));
    startWith(old.config());
    // Checked before the question, the records are spoilt while it is asked: the run finds them so.
    EXPECT_THAT(ui.windowText(), HasText(kQuestion));
    ASSERT_OK(writeFile(old.data() + "CHOROB.DBF", "Tohle je textový soubor, ne tabulka, a je dost dlouhý."));
    ui.answer(kQuestion, "Ano");
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("CHOROB.DBF"), HasText("není tabulkou dBase"),
                                                HasText("Nastavení ordinace zůstalo také beze změny."),
                                                HasText("Záloha dat před načtením")));
    ui.answer("Načtení dat se nezdařilo, data ordinace zůstala beze změny.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(cards(), 1);
    EXPECT_TRUE(oApp.oPub.get(llByloStorno));
    EXPECT_FALSE(station.db().rows<RAVARODI>().exists());
    // As the practice holds them, and as they are stored.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(fconfig.cZibIco(), "11223344");
        EXPECT_EQ(fconfig.cZibIcz(), "");
        EXPECT_EQ(fconfig.nZibPoslDavka(), Decimal(17));
        EXPECT_EQ(fconfig.cZibFirma(), firm);
        EXPECT_EQ(uconfig.cZibLekar(), "MUDr. Stávající");
        EXPECT_EQ(uconfig.cZibIcp(), "");
        ASSERT_OK(liveConfig(Level::Firm).dejkonfig());
        ASSERT_OK(liveConfig(Level::User).dejkonfig());
    }
}

TEST_F(ImportWizard, AsksOnlyOfACheckedSourceAndOneEnterKeepsThePractice)
{
    station.add(RecordOf<KARTA>().set(KARTA::prij, "Stávající"));
    ASSERT_OK(writeFile(old.root() + "STATUS.DBF", "Tohle není tabulka, jen text, který má přes třicet znaků."));
    startWith(old.config());
    ui.answer(kNotFound);
    EXPECT_TRUE(ui.hasReturned());

    OldPractice whole;
    startWith(whole.config());
    EXPECT_THAT(ui.windowText(), HasText(kQuestion));
    ui.key(Qt::Key_Return);
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(fconfig.cZibIcz(), "") << "nothing is carried before the answer";
    EXPECT_TRUE(QDir(oApp.sys_datapath1 + "ZALOHY").entryList({"*.ZIP"}, QDir::Files).isEmpty());
}

TEST_F(ImportWizard, SaysWhatItReadTookAndLeftOutAndWhatItRepaired)
{
    XBaseWriter({{"Jmeno", 'C', 40}, {"Rod_cis", 'C', 13}})
        .row({"Novák Jan", "5501011234"})
        .row({"Smazaná Eva", "6001011234"}, true)
        .row({"Dvořák Petr", "990101/0007"})
        .write(old.data() + "KARTA.DBF");
    // The old program, killed, left the accounts' header counting one row of their two.
    QByteArray accounts = *readFile(old.data() + "UCTY.DBF");
    accounts[4] = 1;
    ASSERT_OK(writeFile(old.data() + "UCTY.DBF", accounts));

    startWith(old.config());
    ui.answer(kQuestion, "Ano");
    EXPECT_THAT(
        ui.windowText(),
        testing::AllOf(HasText(kDone), HasText("Pacienti (KARTA.DBF): přečteno 3, převzato 2, vynecháno: smazaných 1."),
                       HasText("Účty (UCTY.DBF): přečteno 2, převzato 2; bez karty pacienta 1"),
                       HasText("Záznamy chorobopisu (CHOROB.DBF): přečteno 2, převzato 2; bez karty pacienta 1"),
                       HasText("UCTY.DBF: hlavička uváděla počet záznamů 1, soubor jich obsahuje 2. Načetla se "
                               "opravená kopie, původní soubor zůstal beze změny.")));
    ui.picture("Prevod_hotovo");
    ui.answer(kDone);
    EXPECT_EQ(*readFile(old.data() + "UCTY.DBF"), accounts);
    EXPECT_EQ(station.db().rows<UCTY>().count(), 2);
    const auto cards = station.db().rows<KARTA>().toList();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1][KARTA::rod_cis], "99-01-01/0007");
    EXPECT_EQ(cards[1][KARTA::dat_nar], QDate(1999, 1, 1));
}

TEST_F(ImportWizard, ChangesNothingForASourceWithoutItsDataFolder)
{
    ASSERT_OK(eraseFile(old.data() + "KARTA.DBF"));
    startWith(old.config());
    ui.answer(kNotFound);
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_EQ(fconfig.cZibIcz(), "");
    EXPECT_EQ(uconfig.cZibLekar(), "MUDr.Lékař");
}

TEST_F(ImportWizard, LetsTheUserChooseAmongTheOldUsers)
{
    old.writeConfig({OldPractice::configRow("MUDr. Alena Malá"), OldPractice::configRow("MUDr. Petr Velký")});
    ASSERT_OK(fconfig.nZibZdrojUzivatel.save(Decimal(2)));
    startWith(old.config());
    EXPECT_EQ(ui.items("lstVyberUzi"), (QStringList{" 1. MUDr. Alena Malá", " 2. MUDr. Petr Velký"}));
    EXPECT_EQ(ui.text("lstVyberUzi"), " 2. MUDr. Petr Velký");
    ui.picture("Prevod_0");
    ui.choose("lstVyberUzi", " 1. MUDr. Alena Malá");
    ui.press("OK");
    ui.answer(kQuestion, "Ano");
    ui.answer(kDone);
    EXPECT_EQ(uconfig.cZibLekar(), "MUDr. Alena Malá");
    EXPECT_EQ(fconfig.nZibZdrojUzivatel(), Decimal(1));

    startWith(old.config());
    ui.press("Storno");
    EXPECT_TRUE(ui.hasReturned());
}

TEST_F(ImportWizard, WaitsWhileAnotherStationIsInThePractice)
{
    Database other = station.otherStation();
    startWith(old.config());
    ui.answer("výhradní přístup k datům je blokován");
    EXPECT_TRUE(ui.has("txtConfigZdroje"));
    other.close();
    ui.press("Storno");
    EXPECT_EQ(fconfig.cZibConfigZdroje(), old.config());
    EXPECT_EQ(cards(), 0);
}

TEST_F(ImportWizard, NeedsItsRightAndNoOpenWindow)
{
    forms().add<QWidget>("agenda");
    ui.start([] { oApp.oSession->spustform("agenda"); });
    open();
    ui.answer("Uzavřete všechny právě otevřené formuláře");
    ui.start([] { oApp.oSession->closeForms(); });

    uprava.lZibDearchivace.set(false);
    open();
    ui.answer("nemáte dostatečné oprávnění");
    EXPECT_TRUE(ui.hasReturned());
}

class GeneralWizard : public ImportWizard {};

TEST_F(GeneralWizard, OffersOnlyTheGeneralEdition)
{
    open();
    ui.picture("Prevod");
    EXPECT_TRUE(ui.isEnabled(" VOLTIS 8.0"));
    EXPECT_FALSE(ui.isEnabled(" KORVI 8.0"));
    EXPECT_EQ(ui.text("lblPriklad"), "(např. C:\\VOLTIS\\CONFIG.DBF)");
    EXPECT_TRUE(ui.has("převést jen karty, chorobopis, ceníky a číselníky, ostatní soubory vyčistit"));
    ui.press("Storno");
}

class DentalWizard : public ImportWizard {
protected:
    DentalWizard() : ImportWizard("D", "KORVI") {}
};

TEST_F(DentalWizard, OffersOnlyTheDentalEdition)
{
    open();
    EXPECT_FALSE(ui.isEnabled(" VOLTIS 8.0"));
    EXPECT_TRUE(ui.isEnabled(" KORVI 8.0"));
    EXPECT_TRUE(ui.isChecked(" KORVI 8.0"));
    EXPECT_EQ(ui.text("lblPriklad"), "(např. C:\\KORVI\\CONFIG.DBF)");
    EXPECT_TRUE(ui.has("převést jen karty, chorobopis, kříž chrupu, ceníky a číselníky, ostatní soubory vyčistit"));
    ui.enter("txtConfigZdroje", old.config());
    ui.press("OK");
    ui.answer("Opravdu si přejete zahájit načítání dat ze systému KORVI 8.0 ?", "Ano");
    ui.answer(kDone);
    EXPECT_EQ(fconfig.cZibFirma(), "ZUBNÍ ORDINACE");
    EXPECT_EQ(fconfig.cZibDruhPece(), "29");
    EXPECT_EQ(cards(), 2);
}

class AllTypesWizard : public ImportWizard {
protected:
    AllTypesWizard() : ImportWizard("X") {}
};

TEST_F(AllTypesWizard, OffersTheGeneralEditionWithTheDentalCaption)
{
    open();
    EXPECT_TRUE(ui.isEnabled(" VOLTIS 8.0"));
    EXPECT_FALSE(ui.isEnabled(" KORVI 8.0"));
    EXPECT_TRUE(ui.isChecked(" VOLTIS 8.0"));
    EXPECT_EQ(ui.text("lblPriklad"), "(např. C:\\VOLTIS\\CONFIG.DBF)");
    EXPECT_TRUE(ui.has("převést jen karty, chorobopis, kříž chrupu, ceníky a číselníky, ostatní soubory vyčistit"));
    ui.press("Storno");
}

} // namespace
} // namespace zepir
