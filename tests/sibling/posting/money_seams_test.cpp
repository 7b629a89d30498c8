#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/documents/line_amounts.h"
#include "sibling/posting/books.h"
#include "sibling/posting/typed_documents.h"
#include "sibling/transfer/agenda_hooks.h"
#include "support/base/temp_folder.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"
#include "tables/cisico.h"
#include "tables/uct1.h"
#include "tables/uct2r.h"

#include <QMessageBox>

namespace zepir::sibling {
namespace {

/// A new issued invoice to the sample's partner, and a line of that many pieces at 21 % waiting for its price; its
/// number.
QString beginIssuedInvoice(Driver& ui, const char* count)
{
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.choose("cmbDruh", "FV");
    const QString number = ui.text("txtDoklad").trimmed();
    ui.enter("txtNazOdb", kPartner);
    ui.enter("txtVystavena", "12.05.2025");
    ui.enter("txtUskut", "12.05.2025");
    ui.page("Položky");
    typeLine(ui,
             {{"material", nullptr}, {"nazev", "Přístroj"}, {"dan", "21.0"}, {"pocet", count}, {"mer_jed", nullptr}});
    return number;
}

/// Where a document meets what it names (its desk, its account, the accounts' totals), typed through the windows;
/// after each, both sides of the money are counted again from the documents and the journal.
class MoneySeams : public SeededHost {
protected:
    MoneySeams()
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl,
                                          &fconfig.lZibAutoBan, &fconfig.lZibAutoIntDokl})
            each->set(true);
    }

    void newLine(std::initializer_list<std::pair<const char*, const char*>> cells) { typeLine(ui, cells); }

    /// A new statement of the account B1 with one deposit of the amount, typed up to its save; its number.
    QString typeDeposit(const char* amount)
    {
        ui.menu("Doklady|Bankovní výpisy");
        const QString statement = startStatement(ui, "B1", "13.05.2025");
        ui.page("Položky");
        typeStatementLine(ui, "Vklad", "221000", "395001", amount);
        return statement;
    }

    /// A new cash document of the series in the window, with one line "Prodej" of the base at 21 % being typed; its
    /// number.
    QString beginSale(const char* window, const char* series, const char* base)
    {
        ui.menu(window);
        ui.press("pridejh");
        ui.choose("cmbDruh", series);
        const QString doklad = ui.text("txtDoklad").trimmed();
        ui.enter("txtZaplaceno", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        ui.page("Položky");
        newLine({{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", base}});
        return doklad;
    }

    /// The same, saved.
    QString typeSale(const char* window, const char* series, const char* base)
    {
        const QString doklad = beginSale(window, series, base);
        ui.press("uloz");
        return doklad;
    }

    /// A new receipt that pays the document of the variable symbol by the amount, saved; its number.
    QString typePayment(const QString& symbol, const char* amount)
    {
        ui.menu("Doklady|Pokladní doklady");
        ui.press("pridejh");
        ui.choose("cmbDruh", "PP");
        const QString receipt = ui.text("txtDoklad").trimmed();
        ui.enter("txtZaplaceno", "20.05.2025");
        ui.page("Položky");
        newLine({{"text", "Úhrada faktury"},
                 {"dan", nullptr},
                 {"zaklad", nullptr},
                 {"dph", nullptr},
                 {"kcs", amount},
                 {"stred", nullptr},
                 {"zakazka", nullptr},
                 {"variabil", symbol.trimmed().toLatin1().constData()}});
        ui.key(Qt::Key_Tab);
        ui.press("uloz");
        ui.closeWindow();
        return receipt;
    }

    /// The cash documents of the folder imported through their window, with these option bits of their hand-over.
    void importCash(const AgendaHandOver& handOver, const TempFolder& folder, int bits)
    {
        firconfig.nZibPrihrej[handOver.code].set(bits);
        ui.menu("Doklady|Pokladní doklady");
        AgendaTransfer* transfer = agendaTransferOf(ui.window());
        EXPECT_TRUE(transfer && transfer->import(0, folder.path(), true, true));
        ui.closeWindow();
    }

    /// The stored document's line "Prodej" of a new base, saved and posted again.
    void retypeBase(const char* base)
    {
        ui.press("zmena");
        ui.page("Položky");
        ui.choose("zibgrd2", "Prodej");
        ui.key(Qt::Key_Tab);
        ui.key(Qt::Key_Tab);
        ui.enter("zaklad", base);
        ui.key(Qt::Key_Tab);
        ui.press("uloz");
        ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    }

    /// The VAT at the basic rate of May that the overview of VAT shows of the supplies made and of those received.
    std::pair<Decimal, Decimal> vatOfMay()
    {
        ui.menu("Doklady|Součty DPH");
        ui.enter("txtOd", "01.05.2025");
        ui.enter("txtDo", "31.05.2025");
        ui.press("cmdOk");
        const auto amount = [this](const char* box) {
            QString text = ui.text(box);
            text.remove(' ').remove(QChar(0xA0)).replace(',', '.');
            return Decimal::parse(text).value_or(Decimal(-1));
        };
        const std::pair vat{amount("txtNsumvdan2"), amount("txtNsumpdan2")};
        ui.press("cmdOk");
        return vat;
    }

    static Decimal fieldOf(const char* table, const char* key, const char* code, const char* field)
    {
        const std::optional<Record> row = oApp.database->rows(table).matching(key, code).first();
        return row ? row->get<Decimal>(field) : Decimal(-1);
    }
};

TEST_F(MoneySeams, ACashDocumentTakesTheSideThatItsSeriesNumbers)
{
    const struct {
        const char* window;
        const char* table;
        const char* series;
        const char* desk;
        const char* refusal;
    } cases[] = {
        {"Doklady|Pokladní doklady", "POKLAD", "PP", "P1",
         "Řada PP čísluje příjmy pokladny P1: doklad musí být příjem (P)."},
        {"Doklady|Pokladní doklady v cizí měně", "POKLAD_Z", "PE", "P2",
         "Řada PE čísluje příjmy pokladny P2: doklad musí být příjem (P)."},
        {"Doklady|Pokladní doklady v cizí měně", "POKLAD_Z", "VE", "P2",
         "Řada VE čísluje výdaje pokladny P2: doklad musí být výdej (V)."},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.series);
        const Decimal balance = fieldOf("POKLADNY", "pokladna", one.desk, "stav");
        const auto [madeBefore, receivedBefore] = vatOfMay();
        ui.menu(one.window);
        ui.press("pridejh");
        ui.choose("cmbDruh", one.series);
        const QString doklad = ui.text("txtDoklad").trimmed();
        const bool receipts = QString(one.series) != "VE";
        ui.enter("txtPV", receipts ? "V" : "P");
        ui.enter("txtZaplaceno", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        ui.page("Položky");
        newLine({{"text", "Tržba"}, {"dan", "21.0"}, {"zaklad", "100"}});
        ui.press("uloz");
        ui.answer(one.refusal);
        EXPECT_FALSE(oApp.database->rows(one.table).matching("doklad", doklad).exists());
        EXPECT_EQ(fieldOf("POKLADNY", "pokladna", one.desk, "stav"), balance);
        // On its own side it posts what it is.
        ui.page("Doklad");
        ui.enter("txtPV", receipts ? "P" : "V");
        ui.press("uloz");
        EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr);
        const std::optional<PostedDocument> saved = postedDocument(one.table, doklad);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->kcs, saved->document.get<Decimal>("kcs"));
        const QString cash = QString(one.desk) == "P1" ? "211000" : "211100";
        // The desk's money is on the side of its direction.
        for (const QString& line : saved->lines)
            EXPECT_TRUE(line.contains(receipts ? " " + cash + "/" : "/" + cash + " ")) << line.toStdString();
        ui.closeWindow();
        // The overview of VAT counts it on the same side, in the month of its supply.
        const Decimal vat = saved->document.get<Decimal>("dan22");
        EXPECT_FALSE(vat.isZero());
        const auto [made, received] = vatOfMay();
        EXPECT_EQ(made - madeBefore, receipts ? vat : Decimal());
        EXPECT_EQ(received - receivedBefore, receipts ? Decimal() : vat);
    }
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, AForeignDesksExpensePostsOnItsOwnAccountAndEveryAccountKeepsItsTotals)
{
    ui.menu("Doklady|Pokladní doklady v cizí měně");
    ui.press("pridejh");
    EXPECT_FALSE(ui.items("cmbDruh").join('\n').contains("PV"));
    ui.choose("cmbDruh", "VE");
    EXPECT_EQ(ui.text("txtPokladna"), "P2");
    const QString doklad = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "06.03.2025");
    ui.enter("txtUskut", "06.03.2025");
    ui.page("Položky");
    newLine({{"text", "Nákup v eurech"}, {"dan", "21.0"}, {"zaklad", "10"}});
    ui.press("uloz");
    const std::optional<PostedDocument> expense = postedDocument("POKLAD_Z", doklad);
    ASSERT_TRUE(expense);
    EXPECT_EQ(expense->kcs, "303.71"_d);
    EXPECT_EQ(expense->lines,
              QStringList({"Základ (21.0% DPH) 518000/211100 251.00", "DPH (21.0%) 343021/211100 52.71"}));
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P2", "vydejc"), "12.10"_d);
    ui.closeWindow();
    // The crowns' desk offers no series of the euros' one.
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    const QString offered = ui.items("cmbDruh").join('\n');
    EXPECT_FALSE(offered.contains("PE")) << offered.toStdString();
    EXPECT_FALSE(offered.contains("VE")) << offered.toStdString();
    ui.press("vratit");
    ui.closeWindow();

    // An account added to the chart has its totals at once, and they follow what posts to it.
    ui.menu("Firma|Účtový rozvrh");
    ui.press("pridejh");
    ui.enter("ucet", "501000");
    ui.enter("nazev", "Spotřeba materiálu");
    ui.press("uloz");
    EXPECT_EQ(fieldOf("UCT1", "ucet", "501000", "zustatek"), Decimal());
    ui.closeWindow();
    ui.menu("Doklady|Interní doklady");
    ui.press("pridejh");
    ui.choose("cmbDruh", "IN");
    const QString internal = ui.text("txtDoklad").trimmed();
    ui.enter("txtUskut", "12.05.2025");
    ui.page("Položky");
    newLine({{"text", "Spotřeba"}, {"md", "501000"}, {"d", "395001"}, {"kcs", "300"}});
    ui.press("uloz");
    ASSERT_TRUE(postedDocument("UCT5", internal));
    EXPECT_EQ(fieldOf("UCT1", "ucet", "501000", "md05"), Decimal(300));
    ui.closeWindow();
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, ASplitCashLineKeepsEveryTypedRowAndTheDocumentsSum)
{
    const QString doklad = beginSale("Doklady|Pokladní doklady", "PP", "1000");
    ui.key(Qt::Key_Tab);
    ui.press("cmdRozepis");
    // Each row is given its VAT as well, which a base does not bring.
    ui.enter("txtNovZaklad221", "700");
    ui.enter("txtNovDan221", "147");
    ui.press("cmdPrekop1");
    ui.enter("txtNovZaklad222", "500");
    ui.press("OK");
    ui.answer("Rozepsané základy přesahují základ původního řádku 1000,00.");
    EXPECT_EQ(ui.text("txtNovZaklad221"), "700,00");
    ui.enter("txtNovZaklad222", "300");
    ui.enter("txtNovDan222", "63");
    ui.press("OK");
    ui.press("uloz");
    const std::optional<PostedDocument> receipt = postedDocument("POKLAD", doklad);
    ASSERT_TRUE(receipt);
    QStringList lines;
    for (const Record& line : oApp.database->rows("POKLADR").matching("id_hlava", receipt->document.get<int>("id")))
        lines << line.get<Decimal>("zaklad").toString(2) + " + " + line.get<Decimal>("dph").toString(2);
    std::ranges::sort(lines);
    EXPECT_EQ(lines, QStringList({"300.00 + 63.00", "700.00 + 147.00"}));
    EXPECT_EQ(receipt->document.get<Decimal>("kcs"), Decimal(1210));
    EXPECT_EQ(receipt->document.get<Decimal>("dan22"), Decimal(210));
    EXPECT_EQ(receipt->kcs, Decimal(1210));
    ui.closeWindow();
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, ADeletedCashOrBankDocumentLeavesItsDeskOrAccount)
{
    const struct {
        const char* window;
        const char* table;
        const char* series;
        const char* desk;
        const char* balance; ///< in the desk's own currency
    } desks[] = {{"Doklady|Pokladní doklady", "POKLAD", "PP", "P1", "stav"},
                 {"Doklady|Pokladní doklady v cizí měně", "POKLAD_Z", "PE", "P2", "stavc"}};
    for (const auto& one : desks) {
        SCOPED_TRACE(one.desk);
        const Decimal desk = fieldOf("POKLADNY", "pokladna", one.desk, one.balance);
        ui.menu(one.window);
        ui.press("pridejh");
        ui.choose("cmbDruh", one.series);
        const QString receipt = ui.text("txtDoklad").trimmed();
        ui.enter("txtZaplaceno", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        ui.page("Položky");
        newLine({{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "1000"}});
        ui.press("uloz");
        EXPECT_EQ(fieldOf("POKLADNY", "pokladna", one.desk, one.balance), desk + Decimal(1210));
        ui.choose("zibgrd1", receipt);
        ui.press("vymazh");
        ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
        EXPECT_FALSE(oApp.database->rows(one.table).matching("doklad", receipt).exists());
        EXPECT_EQ(fieldOf("POKLADNY", "pokladna", one.desk, one.balance), desk);
        ui.closeWindow();
    }

    const Decimal account = fieldOf("BANUCTY", "banucet", "B1", "stav");
    const QString statement = typeDeposit("560");
    ui.press("uloz");
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B1", "stav"), account + Decimal(560));
    ui.choose("zibgrd1", statement);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(oApp.database->rows("BANKA").matching("doklad", statement).exists());
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B1", "stav"), account);
    ui.closeWindow();
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, AnEditedCashOrBankDocumentMovesItsDeskOrAccountByWhatChanged)
{
    const Decimal desk = fieldOf("POKLADNY", "pokladna", "P1", "stav");
    const QString receipt = typeSale("Doklady|Pokladní doklady", "PP", "1000");
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P1", "stav"), desk + Decimal(1210));
    // A new amount replaces the stored one.
    retypeBase("2000");
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P1", "stav"), desk + Decimal(2420));
    // Made an expense by the desk's series of expenses, it takes out what it brought in.
    ui.press("zmena");
    ui.choose("cmbDruh", "PV");
    EXPECT_EQ(ui.text("txtPV"), "V");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P1", "stav"), desk - Decimal(2420));
    const std::optional<PostedDocument> expense = postedDocument("POKLAD", receipt);
    ASSERT_TRUE(expense);
    EXPECT_EQ(expense->kcs, Decimal(2420));
    for (const QString& line : expense->lines)
        EXPECT_TRUE(line.contains("/211000 ")) << line.toStdString();
    ui.choose("zibgrd1", receipt);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P1", "stav"), desk);
    ui.closeWindow();

    // The euros' desk moves in euros by the new amount.
    const Decimal euros = fieldOf("POKLADNY", "pokladna", "P2", "stavc");
    typeSale("Doklady|Pokladní doklady v cizí měně", "PE", "100");
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P2", "stavc"), euros + Decimal(121));
    retypeBase("200");
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P2", "stavc"), euros + Decimal(242));
    ui.closeWindow();

    const Decimal account = fieldOf("BANUCTY", "banucet", "B1", "stav");
    const QString statement = typeDeposit("560");
    ui.press("uloz");
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B1", "stav"), account + Decimal(560));
    ui.press("zmena");
    ui.page("Položky");
    ui.choose("zibgrd2", "Vklad");
    for (int cell = 0; cell < 3; ++cell)
        ui.key(Qt::Key_Tab);
    ui.enter("kcs", "700");
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B1", "stav"), account + Decimal(700));
    ui.closeWindow();
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, AStatementOfAnAccountInEurosKeepsItsBalanceInEuros)
{
    Record euros(oApp.database->storedDefinition("BANUCTY"));
    euros.set("id", 9901)
        .set("banucet", QString("B2"))
        .set("nazev", QString("Účet v eurech"))
        .set("uct", QString("221000"))
        .set("mena", QString("EUR"))
        .set("druh", QString("BV"))
        .set("pocstav", Decimal(2420))
        .set("stav", Decimal(2420))
        .set("pocstavzah", Decimal(100))
        .set("stavzahr", Decimal(100));
    oApp.database->append(euros);
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.choose("cmbDruh", "BV");
    const QString statement = ui.text("txtDoklad").trimmed();
    ui.enter("txtBanucet", "B2");
    ui.enter("txtZaplaceno", "13.05.2025");
    ui.picture("statement_in_euros");
    // It is in the account's currency, and shows the account's balance in it.
    EXPECT_EQ(ui.text("txtMena"), "EUR");
    EXPECT_EQ(ui.text("txtStavUctu").trimmed(), "100,00");
    ui.enter("txtKcszahr", "20");
    ui.page("Položky");
    newLine({{"variabil", nullptr},
             {"", nullptr},
             {"", nullptr},
             {"text", "Vklad"},
             {"md", "221000"},
             {"d", "395001"},
             {"kcs", "500"}});
    ui.press("uloz");
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B2", "stavzahr"), Decimal(120));
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B2", "stav"), Decimal(2920));
    ui.choose("zibgrd1", statement);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B2", "stavzahr"), Decimal(100));
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B2", "stav"), Decimal(2420));
    ui.closeWindow();
    // A statement moved to another account leaves the one it was on.
    const Decimal crowns = fieldOf("BANUCTY", "banucet", "B1", "stav");
    typeDeposit("560");
    ui.press("uloz");
    ui.press("zmena");
    ui.enter("txtBanucet", "B2");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B1", "stav"), crowns);
    EXPECT_EQ(fieldOf("BANUCTY", "banucet", "B2", "stav"), Decimal(2980));
    ui.closeWindow();
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, DocumentsThatAnImportBringsOrTakesMoveTheirDeskOrAccount)
{
    // Kept present documents stay; everything present goes. Postings are not taken along.
    constexpr int kKeep = 2;
    constexpr int kReplaceAll = 1;
    const struct {
        const char* window;
        const char* table;
        const char* registers;
        const char* code;
    } agendas[] = {{"Doklady|Pokladní doklady", "POKLAD", "POKLADNY", "P1"},
                   {"Doklady|Bankovní výpisy", "BANKA", "BANUCTY", "B1"}};
    for (const auto& agenda : agendas) {
        SCOPED_TRACE(agenda.table);
        const bool cash = QString(agenda.table) == "POKLAD";
        const char* const codeField = cash ? "pokladna" : "banucet";
        const Decimal balance = fieldOf(agenda.registers, codeField, agenda.code, "stav");
        // A receipt of its base at 21 %, a deposit of its total.
        const auto typeOne = [&](const char* base, const char* total) {
            if (!cash) {
                const QString statement = typeDeposit(total);
                ui.press("uloz");
                return statement;
            }
            return typeSale(agenda.window, "PP", base);
        };
        const QString first = typeOne("1000", "1210");
        ui.closeWindow();
        ASSERT_EQ(fieldOf(agenda.registers, codeField, agenda.code, "stav"), balance + Decimal(1210));
        const std::optional<AgendaHandOver> handOver = handOverOf(*oApp.database, agenda.table);
        ASSERT_TRUE(handOver);
        TempFolder folder;
        ASSERT_TRUE(exportTables(*oApp.database, handOver->tables, folder.path()));
        const auto import = [&](int bits) {
            firconfig.nZibPrihrej[handOver->code].set(bits);
            ui.menu(agenda.window);
            AgendaTransfer* transfer = agendaTransferOf(ui.window());
            EXPECT_TRUE(transfer && transfer->import(0, folder.path(), true, true));
            ui.closeWindow();
        };

        // Deleted, and brought back by the import.
        ui.menu(agenda.window);
        ui.choose("zibgrd1", first);
        ui.press("vymazh");
        ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
        ui.closeWindow();
        EXPECT_EQ(fieldOf(agenda.registers, codeField, agenda.code, "stav"), balance);
        import(kKeep);
        EXPECT_TRUE(oApp.database->rows(agenda.table).matching("doklad", first).exists());
        EXPECT_EQ(fieldOf(agenda.registers, codeField, agenda.code, "stav"), balance + Decimal(1210));
        expectBalancesEqualTheDocuments();

        // A document that the folder does not hold goes when everything is replaced.
        const QString second = typeOne("500", "605");
        ui.closeWindow();
        EXPECT_EQ(fieldOf(agenda.registers, codeField, agenda.code, "stav"), balance + Decimal(1815));
        import(kReplaceAll);
        EXPECT_FALSE(oApp.database->rows(agenda.table).matching("doklad", second).exists());
        EXPECT_EQ(fieldOf(agenda.registers, codeField, agenda.code, "stav"), balance + Decimal(1210));
        expectBalancesEqualTheDocuments();
    }
}

TEST_F(MoneySeams, AnImportThatBringsOrReplacesJournalEntriesKeepsTheAccountsTotals)
{
    // Bit 0 replaces everything, bit 1 keeps present documents, bit 2 takes their journal entries along.
    constexpr int kPostings = 4;
    const QString first = typeSale("Doklady|Pokladní doklady", "PP", "1000");
    ui.closeWindow();
    const std::optional<AgendaHandOver> handOver = handOverOf(*oApp.database, "POKLAD");
    ASSERT_TRUE(handOver);
    TempFolder folder;
    ASSERT_TRUE(exportTables(*oApp.database, handOver->tables, folder.path()));
    const auto import = [&](int bits) { importCash(*handOver, folder, bits); };
    const auto entryOf = [](const QString& doklad) {
        const std::optional<Record> row = oApp.database->rows("POKLAD").matching("doklad", doklad).first();
        return row ? row->get<int>("id_denik") : -1;
    };
    const auto cashDebits = [] { return fieldOf("UCT1", "ucet", "211000", "mdkon"); };
    const Decimal debits = cashDebits();

    // Deleted, and brought back with its entry.
    ui.menu("Doklady|Pokladní doklady");
    ui.choose("zibgrd1", first);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    ui.closeWindow();
    EXPECT_EQ(cashDebits(), debits - Decimal(1210));
    import(2 | kPostings);
    ASSERT_GT(entryOf(first), 0);
    EXPECT_EQ(cashDebits(), debits);
    expectTotalsEqualTheJournal();

    // The present document and its entry replaced by the incoming ones.
    import(kPostings);
    EXPECT_EQ(oApp.database->rows("POKLAD").matching("doklad", first).count(), 1);
    EXPECT_EQ(cashDebits(), debits);
    expectTotalsEqualTheJournal();

    // Everything present goes, the entries of a document that the folder does not hold too.
    const QString second = typeSale("Doklady|Pokladní doklady", "PP", "500");
    ui.closeWindow();
    ASSERT_GT(entryOf(second), 0);
    EXPECT_EQ(cashDebits(), debits + Decimal(605));
    import(1 | kPostings);
    EXPECT_EQ(entryOf(second), -1);
    EXPECT_EQ(cashDebits(), debits);
    expectTotalsEqualTheJournal();
    expectBalancesEqualTheDocuments();
}

TEST_F(MoneySeams, AnImportThatTakesAPaymentGivesBackWhatItPaid)
{
    // An unpaid invoice of 1 210, paid 500 in cash by a receipt that the folder does not hold.
    const QString invoice = beginIssuedInvoice(ui, "10");
    ui.enter("cena", "100");
    ui.press("uloz");
    ui.closeWindow();
    const QString symbol = oApp.database->rows("POH1").matching("doklad", invoice).first()->get<QString>("variabil");
    const std::optional<AgendaHandOver> handOver = handOverOf(*oApp.database, "POKLAD");
    ASSERT_TRUE(handOver);
    TempFolder folder;
    ASSERT_TRUE(exportTables(*oApp.database, handOver->tables, folder.path()));
    const QString receipt = typePayment(symbol, "500");
    ASSERT_TRUE(oApp.database->rows("POKLAD").matching("doklad", receipt).exists());
    EXPECT_EQ(fieldOf("POH1", "doklad", invoice.toLatin1().constData(), "zaplkcs"), Decimal(500));
    expectPaidAmountEqualsItsLines("POH1", invoice);

    importCash(*handOver, folder, 1);
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", receipt).exists());
    EXPECT_EQ(fieldOf("POH1", "doklad", invoice.toLatin1().constData(), "zaplkcs"), Decimal());
    expectPaidAmountEqualsItsLines("POH1", invoice);
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, AnImportedPaymentPaysThisFirmsDocumentOfItsSymbolOrNone)
{
    const auto typeInvoice = [&](const QString& number) {
        return *oApp.database->rows("POH1").matching("doklad", typeIssuedInvoice(ui, number)).first();
    };
    const auto remove = [&](const char* window, const QString& doklad) {
        ui.menu(window);
        ui.choose("zibgrd1", doklad);
        ui.press("vymazh");
        ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
        ui.closeWindow();
    };
    const Record invoice = typeInvoice({});
    const QString number = invoice.get<QString>("doklad").trimmed();
    const QString symbol = invoice.get<QString>("variabil").trimmed();
    const QString receipt = typePayment(symbol, "500");
    const auto lineOf = [&] {
        const std::optional<Record> header = oApp.database->rows("POKLAD").matching("doklad", receipt).first();
        EXPECT_TRUE(header);
        return header ? oApp.database->rows("POKLADR").matching("id_hlava", header->value("id")).first()
                      : std::optional<Record>();
    };
    ASSERT_EQ(lineOf()->get<int>("id_evid"), invoice.get<int>("id"));
    const std::optional<AgendaHandOver> handOver = handOverOf(*oApp.database, "POKLAD");
    ASSERT_TRUE(handOver);
    TempFolder folder;
    ASSERT_TRUE(exportTables(*oApp.database, handOver->tables, folder.path()));
    const auto import = [&](int bits) { importCash(*handOver, folder, bits); };

    // The folder's line names an invoice by an id that this firm no longer gives it: the invoice of that number and
    // symbol stands under another id.
    remove("Doklady|Pokladní doklady", receipt);
    remove("Doklady|Vydané faktury", number);
    const Record own = typeInvoice(number);
    ASSERT_NE(own.get<int>("id"), invoice.get<int>("id"));
    ASSERT_EQ(own.get<QString>("variabil").trimmed(), symbol);
    import(2);
    EXPECT_EQ(lineOf()->get<int>("id_evid"), own.get<int>("id"));
    EXPECT_EQ(fieldOf("POH1", "doklad", number.toLatin1().constData(), "zaplkcs"), Decimal(500));
    expectPaidAmountEqualsItsLines("POH1", number);

    // Told to pair nothing, the incoming receipt replaces the present one and pays none.
    import(16);
    EXPECT_EQ(oApp.database->rows("POKLAD").matching("doklad", receipt).count(), 1);
    EXPECT_EQ(lineOf()->get<int>("id_evid"), 0);
    EXPECT_TRUE(lineOf()->get<QString>("sparevid").trimmed().isEmpty());
    EXPECT_EQ(fieldOf("POH1", "doklad", number.toLatin1().constData(), "zaplkcs"), Decimal());
    expectPaidAmountEqualsItsLines("POH1", number);

    // Once the symbol finds no document of this firm, the line pays none either.
    remove("Doklady|Pokladní doklady", receipt);
    remove("Doklady|Vydané faktury", number);
    import(2);
    EXPECT_EQ(lineOf()->get<int>("id_evid"), 0);
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, AmountsBelowNothingOrBeyondTheirFieldsAreRefusedAtTheirBox)
{
    const QString tooLarge = "Částka položky je příliš velká, do pole Celkem se nevejde.";
    // A stock row moves a quantity above nothing, at a price of at least nothing.
    ui.menu("Doklady|Výdejky");
    ui.press("pridejh");
    ui.press("OK");
    ui.choose("cmbDruh", "SV");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.enter("material", "DEZ-500");
    ui.key(Qt::Key_Return);
    for (const char* quantity : {"-5", "abc"}) {
        ui.enter("pocet", quantity);
        ui.answer("Množství musí být větší než nula.");
    }
    ui.enter("pocet", "99999999999");
    ui.answer(tooLarge);
    ui.press("vratit");
    ui.closeWindow();
    ui.menu("Doklady|Příjemky");
    ui.press("pridejh");
    ui.press("OK");
    ui.choose("cmbDruh", "SP");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.enter("material", "DEZ-500");
    ui.key(Qt::Key_Return);
    ui.enter("pocet", "5");
    ui.key(Qt::Key_Tab);
    ui.enter("cena", "-10");
    ui.answer("Cena nemůže být záporná.");
    ui.press("vratit");
    ui.closeWindow();

    // An invoice line beyond what the journal holds, and an invoice of nothing.
    const QString invoice = beginIssuedInvoice(ui, "1");
    ui.enter("cena", "9999999999");
    ui.answer(tooLarge);
    ui.enter("cena", "0");
    ui.press("uloz");
    ui.answer("Faktura s nulovou částkou nemůže být uložena.");
    EXPECT_FALSE(oApp.database->rows("POH1").matching("doklad", invoice).exists());
    ui.press("vratit");
    ui.closeWindow();

    // A payment below nothing pays nothing.
    const std::optional<Record> paid = oApp.database->rows("POH1").matching("doklad", "250001").first();
    ASSERT_TRUE(paid);
    const Decimal open = paid->get<Decimal>("zaplkcs");
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.choose("cmbDruh", "PP");
    const QString receipt = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "20.05.2025");
    ui.enter("txtUskut", "20.05.2025");
    ui.page("Položky");
    newLine({{"text", "Úhrada faktury"},
             {"dan", nullptr},
             {"zaklad", nullptr},
             {"dph", nullptr},
             {"kcs", "-500"},
             {"stred", nullptr},
             {"zakazka", nullptr},
             {"variabil", paid->get<QString>("variabil").trimmed().toLatin1().constData()}});
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.answer("Položka, která hradí doklad, nemůže mít zápornou částku.");
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", receipt).exists());
    EXPECT_EQ(oApp.database->rows("POH1").matching("doklad", "250001").first()->get<Decimal>("zaplkcs"), open);
    ui.press("vratit");
    ui.closeWindow();

    // A bank line beyond what the journal holds.
    typeDeposit("1500000000");
    ui.answer(tooLarge);
    ui.press("vratit");
    ui.closeWindow();
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, EveryKindsAmountsBeyondTheJournalAreRefusedAtTheirBox)
{
    // A line in euros that fits its field, but not the journal once in crowns.
    const QString receipt = beginSale("Doklady|Pokladní doklady v cizí měně", "PE", "50000000");
    ui.answer("Částka položky je příliš velká, do pole Celkem se nevejde.");
    ui.enter("zaklad", "1000");
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ASSERT_TRUE(postedDocument("POKLAD_Z", receipt));
    ui.closeWindow();

    // The amounts that a document without lines carries in its header.
    const struct {
        const char* window;
        const char* box;
    } headers[] = {
        {"Doklady|Interní doklady", "txtKcs"},
        {"Doklady|Zaúčtování mezd", "txtKcs"},
        {"Doklady|Ostatní pohledávky", "txtZaklad22"},
        {"Doklady|Ostatní závazky", "txtKcs"},
        {"Doklady|Jednotné celní doklady", "txtClo"},
        {"Doklady|Daňové doklady k zálohám", "txtZaklad2"},
        {"Doklady|Daň odvedená odběratelem", "txtCastka_dan"},
    };
    for (const auto& kind : headers) {
        SCOPED_TRACE(kind.window);
        ui.menu(kind.window);
        ui.press("pridejh");
        ui.enter(kind.box, "99999999999");
        ui.answer("Částka je příliš velká, do účetního deníku se nevejde.");
        ui.press("vratit");
        ui.closeWindow();
    }
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, ASetOffTakesTheDocumentOfItsSymbolAndPostsWhatItsLinesSettle)
{
    fconfig.lZibAutoZapoc.set(true);
    ui.menu("Doklady|Přijaté faktury");
    typeReceivedInvoice(ui, {.doklad = "FD250611",
                             .issued = "10.05.2025",
                             .arrived = "12.05.2025",
                             .supply = "10.05.2025",
                             .variabil = "7700611",
                             .base = "1000"});
    ui.closeWindow();
    const Record received = *oApp.database->rows("ZAV1").matching("doklad", "FD250611").first();
    const Decimal due = received.get<Decimal>("kcs");
    ASSERT_EQ(due, Decimal(1210));
    ui.menu("Doklady|Zápočty");
    ui.press("pridejh");
    ui.choose("cmbDruh", "ZT");
    const QString doklad = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "15.05.2025");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.key(Qt::Key_Tab);
    ui.enter("variabil", received.get<QString>("variabil").trimmed());
    ui.key(Qt::Key_Tab);
    // What it is set off against: the issued invoice of May, of as much.
    ui.press("cmdNovyRadek");
    ui.key(Qt::Key_Tab);
    ui.enter("variabil", "250501");
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    const std::optional<PostedDocument> setOff = postedDocument("ZAPOC1", doklad);
    ASSERT_TRUE(setOff);
    const std::optional<Record> line =
        oApp.database->rows("ZAPOC1R").matching("id_hlava", setOff->document.get<int>("id")).first();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->get<QString>("faktura").trimmed(), "FD250611");
    EXPECT_EQ(line->get<Decimal>("kcs"), due);
    EXPECT_EQ(setOff->document.get<Decimal>("kcs"), due);
    EXPECT_EQ(setOff->kcs, due);
    EXPECT_EQ(setOff->lines, QStringList({"Základ 321000/311000 " + due.toString(2)}));
    ui.closeWindow();
    expectTotalsEqualTheJournal();
}

