#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "framework/ui/base/zibfrm.h"
#include "platform/table/declaration.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "sibling/posting/zibuct.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seeded_host.h"
#include "tables/banka.h"
#include "tables/bankar.h"
#include "tables/poh1.h"
#include "tables/uct10.h"
#include "tables/uct8.h"
#include "tables/uct8r.h"
#include "tables/uct9.h"
#include "tables/uct9r.h"

namespace zepir::sibling {
namespace {

/// The host logged in to its tax-records firm, whose VAT columns are P90 and V90.
class MoneyJournal : public SeededHost {
protected:
    MoneyJournal() : SeededHost(kTaxRecordsFirm)
    {
        // The engine runs over entries and payments written straight into the tables, as no document made them.
        checkBooks = false;
    }

    /// Runs one posting and stores what it wrote, as a save does.
    static void store(zibfrm& form, zibuct& engine)
    {
        Transaction transaction(*oApp.database);
        engine.hlavni();
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    }

    /// The expected entry of an issued invoice of May: its bases and VAT at the basic rate.
    static void invoice(zibuct& engine, const Decimal& base, const Decimal& vat, int oldId = 0)
    {
        engine.reset();
        engine.uctlautouct = engine.lzauctuj = true;
        engine.uctcalias = "POH1";
        engine.uctczdroj = "Vydané faktury";
        engine.uctcdruh = "FV";
        engine.uctcdoklad = "250501";
        engine.uctcpv = "P";
        engine.uctddatum = engine.uctdpripad = engine.uctduskut = QDate(2025, 5, 12);
        engine.uctlozakl = engine.uctlodph = true;
        engine.uctnkcszakl = base;
        engine.uctndanzakl = vat;
        engine.uctnkcscelkem = base + vat;
        engine.ucti_idparevid = 2801;
        engine.uctcsparevid = "FAK";
        engine.ucti_oldid = oldId;
    }

    /// A bank statement of May paying an invoice as a whole.
    static void payment(zibuct& engine, const Decimal& amount, int evidence = 2801, const char* kind = "FAK")
    {
        engine.reset();
        engine.uctlautouct = engine.lzauctuj = true;
        engine.uctcalias = "BANKA";
        engine.uctczdroj = "Bankovní výpisy";
        engine.uctcdruh = "BV";
        engine.uctcdoklad = "B250001";
        engine.uctcpv = "P";
        engine.uctddatum = engine.uctdpripad = QDate(2025, 5, 20);
        engine.uctnkcscelkem = amount;
        engine.ucti_idparevid = evidence;
        engine.uctcsparevid = kind;
    }

    /// Removes a money document by the delete-only request of a run.
    static void unpost(zibfrm& form, zibuct& engine, const char* alias, int document)
    {
        engine.reset();
        engine.uctcalias = alias;
        engine.lvymazstaryud = true;
        engine.pnvymazatiduct2 = document;
        store(form, engine);
        engine.lvymazstaryud = false;
    }

    /// An expected entry written straight into the tables, each line its column, amount, realised amount and
    /// deduction mark.
    struct Line {
        const char* column;
        Decimal kcs, real;
        bool deducted = false;
    };
    static int entry(const std::vector<Line>& lines, const char* kind = "FAK", int evidence = 2801)
    {
        static int id = 5000, lineId = 5000;
        ++id;
        Decimal kcs, real;
        for (const Line& line : lines) {
            oApp.database->append(RecordOf<UCT9R>()
                                      .set(UCT9R::id, ++lineId)
                                      .set(UCT9R::id_hlava, id)
                                      .set(UCT9R::sloupec, line.column)
                                      .set(UCT9R::pv, "P")
                                      .set(UCT9R::text, "Základ")
                                      .set(UCT9R::kcs, line.kcs)
                                      .set(UCT9R::real_kcs, line.real)
                                      .set(UCT9R::odecist, line.deducted)
                                      .set(UCT9R::id_evid, evidence)
                                      .set(UCT9R::sparevid, kind));
            kcs += line.deducted ? -line.kcs : line.kcs;
            real += line.real;
        }
        oApp.database->append(RecordOf<UCT9>()
                                  .set(UCT9::id, id)
                                  .set(UCT9::druh, "FV")
                                  .set(UCT9::pv, "P")
                                  .set(UCT9::kcs, kcs)
                                  .set(UCT9::real_kcs, real)
                                  .set(UCT9::id_evid, evidence)
                                  .set(UCT9::sparevid, kind));
        return id;
    }

