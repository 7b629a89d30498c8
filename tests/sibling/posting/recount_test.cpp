#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "sibling/posting/books.h"
#include "sibling/posting/typed_documents.h"
#include "sibling/transfer/agenda_hooks.h"
#include "support/base/accidents.h"
#include "support/base/temp_folder.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seeded_host.h"
#include "tables/banka.h"
#include "tables/bankar.h"
#include "tables/banucty.h"
#include "tables/kurzyr.h"
#include "tables/uct10.h"

#include <QFile>
#include <QFileInfo>

#include <thread>

namespace zepir::sibling {
namespace {

/// A field of the row of an account or column, as it is stored; -1 when there is no row.
Decimal stored(const char* table, const char* key, const char* code, const char* field)
{
    const std::optional<Record> row = oApp.database->rows(table).matching(key, code).first();
    return row ? row->get<Decimal>(field) : Decimal(-1);
}

/// Writes a field of the row of an account, column, desk or account, as a crash or an older version leaves it.
void spoil(const char* table, const char* key, const char* code, const char* field, const Decimal& value)
{
    std::optional<Record> row = oApp.database->rows(table).matching(key, code).first();
    ASSERT_TRUE(row) << code;
    row->set(field, value);
    oApp.database->update(*row);
}

void dropRow(const char* table, const char* key, const char* code)
{
    ASSERT_TRUE(oApp.database->rows(table).matching(key, code).exists()) << code;
    oApp.database->rows(table).matching(key, code).remove();
}

/// The double-entry firm with its sample posted, as a bookkeeper finds it after a crash or an older version.
class Recounts : public SeededHost {
protected:
    Recounts() : SeededHost(kDoubleEntryFirm, SeedPosting::Posted) {}
};

TEST_F(Recounts, TheAccountsFileIsCountedAgainFromTheJournalByItsMenu)
{
    ASSERT_GT(oApp.database->rows("UCT2R").count(), 10);
    ASSERT_NE(stored("UCT1", "ucet", "311000", "mdkon"), Decimal());
    // An opening balance typed by the user is no part of the journal's.
    spoil("UCT1", "ucet", "211000", "mdpoc", Decimal(500));
    spoil("UCT1", "ucet", "311000", "md05", Decimal(99999));
    spoil("UCT1", "ucet", "311000", "zustatek", Decimal(1));
    spoil("UCT1", "ucet", "343021", "dkon", Decimal(-7));
    dropRow("UCT1", "ucet", "604000");
    // A centre with a row of its own takes its lines; the account's row without a centre the rest.
    std::optional<Record> centred = oApp.database->rows("UCT2R").matching("d", "604000").first();
    ASSERT_TRUE(centred);
    centred->set("stred", "S1");
    oApp.database->update(*centred);
    const QString period =
        oApp.database->rows("UCT2").matching("id", centred->value("id_hlava")).first()->get<QString>("obdobi");
    ASSERT_EQ(period.size(), 2);
    oApp.database->append(
        Record(oApp.database->cursor("UCT1").definition()).set("id", 99002).set("ucet", "604000").set("stred", "S1"));
    // An account of the chart that an older version left without a row.
    oApp.database->append(Record(oApp.database->cursor("UCTOSN").definition())
                              .set("id", 99001)
                              .set("ucet", "501000")
                              .set("nazev", "Spotřeba materiálu"));

    ui.menu("Doklady|Přepočet souboru účtů...");
    ui.answer("Přejete si sečíst soubor účtů znovu z účetního deníku?", "Ano");
    ui.answer("Soubor účtů je sečten znovu z účetního deníku.");

    expectAccountsFileFollowsTheJournal();
    EXPECT_EQ(stored("UCT1", "ucet", "211000", "mdpoc"), Decimal(500));
    std::map<QString, Decimal> byCentre;
    for (const Record& row : oApp.database->rows("UCT1").matching("ucet", "604000"))
        byCentre[row.get<QString>("stred").trimmed()] += row.get<Decimal>("d" + period);
    EXPECT_EQ(byCentre.size(), 2u);
    EXPECT_EQ(byCentre["S1"], centred->get<Decimal>("kcs"));
    EXPECT_TRUE(byCentre.contains(QString()));
    EXPECT_EQ(stored("UCT1", "ucet", "501000", "zustatek"), Decimal());
    // Counted again over a sound file, nothing moves.
    const std::vector<Record> before = oApp.database->rows("UCT1").toList();
    ui.menu("Doklady|Přepočet souboru účtů...");
    ui.answer("Přejete si sečíst soubor účtů", "Ano");
    ui.answer("Soubor účtů je sečten znovu");
    const std::vector<Record> after = oApp.database->rows("UCT1").toList();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t at = 0; at < after.size(); ++at)
        EXPECT_EQ(after[at].get<Decimal>("zustatek"), before[at].get<Decimal>("zustatek"));
}

TEST_F(Recounts, DesksAndBankAccountsAreCountedAgainFromTheirDocumentsInTheirCurrency)
{
    // The euros' desk holds documents of its own currency, so that its balance in euros is counted too.
    ASSERT_TRUE(oApp.database->rows("POKLAD_Z").matching("pokladna", "P2").exists());
    ASSERT_TRUE(oApp.database->rows("BANKA").matching("banucet", "B1").exists());
    spoil("POKLADNY", "pokladna", "P1", "stav", Decimal(123456));
    spoil("POKLADNY", "pokladna", "P1", "prijem", Decimal());
    spoil("POKLADNY", "pokladna", "P2", "stavc", Decimal(-1));
    spoil("POKLADNY", "pokladna", "P2", "vydejc", Decimal(888));
    spoil("BANUCTY", "banucet", "B1", "stav", Decimal());
    spoil("BANUCTY", "banucet", "B1", "vydej", Decimal(5));

    ui.menu("Firma|Přepočet pokladen a bankovních účtů...");
    ui.answer("Přejete si spočítat stavy pokladen a bankovních účtů znovu z jejich dokladů?", "Ano");
    ui.answer("Stavy pokladen a bankovních účtů jsou spočítány znovu z jejich dokladů.");

    expectBalancesEqualTheDocuments();
    EXPECT_NE(stored("POKLADNY", "pokladna", "P2", "stavc"), stored("POKLADNY", "pokladna", "P2", "stav"));
    EXPECT_NE(stored("POKLADNY", "pokladna", "P1", "prijem"), Decimal());
}

/// Documents of last year in euros, typed and posted through their windows, and marked old into their archives.
class ArchivedDocuments : public SeededHost {
protected:
    ArchivedDocuments()
    {
        fconfig.lZibAutoPokl.set(true);
        fconfig.lZibAutoBan.set(true);
        // The euro's rate of last December, and an account in euros beside the sample's.
        const std::optional<Record> euro = oApp.database->rows("KURZY").matching("mena", "EUR").first();
        oApp.database->append(RecordOf<KURZYR>()
                                  .set(KURZYR::id_hlava, euro->get<int>("id"))
                                  .set(KURZYR::datum, QDate(2024, 12, 2))
                                  .set(KURZYR::kurz, "25.35"_d));
        oApp.database->append(RecordOf<BANUCTY>()
                                  .set(BANUCTY::banucet, "B2")
                                  .set(BANUCTY::nazev, "Účet v eurech")
                                  .set(BANUCTY::uct, "221000")
                                  .set(BANUCTY::mena, "EUR")
                                  .set(BANUCTY::druh, "BV"));
    }

