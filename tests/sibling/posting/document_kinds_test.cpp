#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/kurzyr.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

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
    for (const auto& [from, to, base, vat] : {std::tuple{"01.06.2025", "30.06.2025", "2 000,00", "420,00"},
                                              std::tuple{"01.07.2025", "31.07.2025", "0,00", "0,00"}}) {
        ui.menu("Doklady|Součty DPH");
        ui.enter("txtOd", from);
        ui.enter("txtDo", to);
        ui.press("cmdOk");
        EXPECT_EQ(ui.text("txtNsumpzakl2").trimmed(), base) << from;
        EXPECT_EQ(ui.text("txtNsumpdan2").trimmed(), vat) << from;
        ui.press("cmdOk");
    }
}

TEST_F(DocumentKinds, AForeignInvoiceTakesTheRateOfItsDayAndConvertsEachRateWhole)
{
    // The euro's rate of May, beside those of March.
    const std::optional<Record> euro = oApp.database->rows("KURZY").matching("mena", "EUR").first();
    ASSERT_TRUE(euro);
    RecordOf<KURZYR> may;
    may.set(KURZYR::id, 9800)
        .set(KURZYR::id_hlava, euro->get<int>("id"))
        .set(KURZYR::datum, QDate(2025, 5, 2))
        .set(KURZYR::kurz, "25.2"_d);
    oApp.database->append(may);

    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FV");
    ui.enter("txtDoklad", "250603");
    ui.enter("txtNazOdb", kPartner);
    ui.enter("txtVystavena", "05.05.2025");
    ui.enter("txtUskut", "05.05.2025");
    ui.enter("txtPripad", "05.05.2025");
    ui.enter("txtMena", "EUR");
    EXPECT_EQ(ui.text("txtKurz"), "25,2000");
    ui.enter("txtUskut", "30.04.2025");
    EXPECT_EQ(ui.text("txtKurz"), "25,1000");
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
    // The desk holds it beside the sample's receipt of fifty euros.
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P2", "prijem"), Decimal(1210 + 2510));
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P2", "prijemc"), Decimal(50 + 100));
    ui.closeWindow();
}

TEST_F(DocumentKinds, ACashPaymentPairsInAnyOrderAndClearsTheReceivable)
{
    typeIssuedInvoice("250601", "100");
    const std::optional<Posted> invoice = posted("POH1", "250601");
    ASSERT_TRUE(invoice);
    const QString symbol = invoice->document.get<QString>("variabil").trimmed();
    ASSERT_FALSE(symbol.isEmpty());
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P1", "stav"), Decimal(1210)) << "the sample's receipt";

    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.enter("txtDoklad", "PP250601");
    ui.enter("txtZaplaceno", "20.05.2025");
    ui.enter("txtUskut", "20.05.2025");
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
    EXPECT_EQ(totalOf("POKLADNY", "pokladna", "P1", "stav"), Decimal(2420));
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

    // A line deleted gives the invoice its debt back.
    ui.press("zmena");
    ui.page("Položky");
    ui.press("vymazv");
    ui.answer("Opravdu chcete vymazat tento záznam?", "Ano");
    ui.press("uloz");
    ui.answer("Přejete si přeúčtovat doklad ?", "Ano");
    const std::optional<Record> unpaid = oApp.database->rows("POH1").matching("doklad", "250601").first();
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->get<Decimal>("zaplkcs"), Decimal());
    EXPECT_FALSE(unpaid->get<QDate>("zaplaceno").isValid());
    ui.closeWindow();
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
    newLine({{"text", "Spotřeba"}, {"md", "501000"}, {"d", "132000"}, {"kcs", "300"}});
    ui.press("uloz");
    ui.answer("Účet (501000) nebyl nalezen v účtové osnově.");
    EXPECT_FALSE(oApp.database->rows("UCT5").matching("doklad", "IN250601").exists());
    ui.choose("zibgrd2", "Spotřeba");
    ui.key(Qt::Key_Tab);
    ui.enter("md", "504000");
    ui.press("uloz");
    const std::optional<Posted> document = posted("UCT5", "IN250601");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->lines, QStringList({"Základ (0% DPH) 504000/132000 300.00"}));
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
    EXPECT_EQ(balance, Decimal(1210)) << "the sample's statement";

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
