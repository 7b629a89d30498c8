#include "framework/context/picker.h"
#include "framework/ui/agenda/frmhlav.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "practice/billing/claims.h"
#include "practice/billing/windows/windows_test.h"
#include "support/driver/inspection.h"
#include "support/os/desktop.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/faktury.h"
#include "tables/regpac.h"

#include <QFileDialog>
#include <QLineEdit>

namespace zepir {
namespace {

const QDate kToday(2025, 4, 5);

class Overviews : public BillingWindows {
protected:
    frmhlav& agenda() { return dynamic_cast<frmhlav&>(ui.window()); }

    void toolbar(const QString& button)
    {
        ui.start([&form = agenda(), button] { form.pressButton(button); });
    }

    /// One national account and one from the EU, billed, and the overview open on `page`.
    void openBilledMonth(const QString& page)
    {
        addBillable(account(2));
        station.add(drug(2));
        addBillable(account(4).set(UCTY::htyp, "4"));
        billMonth();
        open("Davky");
        ui.page(page);
    }

    RecordOf<DAVKY> batch() const { return *station.db().rows<DAVKY>().first(); }

    TempFolder medium;
};

TEST_F(Overviews, ABatchIsShownPrintedAndViewed)
{
    uconfig.cZibFakUlice.set("Nádražní 12");
    fconfig.cZibFirma.set("Ordinace U Lípy");
    fconfig.cZibDic.set("CZ7001011234");
    openBilledMonth("Karta");
    EXPECT_EQ(ui.text("celkemkc"), "255,50");
    // The money that the batch files state, told apart from the recapitulation's sum with the points.
    EXPECT_EQ(ui.text("vdavkachkc"), "35,50");
    EXPECT_THAT(ui.widget("vdavkachkc").toolTip(), HasText("cenu bodů k nim připočítává faktura"));
    ui.press("cmdFaktur");
    const QString invoice = print();
    EXPECT_THAT(invoice, testing::AllOf(HasText("č. 0000000001"), HasText("19-123457/0100"),
                                        HasText("Celkem k úhradě 255,50 Kč"), HasText("CZ7001011234")));
    // The provider is named once, in the box of the parties.
    EXPECT_EQ(invoice.count("Ordinace U Lípy"), 1);
    ui.press("cmdPruvList");
    EXPECT_THAT(print(), HasText("2 98 2 200 35,50"));
    ui.press("cmdKdavka");
    ui.choose("grdVety", "Ambulantní účet");
    EXPECT_TRUE(showsWhole(ui.widget("grdVety"), 1)) << "the kinds of sentence";
    EXPECT_TRUE(ui.text("txtVeta").startsWith("A0000002"));
    ui.picture("Cti_kd-account");
    ui.press("Zavřít");

    ui.page("Karta EU");
    ui.press("cmdFaktur");
    EXPECT_THAT(print(), testing::AllOf(HasText("pojištěnci EU č. 0000000002"), HasText("Celkem k úhradě 220,00 Kč")));
    ui.press("cmdFdavka");
    ui.answer("Zobrazení souboru FDAVKA", "Zavřít");
    ui.page("Rozpis");
    EXPECT_EQ(agenda().aktalias().count(), 2);
    toolbar("tisk");
    EXPECT_THAT(print(), HasText("03/2025 111 P 1 2 200 35,50 0,00 255,50 200 220,00"));
}

TEST_F(Overviews, TheViewersFromTheMenuAskForTheFile)
{
    addBillable(account(2));
    billMonth();
    run("cti_kd");
    ui.choosePath("");
    EXPECT_TRUE(ui.hasReturned());

    run("cti_kd");
    ui.choosePath(batch()[DAVKY::kdavka]);
    EXPECT_EQ(ui.title(), "Zobrazení souboru KDAVKA");
    ui.choose("grdVety", "Ambulantní účet");
    EXPECT_TRUE(ui.text("txtVeta").startsWith("A"));
    ui.press("Zavřít");

    run("cti_fd");
    ui.choosePath(batch()[DAVKY::fdavka]);
    EXPECT_EQ(ui.title(), "Zobrazení souboru FDAVKA");
    ui.press("Zavřít");
    EXPECT_TRUE(ui.hasReturned());

    // Without the batches' right neither viewer asks for a file, and none is read.
    uprava.iZibDavky.set(10);
    for (const char* viewer : {"cti_kd", "cti_fd"}) {
        run(viewer);
        ui.answer("K této operaci nemáte dostatečná přístupová práva.");
        EXPECT_TRUE(ui.hasReturned()) << viewer;
    }
    uprava.iZibDavky.set(90);
}

TEST_F(Overviews, OnlyOwnBatchesAreListedAndOnlyTheDayIsEdited)
{
    station.add(RecordOf<DAVKY>().set(DAVKY::lekar, "Jiný"));
    open("Davky");
    toolbar("zmena");
    ui.answer("Do přehledu nelze ručně zapisovat");
    ui.closeWindow();

    openBilledMonth("Karta");
    toolbar("zmena");
    // The commands work as they do while browsing; the portals only with the internet allowed.
    for (const char* command : {"cmdFaktur", "cmdPruvList", "cmdMedium", "cmdKdavka", "cmdFdavka"})
        EXPECT_TRUE(ui.isEnabled(command)) << command;
    EXPECT_FALSE(ui.isEnabled("cmdVZP") || ui.isEnabled("cmdZP") || ui.isEnabled("cmdZPMV"));
    EXPECT_TRUE(ui.find<QLineEdit>("celkemkc").isReadOnly() && ui.find<QLineEdit>("kdavka").isReadOnly());
    ui.enter("odeslana", "7.4.2025");
    toolbar("uloz");
    EXPECT_TRUE(station.db().matching(DAVKY::odeslana, QDate(2025, 4, 7)).exists());
}

TEST_F(Overviews, AHandedOverBatchIsDeletedOnlyAfterAQuestionNamingItAndStaysBilled)
{
    openBilledMonth("Karta");
    toolbar("zmena");
    ui.enter("odeslana", "7.4.2025");
    toolbar("uloz");
    toolbar("vymazh");
    EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("faktura č. 0000000001, předána 07.04.2025"),
                                                testing::Not(HasText("EU:")), HasText("zůstanou vyúčtované")));
    ui.answer("Přejete si záznam přesto vymazat?", "Ne");
    EXPECT_TRUE(station.db().rows<DAVKYR>().exists());
    toolbar("vymazh");
    ui.answer("Přejete si záznam přesto vymazat?", "Ano");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(station.db().rows<DAVKY>().exists());
    // Only the EU part was never handed over: its files go out of the way, the national ones stay billing.
    EXPECT_FALSE(file("KDAVKA.111").isEmpty());
    EXPECT_TRUE(fileExists(folder.path() + "/SPRAVCE/E_2025_03_P/KDAVKA.111.vymazana"));
    const auto billed = billedAccounts(station.db(), {{"0000002", kDay}, {"0000004", kDay}}).orThrow();
    EXPECT_EQ(billed.byAccount.keys(), QStringList{"0000002"});
    // Its deleted row still tells that it was handed over.
    EXPECT_THAT(billed.byAccount.first().described(),
                testing::AllOf(HasText("předána 07.04.2025, soubor "), HasText("v Přehledu vytvořených dávek chybí")));
    brokenOnPurpose = "a batch removed from the overview leaves its accounts closed";
}

