#include "framework/config/bezp.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/settings.h"
#include "framework/firms/datzdroj.h"
#include "framework/firms/firm_choice.h"
#include "platform/table/database.h"
#include "practice/menu/product.h"
#include "sibling/core/appkody.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "sibling/host/every_report.h"
#include "sibling/host/product.h"
#include "support/os/desktop.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/program/program.h"
#include "support/program/tour.h"
#include "support/sibling/seed.h"

#include <QtWidgets>

namespace zepir {
namespace {

TEST(Host, StartsItsOwnFirmAndOpensEveryMenuRow)
{
    FakeDesktop desktop;
    Program program(sibling::hostProduct);
    program.firstStart();
    program.ui.picture("host_main_window");
    EXPECT_EQ(oApp.oMojeAplikace->cDatabaze1, "ZIBHOST");
    EXPECT_TRUE(oApp.oMojeAplikace->lSaveVal);
    EXPECT_TRUE(QFile::exists(oApp.sys_datapath1 + "zibhost.dbc"));
    EXPECT_TRUE(oApp.database->hasTable("CISDOKL"));
    EXPECT_FALSE(oApp.database->hasTable("KARTA"));
    visitEveryMenuRow(program.ui, desktop);
    program.leavePractice();
    program.quit();
}

TEST(Host, NamesTheFirmManagersServiceModeAsSuch)
{
    FakeDesktop desktop;
    Program host(sibling::hostProduct);
    host.firstStart();
    host.leavePractice();
    host.ui.start([] { manageFirms(FirmChoice::Manager); });
    EXPECT_EQ(host.ui.title(), "Správa firem");
    host.ui.press("Konec");
    host.ui.start([] { manageFirms(FirmChoice::ServiceTool); });
    EXPECT_EQ(host.ui.title(), "Servisní nástroj administrátora");
    host.ui.press("Konec");
    host.quit();
}

// The chooser's title names no year of a firm that is not open yet, which the settings' default would take from the
// machine's clock.
TEST(Host, TheFirmChooserNamesNoYear)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    Program host{sibling::hostProduct};
    host.launch();
    EXPECT_EQ(host.ui.title(), "Výběr firmy");
    ASSERT_TRUE(oApp.mainWindow);
    EXPECT_FALSE(oApp.mainWindow->windowTitle().contains("Účetní rok")) << oApp.mainWindow->windowTitle().toStdString();
    host.firstLogin();
    EXPECT_TRUE(oApp.mainWindow->windowTitle().contains("Účetní rok 2025"))
        << oApp.mainWindow->windowTitle().toStdString();
    host.leavePractice();
    host.quit();
}

TEST(Host, OpensTheSeededFirmsThatThePracticeDoesNotList)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    {
        oApp.oMojeAplikace = practiceProduct().object;
        ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
        Program practice;
        practice.launch();
        // A data source new to the practice offers its firms for an upgrade first: none of the host's.
        EXPECT_EQ(practice.ui.title(), "Upgrade firem");
        EXPECT_EQ(practice.ui.items("zibgrd1"), QStringList());
        practice.ui.press("OK");
        practice.ui.answer("Nebyla vybrána žádná firma", "Ano");
        practice.ui.answer("Byl proveden upgrade u 0 firem z 0 vybraných.");
        EXPECT_EQ(practice.ui.items("strom"), QStringList());
        practice.quit();
    }