    /// A statement of last December in the open window: 40 EUR, or 1 014 Kč, into the account B2. Its number.
    QString typeStatementInEuros()
    {
        const QString statement = startStatement(ui, "B2", "17.12.2024");
        ui.enter("txtMena", "EUR");
        ui.enter("txtKcszahr", "40");
        ui.page("Položky");
        typeStatementLine(ui, "Platba v eurech", "221000", "604000", "1014");
        ui.press("uloz");
        ui.answer("leží mimo účetní rok firmy", "Ano");
        return statement;
    }

    /// Ctrl+F8 on the document, ticked old, confirmed and written.
    void markOld(const QString& number)
    {
        ui.choose("zibgrd1", number);
        ui.key(Qt::Key_F8, Qt::ControlModifier);
        ASSERT_EQ(ui.title(), "Speciální operace");
        ui.check("Zibchkstary");
        ui.press("OK");
        ui.waitUntil([&] { return ui.title() != "Speciální operace"; });
    }

    /// The balances of the desk P2 and the account B2, in crowns and in euros.
    static std::vector<Decimal> balances()
    {
        return {stored("POKLADNY", "pokladna", "P2", "stav"), stored("POKLADNY", "pokladna", "P2", "stavc"),
                stored("BANUCTY", "banucet", "B2", "stav"), stored("BANUCTY", "banucet", "B2", "stavzahr")};
    }

