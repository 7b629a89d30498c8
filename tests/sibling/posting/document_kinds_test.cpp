#include "framework/context/aplikace.h"
#include "platform/table/data_session.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/typed_documents.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"
#include "tables/kurzyr.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

#include <QMessageBox>

#include <array>
#include <tuple>

namespace zepir::sibling {
namespace {

/// Each kind of document typed through its window as a bookkeeper does it: its header is the sum of its lines, and
/// its journal document equals it, debits and credits alike.
class DocumentKinds : public SeededHost {
protected:
    DocumentKinds()
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl,
                                          &fconfig.lZibAutoBan, &fconfig.lZibAutoIntDokl})
            each->set(true);
    }

    using Posted = PostedDocument;
    static std::optional<Posted> posted(const char* table, const QString& doklad)
    {
        return postedDocument(table, doklad);
    }

    /// An issued invoice of ten pieces at the price, typed through its window and saved.
    void typeIssuedInvoice(const char* doklad, const char* price)
    {
        ui.menu("Doklady|Vydané faktury");
        ui.press("pridejh");
        ui.enter("cmbDruh", "FV");
        ui.enter("txtDoklad", doklad);
        ui.enter("txtNazOdb", kPartner);
        ui.enter("txtVystavena", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        ui.enter("txtPripad", "12.05.2025");
        ui.page("Položky");
        newLine({{"material", nullptr},
                 {"nazev", "Dezinfekce rukou"},
                 {"dan", "21.0"},
                 {"pocet", "10"},
                 {"mer_jed", nullptr},
                 {"cena", price}});
        ui.press("uloz");
        ui.closeWindow();
    }

    static Decimal totalOf(const char* table, const char* key, const char* code, const char* field)
    {
        const std::optional<Record> row = oApp.database->rows(table).matching(key, code).first();
        return row ? row->get<Decimal>(field) : Decimal(-1);
    }

    void newLine(std::initializer_list<std::pair<const char*, const char*>> cells) { typeLine(ui, cells); }

    /// For each period from and to, the base and VAT at the basic rate that the overview of VAT by the date of supply
    /// shows of the supplies received ("p") or made ("v").
    void expectVatOfMonths(const char* side, std::initializer_list<std::array<const char*, 4>> periods)
    {
        for (const auto& [from, to, base, vat] : periods) {
            ui.menu("Doklady|Součty DPH");
            ui.enter("txtOd", from);
            ui.enter("txtDo", to);
            ui.press("cmdOk");
            EXPECT_EQ(ui.text(QString("txtNsum%1zakl2").arg(side)).trimmed(), base) << from;
            EXPECT_EQ(ui.text(QString("txtNsum%1dan2").arg(side)).trimmed(), vat) << from;
            ui.press("cmdOk");
        }
    }

    /// The euro's rate of May, 25,20, beside those of March.
    static void declareEuroOfMay()
    {
        const std::optional<Record> euro = oApp.database->rows("KURZY").matching("mena", "EUR").first();
        ASSERT_TRUE(euro);
        RecordOf<KURZYR> may;
        may.set(KURZYR::id, 9800)
            .set(KURZYR::id_hlava, euro->get<int>("id"))
            .set(KURZYR::datum, QDate(2025, 5, 2))
            .set(KURZYR::kurz, "25.2"_d);
        oApp.database->append(may);
    }

    /// A new document of the window in euros, every date box on the 5th of May, whose rate the picker gives.
    void beginEuroDocument(const char* window, const char* series, const char* doklad, const char* partnerBox,
                           std::initializer_list<const char*> dates)
    {
        declareEuroOfMay();
        ui.menu(window);
        ui.press("pridejh");
        ui.enter("cmbDruh", series);
        ui.enter("txtDoklad", doklad);
        ui.enter(partnerBox, kPartner);
        for (const char* date : dates)
            ui.enter(date, "05.05.2025");
        ui.enter("cmbMena", "EUR");
        EXPECT_EQ(ui.text("txtKurz"), "25,200");
    }

    /// A new credit note of 12 June to the sample's partner with one line of a returned thermometer, typed up to its
    /// save.
    void beginCreditNote(const char* doklad, const char* count, const char* price)
    {
        ui.menu("Doklady|Vydané faktury");
        ui.press("pridejh");
        ui.enter("cmbDruh", "FV");
        ui.enter("txtDoklad", doklad);
        ui.enter("txtNazOdb", kPartner);
        for (const char* date : {"txtVystavena", "txtUskut", "txtPripad"})
            ui.enter(date, "12.06.2025");
        ui.check("chkDobropis");
        ui.enter("txtDobrDat", "12.06.2025");
        ui.page("Položky");
        newLine({{"material", nullptr},
                 {"nazev", "Vrácený teploměr"},
                 {"dan", "21.0"},
                 {"pocet", count},
                 {"mer_jed", nullptr},
                 {"cena", price}});
    }

    /// A cash receipt of 1 210 that pays the document of the symbol, typed into a new document and saved.
    void typeCashPayment(const char* doklad, const char* day, const QString& symbol)
    {
        ui.menu("Doklady|Pokladní doklady");
        ui.press("pridejh");
        ui.enter("txtDoklad", doklad);
        ui.enter("txtZaplaceno", day);
        ui.enter("txtUskut", day);
        ui.page("Položky");
        // The amount is typed before the symbol, as the grid's order has it.
        newLine({{"text", "Úhrada faktury"},
                 {"dan", nullptr},
                 {"zaklad", nullptr},
                 {"dph", nullptr},
                 {"kcs", "1210"},
                 {"stred", nullptr},
                 {"zakazka", nullptr},
                 {"variabil", symbol.toLatin1().constData()}});
        ui.key(Qt::Key_Tab);
        ui.press("uloz");
    }
};

