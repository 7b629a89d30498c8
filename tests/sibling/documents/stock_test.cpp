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

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>

namespace zepir::sibling {
namespace {

constexpr int kCard = 9801;

/// Bandages received twice at two prices and then issued, through the stock documents' windows of a firm that posts
/// them on a working date of its own year.
class Stock : public SeededHost {
protected:
    explicit Stock(const char* firm = kDoubleEntryFirm) : SeededHost(firm)
    {
        // Tax records keep no stock account.
        fconfig.lZibAutoSklPri.set(QString(firm) == kDoubleEntryFirm);
        fconfig.lZibAutoSklVyd.set(QString(firm) == kDoubleEntryFirm);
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
    void write(const char* menu, const char* series, const char* doklad, const char* count, const char* price,
               const char* material = "OBV-01")
    {
        ui.menu(menu);
        ui.press("pridejh");
        ui.press("OK");
        ui.enter("cmbDruh", series);
        ui.enter("txtDoklad", doklad);
        ui.page("Položky");
        ui.press("cmdNovyRadek");
        ui.enter("material", material);
        ui.key(Qt::Key_Return);
        ui.enter("pocet", count);
        ui.key(Qt::Key_Tab);
        if (price)
            ui.enter("cena", price);
        ui.press("uloz");
    }

    /// The series that a new document of the window of `menu` offers, by their codes; the window is closed again.
    QStringList offered(const char* menu)
    {
        ui.menu(menu);
        ui.press("pridejh");
        ui.press("OK");
        QStringList codes;
        for (const QString& item : ui.items("cmbDruh"))
            codes << item.simplified().section(' ', 0, 0);
        ui.press("vratit");
        ui.closeWindow();
        return codes;
    }

    /// The totals of the account, both sides, equal what the journal's lines post to it.
    static void expectTotalsOfTheJournal(const char* account)
    {
        Decimal debit, credit;
        for (const RecordOf<UCT2R>& line : oApp.database->rows<UCT2R>()) {
            if (line[UCT2R::md].trimmed() == account)
                debit += line[UCT2R::kcs];
            if (line[UCT2R::d].trimmed() == account)
                credit += line[UCT2R::kcs];
        }
        Decimal totalDebit, totalCredit;
        for (const RecordOf<UCT1>& row : oApp.database->rows<UCT1>().matching(UCT1::ucet, account)) {
            totalDebit += row[UCT1::mdote] + row[UCT1::mdkon] + row[UCT1::mdzav];
            totalCredit += row[UCT1::dote] + row[UCT1::dkon] + row[UCT1::dzav];
        }
        EXPECT_EQ(totalDebit, debit) << account;
        EXPECT_EQ(totalCredit, credit) << account;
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

TEST_F(Stock, AStockSeriesNumbersTheKindOfTheFirstDocumentSavedOnIt)
{
    // The sample's first receipt stands on SP and its first issue on SV.
    write("Doklady|Příjemky", "SP", "P250621", "10", "80");
    EXPECT_EQ(posted("P250621").lines, QStringList({"132000/321000 800.00"}));
    ui.closeWindow();
    write("Doklady|Výdejky", "SV", "V250621", "4", nullptr);
    EXPECT_EQ(posted("V250621").lines, QStringList({"504000/132000 320.00"}));
    ui.closeWindow();

    // Each series numbers its own kind: the other one is not offered, and typed it is refused at the save.
    const struct {
        const char* window;
        const char* own;
        const char* other;
        const char* doklad;
        const char* refusal;
    } kinds[] = {
        {"Doklady|Příjemky", "SP", "SV", "P250622", "Řada SV čísluje výdejky ze skladu: doklad musí být výdejka."},
        {"Doklady|Výdejky", "SV", "SP", "V250622", "Řada SP čísluje příjemky na sklad: doklad musí být příjemka."},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.window);
        const QStringList codes = offered(kind.window);
        EXPECT_TRUE(codes.contains(kind.own));
        EXPECT_FALSE(codes.contains(kind.other));
        write(kind.window, kind.other, kind.doklad, "2", "90");
        ui.answer(kind.refusal);
        ui.press("vratit");
        ui.closeWindow();
        EXPECT_FALSE(oApp.database->rows<SKLPOH>().matching(SKLPOH::doklad, kind.doklad).exists());
        EXPECT_EQ(stock(), Decimal(6));
    }

    // A new series is offered to both until its first document says which it numbers.
    Record added = *oApp.database->rows("CISDOKL").matching("druh", "SP").first();
    added.set("druh", "SX").set("nazev", "Příjemky z výroby").set("prefix", "SX25");
    if (added.definition().hasField("id"))
        added.set("id", 98701);
    oApp.database->append(added);
    EXPECT_TRUE(offered("Doklady|Výdejky").contains("SX"));
    write("Doklady|Příjemky", "SX", "X250621", "5", "100");
    EXPECT_EQ(posted("X250621").lines, QStringList({"132000/321000 500.00"}));
    ui.closeWindow();
    EXPECT_TRUE(offered("Doklady|Příjemky").contains("SX"));
    EXPECT_FALSE(offered("Doklady|Výdejky").contains("SX"));
    EXPECT_EQ(stock(), Decimal(11));
    expectTotalsOfTheJournal("132000");
}

// A card's stock follows its movements: its box only shows it, and a receipt whose units left stays.
TEST_F(Stock, TheCardsStockIsNotTypedButFollowsItsMovements)
{
    ui.menu("Firma|Skladové karty");
    ui.choose("zibgrd1", "OBV-01");
    ui.press("zmena");
    auto* box = qobject_cast<QLineEdit*>(&ui.widget("Stav"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isReadOnly());
    ui.press("vratit");
    ui.closeWindow();
    write("Doklady|Příjemky", "SP", "P250661", "10", "30");
    ui.closeWindow();
    write("Doklady|Výdejky", "SV", "V250661", "5", nullptr);
    ui.closeWindow();
    EXPECT_EQ(stock(), Decimal(5));
}

TEST_F(Stock, ANewCardIsMaterialAndOneOfNoTypeIsNamedWhenItsMovementIsPosted)
{
    ui.menu("Firma|Skladové karty");
    ui.press("pridejh");
    EXPECT_EQ(ui.text("Typ"), "1");
    ui.enter("Sklad", "001");
    ui.enter("Kód zboží", "NAP-01");
    ui.enter("Název", "Náplast");
    ui.enter("MJ", "ks");
    ui.enter("Cena dodavatele", "20");
    ui.press("uloz");
    ui.closeWindow();
    std::optional<Record> card = oApp.database->rows("SKLKARTA").matching("material", "NAP-01").first();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->get<QString>("typ"), "1");
    write("Doklady|Příjemky", "SP", "P250651", "10", "20", "NAP-01");
    EXPECT_EQ(posted("P250651").lines, QStringList({"132000/321000 200.00"}));
    ui.closeWindow();

    // A card of older data without its type is named, and its receipt is not saved.
    card->set("typ", QString());
    oApp.database->update(*card);
    write("Doklady|Příjemky", "SP", "P250652", "10", "20", "NAP-01");
    ui.answer("Skladová karta NAP-01 nemá platný typ (). Zadejte ho na kartě: 1 materiál, 2 výkon, 5 výrobek, 6 sada "
              "pro výrobu.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows<SKLPOH>().matching(SKLPOH::doklad, "P250652").exists());
    EXPECT_EQ(oApp.database->rows("SKLKARTA").matching("material", "NAP-01").first()->get<Decimal>("stavpj"),
              Decimal(10));
}

/// A receipt of five at 60 of which three have left, in each kind of firm.
TEST_F(Stock, AQuantityOrPriceOfMorePlacesThanTheLineHoldsIsRefusedWholeNotCut)
{
    ui.menu("Doklady|Příjemky");
    ui.press("pridejh");
    ui.press("OK");
    ui.enter("cmbDruh", "SP");
    ui.enter("txtDoklad", "P250651");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.enter("material", "OBV-01");
    ui.key(Qt::Key_Return);
    // Typed into the line's cell, or pasted there, the figure stays whole, and neither leaving it nor the save takes
    // it cut.
    for (const auto& [field, figure, pasted, said] :
         {std::tuple{"pocet", "1,23456", false,
                     "Zapsané číslo má 5 desetinných míst. Pole pojme nejvýše 3 desetinná místa."},
          std::tuple{"cena", "60,12345", true,
                     "Zapsané číslo má 5 desetinných míst. Pole pojme nejvýše 4 desetinná místa."}}) {
        SCOPED_TRACE(field);
        if (pasted) {
            ui.type(field, "");
            QApplication::clipboard()->setText(figure);
            ui.key(Qt::Key_V, Qt::ControlModifier);
        } else {
            ui.type(field, figure);
        }
        EXPECT_EQ(ui.text(field), figure);
        ui.key(Qt::Key_Tab);
        ui.picture(QString("stock_line_refuses_") + field);
        ui.answer(QString(said) + " Takové číslo nelze uložit, opravte je.");
        EXPECT_EQ(ui.text(field), figure);
        EXPECT_TRUE(ui.hasFocus(field));
        ui.press("uloz");
        ui.answer(said);
        EXPECT_FALSE(oApp.database->rows<SKLPOH>().matching(SKLPOH::doklad, "P250651").exists());
        ui.enter(field, QString(field) == "pocet" ? "1,234" : "60,1234");
        ui.key(Qt::Key_Tab);
    }
    ui.press("uloz");
    EXPECT_EQ(stock(), "1.234"_d);
    EXPECT_EQ(posted("P250651").total, "74.19"_d);
    ui.closeWindow();
}

class StockLeft : public Stock, public testing::WithParamInterface<const char*> {
protected:
    StockLeft() : Stock(GetParam()) {}

    static Decimal priceOf(const char* doklad)
    {
        const auto document = oApp.database->rows<SKLPOH>().matching(SKLPOH::doklad, doklad).first();
        if (!document)
            return Decimal(-1);
        return oApp.database->rows<SKLPOHR>()
            .matching(SKLPOHR::id_hlava, (*document)[SKLPOH::id])
            .first()
            ->get<Decimal>("cena");
    }

    /// Types `value` into the field of the current document's line, as an edit of the document.
    void editLine(const QString& field, const QString& value)
    {
        ui.press("zmena");
        ui.page("Položky");
        ui.choose("zibgrd2", "Obvaz");
        for (int cell = 0; cell < 8 && !(ui.has(field) && ui.hasFocus(field)); ++cell)
            ui.key(Qt::Key_Tab);
        ui.enter(field, value);
        ui.key(Qt::Key_Tab);
    }
};

TEST_P(StockLeft, AReceiptWhoseUnitsHaveLeftIsNeitherDeletedNorRepricedNorCut)
{
    write("Doklady|Příjemky", "SP", "P250641", "5", "60");
    ui.closeWindow();
    write("Doklady|Výdejky", "SV", "V250641", "3", nullptr);
    ui.closeWindow();
    ASSERT_EQ(stock(), Decimal(2));

    // Deleted, it would take the card below zero and leave the issue's cost without its receipt.
    ui.menu("Doklady|Příjemky");
    ui.press("vymazh");
    ui.answer("Zboží OBV-01 má na skladu 001 jen 2,000 ks; výmaz dokladu by stav snížil na -3,000 ks.");
    EXPECT_EQ(stock(), Decimal(2));
    EXPECT_EQ(priceOf("P250641"), Decimal(60));

    // Re-priced, the three that left would have cost otherwise; cut below them, they would have left from nothing.
    const struct {
        const char* field;
        const char* value;
        const char* refusal;
    } edits[] = {
        {"cena", "100",
         "Zboží OBV-01 má na skladu 001 jen 2,000 ks z 5,000 ks, které doklad přijal; cenu 3,000 ks, které už byly "
         "vydány, nelze změnit."},
        {"pocet", "1", "Zboží OBV-01 má na skladu 001 jen 2,000 ks; doklad by stav snížil na -2,000 ks."},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.field);
        editLine(edit.field, edit.value);
        ui.press("uloz");
        ui.answer(edit.refusal);
        ui.press("vratit");
        EXPECT_EQ(stock(), Decimal(2));
        EXPECT_EQ(priceOf("P250641"), Decimal(60));
    }
    // More of them at the same price leaves what left as it was.
    editLine("pocet", "6");
    ui.press("uloz");
    if (QString(GetParam()) == kDoubleEntryFirm)
        ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    EXPECT_EQ(stock(), Decimal(3));
    ui.closeWindow();

    // A later receipt, whole in stock, goes; the earlier one, of which three left, stays though the stock bears it.
    write("Doklady|Příjemky", "SP", "P250642", "4", "70");
    EXPECT_EQ(stock(), Decimal(7));
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_EQ(priceOf("P250642"), Decimal(-1));
    EXPECT_EQ(stock(), Decimal(3));
    write("Doklady|Příjemky", "SP", "P250643", "4", "70");
    ui.page("Seznam");
    ui.choose("zibgrd1", "P250641");
    ui.press("vymazh");
    ui.answer("Zboží OBV-01 má na skladu 001 jen 3,000 ks z 6,000 ks, které doklad přijal; 3,000 ks už bylo vydáno, a "
              "tolik musí doklad přijímat i dál.");
    EXPECT_EQ(stock(), Decimal(7));
    ui.closeWindow();
    // The books hold the card's cost first in, first out: four at 70 and three of the six at 60.
    if (QString(GetParam()) == kDoubleEntryFirm) {
        expectTotalsOfTheJournal("132000");
        Decimal held;
        for (const RecordOf<UCT1>& row : oApp.database->rows<UCT1>().matching(UCT1::ucet, "132000"))
            held += row[UCT1::md05] - row[UCT1::d05];
        EXPECT_EQ(held, Decimal(4 * 70 + 3 * 60));
    }
}

// The books keep what each issue took; the card's price follows them, or its stock would be worth other than they
// hold.
TEST_P(StockLeft, AtAveragePricesAnIssueDeletedOrCutGivesBackWhatItTookAtThePriceItTookIt)
{
    fconfig.nZibZpusobSkladu.set(Decimal(2));
    const auto price = [] { return (*oApp.database->find(SKLKARTA::id, kCard))[SKLKARTA::cenask]; };
    write("Doklady|Příjemky", "SP", "P250661", "10", "80");
    ui.closeWindow();
    write("Doklady|Výdejky", "SV", "V250661", "5", nullptr);
    ui.closeWindow();
    write("Doklady|Příjemky", "SP", "P250662", "5", "100");
    ui.closeWindow();
    ASSERT_EQ(price(), Decimal(90));

    // The five went at 80: the fifteen are worth 1 300.
    ui.menu("Doklady|Výdejky");
    ui.choose("zibgrd1", "V250661");
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_EQ(stock(), Decimal(15));
    EXPECT_EQ(price(), "86.6667"_d);
    ui.closeWindow();

    // Five more leave at that price, ten come at 120; cut to three, the issue takes them at the new price and gives
    // back what the five took.
    write("Doklady|Výdejky", "SV", "V250662", "5", nullptr);
    ui.closeWindow();
    write("Doklady|Příjemky", "SP", "P250663", "10", "120");
    ui.closeWindow();
    EXPECT_EQ(price(), "103.3334"_d);
    ui.menu("Doklady|Výdejky");
    ui.choose("zibgrd1", "V250662");
    editLine("pocet", "3");
    ui.press("uloz");
    if (QString(GetParam()) == kDoubleEntryFirm)
        ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    EXPECT_EQ(stock(), Decimal(22));
    // 800 + 500 + 1 200 received, 310 issued: 2 190 over 22, as far as the price before was rounded.
    EXPECT_EQ(price(), "99.5454"_d);
    ui.closeWindow();
}

class TaxRecordsStock : public Stock {
protected:
    TaxRecordsStock() : Stock(kTaxRecordsFirm) {}
};

INSTANTIATE_TEST_SUITE_P(Firms, StockLeft, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return QString(info.param) == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords";
                         });

// A firm of tax records keeps no stock account: ticked for posting, its stock documents are saved without a word of
// posting, and post nothing into the money journal.
TEST_F(TaxRecordsStock, ItsStockDocumentsAreSavedWithoutPostingThem)
{
    fconfig.lZibAutoSklPri.set(true);
    fconfig.lZibAutoSklVyd.set(true);
    const qint64 moneyDocuments = oApp.database->rows("UCT8").count();
    write("Doklady|Příjemky", "SP", "P250681", "10", "80");
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "saved without a word";
    ui.closeWindow();
    write("Doklady|Výdejky", "SV", "V250681", "4", nullptr);
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "saved without a word";
    ui.closeWindow();
    EXPECT_EQ(stock(), Decimal(6));
    for (const char* doklad : {"P250681", "V250681"}) {
        const auto document = oApp.database->rows<SKLPOH>().matching(SKLPOH::doklad, doklad).first();
        ASSERT_TRUE(document) << doklad;
        EXPECT_EQ((*document)[SKLPOH::id_denik], 0) << doklad;
    }
    EXPECT_EQ(oApp.database->rows("UCT8").count(), moneyDocuments);
}

/// Each valuation chosen in the firm's settings, and what fifteen of the bandages received at 80 and 100 then cost.
struct Valuation {
    const char* choice;
    int stored;
    const char* cost;
};

class StockValuation : public Stock, public testing::WithParamInterface<Valuation> {};

TEST_P(StockValuation, TheFirmsSettingsChooseHowAnIssueIsValued)
{
    // A new firm values first in first out; the window shows it so.
    ui.menu("Nastavení|Nastavení firmy...");
    ui.page("Sklad");
    EXPECT_EQ(ui.text("cmbZpusobSkladu"), "FIFO");
    ui.press("OK");
    fconfig.nZibZpusobSkladu.set(Decimal(GetParam().stored == 1 ? 2 : 1));
    ui.menu("Nastavení|Nastavení firmy...");
    ui.page("Sklad");
    ui.choose("cmbZpusobSkladu", GetParam().choice);
    ui.press("OK");
    EXPECT_EQ(fconfig.nZibZpusobSkladu(), Decimal(GetParam().stored));

    write("Doklady|Příjemky", "SP", "P250631", "10", "80");
    ui.closeWindow();
    write("Doklady|Příjemky", "SP", "P250632", "10", "100");
    ui.closeWindow();
    write("Doklady|Výdejky", "SV", "V250631", "15", nullptr);
    EXPECT_EQ(posted("V250631").lines, QStringList({QString("504000/132000 ") + GetParam().cost}));
    EXPECT_EQ(stock(), Decimal(5));
    ui.closeWindow();
}

// Fixed prices take the card's own price (75), average ones the average of what it holds (90), FIFO the oldest
// receipts' (10 at 80 and 5 at 100).
INSTANTIATE_TEST_SUITE_P(Methods, StockValuation,
                         testing::Values(Valuation{"pevnými cenami", 1, "1125.00"},
                                         Valuation{"průměrnými cenami", 2, "1350.00"}, Valuation{"FIFO", 0, "1300.00"}),
                         [](const testing::TestParamInfo<Valuation>& info) {
                             return std::to_string(info.param.stored);
                         });

} // namespace
} // namespace zepir::sibling