    /// The archived document's posting, as the journal's archive holds it, is its amount on both sides.
    static void expectArchivedPostingOf(const Record& document)
    {
        const int posting = document.get<int>("id_denik");
        ASSERT_NE(posting, 0);
        EXPECT_FALSE(oApp.database->rows("UCT2").matching("id", posting).exists());
        EXPECT_TRUE(oApp.database->rows("UCT2C").matching("id", posting).exists());
        Decimal debits, credits;
        for (const Record& line : oApp.database->rows("UCT2RC").matching("id_hlava", posting)) {
            if (!line.get<QString>("md").trimmed().isEmpty())
                debits += line.get<Decimal>("kcs");
            if (!line.get<QString>("d").trimmed().isEmpty())
                credits += line.get<Decimal>("kcs");
        }
        EXPECT_EQ(debits, document.get<Decimal>("kcs"));
        EXPECT_EQ(credits, document.get<Decimal>("kcs"));
        EXPECT_FALSE(oApp.database->rows("UCT2R").matching("id_hlava", posting).exists());
    }
};

TEST_F(ArchivedDocuments, KeepTheirForeignAmountAndRateAndStayInTheirDesksBalanceThroughARecount)
{
    const std::vector<Decimal> opening = balances();
    ui.menu("Doklady|Pokladní doklady v cizí měně");
    ui.press("pridejh");
    ui.choose("cmbDruh", "PE");
    const QString receipt = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "16.12.2024");
    ui.enter("txtUskut", "16.12.2024");
    EXPECT_EQ(ui.text("txtKurz"), "25,3500");
    ui.enter("txtText", "Prodej za eura");
    ui.page("Položky");
    typeLine(ui, {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "100"}});
    ui.press("uloz");
    ui.answer("leží mimo účetní rok firmy", "Ano");
    const Record live = *oApp.database->rows("POKLAD_Z").matching("doklad", receipt).first();
    ASSERT_EQ(live.get<Decimal>("castka"), Decimal(121));
    ASSERT_EQ(live.get<Decimal>("kcs"), "3067.35"_d);
    ui.closeWindow();

    ui.menu("Doklady|Bankovní výpisy");
    const QString statement = typeStatementInEuros();
    const Record deposit = *oApp.database->rows("BANKA").matching("doklad", statement).first();
    ASSERT_EQ(deposit.get<Decimal>("kurz"), "25.35"_d);
    const std::vector<Decimal> before = balances();
    EXPECT_EQ(before, (std::vector<Decimal>{opening[0] + "3067.35"_d, opening[1] + Decimal(121),
                                            opening[2] + Decimal(1014), opening[3] + Decimal(40)}));
    expectBalancesEqualTheDocuments();

    markOld(statement);
    ui.closeWindow();
    ui.menu("Doklady|Pokladní doklady v cizí měně");
    markOld(receipt);
    ui.closeWindow();

    // Every field of each goes with it, and its money stays where it was.
    for (const auto& [table, archive, document] :
         {std::tuple{"POKLAD_Z", "POKLADZC", live}, std::tuple{"BANKA", "BANKAC", deposit}}) {
        SCOPED_TRACE(archive);
        EXPECT_FALSE(oApp.database->rows(table).matching("id", document.value("id")).exists());
        const std::optional<Record> archived =
            oApp.database->rows(archive).matching("id", document.value("id")).first();
        ASSERT_TRUE(archived);
        for (const FieldDef& field : document.definition().fields) {
            // The mark and its writing are the move's own.
            if (!QStringList{"stara", "opravil", "datopr", "datvyst"}.contains(field.name))
                EXPECT_EQ(archived->value(field.name), document.value(field.name)) << field.name.toStdString();
        }
        EXPECT_TRUE(archived->get<bool>("stara"));
        expectArchivedPostingOf(*archived);
    }
    EXPECT_EQ(balances(), before);
    expectBalancesEqualTheDocuments();

    // The archive's window shows the amount in euros.
    ui.menu("Doklady|Archivy|Pokladní doklady v cizí měně");
    ui.choose("zibgrd1", receipt);
    EXPECT_EQ(ui.text("txtCastka"), "121,00");
    ui.page("Doklad");
    ui.picture("PokladZC");
    EXPECT_EQ(ui.text("txtKurz"), "25,3500");
    ui.closeWindow();

    spoil("POKLADNY", "pokladna", "P2", "stavc", Decimal());
    spoil("BANUCTY", "banucet", "B2", "stav", Decimal());
    ui.menu("Firma|Přepočet pokladen a bankovních účtů...");
    ui.answer("Přejete si spočítat stavy pokladen a bankovních účtů znovu z jejich dokladů?", "Ano");
    ui.answer("Stavy pokladen a bankovních účtů jsou spočítány znovu z jejich dokladů.");
    EXPECT_EQ(balances(), before);
    expectBalancesEqualTheDocuments();
}