TEST_F(DocumentKinds, AReceivedInvoiceSumsAndPostsItsLines)
{
    ui.menu("Doklady|Přijaté faktury");
    typeReceivedInvoice(ui, {.doklad = "FD250601",
                             .issued = "10.06.2025",
                             .arrived = "12.06.2025",
                             .supply = "10.06.2025",
                             .base = "2000"});

    const std::optional<Posted> invoice = posted("ZAV1", "FD250601");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->document.get<Decimal>("zaklad22"), Decimal(2000));
    EXPECT_EQ(invoice->document.get<Decimal>("dan22"), Decimal(420));
    EXPECT_EQ(invoice->document.get<Decimal>("kcs"), Decimal(2420));
    EXPECT_EQ(invoice->kcs, Decimal(2420));
    EXPECT_EQ(invoice->lines,
              QStringList({"Základ (21.0% DPH) 518000/321000 2000.00", "DPH (21.0%) 343021/321000 420.00"}));
    ui.closeWindow();

    // The overview of VAT counts it in the month of its taxable supply, whenever it was entered.
    expectVatOfMonths(
        "p", {{"01.06.2025", "30.06.2025", "2 000,00", "420,00"}, {"01.07.2025", "31.07.2025", "0,00", "0,00"}});
}

TEST_F(DocumentKinds, AReceivedInvoiceInEurosTakesItsRateInThePickerAndPostsInCrowns)
{
    beginEuroDocument("Doklady|Přijaté faktury", "FD", "FD250609", "txtNazev",
                      {"txtVystavena", "txtDosla", "txtUskut"});
    ui.page("Položky");
    newLine({{"text", "Služby v eurech"}, {"dan", "21.0"}, {"zaklad", "100"}});
    ui.press("uloz");

    const std::optional<Posted> invoice = posted("ZAV1", "FD250609");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->document.get<Decimal>("castka"), Decimal(121));
    EXPECT_EQ(invoice->document.get<Decimal>("zaklad22"), Decimal(2520));
    EXPECT_EQ(invoice->document.get<Decimal>("dan22"), "529.20"_d);
    EXPECT_EQ(invoice->document.get<Decimal>("kcs"), "3049.20"_d);
    EXPECT_EQ(invoice->kcs, "3049.20"_d);
    EXPECT_EQ(invoice->lines,
              QStringList({"Základ (21.0% DPH) 518000/321000 2520.00", "DPH (21.0%) 343021/321000 529.20"}));
    ui.closeWindow();
}

TEST_F(DocumentKinds, ACreditNoteCountsInTheVatOverviewOfTheMonthOfItsSupply)
{
    beginCreditNote("250608", "-1", "500");
    ui.press("uloz");
    const std::optional<Posted> note = posted("POH1", "250608");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->document.get<Decimal>("kcs"), Decimal(-605));
    EXPECT_EQ(note->kcs, Decimal(-605));
    ui.closeWindow();

    expectVatOfMonths(
        "v", {{"01.06.2025", "30.06.2025", "-500,00", "-105,00"}, {"01.07.2025", "31.07.2025", "0,00", "0,00"}});
}

// A received invoice typed as its header's amounts, without lines, comes to them and posts them.
TEST_F(DocumentKinds, AReceivedInvoiceOfHeaderAmountsComesToThem)
{
    ui.menu("Doklady|Přijaté faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FD");
    ui.enter("txtDoklad", "FD250620");
    ui.enter("txtNazev", kPartner);
    for (const char* date : {"txtVystavena", "txtDosla", "txtUskut"})
        ui.enter(date, "12.06.2025");
    ui.enter("txtZaklad22", "5000");
    ui.enter("txtDan22", "1050");
    ui.press("uloz");
    ui.answer("Faktura nemá žádnou položku. Přejete si ji přesto uložit?", "Ano");
    const std::optional<Posted> invoice = posted("ZAV1", "FD250620");
    ASSERT_TRUE(invoice) << ui.windowText().toStdString();
    EXPECT_EQ(invoice->document.get<Decimal>("kcs"), Decimal(6050));
    EXPECT_EQ(invoice->kcs, Decimal(6050));
    ui.closeWindow();
}