TEST_F(Overviews, ACopyToAMediumAsksBeforeOverwritingAndReportsAMissingFile)
{
    openBilledMonth("Karta");
    ui.press("cmdMedium");
    // At the removable media, or at home where there are none; never at a folder of the system's devices.
    const QString start = withSlash(qobject_cast<QFileDialog*>(&ui.window())->directory().absolutePath());
    EXPECT_TRUE(start.startsWith("/media") || start.startsWith("/run/media/") || start == homeFolder()) << start;
    ui.choosePath(medium.path());
    ui.answer("bylo dokončeno");
    ui.answer("Mám zapsat datum předání", "Ano");
    EXPECT_EQ(medium.read("KDAVKA.111"), file("KDAVKA.111"));
    EXPECT_EQ(batch()[DAVKY::odeslana], kToday);

    ui.page("Karta EU");
    ui.press("cmdMedium");
    ui.choosePath(medium.path());
    ui.answer("Soubor FDAVKA je již na cílovém médiu zapsán.", "Ne");
    ui.answer("Kopírování nebude provedeno");
    EXPECT_EQ(medium.read("FDAVKA.111"), file("FDAVKA.111"));

    QFile::remove(batch()[DAVKY::kdavka_eu]);
    brokenOnPurpose = "a batch file removed by hand";
    const TempFolder another;
    ui.press("cmdMedium");
    ui.choosePath(another.path());
    ui.answer("KDAVKA.111");
    ui.answer("Kopírování souboru dávek a faktur za pojištěnce EU na médium bylo dokončeno.");
    EXPECT_TRUE(ui.hasReturned());
    EXPECT_FALSE(another.read("FDAVKA.111").isEmpty());
    EXPECT_EQ(batch()[DAVKY::odesla_eu], QDate());
}