TEST_F(ArchivedDocuments, EditedOrDeletedInTheirArchivesKeepTheirDesksBalanceAsTheRecountCountsIt)
{
    // Last December's receipt in crowns, one in euros and a statement in euros, each marked old into its archive.
    struct Kept {
        const char* window;
        const char* archive;
        const char* table;
        QString number;
    };
    std::vector<Kept> documents = {
        {"Doklady|Pokladní doklady", "Doklady|Archivy|Pokladní doklady", "POKLADC", {}},
        {"Doklady|Pokladní doklady v cizí měně", "Doklady|Archivy|Pokladní doklady v cizí měně", "POKLADZC", {}},
        {"Doklady|Bankovní výpisy", "Doklady|Archivy|Bankovní výpisy", "BANKAC", {}}};
    for (Kept& document : documents) {
        ui.menu(document.window);
        if (QString(document.table) == "BANKAC") {
            document.number = typeStatementInEuros();
        } else {
            ui.press("pridejh");
            ui.choose("cmbDruh", QString(document.table) == "POKLADC" ? "PP" : "PE");
            document.number = ui.text("txtDoklad").trimmed();
            ui.enter("txtZaplaceno", "16.12.2024");
            ui.enter("txtUskut", "16.12.2024");
            ui.page("Položky");
            typeLine(ui, {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "100"}});
            ui.press("uloz");
            ui.answer("leží mimo účetní rok firmy", "Ano");
        }
        markOld(document.number);
        ui.closeWindow();
        ASSERT_TRUE(oApp.database->rows(document.table).matching("doklad", document.number).exists());
    }
    expectBalancesEqualTheDocuments();
    const std::vector<Decimal> before = balances();
    const Value statement = oApp.database->rows("BANKAC").matching("doklad", documents[2].number).first()->value("id");
    ASSERT_TRUE(oApp.database->rows("BANKAR").matching("id_hlava", statement).exists());

    // The receipt in crowns, raised in its archive above what its lines left among the live ones hold, would post
    // them all the same: the save is refused, and its desk stays.
    const Decimal desk = stored("POKLADNY", "pokladna", "P1", "stav");
    ui.menu(documents[0].archive);
    ui.choose("zibgrd1", documents[0].number);
    ui.page("Doklad");
    ui.press("zmena");
    ui.enter("txtKcs", "150");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    ui.answer("Zvolený druh dokladu se nachází v aktuální Dokladové řadě.", "Ano");
    EXPECT_EQ(ui.text("txtBug"),
              "Doklad nebyl uložen. Částka za doklad v evidenci je 150,0000 Kč Částka za účetní doklad je 121,0000 Kč");
    ui.closeWindow();
    ui.press("vratit");
    EXPECT_EQ(oApp.database->rows("POKLADC").matching("doklad", documents[0].number).first()->get<Decimal>("kcs"),
              Decimal(121));
    EXPECT_EQ(stored("POKLADNY", "pokladna", "P1", "stav"), desk);
    ui.picture("PokladC");
    expectBalancesEqualTheDocuments();
    ui.closeWindow();

    // Each deleted from its archive takes its money off its desk or account, in crowns and in its currency.
    for (const Kept& document : documents) {
        SCOPED_TRACE(document.table);
        ui.menu(document.archive);
        ui.choose("zibgrd1", document.number);
        ui.press("vymazh");
        ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
        EXPECT_FALSE(oApp.database->rows(document.table).matching("doklad", document.number).exists());
        expectBalancesEqualTheDocuments();
        ui.closeWindow();
    }
    EXPECT_EQ(balances(), (std::vector<Decimal>{before[0] - "3067.35"_d, before[1] - Decimal(121),
                                                before[2] - Decimal(1014), before[3] - Decimal(40)}));
    // The statement's lines, left among the live ones by the move, went with it.
    EXPECT_FALSE(oApp.database->rows("BANKAR").matching("id_hlava", statement).exists());

    // A recount finds the balances as the windows left them.
    const auto all = [] {
        std::vector<Decimal> balances;
        for (const Record& desk : oApp.database->rows("POKLADNY"))
            balances.insert(balances.end(), {desk.get<Decimal>("stav"), desk.get<Decimal>("stavc")});
        for (const Record& account : oApp.database->rows("BANUCTY"))
            balances.insert(balances.end(), {account.get<Decimal>("stav"), account.get<Decimal>("stavzahr")});
        return balances;
    };
    const std::vector<Decimal> kept = all();
    ui.menu("Firma|Přepočet pokladen a bankovních účtů...");
    ui.answer("Přejete si spočítat stavy pokladen a bankovních účtů znovu z jejich dokladů?", "Ano");
    ui.answer("Stavy pokladen a bankovních účtů jsou spočítány znovu z jejich dokladů.");
    EXPECT_EQ(all(), kept);
}