    static RecordOf<UCT9> header(int id) { return *oApp.database->rows<UCT9>().matching(UCT9::id, id).first(); }
    static std::vector<Decimal> realised(int id)
    {
        std::vector<Decimal> amounts;
        for (const RecordOf<UCT9R>& line : oApp.database->rows<UCT9R>().matching(UCT9R::id_hlava, id))
            amounts.push_back(line[UCT9R::real_kcs]);
        return amounts;
    }
    /// The column and amount of each line of a money document.
    static QStringList moneyLines(int document)
    {
        QStringList lines;
        for (const RecordOf<UCT8R>& line : oApp.database->rows<UCT8R>().matching(UCT8R::id_hlava, document))
            lines << line[UCT8R::sloupec].trimmed() + " " + line[UCT8R::kcs].toString(2);
        return lines;
    }
    static Decimal moneyTotal(int document)
    {
        return oApp.database->rows<UCT8R>().matching(UCT8R::id_hlava, document).sum(UCT8R::kcs);
    }
    static RecordOf<UCT10> totals(const char* column)
    {
        return *oApp.database->rows<UCT10>().matching(UCT10::sloupec, column).first();
    }

    /// The column totals are what the stored lines give: the money journal by month, the expected balance by the
    /// open remainders.
    static void expectTotalsOfTheLines()
    {
        for (const RecordOf<UCT10>& row : oApp.database->rows<UCT10>()) {
            const QString column = row[UCT10::sloupec].trimmed();
            Decimal open, may;
            for (const RecordOf<UCT9R>& line : oApp.database->rows<UCT9R>())
                if (line[UCT9R::sloupec].trimmed() == column)
                    open += line[UCT9R::kcs] - line[UCT9R::real_kcs];
            for (const RecordOf<UCT8R>& line : oApp.database->rows<UCT8R>())
                if (line[UCT8R::sloupec].trimmed() == column)
                    may += line[UCT8R::kcs];
            EXPECT_EQ(row[UCT10::zusocek], open) << column.toStdString();
            EXPECT_EQ(row[UCT10::sl05], may) << column.toStdString();
            EXPECT_EQ(row[UCT10::zustatek], row[UCT10::slkon]) << column.toStdString();
        }
    }

