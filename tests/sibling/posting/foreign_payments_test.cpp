#include "framework/context/aplikace.h"
#include "framework/ui/agenda/frmapp.h"
#include "sibling/core/settings.h"
#include "sibling/documents/books_check.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"

#include <QMessageBox>

namespace zepir::sibling {
namespace {

/// An invoice in euros paid from the desk in euros P2, typed through the windows; after each test the books are
/// counted again from the documents.
class ForeignPayments : public SeededHost, public testing::WithParamInterface<const char*> {
protected:
    ForeignPayments() : SeededHost(GetParam())
    {
        for (const Setting<bool>* each :
             {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl, &fconfig.lZibAutoBan})
            each->set(true);
        // The full list of invoices, not the fast lookup.
        fconfig.lZibZrychleni.set(false);
    }

    static Record stored(const char* table, const QString& doklad)
    {
        return *oApp.database->rows(table).matching("doklad", doklad).first();
    }
    Record invoice() const { return stored("POH1", invoice_); }

    /// An invoice in euros issued through its window at the rate of 25,10: 100 EUR and its VAT, 121 EUR or
    /// 3 037,10 Kč. It is posted as it is saved.
    void issueInvoiceInEuros()
    {
        invoice_ = startIssuedInvoice(ui, {}, "Přístroj", "1", "100");
        ui.page("Doklad");
        ui.choose("cmbMena", "EUR");
        ui.press("uloz");
        expectNoBox("the invoice is saved without a word");
        ui.closeWindow();
        symbol_ = invoice().get<QString>("variabil").trimmed().toLatin1();
    }

    /// A received invoice in euros, 40 EUR and its VAT at the rate of 25,10: 48,40 EUR or 1 214,84 Kč, of the
    /// variable symbol 7700123; its number.
    QString receiveInvoiceInEuros()
    {
        ui.menu("Doklady|Přijaté faktury");
        ui.press("pridejh");
        ui.enter("cmbDruh", "FD");
        const QString received = ui.text("txtDoklad").trimmed();
        ui.enter("txtNazev", kPartner);
        ui.enter("txtVystavena", "12.05.2025");
        ui.enter("txtDosla", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        ui.enter("txtVariabil", "7700123");
        ui.choose("cmbMena", "EUR");
        ui.page("Položky");
        typeLine(ui, {{"text", "Služby"}, {"dan", "21.0"}, {"zaklad", "40"}});
        ui.press("uloz");
        expectNoBox("the invoice is saved without a word");
        ui.closeWindow();
        return received;
    }

    /// A new expense of the desk in euros of the day, in its open window, on the page of its lines; its number.
    QString beginExpense(const char* day)
    {
        ui.press("pridejh");
        ui.choose("cmbDruh", "VE");
        const QString expense = ui.text("txtDoklad").trimmed();
        ui.enter("txtZaplaceno", day);
        ui.enter("txtUskut", day);
        ui.page("Položky");
        return expense;
    }

    /// Fails with the text of a box that stands in front where none should.
    void expectNoBox(const char* why)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&ui.window()))
            ADD_FAILURE() << why << ": " << box->text().toStdString();
    }

    QString invoice_;
    QByteArray symbol_;

    /// A new receipt of the desk in euros of the day, in its open window, on the page of its lines; its number.
    QString beginReceipt(const char* day)
    {
        ui.press("pridejh");
        ui.choose("cmbDruh", "PE");
        const QString receipt = ui.text("txtDoklad").trimmed();
        ui.enter("txtZaplaceno", day);
        ui.enter("txtUskut", day);
        ui.page("Položky");
        return receipt;
    }

    /// A line that pays the document of the variable symbol by the amount typed before it, or by what is left.
    void typePayment(const char* symbol, const char* amount = nullptr)
    {
        typeLine(ui, {{"text", "Úhrada faktury"},
                      {"dan", nullptr},
                      {"zaklad", nullptr},
                      {"dph", nullptr},
                      {"kcs", amount},
                      {"stred", nullptr},
                      {"zakazka", nullptr},
                      {"variabil", symbol}});
        ui.key(Qt::Key_Tab);
    }

