#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "support/sibling/seed_i27d.h"
#include "tables/sklkarta.h"

#include <QtWidgets>

namespace zepir {
namespace {

class Documents : public testing::Test {
protected:
    Documents()
    {
        const QString folder = Program::dataSourceOf(sibling::app());
        createSiblingSource(folder);
        EXPECT_TRUE(datzdroj().regdatovyzdroj(folder));
        host.launch();
        host.firstLogin();
    }
    ~Documents() override
    {
        host.leavePractice();
        host.quit();
    }

    Decimal stock(const char* sklad, const char* material) const
    {
        for (const RecordOf<SKLKARTA>& card : oApp.database->rows<SKLKARTA>().matching(SKLKARTA::sklad, sklad)) {
            if (card[SKLKARTA::material].trimmed() == material)
                return card[SKLKARTA::stavpj];
        }
        return Decimal(-1);
    }

    FakeDesktop desktop;
    Program host{sibling::hostProduct};
    Driver& ui = host.ui;
};

TEST_F(Documents, RefuseVatDatesInLockedReturnsAndNewTypesBeforeApril2011)
{
    ui.menu("Doklady|Daň odvedená odběratelem");
    ui.press("pridejh");
    ui.enter("txtDoklad", "250077");
    ui.enter("txtPV", "X");
    ui.enter("txtOdvod_dat", "10.02.2025");
    ui.enter("txtNarok_dat", "15.03.2025");
    ui.press("uloz");
    ui.answer("Datum daňové povinnosti 10.02.2025 a uplatnění odpočtu 15.03.2025 patří do období s podaným přiznáním "
              "DPH.");
    ui.enter("txtOdvod_dat", "10.04.2025");
    ui.enter("txtNarok_dat", "15.04.2025");
    ui.press("uloz");
    EXPECT_TRUE(oApp.database->rows("DPH_ODNA").matching("doklad", "250077").exists());
    ui.closeWindow();

    ui.menu("Doklady|Vydané faktury");
    ui.press("pridejh");
    ui.enter("txtDoklad", "250078");
    ui.enter("txtEx", "I1");
    ui.enter("txtUskut", "31.03.2011");
    ui.press("uloz");
    ui.answer("Typ daňového dokladu I1 lze použít pro datum uskutečnění zdanitelného plnění 01.04.2011 a vyšší.");
    ui.enter("txtUskut", "01.04.2011");
    ui.press("uloz");
    EXPECT_TRUE(oApp.database->rows("POH1").matching("doklad", "250078").exists());
    ui.closeWindow();
}

TEST_F(Documents, FreezeTheVatFieldsOfAnInvoiceInALockedReturn)
{
    ui.menu("Doklady|Vydané faktury");
    ui.choose("zibgrd1", kLockedInvoice);
    ui.press("zmena");
    ui.answer("Opravujete doklad, který byl zahrnut do přiznání DPH. Vaše přístupová práva dovolují odblokovat zámek "
              "v Archivu DPH.");
    ui.page("Doklad");
    EXPECT_FALSE(ui.isEnabled("txtEx"));
    EXPECT_TRUE(ui.isEnabled("txtSplatno"));
    ui.picture("host_invoice_locked");
    ui.enter("txtSplatno", "28.02.2025");
    // Its dates are in the locked period, yet the correction of the document itself is let through.
    ui.press("uloz");
    EXPECT_EQ((*oApp.database->rows("POH1").matching("doklad", kLockedInvoice).first()).get<QDate>("splatno"),
              QDate(2025, 2, 28));
    ui.closeWindow();
}

TEST_F(Documents, ReceiptsAndIssuesMoveTheStockOfTheirCards)
{
    const Decimal before = stock("001", "DEZ-500");
    ui.menu("Doklady|Příjemky");
    ui.press("pridejh");
    EXPECT_EQ(ui.title(), "Zadejte sklad:");
    ui.press("OK");
    ui.enter("txtDoklad", "P250002");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.enter("material", "DEZ-500");
    EXPECT_EQ(ui.text("nazev"), "Dezinfekce rukou 500 ml");
    ui.key(Qt::Key_Return);
    ui.enter("pocet", "6");
    ui.press("uloz");
    EXPECT_EQ(stock("001", "DEZ-500"), before + Decimal(6));
    ui.picture("host_stock_receipt");
    ui.closeWindow();

    ui.menu("Doklady|Výdejky");
    ui.press("pridejh");
    ui.press("OK");
    ui.enter("txtDoklad", "V250002");
    ui.page("Položky");
    ui.press("cmdNovyRadek");
    ui.enter("material", "DEZ-500");
    EXPECT_EQ(ui.text("nazev"), "Dezinfekce rukou 500 ml");
    ui.key(Qt::Key_Return);
    ui.enter("pocet", "2");
    ui.press("uloz");
    EXPECT_EQ(stock("001", "DEZ-500"), before + Decimal(4));
    ui.press("vymazh");
    ui.answer("", "Ano");
    EXPECT_EQ(stock("001", "DEZ-500"), before + Decimal(6));
    ui.closeWindow();
}

} // namespace
} // namespace zepir
