#include "framework/context/registry.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/temp.h"
#include "platform/zip/zip_writer.h"
#include "practice/codelists/update/module.h"
#include "practice/codelists/update/published_list.h"
#include "practice/core/settings.h"
#include "support/driver/driver.h"
#include "support/os/desktop.h"
#include "support/sample/code_list_files.h"
#include "support/server/http_server.h"
#include "support/station/station.h"
#include "tables/ambuleky.h"
#include "tables/dpece.h"
#include "tables/druhpol.h"
#include "tables/jdg4.h"
#include "tables/odborn.h"
#include "tables/ravarodi.h"
#include "tables/uhrady.h"
#include "tables/uhrvyhl.h"
#include "tables/vykony.h"

#include <QScopeGuard>

namespace zepir {
namespace {

constexpr char kDone[] = "Aktualizace číselníků byla provedena.";

class Update : public testing::Test {
protected:
    explicit Update(const QString& type = "P") : station(type)
    {
        registerCodeListUpdate();
        writeSampleCodeLists(files.path());
    }

    void open()
    {
        ui.start([] { oApp.oSession->spustform("AktCisel"); });
    }
    void startFrom(const QString& source)
    {
        open();
        ui.choose("Zibopg1", source);
        confirmFolder(files.path());
    }
    void confirmFolder(const QString& folder)
    {
        ui.press("txtAdresar_pick");
        ui.choosePath(folder);
        ui.press("OK");
    }
    void expectNothingHeld()
    {
        EXPECT_TRUE(ui.hasReturned());
        EXPECT_EQ(station.db().mode(), OpenMode::Shared);
        EXPECT_THAT(listFolders(privateTempFolder()) + listFiles(privateTempFolder()), testing::IsEmpty());
    }