    /// A statement's lines as its form keeps them, with their pairing to what they pay.
    static Cursor& statementLines(zibfrm& form)
    {
        const TableDef shape = parseTable(R"(
table BANKAR "Řádky"
    kcs        N(14,2)
    sparovano  L
    id_evid    I
    sparevid   C(3)
    evidjezap  L
    variabil   C(10)
    poznamka   C(40)
    sloupec    C(6)
    common fields
)")
                                   .orThrow();
        return form.session().add(Cursor::temporary(shape), "BANKAR");
    }
};

TEST_F(MoneyJournal, APaymentRealisesTheVatFirstAndKeepsBothBalances)
{
    for (const auto& [line, realised, money, result] : {std::tuple{"1000", "0", "300", "300"},
                                                        {"210", "0", "300", "210"},
                                                        {"1000", "1050", "30", "-50"},
                                                        {"-1000", "0", "-500", "-500"},
                                                        {"1000", "1000", "70", "0"},
                                                        {"500", "100", "0", "0"},
                                                        {"1000", "300", "-100", "0"}}) {
        EXPECT_EQ(zibuct::najdi_real_castku(*Decimal::parse(QString(line)), *Decimal::parse(QString(realised)),
                                            *Decimal::parse(QString(money))),
                  *Decimal::parse(QString(result)))
            << line << " " << realised << " " << money;
    }

    struct Case {
        const char* name;
        std::vector<Line> lines;
        Decimal payment;
        QStringList money;             ///< the lines of the money document, merged
        std::vector<Decimal> realised; ///< of each expected line afterwards
    };
    const Case cases[] = {
        {"nothing realised, 300", {{"P90", 210, 0}, {"P01", 1000, 0}}, 300, {"P90 210.00", "P01 90.00"}, {210, 90}},
        {"nothing realised, 100", {{"P90", 210, 0}, {"P01", 1000, 0}}, 100, {"P90 100.00"}, {100, 0}},
        {"overpaid", {{"P90", 210, 0}, {"P01", 1000, 0}}, 1300, {"P90 210.00", "P01 1090.00"}, {210, 1090}},
        {"the base over-realised", {{"P90", 210, 0}, {"P01", 1000, 1050}}, 30, {"P90 80.00", "P01 -50.00"}, {80, 1000}},
        {"the overpaid VAT refunded", {{"P90", 210, 250}, {"P01", 1000, 1000}}, -40, {"P90 -40.00"}, {210, 1000}},
        {"a credit note paid whole",
         {{"P90", -210, 0}, {"P01", -1000, 0}},
         -1210,
         {"P90 -210.00", "P01 -1000.00"},
         {-210, -1000}},
        {"a credit note paid in part",
         {{"P90", -210, 0}, {"P01", -1000, 0}},
         -500,
         {"P90 -210.00", "P01 -290.00"},
         {-210, -290}},
        {"a deducted line",
         {{"P90", 100, 0, true}, {"P90", 210, 0}, {"P01", 1000, 0}},
         500,
         {"P90 210.00", "P01 290.00"},
         {0, 210, 290}},
        {"two bases",
         {{"P90", 210, 0}, {"P01", 600, 0}, {"P02", 400, 0}},
         900,
         {"P90 210.00", "P01 600.00", "P02 90.00"},
         {210, 600, 90}},
        // Where the rules leave it open, the refund takes the bases' realisation back first.
        {"a refund of what is not overpaid",
         {{"P90", 210, 210}, {"P01", 1000, 300}},
         -100,
         {"P01 -100.00"},
         {210, 200}},
        {"the overpaid VAT taken in by too small a payment",
         {{"P90", 210, 250}, {"P01", 1000, 0}},
         100,
         {"P90 -40.00", "P01 140.00"},
         {210, 140}},
        {"an entry without a base", {{"P90", 210, 0}}, 300, {"P90 300.00"}, {300}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Transaction seeding(*oApp.database);
        const int id = entry(one.lines);
        seeding.commit().orThrow();
        const Decimal before = header(id)[UCT9::real_kcs];
        zibfrm form("posting", "Zaúčtování");
        zibuct engine(form, *oApp.database, {});
        payment(engine, one.payment);
        store(form, engine);
        EXPECT_TRUE(engine.ochyby.items().empty());
        const int document = engine.ucti_newid;
        EXPECT_EQ(moneyLines(document), one.money);
        EXPECT_EQ(realised(id), one.realised);
        // Both balances: the money lines sum to the payment, and the entry has realised as much.
        EXPECT_EQ(moneyTotal(document), one.payment);
        EXPECT_EQ(header(id)[UCT9::real_kcs] - before, one.payment);
        const RecordOf<UCT8> paid = *oApp.database->rows<UCT8>().matching(UCT8::id, document).first();
        EXPECT_EQ(paid[UCT8::kcs], one.payment);
        EXPECT_EQ(paid[UCT8::id_evid], 2801);
        EXPECT_EQ(paid[UCT8::druhevid].trimmed(), "FV");
        // The next case pays an entry of its own.
        Transaction clearing(*oApp.database);
        oApp.database->rows<UCT9>().matching(UCT9::id, id).update([](Record& row) { row.set("id_evid", 0); });
        oApp.database->rows<UCT9R>().matching(UCT9R::id_hlava, id).update([](Record& row) { row.set("id_evid", 0); });
        clearing.commit().orThrow();
    }
}

TEST_F(MoneyJournal, PayingAndUnpostingAnInvoiceKeepsTheColumnTotalsOfTheLines)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoice(engine, 1000, 210);
    store(form, engine);
    EXPECT_TRUE(engine.lzibOcekDenik);
    const int expected = engine.ucti_newid;
    EXPECT_EQ(header(expected)[UCT9::kcs], Decimal(1210));
    EXPECT_EQ(totals("P01")[UCT10::zusocek], Decimal(1000));
    EXPECT_EQ(totals("P90")[UCT10::zusocek], Decimal(210));

    payment(engine, 300);
    store(form, engine);
    EXPECT_FALSE(engine.lzibOcekDenik);
    const int paid = engine.ucti_newid;
    EXPECT_EQ(moneyLines(paid), QStringList({"P01 90.00", "P90 210.00"}));
    EXPECT_EQ(realised(expected), std::vector<Decimal>({90, 210}));
    EXPECT_EQ(header(expected)[UCT9::real_kcs], Decimal(300));
    EXPECT_EQ(totals("P90")[UCT10::sl05], Decimal(210));
    EXPECT_EQ(totals("P01")[UCT10::sl05], Decimal(90));
    EXPECT_EQ(totals("P01")[UCT10::zusocek], Decimal(910));
    expectTotalsOfTheLines();

    // Un-posting the payment gives back every realised amount.
    unpost(form, engine, "BANKA", paid);
    EXPECT_FALSE(oApp.database->rows<UCT8>().matching(UCT8::id, paid).exists());
    EXPECT_TRUE(moneyLines(paid).isEmpty());
    EXPECT_EQ(realised(expected), std::vector<Decimal>({0, 0}));
    EXPECT_EQ(header(expected)[UCT9::real_kcs], Decimal());
    EXPECT_EQ(totals("P01")[UCT10::sl05], Decimal());
    EXPECT_EQ(totals("P01")[UCT10::zusocek], Decimal(1000));
    expectTotalsOfTheLines();

    // A re-posted invoice keeps what was realised, also on a VAT that became smaller.
    payment(engine, 300);
    store(form, engine);
    const int again = engine.ucti_newid;
    invoice(engine, 1000, 105, expected);
    store(form, engine);
    const int second = engine.ucti_newid;
    EXPECT_NE(second, expected);
    EXPECT_FALSE(oApp.database->rows<UCT9>().matching(UCT9::id, expected).exists());
    EXPECT_EQ(realised(second), std::vector<Decimal>({90, 210}));
    EXPECT_EQ(header(second)[UCT9::real_kcs], Decimal(300));
    EXPECT_EQ(totals("P90")[UCT10::zusocek], Decimal(-105));
    expectTotalsOfTheLines();

    // An invoice's request to remove its entry removes that entry, not the money document of the same number.
    ASSERT_EQ(again, second);
    unpost(form, engine, "POH1", second);
    EXPECT_FALSE(oApp.database->rows<UCT9>().matching(UCT9::id, second).exists());
    EXPECT_TRUE(oApp.database->rows<UCT8>().matching(UCT8::id, again).exists());
    ASSERT_NE(form.session().find("_wrk_uct9r"), nullptr);
    EXPECT_EQ(form.session().find("_wrk_uct9r")->rows().sum("real_kcs"), Decimal(300));
    expectTotalsOfTheLines();

    // Stock movements do not post in the tax records.
    invoice(engine, 10, 0);
    engine.uctcalias = "SklPoh";
    store(form, engine);
    ASSERT_EQ(engine.ochyby.count(), 1);
    EXPECT_EQ(engine.ochyby.items()[0].polozka, "Tato evidence nemá povoleno účtování.");
}

TEST_F(MoneyJournal, ASettlementHoldsAsideADifferenceOnOneLineOnly)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    Transaction seeding(*oApp.database);
    const int one = entry({{"P01", 500, "500.40"_d}, {"P90", 105, 105}}, "FAK", 1);
    const int both = entry({{"P01", 500, "500.40"_d}, {"P90", 105, "104.90"_d}}, "FAK", 2);
    seeding.commit().orThrow();
    Transaction transaction(*oApp.database);
    engine.srovnej_uct9(one, false);
    Cursor& lines = *form.session().find("UCT9R");
    Cursor& entries = *form.session().find("UCT9");
    const auto of = [&](int id) {
        QStringList values;
        for (const Record& line : lines.allRows().matching("id_hlava", id))
            values << line.get<Decimal>("real_kcs").toString(2) + "/" + line.get<Decimal>("zaok_kcs").toString(2);
        const Record head = *entries.allRows().matching("id", id).first();
        values << head.get<Decimal>("real_kcs").toString(2) + "/" + head.get<Decimal>("zaok_kcs").toString(2);
        return values;
    };
    EXPECT_EQ(of(one), QStringList({"500.40/0.00", "105.00/0.00", "605.40/0.00"}));
    engine.srovnej_uct9(one, true);
    EXPECT_EQ(of(one), QStringList({"500.00/0.40", "105.00/0.00", "605.00/0.40"}));
    engine.dejpuvstav_uct9(one);
    engine.dejpuvstav_uct9(one);
    EXPECT_EQ(of(one), QStringList({"500.40/0.00", "105.00/0.00", "605.40/0.00"}));
    engine.srovnej_uct9(both, true);
    EXPECT_EQ(of(both), QStringList({"500.40/0.00", "104.90/0.00", "605.30/0.00"}));
}

TEST_F(MoneyJournal, RemovingAPaymentOfAnAdvanceInvoiceMovesItsOpenVatToTheBase)
{
    const struct {
        const char* name;
        Decimal before; ///< what other payments had realised of the VAT
        bool settlesAdvances;
        QStringList lines; ///< column, amount and realised amount of the entry's lines afterwards
    } cases[] = {
        {"nothing else realised", 0, false, {"P01 605.00 0.00"}},
        {"another payment's part stays", 20, false, {"P01 585.00 0.00", "P90 20.00 20.00"}},
        {"a payment of tax documents on advances", 0, true, {"P01 500.00 0.00", "P90 105.00 0.00"}},
    };
    int evidence = 100;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        Transaction seeding(*oApp.database);
        const int id = entry({{"P01", 500, 0}, {"P90", 105, 50 + one.before}}, "ZAL", ++evidence);
        const int document = 6000 + evidence;
        oApp.database->append(RecordOf<UCT8>().set(UCT8::id, document).set(UCT8::pv, "P"));
        oApp.database->append(RecordOf<UCT8R>()
                                  .set(UCT8R::id, document)
                                  .set(UCT8R::id_hlava, document)
                                  .set(UCT8R::sloupec, "P90")
                                  .set(UCT8R::pv, "P")
                                  .set(UCT8R::kcs, Decimal(50))
                                  .set(UCT8R::id_evid, evidence)
                                  .set(UCT8R::sparevid, "ZAL"));
        seeding.commit().orThrow();
        zibfrm form("posting", "Zaúčtování");
        zibuct engine(form, *oApp.database, {});
        engine.reset();
        engine.lzdanzal = one.settlesAdvances;
        Transaction transaction(*oApp.database);
        EXPECT_TRUE(engine.vymaz_doklad(document));
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
        QStringList lines;
        for (const RecordOf<UCT9R>& line : oApp.database->rows<UCT9R>().matching(UCT9R::id_hlava, id))
            lines << line[UCT9R::sloupec].trimmed() + " " + line[UCT9R::kcs].toString(2) + " " +
                         line[UCT9R::real_kcs].toString(2);
        lines.sort();
        EXPECT_EQ(lines, one.lines);
        EXPECT_EQ(header(id)[UCT9::real_kcs], one.before);
    }
}