// A credit note reduces the invoice that it corrects: a line that would add to it is refused.
TEST_F(DocumentKinds, ACreditNoteWithALineThatAddsIsRefused)
{
    beginCreditNote("250609", "1", "100");
    ui.press("uloz");
    ui.answer("Dobropis snižuje opravovaný doklad: položka \"Vrácený teploměr\" musí mít zápornou částku.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("POH1").matching("doklad", "250609").exists());
}

// A credit note is refunded: a statement's line of its symbol pays it below nothing, in parts, and it is dated paid
// only once its refunds reach its total.
TEST_F(DocumentKinds, ACreditNoteIsRefundedInPartsAndDatedPaidOnceWhole)
{
    fconfig.lZibAutoBan.set(true);
    beginCreditNote("250611", "-1", "100");
    ui.press("uloz");
    ui.closeWindow();
    const auto note = [] { return *oApp.database->rows("POH1").matching("doklad", "250611").first(); };
    ASSERT_EQ(note().get<Decimal>("kcs"), Decimal(-121));
    const QString symbol = note().get<QString>("variabil").trimmed();
    const auto balance = [] {
        return oApp.database->rows("BANUCTY").matching("banucet", "B1").first()->get<Decimal>("stav");
    };
    const Decimal before = balance();
    ui.menu("Doklady|Bankovní výpisy");
    for (const auto& [part, paid, dated] :
         {std::tuple{"-50", "-50", false}, std::tuple{static_cast<const char*>(nullptr), "-121", true}}) {
        SCOPED_TRACE(paid);
        startStatement(ui, "B1", "20.06.2025");
        ui.page("Položky");
        ui.press("cmdNovyRadek");
        ui.enter("variabil", symbol);
        ui.key(Qt::Key_Tab);
        Cursor& lines = dynamic_cast<DocumentForm&>(ui.window()).lines();
        EXPECT_EQ(lines.get<Decimal>("kcs"), Decimal(-121) - note().get<Decimal>("zaplkcs")) << "what is left of it";
        if (part)
            lines.set("kcs", *Decimal::parse(QString(part)));
        ui.press("uloz");
        EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << "the refund is saved without a word";
        EXPECT_EQ(note().get<Decimal>("zaplkcs"), *Decimal::parse(QString(paid)));
        EXPECT_EQ(note().get<QDate>("zaplaceno").isValid(), dated);
    }
    ui.closeWindow();
    EXPECT_EQ(balance(), before - Decimal(121));
}

// A foreign currency's rate of nothing or below is refused on the issued and the received invoice alike.
TEST_F(DocumentKinds, AForeignRateOfNothingOrBelowIsRefused)
{
    struct Kind {
        const char* window;
        const char* series;
        const char* doklad;
        const char* partner;
        std::initializer_list<const char*> dates;
        const char* table;
    };
    declareEuroOfMay();
    for (const Kind& kind :
         {Kind{
              "Doklady|Vydané faktury", "FV", "250610", "txtNazOdb", {"txtVystavena", "txtUskut", "txtPripad"}, "POH1"},
          Kind{"Doklady|Přijaté faktury",
               "FD",
               "FD250610",
               "txtNazev",
               {"txtVystavena", "txtDosla", "txtUskut"},
               "ZAV1"}}) {
        ui.menu(kind.window);
        ui.press("pridejh");
        ui.enter("cmbDruh", kind.series);
        ui.enter("txtDoklad", kind.doklad);
        ui.enter(kind.partner, kPartner);
        for (const char* date : kind.dates)
            ui.enter(date, "05.05.2025");
        ui.enter("cmbMena", "EUR");
        ui.page("Položky");
        if (QString(kind.table) == "POH1")
            newLine({{"material", nullptr},
                     {"nazev", "Obvaz"},
                     {"dan", "21.0"},
                     {"pocet", "1"},
                     {"mer_jed", nullptr},
                     {"cena", "86,38"}});
        else
            newLine({{"text", "Služby v eurech"}, {"dan", "21.0"}, {"zaklad", "100"}});
        for (const char* rate : {"0", "-24,875"}) {
            ui.page("Doklad");
            ui.enter("txtKurz", rate);
            ui.press("uloz");
            ui.answer("Kurz měny EUR musí být větší než nula.");
        }
        ui.press("vratit");
        ui.closeWindow();
        EXPECT_FALSE(oApp.database->rows(kind.table).matching("doklad", kind.doklad).exists()) << kind.table;
    }
}

TEST_F(DocumentKinds, AForeignInvoiceTakesTheRateOfItsDayAndConvertsEachRateWhole)
{
    beginEuroDocument("Doklady|Vydané faktury", "FV", "250603", "txtNazOdb", {"txtVystavena", "txtUskut", "txtPripad"});
    ui.enter("txtUskut", "30.04.2025");
    EXPECT_EQ(ui.text("txtKurz"), "25,100");
    // The days of the declared rates are offered beside the rate, and one taken only when the user agrees.
    ui.choose("cmbDay", "02.05.2025   25,200");
    ui.answer("Přepsat kurz?", "Ne");
    EXPECT_EQ(ui.text("txtKurz"), "25,100");
    ui.choose("cmbDay", "02.05.2025   25,200");
    ui.answer("Přepsat kurz?", "Ano");
    EXPECT_EQ(ui.text("txtKurz"), "25,200");
    // A rate agreed with the customer stands as typed.
    ui.enter("txtKurz", "24,335");
    ui.page("Položky");
    for (const char* name : {"Náplast", "Obvaz", "Gáza"})
        newLine({{"material", nullptr},
                 {"nazev", name},
                 {"dan", "21.0"},
                 {"pocet", "1"},
                 {"mer_jed", nullptr},
                 {"cena", "10,01"}});
    ui.press("uloz");

    const std::optional<Posted> invoice = posted("POH1", "250603");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->document.get<Decimal>("kurz"), "24.335"_d);
    EXPECT_EQ(invoice->document.get<Decimal>("zaklad22c"), "30.03"_d);
    EXPECT_EQ(invoice->document.get<Decimal>("zaklad22"), "730.78"_d);
    EXPECT_EQ(invoice->document.get<Decimal>("dan22"), "153.55"_d);
    EXPECT_EQ(invoice->document.get<Decimal>("kcs"), "884.33"_d);
    EXPECT_EQ(invoice->kcs, "884.33"_d);

    ui.closeWindow();
}

