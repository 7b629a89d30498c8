#include "framework/context/aplikace.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/expr/parser.h"
#include "sibling/accounting/frmspardokl.h"
#include "sibling/accounting/payment_candidates.h"
#include "sibling/accounting/txtsparvariab.h"
#include "sibling/documents/document_form.h"
#include "support/sibling/seeded_host.h"

#include <QApplication>

namespace zepir::sibling {
namespace {

using Fields = std::map<QString, Value>;

class VariableSymbol : public SeededHost {
protected:
    /// Adds a document with the variable symbol "77001" and the fields given, and returns its id.
    int add(const QString& table, Fields fields)
    {
        Record row(oApp.database->storedDefinition(table));
        const int id = 940000 + ++added_;
        row.set("id", id).set("variabil", QString("77001"));
        for (const auto& [field, value] : fields)
            row.set(field, value);
        oApp.database->append(row);
        return id;
    }
    int invoice(const QString& table, const char* mena, Decimal castka, Fields more = {})
    {
        more.insert({{"mena", QString(mena)}, {"castka", castka}, {"kcs", castka}});
        return add(table, more);
    }

    /// A new document of the form with the side `pv`, on a new line of its items.
    DocumentForm& newLine(const char* menu, const char* pv, const char* doklad = "77001")
    {
        ui.menu(menu);
        ui.press("pridejh");
        ui.enter("txtDoklad", doklad);
        ui.enter("txtPV", pv);
        ui.page("Položky");
        ui.press("cmdNovyRadek");
        auto* form = dynamic_cast<DocumentForm*>(&ui.window());
        EXPECT_TRUE(form && form->variableSymbol());
        return *form;
    }

    /// Types "77001" into the line's variable-symbol box and leaves it.
    void leaveSymbol()
    {
        zibgrd& lines = *zibgrd::of(&ui.widget("zibgrd2"));
        ui.start([&] { lines.focusColumn(*lines.findColumn("variabil")); });
        ui.enter("variabil", "77001");
    }

    /// Answers the list with a key and waits until it has gone.
    void answer(Qt::Key key)
    {
        ui.key(key);
        ui.waitUntil([this] { return !popup(); });
    }

    static void expectPaired(const Cursor& line, const char* kind, int id, Decimal kcs)
    {
        EXPECT_EQ(line.get<QString>("sparevid"), kind);
        EXPECT_EQ(line.get<int>("id_evid"), id);
        EXPECT_TRUE(line.get<bool>("sparovano"));
        EXPECT_EQ(line.get<Decimal>("kcs"), kcs);
    }

    frmspardokl* popup() { return dynamic_cast<frmspardokl*>(QApplication::activeModalWidget()); }

    /// The kinds of the result set's rows, in its order.
    static QStringList kinds(const Cursor& nalezy)
    {
        QStringList found;
        for (const Record& row : nalezy.rows())
            found << row.get<QString>("sparevid");
        return found;
    }

private:
    int added_ = 0;
};

TEST_F(VariableSymbol, AReceiptOffersTheInvoiceBeforeTheAdvanceAndEscChoosesNothing)
{
    // Its documents are written partly paid, without the payments.
    checkBooks = false;
    const int faktura =
        invoice("POH1", "CZK", "1210"_d, {{"nazodb", QString("Lékárna U Anděla")}, {"zaplkcs", "210"_d}});
    const int zaloha = invoice("POH3", "CZK", "500"_d, {{"nazodb", QString("Optika Vltava")}});
    DocumentForm& form = newLine("Doklady|Pokladní doklady", "P");
    Cursor& line = form.lines();

    leaveSymbol();
    frmspardokl* list = popup();
    ASSERT_TRUE(list);
    zibgrd& grid = list->grdfields();
    QStringList captions;
    for (const GridColumn* column : grid.columns())
        captions << column->caption();
    EXPECT_EQ(captions, QStringList({"", "Částka", "Firma"}));
    EXPECT_EQ(list->height(), 61);
    EXPECT_FALSE(grid.hasScrollBar());
    EXPECT_EQ(kinds(grid.cursor()), QStringList({"FAK", "ZAL"}));
    EXPECT_EQ(grid.cursor().get<QString>("sparevid"), "FAK");
    ui.picture("frmspardokl");
    // Esc, Delete and Backspace close the result set and leave the line as it was.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace}) {
        if (key != Qt::Key_Escape)
            leaveSymbol();
        ASSERT_TRUE(popup());
        answer(key);
        EXPECT_FALSE(form.variableSymbol()->nalezy()) << key;
        EXPECT_TRUE(line.get<QString>("sparevid").isEmpty()) << key;
        EXPECT_TRUE(line.get<Decimal>("kcs").isZero()) << key;
    }