/// The tax-records firm, whose totals are the columns of its money journals.
class ColumnRecounts : public SeededHost {
protected:
    ColumnRecounts() : SeededHost(kTaxRecordsFirm)
    {
        // Its statements are written straight into the tables, paying what no save marked paid.
        checkBooks = false;
    }

    /// A statement V2505 of May, stored unposted, whose one line pays 300 of the issued invoice 250501.
    static void appendStatementPaying(int invoice)
    {
        oApp.database->append(RecordOf<BANKA>()
                                  .set(BANKA::id, 2850)
                                  .set(BANKA::doklad, "V2505")
                                  .set(BANKA::druh, "BV")
                                  .set(BANKA::pv, "P")
                                  .set(BANKA::kcs, Decimal(300))
                                  .set(BANKA::zaplaceno, QDate(2025, 5, 20)));
        oApp.database->append(RecordOf<BANKAR>()
                                  .set(BANKAR::id, 2851)
                                  .set(BANKAR::id_hlava, 2850)
                                  .set(BANKAR::kcs, Decimal(300))
                                  .set(BANKAR::variabil, "250501")
                                  .set(BANKAR::sparovano, true)
                                  .set(BANKAR::id_evid, invoice)
                                  .set(BANKAR::sparevid, "FAK"));
    }
};