TEST_F(Overviews, ACopyWithoutFilesOrWithoutAFolderCopiesNothing)
{
    station.add(RecordOf<DAVKY>().set(DAVKY::lekar, uconfig.cZibLekar()).set(DAVKY::poj, "111"));
    station.add(RecordOf<REGPAC>().set(REGPAC::lekar, uconfig.cZibLekar()).set(REGPAC::poj, "111"));
    open("Davky");
    for (const char* page : {"Karta", "Karta EU"}) {
        ui.page(page);
        ui.press("cmdMedium");
        ui.answer("Soubory FDAVKA a KDAVKA neexistují. Není co kopírovat.");
    }
    ui.closeWindow();
    open("RegPac");
    ui.page("Karta");
    ui.press("cmdMedium");
    ui.answer("Soubor KDAVKA neexistuje. Není co kopírovat.");
    ui.closeWindow();

    openBilledMonth("Karta");
    ui.press("cmdMedium");
    ui.choosePath("");
    ui.answer("Nezadali jste cílový adresář. Kopírování nebude provedeno");
    EXPECT_TRUE(listFiles(medium.path()).isEmpty());
    EXPECT_EQ(batch()[DAVKY::odeslana], QDate());
}

TEST_F(Overviews, ABatchWithoutAnInvoiceStillAsksBeforeItsNameIsOverwritten)
{
    addBillable(account(2));
    billMonth();
    station.db().matching(DAVKY::poj, "111").update([](auto& row) { row.set(DAVKY::fdavka, QString()); });
    medium.write("FDAVKA.111", "older");
    open("Davky");
    ui.page("Karta");
    ui.press("cmdMedium");
    ui.choosePath(medium.path());
    ui.answer("Soubor FDAVKA je již na cílovém médiu zapsán.", "Ne");
    ui.answer("Kopírování nebude provedeno");
    EXPECT_FALSE(fileExists(joinPath(medium.path(), "KDAVKA.111")));

    ui.press("cmdMedium");
    ui.choosePath(medium.path());
    ui.answer("Soubor FDAVKA je již na cílovém médiu zapsán.", "Ano");
    ui.answer("Kopírování souboru dávek a faktur na médium bylo dokončeno.");
    ui.answer("Mám zapsat datum předání souboru dávek a faktur do evidence?", "Ano");
    EXPECT_EQ(medium.read("KDAVKA.111"), file("KDAVKA.111"));
    EXPECT_EQ(medium.read("FDAVKA.111"), "older");
    EXPECT_EQ(batch()[DAVKY::odeslana], kToday);
}

TEST_F(Overviews, AMovedPracticesOverviewNamesItsOwnFiles)
{
    const QString practice = oApp.sys_datapath1;
    fconfig.cZibDavkyAdr.set("DAVKY");
    openBilledMonth("Karta");
    const QString kdavka = "DAVKY/SPRAVCE/D_2025_03_P/KDAVKA.111";
    EXPECT_EQ(batch()[DAVKY::kdavka], kdavka);
    EXPECT_EQ(ui.text("kdavka"), practice + kdavka);
    ui.closeWindow();

    // The practice's folder is moved whole, and the original's files go.
    const TempFolder moved;
    ASSERT_TRUE(QDir().rename(practice + "DAVKY", moved / "DAVKY"));
    const auto back = qScopeGuard([&] {
        oApp.sys_datapath1 = practice;
        QDir().rename(moved / "DAVKY", practice + "DAVKY");
    });
    oApp.sys_datapath1 = withSlash(moved.path());
    open("Davky");
    ui.page("Karta");
    EXPECT_EQ(ui.text("kdavka"), moved / kdavka);
    EXPECT_EQ(ui.text("fdavka"), moved / "DAVKY/SPRAVCE/D_2025_03_P/FDAVKA.111");
    ui.press("cmdKdavka");
    EXPECT_EQ(ui.title(), "Zobrazení souboru KDAVKA");
    ui.press("Zavřít");
    ui.press("cmdMedium");
    ui.choosePath(medium.path());
    ui.answer("bylo dokončeno");
    ui.answer("Mám zapsat datum předání", "Ano");
    EXPECT_EQ(medium.read("KDAVKA.111"), readFile(moved / kdavka).orThrow());
    ui.closeWindow();
}

