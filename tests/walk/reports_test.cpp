#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "framework/data/frmsuma.h"
#include "framework/firms/firm_choice.h"
#include "framework/print/catalogue.h"
#include "framework/ui/dialogs/operation_result.h"
#include "platform/expr/expr.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/table/database.h"
#include "practice/core/settings.h"
#include "practice/payments/payment_writer.h"
#include "support/os/desktop.h"
#include "support/server/http_server.h"
#include "tables/chorob.h"
#include "tables/karta.h"
#include "tables/labucty.h"
#include "tables/labvyk.h"
#include "tables/ockovani.h"
#include "tables/platby.h"
#include "tables/platbyr.h"
#include "tables/poukazy.h"
#include "tables/ravarodi.h"
#include "tables/recepty.h"
#include "tables/sleciva.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"
#include "tables/ukoly.h"
#include "tables/vakcin.h"
#include "walk/filled_practice.h"

namespace zepir {
namespace {

/// Prints each report from the window that offers it. The dental edition offers them all.
class EveryReport : public testing::Test {
protected:
    /// From the print dialog in front, which must hold that report.
    void expectPrint(const QString& report, const QString& text)
    {
        EXPECT_THAT(ui.widget("ZibImgRecinfo").toolTip().toLower(), HasText('(' + report.toLower()));
        EXPECT_THAT(walk.print(report).simplified(), HasText(text)) << report;
        printed << report.toLower();
    }

    void printAgendas();
    void printAddresses();
    void printBatches();
    void printAccounts();
    void printProtocols();
    void printSums();
    void printAdministration();
    void printDental();
    void printPrescriptions();
    void printSickLeave();
    void printStatistics();
    void printVaccination();
    void printTasks();
    void printPayments();
    void printOffice();