TEST_F(DocumentKinds, AForeignInvoicePrintsItsVatInCrownsAsItsJournalPostsIt)
{
    // The rate picker takes the euro's rate of the document's day from the firm's list.
    beginEuroDocument("Doklady|Vydané faktury", "FV", "250606", "txtNazOdb", {"txtVystavena", "txtUskut", "txtPripad"});
    ui.picture("host_invoice_rate_picker");
    ui.page("Položky");
    for (const auto& [name, rate, count, price] :
         {std::tuple{"Náplast", "21.0", "2", "10,01"}, std::tuple{"Teploměr", "12.0", "1", "100"}})
        newLine({{"material", nullptr},
                 {"nazev", name},
                 {"dan", rate},
                 {"pocet", count},
                 {"mer_jed", nullptr},
                 {"cena", price}});
    ui.press("uloz");

    // Each rate's sum in euros is converted once: 20,02 and 4,20 EUR at 21 %, 100 and 12 EUR at 12 %.
    const std::optional<Posted> invoice = posted("POH1", "250606");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->document.get<Decimal>("kurz"), "25.2"_d);
    // The two bases go to one account, and so to one line.
    EXPECT_EQ(invoice->lines, QStringList({"Základ 311000/604000 3024.50", "DPH (21.0%) 311000/343021 105.84",
                                           "DPH (12.0%) 311000/343015 302.40"}));
    EXPECT_EQ(invoice->kcs, "3432.74"_d);

    FakePrinters printers;
    ui.press("tisk");
    ui.press("Tisk");
    ui.press("Konec");
    ASSERT_FALSE(printers.jobs.empty());
    const QString printed = pdfText(printers.jobs.back().pdf);
    EXPECT_THAT(printed, HasText("Součet položek v 21.0% (základ DPH) 504,50 CZK 20,02 EUR"));
    EXPECT_THAT(printed, HasText("Daň z přidané hodnoty 21.0% 105,84 CZK 4,20 EUR"));
    EXPECT_THAT(printed, HasText("Součet položek v 12.0% (základ DPH) 2 520,00 CZK 100,00 EUR"));
    EXPECT_THAT(printed, HasText("Daň z přidané hodnoty 12.0% 302,40 CZK 12,00 EUR"));
    ui.closeWindow();
}

TEST_F(DocumentKinds, TheRoundingOfAnInvoiceToWholeCrownsIsPostedAsALineOfItsOwn)
{
    ui.menu("Nastavení|Nastavení firmy...");
    ui.page("DPH");
    ui.choose("nZibZaokrFakVyd", "na celé koruny");
    ui.press("OK");

    // 999,91 and its VAT of 209,98 come to 1 209,89, which the total rounds up by 0,11.
    typeIssuedInvoice("250604", "99,991");
    const std::optional<Posted> invoice = posted("POH1", "250604");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->document.get<Decimal>("kcs"), Decimal(1210));
    EXPECT_EQ(invoice->kcs, Decimal(1210));
    EXPECT_EQ(invoice->lines,
              QStringList({"Základ (21.0% DPH) 311000/604000 999.91", "DPH (21.0%) 311000/343021 209.98",
                           "Zaokrouhlení (0%) 311000/604000 0.11"}));
}

TEST_F(DocumentKinds, AForeignCashReceiptBeginsAtItsDeskAndPostsInCrowns)
{
    ui.menu("Doklady|Pokladní doklady v cizí měně");
    ui.press("pridejh");
    // A new document is at the first desk of a foreign currency, in its series, at the rate of its day.
    EXPECT_EQ(ui.text("cmbDruh"), "PE");
    EXPECT_EQ(ui.text("txtPokladna"), "P2");
    EXPECT_EQ(ui.text("txtMena"), "EUR");
    EXPECT_EQ(ui.text("txtPV"), "P");
    EXPECT_FALSE(ui.text("txtZaplaceno").trimmed().isEmpty());
    ui.enter("txtZaplaceno", "05.03.2025");
    ui.enter("txtUskut", "05.03.2025");
    EXPECT_EQ(ui.text("txtKurz"), "25,1000");
    ui.page("Položky");
    newLine({{"text", "Prodej v eurech"}, {"dan", "0"}, {"zaklad", "100"}});
    ui.press("uloz");

    const std::optional<Posted> receipt = posted("POKLAD_Z", ui.text("txtDoklad").toLatin1().constData());
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->document.get<Decimal>("castka"), Decimal(100));
    EXPECT_EQ(receipt->document.get<Decimal>("zaklad0"), Decimal(2510));
    EXPECT_EQ(receipt->document.get<Decimal>("kcs"), Decimal(2510));
    EXPECT_EQ(receipt->kcs, Decimal(2510));
    EXPECT_EQ(receipt->lines, QStringList({"Základ (0% DPH) 211100/604000 2510.00"}));
    // The desk holds it beside the sample's receipt of fifty euros and its archived one.
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P2", "prijem"), Decimal(1210 + 1210 + 2510));
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P2", "prijemc"), Decimal(50 + 50 + 100));
    ui.closeWindow();
}