TEST_F(MoneyJournal, AMoneyDocumentWithoutLinesIsRemovedAndUnlinked)
{
    Transaction seeding(*oApp.database);
    oApp.database->append(RecordOf<BANKA>().set(BANKA::id, 7001).set(BANKA::doklad, "B250009").set(BANKA::druh, "BV"));
    seeding.commit().orThrow();
    zibfrm form("posting", "Zaúčtování");
    Cursor& statements = form.open(*oApp.database, "BANKA");
    ASSERT_TRUE(statements.locate(statements.rows().matching("id", 7001)));
    zibuct engine(form, *oApp.database, {});

    // Paired with nothing: the error, and no document is left.
    payment(engine, 300, 0, "");
    store(form, engine);
    ASSERT_EQ(engine.ochyby.count(), 1);
    EXPECT_EQ(engine.ochyby.items()[0].polozka, "V Dokladové řadě neuveden účetní předpis.");
    EXPECT_FALSE(oApp.database->rows<UCT8>().matching(UCT8::id, engine.ucti_newid).exists());
    EXPECT_EQ(oApp.database->rows<BANKA>().matching(BANKA::id, 7001).first()->get<int>("id_denik"), 0);

    // A statement without movements keeps its one zero line.
    payment(engine, 0);
    engine.uctcdruh = "PP";
    store(form, engine);
    EXPECT_EQ(moneyLines(engine.ucti_newid), QStringList({" 0.00"}));
    EXPECT_EQ(oApp.database->rows<BANKA>().matching(BANKA::id, 7001).first()->get<int>("id_denik"), engine.ucti_newid);
}