    Walk walk{"dental"};
    Driver& ui = walk.ui;
    QStringList printed;
};

void EveryReport::printAgendas()
{
    const QString agendas[][3] = {
        {"Číselníky|Diagnózy MKN-10", "cisel", "Z000"},
        {"Číselníky|Sazebník výkonů", "vykony", "09543"},
        {"Číselníky|Diagnózy k výkonům", "vykonydg", "Z000"},
        {"Číselníky|Stomatologické výrobky", "stomagdo", "1 250,50"},
        {"Číselníky|Výkony s povinnou lokalizací zubů", "stomagvy", "00920"},
        {"Obsluha|Ceník placených výkonů", "cenikvyk", "600,00"},
        {"Obsluha|Ceník laboratoří", "cenlab", "830,00"},
        {"Obsluha|Literatura", "Reserse", "Srdeční selhání"},
        {"Obsluha|Adresář firem", "Adresar", "Dentálie Praha s.r.o."},
        {"Kartotéka|Přehled účtů", "ucty", "0000820"},
        {"Dávky|Přehled vytvořených dávek", "Davky", "03/2025 201 P"},
        {"Dávky|Přehled dávek registračních lístků", "RegPac_P", "03/2025 201 P"},
        {"Faktury|Evidence vystavených faktur", "Faktury", "2025001"},
    };
    for (const auto& [item, report, text] : agendas) {
        ui.menu(item);
        ui.press("tisk");
        expectPrint(report, text);
        ui.closeWindow();
    }
    ui.menu("Obsluha|Adresář firem");
    ui.page("Karta");
    ui.press("tisk");
    expectPrint("Adr_kar", "Vinohradská 1511");
    ui.closeWindow();
}

void EveryReport::printAddresses()
{
    const QString address = "Českobratrská 2227/7";
    ui.menu("Obsluha|Laboratoře");
    for (const QString sheet : {"1 x 7", "2 x 7", "3 x 8", "3 x 10", "4 x 10", "4 x 14", "5 x 16"}) {
        ui.press("buton1");
        ui.choose("cmbLabel", "Štítek " + sheet);
        ui.choose("cmbPocStitku", "12");
        ui.press("OK");
        expectPrint("adr" + QString(sheet).remove(u' '), address);
    }
    for (const QString envelope : {"A2", "A4", "C5", "C6", "č.10", "DL"}) {
        ui.press("buton1");
        ui.press("Obálky");
        ui.choose("cmbObalka", "Obálka " + envelope);
        ui.press("OK");
        expectPrint("adr_" + QString(envelope).replace("č.", "c"), address);
    }
    ui.closeWindow();
}

void EveryReport::printBatches()
{
    ui.menu("Dávky|Přehled vytvořených dávek");
    ui.choose("zibgrd1", "201");
    ui.page("Karta");
    ui.press("cmdFaktur");
    // The doctor's bank is the invoice's too.
    expectPrint("Fakt_dav", "19-123457/0100, Komerční banka");
    ui.press("cmdPruvList");
    expectPrint("PruvList", "KDAVKA.201");
    ui.closeWindow();

    ui.menu("Dávky|Přehled dávek registračních lístků");
    ui.choose("zibgrd1", "201");
    ui.page("Karta");
    ui.press("cmdFaktur");
    expectPrint("RegPac", "03.03.2025");
    ui.press("cmdPruvList");
    expectPrint("PruvReg", "KDAVKA.201");
    ui.closeWindow();
}

void EveryReport::printAccounts()
{
    walk.addPatient("8001011238", "Novák Jan");
    walk.writeProcedure("09543", {{"vdat", "12.3.2025"}});
    ui.press("Tisk účtu...");
    expectPrint("UcetVyk", "12.03.2025 09543");
    walk.writeDrug("0081111", {{"ldat", "12.3.2025"}, {"Lok.", "16"}});
    ui.press("Tisk účtu...");
    expectPrint("UcetLeky", "0081111 Korunka");
    walk.editAccount({{"hdat", "12.3.2025"}, {"eico", "76543210"}, {"eodb", "001"}});
    ui.key(Qt::Key_F9);
    ui.press("Tisk účtu...");
    expectPrint("PVOV", "76543210");
    walk.closeCard();

    ui.menu("Dávky|Vytvoření dávky...");
    walk.confirm(
        {"Vytvoření souboru dávek", "Obsah souboru dávek", "Dávka ambulantních účtů", "Rekapitulace ambulantních"});
    ui.choose("Zibopg1", "faktury za období");
    walk.confirm({"Vytvoření faktur", "byly úspěšně vytvořeny"});
    // The overview opens on its last row, the run's.
    ui.menu("Dávky|Přehled vytvořených dávek");
    ui.page("Karta");
    ui.press("cmdFaktur");
    expectPrint("Fakt_obd", "Celkem k úhradě");
    ui.closeWindow();
}

void EveryReport::printProtocols()
{
    walk.addPatient("8553121236", "Bílá Eva");
    walk.editAccount({});
    walk.closeCard();
    ui.menu("Dávky|Kontrola otevřených účtů...");
    ui.press("OK");
    expectPrint("davchyby", "Bílá Eva 111 Účet neobsahuje žádné výkony ani léky");
    walk.confirm({"Soubor obsahuje celkem", "Rekapitulace ambulantních"});

    const QString answer = documentsFolder() + "12345678.O04";
    ASSERT_OK(writeFile(answer, "8001011238 207  01012024\r\n7001010000 201\r\n"));
    ui.menu("Dávky|Kontrola rodných čísel dle VZP...");
    ui.choosePath(answer);
    ui.answer("Výsledky kontroly rodných čísel");
    expectPrint("KontroRc", "Novák Jan 111 207");
    ui.answer("Přejete si provést aktualizaci", "Ne");

    auto run = oApp.database->rows<RAVARODI>().last().value();
    oApp.database->update(run.set(RAVARODI::pocet, 1).set(RAVARODI::text, "Výkon 09544 není v sazebníku."));
    ui.start([run] { showOperationResult(run); });
    ui.press("Podrobnosti");
    ui.press("Tisk");
    expectPrint("Chyba1", "Výkon 09544 není v sazebníku.");
}

/// No agenda has sums in every number of columns.
void EveryReport::printSums()
{
    const QStringList headings{"Částka", "Zaplaceno", "Zbývá", "Po splatnosti"};
    for (int columns = 1; columns <= frmsuma::kMostColumns; ++columns) {
        const std::vector<std::optional<Value>> amounts(columns, "12345.60"_d);
        ui.open<frmsuma>("Faktury", std::vector<SumRow>{{"Počet faktur", {7}, true}, {"Celkem Kč", amounts}}, headings);
        ui.press("Tisk");
        expectPrint(QString("Suma%1").arg(columns),
                    "Počet faktur 7 Celkem Kč" + QString(" 12 345,60").repeated(columns));
    }
}

void EveryReport::printAdministration()
{
    ui.menu("Správce|Uživatelé a přístupová práva...");
    ui.press("Tisk");
    expectPrint("prava", "Správce");
    ui.closeWindow();

    ui.menu("Správce|Tisk provedených akcí...");
    ui.choose("Vyberte uživatele", " Správce");
    walk.fill({{"Od:", "01.01.2025"}});
    ui.press("OK");
    expectPrint("tisk_zur", "Kartotéka pacientů - nový záznam");

    ui.menu("Nastavení|Nastavení pro GDPR...");
    ui.check("Ano, chránit");
    ui.press("usr_edit");
    walk.fill({{"Nové heslo", "Zaloha-2025"}, {"Potvrzení hesla", "Zaloha-2025"}});
    ui.press("OK");
    ui.press("usr_print");
    expectPrint("pwdinfo", "Zaloha-2025");
    ui.closeWindow();

    walk.program.leavePractice();
    ui.start([] { manageFirms(FirmChoice::ServiceTool); });
    ui.press("Soupis firem");
    expectPrint("firmlist", "Ordinace");
    ui.press("Konec");
}

void EveryReport::printDental()
{
    const Database database = *oApp.database;
    const auto patient = database.rows<KARTA>().first().value();
    const int id = nove_id("LABUCTY");
    database.append(RecordOf<LABUCTY>()
                        .set(LABUCTY::id, id)
                        .set(LABUCTY::hciv, "0000042")
                        .set(LABUCTY::rod_cis, patient[KARTA::rod_cis])
                        .set(LABUCTY::jmeno, patient[KARTA::jmeno])
                        .set(LABUCTY::hpoj, patient[KARTA::hpoj])
                        .set(LABUCTY::datum1, workingDate()));
    database.append(RecordOf<LABVYK>()
                        .set(LABVYK::id, nove_id("LABVYK"))
                        .set(LABVYK::id_hlava, id)
                        .set(LABVYK::hciv, "0000042")
                        .set(LABVYK::vkod, "09543")
                        .set(LABVYK::vpoc, 1)
                        .set(LABVYK::vbod, 200)
                        .set(LABVYK::mfc, 450));
    ui.menu("Laboratoř|Laboratorní štítky");
    ui.press("tisk");
    expectPrint("Stitky", "0000042");
    ui.page("Doklad");
    ui.press("tisk");
    expectPrint("Lstitek", "Laboratorní štítek č. 0000042");
    ui.press("cmdTiskKalkulace");
    expectPrint("Kalkul", "Doplatek pacienta");
    ui.closeWindow();

    const int receipt = nove_id("POKLAD");
    database.append(RecordOf<POKLAD>()
                        .set(POKLAD::id, receipt)
                        .set(POKLAD::doklad, "0000000077")
                        .set(POKLAD::datum, workingDate())
                        .set(POKLAD::jmeno, patient[KARTA::jmeno])
                        .set(POKLAD::obsah, "Laboratorní štítek")
                        .set(POKLAD::castkakc, 250));
    ui.start([receipt] { printReceipt(receipt); });
    expectPrint("Pok_dok", "Příjmový pokladní doklad č. 0000000077");
    fconfig.lZibTiskParag.set(true);
    ui.start([receipt] { printReceipt(receipt); });
    expectPrint("Pok_dop", "Účtenka č. 0000000077");
    fconfig.lZibTiskParag.set(false);

    ui.menu("Kartotéka|Karty pacientů");
    ui.page("Zubní kříž");
    ui.press("cmdNovyKriz");
    ui.press("OK");
    ui.press("cmdTiskKrize");
    ui.check("chkTiskNav");
    ui.press("OK");
    expectPrint("Kriz", "Horní čelist");
    ui.closeWindow();

    ui.menu("Číselníky|Stomatologické značky");
    ui.press("tisk");
    expectPrint("znackyw", "Plastická výplň 10");
    ui.closeWindow();

    ui.menu("Laboratoř|Pořadník protetických prací");
    ui.key(Qt::Key_Insert, Qt::ControlModifier);
    walk.fill({{"jmeno", "Dvořák Petr"}, {"text", "Můstek"}});
    ui.key(Qt::Key_Right, Qt::ControlModifier);
    ui.press("tisk");
    expectPrint("Poradnik", "Dvořák Petr");
    ui.closeWindow();
}

void EveryReport::printPrescriptions()
{
    ui.menu("Recepty|Přehled vystavených receptů");
    ui.press("tisk");
    expectPrint("RecPrehl", "ALBEFEN 400 3 bal.");
    ui.closeWindow();
    ui.menu("Recepty|Magistraliter");
    ui.press("tisk");
    expectPrint("Magistr", "PASTA ZINCI OXYDATI");
    ui.closeWindow();
    ui.menu("Recepty|Výpis receptů podle léků...");
    ui.press("OK");
    expectPrint("RecVypis", "0012345 ALBEFEN 400 TBL 30 1 3 300,00 240,00");

    HttpServer agency;
    setInstallation("hosts/sukl", agency.host());
    setInstallation("hosts/suklTest", agency.host());
    agency.answer("/StahnoutVydejePredepisujiciho", R"({
        "cur_PREDPIS": [{"IDDOKLADUN": "A1B2C3D4E5F6", "STAV": 5, "JMENO_PRIJ": "Novák", "JMENO_JMEN": "Jan"}],
        "cur_VYDEJ": [{"IDDOERPNEW": "A1B2C3D4E5F6", "DATUMVYDEJ": "2025-04-04", "VYD_NAZEV": "Lékárna U Lva"}]})");
    ui.menu("Recepty|Stáhnout výdeje z CÚ SUKL...");
    ui.press("OK");
    expectPrint("RecVydej", "Lékárna U Lva");

