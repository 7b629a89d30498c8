#include "fixture.h"
#include "sibling/core/settings.h"
#include "sibling/reports/invoice_print.h"
#include "support/print/report_text.h"
#include "support/sibling/seed_documents.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"

#include <QScopeGuard>

namespace zepir::sibling {
namespace {

using testing::Not;

/// The captions of an invoice's rows in one prepared table, in the order that the report prints them.
QStringList captions(const std::vector<Cursor>& tables, const QString& alias, int invoice = 1)
{
    QStringList texts;
    for (const Cursor& table : tables) {
        if (table.alias() != alias)
            continue;
        for (const Record& row : table.rows().matching("id_hlava", invoice).orderedBy("id"))
            texts << row.get<QString>("nadpis").trimmed();
    }
    return texts;
}

const Cursor& tableOf(const std::vector<Cursor>& tables, const QString& alias)
{
    const auto found = std::ranges::find_if(tables, [&](const Cursor& table) { return table.alias() == alias; });
    if (found == tables.end())
        throw Failure(0, alias + " was not prepared");
    return *found;
}

Record printed(const std::vector<Cursor>& tables, int invoice = 1)
{
    return *tableOf(tables, "lcSouTab99").rows().matching("id_hlava", invoice).first();
}

/// Invoices and lines in memory, handed over as the open "Fak" and "Radky".
class Invoices : public HostFirm {
protected:
    Invoices()
    {
        headers.setAlias("Fak");
        lines.setAlias("Radky");
    }

    RecordOf<POH1> invoice(int id = 1)
    {
        return RecordOf<POH1>()
            .set(POH1::id, id)
            .set(POH1::doklad, QString::number(250100 + id))
            .set(POH1::mena, "CZK");
    }
    void addLine(int invoice, const QString& rate, const QString& material = "ZBOZI", Decimal pocet = 1,
                 const QString& unit = "ks")
    {
        lines.append(RecordOf<POH1R>()
                         .set(POH1R::id, ++lastLine_)
                         .set(POH1R::id_hlava, invoice)
                         .set(POH1R::material, material)
                         .set(POH1R::nazev, material)
                         .set(POH1R::dan, rate)
                         .set(POH1R::pocet, pocet)
                         .set(POH1R::mer_jed, unit)
                         .set(POH1R::cena, 100)
                         .set(POH1R::kcs, pocet * 100));
    }
    std::vector<Cursor> prepare(const QString& headerTable = "POH1")
    {
        return PripravTiskFa(headerTable, "POH1R", {}, {&headers, &lines});
    }