/// The numbers of the documents that the open pick list offers, each with what its "Splatnost" column shows.
QStringList offered(Driver& ui)
{
    auto& list = dynamic_cast<frmapp&>(ui.window());
    const GridColumn* due = nullptr;
    // The full list's grid, or the fast lookup's.
    for (GridColumn* column : ui.find<zibgrd>(ui.has("zibgrd1_frame") ? "zibgrd1_frame" : "Zibgrd2_frame").columns()) {
        // The list's own columns come before those that the user may add.
        if (column->caption() == "Splatnost" && !due)
            due = column;
    }
    if (!due)
        return {"(no column Splatnost)"};
    QStringList found;
    for (const Record& row : list.mainTable().rows())
        found << row.get<QString>("doklad").trimmed() + " " + due->textOf(due->valueOf(row)).trimmed();
    found.sort();
    return found;
}

TEST_F(MoneySeams, ASetOffPicksThePartnersUnpaidInvoicesOfBothKindsAndPaysThem)
{
    fconfig.lZibAutoZapoc.set(true);
    const QString partner = "KANOVNÍK stavby a.s.";
    oApp.database->append(
        RecordOf<CISICO>().set(CISICO::id, 9901).set(CISICO::ico, "23456789").set(CISICO::nazev, partner));
    // His two issued invoices, one received, and one received from another partner.
    QStringList issued;
    for (const auto& [price, due] : {std::pair{"1000", "26.05.2025"}, std::pair{"500", "02.06.2025"}}) {
        ui.menu("Doklady|Vydané faktury");
        ui.press("pridejh");
        ui.choose("cmbDruh", "FV");
        issued << ui.text("txtDoklad").trimmed();
        ui.enter("txtNazOdb", partner);
        ui.enter("txtVystavena", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        ui.enter("txtSplatnost", due);
        ui.page("Položky");
        typeLine(ui,
                 {{"material", nullptr}, {"nazev", "Přístroj"}, {"dan", "21.0"}, {"pocet", "1"}, {"mer_jed", nullptr}});
        ui.enter("cena", price);
        ui.press("uloz");
        ui.closeWindow();
    }
    ui.menu("Doklady|Přijaté faktury");
    typeReceivedInvoice(ui, {.doklad = "FD250711",
                             .issued = "10.05.2025",
                             .arrived = "12.05.2025",
                             .supply = "10.05.2025",
                             .variabil = "8800711",
                             .base = "1000",
                             .partner = partner});
    typeReceivedInvoice(ui, {.doklad = "FD250712",
                             .issued = "10.05.2025",
                             .arrived = "12.05.2025",
                             .supply = "10.05.2025",
                             .variabil = "8800712",
                             .base = "1000"});
    ui.closeWindow();
    const auto stored = [](const char* table, const QString& doklad) {
        return *oApp.database->rows(table).matching("doklad", doklad).first();
    };
    const QString receivedDue = stored("ZAV1", "FD250711").get<QDate>("splatnost").toString("dd.MM.yyyy");
    ASSERT_FALSE(receivedDue.isEmpty()) << "a received invoice keeps its due date";

    // The first set-off settles the second issued invoice whole against a part of the received one.
    ui.menu("Doklady|Zápočty");
    QWidget* form = &ui.window();
    const auto lines = [&form]() -> const Cursor& { return dynamic_cast<DocumentForm&>(*form).lines(); };
    ui.press("pridejh");
    ui.choose("cmbDruh", "ZT");
    const QString doklad = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "15.05.2025");
    ui.enter("txtNazev", partner);
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.press("faktura_pick");
    ui.answer("Započíst vydanou fakturu (pohledávku)?", "Ano");
    EXPECT_EQ(offered(ui), QStringList({issued[0] + " 26.05.2025", issued[1] + " 02.06.2025"}))
        << "his unpaid issued invoices, with their due dates";
    ui.picture("setoff_picks_issued");
    ui.choose("zibgrd1", issued[1]);
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    EXPECT_EQ(lines().get<QString>("faktura").trimmed(), issued[1]);
    EXPECT_EQ(lines().get<QString>("variabil").trimmed(), stored("POH1", issued[1]).get<QString>("variabil").trimmed());
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(605)) << "what is left of it";
    ui.press("cmdNovyRadek");
    ui.press("faktura_pick");
    ui.answer("Započíst vydanou fakturu (pohledávku)?", "Ne");
    EXPECT_EQ(offered(ui), QStringList({"FD250711 " + receivedDue})) << "his unpaid received invoices only";
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    EXPECT_EQ(lines().get<QString>("faktura").trimmed(), "FD250711");
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(1210));
    // Only a part of it is settled.
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    ui.enter("kcs", "605");
    ui.press("uloz");
    const std::optional<PostedDocument> setOff = postedDocument("ZAPOC1", doklad);
    ASSERT_TRUE(setOff);
    Decimal onLines;
    for (const Record& line : oApp.database->rows("ZAPOC1R").matching("id_hlava", setOff->document.get<int>("id")))
        onLines += line.get<Decimal>("kcs");
    EXPECT_EQ(onLines, Decimal(1210)) << "605 of each side";
    const Decimal settled(605);
    EXPECT_EQ(setOff->document.get<Decimal>("kcs"), settled) << "what one side settles";
    EXPECT_EQ(setOff->kcs, settled) << "the journal is the document";
    Decimal debits, credits;
    for (const RecordOf<UCT2R>& line :
         oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, setOff->document.get<int>("id_denik"))) {
        debits += line[UCT2R::md].trimmed().isEmpty() ? Decimal() : line[UCT2R::kcs];
        credits += line[UCT2R::d].trimmed().isEmpty() ? Decimal() : line[UCT2R::kcs];
    }
    EXPECT_EQ(debits, settled);
    EXPECT_EQ(credits, settled);
    const Record paidIssued = stored("POH1", issued[1]);
    EXPECT_EQ(paidIssued.get<Decimal>("zaplkcs"), Decimal(605));
    EXPECT_EQ(paidIssued.get<QDate>("zaplaceno"), QDate(2025, 5, 15)) << "paid whole on the set-off's day";
    const Record partlyPaid = stored("ZAV1", "FD250711");
    EXPECT_EQ(partlyPaid.get<Decimal>("zaplkcs"), Decimal(605));
    EXPECT_FALSE(partlyPaid.get<QDate>("zaplaceno").isValid());
    ui.closeWindow();
    expectTotalsEqualTheJournal();

    // With the fast lookup, the next set-off no longer offers what is paid, and takes what is left of the rest.
    constexpr int kIssuedList = 1, kReceivedList = 5, kSetOffAgenda = 2;
    fconfig.lZibZrychleni.set(true);
    uconfig.nZibPedal[kIssuedList].set(1 << kSetOffAgenda);
    uconfig.nZibPedal[kReceivedList].set(1 << kSetOffAgenda);
    ui.menu("Doklady|Zápočty");
    form = &ui.window();
    ui.press("pridejh");
    ui.choose("cmbDruh", "ZT");
    ui.enter("txtNazev", partner);
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.press("faktura_pick");
    ui.answer("Započíst vydanou fakturu (pohledávku)?", "Ano");
    EXPECT_EQ(offered(ui), QStringList({issued[0] + " 26.05.2025"}));
    ui.press("cmdZrus1");
    ui.waitUntil([&] { return &ui.window() == form; });
    ui.press("faktura_pick");
    ui.answer("Započíst vydanou fakturu (pohledávku)?", "Ne");
    EXPECT_EQ(offered(ui), QStringList({"FD250711 " + receivedDue}));
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(605)) << "what is left of the received invoice";
    ui.press("vratit");
    ui.closeWindow();
    uconfig.nZibPedal[kIssuedList].set(0);
    uconfig.nZibPedal[kReceivedList].set(0);

    // A bank statement's income is offered the unpaid issued invoices of the line's partner alike.
    fconfig.lZibZrychleni.set(false);
    ui.menu("Doklady|Bankovní výpisy");
    form = &ui.window();
    ui.press("pridejh");
    ui.page("Doklad");
    ui.enter("txtPV", "P");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    dynamic_cast<DocumentForm&>(*form).lines().set("ico", QString("23456789"));
    ui.press("variabil_pick");
    EXPECT_EQ(offered(ui), QStringList({issued[0] + " 26.05.2025"}));
    ui.press("cmdZrus1");
    ui.waitUntil([&] { return &ui.window() == form; });
    ui.press("vratit");
    ui.closeWindow();

    // A deleted set-off gives back what it settled.
    ui.menu("Doklady|Zápočty");
    ui.choose("zibgrd1", doklad);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(oApp.database->rows("ZAPOC1").matching("doklad", doklad).exists());
    EXPECT_EQ(stored("POH1", issued[1]).get<Decimal>("zaplkcs"), Decimal());
    EXPECT_FALSE(stored("POH1", issued[1]).get<QDate>("zaplaceno").isValid());
    EXPECT_EQ(stored("ZAV1", "FD250711").get<Decimal>("zaplkcs"), Decimal());
    ui.closeWindow();
}

