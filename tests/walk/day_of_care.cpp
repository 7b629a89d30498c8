#include "walk/day_of_care.h"

#include "framework/ui/grid/zibgrd.h"
#include "practice/core/practice_type.h"
#include "practice/import/old_practice.h"
#include "support/base/temp_folder.h"
#include "support/os/desktop.h"
#include "support/print/report_text.h"
#include "support/server/http_server.h"

#include <QHeaderView>

namespace zepir {
namespace {

using testing::AllOf;
using testing::ElementsAre;

void save(Walk& walk)
{
    walk.ui.key(Qt::Key_Right, Qt::ControlModifier);
}

void openCard(Walk& walk, const QString& name, const QString& page)
{
    walk.ui.menu("Kartotéka|Karty pacientů");
    walk.ui.keys(name.section(u' ', 0, 0));
    walk.ui.key(Qt::Key_Return);
    walk.ui.page(page);
}

/// On blank paper, where the insured number and the address are looked at.
void printPrescriptionAndVoucher(Walk& walk, const QString& birthNumber, const QString& name)
{
    openCard(walk, name, "Recepty");
    // The prescription went to the repository, so its paper is the slip that goes with it.
    walk.ui.press("cmdTiskReceptu");
    EXPECT_THAT(walk.print("recpruv").simplified(),
                AllOf(HasText("Průvodka elektronického receptu"), HasText(birthNumber)));
    // A general practice prints its glasses voucher, a dental practice the voucher of its aid.
    const bool dental = LicZepir("D");
    walk.ui.choose("grdPoukazy", dental ? "LEC" : "OPT");
    walk.ui.press("cmdTiskPoukazu");
    walk.ui.check("chkTiskDoForm", false);
    walk.ui.press("OK");
    const QString voucher = walk.print("poukazzp").simplified();
    EXPECT_THAT(voucher, HasText(birthNumber));
    EXPECT_THAT(voucher, dental ? HasText("POUKAZ NA LÉČEBNOU A ORTOPEDICKOU POMŮCKU")
                                : HasText("POUKAZ NA BRÝLE A OPTICKÉ POMŮCKY"));
    if (!dental)
        EXPECT_THAT(voucher, AllOf(HasText("Typ poukazu 09 OPT"), HasText("Brýlová čočka sférická")));
    walk.closeCard();
}

void prescribe(Walk& walk, const QString& name)
{
    HttpServer server;
    setInstallation("hosts/sukl", server.host());
    setInstallation("hosts/pzp", server.host());
    server.answer("/ZalozitPredpis", R"({"id_podani": "P1", "id_zpravy": "Z1", "id_dokladu": "ABCDEF123456"})");
    server.answer("/ZalozitPoukaz", R"({"id_podani": "P2", "id_zpravy": "Z2", "id_dokladu": "EP0000000002"})");
    walk.ui.menu("Nastavení|Osobní konfigurace...");
    walk.ui.check(" Odesílat recepty do CÚ SUKL (eRecept)");
    walk.ui.press("OK");

    openCard(walk, name, "Recepty");
    walk.ui.press("cmdNovyRecept");
    walk.ui.enter("txtKod", "0000002");
    save(walk);
    walk.ui.answer("musí být vyplněno dávkování (D.S.)!");
    walk.ui.enter("txtDs", "1-0-1");
    save(walk);
    walk.ui.picture("walk_prescription");
    EXPECT_FALSE(walk.ui.isEnabled("cmdOdeslat")) << "sent on saving";

    walk.ui.press("cmdNovyPoukaz");
    walk.ui.choose("txtSkupina", "01   ZP krycí");
    walk.ui.press("OK");
    walk.ui.key(Qt::Key_Return);
    walk.ui.check("chkEpoukaz");
    walk.ui.press("OK");
    // A dental practice writes no glasses.
    if (!LicZepir("D")) {
        walk.ui.press("cmdNovyPoukaz");
        walk.ui.choose("Zibopg2", " OPT - Poukaz na brýle a optické pomůcky");
        walk.ui.press("OK");
        EXPECT_THAT(walk.ui.items("zibgrd1"), ElementsAre("5000009")) << "the devices of group 09 alone";
        walk.ui.key(Qt::Key_Return);
        walk.ui.press("OK");
    }
    walk.closeCard();
    ASSERT_GE(server.requests().size(), 2u);
}

void vaccinate(Walk& walk, const QString& name)
{
    HttpServer server;
    setInstallation("hosts/uzis", server.host());
    server.answer("/ZapisOckovani", R"({"id": 4711, "cisloDavky": "D-1"})");
    openCard(walk, name, "Očkování");
    walk.ui.press("cmdNoveOckovani");
    walk.ui.press("OK");
    walk.ui.enter("txtNazev", "TETAVAX");
    walk.ui.enter("txtSarze", "AB123");
    walk.ui.enter("txtDatExp", "01.03.2025");
    save(walk);
    walk.ui.answer("již prošlá (expirace 01.03.2025)", "Ne");
    walk.ui.enter("txtDatExp", "31.12.2026");
    save(walk);
    walk.ui.press("cmdOdeslatIsin");
    EXPECT_FALSE(walk.ui.isEnabled("cmdOdeslatIsin")) << "sent";
    walk.closeCard();

    // A child whom the schedule calls this month.
    walk.addPatient("2451310004", "Malá Eva", {{"Registrován od", "1.2.2024"}});
    walk.closeCard();
    walk.ui.menu("Očkování|Pozvánky k očkování...");
    walk.ui.enter("txtMes", "04");
    walk.ui.press("OK");
    EXPECT_THAT(walk.print("pozvanky"), HasText("Malá Eva"));
    walk.ui.answer("Tisk štítků a obálek", "Storno");
}

void fileSickLeave(Walk& walk, const QString& name)
{
    HttpServer server;
    setInstallation("hosts/ikr", server.host());
    server.answer("/ikr/PodejRdpn1", R"({"ok": true, "hodnoty": {"idPodani": "P-77", "cas": "2025-04-05T10:01:00"}})",
                  200, {"Content-Type: application/json"});
    walk.configure(
        "Nastavení|Osobní konfigurace...",
        {{"IČPE", "12345678"}, {"SSZ", "123"}, {"ID lékaře pro eRecept", "lekar01"}, {"txtHeslo", "Tajne-77"}});
    openCard(walk, name, "Neschopenky");
    walk.ui.press("cmdNovaHpn");
    walk.ui.press("OK");
    if (walk.ui.window().objectName() == "dlg_hpnzam")
        walk.ui.press("OK");
    walk.ui.press("cmdRdpn1");
    walk.ui.answer("Podání RDPN1 bylo přijato do IKR ČSSZ.");
    // A second case is refused while this one is open, and its end is not taken ahead.
    walk.ui.press("cmdNovaHpn");
    walk.ui.press("OK");
    walk.ui.answer("Pacient má neukončenou neschopnost od 05.04.2025");
    walk.ui.press("zmena");
    walk.ui.enter("neschdo", "10.04.2025");
    save(walk);
    walk.ui.answer("Konec neschopnosti nelze zadat dopředu.");
    walk.ui.enter("neschdo", "");
    save(walk);
    walk.closeCard();
}

void printForms(Walk& walk, const QString& name)
{
    openCard(walk, name, "Chorobopis (F11)");
    walk.ui.press("cmdFormulare");
    walk.ui.menu("Poukaz na vyšetření/ošetření");
    walk.ui.press("OK");
    walk.ui.enter("txtOdeslanAd", "ortoped");
    walk.ui.press("OK");
    // The medical forms name the insured by his number, not by the birth number as the card writes it.
    EXPECT_THAT(walk.print("poukaz"), AllOf(HasText("ortoped"), testing::Not(HasText("01/"))));
    walk.ui.press("cmdFormulare");
    walk.ui.menu("Příkaz k transportu");
    walk.ui.press("cmdKamZZ");
    walk.ui.press("OK");
    EXPECT_THAT(walk.print("prikazt"), HasText("Žižkova"));
    walk.closeCard();
}

void attachFile(Walk& walk, const QString& name)
{
    const TempFolder folder;
    const QString file = folder.write("nalez.pdf", "%PDF-1.4");
    openCard(walk, name, "Karta");
    walk.ui.press("mmedia");
    walk.ui.press("cmdPridat");
    walk.ui.enter("txtSoubor", file);
    walk.ui.enter("txtPopis", "Nález z ortopedie");
    walk.ui.press("OK");
    EXPECT_EQ(walk.ui.items("lstPrilohy").size(), 1);
    walk.ui.press("cmdZavrit");
    walk.closeCard();
}

void writeRecord(Walk& walk, const QString& name)
{
    openCard(walk, name, "Chorobopis (F11)");
    walk.ui.key(Qt::Key_Insert);
    walk.ui.keys("Angina lacunaris.");
    save(walk);
    walk.closeCard();
}

/// The search form of the accounts, by a part of the name and then by a word of the index; then the card list's
/// search over all the patient's tables, by a word of his medical record.
void findPatient(Walk& walk, const QString& name)
{
    walk.ui.menu("Servis|Fulltextové indexování...");
    walk.ui.answer("Přejete si spustit fulltextové indexování?", "Ano");
    walk.ui.answer("Fulltextový index byl vytvořen.");
    walk.ui.menu("Kartotéka|Přehled účtů");
    const QString surname = name.section(u' ', 0, 0);
    for (const auto& [relation, value] : {std::pair("Obsahuje", surname.left(3).toLower()), {"FullText", surname}}) {
        walk.ui.press("vyber");
        walk.ui.choose("cmbField1", "Jméno");
        walk.ui.choose("cmbVztah1", relation);
        walk.ui.type("txtValue1", value);
        walk.ui.press("Provést výběr ...");
        // Only his account bears those letters.
        EXPECT_EQ(walk.ui.items("Zibgrd1").size(), 1) << relation;
        walk.ui.closeWindow();
    }
    walk.ui.closeWindow();

    walk.ui.menu("Kartotéka|Karty pacientů");
    walk.ui.press("vyber");
    walk.ui.press("Parametry ...");
    // The field over all tables is offered once ticked.
    zibgrd& chooser = *zibgrd::of(&walk.ui.widget("grdfields_frame"));
    ASSERT_TRUE(chooser.cursor().locate(chooser.cursor().rows().matching("popis", "*")));
    walk.ui.start([&] { chooser.refresh(); });
    walk.ui.key(Qt::Key_Space);
    walk.ui.press("OK");
    walk.ui.choose("cmbField1", "*");
    walk.ui.choose("cmbVztah1", "FullText");
    walk.ui.type("txtValue1", "lacunaris");
    walk.ui.press("Provést výběr ...");
    // The word stands in his medical record alone.
    EXPECT_EQ(walk.ui.items("Zibgrd1").size(), 1);
    walk.ui.closeWindow();
    walk.ui.closeWindow();
}

void reportOfOurOwn(Walk& walk, const QString& name)
{
    walk.ui.menu("Kartotéka|Přehled účtů");
    QHeaderView* header = walk.ui.find<zibgrd>("zibgrd1_frame").view().horizontalHeader();
    walk.ui.start([=] { Q_EMIT header->customContextMenuRequested({header->sectionViewportPosition(0) + 5, 5}); });
    walk.ui.menu("Uživatelská sestava/Export do Excelu|Uložení nové sestavy|Uložit novou sestavu");
    walk.ui.type("txtValue", "Účty pacientů");
    walk.ui.press("OK");
    walk.ui.answer("byla uložena");
    walk.ui.rightClick("tisk");
    walk.ui.menu("Sestava1   Účty pacientů");
    EXPECT_EQ(walk.ui.title(), "Nastavení vlastností uživatelské sestavy");
    walk.ui.press("OK");
    EXPECT_THAT(walk.print("vlastni_sestava"), AllOf(HasText("Přehled ambulantních účtů"), HasText(name)));
    walk.ui.closeWindow();
}

void takePayment(Walk& walk, const QString& birthNumber, const QString& name)
{
    // Its price is its material alone.
    walk.addRecord("Obsluha|Ceník placených výkonů", {{"txtKod", "B300"}, {"naz", "Bělení zubů"}, {"pma1", "300"}});
    walk.ui.menu("Faktury|Evidence placených ošetření");
    walk.ui.press("pridejh");
    walk.fill({{"txtHrod", birthNumber}, {"txtJmeno", name}});
    walk.ui.press("cmdNovyVykon");
    walk.ui.enter("vkod", "B300");
    EXPECT_EQ(walk.ui.text("lblCena1"), "300,00 Kč (z toho materiál 300,00 Kč)");
    walk.ui.choose("opgVarianta", "1 - ");
    walk.ui.press("OK");
    EXPECT_EQ(walk.ui.text("vpopis") + " " + walk.ui.text("vcena"), "Bělení zubů 300,00");
    walk.ui.press("uloz");
    // Paying is done on the sheet, not on its lines.
    walk.ui.press("txtHrod");
    walk.ui.press("cmdZaplatit");
    walk.ui.press("OK");
    EXPECT_THAT(walk.print("paragon"), HasText("300"));
    EXPECT_TRUE(walk.ui.isChecked("chkUkonceno"));
    walk.ui.press("fkonec");
}

/// Numbered before 1985, its check digit 0 stands for a remainder of 10.
void takeAnOldBirthNumber(Walk& walk)
{
    walk.addPatient("7801011230", "Starý Karel");
    EXPECT_EQ(walk.ui.text("rod_cis"), "78-01-01/1230");
    walk.closeCard();
}

void importOldPractice(Walk& walk, const QString& previousGeneration)
{
    const OldPractice old(previousGeneration);
    const auto askToImport = [&] {
        walk.ui.menu("Servis|Načtení dat z předchozí generace...");
        walk.ui.enter("txtConfigZdroje", old.config());
        walk.ui.press("OK");
        // The question says what goes, before anything has gone.
        EXPECT_THAT(walk.ui.windowText(),
                    testing::AllOf(HasText("nahradí data otevřené ordinace"), HasText("pacientů v kartotéce:")));
    };
    // A mere Enter keeps the practice as it is.
    askToImport();
    walk.ui.key(Qt::Key_Return);
    walk.ui.menu("Kartotéka|Karty pacientů");
    walk.ui.type("txtHledat", "stary");
    EXPECT_EQ(walk.ui.text("lblJmeno"), "Starý Karel");
    walk.ui.closeWindow();

    askToImport();
    walk.ui.answer("Opravdu si přejete zahájit načítání dat", "Ano");
    EXPECT_THAT(walk.ui.windowText(), HasText("Pacienti (KARTA.DBF): přečteno"));
    walk.ui.answer("Načítání dat bylo ukončeno.");
    walk.ui.menu("Kartotéka|Karty pacientů");
    walk.ui.type("txtHledat", "novak");
    EXPECT_EQ(walk.ui.text("lblJmeno"), "Novák Jan MUDr.");
    walk.ui.key(Qt::Key_Return);
    EXPECT_EQ(walk.ui.text("rod_cis"), "55-01-01/1234");
    EXPECT_EQ(walk.ui.text("dat_nar"), "01.01.1955");
    walk.ui.closeWindow();
}

} // namespace

void careForOnePatient(Walk& walk, const QString& birthNumber, const QString& name, const QString& previousGeneration)
{
    prescribe(walk, name);
    printPrescriptionAndVoucher(walk, birthNumber, name);
    vaccinate(walk, name);
    fileSickLeave(walk, name);
    printForms(walk, name);
    attachFile(walk, name);
    writeRecord(walk, name);
    findPatient(walk, name);
    reportOfOurOwn(walk, name);
    takePayment(walk, birthNumber, name);
    takeAnOldBirthNumber(walk);
    importOldPractice(walk, previousGeneration);
}

} // namespace zepir