    CursorOf<POH1> headers = CursorOf<POH1>::temporary();
    CursorOf<POH1R> lines = CursorOf<POH1R>::temporary();

private:
    int lastLine_ = 0;
};

TEST_F(HostFirm, FakturaOfOneRatePrintsItsBaseAndNoTotalWithoutVat)
{
    const QString single = reportText({.report = "Faktura", .condition = POH1::id == 501});
    EXPECT_THAT(single, HasText("Faktura - daňový doklad č. 250001"));
    EXPECT_THAT(single, HasText("Součet položek v 21.0% (základ DPH) 1 000,00 CZK"));
    EXPECT_THAT(single, HasText("Daň z přidané hodnoty 21.0% 210,00 CZK"));
    EXPECT_THAT(single, HasText("K úhradě 1 210,00 CZK"));
    EXPECT_THAT(single, HasText("Rukavice nitrilové, 100 ks"));
    EXPECT_THAT(single, Not(HasText("Celkem bez DPH")));
    EXPECT_THAT(single, Not(HasText("250002")));
    EXPECT_THAT(single, Not(HasText("Dodací listy")));
}

TEST_F(HostFirm, TheInvoiceOfALockedReturnPrintsWhatItsLinesComeTo)
{
    // Two thermometers at 500: its header is summed from its line as a save sums it.
    const QString text = reportText({.report = "Faktura", .condition = POH1::doklad == QString(kLockedInvoice)});
    EXPECT_THAT(text, HasText("Součet položek v 21.0% (základ DPH) 1 000,00 CZK"));
    EXPECT_THAT(text, HasText("K úhradě 1 210,00 CZK"));
}

TEST_F(HostFirm, FakturaOfTwoRatesPrintsTheTotalWithoutVat)
{
    const QString two = reportText({.report = "Faktura", .condition = POH1::id == 502});
    EXPECT_THAT(two, HasText("Součet položek v 12.0% (základ DPH) 597,00 CZK"));
    EXPECT_THAT(two, HasText("Součet položek v 21.0% (základ DPH) 1 180,00 CZK"));
    EXPECT_THAT(two, HasText("Celkem bez DPH 1 777,00 CZK"));
    EXPECT_THAT(two, HasText("Dodací listy: DL250014, DL250015"));
}

TEST_F(HostFirm, AForeignInvoicePrintsTheHomeAmountsThatItsOptionsAskFor)
{
    oApp.oPub.AddProperty("lTiskKc", true);
    const QString text = reportText({.report = "Faktura", .condition = POH1::id == 503});
    EXPECT_THAT(text, HasText("Součet položek v 21.0% (základ DPH) 1 253,25 CZK 50,00 EUR"));
    EXPECT_THAT(text, HasText("K úhradě 1 516,43 CZK 60,50 EUR"));
    // The rate that made them.
    EXPECT_THAT(text, HasText("Kurz\n1 EUR = 25,065 CZK"));
    EXPECT_THAT(reportText({.report = "Faktura", .condition = POH1::id == 502}), Not(HasText("Kurz")));
}

TEST_F(HostFirm, TheInvoicesPricesPrintWithThePlacesTheyAreKeptTo)
{
    // Each line's total is its quantity times the price printed beside it; a round price keeps two places.
    const struct {
        Decimal pocet, cena, kcs;
        const char* line;
    } cases[] = {
        {7, Decimal::parse(u"0.1429").value(), 1, "7,000 ks 0,1429 21.0 1,00"},
        {3, Decimal::parse(u"33.335").value(), Decimal::parse(u"100.01").value(), "3,000 ks 33,335 21.0 100,01"},
        {2, 500, 1000, "2,000 ks 500,00 21.0 1 000,00"},
    };
    int id = 9900;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.line);
        ++id;
        firm.append(RecordOf<POH1>()
                        .set(POH1::id, id)
                        .set(POH1::doklad, QString::number(250000 + id))
                        .set(POH1::mena, "CZK")
                        .set(POH1::zaklad22, one.kcs)
                        .set(POH1::kcs, one.kcs));
        firm.append(RecordOf<POH1R>()
                        .set(POH1R::id, id)
                        .set(POH1R::id_hlava, id)
                        .set(POH1R::nazev, "Rukavice")
                        .set(POH1R::dan, "21.0")
                        .set(POH1R::pocet, one.pocet)
                        .set(POH1R::mer_jed, "ks")
                        .set(POH1R::cena, one.cena)
                        .set(POH1R::kcs, one.kcs));
        EXPECT_THAT(reportText({.report = "Faktura", .condition = POH1::id == id}), HasText(one.line));
    }
}

TEST_F(Invoices, ADomesticInvoiceWithOneRateKeepsItsBaseVatAndAmountToPay)
{
    headers.append(invoice()
                       .set(POH1::zaklad22, 1000)
                       .set(POH1::zaklad22c, 1000)
                       .set(POH1::dan22, 210)
                       .set(POH1::dan22c, 210)
                       .set(POH1::kcs, 1210)
                       .set(POH1::castka, 1210));
    addLine(1, "21.0");
    const std::vector<Cursor> tables = prepare();
    EXPECT_EQ(captions(tables, "lcSouTab1"), QStringList({"Součet položek v 21.0% (základ DPH)"}));
    EXPECT_EQ(captions(tables, "lcSouTab2"), QStringList());
    EXPECT_EQ(captions(tables, "lcSouTab4"), QStringList({"Daň z přidané hodnoty 21.0%"}));
    EXPECT_EQ(captions(tables, "lcSouTab6"), QStringList({"K   ú h r a d ě"}));
    const Record flags = printed(tables);
    EXPECT_FALSE(flags.get<bool>("ptab0"));
    EXPECT_TRUE(flags.get<bool>("ptab1") && flags.get<bool>("ptab4") && flags.get<bool>("ptab6"));
    EXPECT_FALSE(flags.get<bool>("ptab2") || flags.get<bool>("ptab3") || flags.get<bool>("ptab5"));
    EXPECT_EQ(oApp.oPub.find("lcSouTab1"), Value(QString("lcSouTab1")));
    EXPECT_FALSE(oApp.oPub.find("lcFakK"));
    EXPECT_EQ(oApp.oPub.find("cRozpisDph22"), Value(QString("21.0%")));
    // One running number over all tables, in the order in which the rows were made.
    const int base = tableOf(tables, "lcSouTab1").rows().first()->get<int>("id");
    const int vat = tableOf(tables, "lcSouTab4").rows().first()->get<int>("id");
    const int pay = tableOf(tables, "lcSouTab6").rows().first()->get<int>("id");
    EXPECT_TRUE(flags.get<int>("id") < base && base < vat && vat < pay);
}