TEST_F(MoneyJournal, AnAdvanceLowersTheBasesThatTheInvoiceExpects)
{
    for (const auto& [advance, lines] :
         {std::pair{Decimal(1200), QStringList({"P01 300.00"})}, {Decimal(2000), QStringList({"P01 -500.00"})}}) {
        zibfrm form("posting", "Zaúčtování");
        zibuct engine(form, *oApp.database, {});
        invoice(engine, 1000, 0);
        engine.uctnkcssniz = 500;
        engine.uctnzaloha = advance;
        store(form, engine);
        QStringList written;
        for (const RecordOf<UCT9R>& line : oApp.database->rows<UCT9R>().matching(UCT9R::id_hlava, engine.ucti_newid))
            written << line[UCT9R::sloupec].trimmed() + " " + line[UCT9R::kcs].toString(2);
        EXPECT_EQ(written, lines) << advance.toString(0).toStdString();
        EXPECT_EQ(header(engine.ucti_newid)[UCT9::kcs], Decimal(1500) - advance);
    }
}

TEST_F(MoneyJournal, TwoPaidLinesOfOneStatementBuildOnEachOther)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoice(engine, 1000, 210);
    store(form, engine);
    const int expected = engine.ucti_newid;
    Cursor& lines = statementLines(form);
    for (const auto& [amount, paired, column] :
         {std::tuple{300, true, ""}, {200, true, ""}, {50, false, ""}, {70, false, "P02"}}) {
        Record line = lines.blank();
        line.set("id_hlava", 7100)
            .set("kcs", Decimal(amount))
            .set("sparovano", paired)
            .set("id_evid", paired ? 2801 : 0)
            .set("sparevid", paired ? "FAK" : "")
            .set("variabil", "250501")
            .set("sloupec", column);
        lines.append(line);
    }
    payment(engine, 620);
    engine.uctctable = "BANKAR";
    engine.uctckeyfield = "id_hlava";
    engine.uctxkeyvalue = 7100;
    store(form, engine);
    ASSERT_EQ(engine.ochyby.count(), 1);
    EXPECT_EQ(engine.ochyby.items()[0].polozka, "Položka VS: 250501 na částku 50,00 CZK není spárována s fakturou.");
    // The line of a column of its own is income of that column, not lost from the money journal.
    EXPECT_EQ(moneyLines(engine.ucti_newid), QStringList({"P01 290.00", "P90 210.00", "P02 70.00"}));
    EXPECT_EQ(realised(expected), std::vector<Decimal>({290, 210}));
    EXPECT_EQ(oApp.database->rows<UCT8>().matching(UCT8::id, engine.ucti_newid).first()->get<Decimal>("kcs"),
              Decimal(570));
    expectTotalsOfTheLines();
}

