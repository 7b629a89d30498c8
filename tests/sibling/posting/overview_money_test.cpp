#include "framework/context/aplikace.h"
#include "framework/ui/base/zibfrm.h"
#include "sibling/posting/zibuct.h"
#include "support/sibling/seeded_host.h"
#include "tables/banka.h"
#include "tables/poh1.h"
#include "tables/uct8.h"
#include "tables/uct8r.h"

namespace zepir::sibling {
namespace {

/// The money journals' overview, over documents written straight into the firm.
using MoneyJournalOverview = SeededHost;

TEST_F(MoneyJournalOverview, ComparesPaymentsWithTheirMoneyJournalLines)
{
    const QDate may(2025, 5, 12);
    Transaction transaction(*oApp.database);
    for (const int id : {9801, 9802}) {
        oApp.database->append(RecordOf<UCT8>()
                                  .set(UCT8::id, id)
                                  .set(UCT8::druh, "BV")
                                  .set(UCT8::doklad, QString("B%1").arg(id))
                                  .set(UCT8::variabil, "250501")
                                  .set(UCT8::datpripad, may)
                                  .set(UCT8::kcs, Decimal(300)));
        oApp.database->append(RecordOf<UCT8R>()
                                  .set(UCT8R::id, id)
                                  .set(UCT8R::id_hlava, id)
                                  .set(UCT8R::sloupec, id == 9801 ? "P01" : "")
                                  .set(UCT8R::kcs, Decimal(300)));
        oApp.database->append(RecordOf<BANKA>()
                                  .set(BANKA::id, id)
                                  .set(BANKA::druh, "BV")
                                  .set(BANKA::doklad, QString("B%1").arg(id))
                                  .set(BANKA::variabil, "250501")
                                  .set(BANKA::zaplaceno, may)
                                  .set(BANKA::kcs, Decimal(300))
                                  .set(BANKA::id_denik, id));
    }
    transaction.commit().orThrow();

    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    PrehledPozadavek& request = engine.oprehled.request;
    request.lcPuvPodminka = inList(Expr::field("id"), {9801, 9802});
    ASSERT_TRUE(engine.prehlzauct_de("BANKA"));
    QStringList rows;
    for (const Record& row : engine.oprehled.vysledek()->rows())
        rows << row.get<QString>("ur_sloupec").trimmed() + " " + row.get<QString>("ur_md") + " " +
                    row.get<Decimal>("celkem_kcs").toString(2) + (row.get<bool>("lotaznik") ? " ?" : "") + " " +
                    row.get<QString>("cchyba").trimmed();
    EXPECT_EQ(rows, QStringList({"P01 999999 300.00 ", " 999999 300.00 ? Chybějící sloupec Peněžního deníku"}));

    // An invoice whose expected entry holds nothing yet: its only row has no money document.
    request.lcPuvPodminka = Expr::field("doklad") == "250501";
    request.lcDlgPodminka2 = Expr();
    ASSERT_TRUE(engine.prehlzauct_de("POH1"));
    const Record invoice = engine.oprehled.vysledek()->record();
    EXPECT_EQ(invoice.get<int>("ud_id"), 0);
    EXPECT_TRUE(invoice.get<bool>("ev_lljeod"));
    EXPECT_EQ(invoice.get<QString>("ev_sparevid").trimmed(), "FAK");
    EXPECT_EQ(invoice.get<QString>("ev_pv"), "P");
    EXPECT_EQ(invoice.get<QString>("cchyba").trimmed(),
              "Je prázdná záložka Peněžní deník! Doklad neexistuje v Očekávaném deníku!");
    // The period's filter drops a receivable that nothing has paid yet.
    request.lnTyp = 4;
    request.ldOd = request.ldDo = may;
    EXPECT_FALSE(engine.prehlzauct_de("POH1"));
}

TEST_F(MoneyJournalOverview, FlagsACashDocumentOnASideThatItsSeriesDoesNotNumber)
{
    // An expense stored on the receipts' series, filed in the book as the series files it, beside a receipt.
    const QDate may(2025, 5, 12);
    for (const auto& [id, side] : {std::pair{9811, "P"}, {9812, "V"}}) {
        oApp.database->append(RecordOf<UCT8>()
                                  .set(UCT8::id, id)
                                  .set(UCT8::druh, "PP")
                                  .set(UCT8::doklad, QString("P%1").arg(id))
                                  .set(UCT8::datpripad, may)
                                  .set(UCT8::kcs, Decimal(300)));
        oApp.database->append(RecordOf<UCT8R>()
                                  .set(UCT8R::id, id)
                                  .set(UCT8R::id_hlava, id)
                                  .set(UCT8R::sloupec, "P01")
                                  .set(UCT8R::kcs, Decimal(300)));
        Record receipt = oApp.database->cursor("POKLAD").blank();
        receipt.set("id", id).set("druh", "PP").set("doklad", QString("P%1").arg(id)).set("pokladna", "P1");
        receipt.set("pv", QString(side)).set("zaplaceno", may).set("kcs", Decimal(300)).set("id_denik", id);
        oApp.database->append(receipt);
    }
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    engine.oprehled.request.lcPuvPodminka = inList(Expr::field("id"), {9811, 9812});
    ASSERT_TRUE(engine.prehlzauct_de("POKLAD"));
    QStringList rows;
    for (const Record& row : engine.oprehled.vysledek()->rows())
        rows << row.get<QString>("ev_doklad").trimmed() + " " + row.get<QString>("cchyba").trimmed();
    EXPECT_EQ(rows, QStringList({"P9811 ", "P9812 Příjem/výdej dokladu neodpovídá dokladové řadě"}));
}

TEST_F(MoneyJournalOverview, AReceivableCountsOnlyTheLinesOfADocumentThatPayIt)
{
    // A set-off pays a receivable and a payable in one money document, paired by its first line's invoice;
    // a payment pays a third invoice by the wrong symbol and more than the invoice realised.
    const QDate may(2025, 5, 12);
    struct Invoice {
        const char* evidence;
        int id;
        const char* side;
        const char* symbol;
        int amount, realised;
    };
    const Invoice invoices[] = {{"POH1", 9821, "P", "250821", 1000, 1000},
                                {"ZAV1", 9822, "V", "250822", 1000, 1000},
                                {"POH1", 9823, "P", "250823", 300, 200}};
    struct Line {
        int header, invoice;
        const char* side;
        const char* symbol;
        int amount;
    };
    const Line lines[] = {
        {9831, 9821, "P", "250821", 1000}, {9831, 9822, "V", "250822", 1000}, {9832, 9823, "P", "250999", 300}};
    Transaction transaction(*oApp.database);
    for (const Invoice& each : invoices) {
        Record invoice = oApp.database->cursor(each.evidence).blank();
        invoice.set("id", each.id).set("druh", QString(each.side == QString("P") ? "FV" : "FD"));
        invoice.set("doklad", QString::number(each.id)).set("variabil", each.symbol).set("pripad", may);
        invoice.set("kcs", Decimal(each.amount)).set("id_denik", each.id);
        oApp.database->append(invoice);
        Record entry = oApp.database->cursor("UCT9").blank();
        entry.set("id", each.id).set("druh", invoice.get<QString>("druh")).set("pv", each.side);
        entry.set("id_evid", each.id).set("sparevid", "FAK").set("kcs", Decimal(each.amount));
        entry.set("real_kcs", Decimal(each.realised));
        oApp.database->append(entry);
        Record line = oApp.database->cursor("UCT9R").blank();
        line.set("id", each.id).set("id_hlava", each.id).set("sloupec", each.side == QString("P") ? "P01" : "V01");
        line.set("pv", each.side).set("id_evid", each.id).set("sparevid", "FAK");
        line.set("kcs", Decimal(each.amount)).set("real_kcs", Decimal(each.realised));
        oApp.database->append(line);
    }
    for (const int header : {9831, 9832}) {
        Record document = oApp.database->cursor("UCT8").blank();
        document.set("id", header).set("druh", "ZT").set("doklad", QString("Z%1").arg(header));
        document.set("variabil", QString("Z%1").arg(header)).set("datpripad", may).set("pv", "P");
        document.set("id_evid", header == 9831 ? 9821 : 9823).set("sparevid", "FAK").set("kcs", Decimal(1000));
        oApp.database->append(document);
    }
    int id = 9841;
    for (const Line& each : lines) {
        Record line = oApp.database->cursor("UCT8R").blank();
        line.set("id", id++).set("id_hlava", each.header).set("sloupec", each.side == QString("P") ? "P01" : "V01");
        line.set("pv", each.side).set("id_evid", each.invoice).set("sparevid", "FAK");
        line.set("variabil", each.symbol).set("kcs", Decimal(each.amount));
        oApp.database->append(line);
    }
    transaction.commit().orThrow();

    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    PrehledPozadavek& request = engine.oprehled.request;
    request.lcDlgPodminka2 = Expr();
    QStringList rows;
    for (const char* evidence : {"POH1", "ZAV1"}) {
        request.lcPuvPodminka = inList(Expr::field("id"), {9821, 9822, 9823});
        ASSERT_TRUE(engine.prehlzauct_de(evidence));
        for (const Record& row : engine.oprehled.vysledek()->rows())
            rows << row.get<QString>("ev_doklad").trimmed() + " " + row.get<Decimal>("celkem_kcs").toString(2) + " " +
                        row.get<QString>("cchyba").trimmed();
    }
    EXPECT_EQ(rows, QStringList({"9821 1000.00 ",
                                 "9823 300.00 Nesouhlasí variabilní symbol / Nesouhlasí celkem zaplaceno v "
                                 "Očekávaném deníku a celkem v Peněžním deníku",
                                 "9822 1000.00 "}));
}

} // namespace
} // namespace zepir::sibling