    // The prescription's own forms: the paper one, the průvodka of one that the repository holds, a voucher's.
    const auto patient = oApp.database->find(KARTA::rod_cis, "80-01-01/1238").value();
    const auto issue = [&]<class Table>(RecordOf<Table> row) {
        oApp.database->append(row.set(Table::id, nove_id(Table::definition().name))
                                  .set(Table::id_hlava, patient[KARTA::id])
                                  .set(Table::rod_cis, patient[KARTA::rod_cis])
                                  .set(Table::jmeno, patient[KARTA::jmeno])
                                  .set(Table::datum, workingDate()));
    };
    issue(RecordOf<RECEPTY>()
              .set(RECEPTY::ltyp, "1")
              .set(RECEPTY::kod, "0012345")
              .set(RECEPTY::rad1, "ALBEFEN 400")
              .set(RECEPTY::rad3, "1-0-1")
              .set(RECEPTY::exporig, 1));
    issue(RecordOf<POUKAZY>()
              .set(POUKAZY::typpouk, "LEC")
              .set(POUKAZY::kod, "0080234")
              .set(POUKAZY::nazev, "Obinadlo elastické fixační")
              .set(POUKAZY::mnoz, 2));
    ui.menu("Kartotéka|Karty pacientů");
    ui.keys("novák\n");
    ui.page("Recepty");
    ui.key(Qt::Key_P, Qt::ControlModifier);
    ui.check("chkTiskDoForm", false);
    ui.press("OK");
    expectPrint("Recept", "ALBEFEN 400");
    agency.answer("/ZalozitPredpis", R"({"id_zpravy": "Z1", "id_dokladu": "ABCDEF123456"})");
    ui.press("cmdOdeslat");
    ui.press("cmdTiskReceptu");
    expectPrint("RecPruv", "ABCDEF123456");
    ui.press("cmdTiskPoukazu");
    ui.press("OK");
    expectPrint("PoukazZP", "Obinadlo elastické fixační");
    walk.closeCard();
}

void EveryReport::printSickLeave()
{
    HttpServer ikr;
    setInstallation("hosts/ikr", ikr.host());
    const auto answer = [&](const char* action, const char* cursor, const char* row) {
        ikr.answer(QByteArray("/ikr/") + action,
                   QByteArray(R"({"ok": true, "kurzory": {")") + cursor + R"(": [)" + row + "]}}");
    };
    answer("VratIcpe", "c_registry", R"({"icpe": "12345678", "nazev": "Ordinace Praha"})");
    answer("VratPripadyDleIcpe", "c_pripady", R"({"cisrozhodnuti": "123456782503100001", "stavpripadu": "OTV"})");
    answer("VratPodaniDleIcpe", "c_podani", R"({"cisrozhodnuti": "123456782503100001", "typpodani": "RDPN1"})");
    uconfig.cZibIcpe.set("12345678");
    uconfig.cZibIcz.set("87654321");
    uconfig.cZibSSZ.set("123");

    walk.addPatient("7001011237", "Černý Petr");
    const auto patient = oApp.database->find(KARTA::rod_cis, "70-01-01/1237").value();
    oApp.database->append(RecordOf<CHOROB>()
                              .set(CHOROB::id, nove_id("CHOROB"))
                              .set(CHOROB::id_hlava, patient[KARTA::id])
                              .set(CHOROB::datum, DateTime(QDate(2025, 3, 10), QTime(9, 0)))
                              .set(CHOROB::text, "Bolest v krku"));
    ui.page("Chorobopis (F11)");
    ui.press("cmdTiskChorob");
    ui.choose("opgRozsah", "vytisknout celý chorobopis");
    ui.press("OK");
    expectPrint("Chorob", "Černý Petr");
    const QString forms[][3] = {
        {"Poukaz na vyšetření/ošetření", "poukaz", "POUKAZ NA"},
        {"Poukaz na vyšetření/ošetření K", "poukazk", "Konsiliární"},
        {"Poukaz na vyšetření/ošetření Z", "poukazz", "Klinická diagnóza"},
        {"Poukaz na vyšetření/ošetření FT", "poukazft", "Rizika"},
        {"Příkaz k transportu", "prikazt", "Nejbližší SZZ"},
        {"Návrh na lázeňskou péči", "navrhlp", "komplexní"},
        {"Poukaz na brýle a optické pomůcky", "poukbr", "Sféra"},
        {"Lékařská zpráva - nález", "lekzprav", "Klin.diagnóza"},
        {"Výměnný list", "vymlist", "Bydliště"},
        {"Výpis ze zdravotní dokumentace", "vypiszd", "Epikrisa"},
        {"Žádanka o laboratorní vyšetření", "zadanka", "Datum odběru"},
    };
    for (const auto& [item, report, text] : forms) {
        ui.press("cmdFormulare");
        ui.menu(item);
        while (ui.window().objectName() != "dlgtisk") {
            // An order and a proposal go only with their key fields.
            if (ui.window().objectName() == "dlg_prikazt")
                ui.press("cmdKamZZ");
            if (ui.window().objectName() == "dlg_navrhlp") {
                ui.enter("txtIndikace", "VII/2");
                ui.enter("txtDelka", "21");
            }
            ui.press("OK");
        }
        expectPrint(report, text);
    }

    ui.page("Neschopenky");
    ui.press("cmdNovaHpn");
    ui.press("OK");
    if (ui.window().objectName() == "dlg_hpnzam")
        ui.press("OK");
    ui.press("cmdTiskHpn");
    ui.check("chkDil2a");
    ui.press("OK");
    expectPrint("eneschop", "EČN: 12345678250405");
    for (const auto& [button, report, text] : {std::tuple("cmdNeschop", "neschop", "Neschopen od"),
                                               {"cmdLnap", "lnap", "DPN uznána ke dni"},
                                               {"cmdNeomez", "neomez", "Důvod žádosti"}}) {
        ui.press(button);
        // A new electronic case has no diagnosis yet, and the paper sick note is not printed without one.
        if (QString(button) == "cmdNeschop")
            ui.enter("txtDiagnoza", "I10");
        ui.press("OK");
        expectPrint(report, text);
    }
    walk.closeCard();

    for (const auto& [item, report, text] :
         {std::tuple("Neschopenky|Seznam přidělených IČPE...", "IkrRegIc", "Ordinace Praha"),
          {"Neschopenky|Seznam případů DPN dle IČPE...", "IkrPri", "123456782503100001"},
          {"Neschopenky|Seznam podání DPN dle IČPE...", "IkrPod", "RDPN1"}}) {
        ui.menu(item);
        if (ui.window().objectName() != "dlgtisk")
            ui.press("OK");
        expectPrint(report, text);
    }
}

void EveryReport::printStatistics()
{
    const Database database = *oApp.database;
    database.rows<KARTA>().where(KARTA::id <= 3).set(KARTA::zamest, "Strojírny Brno");
    database.rows<KARTA>().where(KARTA::id == 4).set(KARTA::dat_regu, QDate(2025, 3, 20));
    const auto employee = database.rows<KARTA>().where(KARTA::id == 1).first().value();
    database.append(RecordOf<PLATBY>()
                        .set(PLATBY::id, nove_id("PLATBY"))
                        .set(PLATBY::cislo, "P000901")
                        .set(PLATBY::datum1, QDate(2025, 3, 10))
                        .set(PLATBY::hrod, employee[KARTA::rod_cis])
                        .set(PLATBY::jmeno, employee[KARTA::jmeno])
                        .set(PLATBY::cena1, Decimal(500))
                        .set(PLATBY::cena2, Decimal(200))
                        .set(PLATBY::vyfakt, true));
    database.append(RecordOf<PLATBYR>()
                        .set(PLATBYR::id, nove_id("PLATBYR"))
                        .set(PLATBYR::cislo, "P000901")
                        .set(PLATBYR::vdat, QDate(2025, 3, 10))
                        .set(PLATBYR::vkod, "09543")
                        .set(PLATBYR::vpoc, Decimal(1))
                        .set(PLATBYR::vcena, Decimal(500))
                        .set(PLATBYR::vpopis, "Vstupní prohlídka"));
    const QString reports[][3] = {
        {"Tisky|Soupis pacientů...", "Soupis", "Počet pacientů"},
        {"Tisky|Pacienti podle zaměstnavatelů...", "PacZam", "Strojírny Brno"},
        {"Tisky|Počty pacientů podle pojišťoven...", "PacPoj", "Celkem pacientů"},
        {"Tisky|Ošetření pacienti...", "TiskOset1", "Počet pacientů"},
        {"Tisky|Počty ošetřených podle dnů...", "TiskOset2", "Celkem za pojišťovnu"},
        {"Tisky|Hromadný tisk chorobopisů...", "Chorob", "Chorobopis"},
        {"Tisky|Neuzavřené účty...", "NeuzUct", "Celkem"},
        {"Tisky|Neuzavřené účty podle pojišťoven...", "NeuzPoj", "Účtů"},
        {"Tisky|Nezaplacená ošetření...", "Nezaplac", "Zbývá"},
        {"Tisky|Přehled vlastních výkonů...", "TiskPla1", "Částka"},
        {"Tisky|Podklad pro fakturaci zaměstnavatelům...", "TiskPla2", "Celkem za zaměstnavatele"},
        {"Tisky|Statistiky|Registrovaní podle věku a pohlaví...", "Statist1", "Ženy"},
        {"Tisky|Statistiky|Ošetření podle věku a pojišťoven...", "Statist2", "Celkem za pojišťovnu"},
        {"Tisky|Statistiky|Návštěvy podle měsíců...", "Statist3", "2025/03"},
        {"Tisky|Statistiky|Registrace a odregistrace...", "Statist4", "Odregistrace"},
    };
    const auto thisYear = [](const char* day) {
        return [day](const Record& line) { return line.get<QDate>(day) >= QDate(2025, 1, 1); };
    };
    const auto procedureLine = database.rows<UCTYVYK>().where(thisYear("vdat")).first();
    const auto drugLine = database.rows<UCTYLEKY>().where(thisYear("ldat")).first();
    const QString procedure = procedureLine ? (*procedureLine)[UCTYVYK::vkod] : QString();
    const QString drug = drugLine ? (*drugLine)[UCTYLEKY::lkod] : QString();
    const auto printFrom = [&](const QString& item, const QString& report, const QString& text) {
        ui.menu(item);
        if (ui.window().objectName() != "dlgtisk") {
            for (const char* from : {"ldOd", "txtOd"}) {
                if (ui.has(from))
                    ui.enter(from, "1.1.2025");
            }
            if (ui.has("lcKod"))
                ui.enter("lcKod", report.startsWith("TiskVyk") ? procedure : drug);
            ui.press("OK");
        }
        expectPrint(report, text);
    };
    for (const auto& [item, report, text] : reports)
        printFrom(item, report, text);
    const QString kinds[][2] = {
        {"Podle kódů...", "1"},       {"Podle pacientů...", "2"},     {"Podle pojišťoven a kódů...", "3"},
        {"Podle odborností...", "4"}, {"Podle dnů...", "5"},          {"Podle provádějících...", "6"},
        {"Podle diagnóz...", "7"},    {"Pacienti s výkonem...", "8"}, {"Body a částky podle měsíců...", "9"}};
    for (const auto& [item, variant] : kinds)
        printFrom("Tisky|Provedené výkony|" + item, "TiskVyk" + variant, "Body");
    const QString drugs[][2] = {
        {"Podle kódů...", "1"},          {"Podle pacientů...", "2"},   {"Podle pojišťoven a kódů...", "3"},
        {"Podle provádějících...", "6"}, {"Pacienti s lékem...", "8"}, {"Částky podle měsíců...", "9"}};
    for (const auto& [item, variant] : drugs)
        printFrom("Tisky|Vydaná léčiva|" + item, "TiskLek" + variant, "Cena");
}

void EveryReport::printVaccination()
{
    const Database database = *oApp.database;
    const QDate born = workingDate().addMonths(-14);
    const int child = nove_id("KARTA");
    database.append(RecordOf<KARTA>()
                        .set(KARTA::id, child)
                        .set(KARTA::jmeno, "Malá Eva")
                        .set(KARTA::rod_cis, "24-51-31/0006")
                        .set(KARTA::dat_nar, born)
                        .set(KARTA::adr1, "Dlouhá")
                        .set(KARTA::cis_pop, "12"));
    database.append(RecordOf<OCKOVANI>()
                        .set(OCKOVANI::id, nove_id("OCKOVANI"))
                        .set(OCKOVANI::id_hlava, child)
                        .set(OCKOVANI::rod_cis, "24-51-31/0006")
                        .set(OCKOVANI::jmeno, "Malá Eva")
                        .set(OCKOVANI::objednan, "2025/03")
                        .set(OCKOVANI::nazev, "Hexacima"));
    database.append(RecordOf<VAKCIN>()
                        .set(VAKCIN::id, nove_id("VAKCIN"))
                        .set(VAKCIN::id_hlava, child)
                        .set(VAKCIN::rod_cis, "24-51-31/0006")
                        .set(VAKCIN::jmeno, "Malá Eva")
                        .set(VAKCIN::idvakc, "V1")
                        .set(VAKCIN::datplan1, DateTime(workingDate(), QTime(9, 30)))
                        .set(VAKCIN::latka1, "CO01")
                        .set(VAKCIN::datum, workingDate())
                        .set(VAKCIN::typnaz, "SARS-CoV-2"));

    ui.menu("Očkování|Přehled očkování");
    ui.press("tisk");
    expectPrint("Ockovani", "Hexacima");
    for (const QString sheet : {"1 x 7", "2 x 7", "3 x 8", "3 x 10", "4 x 10", "4 x 14", "5 x 16"}) {
        ui.press("buton1");
        ui.choose("cmbLabel", "Štítek " + sheet);
        ui.press("OK");
        expectPrint("Ocko" + QString(sheet).remove(u' '), "Dlouhá 12");
    }
    ui.closeWindow();
    ui.menu("Očkování|Neprovedená očkování...");
    ui.press("OK");
    expectPrint("OckoNepr", "Hexacima");
    ui.press("Storno");
    ui.menu("Očkování|Pozvánky k očkování...");
    ui.press("OK");
    expectPrint("OckoPozv", "MOPAVAC");
    ui.press("Storno");
    ui.menu("Očkování|Denní plán vakcinací...");
    ui.press("OK");
    expectPrint("VakcDen", "Malá Eva");
    ui.menu("Očkování|Přehled vakcinací...");
    ui.press("OK");
    expectPrint("VakcOcko", "Malá Eva SARS-CoV-2");
    ui.menu("Recepty|Výpis poukazů...");
    ui.enter("txtOd", "01.01.2020");
    ui.press("OK");
    expectPrint("PouVypis", "Počet poukazů");

    HttpServer registry;
    setInstallation("hosts/uzis", registry.host());
    setInstallation("hosts/uzisTest", registry.host());
    registry.answer("/NacistPacientyNaOckovacimSeznamu",
                    R"({"curUZIS_ockovaciseznam": [{"pacientId": "P1", "jmeno": "Malá Eva"}]})");
    registry.answer("/NactiPracovniky", R"({"curUZIS_nrzpPracovnik": [{"jmeno": "MUDr. Bílý"}]})");
    registry.answer("/NacistMojeOckovani", R"({"curUZIS_mojeOckovani": [{"Ockovacilatkakod": "CO02",
        "Typockovanikod": "CO19", "DatumVakcinace": "2025-03-01T10:00:00", "pacientJmeno": "Malá Eva"}]})");
    registry.answer("/NacistMojePacientyOckovaniCovid19",
                    R"({"curUZIS_pacientOckovaniCovid19": [{"jmeno": "Malá Eva", "pocetDavek": 2}]})");
    for (const auto& [item, report, text] :
         {std::tuple("Očkování|Očkovací seznam ÚZIS", "Ocko", "Malá Eva"),
          {"Očkování|Pracovníci v registru NRZP", "Nrzp", "MUDr. Bílý"},
          {"Očkování|Moje očkování...", "MojeOcko", "CO02 COVID-19 Vaccine Moderna"},
          {"Očkování|Moji pacienti podle očkování COVID-19", "MojePaci", "Malá Eva"}}) {
        ui.menu(item);
        if (ui.window().objectName() != "dlgtisk")
            ui.press("OK");
        expectPrint(report, text);
    }
}