TEST_F(Overviews, OnlyAPortalThatOpenedOffersTheDay)
{
    const FakeDesktop desktop;
    setInstallation("portals/zpDemo", "demo.example");
    setInstallation("portals/zpmv", "mv.example");
    setInstallation("portals/zpmvCmp", "a&b");
    openBilledMonth("Karta EU");
    EXPECT_FALSE(ui.isEnabled("cmdZP"));
    uconfig.lZibInternet.set(true);
    agenda().refresh();

    ui.press("cmdZP");
    ui.press("cmdDemo");
    ui.press("cmdOstra");
    EXPECT_EQ(ui.title(), "Služba není nastavena");
    ui.answer("Tato služba není v této instalaci nastavena.");
    ui.press("Zavřít");
    ui.press("cmdVZP");
    ui.press("cmdDemo");
    ui.answer("Program VZP KONTROL nebyl");
    ui.press("Zavřít");
    EXPECT_TRUE(ui.hasReturned());

    ui.press("cmdZPMV");
    EXPECT_EQ(ui.text("txtKdavka"), batch()[DAVKY::kdavka_eu]);
    EXPECT_THAT(ui.windowText(), HasText("Předání dokladů - cizina."));
    ui.press("cmdOstra");
    ui.press("Zavřít");
    ui.answer("za pojištěnce EU do evidence?", "Ano");
    EXPECT_EQ(desktop.opened, (QStringList{"https://demo.example/clogc00prv.phtml",
                                           "https://mv.example/eforms/ekomunikace?cmp=a%26b"}));
    EXPECT_EQ(batch()[DAVKY::odesla_eu], kToday);
    EXPECT_TRUE(station.otherStation().cursor<DAVKY>().lock());
}