TEST_F(Invoices, RatesOfLinesBeforeAChangeAndAForeignCurrency)
{
    fconfig.nZibSazDph2old.set(20);
    const auto restore = qScopeGuard([] { fconfig.nZibSazDph2old.set(0); });
    headers.append(
        invoice().set(POH1::zaklad22, 2000).set(POH1::zaklad22c, 2000).set(POH1::dan22, 410).set(POH1::dan22c, 410));
    addLine(1, "20.0");
    addLine(1, "21.0");
    headers.append(invoice(2)
                       .set(POH1::mena, "EUR")
                       .set(POH1::zaklad5, 2500)
                       .set(POH1::zaklad5c, 100)
                       .set(POH1::kcs, 2875)
                       .set(POH1::castka, 115));
    addLine(2, "15.0");
    const std::vector<Cursor> tables = prepare();
    EXPECT_EQ(captions(tables, "lcSouTab1"), QStringList({"Součet položek v 21.0% (20.0%) (základ DPH)"}));
    EXPECT_EQ(captions(tables, "lcSouTab1", 2), QStringList({"Součet položek v 15.0%"}));
    const Cursor& bases = tableOf(tables, "lcSouTab1");
    EXPECT_TRUE(bases.rows().matching("id_hlava", 2).first()->get<bool>("pvkc"));
    EXPECT_FALSE(tableOf(tables, "lcSouTab6").rows().matching("id_hlava", 2).first()->get<bool>("pvkc"));
    EXPECT_TRUE(printed(tables, 2).get<bool>("ptab0"));
    EXPECT_FALSE(printed(tables, 1).get<bool>("ptab0"));
}

TEST_F(Invoices, SeveralBasesGetATotalAndAdvanceInvoicesKeepTheirVatInIt)
{
    headers.append(invoice()
                       .set(POH1::zaklad5, 100)
                       .set(POH1::zaklad5c, 100)
                       .set(POH1::zaklad22, 200)
                       .set(POH1::zaklad22c, 200)
                       .set(POH1::dan22, 42)
                       .set(POH1::dan22c, 42));
    const std::vector<Cursor> ordinary = prepare();
    EXPECT_EQ(captions(ordinary, "lcSouTab2"), QStringList({"Celkem bez DPH"}));
    EXPECT_EQ(tableOf(ordinary, "lcSouTab2").rows().first()->get<Decimal>("vkc"), 300);
    EXPECT_EQ(captions(ordinary, "lcSouTab1"),
              QStringList({"Součet položek v 12.0%", "Součet položek v 21.0% (základ DPH)"}));

    const std::vector<Cursor> advance = prepare("POH3");
    EXPECT_EQ(captions(advance, "lcSouTab2"), QStringList({"Celkem bez DPH", "Daň z přidané hodnoty 21.0%"}));
    EXPECT_EQ(captions(advance, "lcSouTab1"),
              QStringList({"Součet položek v 12.0% (základ DPH)", "Součet položek v 21.0% (základ DPH)"}));
    EXPECT_EQ(captions(advance, "lcSouTab4"), QStringList());
    EXPECT_THROW(tableOf(advance, "lcSouTab7"), Failure);
}