    Cursor& lines() { return dynamic_cast<DocumentForm&>(ui.window()).lines(); }

    /// What a payment posted, each line as text: in double entry its accounts, in tax records its money journal's
    /// side and column; and its total.
    static std::pair<QStringList, Decimal> postingOf(const QString& receipt)
    {
        const Record document = stored("POKLAD_Z", receipt);
        QStringList lines;
        Decimal total;
        const bool taxRecords = fconfig.lZibDanEvid();
        for (const Record& line :
             oApp.database->rows(taxRecords ? "UCT8R" : "UCT2R").matching("id_hlava", document.value("id_denik"))) {
            lines << (taxRecords ? line.get<QString>("pv").trimmed() + " " + line.get<QString>("sloupec").trimmed()
                                 : line.get<QString>("md").trimmed() + "/" + line.get<QString>("d").trimmed()) +
                         " " + line.get<Decimal>("kcs").toString(2);
            total += line.get<Decimal>("kcs");
        }
        lines.sort();
        return {lines, total};
    }

    /// The documents that the open pick list offers.
    QStringList offered()
    {
        QStringList found;
        for (const Record& row : dynamic_cast<frmapp&>(ui.window()).mainTable().rows())
            found << row.get<QString>("doklad").trimmed();
        return found;
    }
};