    Program host(sibling::hostProduct);
    host.launch();
    // The chooser speaks of firms, not of practices.
    EXPECT_EQ(host.ui.title(), "Výběr firmy");
    EXPECT_EQ(host.ui.items("strom"), QStringList({kDoubleEntryFirm, kTaxRecordsFirm}));
    host.firstLogin();
    EXPECT_EQ(oApp.cFirma, kDoubleEntryFirm);
    // A firm's title names its accounting year.
    EXPECT_THAT(oApp.mainWindow->windowTitle(), HasText(" { Účetní rok 2025} "));
    EXPECT_FALSE(sibling::fconfig.lZibDanEvid());
    EXPECT_EQ(sibling::fconfig.nZibSazDph2(), 21);
    EXPECT_EQ(oApp.database->rows("POKLADNY").count(), 2);
    // The code object answers from the open firm's settings and tables.
    const auto kody = std::dynamic_pointer_cast<sibling::appkody>(oApp.oAppKody);
    ASSERT_TRUE(kody);
    EXPECT_EQ(kody->cDejSazbuZakladni(QDate(2025, 3, 5)), "21.0");
    EXPECT_EQ(kody->cDejSazbuSnizenou(QDate(2025, 3, 5)), "12.0");
    EXPECT_EQ(kody->cDejSazbuSnizenou(QDate(2023, 3, 5)), "15.0");
    EXPECT_EQ(kody->cDejSazbuZvlastni(QDate(2025, 3, 5)), "0");
    EXPECT_EQ(kody->cDejSazbuZvlastni(QDate(2023, 3, 5)), "10.0");
    EXPECT_EQ(kody->dejdansaz("22", QDate(2025, 3, 5)), 21);
    EXPECT_EQ(kody->dejkurz("EUR", QDate(2025, 3, 4), 1), "25.065"_d);
    EXPECT_EQ(kody->dejcensku("27074358", {}, {}, {}), "VO");
    const Result<QString> proposed = sibling::nextDocumentNumber(*oApp.database, "FV", false);
    ASSERT_TRUE(proposed) << proposed.error().text;
    EXPECT_EQ(*proposed, "250004");
    EXPECT_EQ(kody->DejDoklad("FV", "Doklad", false, {}), "250004");
    // The forms of the declarations list the seeded rows and show them on their cards.
    host.ui.menu("Firma|Adresář firem");
    EXPECT_EQ(host.ui.title(), "Adresář firem");
    host.ui.picture("host_partners");
    host.ui.page("Karta");
    EXPECT_EQ(host.ui.text("Název"), "Jan Dvořák"); // first in Czech order
    host.ui.picture("host_partner_card");
    host.ui.closeWindow();
    host.ui.menu("Firma|Skladové karty");
    host.ui.picture("host_stock_cards");
    host.ui.closeWindow();
    host.leavePractice();

    host.ui.choose("strom", kTaxRecordsFirm);
    // The host's firms have no kind of data: that is the practice's own.
    EXPECT_EQ(host.ui.text("zepirtype"), "");
    EXPECT_EQ(host.ui.text("zpracrok"), "2025");
    host.firstLogin();
    EXPECT_EQ(oApp.cFirma, kTaxRecordsFirm);
    EXPECT_TRUE(sibling::fconfig.lZibDanEvid());
    EXPECT_EQ(sibling::fconfig.nZibSazDph1(), 12);
    EXPECT_EQ(sibling::fconfig.nZibSazDph3(), 10);
    EXPECT_TRUE(oApp.database->rows("UCTOSN").matching("ucet", "P01").exists());
    host.ui.picture("host_tax_records_firm");
    host.leavePractice();
    host.quit();
}

/// The same walk on the seeded firms: the rows that a new firm leaves empty open here with data.
TEST(Host, OpensEveryMenuRowOfBothSeededFirms)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder);
    Program host(sibling::hostProduct);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    host.launch();
    host.firstLogin();
    ASSERT_EQ(oApp.cFirma, kDoubleEntryFirm);
    visitEveryMenuRow(host.ui, desktop);
    host.leavePractice();

    host.ui.choose("strom", kTaxRecordsFirm);
    host.firstLogin();
    ASSERT_EQ(oApp.cFirma, kTaxRecordsFirm);
    visitEveryMenuRow(host.ui, desktop);
    host.leavePractice();
    host.quit();
}