void EveryReport::printTasks()
{
    oApp.database->append(RecordOf<UKOLY>()
                              .set(UKOLY::jmeno, "Novák Jan")
                              .set(UKOLY::ukol, "Kontrola tlaku")
                              .set(UKOLY::zadano, workingDate())
                              .set(UKOLY::termin, workingDate()));
    for (const auto& [item, report] : {std::pair("Úkoly|Tisk evidence úkolů...", "Ukol11"),
                                       {"Úkoly|Tisk evidence úkolů podle termínu...", "Ukol12"}}) {
        ui.menu(item);
        ui.press("OK");
        // The task's name is the one who gave it, no patient.
        expectPrint(report, "Splněno Zadal Úkol");
    }
}

void EveryReport::printPayments()
{
    ui.menu("Faktury|Evidence placených ošetření");
    ui.press("tisk");
    expectPrint("Platby", "0000001 12.03.2025");
    ui.page("Karta");
    ui.press("tisk");
    expectPrint("Plat_dok", "Zbývá k úhradě Kč 400,00");
    ui.closeWindow();
    ui.menu("Tisky|Přehled zaplacených ošetření...");
    ui.press("OK");
    expectPrint("Zaplac", "Od 01/03/2025 do 31/03/2025");
    ui.menu("Faktury|Tržby pokladny...");
    ui.press("OK");
    expectPrint("PokTrzby", "Platba ošetření č.0000001 200,00 0,00 200,00");
    ui.menu("Faktury|Obrat pokladny...");
    ui.press("OK");
    expectPrint("PokObrat", "02.04.2025 1 200,00 0,00 200,00");
    ui.menu("EET|Soupis zaevidovaných dokladů...");
    ui.press("OK");
    expectPrint("Eeet1", "12.03.2025 09:00:00 0000001 11 P1 600,00");
}