TEST_F(MoneyJournal, SavingAnIssuedInvoiceWritesItsExpectedEntry)
{
    fconfig.lZibAutoFakVyd.set(true);
    Driver& ui = host.ui;
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtSplatnost", "26.05.2025");
    ui.press("uloz");
    const RecordOf<POH1> saved = *oApp.database->rows<POH1>().matching(POH1::doklad, "250501").first();
    const int id = saved[POH1::id_denik];
    ASSERT_NE(id, 0);
    const RecordOf<UCT9> expected = header(id);
    EXPECT_EQ(expected[UCT9::kcs], Decimal(1210));
    EXPECT_EQ(expected[UCT9::id_evid], 2801);
    EXPECT_EQ(expected[UCT9::sparevid].trimmed(), "FAK");
    QStringList lines;
    for (const RecordOf<UCT9R>& line : oApp.database->rows<UCT9R>().matching(UCT9R::id_hlava, id))
        lines << line[UCT9R::text].trimmed() + " " + line[UCT9R::sloupec].trimmed() + " " +
                     line[UCT9R::kcs].toString(2);
    EXPECT_EQ(lines, QStringList({"Základ (21.0% DPH) P01 1000.00", "DPH (21.0%) P90 210.00"}));
    EXPECT_EQ(totals("P01")[UCT10::zusocek], Decimal(1000));
    ui.closeWindow();
}

