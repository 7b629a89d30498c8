#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/documents/numbering.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct2.h"
#include "tables/uct2r.h"

namespace zepir::sibling {
namespace {

/// The dates of new documents and of their accounting cases, which choose the period that the journal files them in.
class DocumentDates : public SeededHost {
protected:
    DocumentDates()
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoIntDokl})
            each->set(true);
    }

    /// The journal document of the saved document, which must equal it and balance.
    static std::optional<RecordOf<UCT2>> journalOf(const char* table, const char* doklad)
    {
        const std::optional<PostedDocument> document = postedDocument(table, doklad);
        if (!document)
            return std::nullopt;
        const std::optional<RecordOf<UCT2>> journal =
            oApp.database->rows<UCT2>().matching(UCT2::id, document->document.get<int>("id_denik")).first();
        if (!journal)
            return std::nullopt;
        EXPECT_EQ((*journal)[UCT2::kcs], document->document.get<Decimal>("kcs")) << doklad;
        Decimal debits, credits;
        for (const RecordOf<UCT2R>& line :
             oApp.database->rows<UCT2R>().matching(UCT2R::id_hlava, (*journal)[UCT2::id])) {
            if (!line[UCT2R::md].trimmed().isEmpty())
                debits += line[UCT2R::kcs];
            if (!line[UCT2R::d].trimmed().isEmpty())
                credits += line[UCT2R::kcs];
        }
        EXPECT_EQ(debits, credits) << doklad;
        EXPECT_EQ(debits, document->document.get<Decimal>("kcs")) << doklad;
        return journal;
    }

    /// A new issued invoice of 1 000 at 21 %, with the dates typed and its accounting case left to them.
    void beginInvoice(const char* doklad, const char* issued, const char* supply)
    {
        ui.menu("Doklady|Vydané faktury");
        ui.press("pridejh");
        ui.enter("cmbDruh", "FV");
        ui.enter("txtDoklad", doklad);
        ui.enter("txtNazOdb", kPartner);
        ui.enter("txtVystavena", issued);
        ui.enter("txtUskut", supply);
        ui.page("Položky");
        typeLine(ui, {{"material", nullptr},
                      {"nazev", "Dezinfekce rukou"},
                      {"dan", "21.0"},
                      {"pocet", "1"},
                      {"mer_jed", nullptr},
                      {"cena", "1000"}});
    }
};

TEST_F(DocumentDates, EveryNewDocumentIsDatedOnTheWorkingDay)
{
    const struct {
        const char* menu;
        std::vector<const char*> dates;
    } kinds[] = {
        {"Doklady|Interní doklady", {"txtUskut"}},
        {"Doklady|Zápočty", {"txtZaplaceno"}},
        {"Doklady|Bankovní výpisy", {"txtZaplaceno"}},
        {"Doklady|Pokladní doklady", {"txtZaplaceno"}},
        {"Doklady|Vydané faktury", {"txtVystavena", "txtUskut"}},
        {"Doklady|Přijaté faktury", {"txtVystavena", "txtDosla", "txtUskut"}},
        {"Doklady|Ostatní pohledávky", {"txtVystavena", "txtUskut"}},
        {"Doklady|Jednotné celní doklady", {"txtDosla", "txtUskut"}},
        {"Doklady|Daňové doklady k zálohám", {"txtZaplaceno"}},
        {"Doklady|Daň odvedená odběratelem", {"txtOdvod_dat", "txtNarok_dat"}},
    };
    for (const auto& kind : kinds) {
        ui.menu(kind.menu);
        ui.press("pridejh");
        for (const char* date : kind.dates)
            EXPECT_EQ(ui.text(date), "30.06.2025") << kind.menu << " " << date;
        // An invoice without a partner yet falls due after the firm's thirty days.
        if (ui.has("txtSplatnost") && ui.has("txtVystavena"))
            EXPECT_EQ(ui.text("txtSplatnost"), "30.07.2025") << kind.menu;
        // A bank statement is on the firm's bank account, whose balance it shows.
        if (QString(kind.menu).endsWith("Bankovní výpisy")) {
            EXPECT_EQ(ui.text("txtBanucet").trimmed(), "B1");
            EXPECT_FALSE(ui.text("txtStavUctu").trimmed().isEmpty());
        }
        ui.press("vratit");
        ui.closeWindow();
    }
}

TEST_F(DocumentDates, AnInternalDocumentOrSetOffWithoutItsDateIsRefusedAndADatedOneIsPostedIntoItsPeriod)
{
    ui.menu("Doklady|Interní doklady");
    ui.press("pridejh");
    ui.enter("cmbDruh", "IN");
    ui.enter("txtDoklad", "IN250611");
    ui.enter("txtUskut", "");
    ui.page("Položky");
    typeLine(ui, {{"text", "Spotřeba"}, {"md", "504000"}, {"d", "395001"}, {"kcs", "300"}});
    ui.press("uloz");
    ui.answer("Vyplňte datum \"Účetní případ\". Doklad bez data nelze uložit.");
    EXPECT_FALSE(oApp.database->rows("UCT5").matching("doklad", "IN250611").exists());
    ui.page("Doklad");
    ui.enter("txtUskut", "12.05.2025");
    ui.press("uloz");
    const std::optional<RecordOf<UCT2>> journal = journalOf("UCT5", "IN250611");
    ASSERT_TRUE(journal);
    EXPECT_EQ((*journal)[UCT2::datpripad], QDate(2025, 5, 12));
    EXPECT_EQ((*journal)[UCT2::obdobi].trimmed(), "05");
    ui.closeWindow();

    ui.menu("Doklady|Zápočty");
    ui.press("pridejh");
    ui.choose("cmbDruh", "ZT");
    ui.enter("txtDoklad", "ZT250611");
    ui.enter("txtZaplaceno", "");
    ui.press("uloz");
    ui.answer("Vyplňte datum \"Datum zápočtu\". Doklad bez data nelze uložit.");
    EXPECT_FALSE(oApp.database->rows("ZAPOC1").matching("doklad", "ZT250611").exists());
    ui.press("vratit");
    ui.closeWindow();
}