// Paid part by its symbol at one rate and the rest by the picker at another, the invoice in euros is paid whole in
// euros and in crowns at each payment's rate; the posting clears the receivable against the desk in crowns, or
// realises as much in the money journal. A payment beyond what is left is clipped, and refused when it comes all the
// same; an invoice in crowns is not paid from the desk in euros, nor one in euros from the desk in crowns. A payment
// deleted gives back what it paid.
TEST_P(ForeignPayments, AnInvoiceInEurosIsPaidFromTheDeskInEurosInBothCurrencies)
{
    const bool taxRecords = fconfig.lZibDanEvid();
    issueInvoiceInEuros();
    ASSERT_EQ(invoice().get<QString>("mena").trimmed(), "EUR");
    EXPECT_EQ(invoice().get<Decimal>("castka"), Decimal(121));
    EXPECT_EQ(invoice().get<Decimal>("kcs"), "3037.10"_d);
    const char* const symbol = symbol_.constData();
    ui.menu("Doklady|Pokladní doklady v cizí měně");
    QWidget* const form = &ui.window();
    const QString first = beginReceipt("20.05.2025");
    EXPECT_EQ(ui.text("txtKurz"), "25,1000");
    typePayment(symbol, "20");
    EXPECT_EQ(lines().get<QString>("sparevid").trimmed(), "FAK");
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(20)) << "the part typed";
    ui.press("uloz");
    expectNoBox("the payment is saved without a word");
    ASSERT_EQ(&ui.window(), form);
    EXPECT_EQ(invoice().get<Decimal>("zaplcastka"), Decimal(20));
    EXPECT_EQ(invoice().get<Decimal>("zaplkcs"), Decimal(502));
    EXPECT_FALSE(invoice().get<QDate>("zaplaceno").isValid());
    const auto [posted, total] = postingOf(first);
    EXPECT_EQ(total, Decimal(502));
    // In tax records a part realises the invoice's VAT first.
    EXPECT_EQ(posted, taxRecords ? QStringList({"P P90 502.00"}) : QStringList({"211100/311000 502.00"}));

    // More than is left is clipped to it; brought all the same, it is refused in euros.
    beginReceipt("21.05.2025");
    typePayment(symbol, "150");
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(101)) << "what is left of it";
    lines().set("kcs", Decimal(150));
    ui.press("uloz");
    ui.answer("Doklad " + invoice_ + " zbývá uhradit jen 101,00 EUR, ne 150,00 EUR.");
    // A payment carries no VAT of its own: the invoice did.
    lines().set("kcs", Decimal(101));
    lines().set("dan", QString("21.0"));
    ui.press("uloz");
    ui.answer("Položka \"Úhrada faktury\", která hradí doklad, nemůže mít sazbu DPH.");
    ui.press("vratit");

    // The rest by the picker, which offers the unpaid invoices in euros alone, at a rate of the desk's own.
    const QString second = beginReceipt("21.05.2025");
    ui.enter("txtKurz", "25,3");
    ui.page("Položky");
    typeLine(ui, {{"text", "Doplatek"},
                  {"dan", nullptr},
                  {"zaklad", nullptr},
                  {"dph", nullptr},
                  {"kcs", nullptr},
                  {"stred", nullptr},
                  {"zakazka", nullptr}});
    ui.press("variabil_pick");
    const QStringList listed = offered();
    EXPECT_TRUE(listed.contains(invoice_)) << listed.join(' ').toStdString();
    EXPECT_FALSE(listed.contains("250001")) << "an invoice in crowns";
    ui.choose("zibgrd1", invoice_);
    ui.press("cmdOk1");
    ui.waitUntil([&] { return &ui.window() == form; });
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(101));
    ui.picture("euro_desk_pays_an_invoice");
    ui.press("uloz");
    expectNoBox("the payment is saved without a word");
    ASSERT_EQ(&ui.window(), form);
    EXPECT_EQ(invoice().get<Decimal>("zaplcastka"), Decimal(121));
    // 101 EUR at 25,30.
    EXPECT_EQ(invoice().get<Decimal>("zaplkcs"), "3057.30"_d);
    EXPECT_EQ(invoice().get<QDate>("zaplaceno"), QDate(2025, 5, 21));
    const auto [rest, restTotal] = postingOf(second);
    EXPECT_EQ(restTotal, "2555.30"_d);
    // The rest of the VAT, the base, and beyond it the crowns that the higher rate brought: in double entry the
    // receivable is cleared at its own rate and the rest is a realised gain.
    EXPECT_EQ(rest, taxRecords ? QStringList({"P P01 2530.20", "P P90 25.10"})
                               : QStringList({"211100/311000 2535.10", "211100/663000 20.20"}));

    // An invoice in crowns is no payment of the desk in euros, by its symbol or paired all the same.
    beginReceipt("22.05.2025");
    typePayment("250001", "10");
    ui.answer("Doklad 250001 s variabilním symbolem 250001 je v měně CZK. Doklad v měně EUR ho uhradit nemůže.");
    EXPECT_EQ(lines().get<int>("id_evid"), 0);
    lines().set("sparovano", true);
    lines().set("sparevid", QString("FAK"));
    lines().set("id_evid", stored("POH1", "250001").get<int>("id"));
    lines().set("variabil", QString("250001"));
    ui.press("uloz");
    ui.answer("Doklad 250001 je v měně CZK. Doklad v měně EUR ho uhradit nemůže.");
    ui.press("vratit");
    EXPECT_EQ(stored("POH1", "250001").get<Decimal>("zaplkcs"), Decimal());

    // A new rate of a payment pays in crowns what its euros make at it.
    ui.choose("zibgrd1", second);
    ui.press("zmena");
    ui.enter("txtKurz", "25,2");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    EXPECT_EQ(invoice().get<Decimal>("zaplkcs"), "3047.20"_d);
    EXPECT_EQ(postingOf(second).second, "2545.20"_d);
    if (!taxRecords)
        EXPECT_TRUE(postingOf(second).first.contains("211100/663000 10.10")) << "the gain at the new rate";

    // The first payment deleted gives its euros and crowns back.
    ui.choose("zibgrd1", first);
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("POKLAD_Z").matching("doklad", first).exists());
    EXPECT_EQ(invoice().get<Decimal>("zaplcastka"), Decimal(101));
    EXPECT_EQ(invoice().get<Decimal>("zaplkcs"), "2545.20"_d);
    EXPECT_FALSE(invoice().get<QDate>("zaplaceno").isValid());

    // The desk in crowns pays no invoice in euros.
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.choose("cmbDruh", "PP");
    ui.enter("txtZaplaceno", "22.05.2025");
    ui.page("Položky");
    typePayment(symbol, "100");
    ui.answer("Doklad " + invoice_ + " s variabilním symbolem " + symbol_ +
              " je v měně EUR. Doklad v měně CZK ho uhradit nemůže.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_EQ(invoice().get<Decimal>("zaplcastka"), Decimal(101));
}