    FakeClock clock;
    Station station;
    TempFolder files;
    Driver ui;
};

class DentalUpdate : public Update {
protected:
    DentalUpdate() : Update("D") {}
};

TEST_F(Update, LoadsAFolderAndRemembersTheVersions)
{
    ASSERT_OK(moveFile(files / "JDG4.913", files / "jdg4.913"));
    ASSERT_OK(eraseFile(files / "IVLP.913"));
    ASSERT_OK(fconfig.cZibVerOdborn.save("1000"));
    startFrom("aktualizace z počítače");
    EXPECT_TRUE(ui.isChecked("Mezinárodní klasifikace nemocí"));
    EXPECT_FALSE(ui.isChecked("Lékařské odbornosti"));
    EXPECT_TRUE(ui.isEnabled("Lékařské odbornosti"));
    EXPECT_FALSE(ui.isEnabled("Léky individuálně připravované"));
    EXPECT_FALSE(ui.has("Stomatologické výrobky"));
    ui.press("OK");
    ui.answer("Do číselníku nahrát:");
    ui.answer(kDone);
    expectNothingHeld();

    const Database& db = station.db();
    EXPECT_EQ(db.find(JDG4::kod, "J069").value()[JDG4::naz], "Akutní infekce horních dýchacích cest");
    EXPECT_EQ(db.find(UHRADY::kod, "3").value()[UHRADY::naz], "Pracovní úraz");
    EXPECT_EQ(db.rows<UHRVYHL>().first().value()[UHRVYHL::regul1], "Lze vykázat dvakrát ročně.");
    EXPECT_EQ(db.rows<RAVARODI>().last().value()[RAVARODI::akce], "Aktualizace číselníků");
    fconfig.cZibVerJdg4.set("only in memory");
    ASSERT_OK(oApp.oFConfig.dejkonfig());
    for (const PublishedList& list : publishedLists()) {
        const bool wasTicked = list.isForThisPractice() && list.name != "IVLP" && list.name != "ODBORN";
        EXPECT_EQ(list.usedVersion() == "913", wasTicked) << qPrintable(list.name);
        EXPECT_EQ(db.rows(list.loader({}).table).exists(), wasTicked) << qPrintable(list.name);
    }

    startFrom("aktualizace z počítače");
    ui.press("OK");
    ui.answer("Nevybrali jste ani jeden číselník!");
    ui.press("Storno");
    expectNothingHeld();
}

TEST_F(DentalUpdate, AsksHowMuchToLoadAndCanBeCancelled)
{
    for (const char* button : {"Storno", "OK"}) {
        EXPECT_FALSE(station.db().rows<VYKONY>().exists());
        startFrom("aktualizace z média");
        EXPECT_FALSE(ui.has("Číselník dopravy"));
        ui.press("OK");
        ui.answer("Do sazebníku nahrát:");
        ui.answer("Do číselníku nahrát:", button);
        if (ui.hasWindow())
            ui.answer(kDone);
        expectNothingHeld();
    }
    EXPECT_EQ(station.db().rows<VYKONY>().count(), 3);
    EXPECT_EQ(fconfig.cZibVerStomag(), "913");
    EXPECT_EQ(fconfig.cZibVerDoprava(), "000");
}

TEST_F(Update, NamesTheListThatFailedAndLoadsTheRest)
{
    station.add(RecordOf<JDG4>().set(JDG4::kod, "A00"));
    station.add(RecordOf<DPECE>().set(DPECE::kod, "1"));
    ASSERT_OK(writeFile(files / "JDG4.913", "\"B00\",\"\",\"\",\"\",\"\",\"Usekn"));
    ASSERT_OK(writeFile(files / "DPECE.913", ""));
    // Cut inside the number of the last line, and one long line of garbage.
    const QByteArray specialties = readFile(files / "ODBORN.913").orThrow();
    ASSERT_OK(writeFile(files / "ODBORN.913", specialties.chopped(4)));
    ASSERT_OK(writeFile(files / "DRUHPOL.913", QByteArray(100 * 1024 * 1024, '?')));
    station.add(RecordOf<ODBORN>().set(ODBORN::kod, "999"));
    station.add(RecordOf<DRUHPOL>().set(DRUHPOL::kod, "Z"));

    startFrom("aktualizace z počítače");
    ui.check("Zdravotnické prostředky", false);
    ui.press("OK");
    ui.answer("Číselník \"Mezinárodní klasifikace nemocí\" se nepodařilo načíst ze souboru JDG4.913");
    ui.answer("Číselník \"Lékařské odbornosti\" se nepodařilo načíst ze souboru ODBORN.913 a zůstává beze "
              "změny.\rŘádek " +
              QString::number(specialties.count('\n')) + ": Soubor končí uprostřed řádku, není celý.");
    ui.answer("Číselník \"Skupiny léčivých přípravků\" se nepodařilo načíst ze souboru DRUHPOL.913 a zůstává beze "
              "změny.\rŘádek 1: Řádek je delší než");
    // An empty file would leave the practice without the list.
    ui.answer("se nepodařilo načíst ze souboru DPECE.913 a zůstává beze změny.\rSoubor DPECE.913 neobsahuje žádný "
              "řádek číselníku.");
    EXPECT_THAT(ui.windowText(), HasText("Mezinárodní klasifikace nemocí"));
    EXPECT_THAT(ui.windowText(), HasText("Lékařské odbornosti"));
    ui.answer("Tyto číselníky nebyly aktualizovány:");
    expectNothingHeld();
    EXPECT_EQ(station.db().rows<JDG4>().last().value()[JDG4::kod], "A00");
    EXPECT_EQ(fconfig.cZibVerJdg4(), "000");
    EXPECT_EQ(station.db().rows<ODBORN>().count(), 1);
    EXPECT_EQ(station.db().rows<DRUHPOL>().count(), 1);
    EXPECT_EQ(fconfig.cZibVerOdborn(), "000");
    EXPECT_EQ(fconfig.cZibVerDruhPol(), "000");
    EXPECT_EQ(fconfig.cZibVerVykony(), "913");
    EXPECT_EQ(station.db().rows<DPECE>().count(), 1);
    EXPECT_EQ(fconfig.cZibVerDPece(), "000");
}

TEST_F(Update, StaysOpenUntilItHasAUsableSourceToItself)
{
    uziconfig.lZibInternet.set(false);
    open();
    EXPECT_FALSE(ui.isEnabled("aktualizace z webu"));
    ui.press("OK");
    ui.answer("Nezadali jste adresář");
    ui.enter("txtAdresar", "/nikde");
    ui.press("OK");
    ui.answer("Zadaný adresář neexistuje!");
    const TempFolder empty;
    confirmFolder(empty.path());
    ui.answer("Zadaný adresář je prázdný!");

    Database other = station.otherStation();
    confirmFolder(files.path());
    ui.answer("výhradní přístup k datům je blokován");
    other.close();
    ui.press("OK");
    ui.answer("Vyberte číselníky:", "Storno");
    expectNothingHeld();
}

TEST_F(Update, AViewerWithTheRightToUpdateLoadsEveryListAsNoListIsAnyonesRecord)
{
    station.logInAs("Sestra");
    const auto reset = qScopeGuard([] {
        for (const Right* area : {&uprava.iZibOrdin, &uprava.iZibKartot, &uprava.iZibCisel})
            area->set(int(Access::Unlimited));
    });
    for (const Right* area : {&uprava.iZibOrdin, &uprava.iZibKartot, &uprava.iZibCisel})
        area->set(int(Access::View));
    startFrom("aktualizace z počítače");
    ui.press("OK");
    ui.answer("Do číselníku nahrát:");
    ui.answer(kDone);
    expectNothingHeld();
    EXPECT_EQ(fconfig.cZibVerAmbuleky(), "913");
    EXPECT_TRUE(station.db().rows<AMBULEKY>().exists());
    EXPECT_EQ(fconfig.cZibVerJdg4(), "913");
}

TEST_F(Update, NeedsItsRightAndNoOpenWindow)
{
    forms().add<QWidget>("agenda");
    ui.start([] { oApp.oSession->spustform("agenda"); });
    open();
    ui.answer("Uzavřete všechny právě otevřené formuláře");
    ui.start([] { oApp.oSession->closeForms(); });

    uprava.lZibAktCis.set(false);
    open();
    ui.answer("nemáte dostatečné oprávnění");
    expectNothingHeld();
}

TEST_F(Update, FetchesTheListAndTheArchiveFromTheWeb)
{
    uziconfig.lZibInternet.set(true);
    HttpServer makers;
    setInstallation("hosts/makers", makers.host());
    makers.answer("/download/xml/zibciselniky.xml",
                  "<a><zib_ciselniky><nazev>JDG4</nazev><verze>913</verze><typ>VOLTIS</typ></zib_ciselniky>"
                  "<zib_ciselniky><nazev>DPECE</nazev><verze>914</verze><typ>VOLTIS</typ></zib_ciselniky></a>");
    open();
    EXPECT_FALSE(ui.isEnabled("txtAdresar"));
    ui.press("OK");
    ui.answer("Chyba při stahování");
    ui.answer("Nepodařilo se připojení na internet.");

    makers.answer("/download/xml/zibciselniky_schema.XSD", "<schema/>");
    makers.answer("/download/xml/cis_voltis.zip", "no archive");
    ui.press("OK");
    ui.press("OK");
    ui.answer("Nepodařilo se rozbalit ZIP archiv.");
    expectNothingHeld();

    ASSERT_OK(writeZip(files / "all.zip", zipSourcesOf(files.path())));
    makers.answer("/download/xml/cis_voltis.zip", *readFile(files / "all.zip"));
    open();
    ui.press("OK");
    ui.press("OK");
    ui.answer("DPECE.914 nebyl nalezen. Číselník nebude aktualizován.");
    ui.answer("Druh péče");
    expectNothingHeld();
    EXPECT_EQ(fconfig.cZibVerJdg4(), "913");
    EXPECT_EQ(fconfig.cZibVerDPece(), "000");
}

} // namespace
} // namespace zepir
