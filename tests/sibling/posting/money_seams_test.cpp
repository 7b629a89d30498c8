#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/documents/line_amounts.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct1.h"
#include "tables/uct2r.h"

#include <QMessageBox>

namespace zepir::sibling {
namespace {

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

    /// Each account's totals hold what the journal's lines post to it, on each side; every account posted to has
    /// totals.
    static void expectTotalsEqualTheJournal()
    {
        std::map<QString, std::pair<Decimal, Decimal>> journal, totals;
        for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>()) {
            journal[line[UCT2R::md].trimmed()].first += line[UCT2R::kcs];
            journal[line[UCT2R::d].trimmed()].second += line[UCT2R::kcs];
        }
        journal.erase(QString());
        for (const RecordOf<UCT1>& row : oApp.database->rows<UCT1>()) {
            auto& [debit, credit] = totals[row[UCT1::ucet].trimmed()];
            debit += row[UCT1::mdote] + row[UCT1::mdkon] + row[UCT1::mdzav];
            credit += row[UCT1::dote] + row[UCT1::dkon] + row[UCT1::dzav];
        }
        for (const auto& [account, sides] : journal) {
            const auto found = totals.find(account);
            ASSERT_NE(found, totals.end()) << account.toStdString() << " has no totals";
            EXPECT_EQ(found->second.first, sides.first) << account.toStdString() << " debit";
            EXPECT_EQ(found->second.second, sides.second) << account.toStdString() << " credit";
        }
    }

    /// Each desk holds its documents, in crowns and in its own currency; each bank account what its statements move.
    static void expectBalancesEqualTheDocuments()
    {
        for (const Record& desk : oApp.database->rows("POKLADNY")) {
            Decimal in, out, inOwn, outOwn;
            for (const char* table : {"POKLAD", "POKLAD_Z"}) {
                for (const Record& document :
                     oApp.database->rows(table).matching("pokladna", desk.get<QString>("pokladna"))) {
                    const bool income = document.get<QString>("pv").trimmed() == "P";
                    (income ? in : out) += document.get<Decimal>("kcs");
                    (income ? inOwn : outOwn) += document.get<Decimal>(QString(table) == "POKLAD_Z" ? "castka" : "kcs");
                }
            }
            const QString code = desk.get<QString>("pokladna").trimmed();
            EXPECT_EQ(desk.get<Decimal>("stav"), desk.get<Decimal>("pocstav") + in - out) << code.toStdString();
            EXPECT_EQ(desk.get<Decimal>("stavc"), desk.get<Decimal>("pocstavc") + inOwn - outOwn) << code.toStdString();
        }
        for (const Record& account : oApp.database->rows("BANUCTY")) {
            Decimal in, out;
            for (const Record& statement :
                 oApp.database->rows("BANKA").matching("banucet", account.get<QString>("banucet"))) {
                const BankMoves moves =
                    bankMoves(*oApp.database, statement,
                              oApp.database->rows("BANKAR").matching("id_hlava", statement.value("id")));
                in += moves.in;
                out += moves.out;
            }
            EXPECT_EQ(account.get<Decimal>("stav"), account.get<Decimal>("pocstav") + in - out)
                << account.get<QString>("banucet").trimmed().toStdString();
        }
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

    // An account added to the chart has its totals once something posts to it.
    ui.menu("Firma|Účtový rozvrh");
    ui.press("pridejh");
    ui.enter("ucet", "501000");
    ui.enter("nazev", "Spotřeba materiálu");
    ui.press("uloz");
    ui.closeWindow();
    ui.menu("Doklady|Interní doklady");
    ui.press("pridejh");
    ui.choose("cmbDruh", "IN");
    const QString internal = ui.text("txtDoklad").trimmed();
    ui.enter("txtUskut", "12.05.2025");
    ui.page("Položky");
    newLine({{"text", "Spotřeba"}, {"md", "501000"}, {"d", "132000"}, {"kcs", "300"}});
    ui.press("uloz");
    ASSERT_TRUE(postedDocument("UCT5", internal));
    EXPECT_EQ(fieldOf("UCT1", "ucet", "501000", "md05"), Decimal(300));
    ui.closeWindow();
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

TEST_F(MoneySeams, ADeletedCashOrBankDocumentLeavesItsDeskOrAccount)
{
    const Decimal desk = fieldOf("POKLADNY", "pokladna", "P1", "stav");
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.choose("cmbDruh", "PP");
    const QString receipt = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "12.05.2025");
    ui.enter("txtUskut", "12.05.2025");
    ui.page("Položky");
    newLine({{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "1000"}});
    ui.press("uloz");
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P1", "stav"), desk + Decimal(1210));
    ui.choose("zibgrd1", receipt);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", receipt).exists());
    EXPECT_EQ(fieldOf("POKLADNY", "pokladna", "P1", "stav"), desk);
    ui.closeWindow();

    const Decimal account = fieldOf("BANUCTY", "banucet", "B1", "stav");
    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.choose("cmbDruh", "BV");
    const QString statement = ui.text("txtDoklad").trimmed();
    ui.enter("txtBanucet", "B1");
    ui.enter("txtZaplaceno", "13.05.2025");
    ui.page("Položky");
    newLine({{"variabil", nullptr},
             {"", nullptr},
             {"", nullptr},
             {"text", "Vklad"},
             {"md", "221000"},
             {"d", "311000"},
             {"kcs", "560"}});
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

} // namespace
} // namespace zepir::sibling
