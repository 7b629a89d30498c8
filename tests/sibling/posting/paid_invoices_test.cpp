#include "framework/context/aplikace.h"
#include "sibling/core/settings.h"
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

    /// The list's cells of the invoice, from the number on.
    QStringList listed(const QString& doklad)
    {
        const auto& view = dynamic_cast<const QTableView&>(ui.widget("zibgrd1"));
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < view.model()->columnCount(); ++column)
                cells << view.model()->index(row, column).data().toString().trimmed();
            if (cells.contains(doklad))
                return cells;
        }
        return {};
    }

    /// The headers of the list's columns.
    QStringList headers()
    {
        const auto& view = dynamic_cast<const QTableView&>(ui.widget("zibgrd1"));
        QStringList captions;
        for (int column = 0; column < view.model()->columnCount(); ++column)
            captions << view.model()->headerData(column, Qt::Horizontal).toString();
        return captions;
    }

    void payInCash(const char* doklad, const char* amount, const QString& symbol)
    {
        ui.menu("Doklady|Pokladní doklady");
        ui.press("pridejh");
        ui.enter("txtDoklad", doklad);
        ui.enter("txtZaplaceno", "20.06.2025");
        ui.page("Položky");
        typeLine(ui, {{"text", "Úhrada faktury"},
                      {"dan", nullptr},
                      {"zaklad", nullptr},
                      {"dph", nullptr},
                      {"kcs", amount},
                      {"stred", nullptr},
                      {"zakazka", nullptr},
                      {"variabil", symbol.toLatin1().constData()}});
        ui.key(Qt::Key_Tab);
        ui.press("uloz");
        ui.closeWindow();
    }
};

TEST_F(PaidInvoices, TheListAndCardShowWhatIsPaidAndWhatIsLeft)
{
    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.enter("cmbDruh", "FV");
    ui.enter("txtDoklad", "250621");
    ui.enter("txtNazOdb", kPartner);
    ui.page("Položky");
    typeLine(ui, {{"material", nullptr},
                  {"nazev", "Dezinfekce rukou"},
                  {"dan", "21.0"},
                  {"pocet", "10"},
                  {"mer_jed", nullptr},
                  {"cena", "100"}});
    ui.press("uloz");
    ui.closeWindow();
    const QString symbol = oApp.database->rows("POH1").matching("doklad", "250621").first()->get<QString>("variabil");

    const auto expectShown = [&](const char* paid, const char* left, const char* day) {
        ui.menu("Doklady|Vydané faktury");
        const QStringList captions = headers();
        const QStringList cells = listed("250621");
        ASSERT_EQ(cells.size(), captions.size());
        EXPECT_EQ(cells.at(captions.indexOf("Zaplaceno Kč")), paid);
        EXPECT_EQ(cells.at(captions.indexOf("Zbývá uhradit Kč")), left);
        ui.choose("zibgrd1", "250621");
        ui.page("Doklad");
        EXPECT_EQ(ui.text("txtZaplKcs").trimmed(), paid);
        EXPECT_EQ(ui.text("txtZbyva").trimmed(), left);
        EXPECT_EQ(ui.text("txtZaplaceno").trimmed(), day);
        ui.picture("invoice_paid_card");
        ui.closeWindow();
    };
    expectShown("0,00", "1 210,00", "");
    payInCash("PP250621", "500", symbol);
    expectShown("500,00", "710,00", "");
    payInCash("PP250622", "710", symbol);
    expectShown("1 210,00", "0,00", "20.06.2025");

    // The desk took both payments, and the invoice what they paid, to the haller.
    const Record invoice = *oApp.database->rows("POH1").matching("doklad", "250621").first();
    EXPECT_EQ(invoice.get<Decimal>("zaplkcs"), invoice.get<Decimal>("kcs"));
    Decimal received;
    for (const Record& receipt : oApp.database->rows("POKLAD")) {
        if (receipt.get<QString>("doklad").startsWith("PP25062"))
            received += receipt.get<Decimal>("kcs");
    }
    EXPECT_EQ(received, Decimal(1210));
}

} // namespace
} // namespace zepir::sibling
