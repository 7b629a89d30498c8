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

} // namespace
} // namespace zepir::sibling
