#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "support/print/fake_printers.h"
#include "support/print/report_text.h"
#include "support/sibling/seeded_host.h"

namespace zepir::sibling {
namespace {

using testing::Not;

/// An invoice and a credit note typed as a bookkeeper types them, then printed from their window.
class PrintedInvoice : public SeededHost {
protected:
    PrintedInvoice()
    {
        fconfig.cZibUlice.set("Palackého");
        fconfig.cZibCis_pop.set("1234");
        fconfig.cZibCis_ori.set("5");
        fconfig.cZibPsc.set("53002");
        fconfig.cZibMisto.set("Pardubice");
        fconfig.cZibDic.set("CZ87654321");
    }
    ~PrintedInvoice() override
    {
        for (const auto* text : {&fconfig.cZibUlice, &fconfig.cZibCis_pop, &fconfig.cZibCis_ori, &fconfig.cZibPsc,
                                 &fconfig.cZibMisto, &fconfig.cZibDic})
            text->set({});
    }

    /// A new invoice of one line of 1 000 at 21 %, paid to the firm's account; a credit note takes the line back. An
    /// account of null keeps the one proposed.
    void type(const char* doklad, const char* pocet, const char* corrects = nullptr, const char* account = "221000")
    {
        ui.press("pridejh");
        ui.enter("cmbDruh", "FV");
        ui.enter("txtDoklad", doklad);
        ui.enter("txtIcoOdb", "27074358");
        ui.enter("txtVystavena", "12.05.2025");
        ui.enter("txtUskut", "12.05.2025");
        ui.enter("txtPripad", "12.05.2025");
        ui.enter("txtSplatnost", "26.05.2025");
        ui.enter("txtVariabil", doklad);
        if (account)
            ui.enter("txtUct", account);
        ui.enter("txtForuhr", "převodem");
        if (corrects) {
            ui.check("chkDobropis");
            ui.enter("txtOpravdokl", corrects);
            ui.enter("txtDuvodopr", "Vrácení vadného zboží");
        }
        ui.page("Položky");
        ui.press("cmdNovyRadek");
        ui.key(Qt::Key_Tab);
        ui.enter("nazev", "Teploměr bezdotykový");
        ui.enter("dan", "21.0");
        ui.enter("pocet", pocet);
        ui.key(Qt::Key_Tab);
        ui.enter("cena", "1000");
        ui.press("uloz");
    }

    /// The invoice in front, printed from its window and read back from the paper.
    QString printed()
    {
        ui.press("tisk");
        ui.press("Tisk");
        ui.press("Konec");
        return printers.jobs.empty() ? QString() : pdfText(printers.jobs.back().pdf);
    }

    FakePrinters printers;
};

TEST_F(PrintedInvoice, NamesTheSupplierThePaymentAndOnACreditNoteTheDocumentItCorrects)
{
    ui.menu("Doklady|Vydané faktury");
    type("250701", "1");
    const QString invoice = printed();
    EXPECT_THAT(invoice, HasText("Faktura - daňový doklad č. 250701"));
    EXPECT_THAT(invoice, HasText("Palackého 1234/5"));
    EXPECT_THAT(invoice, HasText("53002 Pardubice"));
    EXPECT_THAT(invoice, HasText("DIČ CZ87654321"));
    EXPECT_THAT(invoice, HasText("250701 převodem 19-123457/0100 CZ6501000000190000123457"));
    EXPECT_THAT(invoice, Not(HasText("Opravovaný doklad")));

    type("250702", "-1", "250701");
    const QString note = printed();
    EXPECT_THAT(note, HasText("Opravný daňový doklad č. 250702"));
    EXPECT_THAT(note, HasText("Dobropis k dokladu č. 250701"));
    EXPECT_THAT(note, HasText("250701 Vrácení vadného zboží"));
    EXPECT_THAT(note, HasText("Palackého 1234/5"));
    EXPECT_THAT(note, Not(HasText("Faktura - daňový doklad")));
    ui.closeWindow();
}

TEST_F(PrintedInvoice, ANewInvoiceProposesTheFirmsBankAccountAndPrintsTheOneItsCodeNames)
{
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    EXPECT_EQ(ui.text("txtUct").trimmed(), "221000");
    ui.press("vratit");
    const struct {
        const char* doklad;
        const char* account;
        const char* printed;
    } cases[] = {
        {"250711", nullptr, "250711 převodem 19-123457/0100 CZ6501000000190000123457"},
        // Typed by its code, the account becomes the ledger account that names it.
        {"250712", "B1", "250712 převodem 19-123457/0100 CZ6501000000190000123457"},
        // An account that the firm does not keep prints the firm's own number, where the settings give one.
        {"250713", "999999", "250713 převodem 2000145399/0800"},
    };
    fconfig.cZibUcet.set("2000145399/0800");
    for (const auto& each : cases) {
        type(each.doklad, "1", nullptr, each.account);
        const QString invoice = printed();
        EXPECT_THAT(invoice, HasText(each.printed)) << each.doklad;
        EXPECT_THAT(invoice, HasText("1 210,00")) << each.doklad;
        const std::optional<Record> saved = oApp.database->rows("POH1").matching("doklad", each.doklad).first();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->get<QString>("uct").trimmed(),
                  each.account && QString(each.account) == "999999" ? "999999" : "221000");
        EXPECT_EQ(saved->get<Decimal>("kcs"), Decimal(1210));
    }
    fconfig.cZibUcet.set({});
    ui.closeWindow();
}

} // namespace
} // namespace zepir::sibling