void EveryReport::printOffice()
{
    ui.menu("Úkoly|Úkoly podle pracovníků...");
    ui.press("OK");
    expectPrint("Ukol13", "Objednat výplňový materiál");
    ui.menu("Úkoly|Nesplněné úkoly...");
    ui.press("OK");
    expectPrint("Ukol14", "15.03.2025");
    ui.menu("Úkoly|Nesplněné úkoly podle pracovníků");
    expectPrint("Ukol15", "Pro: Správce");
    ui.menu("Tisky|Narozeniny pacientů...");
    ui.enter("txtOd", "1.1.2025");
    ui.enter("txtDo", "31.1.2025");
    ui.press("OK");
    expectPrint("Narozky", "Veselá Marie");
    ui.menu("Tisky|Registrovaní pacienti bez návštěvy...");
    // One day is asked for, and the paper says which.
    EXPECT_FALSE(ui.has("lblDo"));
    ui.enter("txtDo", "1.1.2024");
    ui.press("OK");
    expectPrint("Neprised", "Registrovaní pacienti bez návštěvy od: 01.01.2024 Jméno");
    const Database database = *oApp.database;
    for (const auto& [name, number, died] :
         {std::tuple("Odešlý Adam", "50-01-01/0001", QDate()), {"Zemřelý Dan", "50-01-01/0002", QDate(2010, 1, 1)}})
        database.append(RecordOf<KARTA>()
                            .set(KARTA::id, nove_id("KARTA"))
                            .set(KARTA::jmeno, name)
                            .set(KARTA::rod_cis, number)
                            .set(KARTA::dat_reg, QDate(2000, 1, 1))
                            .set(KARTA::dat_regu, QDate(2005, 1, 1))
                            .set(KARTA::dat_umr, died));
    ui.menu("Tisky|Karty ke skartaci - neregistrovaní...");
    ui.press("OK");
    expectPrint("Skart1", "Odešlý Adam 50-01-01/0001");
    ui.menu("Tisky|Karty ke skartaci - zemřelí...");
    ui.press("OK");
    expectPrint("Skart2", "Zemřelý Dan 50-01-01/0002");
    ui.menu("Tisky|Preventivní prohlídky...");
    ui.enter("txtKod", "01021");
    ui.press("OK");
    expectPrint("Prevent", "Veselá Marie");
    database.append(RecordOf<SLECIVA>()
                        .set(SLECIVA::id, nove_id("SLECIVA"))
                        .set(SLECIVA::rod_cis, "85-51-02/1234")
                        .set(SLECIVA::rad1, "Prestarium Neo")
                        .set(SLECIVA::rad3, "1-0-0"));
    ui.menu("Recepty|Výpis stálých léčiv");
    expectPrint("Vypissl", "Prestarium Neo 1-0-0");
    ui.menu("Tisky|Protetické práce...");
    ui.press("OK");
    expectPrint("Protet", "02.04.2025 Horák Karel Brno Můstek tříčlenný");
    ui.menu("Neschopenky|Seznam otevřených neschopenek");
    expectPrint("Nesch1", "Novák Jan 80-01-01/1238 01.04.2025 J069");
    ui.menu("Neschopenky|Neschopenky podle diagnóz...");
    ui.press("OK");
    expectPrint("NeschDg", "Diagnóza J069");
}

TEST_F(EveryReport, PrintsFromItsWindow)
{
    fillEveryAgenda(walk);
    printAgendas();
    printAddresses();
    printBatches();
    printAccounts();
    printProtocols();
    printSums();
    printDental();
    printPrescriptions();
    printSickLeave();
    printStatistics();
    printVaccination();
    printTasks();
    printPayments();
    printOffice();
    printAdministration();

    for (const QString& report : shippedTemplates().names())
        EXPECT_THAT(printed, testing::Contains(report.toLower()));
}

} // namespace
} // namespace zepir
