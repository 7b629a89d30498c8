#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"
#include "tables/uct1.h"

#include <QMessageBox>

namespace zepir::sibling {
namespace {

/// Invoices that the save refuses or asks about, typed into their windows of a firm that posts them.
class InvoiceRefusals : public SeededHost, public testing::WithParamInterface<const char*> {
protected:
    InvoiceRefusals() : SeededHost(GetParam())
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoFakPri})
            each->set(true);
    }

    bool doubleEntry() const { return QString(GetParam()) == kDoubleEntryFirm; }

    /// A new received invoice of the series FD from the sample's partner, dated in May, its amounts typed into the
    /// header; its number.
    QString beginReceivedInvoice(const char* base, const char* vat)
    {
        ui.menu("Doklady|Přijaté faktury");
        ui.press("pridejh");
        ui.enter("cmbDruh", "FD");
        const QString doklad = ui.text("txtDoklad").trimmed();
        ui.enter("txtNazev", kPartner);
        ui.enter("txtVystavena", "10.05.2025");
        ui.enter("txtDosla", "12.05.2025");
        ui.enter("txtUskut", "10.05.2025");
        ui.enter("txtZaklad22", base);
        ui.enter("txtDan22", vat);
        return doklad;
    }
};

TEST_P(InvoiceRefusals, AReceivedInvoiceTypedAsHeaderAmountsTotalsThemAndIsPostedWithoutAQuestionOfPostingAgain)
{
    const QString doklad = beginReceivedInvoice("5000", "1050");
    ui.press("uloz");
    ui.answer("Faktura nemá žádnou položku. Přejete si ji přesto uložit?", "Ano");
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << ui.windowText().toStdString();
    EXPECT_FALSE(ui.windowText().contains("Zaúčtovaná částka neodpovídá"));
    ui.closeWindow();
    const std::optional<PostedDocument> saved = postedDocument("ZAV1", doklad);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->document.get<Decimal>("kcs"), Decimal(6050));
    EXPECT_NE(saved->document.get<int>("id_denik"), 0);
    if (doubleEntry())
        EXPECT_EQ(saved->kcs, Decimal(6050));
}

// An invoice of nothing would post nothing and print nothing to pay, whether its lines come to nothing or it has none.
TEST_P(InvoiceRefusals, AnInvoiceOfNothingIsRefusedWithLinesOrWithout)
{
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FV");
    const QString issued = ui.text("txtDoklad").trimmed();
    ui.enter("txtNazOdb", kPartner);
    ui.press("uloz");
    ui.answer("Faktura s nulovou částkou nemůže být uložena.");
    ui.press("vratit");
    ui.closeWindow();
    const QString ofNothing = startIssuedInvoice(ui, {}, "Nic", "1", "0");
    ui.press("uloz");
    ui.answer("Faktura s nulovou částkou nemůže být uložena.");
    ui.press("vratit");
    ui.closeWindow();
    for (const QString& doklad : {issued, ofNothing})
        EXPECT_FALSE(oApp.database->rows("POH1").matching("doklad", doklad).exists()) << doklad.toStdString();

    const QString received = beginReceivedInvoice("0", "0");
    ui.press("uloz");
    ui.answer("Faktura s nulovou částkou nemůže být uložena.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("ZAV1").matching("doklad", received).exists());
}

// A received credit note typed as its header's amounts takes off, as its lines would: amounts that add are refused,
// and those below nothing reduce the purchase and its input VAT.
TEST_P(InvoiceRefusals, AReceivedCreditNoteOfHeaderAmountsTakesOff)
{
    const QString refused = beginReceivedInvoice("5000", "1050");
    ui.check("chkDobropis");
    ui.press("uloz");
    ui.answer("Dobropis snižuje opravovaný doklad: jeho základy a DPH musí být záporné.");
    ui.press("vratit");
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("ZAV1").matching("doklad", refused).exists());

    const QString doklad = beginReceivedInvoice("-5000", "-1050");
    ui.check("chkDobropis");
    ui.press("uloz");
    ui.answer("Faktura nemá žádnou položku. Přejete si ji přesto uložit?", "Ano");
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << ui.windowText().toStdString();
    ui.closeWindow();
    const std::optional<PostedDocument> saved = postedDocument("ZAV1", doklad);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->document.get<Decimal>("kcs"), Decimal(-6050));
    if (doubleEntry()) {
        EXPECT_EQ(saved->kcs, Decimal(-6050));
        Decimal inputVat;
        for (const QString& line : saved->lines)
            if (line.contains("343021/"))
                inputVat += Decimal::parse(line.section(' ', -1)).value_or(Decimal());
        EXPECT_EQ(inputVat, Decimal(-1050)) << saved->lines.join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Firms, InvoiceRefusals, testing::Values(kDoubleEntryFirm, kTaxRecordsFirm),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return QString(info.param) == kDoubleEntryFirm ? "DoubleEntry" : "TaxRecords";
                         });

class DoubleEntryRefusals : public InvoiceRefusals {};

// Another station holds the totals of the sales account through the first save, which rolls its posting back: the
// invoice is still new, and its next save posts it without asking whether to post it again.
TEST_P(DoubleEntryRefusals, ANewInvoiceRefusedInsideItsSaveIsPostedWhenSavedAgain)
{
    std::optional<Cursor> elsewhere = oApp.database->cursor<UCT1>();
    ASSERT_TRUE(elsewhere->locate(elsewhere->rows().matching(UCT1::ucet, "604000")));
    ASSERT_TRUE(elsewhere->lock());
    const QString doklad = startIssuedInvoice(ui);
    ui.press("uloz");
    ASSERT_EQ(ui.title(), "Chyby při ukládání dokladu");
    EXPECT_THAT(ui.items("lstBugy"), testing::Contains(QString("Chyba při zápisu do Souboru účtů.")));
    ui.closeWindow();
    EXPECT_FALSE(oApp.database->rows("POH1").matching("doklad", doklad).exists());
    elsewhere.reset();

    ui.press("uloz");
    EXPECT_EQ(qobject_cast<QMessageBox*>(&ui.window()), nullptr) << ui.windowText().toStdString();
    ui.closeWindow();
    const std::optional<PostedDocument> saved = postedDocument("POH1", doklad);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->kcs, Decimal(1210));
}

INSTANTIATE_TEST_SUITE_P(Firms, DoubleEntryRefusals, testing::Values(kDoubleEntryFirm),
                         [](const testing::TestParamInfo<const char*>&) { return std::string("DoubleEntry"); });

} // namespace
} // namespace zepir::sibling
