#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/documents/document_form.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"

#include <QMessageBox>

namespace zepir::sibling {
namespace {

/// The sample's paid documents edited after the fact, and payments across currencies, typed into their windows of a
/// firm that posts them: the save refuses what would leave a document paid beyond its total or in another currency.
class PaidEdits : public SeededHost, public testing::WithParamInterface<const char*> {
protected:
    PaidEdits() : SeededHost(GetParam())
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri, &fconfig.lZibAutoPokl,
                                          &fconfig.lZibAutoBan, &fconfig.lZibAutoZapoc})
            each->set(true);
    }

    static Record stored(const char* table, const QString& doklad)
    {
        return *oApp.database->rows(table).matching("doklad", doklad).first();
    }

    /// Fails with the text of a box that stands in front where none should.
    void expectNoBox(const char* why)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&ui.window()))
            ADD_FAILURE() << why << ": " << box->text().toStdString();
    }

    /// Opens the stored document of the window for an edit.
    void edit(const char* window, const char* doklad)
    {
        ui.menu(window);
        ui.choose("zibgrd1", doklad);
        ui.press("zmena");
    }

    /// Saves the edit, which is refused with `refusal`, and gives it up; the document stays as it was stored.
    void expectRefused(const char* table, const char* doklad, const QString& refusal)
    {
        const Record before = stored(table, doklad);
        ui.press("uloz");
        // A posted document may be asked about posting again before the save's transaction.
        if (auto* box = qobject_cast<QMessageBox*>(&ui.window()); box && box->text().contains("přeúčtovat"))
            ui.answer(box->text(), "Ano");
        ui.answer(refusal);
        ui.press("vratit");
        ui.closeWindow();
        const Record after = stored(table, doklad);
        for (const char* field : {"mena", "kcs", "zaplkcs", "id_denik"})
            EXPECT_EQ(after.value(field), before.value(field)) << doklad << " " << field;
    }
};

