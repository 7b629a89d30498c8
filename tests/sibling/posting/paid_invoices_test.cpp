#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
#include "sibling/posting/books.h"
#include "sibling/posting/typed_documents.h"
#include "support/sibling/seeded_host.h"

#include <QTableView>

namespace zepir::sibling {
namespace {

/// An issued invoice paid in two parts by cash receipts, as its list and card show it to the bookkeeper.
class PaidInvoices : public SeededHost {
protected:
    PaidInvoices()
    {
        for (const Setting<bool>* each : {&fconfig.lZibAutoFakVyd, &fconfig.lZibAutoPokl})
            each->set(true);
    }

    /// A cash document of the series on the working date paying `amount` of the document of that symbol, saved and
    /// posted as it is; its number.
    QString payInCash(const char* series, const char* amount, const QString& symbol)
    {
        ui.menu("Doklady|Pokladní doklady");
        ui.press("pridejh");
        ui.choose("cmbDruh", series);
        const QString doklad = ui.text("txtDoklad").trimmed();
        ui.enter("txtZaplaceno", "20.06.2025");
        ui.page("Položky");
        typeLine(ui, {{"text", "Úhrada dokladu"},
                      {"dan", nullptr},
                      {"zaklad", nullptr},
                      {"dph", nullptr},
                      {"kcs", amount},
                      {"stred", nullptr},
                      {"zakazka", nullptr},
                      {"variabil", symbol.toLatin1().constData()}});
        ui.key(Qt::Key_Tab);
        ui.press("uloz");
        const std::optional<PostedDocument> posted = postedDocument("POKLAD", doklad);
        EXPECT_TRUE(posted && posted->kcs == posted->document.get<Decimal>("kcs")) << doklad.toStdString();
        ui.closeWindow();
        return doklad;
    }

    /// What the list and the card of the window show of the document as paid, left to pay and the day paid whole.
    void expectShown(const char* window, const QString& doklad, const char* paid, const char* left, const char* day)
    {
        ui.menu(window);
        const QStringList captions = listHeaders(ui);
        const QStringList cells = listedRow(ui, doklad);
        ASSERT_EQ(cells.size(), captions.size()) << captions.join(',').toStdString();
        EXPECT_EQ(cells.at(captions.indexOf("Zaplaceno Kč")), paid);
        EXPECT_EQ(cells.at(captions.indexOf("Zbývá uhradit Kč")), left);
        ui.choose("zibgrd1", doklad);
        ui.page("Doklad");
        EXPECT_EQ(ui.text("txtZaplKcs").trimmed(), paid);
        EXPECT_EQ(ui.text("txtZbyva").trimmed(), left);
        if (day)
            EXPECT_EQ(ui.text("txtZaplaceno").trimmed(), day);
        ui.picture(QString("paid_card_") + ui.text("txtDoklad").trimmed());
        ui.closeWindow();
    }
};

TEST_F(PaidInvoices, TheListAndCardShowWhatIsPaidAndWhatIsLeft)
{
    typeIssuedInvoice(ui, "250621", "Dezinfekce rukou");
    const QString symbol = oApp.database->rows("POH1").matching("doklad", "250621").first()->get<QString>("variabil");

    const char* const window = "Doklady|Vydané faktury";
    expectShown(window, "250621", "0,00", "1 210,00", "");
    QStringList receipts = {payInCash("PP", "500", symbol)};
    expectShown(window, "250621", "500,00", "710,00", "");
    receipts << payInCash("PP", "710", symbol);
    expectShown(window, "250621", "1 210,00", "0,00", "20.06.2025");

    // The desk took both payments, and the invoice what they paid, to the haller.
    const Record invoice = *oApp.database->rows("POH1").matching("doklad", "250621").first();
    EXPECT_EQ(invoice.get<Decimal>("zaplkcs"), invoice.get<Decimal>("kcs"));
    Decimal received;
    for (const Record& receipt : oApp.database->rows("POKLAD")) {
        if (receipts.contains(receipt.get<QString>("doklad").trimmed()))
            received += receipt.get<Decimal>("kcs");
    }
    EXPECT_EQ(received, Decimal(1210));
}

TEST_F(PaidInvoices, EveryReceivableAndPayableShowsWhatIsPaidAndWhatIsLeft)
{
    // The sample's document of each kind and the cash series that pays its side.
    const struct {
        const char* window;
        const char* table;
        const char* doklad;
        const char* series;
        const char* total;
        const char* rest; ///< what is left once 100 is paid
    } kinds[] = {
        {"Doklady|Přijaté faktury", "ZAV1", "250011", "PV", "1 210,00", "1110"},
        {"Doklady|Ostatní pohledávky", "POH2", "250010", "PP", "1 210,00", "1110"},
        {"Doklady|Ostatní závazky", "ZAV2", "250012", "PV", "1 210,00", "1110"},
        {"Doklady|Jednotné celní doklady", "ZAV_JCD", "250013", "PV", "210,00", "110"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.table);
        std::optional<Record> document = oApp.database->rows(kind.table).matching("doklad", kind.doklad).first();
        ASSERT_TRUE(document);
        // The sample dates its documents paid though none pays them: this one is still owed.
        document->set("zaplaceno", QDate());
        oApp.database->update(*document);
        const QString symbol = document->get<QString>("variabil").trimmed();
        expectShown(kind.window, kind.doklad, "0,00", kind.total, nullptr);
        payInCash(kind.series, "100", symbol);
        const QString left = QString(kind.total) == "210,00" ? "110,00" : "1 110,00";
        expectShown(kind.window, kind.doklad, "100,00", left.toLatin1().constData(), "");
        payInCash(kind.series, kind.rest, symbol);
        expectShown(kind.window, kind.doklad, kind.total, "0,00", "20.06.2025");
        const Record paid = *oApp.database->rows(kind.table).matching("doklad", kind.doklad).first();
        EXPECT_EQ(paid.get<Decimal>("zaplkcs"), paid.get<Decimal>("kcs"));
    }
    expectBalancesEqualTheDocuments();
    expectTotalsEqualTheJournal();
}

} // namespace
} // namespace zepir::sibling