    // A row clicked pairs the line with its document, for what the document still wants.
    leaveSymbol();
    ASSERT_TRUE(popup());
    ui.choose("grdfields", "Optika Vltava");
    ui.waitUntil([&] { return !popup(); });
    expectPaired(line, "ZAL", zaloha, "500"_d);
    EXPECT_EQ(line.get<Decimal>("zaklad"), "500"_d);

    // A line paired with a document of its symbol is not matched again; unpaired, Space takes the invoice in front.
    leaveSymbol();
    EXPECT_FALSE(popup());
    line.set("id_evid", 0);
    line.set("kcs", Decimal());
    leaveSymbol();
    ASSERT_TRUE(popup());
    answer(Qt::Key_Space);
    expectPaired(line, "FAK", faktura, "1000"_d);
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(VariableSymbol, AnExpenseScrollsAmongFivePayablesAndTakesALoneOneAtOnce)
{
    // Its documents are written partly paid, without the payments.
    checkBooks = false;
    invoice("ZAV1", "CZK", "100"_d, {{"nazdod", QString("Dodavatel faktury")}});
    invoice("ZAV3", "CZK", "200"_d, {{"nazdod", QString("Dodavatel zálohy")}});
    add("ZAV2", {{"kdo", QString("Ostatní věřitel")}, {"kcs", "300"_d}});
    const int splatka = add("ZAV4", {{"firma", QString("Pronajímatel")}, {"splatkauhr", "400"_d}});
    add("ZAV_JCD", {{"nazcel", QString("Celní úřad Praha")}, {"kcs", "500"_d}});
    DocumentForm& form = newLine("Doklady|Bankovní výpisy", "V");
    Cursor& line = form.lines();

    leaveSymbol();
    frmspardokl* list = popup();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->height(), 110);
    EXPECT_TRUE(list->grdfields().hasScrollBar());
    EXPECT_EQ(kinds(list->grdfields().cursor()), QStringList({"FAK", "ZAL", "OST", "OPA", "JSD"}));
    // The popup stands right of the box and below it.
    const QWidget& box = *form.variableSymbol()->box().widget();
    EXPECT_GT(list->x(), box.mapToGlobal(QPoint(box.width(), 0)).x());
    EXPECT_GT(list->y(), box.mapToGlobal(QPoint()).y());
    for (int row = 0; row < 3; ++row)
        ui.key(Qt::Key_Down);
    answer(Qt::Key_Return);
    expectPaired(line, "OPA", splatka, "400"_d);
    EXPECT_EQ(line.get<QString>("nazev"), "Pronajímatel");

    // On a receipt only the receivables count, and a lone one is taken without a popup.
    const int jedina = add("POH2", {{"kdo", QString("Nájemce")}, {"kcs", "80"_d}, {"zaplkcs", "30"_d}});
    ui.enter("txtPV", "P");
    line.set("kcs", Decimal());
    leaveSymbol();
    EXPECT_FALSE(popup());
    expectPaired(line, "OST", jedina, "50"_d);
    // The pairing is stored with the statement.
    ui.press("uloz");
    const auto statement = oApp.database->rows("BANKA").matching("doklad", "77001").first();
    ASSERT_TRUE(statement);
    const auto stored = oApp.database->rows("BANKAR").matching("id_hlava", statement->get<int>("id")).first();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->get<QString>("sparevid"), "OST");
    EXPECT_EQ(stored->get<int>("id_evid"), jedina);
    ui.closeWindow();
}