TEST_F(Overviews, EachCardsCommandsSayWhatTheyHandOverAndWhere)
{
    struct Card {
        QString form;
        QString page;
        QStringList hints; ///< of the medium, VZP, ZP and ZPMV
    };
    const Card cards[] = {
        {"Davky",
         "Karta",
         {"Uložení souboru dávek a faktury na médium (USB flash-disk, disketu apod.).",
          "Odeslání souboru dávek a fakur na portál VZP.",
          "Odeslání souboru dávek a faktur na portál zdravotních pojišťoven.",
          "Odeslání souboru dávek a faktur na portál ZP Ministerstva vnitra ČR."}},
        {"Davky",
         "Karta EU",
         {"Uložení souboru dávek a faktury na médium (USB flash-disk, disketu apod.).",
          "Odeslání souboru dávek a fakur za pojištěnce EU na portál VZP.",
          "Odeslání souboru dávek a faktur za pojištěnce EU na portál zdravotních pojišťoven.",
          "Odeslání souboru dávek a faktur za pojištěnce EU na portál ZP Ministerstva vnitra ČR."}},
        {"RegPac",
         "Karta",
         {"Uložení dávky registračních lístků na médium (USB flash-disk, disketu apod.).",
          "Odeslání dávky registračních lístků na portál VZP.",
          "Odeslání dávky registračních lístků na portál zdravotních pojišťoven.",
          "Odeslání dávky registračních lístků na portál ZP Ministerstva vnitra ČR."}},
    };
    uconfig.lZibBublHelp.set(true);
    for (const Card& card : cards) {
        SCOPED_TRACE((card.form + " " + card.page).toStdString());
        open(card.form);
        ui.page(card.page);
        const QStringList buttons{"cmdMedium", "cmdVZP", "cmdZP", "cmdZPMV"};
        for (int i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(ui.widget(buttons[i]).toolTip(), card.hints[i]) << buttons[i].toStdString();
        if (card.form == "Davky") {
            EXPECT_EQ(ui.widget("cmdKdavka").toolTip(), "Zobrazení souboru KDAVKA.");
            EXPECT_EQ(ui.widget("cmdFdavka").toolTip(), "Zobrazení souboru FDAVKA.");
        }
        ui.closeWindow();
    }
}

TEST_F(Overviews, TheInteriorMinistrysLauncherListsTheStepsForRegistrations)
{
    station.add(card("Žák Čeněk", "111"));
    run("regpac1");
    ui.press("OK");
    ui.answer("úspěšně vytvořena");
    uconfig.lZibInternet.set(true);
    open("RegPac");
    ui.page("Karta");
    ui.press("cmdZPMV");
    EXPECT_EQ(ui.title(), "Odeslání registračních lístků na portál ZP MV ČR");
    EXPECT_EQ(ui.text("lblPostup3"), "3. Připojte dávku registračních lístků:");
    EXPECT_EQ(ui.text("lblPostup4"), "4. Stiskněte \"Připojit\" a \"Odeslat\".");
    EXPECT_EQ(ui.text("lblPostup5"), "5. Proveďte dokončení. Na uvedený e-mail obdržíte zprávu o přijetí.");
    EXPECT_EQ(ui.text("lblPostup6"), "6. Přes křížek zavřete okno prohlížeče.");
    EXPECT_FALSE(ui.has("lblPostup2b"));
    ui.press("Zavřít");
    EXPECT_TRUE(ui.hasReturned());
}

TEST_F(Overviews, AnotherDoctorsRegistrationsCanBePrintedAndHandedOverButNotEdited)
{
    station.add(card("Žák Čeněk", "111"));
    run("regpac1");
    ui.press("OK");
    ui.answer("úspěšně vytvořena");
    uconfig.cZibLekar.set("Jiný");
    uconfig.lZibInternet.set(true);

    open("RegPac");
    toolbar("tisk");
    EXPECT_THAT(print(), HasText("03/2025 111 P 2"));
    toolbar("zmena");
    ui.answer("protože ji vytvořil jiný lékař");
    ui.page("Rozpis");
    toolbar("tisk");
    EXPECT_THAT(print(), HasText("80-01-01/1238 Žák Čeněk 10.03.2025"));
    ui.page("Karta");
    ui.press("cmdPruvList");
    EXPECT_THAT(print(), HasText("Č.dokladu: 0000002"));
    ui.press("cmdZPMV");
    EXPECT_FALSE(ui.has("txtFdavka"));
    ui.press("Zavřít");
    ui.press("cmdMedium");
    ui.choosePath(medium.path());
    ui.answer("Kopírování dávky na médium bylo dokončeno.");
    ui.answer("registračních lístků do evidence?", "Ano");
    EXPECT_TRUE(station.db().matching(REGPAC::odeslana, kToday).exists());
}

TEST_F(Overviews, PaymentOfAnInvoiceIsRecordedByItsDoctorWithTheRight)
{
    auto invoice = RecordOf<FAKTURY>().set(FAKTURY::icoodb, "111").set(FAKTURY::vystavena, kToday.addDays(-1));
    station.add(invoice.set(FAKTURY::doklad, "1").set(FAKTURY::kcs, 100).set(FAKTURY::lekar, "Jiný"));
    station.add(invoice.set(FAKTURY::doklad, "2").set(FAKTURY::kcs, 200).set(FAKTURY::lekar, " mudr.lékař"));
    uprava.iZibPlatby.set(59);
    open("Faktury");
    toolbar("zmena");
    ui.answer("opravovat pouze dnešní zápisy");

    uprava.iZibPlatby.set(60);
    toolbar("zmena");
    EXPECT_TRUE(ui.hasFocus("zaplkcs"));
    ui.enter("zaplkcs", "100");
    ui.enter("zaplaceno", "5.4.2025");
    toolbar("uloz");
    toolbar("suma");
    EXPECT_THAT(ui.windowText(), HasText("33,3"));
    ui.key(Qt::Key_Escape);
    toolbar("tisk");
    EXPECT_THAT(print(), HasText("Celkem 300,00 100,00 200,00"));

    ui.page("Seznam");
    toolbar("prvnih");
    toolbar("zmena");
    ui.answer("protože patří jinému lékaři");
}

TEST_F(Overviews, AnInvoiceAddedByHandNeedsANumberAndPicksItsInsurer)
{
    forms().add("Pojistov", [](const std::any& transfer) {
        *std::any_cast<prenosy*>(transfer) = {.cKod = "211", .lRet = true};
        return nullptr;
    });
    open("Faktury");
    toolbar("pridejh");
    ui.enter("icoodb", "2");
    toolbar("uloz");
    ui.answer("Číslo faktury nemůže být prázdné!");
    ui.enter("doklad", "77");
    toolbar("uloz");

    const auto stored = station.db().find(FAKTURY::doklad, "77");
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[FAKTURY::icoodb] + (*stored)[FAKTURY::lekar], "211MUDr.Lékař");
}

} // namespace
} // namespace zepir
