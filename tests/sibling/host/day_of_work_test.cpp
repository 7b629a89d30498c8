#include "framework/context/aplikace.h"
#include "platform/table/database.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/host/every_report.h"
#include "sibling/lookup/routing.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QtWidgets>

namespace zepir {
namespace {

using Entries = std::vector<std::pair<QString, QString>>;

/// A day of work in the host's seeded firms, as their users do it: through the menus and the forms.
class ADayOfWork : public SeededHost {
protected:
    void fill(const Entries& entries)
    {
        // A blank control passes over the one in the focus, Enter confirms it.
        for (const auto& [control, text] : entries) {
            if (control.isEmpty())
                ui.key(Qt::Key_Tab);
            else if (control == "\r")
                ui.key(Qt::Key_Return);
            else
                ui.enter(control, text);
        }
    }

    /// Lets every evidence post when its document is saved.
    void letEverythingPost()
    {
        ui.menu("Nastavení|Nastavení firmy...");
        ui.page("Účtování");
        for (const char* evidence :
             {"Vydané faktury", "Přijaté faktury", "Ostatní pohledávky", "Ostatní závazky", "Jednotné celní doklady",
              "Daňové doklady k zálohám", "Daň odvedená odběratelem", "Pokladní doklady", "Bankovní výpisy", "Zápočty",
              "Interní doklady", "Zaúčtování mezd", "Příjemky", "Výdejky"})
            ui.check(evidence);
        ui.press("OK");
    }

    /// A new series of documents, with what its documents post to.
    void addSeries(const QString& druh, const QString& nazev, const Entries& accounts)
    {
        ui.menu("Firma|Číselné řady dokladů");
        ui.press("pridejh");
        fill({{"Řada", druh}, {"Název", nazev}, {"Rok", "2025"}, {"Předčíslí", druh}, {"Délka čísla", "4"}});
        ui.page("Předkontace");
        fill(accounts);
        ui.press("uloz");
        ui.closeWindow();
    }

    /// Gives a series what its documents post to.
    void setAccounts(const QString& druh, const Entries& accounts)
    {
        ui.menu("Firma|Číselné řady dokladů");
        ui.choose("zibgrd1", druh);
        ui.press("zmena");
        ui.page("Předkontace");
        fill(accounts);
        ui.press("uloz");
        ui.closeWindow();
    }

    /// Saves a new document of the form in front, in a series that numbers it; `lines` are typed into new lines of
    /// its page of lines.
    Record saveDocument(const QString& table, const QString& series, const Entries& header,
                        const std::vector<Entries>& lines = {})
    {
        ui.press("pridejh");
        if (ui.title() == "Zadejte sklad:")
            ui.press("OK");
        ui.choose("cmbDruh", series);
        const QString doklad = ui.text("txtDoklad").trimmed();
        fill(header);
        if (!lines.empty()) {
            ui.page("Položky");
            for (const Entries& line : lines) {
                ui.press("cmdNovyRadek");
                fill(line);
            }
        }
        ui.press("uloz");
        const std::optional<Record> saved = oApp.database->rows(table).matching("doklad", doklad).first();
        if (!saved)
            throw std::runtime_error("Not saved: " + ui.windowText().toStdString());
        return *saved;
    }

    /// The money journal's document of a posted document, in `journal`: its amount, then its lines as "column amount".
    static QStringList moneyJournalOf(const Record& document, const QString& journal)
    {
        const int id = oApp.database->rows(document.definition().name)
                           .matching("id", document.get<int>("id"))
                           .first()
                           ->get<int>("id_denik");
        const std::optional<Record> header = oApp.database->rows(journal).matching("id", id).first();
        if (id == 0 || !header)
            return {};
        QStringList lines = {header->get<Decimal>("kcs").toString(2)};
        for (const Record& line : oApp.database->rows(journal + 'R').matching("id_hlava", id))
            lines << line.get<QString>("sloupec").trimmed() + ' ' + line.get<Decimal>("kcs").toString(2) +
                         (journal == "UCT9" ? " " + line.get<Decimal>("real_kcs").toString(2) : QString());
        return lines;
    }

    /// The journal document of a posted document: its amount, and its lines as "MD/D amount".
    std::pair<Decimal, QStringList> journalOf(const Record& document)
    {
        const int id = document.get<int>("id_denik");
        const std::optional<RecordOf<UCT2>> header = oApp.database->rows<UCT2>().matching(UCT2::id, id).first();
        if (id == 0 || !header)
            return {};
        QStringList lines;
        for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, id))
            lines << line[UCT2R::md].trimmed() + '/' + line[UCT2R::d].trimmed() + ' ' + line[UCT2R::kcs].toString(2);
        return {(*header)[UCT2::kcs], lines};
    }
};