// A received invoice in euros is paid by an expense of the desk in euros: the payable in euros and in crowns, posted
// against the desk on the payable's account.
TEST_P(ForeignPayments, AReceivedInvoiceInEurosIsPaidByAnExpenseOfTheDeskInEuros)
{
    const QString received = receiveInvoiceInEuros();
    const auto payable = [&] { return stored("ZAV1", received); };
    ASSERT_EQ(payable().get<Decimal>("castka"), "48.40"_d);
    EXPECT_EQ(payable().get<Decimal>("kcs"), "1214.84"_d);

    ui.menu("Doklady|Pokladní doklady v cizí měně");
    const QString expense = beginExpense("20.05.2025");
    typePayment("7700123");
    EXPECT_EQ(lines().get<Decimal>("kcs"), "48.40"_d) << "what is left of it in euros";
    ui.press("uloz");
    expectNoBox("the payment is saved without a word");
    ui.closeWindow();
    EXPECT_EQ(payable().get<Decimal>("zaplcastka"), "48.40"_d);
    EXPECT_EQ(payable().get<Decimal>("zaplkcs"), "1214.84"_d);
    EXPECT_EQ(payable().get<QDate>("zaplaceno"), QDate(2025, 5, 20));
    const auto [posted, total] = postingOf(expense);
    EXPECT_EQ(total, "1214.84"_d);
    EXPECT_EQ(posted, fconfig.lZibDanEvid() ? QStringList({"V V02 1004.00", "V V90 210.84"})
                                            : QStringList({"321000/211100 1214.84"}));
}

/// The balance of `account`, debits less credits, over the journal entries of the documents.
Decimal balanceOf(const char* account, const std::vector<Record>& documents)
{
    Decimal balance;
    for (const Record& document : documents) {
        for (const Record& line : oApp.database->rows("UCT2R").matching("id_hlava", document.value("id_denik"))) {
            if (line.get<QString>("md").trimmed() == account)
                balance += line.get<Decimal>("kcs");
            if (line.get<QString>("d").trimmed() == account)
                balance -= line.get<Decimal>("kcs");
        }
    }
    return balance;
}