TEST_F(DocumentKinds, AForeignCashExpenseTakesItsDeskByTheSeriesAndLowersItInBothCurrencies)
{
    ui.menu("Doklady|Pokladní doklady v cizí měně");
    ui.press("pridejh");
    // The series of the crowns' desk is not offered here.
    EXPECT_FALSE(ui.items("cmbDruh").join('\n').contains("PV"));
    ui.choose("cmbDruh", "VE");
    EXPECT_EQ(ui.text("txtPokladna"), "P2");
    EXPECT_EQ(ui.text("txtPV"), "V");
    EXPECT_EQ(ui.text("txtMena"), "EUR");
    ui.enter("txtZaplaceno", "06.03.2025");
    ui.enter("txtUskut", "06.03.2025");
    EXPECT_EQ(ui.text("txtKurz"), "25,1000");
    ui.page("Položky");
    newLine({{"text", "Nákup v eurech"}, {"dan", "21.0"}, {"zaklad", "40"}});
    ui.press("uloz");

    // 40 EUR and their VAT of 8,40 EUR, each converted once at 25,10.
    const std::optional<Posted> expense = posted("POKLAD_Z", ui.text("txtDoklad").toLatin1().constData());
    ASSERT_TRUE(expense);
    EXPECT_EQ(expense->document.get<Decimal>("castka"), "48.40"_d);
    EXPECT_EQ(expense->document.get<Decimal>("zaklad22"), Decimal(1004));
    EXPECT_EQ(expense->document.get<Decimal>("dan22"), "210.84"_d);
    EXPECT_EQ(expense->document.get<Decimal>("kcs"), "1214.84"_d);
    EXPECT_EQ(expense->kcs, "1214.84"_d);
    EXPECT_EQ(expense->lines,
              QStringList({"Základ (21.0% DPH) 518000/211100 1004.00", "DPH (21.0%) 343021/211100 210.84"}));
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P2", "vydej"), "1214.84"_d);
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P2", "vydejc"), "48.40"_d);
    ui.closeWindow();

    // The overview of VAT counts it in March, the month of its supply.
    expectVatOfMonths("p", {{"01.03.2025", "31.03.2025", "1 004,00", "210,84"}});
}

TEST_F(DocumentKinds, ACashPaymentPairsInAnyOrderAndClearsTheReceivable)
{
    typeIssuedInvoice("250601", "100");
    const std::optional<Posted> invoice = posted("POH1", "250601");
    ASSERT_TRUE(invoice);
    const QString symbol = invoice->document.get<QString>("variabil").trimmed();
    ASSERT_FALSE(symbol.isEmpty());
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P1", "stav"), Decimal(2420)) << "the sample's receipts";

    typeCashPayment("PP250601", "20.05.2025", symbol);

    const std::optional<Posted> receipt = posted("POKLAD", "PP250601");
    ASSERT_TRUE(receipt);
    const std::optional<Record> line =
        oApp.database->rows("POKLADR").matching("id_hlava", receipt->document.get<int>("id")).first();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->get<int>("id_evid"), invoice->document.get<int>("id"));
    EXPECT_EQ(line->get<QString>("sparevid").trimmed(), "FAK");
    EXPECT_EQ(receipt->document.get<Decimal>("kcs"), Decimal(1210));
    EXPECT_EQ(receipt->kcs, Decimal(1210));
    EXPECT_EQ(receipt->lines, QStringList({"Základ (0% DPH) 211000/311000 1210.00"}));
    const std::optional<Record> paid = oApp.database->rows("POH1").matching("doklad", "250601").first();
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->get<Decimal>("zaplkcs"), Decimal(1210));
    EXPECT_EQ(paid->get<QDate>("zaplaceno"), QDate(2025, 5, 20));
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P1", "stav"), Decimal(3630));
    // Paid, the invoice counts in the overview of VAT by its payment in May.
    ui.closeWindow();
    ui.menu("Doklady|Součty DPH");
    ui.enter("txtOd", "01.05.2025");
    ui.enter("txtDo", "31.05.2025");
    ui.choose("Zibopg1", "zaplacení");
    ui.press("cmdOk");
    EXPECT_EQ(ui.text("txtNsumvzakl2").trimmed(), "1 000,00");
    EXPECT_EQ(ui.text("txtNsumvdan2").trimmed(), "210,00");
    ui.press("cmdOk");
    ui.menu("Doklady|Pokladní doklady");
    ui.choose("zibgrd1", "PP250601");

    // A line deleted gives the invoice its debt back; the receipt keeps a sale, as one of nothing is not saved.
    ui.press("zmena");
    ui.page("Položky");
    ui.press("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    typeLine(ui, {{"text", "Prodej"}, {"dan", "21.0"}, {"zaklad", "100"}});
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    const std::optional<Record> unpaid = oApp.database->rows("POH1").matching("doklad", "250601").first();
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->get<Decimal>("zaplkcs"), Decimal());
    EXPECT_FALSE(unpaid->get<QDate>("zaplaceno").isValid());
    ui.closeWindow();
}