TEST_F(VariableSymbol, OnlyUnpaidDocumentsOfTheSideAndCurrencyAreCandidates)
{
    const Fields paid = {{"zaplaceno", QDate(2025, 5, 2)}};
    invoice("POH1", "CZK", "10"_d, paid);
    // Stands paid 1 EUR by a payment that the fixture leaves out, which the books would not find.
    checkBooks = false;
    const int eur = invoice("POH1", "EUR", "11"_d, {{"kurz", "24.3150"_d}, {"pozasc2", "3"_d}, {"zaplcastka", "1"_d}});
    // An invoice in the accounting currency keeps only its amounts in that currency.
    const int koruny = add("POH1", {{"mena", QString("CZK")}, {"kcs", "12"_d}, {"typfa", QString("DB")}});
    invoice("POH3", "CZK", "13"_d, {{"zrusena", true}});
    const int zaloha = invoice("POH3", "EUR", "14"_d);
    const int jiny = add("POH2", {{"kcs", "15"_d}, {"aktivita", QString("SERVIS")}});
    add("POH2", {{"kcs", "16"_d}, {"zaplaceno", QDate(2025, 5, 2)}});
    const int splatka = add("POH4", {{"splatkauhr", "17"_d}, {"evidcis", QString("OP-1")}});
    const int celni = add("ZAV_JCD", {{"kcs", "18"_d}, {"kurz", "25.1000"_d}});
    add("POH1", {{"variabil", QString("770010")}, {"castka", "19"_d}});

    const auto search = [](const char* pv, const char* currency, std::optional<Expr> filter = {}) {
        std::vector<QString> tables;
        for (const PaidEvidence& evidence : paidEvidences())
            tables.push_back(evidence.table);
        return findPaidDocuments(*oApp.database, {.pv = pv,
                                                  .variabil = "77001",
                                                  .currency = currency,
                                                  .invoiceFilter = std::move(filter),
                                                  .ucetniMena = "CZK",
                                                  .tables = tables});
    };
    const auto ids = [](const Cursor& nalezy) {
        std::vector<int> found;
        for (const Record& row : nalezy.rows())
            found.push_back(row.get<int>("id"));
        return found;
    };
    // Neither paid documents nor a cancelled advance; other currencies of invoices and advances only without one.
    EXPECT_EQ(ids(search("P", "")), std::vector<int>({eur, koruny, zaloha, jiny, splatka}));
    EXPECT_EQ(ids(search("P", "CZK")), std::vector<int>({koruny, jiny, splatka}));
    EXPECT_EQ(ids(search("V", "CZK")), std::vector<int>({celni}));
    EXPECT_EQ(search("X", "").count(), 0);
    EXPECT_EQ(search(" ", "").count(), 0);
    // The filter narrows the invoices alone.
    EXPECT_EQ(ids(search("P", "", Expr::field("typfa") == QString("DB"))),
              std::vector<int>({koruny, zaloha, jiny, splatka}));

    // Each kind fills the row as its documents keep their amounts.
    Cursor nalezy = search("P", "");
    ASSERT_TRUE(nalezy.locate(nalezy.rows().where(*parseExpr("id = " + QString::number(eur)))));
    EXPECT_EQ(nalezy.get<QString>("mena"), "EUR");
    EXPECT_EQ(nalezy.get<Decimal>("kurz"), "24.3150"_d);
    EXPECT_EQ(nalezy.get<Decimal>("pozasc2"), "3"_d);
    EXPECT_EQ(nalezy.get<Decimal>("zaplatit"), "10"_d);
    ASSERT_TRUE(nalezy.locate(nalezy.rows().where(*parseExpr("id = " + QString::number(koruny)))));
    EXPECT_EQ(nalezy.get<Decimal>("zaplatit"), "12"_d);
    ASSERT_TRUE(nalezy.locate(nalezy.rows().where(*parseExpr("id = " + QString::number(jiny)))));
    EXPECT_EQ(nalezy.get<QString>("mena"), "CZK");
    EXPECT_EQ(nalezy.get<Decimal>("kurz"), Decimal(1));
    EXPECT_EQ(nalezy.get<Decimal>("castka"), "15"_d);
    EXPECT_EQ(nalezy.get<QString>("aktivita"), "SERVIS");
    ASSERT_TRUE(nalezy.locate(nalezy.rows().where(*parseExpr("id = " + QString::number(splatka)))));
    EXPECT_EQ(nalezy.get<Decimal>("zaplatit"), "17"_d);
    EXPECT_EQ(nalezy.get<QString>("doklad"), "OP-1");
    Cursor customs = search("V", "");
    EXPECT_EQ(customs.get<Decimal>("kurz"), "25.1000"_d);
    EXPECT_EQ(customs.get<Decimal>("zaplatit"), "18"_d);
}

} // namespace
} // namespace zepir::sibling
