#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "sibling/core/settings.h"
#include "support/sibling/seeded_host.h"
#include "tables/sklkarta.h"
#include "tables/sklpoh.h"
#include "tables/sklpohr.h"
#include "tables/uct1.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

namespace zepir::sibling {
namespace {

constexpr int kCard = 9801;

/// Bandages received twice at two prices and then issued, through the stock documents' windows of a firm that posts
/// them on a working date of its own year.
class Stock : public SeededHost {
protected:
    Stock()
    {
        fconfig.lZibAutoSklPri.set(true);
        fconfig.lZibAutoSklVyd.set(true);
        oApp.oMojeAplikace->setDatum(QDate(2025, 5, 12));
        oApp.database->append(RecordOf<SKLKARTA>()
                                  .set(SKLKARTA::id, kCard)
                                  .set(SKLKARTA::sklad, "001")
                                  .set(SKLKARTA::material, "OBV-01")
                                  .set(SKLKARTA::nazev, "Obvaz elastický")
                                  .set(SKLKARTA::typ, "1")
                                  .set(SKLKARTA::mer_jed, "ks")
                                  .set(SKLKARTA::dan, "21.0")
                                  .set(SKLKARTA::cenadod1, Decimal(75))
                                  .set(SKLKARTA::cenapj0, Decimal(129)));
    }
    ~Stock() override
    {
        fconfig.nZibZpusobSkladu.set({});
        oApp.oMojeAplikace->setDatum({});
    }

    /// Types a document of one line in the window of `menu`; a price of null keeps the one proposed.
    void write(const char* menu, const char* series, const char* doklad, const char* count, const char* price)
    {
        ui.menu(menu);
        ui.press("pridejh");
        ui.press("OK");
        ui.enter("cmbDruh", series);
        ui.enter("txtDoklad", doklad);
        ui.page("Položky");
        ui.press("cmdNovyRadek");
        ui.enter("material", "OBV-01");
        ui.key(Qt::Key_Return);
        ui.enter("pocet", count);
        ui.key(Qt::Key_Tab);
        if (price)
            ui.enter("cena", price);
        ui.press("uloz");
    }

    static Decimal stock() { return (*oApp.database->find(SKLKARTA::id, kCard))[SKLKARTA::stavpj]; }
    static Decimal debits(const char* account)
    {
        Decimal sum;
        for (const RecordOf<UCT1>& row : oApp.database->rows<UCT1>().matching(UCT1::ucet, account))
            sum += row[UCT1::md05];
        return sum;
    }

    /// The saved document: its header equals its lines, its journal equals the document on both sides, in May.
    struct Posted {
        Decimal total;
        QStringList lines;
    };
    static Posted posted(const char* doklad)
    {
        const auto document = oApp.database->rows<SKLPOH>().matching(SKLPOH::doklad, doklad).first();
        EXPECT_TRUE(document) << doklad;
        if (!document)
            return {};
        EXPECT_EQ((*document)[SKLPOH::datump].date(), QDate(2025, 5, 12));
        Decimal lines;
        for (const RecordOf<SKLPOHR>& line :
             oApp.database->rows<SKLPOHR>().matching(SKLPOHR::id_hlava, (*document)[SKLPOH::id])) {
            EXPECT_EQ(line[SKLPOHR::kcs], (line[SKLPOHR::pocet] * line[SKLPOHR::cena]).rounded(2));
            lines += line[SKLPOHR::kcs];
        }
        EXPECT_EQ((*document)[SKLPOH::cenacelk], lines);
        const auto journal = oApp.database->find(UCT2::id, (*document)[SKLPOH::id_denik]);
        EXPECT_TRUE(journal) << doklad << " is not posted";
        if (!journal)
            return {};
        EXPECT_EQ((*journal)[UCT2::obdobi], "05");
        EXPECT_EQ((*journal)[UCT2::kcs], lines);
        Posted result{lines, {}};
        for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, (*journal)[UCT2::id]))
            result.lines << line[UCT2R::md].trimmed() + "/" + line[UCT2R::d].trimmed() + " " +
                                line[UCT2R::kcs].toString(2);
        return result;
    }
};

TEST_F(Stock, AnIssueIsValuedAtTheCostOfTheOldestReceiptsAndNotBeyondTheStock)
{
    write("Doklady|Příjemky", "SP", "P250601", "10", "80");
    ui.closeWindow();
    write("Doklady|Příjemky", "SP", "P250602", "10", "100");
    ui.closeWindow();
    EXPECT_EQ(stock(), Decimal(20));
    EXPECT_EQ(posted("P250602").lines, QStringList({"132000/321000 1000.00"}));
    const Decimal before = debits("504000");

    // Fifteen leave: the ten at 80 and five of those at 100, not at the selling price.
    write("Doklady|Výdejky", "SV", "V250601", "15", nullptr);
    const Posted issue = posted("V250601");
    EXPECT_EQ(issue.total, Decimal(1300));
    EXPECT_EQ(issue.lines, QStringList({"504000/132000 1300.00"}));
    EXPECT_EQ(stock(), Decimal(5));
    EXPECT_EQ(debits("504000") - before, Decimal(1300));
    ui.closeWindow();

    // Six more than the five in stock are refused, and nothing moves.
    write("Doklady|Výdejky", "SV", "V250602", "6", nullptr);
    ui.answer("Zboží OBV-01 má na skladu 001 jen 5,000 ks; doklad by stav snížil na -1,000 ks.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows<SKLPOH>().matching(SKLPOH::doklad, "V250602").first());
    EXPECT_EQ(stock(), Decimal(5));
}

TEST_F(Stock, AtAveragePricesAReceiptMovesTheCardsPriceAndAnIssueTakesIt)
{
    fconfig.nZibZpusobSkladu.set(Decimal(2));
    write("Doklady|Příjemky", "SP", "P250611", "10", "80");
    ui.closeWindow();
    write("Doklady|Příjemky", "SP", "P250612", "10", "100");
    ui.closeWindow();
    EXPECT_EQ((*oApp.database->find(SKLKARTA::id, kCard))[SKLKARTA::cenask], Decimal(90));

    write("Doklady|Výdejky", "SV", "V250611", "15", nullptr);
    EXPECT_EQ(posted("V250611").lines, QStringList({"504000/132000 1350.00"}));
    EXPECT_EQ(stock(), Decimal(5));
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