TEST_F(DocumentKinds, AnInvoiceHeldByAnotherStationIsNotMarkedAndADeletedPaymentGivesItsDebtBack)
{
    typeIssuedInvoice("250605", "100");
    const std::optional<Record> invoice = oApp.database->rows("POH1").matching("doklad", "250605").first();
    ASSERT_TRUE(invoice);
    const QString symbol = invoice->get<QString>("variabil").trimmed();
    const auto paidSoFar = [] {
        const std::optional<Record> now = oApp.database->rows("POH1").matching("doklad", "250605").first();
        return now ? now->get<Decimal>("zaplkcs") : Decimal(-1);
    };

    // Another station edits the invoice while its payment is saved.
    const Database station = Database::open(oApp.database->path()).orThrow();
    DataSession elsewhere;
    Cursor& invoices = elsewhere.open(station, "POH1");
    ASSERT_TRUE(invoices.lockRow(invoice->recno()));

    typeCashPayment("PP250605", "21.05.2025", symbol);
    ui.answer("Placený doklad 250605 je blokován jinou stanicí. Uložte doklad znovu.");
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", "PP250605").exists());
    EXPECT_EQ(paidSoFar(), Decimal());

    // Once the other station is done, the same save marks the invoice paid.
    invoices.unlockRow(invoice->recno());
    ui.press("uloz");
    ASSERT_TRUE(oApp.database->rows("POKLAD").matching("doklad", "PP250605").exists());
    EXPECT_EQ(paidSoFar(), Decimal(1210));
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P1", "stav"), Decimal(3630));

    // The whole payment deleted, the invoice owes again.
    ui.press("vymazh");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", "PP250605").exists());
    EXPECT_EQ(paidSoFar(), Decimal());
    const std::optional<Record> owing = oApp.database->rows("POH1").matching("doklad", "250605").first();
    ASSERT_TRUE(owing);
    EXPECT_FALSE(owing->get<QDate>("zaplaceno").isValid());
    ui.closeWindow();
}

TEST_F(DocumentKinds, CashAndBankDocumentsPostOntoTheAnalyticAccountOfTheirDeskOrAccountWhenTheFirmAsksIt)
{
    const struct {
        const char* setting;
        const char* registers;
        const char* code;
        const char* series;
        const char* documents;
        const char* table;
        const char* doklad;
        std::vector<std::pair<const char*, const char*>> header;
        const char* posted;
    } cases[] = {
        {"Pokladní doklady na účet pokladny",
         "Firma|Pokladny",
         "P1",
         "PP",
         "Doklady|Pokladní doklady",
         "POKLAD",
         "PP250607",
         {{"txtPokladna", "P1"}},
         "Základ (0% DPH) 211002/604000 100.00"},
        {"Bankovní výpisy na účet bankovního účtu",
         "Firma|Bankovní účty",
         "B1",
         "BV",
         "Doklady|Bankovní výpisy",
         "BANKA",
         "B250607",
         {{"cmbDruh", "BV"}, {"txtBanucet", "B1"}, {"txtPV", "P"}},
         "Základ (0% DPH) 221002/604000 100.00"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.table);
        ui.menu("Nastavení|Nastavení firmy...");
        ui.page("Účtování");
        ui.check(one.setting);
        ui.press("OK");
        ui.menu(one.registers);
        ui.choose("zibgrd1", one.code);
        ui.press("zmena");
        ui.enter("pomuct", QString(one.table) == "POKLAD" ? "211002" : "221002");
        ui.press("uloz");
        ui.closeWindow();
        // The series names only the synthetic account, which the desk or account completes.
        ui.menu("Firma|Číselné řady dokladů");
        ui.choose("zibgrd1", one.series);
        ui.press("zmena");
        ui.page("Předkontace");
        ui.enter("txtMd", QString(one.table) == "POKLAD" ? "211" : "221");
        ui.press("uloz");
        ui.closeWindow();

        ui.menu(one.documents);
        ui.press("pridejh");
        for (const auto& [control, text] : one.header)
            ui.enter(control, text);
        ui.enter("txtDoklad", one.doklad);
        ui.enter("txtZaplaceno", "22.05.2025");
        ui.page("Položky");
        if (QString(one.table) == "POKLAD")
            newLine({{"text", "Tržba"}, {"dan", "0"}, {"zaklad", "100"}});
        else
            newLine({{"variabil", nullptr},
                     {"ico", nullptr},
                     {"nazev", nullptr},
                     {"text", "Tržba"},
                     {"md", nullptr},
                     {"d", "604000"},
                     {"kcs", "100"}});
        ui.press("uloz");
        const std::optional<Posted> document = posted(one.table, one.doklad);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->lines, QStringList({one.posted}));
        EXPECT_EQ(document->kcs, Decimal(100));
        ui.closeWindow();
    }
}