/// What the host leaves to everyone: information, the working date, his own password and settings of personal data,
/// help, the developers' samples, the list of users to look at, and the tools that compute without the firm's data.
const QStringList kHostOpenToEveryone = {
    "Agendy|Informace o firmě",
    "Agendy|Pracovní datum...",
    "Nastavení|Nastavení pro GDPR...",
    "Nastavení|Změna hesla...",
    "Nápověda|Nápověda",
    "Nápověda|O výrobci",
    "Nápověda|O programu",
    "Servis|Nástroje pro vývoj|Informační okno",
    "Servis|Nástroje pro vývoj|Podrobná informace o chybě",
    "Správce|Uživatelé a přístupová práva...",
    "Správce|Správa uživatelů...",
    "Správce|Přihlášení uživatelé",
    "Nástroje|Kalkulačka",
    "Nástroje|Kalendář",
    "Nástroje|Mincovka",
    "Nástroje|Daňová kalkulačka",
    "Nástroje|Haléřové vyrovnání...",
};

/// What a user at the lowest level of every area and without any system right opens of the seeded firm's menus, with
/// the lists whose export and print he gets: every row's target is run, also of the rows that the menu hides from him.
TEST(Host, AUserWithoutRightsGetsOnlyWhatIsOpenToEveryone)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder);
    Program host(sibling::hostProduct);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    host.launch();
    host.firstLogin();
    ulozuziv(*oApp.oZumpa, "nikdo", "Jan", "Nikdo");
    lowestRights(oApp.oZumpa, "nikdo").orThrow();
    ulozheslo(*oApp.oZumpa, "nikdo", bezp::dej_hash_string(Program::kPassword));
    host.leavePractice();
    host.ui.press("O K");
    host.ui.type("Jméno", "nikdo");
    host.ui.type("Heslo", Program::kPassword);
    host.ui.press("OK");
    host.ui.waitUntil([&] { return host.ui.title().startsWith("Vítejte"); });
    host.ui.key(Qt::Key_Space);
    host.ui.waitUntil([] { return oApp.oScheduler != nullptr; });
    ASSERT_EQ(oApp.cUzivatel.trimmed(), "nikdo");

    const QStringList opened = whatOpensForEveryTarget(host.ui, desktop);
    EXPECT_THAT(opened, testing::UnorderedElementsAreArray(kHostOpenToEveryone));
    host.leavePractice();
    host.quit();
}

TEST(Host, PrintsEveryHostReport)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder);
    Program host(sibling::hostProduct);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    host.launch();
    host.firstLogin();
    // In the firm of each kind of accounting.
    for (const QString& firm : {kDoubleEntryFirm, kTaxRecordsFirm}) {
        if (oApp.cFirma != firm) {
            host.leavePractice();
            host.ui.choose("strom", firm);
            host.firstLogin();
        }
        ASSERT_EQ(oApp.cFirma, firm);
        expectEveryReportPrints();
    }
    host.leavePractice();
    host.quit();
}

TEST(Host, KeepsTheWorkingDateWhenTheUserGoesToAnotherFirm)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder);
    Program host(sibling::hostProduct);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    host.launch();
    // The first backup of a firm speaks of its books, not of patients.
    host.firstLogin("Bezpečnostní kopie obsahují účetní údaje firmy. Přejete si je chránit heslem?");
    host.ui.menu("Agendy|Pracovní datum...");
    host.ui.enter("Nové datum", "12.05.2025");
    host.ui.press("OK");
    host.leavePractice();
    // The chooser names no year beside the kept day: no firm's books are open.
    EXPECT_FALSE(oApp.mainWindow->windowTitle().contains("rok")) << oApp.mainWindow->windowTitle().toStdString();
    EXPECT_THAT(oApp.mainWindow->windowTitle(), HasText(" <<< pracovní datum 12.05.2025 >>>"));
    host.ui.choose("strom", kTaxRecordsFirm);
    host.firstLogin();
    ASSERT_EQ(oApp.cFirma, kTaxRecordsFirm);
    EXPECT_EQ(workingDate(), QDate(2025, 5, 12));
    // The title says that the day is not today's.
    EXPECT_THAT(oApp.mainWindow->windowTitle(), HasText(" { Účetní rok 2025} "));
    EXPECT_THAT(oApp.mainWindow->windowTitle(), HasText(" <<< pracovní datum 12.05.2025 >>>"));
    host.leavePractice();
    host.quit();
}