TEST_F(ColumnRecounts, APostingIntoAColumnWithoutItsRowMakesItFromTheJournalAndTheMenuCountsAllAgain)
{
    fconfig.lZibAutoFakVyd.set(true);
    fconfig.lZibAutoBan.set(true);
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.press("uloz");
    ui.closeWindow();
    const int invoice = oApp.database->rows("POH1").matching("doklad", "250501").first()->get<int>("id");
    ASSERT_EQ(stored("UCT10", "sloupec", "P01", "zusocek"), Decimal(1000));
    // The base's and the VAT's columns lost their rows.
    dropRow("UCT10", "sloupec", "P01");
    dropRow("UCT10", "sloupec", "P90");

    // A statement of May pays 300 of the invoice.
    appendStatementPaying(invoice);
    ui.menu("Doklady|Bankovní výpisy");
    ui.choose("zibgrd1", "V2505");
    ui.press("zmena");
    ui.press("uloz");
    // The rows are made with what the journals held and the payment moved: the VAT paid first, the rest of the base.
    EXPECT_EQ(stored("UCT10", "sloupec", "P01", "sl05"), Decimal(90));
    EXPECT_EQ(stored("UCT10", "sloupec", "P01", "zusocek"), Decimal(910));
    EXPECT_EQ(stored("UCT10", "sloupec", "P90", "sl05"), Decimal(210));
    EXPECT_EQ(stored("UCT10", "sloupec", "P90", "zusocek"), Decimal());
    expectColumnsFollowTheJournal();

    // Without its row again, the column of the base is made anew when the statement is posted again: its old
    // money document leaves what it brought, the new one brings it.
    dropRow("UCT10", "sloupec", "P01");
    ui.press("zmena");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    EXPECT_EQ(stored("UCT10", "sloupec", "P01", "sl05"), Decimal(90));
    EXPECT_EQ(stored("UCT10", "sloupec", "P01", "zusocek"), Decimal(910));
    expectColumnsFollowTheJournal();
    ui.closeWindow();

    // Damaged by hand, the overview is counted again from its menu.
    spoil("UCT10", "sloupec", "P01", "sl05", Decimal(1));
    spoil("UCT10", "sloupec", "P90", "zusocek", Decimal(77));
    spoil("UCT10", "sloupec", "P90", "zustatek", Decimal(-3));
    dropRow("UCT10", "sloupec", "V01");
    ui.menu("Doklady|Přepočet přehledu příjmů a výdajů...");
    ui.answer("Přejete si sečíst přehled příjmů a výdajů znovu z peněžního deníku?", "Ano");
    ui.answer("Přehled příjmů a výdajů je sečten znovu z peněžního deníku.");
    expectColumnsFollowTheJournal();
    EXPECT_EQ(stored("UCT10", "sloupec", "P01", "sl05"), Decimal(90));
    EXPECT_EQ(stored("UCT10", "sloupec", "V01", "zustatek"), Decimal());
}

TEST_F(ColumnRecounts, AnImportTakesADocumentsOwnMoneyEntryAndLeavesThoseOfThePaymentsThatPaidIt)
{
    fconfig.lZibAutoFakVyd.set(true);
    fconfig.lZibAutoBan.set(true);
    const std::optional<AgendaHandOver> statements = handOverOf(*oApp.database, "BANKA");
    const std::optional<AgendaHandOver> invoices = handOverOf(*oApp.database, "POH1");
    ASSERT_TRUE(statements && invoices);
    TempFolder withoutTheStatement, theInvoices;
    ASSERT_TRUE(exportTables(*oApp.database, statements->tables, withoutTheStatement.path()));
    const auto importInto = [&](const char* window, const AgendaHandOver& handOver, const TempFolder& folder,
                                int bits) {
        firconfig.nZibPrihrej[handOver.code].set(bits);
        ui.menu(window);
        AgendaTransfer* transfer = agendaTransferOf(ui.window());
        EXPECT_TRUE(transfer && transfer->import(0, folder.path(), true, true));
        ui.closeWindow();
    };

    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.press("uloz");
    ui.closeWindow();
    ASSERT_TRUE(exportTables(*oApp.database, invoices->tables, theInvoices.path()));
    const int invoice = oApp.database->rows("POH1").matching("doklad", "250501").first()->get<int>("id");
    appendStatementPaying(invoice);
    ui.menu("Doklady|Bankovní výpisy");
    ui.choose("zibgrd1", "V2505");
    ui.press("zmena");
    ui.press("uloz");
    ui.closeWindow();
    const int payment = oApp.database->rows("BANKA").matching("doklad", "V2505").first()->get<int>("id_denik");
    ASSERT_GT(payment, 0);
    ASSERT_TRUE(oApp.database->rows("UCT8R").matching("id_hlava", payment).exists());

    // The invoices replaced by those of the folder: the statement that paid one keeps its money document, and pays
    // the replacement.
    importInto("Doklady|Vydané faktury", *invoices, theInvoices, 0);
    EXPECT_TRUE(oApp.database->rows("UCT8").matching("id", payment).exists());
    EXPECT_TRUE(oApp.database->rows("UCT8R").matching("id_hlava", payment).exists());
    const Record replacement = *oApp.database->rows("POH1").matching("doklad", "250501").first();
    EXPECT_NE(replacement.get<int>("id"), invoice);
    EXPECT_EQ(oApp.database->rows("BANKAR").matching("id", 2851).first()->get<int>("id_evid"),
              replacement.get<int>("id"));
    EXPECT_EQ(replacement.get<Decimal>("zaplkcs"), Decimal(300));
    expectColumnsFollowTheJournal();

    // Everything replaced by a folder without the statement: it goes with its own money document and its lines.
    importInto("Doklady|Bankovní výpisy", *statements, withoutTheStatement, 1);
    EXPECT_FALSE(oApp.database->rows("BANKA").matching("doklad", "V2505").exists());
    EXPECT_FALSE(oApp.database->rows("UCT8").matching("id", payment).exists());
    EXPECT_FALSE(oApp.database->rows("UCT8R").matching("id_hlava", payment).exists());
    expectColumnsFollowTheJournal();
}