TEST_F(DocumentKinds, ACashDocumentOutsideItsDesksOrSidesIsRefused)
{
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.enter("txtDoklad", "PP250602");
    ui.enter("txtPokladna", "ZZ");
    ui.answer("Pokladna nenalezena!");
    ui.page("Položky");
    newLine({{"text", "Tržba"}, {"dan", "21.0"}, {"zaklad", "100"}});
    ui.press("uloz");
    ui.answer("Pokladna nenalezena!");
    ui.page("Doklad");
    ui.enter("txtPokladna", "P1");
    ui.enter("txtPV", "X");
    ui.press("uloz");
    ui.answer("Pokladní doklad musí být příjem (P) nebo výdej (V).");
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", "PP250602").exists());
    ui.enter("txtPV", "P");
    ui.press("uloz");
    EXPECT_TRUE(posted("POKLAD", "PP250602"));
    ui.closeWindow();
}

TEST_F(DocumentKinds, ALineOnAnAccountMissingFromTheChartIsRefused)
{
    ui.menu("Doklady|Interní doklady");
    ui.press("pridejh");
    ui.enter("cmbDruh", "IN");
    ui.enter("txtDoklad", "IN250601");
    ui.enter("txtUskut", "12.05.2025");
    ui.page("Položky");
    newLine({{"text", "Spotřeba"}, {"md", "501000"}, {"d", "395001"}, {"kcs", "300"}});
    ui.press("uloz");
    ui.answer("Účet (501000) nebyl nalezen v účtové osnově.");
    EXPECT_FALSE(oApp.database->rows("UCT5").matching("doklad", "IN250601").exists());
    ui.choose("zibgrd2", "Spotřeba");
    ui.key(Qt::Key_Tab);
    ui.enter("md", "504000");
    ui.press("uloz");
    const std::optional<Posted> document = posted("UCT5", "IN250601");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->lines, QStringList({"Základ (0% DPH) 504000/395001 300.00"}));
    ui.closeWindow();
}

TEST_F(DocumentKinds, AnEditedPostedInvoiceIsRepostedOrNotSaved)
{
    typeIssuedInvoice("250602", "100");
    ui.menu("Doklady|Vydané faktury");
    ui.press("zmena");
    ui.page("Položky");
    ui.choose("zibgrd2", "Dezinfekce rukou");
    for (int cell = 0; cell < 4; ++cell)
        ui.key(Qt::Key_Tab);
    ui.enter("cena", "150");
    // Kept unposted, its journal would differ from it: the save is refused and the edit goes on.
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ne");
    ui.answer("Doklad nebyl uložen.");
    const std::optional<Posted> kept = posted("POH1", "250602");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->document.get<Decimal>("kcs"), Decimal(1210));
    EXPECT_EQ(kept->kcs, Decimal(1210));
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    const std::optional<Posted> reposted = posted("POH1", "250602");
    ASSERT_TRUE(reposted);
    EXPECT_EQ(reposted->document.get<Decimal>("kcs"), Decimal(1815));
    EXPECT_EQ(reposted->kcs, Decimal(1815));
    EXPECT_EQ(reposted->lines,
              QStringList({"Základ (21.0% DPH) 311000/604000 1500.00", "DPH (21.0%) 311000/343021 315.00"}));
    ui.closeWindow();
}

TEST_F(DocumentKinds, ABankStatementPaysAReceivableAndAPayableEachByItsSide)
{
    typeIssuedInvoice("250604", "100");
    ui.menu("Doklady|Přijaté faktury");
    typeReceivedInvoice(ui, {.doklad = "FD250604",
                             .issued = "10.05.2025",
                             .arrived = "12.05.2025",
                             .supply = "10.05.2025",
                             .variabil = "7001",
                             .base = "500"});
    ui.closeWindow();
    const QString issued = oApp.database->rows("POH1").matching("doklad", "250604").first()->get<QString>("variabil");
    const Decimal balance = totalOf("BANUCTY", "banucet", "B1", "stav");
    EXPECT_EQ(balance, Decimal(2420)) << "the sample's statements, the live one and the archived one";

    ui.menu("Doklady|Bankovní výpisy");
    ui.press("pridejh");
    ui.enter("cmbDruh", "BV");
    ui.enter("txtDoklad", "B250601");
    ui.enter("txtBanucet", "B1");
    ui.enter("txtZaplaceno", "25.05.2025");
    ui.page("Položky");
    // Neither the statement nor its lines are told a side: each line takes that of the document it pays.
    for (const QString& symbol : {issued.trimmed(), QString("7001")}) {
        ui.press("cmdNovyRadek");
        ui.enter("variabil", symbol);
        ui.key(Qt::Key_Tab);
    }
    ui.press("uloz");

    const std::optional<Posted> statement = posted("BANKA", "B250601");
    ASSERT_TRUE(statement);
    EXPECT_EQ(statement->document.get<Decimal>("kcs"), Decimal(1815));
    EXPECT_EQ(statement->kcs, Decimal(1815));
    EXPECT_EQ(statement->lines,
              QStringList({"Základ (0% DPH) 221000/311000 1210.00", "Základ (0% DPH) 321000/221000 605.00"}));
    for (const auto& [table, doklad, paid] :
         {std::tuple{"POH1", "250604", Decimal(1210)}, std::tuple{"ZAV1", "FD250604", Decimal(605)}}) {
        const std::optional<Record> document = oApp.database->rows(table).matching("doklad", doklad).first();
        ASSERT_TRUE(document);
        EXPECT_EQ(document->get<Decimal>("zaplkcs"), paid) << table;
        EXPECT_EQ(document->get<QDate>("zaplaceno"), QDate(2025, 5, 25)) << table;
    }
    // The account holds what the lines moved, in less out, beside the sample's own statement.
    EXPECT_EQ(totalOf("BANUCTY", "banucet", "B1", "stav"), balance + Decimal(605));
    ui.closeWindow();
}