TEST_F(ADayOfWork, InTheDoubleEntryFirm)
{
    FakePrinters printers;
    letEverythingPost();
    EXPECT_TRUE(sibling::fconfig.lZibAutoFakPri());
    // Every kind of document posts by a series of the test: the receivables onto the customers' account, the payables
    // onto the suppliers', and the rest onto accounts of neither, which no document backs.
    addSeries("UD", "Účetní doklady",
              {{"txtMd", "395001"},
               {"txtD", "604000"},
               {"txtMd22", "395001"},
               {"txtD22", "604000"},
               {"txtDan22md", "395001"},
               {"txtDan22d", "343021"}});
    addSeries("UP", "Pohledávky",
              {{"txtMd", "311000"},
               {"txtD", "604000"},
               {"txtMd22", "311000"},
               {"txtD22", "604000"},
               {"txtDan22md", "311000"},
               {"txtDan22d", "343021"}});
    addSeries("UZ", "Závazky",
              {{"txtMd", "518000"},
               {"txtD", "321000"},
               {"txtMd22", "518000"},
               {"txtD22", "321000"},
               {"txtDan22md", "343021"},
               {"txtDan22d", "321000"}});
    ui.menu("Firma|Účtový rozvrh");
    for (const auto& [account, name] : {std::pair{"324000", "Přijaté zálohy"}, {"602000", "Tržby z prodeje služeb"}}) {
        ui.press("pridejh");
        fill({{"ucet", account}, {"nazev", name}});
        ui.press("uloz");
    }
    ui.closeWindow();
    setAccounts("PE", {{"txtMd22", "211100"}, {"txtD22", "604000"}, {"txtDan22md", "211100"}, {"txtDan22d", "343021"}});

    // A document of each evidence, saved and posted at once.
    const Entries issued = {{"txtVystavena", "12.05.2025"},
                            {"txtUskut", "12.05.2025"},
                            {"txtZaklad22", "1000"},
                            {"txtDan22", "210"},
                            {"txtKcs", "1210"}};
    const Entries received = {{"txtDosla", "12.05.2025"},
                              {"txtUskut", "12.05.2025"},
                              {"txtZaklad22", "1000"},
                              {"txtDan22", "210"},
                              {"txtKcs", "1210"}};
    const QStringList byRate = {"311000/604000 1000.00", "311000/343021 210.00"};
    const QStringList owedByRate = {"518000/321000 1000.00", "343021/321000 210.00"};
    // An invoice names its partner, and a received one is typed by its lines.
    Entries issuedInvoice = issued;
    issuedInvoice.emplace_back("txtNazOdb", "Zdravotnické potřeby Novák s.r.o.");
    const Entries receivedInvoice = {
        {"txtNazev", "Zdravotnické potřeby Novák s.r.o."}, {"txtDosla", "12.05.2025"}, {"txtUskut", "12.05.2025"}};
    struct Document {
        const char* menu;
        const char* table;
        const char* series;
        Entries header;
        std::vector<Entries> lines;
        Decimal kcs;
        QStringList journal;
    };
    const Document documents[] = {
        {"Doklady|Pokladní doklady",
         "POKLAD",
         "PP",
         {{"txtPokladna", "P1"}, {"txtPv", "P"}, {"txtZaplaceno", "12.05.2025"}},
         {{{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "1000"}}},
         1210,
         {"211000/604000 1000.00", "211000/343021 210.00"}},
        {"Doklady|Pokladní doklady v cizí měně",
         "POKLAD_Z",
         "PE",
         {{"txtPokladna", "P2"},
          {"txtPv", "P"},
          {"txtZaplaceno", "12.05.2025"},
          {"txtZaklad22", "100"},
          {"txtDan22", "21"},
          {"txtKcs", "121"}},
         {},
         121,
         {"211100/604000 100.00", "211100/343021 21.00"}},
        {"Doklady|Zápočty",
         "ZAPOC1",
         "UD",
         {{"txtZaplaceno", "12.05.2025"}, {"txtKcs", "500"}},
         {},
         500,
         {"395001/604000 500.00"}},
        {"Doklady|Vydané faktury",
         "POH1",
         "FV",
         issuedInvoice,
         {{{"material", "DEZ-500"},
           {"nazev", "Dezinfekce rukou"},
           {"dan", "21.0"},
           {"pocet", "2"},
           {"", ""},
           {"cena", "500"}}},
         1210,
         byRate},
        {"Doklady|Ostatní pohledávky", "POH2", "UP", issued, {}, 1210, byRate},
        {"Doklady|Přijaté faktury",
         "ZAV1",
         "UZ",
         receivedInvoice,
         {{{"text", "Služby"}, {"dan", "21.0"}, {"zaklad", "1000"}}},
         1210,
         owedByRate},
        {"Doklady|Ostatní závazky", "ZAV2", "UZ", received, {}, 1210, owedByRate},
        // The customs office is owed the VAT and the duty, not the customs value.
        {"Doklady|Jednotné celní doklady",
         "ZAV_JCD",
         "UZ",
         {{"txtDosla", "12.05.2025"},
          {"txtUskut", "12.05.2025"},
          {"txtZaklad22", "1000"},
          {"txtDan22", "210"},
          {"txtClo", "50"},
          {"txtKcs", "1260"}},
         {},
         260,
         {"343021/321000 210.00", "518000/321000 50.00"}},
        {"Doklady|Daňové doklady k zálohám",
         "DANZAL",
         "UD",
         {{"txtPv", "P"},
          {"txtZaplaceno", "12.05.2025"},
          {"txtZaklad2", "1000"},
          {"txtDan2", "210"},
          {"txtKcs", "1210"}},
         {},
         1210,
         {"395001/604000 1000.00", "395001/343021 210.00"}},
        {"Doklady|Daň odvedená odběratelem",
         "DPH_ODNA",
         "UD",
         {{"txtPV", "P"}, {"txtOdvod_dat", "12.05.2025"}, {"txtNarok_dat", "12.05.2025"}, {"txtCastka_dan", "210"}},
         {},
         210,
         {"395001/604000 210.00"}},
        {"Doklady|Interní doklady",
         "UCT5",
         "UD",
         {{"txtUskut", "12.05.2025"}},
         {{{"text", "Přeúčtování"}, {"md", "518000"}, {"d", "395001"}, {"kcs", "300"}}},
         300,
         {"518000/395001 300.00"}},
        {"Doklady|Zaúčtování mezd",
         "MZD6",
         "UD",
         {{"txtRok", "2025"}, {"txtMesic", "5"}, {"txtKcs", "40000"}},
         {{{"text", "Mzdy"}, {"md", "521000"}, {"d", "331000"}, {"kcs", "40000"}}},
         40000,
         {"521000/331000 40000.00"}},
        {"Doklady|Příjemky",
         "SKLPOH",
         "SP",
         {},
         {{{"material", "DEZ-500"}, {"\r", ""}, {"pocet", "6"}}},
         393,
         {"132000/321000 393.00"}},
        {"Doklady|Výdejky",
         "SKLPOH",
         "SV",
         {},
         // At what the stock cost, not at the selling price.
         {{{"material", "DEZ-500"}, {"\r", ""}, {"pocet", "2"}}},
         131,
         {"504000/132000 131.00"}},
    };
    std::map<QString, Record> saved;
    for (const Document& one : documents) {
        SCOPED_TRACE(one.menu);
        ui.menu(one.menu);
        const Record document = saveDocument(one.table, one.series, one.header, one.lines);
        EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "no posting error stands in front";
        EXPECT_EQ(journalOf(document), std::pair(one.kcs, one.journal));
        saved.emplace(one.menu, document);
        ui.closeWindow();
    }

    // A bank statement's line split in three, each line posted by itself.
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.choose("cmbDruh", "BV");
    fill({{"txtBanucet", "B1"}, {"txtZaplaceno", "13.05.2025"}, {"txtKcs", "1210"}});
    const QString statement = ui.text("txtDoklad").trimmed();
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    fill({{"variabil", "250004"},
          {"", ""},
          {"", ""},
          {"text", "Úhrady"},
          {"md", "221000"},
          {"d", "311000"},
          {"kcs", "1210"}});
    ui.press("cmdRozepis");
    EXPECT_EQ(ui.title(), "Rozepsání řádku");
    ui.enter("txtNovCastka1", "300");
    ui.enter("txtNovD1", "324000");
    ui.press("cmdPrekop1");
    ui.enter("txtNovCastka2", "200");
    ui.press("OK");
    ui.press("uloz");
    const Record bank = *oApp.database->rows("BANKA").matching("doklad", statement).first();
    QStringList split;
    for (const Record& line : oApp.database->rows("BANKAR").matching("id_hlava", bank.get<int>("id")))
        split << line.get<QString>("d").trimmed() + ' ' + line.get<Decimal>("kcs").toString(2);
    split.sort();
    EXPECT_EQ(split, QStringList({"311000 710.00", "324000 200.00", "324000 300.00"}));
    // The journal merges the lines of one assignment.
    EXPECT_EQ(journalOf(bank), std::pair(Decimal(1210), QStringList({"221000/311000 710.00", "221000/324000 500.00"})));
    ui.closeWindow();

    // The posting page: the invoice's base goes to two revenue accounts, and the save keeps the journal document.
    ui.menu("Doklady|Vydané faktury");
    const Record invoice = saved.at("Doklady|Vydané faktury");
    ui.choose("zibgrd1", invoice.get<QString>("doklad").trimmed());
    ui.press("zmena");
    ui.page("Zaúčtování");
    ui.choose("zibgrdradky", "1 000,00");
    ui.press("cmdRozuct");
    EXPECT_EQ(ui.title(), "Rozúčtování řádku");
    fill({{"txtNovMd", "311000"}, {"txtNovD", "602000"}, {"txtNovKcs", "400"}});
    ui.press("OK");
    ui.press("uloz");
    const Record edited = *oApp.database->rows("POH1").matching("id", invoice.get<int>("id")).first();
    EXPECT_EQ(edited.get<int>("id_denik"), invoice.get<int>("id_denik"));
    auto [total, lines] = journalOf(edited);
    lines.sort();
    EXPECT_EQ(total, Decimal(1210));
    EXPECT_EQ(lines, QStringList({"311000/343021 210.00", "311000/602000 400.00", "311000/604000 600.00"}));
    ui.closeWindow();

    // Deleting a posted document takes its journal document off the books.
    ui.menu("Doklady|Interní doklady");
    const Record internal = saved.at("Doklady|Interní doklady");
    ui.choose("zibgrd1", internal.get<QString>("doklad").trimmed());
    const auto debitInMay = [] { return oApp.database->rows("UCT1").matching("ucet", "518000").sum("md05"); };
    const Decimal debited = debitInMay();
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_EQ(debitInMay(), debited - Decimal(300));
    EXPECT_FALSE(oApp.database->rows<UCT2>().matching(UCT2::id, internal.get<int>("id_denik")).exists());
    EXPECT_FALSE(oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, internal.get<int>("id_denik")).exists());
    ui.closeWindow();

    // The fast lookup: with Scroll Lock on, "+" in the series box lists the series in the short list.
    ui.menu("Nastavení|Nastavení firmy...");
    ui.check("Rychlé vyhledávání");
    ui.press("OK");
    sibling::setScrollLockReader([] { return true; });
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.press("cmbDruh");
    ui.keys("+");
    EXPECT_EQ(ui.title(), "Číselné řady dokladů");
    ui.choose("Zibgrd2", "BV");
    ui.press("cmdOk1");
    sibling::setScrollLockReader({});
    EXPECT_EQ(ui.text("cmbDruh"), "BV");
    ui.press("vratit");
    ui.closeWindow();

    // The overview of the postings shows each document beside its journal document, and what does not agree.
    ui.menu("Doklady|Přehled zaúčtování všech evidencí...");
    ui.choose("opgRuzneRozuct", "všechny");
    ui.press("OK");
    ui.press("Tisk");
    ASSERT_FALSE(printers.jobs.empty());
    const QString overview = pdfText(printers.jobs.back().pdf);
    EXPECT_THAT(overview, HasText("2. PP P250001 12.05.2025 VS 1 210,00\n"
                                  "účetní doklad PP P250001 12.05.2025 Pokladní příjmy období 05 1 210,00\n"
                                  "Základ (21.0% DPH) 211000 604000 1 000,00\n"
                                  "DPH (21.0%) 211000 343021 210,00\n"
                                  "Zaúčtováno celkem 1 210,00\n"
                                  "Archiv pokladních dokladů (POKLADC)"));
    EXPECT_THAT(overview, HasText("Základ (21.0% DPH) 311000 602000 400,00"));
    EXPECT_THAT(overview, HasText("účetní doklad FV 250004 12.05.2025"));
    if (&ui.window() != oApp.mainWindow)
        ui.press("Konec");

    expectEveryReportPrints();
}