TEST_F(MoneyJournal, AStatementSavedOnItsFormPaysTheInvoiceItsLineIsPairedWith)
{
    fconfig.lZibAutoFakVyd.set(true);
    fconfig.lZibAutoBan.set(true);
    Driver& ui = host.ui;
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250501");
    ui.press("zmena");
    ui.press("uloz");
    ui.closeWindow();
    const int expected = (*oApp.database->rows<POH1>().matching(POH1::id, 2801).first())[POH1::id_denik];
    ASSERT_NE(expected, 0);

    // A statement of May whose one line pays 300 of the invoice.
    oApp.database->append(Record(BANKA::definition())
                              .set("id", 2850)
                              .set("doklad", "V2505")
                              .set("druh", "BV")
                              .set("pv", "P")
                              .set("kcs", Decimal(300))
                              .set("zaplaceno", QDate(2025, 5, 20)));
    oApp.database->append(Record(BANKAR::definition())
                              .set("id", 2851)
                              .set("id_hlava", 2850)
                              .set("kcs", Decimal(300))
                              .set("variabil", "250501")
                              .set("sparovano", true)
                              .set("id_evid", 2801)
                              .set("sparevid", "FAK"));
    ui.menu("Doklady|Bankovní výpisy");
    ui.choose("zibgrd1", "V2505");
    ui.press("zmena");
    ui.press("uloz");
    const int payment = (*oApp.database->rows<BANKA>().matching(BANKA::id, 2850).first())[BANKA::id_denik];
    ASSERT_NE(payment, 0);
    // The VAT is paid first, the rest goes to the base.
    EXPECT_EQ(moneyLines(payment), QStringList({"P01 90.00", "P90 210.00"}));
    EXPECT_EQ(realised(expected), std::vector<Decimal>({90, 210}));
    EXPECT_EQ(header(expected)[UCT9::real_kcs], Decimal(300));
    expectTotalsOfTheLines();

    // Saved again and posted again, the payment realises the entry once.
    ui.press("zmena");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    EXPECT_EQ(realised(expected), std::vector<Decimal>({90, 210}));
    expectTotalsOfTheLines();
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling

namespace zepir::sibling {
namespace {

TEST_F(MoneyJournal, EditsOnThePostingPageMoveTheColumnTotalsByTheirChange)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoice(engine, 1000, 210);
    store(form, engine);
    const int expected = engine.ucti_newid;
    payment(engine, 300);
    store(form, engine);
    const int paid = engine.ucti_newid;

    // The expected entry: its base raised to 1100, its realisation kept.
    Cursor& expectedLines = *form.session().find("UCT9R");
    ASSERT_TRUE(expectedLines.locate(expectedLines.rows().matching("id_hlava", expected)));
    expectedLines.set("kcs", Decimal(1100));
    engine.lzibOcekDenik = true;
    engine.ucti_oldid = expected;
    {
        Transaction transaction(*oApp.database);
        engine.zapocti_do_uct1_prime();
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    }
    EXPECT_EQ(totals("P01")[UCT10::zusocek], Decimal(1010));

    // The money document: a line of 90 made 100, and one of 5 added in another column.
    Cursor& moneyLines = *form.session().find("UCT8R");
    ASSERT_TRUE(moneyLines.locate(moneyLines.rows().where(
        [&](const Record& line) { return line.get<int>("id_hlava") == paid && line.get<Decimal>("kcs") == 90; })));
    moneyLines.set("kcs", Decimal(100));
    Record added = moneyLines.blank();
    added.set("id", 9901).set("id_hlava", paid).set("sloupec", "P02").set("kcs", Decimal(5));
    moneyLines.append(added);
    engine.lzibOcekDenik = false;
    engine.ucti_oldid = paid;
    {
        Transaction transaction(*oApp.database);
        engine.zapocti_do_uct1_prime();
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    }
    EXPECT_EQ(totals("P01")[UCT10::sl05], Decimal(100));
    EXPECT_EQ(totals("P02")[UCT10::sl05], Decimal(5));
    EXPECT_EQ(totals("P90")[UCT10::sl05], Decimal(210));

    // The case date moved to June: every line leaves May and enters June.
    Cursor& documents = *form.session().find("UCT8");
    ASSERT_TRUE(documents.locate(documents.rows().matching("id", paid)));
    documents.set("datpripad", QDate(2025, 6, 3));
    {
        Transaction transaction(*oApp.database);
        engine.zapocti_do_uct1_prime();
        form.tblupdate().orThrow();
        transaction.commit().orThrow();
    }
    EXPECT_EQ(totals("P01")[UCT10::sl05], Decimal());
    EXPECT_EQ(totals("P01")[UCT10::sl06], Decimal(100));
    EXPECT_EQ(totals("P90")[UCT10::sl06], Decimal(210));
    EXPECT_EQ(totals("P90")[UCT10::zustatek], Decimal(210));
}

TEST_F(MoneyJournal, AColumnTotalHeldElsewhereStaysAndTheErrorIsCollected)
{
    Cursor elsewhere = oApp.database->cursor<UCT10>();
    ASSERT_TRUE(elsewhere.locate(elsewhere.rows().matching(UCT10::sloupec, "P01")));
    ASSERT_TRUE(elsewhere.lock());
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoice(engine, 1000, 210);
    engine.uctcstred = "S3";
    store(form, engine);
    ASSERT_EQ(engine.ochyby.count(), 1);
    EXPECT_EQ(engine.ochyby.items()[0].polozka, "Chyba při zápisu do Přehledu příjmů/výdajů.");
    EXPECT_EQ(engine.ochyby.items()[0].popis, "Sloupec P01-S3 je blokován. Proveďte přepočet ručně.");
    EXPECT_EQ(totals("P01")[UCT10::zusocek], Decimal());
    EXPECT_EQ(totals("P90")[UCT10::zusocek], Decimal(210));
}

TEST_F(MoneyJournal, ARepostedStatementSettlesAsItsLinesStoodBefore)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoice(engine, 1000, 210);
    store(form, engine);
    const int expected = engine.ucti_newid;
    Cursor& lines = statementLines(form);
    Record line = lines.blank();
    line.set("id_hlava", 7100)
        .set("kcs", "1210.40"_d)
        .set("sparovano", true)
        .set("id_evid", 2801)
        .set("sparevid", "FAK")
        .set("evidjezap", true);
    lines.append(line);
    const auto pay = [&](int oldId) {
        payment(engine, "1210.40"_d);
        engine.uctctable = "BANKAR";
        engine.uctckeyfield = "id_hlava";
        engine.uctxkeyvalue = 7100;
        engine.ucti_oldid = oldId;
        store(form, engine);
    };
    // Paid in full with 0.40 over: the difference is held aside on the base, and nothing stays open.
    pay(0);
    EXPECT_EQ(realised(expected), std::vector<Decimal>({1000, 210}));
    EXPECT_EQ(header(expected)[UCT9::zaok_kcs], "0.40"_d);
    EXPECT_EQ(header(expected)[UCT9::real_kcs], Decimal(1210));
    EXPECT_EQ(totals("P01")[UCT10::zusocek], Decimal());
    expectTotalsOfTheLines();

    // Posted again: the old realisation leaves, the line counted as paid before, and the new one settles again.
    pay(engine.ucti_newid);
    EXPECT_TRUE(engine.uctlpuvzaplaceno);
    EXPECT_EQ(realised(expected), std::vector<Decimal>({1000, 210}));
    EXPECT_EQ(header(expected)[UCT9::zaok_kcs], "0.40"_d);
    expectTotalsOfTheLines();
}

} // namespace
} // namespace zepir::sibling