/// The file by which the test lets the other station give its rows back.
QString releaseFlag(const QString& folder)
{
    return folder + "/release";
}

TEST(DocumentStations, ARecountIsRefusedWholeWhileAnotherStationHoldsATotalsRowOrADesk)
{
    FakeDesktop desktop;
    const QString folder = Program::dataSourceOf(sibling::app());
    createSiblingSource(folder, SeedPosting::Posted);
    ASSERT_TRUE(datzdroj().regdatovyzdroj(folder));
    ChildProcess other([&](const auto& signal) {
        Program host{sibling::hostProduct};
        host.launch();
        host.firstLogin();
        // The other station holds the row of an account and a desk, as an edit of their window does.
        Cursor totals = oApp.database->cursor("UCT1");
        Cursor desks = oApp.database->cursor("POKLADNY");
        const std::optional<Record> account = totals.allRows().matching("ucet", "311000").first();
        const std::optional<Record> desk = desks.allRows().matching("pokladna", "P1").first();
        if (!account || !desk || !totals.lockRow(account->recno()) || !desks.lockRow(desk->recno()))
            throw std::runtime_error("The other station could not take its rows.");
        signal();
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!QFileInfo::exists(releaseFlag(folder)) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        totals.unlockAll();
        desks.unlockAll();
        host.leavePractice();
        host.quit();
    });
    ASSERT_TRUE(other.waitForSignal());
    Program host{sibling::hostProduct};
    host.launch();
    host.ui.press("O K");
    host.logIn();
    Driver& ui = host.ui;
    spoil("UCT1", "ucet", "604000", "d05", Decimal(4242));
    spoil("POKLADNY", "pokladna", "P2", "stav", Decimal(4242));

    // Refused as a whole: no row is counted again, that of another account or desk neither.
    ui.menu("Doklady|Přepočet souboru účtů...");
    ui.answer("Přejete si sečíst soubor účtů", "Ano");
    ui.answer(
        "Účet 311000 je blokován jinou stanicí. Přepočet nebyl proveden, nic se nezměnilo; zopakujte jej později.");
    EXPECT_EQ(stored("UCT1", "ucet", "604000", "d05"), Decimal(4242));
    ui.menu("Firma|Přepočet pokladen a bankovních účtů...");
    ui.answer("Přejete si spočítat stavy pokladen", "Ano");
    ui.answer(
        "Pokladna P1 je blokována jinou stanicí. Přepočet nebyl proveden, nic se nezměnilo; zopakujte jej později.");
    EXPECT_EQ(stored("POKLADNY", "pokladna", "P2", "stav"), Decimal(4242));

    // Once the other station has given them back, both run whole.
    {
        QFile flag(releaseFlag(folder));
        ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(other.waitForEnd());
    ui.menu("Doklady|Přepočet souboru účtů...");
    ui.answer("Přejete si sečíst soubor účtů", "Ano");
    ui.answer("Soubor účtů je sečten znovu");
    expectAccountsFileFollowsTheJournal();
    ui.menu("Firma|Přepočet pokladen a bankovních účtů...");
    ui.answer("Přejete si spočítat stavy pokladen", "Ano");
    ui.answer("Stavy pokladen a bankovních účtů jsou spočítány znovu");
    expectBalancesEqualTheDocuments();
    host.leavePractice();
    host.quit();
}

} // namespace
} // namespace zepir::sibling