/// The tax-records firm once it has stopped paying VAT.
class NonPayer : public SeededHost {
protected:
    NonPayer() : SeededHost(kTaxRecordsFirm)
    {
        fconfig.lZibAutoPokl.set(true);
        ui.menu("Nastavení|Nastavení firmy...");
        ui.check("Plátce DPH", false);
        ui.press("OK");
    }

    void newLine(std::initializer_list<std::pair<const char*, const char*>> cells) { typeLine(ui, cells); }
};

TEST_F(NonPayer, ChargesNoVatFilesNoneAndIssuesNoTaxDocument)
{
    ASSERT_FALSE(fconfig.lZibPlatceDph());
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.choose("cmbDruh", "PP");
    const QString doklad = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "21.05.2025");
    ui.enter("txtUskut", "21.05.2025");
    ui.page("Položky");
    newLine({{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "1000"}});
    EXPECT_EQ(ui.text("dph"), "0,00");
    ui.press("uloz");
    const std::optional<Record> receipt = oApp.database->rows("POKLAD").matching("doklad", doklad).first();
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->get<Decimal>("kcs"), Decimal(1000));
    EXPECT_EQ(receipt->get<Decimal>("dan22"), Decimal());
    QStringList columns;
    for (const Record& line : oApp.database->rows("UCT8R").matching("id_hlava", receipt->get<int>("id_denik")))
        columns << line.get<QString>("sloupec").trimmed() + ' ' + line.get<Decimal>("kcs").toString(2);
    EXPECT_EQ(columns, QStringList({"P01 1000.00"}));
    ui.closeWindow();

    FakePrinters printers;
    const QString number = beginIssuedInvoice(ui, "2");
    ui.enter("cena", "500");
    ui.press("uloz");
    const std::optional<Record> invoice = oApp.database->rows("POH1").matching("doklad", number).first();
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->get<Decimal>("kcs"), Decimal(1000));
    EXPECT_EQ(invoice->get<Decimal>("dan22"), Decimal());
    ui.press("tisk");
    ui.press("Tisk");
    ui.press("Konec");
    ASSERT_FALSE(printers.jobs.empty());
    const QString printed = pdfText(printers.jobs.back().pdf);
    EXPECT_THAT(printed, HasText("Faktura č. " + number));
    EXPECT_THAT(printed, testing::Not(HasText("daňový doklad")));
    ui.closeWindow();
}

TEST_F(NonPayer, TakesNoVatTypedIntoAHeader)
{
    const struct {
        const char* window;
        const char* table;
        const char* box;
        const char* field;
    } kinds[] = {
        {"Doklady|Ostatní závazky", "ZAV2", "txtDan22", "dan22"},
        {"Doklady|Interní doklady", "UCT5", "txtDan22", "dan22"},
        {"Doklady|Daň odvedená odběratelem", "DPH_ODNA", "txtCastka_dan", "castka_dan"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.table);
        ui.menu(kind.window);
        ui.press("pridejh");
        ui.enter(kind.box, "210");
        ui.answer("Firma není plátcem DPH, doklad nemůže nést DPH.");
        ui.enter(kind.box, "0");
        ui.key(Qt::Key_Tab);
        EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr);
        ui.press("vratit");
        ui.closeWindow();
    }
}

} // namespace
} // namespace zepir::sibling