TEST(Host, ReachesThePrintPathsThatThePracticeNeverTakes)
{
    FakeDesktop desktop;
    FakePrinters printers;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder);
    Program host(sibling::hostProduct);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    host.launch();
    host.firstLogin();
    EXPECT_FALSE(aplconfig.lZibPrinting2014());

    // One report to a PDF, without the print dialog; the file opens.
    host.ui.menu("Nástroje|Faktury do PDF...");
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString pdf = QUrl(desktop.opened.back()).toLocalFile();
    EXPECT_THAT(pdfText(pdf), HasText("Faktura - daňový doklad č. 250003"));

    // The print dialog prints straight from the template.
    host.ui.menu("Firma|Tisk vydaných faktur...");
    host.ui.press("Tisk");
    ASSERT_FALSE(printers.jobs.empty());
    const QString printed = pdfText(printers.jobs.back().pdf);
    EXPECT_THAT(printed, HasText("Součet položek v 21.0% (základ DPH) 1 000,00 CZK"));
    EXPECT_THAT(printed, HasText("Celkem bez DPH 1 777,00 CZK"));
    if (&host.ui.window() != oApp.mainWindow)
        host.ui.press("Konec");

    // The straight preview is the practice's previewer: its toolbar, "Zavřít" and Esc, over the whole screen.
    host.ui.menu("Firma|Tisk vydaných faktur...");
    host.ui.press("Náhled");
    host.ui.picture("host_preview");
    EXPECT_EQ(host.ui.title(), "Prohlížení sestavy");
    EXPECT_EQ(host.ui.text("lblPage"), "Strana 1 z 7");
    host.ui.key(Qt::Key_PageDown);
    EXPECT_EQ(host.ui.text("lblPage"), "Strana 2 z 7");
    EXPECT_TRUE(host.ui.has("cmbzoomfactor"));
    const QSize screen = host.ui.window().screen()->availableSize();
    EXPECT_GE(host.ui.window().width(), screen.width() * 3 / 4);
    EXPECT_GE(host.ui.window().height(), screen.height() * 3 / 4);
    host.ui.key(Qt::Key_Escape);
    EXPECT_TRUE(host.ui.hasFocus("cmdZrus")) << "back in the print dialog";
    host.ui.press("Náhled");
    host.ui.press("Zavřít");
    EXPECT_TRUE(host.ui.hasFocus("cmdZrus"));
    host.ui.press("Konec");

    // The window in the focus, as a picture on one page.
    const std::size_t jobs = printers.jobs.size();
    host.ui.menu("Firma|Adresář firem");
    host.ui.menu("Nástroje|Tisk okna");
    ASSERT_EQ(printers.jobs.size(), jobs + 1);
    EXPECT_TRUE(pdfText(printers.jobs.back().pdf).trimmed().isEmpty()); // a picture, no text
    // Who may only look at the firms prints no picture of them.
    sibling::uprava.iZibCisel.set(int(Access::View));
    host.ui.menu("Nástroje|Tisk okna");
    host.ui.answer("Vaše přístupová práva nepovolují provádět tisky a exporty.");
    EXPECT_EQ(printers.jobs.size(), jobs + 1);
    sibling::uprava.iZibCisel.set(int(Access::Unlimited));
    host.ui.closeWindow();
    host.leavePractice();
    host.quit();
}

} // namespace
} // namespace zepir