TEST_F(Invoices, AdvancesDeductedAreListedUnderTheirFirstRow)
{
    headers.append(invoice()
                       .set(POH1::zaklad22, 1000)
                       .set(POH1::zaklad22c, 1000)
                       .set(POH1::dan22, 210)
                       .set(POH1::dan22c, 210)
                       .set(POH1::zaloha22, 500)
                       .set(POH1::zaloha22c, 500)
                       .set(POH1::zakzal22, 500)
                       .set(POH1::zakzal22c, 500)
                       .set(POH1::zaloha0, 100)
                       .set(POH1::zaloha0c, 100));
    const std::vector<Cursor> tables = prepare();
    EXPECT_EQ(captions(tables, "lcSouTab3"), QStringList({"Základ záloh 21.0%"}));
    EXPECT_EQ(tableOf(tables, "lcSouTab3").rows().first()->get<QString>("nadpis2"), "Z toho:");
    // With a VAT base after the advances the base's caption does not call itself the VAT base.
    EXPECT_EQ(captions(tables, "lcSouTab1"), QStringList({"Součet položek v 21.0%"}));
    EXPECT_EQ(captions(tables, "lcSouTab4"), QStringList({"Základ DPH 21.0%", "Daň z přidané hodnoty 21.0%"}));
    EXPECT_EQ(captions(tables, "lcSouTab5"), QStringList({"Odečet nezdaněných záloh"}));
    const Record headings = *tableOf(tables, "lcSouTab7").rows().first();
    EXPECT_EQ(headings.get<QString>("nadpis"), "12.0%");
    EXPECT_EQ(headings.get<QString>("nadpis2"), "21.0%");
    EXPECT_EQ(headings.get<QString>("nadpis3"), "10.0%");
}

TEST_F(Invoices, EqualLinesAreMergedUnlessTheLayoutIsNarrow)
{
    headers.append(invoice());
    addLine(1, "21.0", "A", 2);
    addLine(1, "21.0", "B", 1);
    addLine(1, "21.0", "A", 3);
    addLine(1, "21.0", "A", 1); // a component of the set headed by the first line
    lines.set(POH1R::idsada, 1);
    oApp.oPub.AddProperty("lZibTiskKumul", true);
    std::vector<Cursor> tables = prepare();
    const Cursor& merged = tableOf(tables, "lcRadkyK");
    ASSERT_EQ(merged.count(), 2);
    const Record a = *merged.rows().matching("material", "A").first();
    EXPECT_EQ(a.get<Decimal>("pocet"), 5);
    EXPECT_EQ(a.get<Decimal>("kcs"), 500);
    EXPECT_EQ(tableOf(tables, "lcFakK").count(), 1);

    oApp.oPub.clear();
    oApp.oPub.AddProperty("lZibTiskKumul", true);
    oApp.oPub.AddProperty(kLayout, 4);
    tables = prepare();
    EXPECT_THROW(tableOf(tables, "lcRadkyK"), Failure);
    EXPECT_FALSE(oApp.oPub.find("lcFakK"));
}

TEST_F(Invoices, SumOfUnitsOnlyOverOneUnit)
{
    oApp.oPub.AddProperty("lTiskSuMJ", true);
    headers.append(invoice());
    addLine(1, "21.0", "A", "2.5"_d, "kg");
    addLine(1, "21.0", "B", 1, "kg");
    headers.append(invoice(2));
    addLine(2, "21.0", "A", 2, "kg");
    addLine(2, "21.0", "B", 1, "ks");
    const std::vector<Cursor> tables = prepare();
    EXPECT_EQ(printed(tables).get<QString>("mjtxt"), "Celkem měr.jedn. (kg): 3,500");
    EXPECT_EQ(printed(tables).get<QString>("mj"), "kg");
    EXPECT_EQ(printed(tables, 2).get<QString>("mjtxt"), "");
    EXPECT_EQ(printed(tables, 2).get<int>("smj"), 0);
}

TEST_F(Invoices, TheWeightOfTheItemsFoundAmongTheStockCards)
{
    oApp.oPub.AddProperty("lZibFaTiskHmot", true);
    headers.append(invoice());
    addLine(1, "21.0", "RUK-100", 5); // a quarter of a kilogram each in the seed
    addLine(1, "21.0", "NENI-001", 3);
    addLine(1, "21.0", "", 7);
    headers.append(invoice(2));
    addLine(2, "21.0", "NENI-001", 3);
    for (Record line : lines.allRows()) {
        line.set("sklad", "001");
        lines.update(line);
    }
    const std::vector<Cursor> tables = prepare();
    EXPECT_EQ(printed(tables).get<Decimal>("suhmo"), "1.25"_d);
    EXPECT_EQ(printed(tables, 2).get<Decimal>("suhmo"), 0);
}

} // namespace
} // namespace zepir::sibling