namespace zepir::sibling {
namespace {

TEST_F(MoneyJournal, UnpostingAPaymentOfTwoBasesInOneColumnTakesEachBackOnce)
{
    Transaction seeding(*oApp.database);
    const int id = entry({{"P90", 210, 0}, {"P01", 600, 0}, {"P01", 400, 0}});
    seeding.commit().orThrow();
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    payment(engine, 900);
    store(form, engine);
    const int paid = engine.ucti_newid;
    EXPECT_EQ(moneyLines(paid), QStringList({"P90 210.00", "P01 690.00"}));
    EXPECT_EQ(realised(id), std::vector<Decimal>({210, 600, 90}));
    // The money line of 690 matches both bases: each gives back what it realised, and the entry as much.
    unpost(form, engine, "BANKA", paid);
    EXPECT_EQ(realised(id), std::vector<Decimal>({0, 0, 0}));
    EXPECT_EQ(header(id)[UCT9::real_kcs], Decimal());
}

} // namespace
} // namespace zepir::sibling

namespace zepir::sibling {
namespace {

TEST_F(MoneyJournal, APaymentThatDoesNotCommitLeavesNothingOfItsRealisation)
{
    zibfrm form("posting", "Zaúčtování");
    zibuct engine(form, *oApp.database, {});
    invoice(engine, 1000, 210);
    store(form, engine);
    const int expected = engine.ucti_newid;
    payment(engine, 300);
    {
        Transaction transaction(*oApp.database);
        engine.hlavni();
        form.tblupdate().orThrow();
    }
    engine.dropPending();
    EXPECT_FALSE(form.hasChanges());
    EXPECT_FALSE(oApp.database->rows<UCT8>().exists());
    EXPECT_EQ(realised(expected), std::vector<Decimal>({0, 0}));
    EXPECT_EQ(header(expected)[UCT9::real_kcs], Decimal());
    expectTotalsOfTheLines();
    payment(engine, 300);
    store(form, engine);
    EXPECT_EQ(realised(expected), std::vector<Decimal>({90, 210}));
    expectTotalsOfTheLines();
}

} // namespace
} // namespace zepir::sibling