// Paid whole at another rate than their own, an issued and a received invoice in euros leave nothing on their
// accounts: the desk's crowns beyond or below them are a realised gain or loss. Tax records book no such difference:
// the payment realises what it brought in the money journal. A difference left on the receivable is named by the
// check of the books.
TEST_P(ForeignPayments, APaymentAtAnotherRateBooksTheRealisedDifference)
{
    const bool taxRecords = fconfig.lZibDanEvid();
    issueInvoiceInEuros();
    const QString received = receiveInvoiceInEuros();
    ui.menu("Doklady|Pokladní doklady v cizí měně");
    const QString receipt = beginReceipt("20.05.2025");
    ui.enter("txtKurz", "26");
    ui.page("Položky");
    typePayment(symbol_.constData());
    EXPECT_EQ(lines().get<Decimal>("kcs"), Decimal(121));
    ui.press("uloz");
    expectNoBox("the payment is saved without a word");
    const QString expense = beginExpense("20.05.2025");
    ui.enter("txtKurz", "26");
    ui.page("Položky");
    typePayment("7700123");
    EXPECT_EQ(lines().get<Decimal>("kcs"), "48.40"_d);
    ui.press("uloz");
    expectNoBox("the payment is saved without a word");
    ui.closeWindow();

    EXPECT_EQ(invoice().get<Decimal>("zaplkcs"), "3146.00"_d);
    EXPECT_EQ(invoice().get<QDate>("zaplaceno"), QDate(2025, 5, 20));
    EXPECT_EQ(stored("ZAV1", received).get<Decimal>("zaplkcs"), "1258.40"_d);
    const auto [in, inTotal] = postingOf(receipt);
    const auto [out, outTotal] = postingOf(expense);
    EXPECT_EQ(inTotal, "3146.00"_d) << "the posting equals its document";
    EXPECT_EQ(outTotal, "1258.40"_d);
    // The invoice keeps the rate that its payments were cleared at.
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", invoice_);
    ui.press("zmena");
    ui.page("Doklad");
    ui.enter("txtKurz", "25,5");
    ui.press("uloz");
    if (auto* box = qobject_cast<QMessageBox*>(&ui.window()); box && box->text().contains("přeúčtovat"))
        ui.answer(box->text(), "Ano");
    ui.answer("Doklad " + invoice_ + " je uhrazen 121,00 EUR (3 146,00 Kč) doklady " + receipt +
              ". Kurz z 25,1000 na 25,5000 mu lze změnit, až jeho úhrady vymažete nebo změníte.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_EQ(invoice().get<Decimal>("kcs"), "3037.10"_d);
    if (taxRecords) {
        EXPECT_EQ(in, QStringList({"P P01 2618.90", "P P90 527.10"}));
        EXPECT_EQ(out, QStringList({"V V02 1047.56", "V V90 210.84"}));
        return;
    }
    EXPECT_EQ(in, QStringList({"211100/311000 3037.10", "211100/663000 108.90"}));
    EXPECT_EQ(out, QStringList({"321000/211100 1214.84", "563000/211100 43.56"}));
    const std::vector<Record> paid = {invoice(), stored("POKLAD_Z", receipt)};
    const std::vector<Record> payable = {stored("ZAV1", received), stored("POKLAD_Z", expense)};
    EXPECT_EQ(balanceOf("311000", paid), Decimal());
    EXPECT_EQ(balanceOf("321000", payable), Decimal());
    EXPECT_EQ(balanceOf("663000", paid), "-108.90"_d);
    EXPECT_EQ(balanceOf("563000", payable), "43.56"_d);

    // The gain left on the receivable, as before, is a fault of the books.
    Record gain = *oApp.database->rows("UCT2R")
                       .matching("id_hlava", stored("POKLAD_Z", receipt).value("id_denik"))
                       .where([](const Record& line) { return line.get<QString>("d").trimmed() == "663000"; })
                       .first();
    gain.set("d", QString("311000"));
    oApp.database->update(gain);
    const QStringList faults = booksFaults(*oApp.database);
    EXPECT_TRUE(faults.contains("Účet 311000: v deníku -108,90, otevřené doklady 0,00, rozdíl -108,90"))
        << faults.join('\n').toStdString();
    EXPECT_TRUE(faults.contains("Kurzové rozdíly 563000 a 663000: v deníku 43,56, platby -65,34, rozdíl 108,90"));
    gain.set("d", QString("663000"));
    oApp.database->update(gain);
}

// An invoice in euros paid at rates of its own has left in crowns the share of its own crowns that is left in euros,
// and nothing once it is paid whole: what the rates made beyond or below is the gain or loss booked.
TEST_P(ForeignPayments, WhatIsLeftToPayInCrownsIsWhatIsLeftInEurosAtTheInvoicesRate)
{
    issueInvoiceInEuros();
    const auto left = [&] {
        ui.menu("Doklady|Vydané faktury");
        ui.choose("zibgrd1", invoice_);
        ui.page("Doklad");
        const QString shown = ui.text("txtZbyva").trimmed();
        ui.closeWindow();
        return shown;
    };
    const struct {
        const char* rate;
        const char* amount;
        const char* left;
    } payments[] = {{"26", "60.50", "1 518,55"}, {"24", "60.50", "0,00"}};
    for (const auto& payment : payments) {
        SCOPED_TRACE(payment.rate);
        ui.menu("Doklady|Pokladní doklady v cizí měně");
        beginReceipt("20.05.2025");
        ui.page("Doklad");
        ui.enter("txtKurz", payment.rate);
        ui.page("Položky");
        typePayment(symbol_.constData(), payment.amount);
        ui.press("uloz");
        expectNoBox("the payment is saved without a word");
        ui.closeWindow();
        EXPECT_EQ(left(), payment.left);
    }
    EXPECT_EQ(invoice().get<QDate>("zaplaceno"), QDate(2025, 5, 20));
    EXPECT_EQ(invoice().get<Decimal>("zaplcastka"), Decimal(121));
}

INSTANTIATE_TEST_SUITE_P(BothFirms, ForeignPayments, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords");
                         });

} // namespace
} // namespace zepir::sibling