TEST_F(ADayOfWork, InTheTaxRecordsFirm)
{
    host.leavePractice();
    ui.choose("strom", kTaxRecordsFirm);
    host.firstLogin();
    ASSERT_TRUE(sibling::fconfig.lZibDanEvid());
    letEverythingPost();

    // The invoice waits in the expected money journal, nothing of it realised yet.
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.press("uloz");
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "no posting error stands in front";
    const Record invoice = *oApp.database->rows("POH1").matching("doklad", "250501").first();
    EXPECT_EQ(moneyJournalOf(invoice, "UCT9"), QStringList({"1210.00", "P01 1000.00 0.00", "P90 210.00 0.00"}));
    // Its posting page shows the entry, none of it claimed yet.
    ui.press("zmena");
    ui.page("Peněžní deník");
    EXPECT_EQ(ui.text("txtKcs"), "1 210,00");
    EXPECT_EQ(ui.text("txtCeka"), "1 210,00");
    ui.press("vratit");
    ui.closeWindow();

    // A bank statement's line finds the invoice by its variable symbol and pays it.
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.choose("cmbDruh", "BV");
    fill({{"txtBanucet", "B1"}, {"txtZaplaceno", "28.05.2025"}, {"txtKcs", "1210"}});
    ui.enter("txtPV", "P");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    fill({{"variabil", invoice.get<QString>("variabil").trimmed()}, {"", ""}});
    const Cursor& line = dynamic_cast<sibling::DocumentForm&>(ui.window()).lines();
    EXPECT_EQ(line.get<QString>("sparevid").trimmed(), "FAK");
    EXPECT_EQ(line.get<Decimal>("kcs"), Decimal(1210));
    ui.press("uloz");
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "no posting error stands in front";
    EXPECT_EQ(moneyJournalOf(invoice, "UCT9"), QStringList({"1210.00", "P01 1000.00 1000.00", "P90 210.00 210.00"}));
    ui.closeWindow();

    // A cash receipt and a cash expense go straight to the money journal, each amount in its column, and the
    // columns' totals follow; the receipt leaves the journal when it is deleted.
    const auto total = [](const char* column) {
        return oApp.database->rows("UCT10").matching("sloupec", column).sum("slkon");
    };
    const std::map<QString, Decimal> before = {
        {"P01", total("P01")}, {"P90", total("P90")}, {"V01", total("V01")}, {"V90", total("V90")}};
    ui.menu("Doklady|Pokladní doklady");
    const Record receipt =
        saveDocument("POKLAD", "PP", {{"txtPokladna", "P1"}, {"txtPv", "P"}, {"txtZaplaceno", "21.05.2025"}},
                     {{{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "1000"}}});
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "no posting error stands in front";
    EXPECT_EQ(receipt.get<Decimal>("kcs"),
              oApp.database->rows("POKLADR").matching("id_hlava", receipt.get<int>("id")).sum("kcs"));
    EXPECT_EQ(moneyJournalOf(receipt, "UCT8"), QStringList({"1210.00", "P01 1000.00", "P90 210.00"}));
    const Record expense =
        saveDocument("POKLAD", "PV", {{"txtPokladna", "P1"}, {"txtPv", "V"}, {"txtZaplaceno", "22.05.2025"}},
                     {{{"text", "Nákup"}, {"dan", "21.0"}, {"zaklad", "500"}}});
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "no posting error stands in front";
    EXPECT_EQ(expense.get<Decimal>("kcs"), Decimal(605));
    EXPECT_EQ(moneyJournalOf(expense, "UCT8"), QStringList({"605.00", "V01 500.00", "V90 105.00"}));
    const std::map<QString, Decimal> moved = {{"P01", 1000}, {"P90", 210}, {"V01", 500}, {"V90", 105}};
    for (const auto& [column, amount] : moved)
        EXPECT_EQ(total(qPrintable(column)) - before.at(column), amount) << column;
    ui.closeWindow();
    // The book shows the expense in its columns.
    ui.menu("Doklady|Peněžní deník");
    ui.choose("zibgrd1", expense.get<QString>("doklad").trimmed());
    ui.page("Řádky");
    EXPECT_EQ(ui.items("zibgrd2"), QStringList({"V01", "V90"}));
    ui.closeWindow();
    ui.menu("Doklady|Pokladní doklady");
    ui.choose("zibgrd1", receipt.get<QString>("doklad").trimmed());
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(oApp.database->rows("UCT8").matching("id", receipt.get<int>("id_denik")).exists());
    EXPECT_FALSE(oApp.database->rows("UCT8R").matching("id_hlava", receipt.get<int>("id_denik")).exists());
    ui.closeWindow();

    expectEveryReportPrints();
}

} // namespace
} // namespace zepir