TEST_F(DocumentDates, TheWarningAndThePostingTakeOneCaseDateAndACaseOutsideTheYearIsAskedAbout)
{
    // Issued in June of a supply of last December: the case takes the supply's day, which lies outside the year.
    beginInvoice("250611", "16.06.2025", "15.12.2024");
    ui.press("uloz");
    ui.answer("Datum účetního případu 15.12.2024 leží mimo účetní rok firmy (01.01.2025 - 31.12.2025).\n"
              "Doklad se zaúčtuje do období 01 účetního roku 01.01.2025 - 31.12.2025.\n"
              "Přejete si doklad přesto uložit?",
              "Ne");
    EXPECT_FALSE(oApp.database->rows("POH1").matching("doklad", "250611").exists());
    // A case dated in the year is told of the supply's other year, and posted into the case's period.
    ui.page("Doklad");
    ui.enter("txtPripad", "16.06.2025");
    ui.press("uloz");
    ui.answer("Datum uskutečnění zdanitelného plnění 15.12.2024 je v jiném roce než datum účetního případu "
              "16.06.2025. Doklad se zaúčtuje do roku 2025.");
    const std::optional<RecordOf<UCT2>> journal = journalOf("POH1", "250611");
    ASSERT_TRUE(journal);
    EXPECT_EQ((*journal)[UCT2::datpripad], QDate(2025, 6, 16));
    EXPECT_EQ((*journal)[UCT2::obdobi].trimmed(), "06");
    ui.closeWindow();

    // A whole document of another year is asked about as well, and saved when the user says so.
    beginInvoice("250612", "01.01.2024", "01.01.2024");
    ui.press("uloz");
    ui.answer("Datum účetního případu 01.01.2024 leží mimo účetní rok firmy", "Ano");
    const std::optional<RecordOf<UCT2>> earlier = journalOf("POH1", "250612");
    ASSERT_TRUE(earlier);
    EXPECT_EQ((*earlier)[UCT2::datpripad], QDate(2024, 1, 1));
    ui.closeWindow();
}

TEST_F(DocumentDates, ACopyIsDatedNumberedAndUnpaidAsANewDocumentAndAskedAboutAnotherYear)
{
    fconfig.lZibAutoPokl.set(true);
    // The sample's invoice, paid whole.
    Record paid = *oApp.database->rows("POH1").matching("doklad", "250009").first();
    paid.set("zaplkcs", paid.value("kcs"));
    oApp.database->update(paid);
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", "250009");
    ui.press("copydok");
    const QString invoice = ui.text("txtDoklad").trimmed();
    EXPECT_FALSE(invoice.isEmpty());
    EXPECT_NE(invoice, "250009");
    EXPECT_EQ(ui.text("txtVystavena"), "30.06.2025");
    EXPECT_EQ(ui.text("txtUskut"), "30.06.2025");
    EXPECT_EQ(ui.text("txtSplatnost"), "14.07.2025") << "as far from its issue as the original's";
    EXPECT_EQ(ui.text("txtZaplKcs").trimmed(), "0,00");
    EXPECT_EQ(ui.text("txtZbyva").trimmed(), "1 210,00");
    ui.picture("copied_invoice");
    ui.press("uloz");
    const std::optional<RecordOf<UCT2>> journal = journalOf("POH1", invoice.toLatin1().constData());
    ASSERT_TRUE(journal);
    EXPECT_EQ((*journal)[UCT2::obdobi].trimmed(), "06");
    const Record copy = *oApp.database->rows("POH1").matching("doklad", invoice).first();
    EXPECT_EQ(copy.get<QString>("variabil").trimmed(), variableSymbolOf(invoice));
    EXPECT_FALSE(copy.get<QDate>("zaplaceno").isValid());
    ui.closeWindow();

    // A cash document's copy is paid on the working day, and its supply follows its payment.
    const Decimal desk = oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav");
    ui.menu("Doklady|Pokladní doklady");
    ui.choose("zibgrd1", "250001");
    ui.press("copydok");
    const QString receipt = ui.text("txtDoklad").trimmed();
    EXPECT_NE(receipt, "250001");
    EXPECT_EQ(ui.text("txtZaplaceno"), "30.06.2025");
    EXPECT_EQ(ui.text("txtUskut").trimmed(), "");
    ui.press("uloz");
    const std::optional<RecordOf<UCT2>> cash = journalOf("POKLAD", receipt.toLatin1().constData());
    ASSERT_TRUE(cash);
    EXPECT_EQ((*cash)[UCT2::obdobi].trimmed(), "06");
    EXPECT_EQ(oApp.database->rows("POKLADNY").matching("pokladna", "P1").first()->get<Decimal>("stav"),
              desk + Decimal(1210));
    // Dated in another year, a copy is asked about as a new document is.
    const qint64 receipts = oApp.database->rows("POKLAD").count();
    ui.press("copydok");
    ui.enter("txtZaplaceno", "12.05.2024");
    ui.press("uloz");
    ui.answer("Datum účetního případu 12.05.2024 leží mimo účetní rok firmy", "Ne");
    EXPECT_EQ(oApp.database->rows("POKLAD").count(), receipts);
    ui.press("vratit");
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