// The invoice in euros is owed in euros: a set-off in crowns would pay it in crowns alone, and the desk in euros
// would then collect it again.
TEST_P(PaidEdits, ASetOffInCrownsDoesNotPayAnInvoiceInEuros)
{
    ui.menu("Doklady|Zápočty");
    ui.press("pridejh");
    ui.choose("cmbDruh", "ZT");
    ui.enter("txtZaplaceno", "15.05.2025");
    ui.page("Položky");
    typeSetOffLine(ui, "250003", "Zápočet 250003", "1000");
    typeSetOffLine(ui, "250011", "Zápočet 250011", "1000");
    ui.press("uloz");
    ui.answer("Doklad 250003 je v měně EUR. Doklad v měně CZK ho uhradit nemůže.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_EQ(stored("POH1", "250003").get<Decimal>("zaplkcs"), Decimal());
    EXPECT_EQ(stored("POH1", "250003").get<Decimal>("zaplcastka"), Decimal());
    EXPECT_EQ(stored("ZAV1", "250011").get<Decimal>("zaplkcs"), Decimal());

    // The desk in euros still collects it whole, once.
    ui.menu("Doklady|Pokladní doklady v cizí měně");
    ui.press("pridejh");
    ui.choose("cmbDruh", "PE");
    ui.enter("txtZaplaceno", "20.05.2025");
    ui.page("Položky");
    typeLine(ui, {{"text", "Úhrada faktury"},
                  {"dan", nullptr},
                  {"zaklad", nullptr},
                  {"dph", nullptr},
                  {"kcs", nullptr},
                  {"stred", nullptr},
                  {"zakazka", nullptr},
                  {"variabil", "250003"}});
    ui.key(Qt::Key_Tab);
    ui.press("uloz");
    expectNoBox("the payment in euros is saved without a word");
    ui.closeWindow();
    EXPECT_EQ(stored("POH1", "250003").get<Decimal>("zaplcastka"), "60.50"_d);
    EXPECT_TRUE(stored("POH1", "250003").get<QDate>("zaplaceno").isValid());
}

// The sample's invoice 250009 is paid whole by statement 250005: its currency stays, and its total does not fall
// below what is paid; the received invoice 250097, paid by two set-offs, is not cut either.
TEST_P(PaidEdits, APaidDocumentKeepsItsCurrencyAndATotalNoLowerThanPaid)
{
    const QString paidWhole = "Doklad 250009 je uhrazen 1 210,00 Kč doklady 250005";
    edit("Doklady|Vydané faktury", "250009");
    ui.page("Doklad");
    ui.choose("cmbMena", "EUR");
    expectRefused("POH1", "250009",
                  paidWhole + ". Měnu z CZK na EUR mu lze změnit, až jeho úhrady vymažete nebo změníte.");

    edit("Doklady|Vydané faktury", "250009");
    ui.page("Položky");
    typeLine(ui, {{"material", nullptr},
                  {"nazev", "Sleva"},
                  {"dan", "21.0"},
                  {"pocet", "1"},
                  {"mer_jed", nullptr},
                  {"cena", "-990"}});
    expectRefused("POH1", "250009",
                  paidWhole + ". Částku na 12,10 Kč mu lze změnit, až jeho úhrady vymažete nebo změníte.");

    // The sample of double entry settles its received invoice by set-offs.
    if (QString(GetParam()) == kDoubleEntryFirm) {
        edit("Doklady|Přijaté faktury", "250097");
        ui.page("Položky");
        ui.choose("zibgrd2", "Zdravotnický materiál");
        ui.enter("text", "Zdravotnický materiál");
        ui.enter("dan", "21.0");
        ui.enter("zaklad", "100");
        expectRefused("ZAV1", "250097",
                      "Doklad 250097 je uhrazen 1 210,00 Kč doklady 250007, 250008. Částku na 121,00 Kč mu lze "
                      "změnit, až jeho úhrady vymažete nebo změníte.");
    }

    // An edit that keeps what is paid is saved.
    edit("Doklady|Vydané faktury", "250009");
    ui.page("Doklad");
    ui.enter("txtSplatnost", "30.04.2025");
    ui.press("uloz");
    if (auto* box = qobject_cast<QMessageBox*>(&ui.window()); box && box->text().contains("přeúčtovat"))
        ui.answer(box->text(), "Ano");
    expectNoBox("an edit that keeps the payment is saved");
    ui.closeWindow();
    EXPECT_EQ(stored("POH1", "250009").get<QDate>("splatnost"), QDate(2025, 4, 30));
}

// A receipt with the symbol of the invoice that statement 250005 paid whole pays nothing: the bookkeeper is told so
// at the symbol, and the save refuses to book it as a sale.
TEST_P(PaidEdits, AReceiptWithTheSymbolOfAPaidInvoiceIsNoSale)
{
    ui.menu("Doklady|Pokladní doklady");
    ui.press("pridejh");
    ui.choose("cmbDruh", "PP");
    const QString receipt = ui.text("txtDoklad").trimmed();
    ui.enter("txtZaplaceno", "20.05.2025");
    ui.page("Položky");
    typeLine(ui, {{"text", "Úhrada faktury"},
                  {"dan", nullptr},
                  {"zaklad", nullptr},
                  {"dph", nullptr},
                  {"kcs", "1210"},
                  {"stred", nullptr},
                  {"zakazka", nullptr},
                  {"variabil", "250009"}});
    ui.answer("Doklad 250009 s variabilním symbolem 250009 je již uhrazen.");
    ui.press("uloz");
    ui.answer("Položka \"Úhrada faktury\" s variabilním symbolem 250009 nehradí žádný doklad: doklad 250009 je již "
              "uhrazen. Zadejte ji bez variabilního symbolu.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("POKLAD").matching("doklad", receipt).exists());
    EXPECT_EQ(stored("POH1", "250009").get<Decimal>("zaplkcs"), Decimal(1210));
}

INSTANTIATE_TEST_SUITE_P(BothFirms, PaidEdits, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords");
                         });

} // namespace
} // namespace zepir::sibling