TEST_F(DocumentKinds, ASupplyOfAnotherYearIsToldAtTheSave)
{
    ui.menu("Doklady|Přijaté faktury");
    typeReceivedInvoice(ui, {.doklad = "FD250605",
                             .issued = "20.12.2024",
                             .arrived = "05.04.2025",
                             .supply = "20.12.2024",
                             .accountingCase = "05.04.2025",
                             .base = "100"});
    ui.answer("Datum uskutečnění zdanitelného plnění 20.12.2024 je v jiném roce než datum účetního případu "
              "05.04.2025. Doklad se zaúčtuje do roku 2025.");
    const std::optional<Posted> invoice = posted("ZAV1", "FD250605");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->kcs, Decimal(121));
    ui.closeWindow();
}

TEST_F(DocumentKinds, AmountsBeyondTheirFieldsAndSymbolsOfLettersAreRefusedAtTheBox)
{
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FV");
    ui.enter("txtDoklad", "250605");
    ui.enter("txtNazOdb", kPartner);
    ui.enter("txtVystavena", "12.05.2025");
    ui.enter("txtUskut", "12.05.2025");
    ui.enter("txtVariabil", "25A605");
    ui.answer("Variabilní symbol může obsahovat pouze číslice.");
    ui.enter("txtVariabil", "250605");
    ui.page("Položky");
    newLine(
        {{"material", nullptr}, {"nazev", "Přístroj"}, {"dan", "21.0"}, {"pocet", "1000000"}, {"mer_jed", nullptr}});
    ui.enter("cena", "10000000");
    ui.answer("Částka položky je příliš velká, do pole Celkem se nevejde.");
    ui.enter("cena", "100");
    ui.enter("sleva", "150");
    ui.answer("Sleva musí být v rozmezí 0 až 100 %.");
    ui.enter("sleva", "10");
    ui.press("uloz");
    const std::optional<Posted> invoice = posted("POH1", "250605");
    ASSERT_TRUE(invoice);
    const std::optional<Record> line =
        oApp.database->rows("POH1R").matching("id_hlava", invoice->document.get<int>("id")).first();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->get<Decimal>("kcs"), Decimal(90000000));
    EXPECT_EQ(invoice->document.get<Decimal>("zaklad22"), Decimal(90000000));
    EXPECT_EQ(invoice->kcs, Decimal(108900000));
    ui.closeWindow();
}

TEST_F(DocumentKinds, ACashLineOfAnEarlierYearSplitsUnderThatYearsRates)
{
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.enter("txtDoklad", "PP230601");
    ui.enter("txtZaplaceno", "12.06.2023");
    ui.enter("txtUskut", "12.06.2023");
    ui.page("Položky");
    // 15 % was the first reduced rate of 2023.
    newLine({{"text", "Knihy"}, {"dan", "15.0"}, {"zaklad", "1000"}});
    ui.key(Qt::Key_Tab);
    ui.press("cmdRozepis");
    EXPECT_EQ(ui.title(), "Rozepsání řádku");
    ui.enter("txtNovZaklad51", "400");
    ui.press("OK");
    ui.press("uloz");
    ui.answer("Datum účetního případu 12.06.2023 leží mimo účetní rok firmy", "Ano");

    const std::optional<Posted> receipt = posted("POKLAD", "PP230601");
    ASSERT_TRUE(receipt);
    QStringList lines;
    for (const Record& line : oApp.database->rows("POKLADR").matching("id_hlava", receipt->document.get<int>("id")))
        lines << line.get<QString>("dan").trimmed() + " " + line.get<Decimal>("zaklad").toString(2) + " " +
                     line.get<Decimal>("zaklad5").toString(2);
    std::ranges::sort(lines);
    EXPECT_EQ(lines, QStringList({"15.0 400.00 400.00", "15.0 600.00 600.00"}));
    EXPECT_EQ(receipt->document.get<Decimal>("zaklad5"), Decimal(1000));
    EXPECT_EQ(receipt->document.get<Decimal>("dan5"), Decimal(150));
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
