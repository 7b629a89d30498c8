#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "sibling/core/settings.h"
#include "sibling/forms/dlgcis.h"
#include "sibling/forms/stock_pickers.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sibling/seed.h"
#include "tables/cisskl.h"
#include "tables/sklkarta.h"
#include "tables/sklpoh.h"

namespace zepir::sibling {
namespace {

class Pickers : public testing::Test {
protected:
    Pickers()
    {
        const QString folder = Program::dataSourceOf(app());
        createSiblingSource(folder);
        EXPECT_TRUE(datzdroj().regdatovyzdroj(folder));
        host.launch();
        host.firstLogin();
    }
    ~Pickers() override
    {
        uprava.nZibSklady.set(1);
        uprava.cZibSklady.set("");
        fconfig.nZibPobocka.set(0);
        host.leavePractice();
        host.quit();
    }

    void warehouse(const char* code, int branch)
    {
        oApp.database->append(RecordOf<CISSKL>()
                                  .set(CISSKL::id, 100 + int(oApp.database->rows<CISSKL>().count()))
                                  .set(CISSKL::sklad, code)
                                  .set(CISSKL::nazev, QString("Sklad ") + code)
                                  .set(CISSKL::pobocka, branch));
    }
    static QStringList codes(const std::vector<Warehouse>& list)
    {
        QStringList result;
        for (const auto& [code, name] : list)
            result.append(code);
        return result;
    }

    FakeDesktop desktop;
    Program host{hostProduct};
    Driver& ui = host.ui;
};

TEST_F(Pickers, OfferTheWarehousesOfTheUsersRightsAndTheFirmsBranch)
{
    warehouse("A", 0);
    warehouse("b", 0);
    warehouse("C", 0);
    EXPECT_EQ(codes(zibSkladList(*oApp.database)), QStringList({"", "001", "A", "C", "b"}));
    EXPECT_EQ(codes(zibSkladList(*oApp.database, false)), QStringList({"", "001", "301", "A", "C", "b"}));
    uprava.nZibSklady.set(2);
    uprava.cZibSklady.set(" a , B ,");
    EXPECT_EQ(codes(zibSkladList(*oApp.database)), QStringList({"", "A", "b"}));
    uprava.nZibSklady.set(0);
    EXPECT_EQ(codes(zibSkladList(*oApp.database)), QStringList({""}));

    uprava.nZibSklady.set(1);
    fconfig.nZibPobocka.set(3);
    EXPECT_EQ(codes(zibSkladList(*oApp.database)), QStringList({"", "301"}));
    ASSERT_EQ(zibpoboList(*oApp.database).size(), 1u);
    EXPECT_EQ(zibpoboList(*oApp.database).front().first, 3);
    fconfig.nZibPobocka.set(0);
    EXPECT_EQ(zibpoboList(*oApp.database).size(), 2u);
}

/// A dialog with nothing but the branch picker over the first row of a table.
template <class Table>
class BranchDialog : public zibdlg {
public:
    explicit BranchDialog(bool editovat) : zibdlg("zibpobo", "Pobočka")
    {
        Cursor& table = open<Table>();
        table.first();
        zibpobo(body(), table, editovat);
    }
};

TEST_F(Pickers, ShowTheBranchOfTheRecordOrOfferTheFirmsOwn)
{
    fconfig.nZibPobocka.set(3);
    ui.open<BranchDialog<SKLPOH>>(true);
    EXPECT_EQ(ui.items("zibpobo").size(), 1);
    EXPECT_TRUE(ui.items("zibpobo").value(0).startsWith("03")) << ui.items("zibpobo").value(0);
    ui.picture("zibpobo");
    ui.press("Storno");
    fconfig.nZibPobocka.set(0);
    ui.open<BranchDialog<SKLPOH>>(true);
    EXPECT_EQ(ui.items("zibpobo").size(), 2);
    ui.press("Storno");
    // The seeded receipt is of the head office; a table without branches shows none.
    ui.open<BranchDialog<SKLPOH>>(false);
    EXPECT_EQ(ui.text("zibpobo"), "00");
    ui.press("Storno");
    ui.open<BranchDialog<SKLKARTA>>(false);
    EXPECT_EQ(ui.text("zibpobo"), "");
    ui.press("Storno");
}

TEST_F(Pickers, AskForAWarehouseOnlyWhenThereIsAChoice)
{
    uprava.nZibSklady.set(2);
    uprava.cZibSklady.set("301");
    dlg_skl1 single;
    EXPECT_TRUE(single.vyber());
    EXPECT_EQ(single.csklad, "301");
    EXPECT_FALSE(single.isVisible());

    uprava.nZibSklady.set(1);
    bool chosen = false;
    auto dialog = std::make_shared<dlg_skl1>();
    ui.start([&] { chosen = dialog->vyber(); });
    EXPECT_EQ(ui.title(), "Zadejte sklad:");
    EXPECT_EQ(dialog->csklad, "001"); // the firm's default warehouse
    ui.choose("txtSklad", "301");
    ui.picture("dlg_skl1");
    ui.press("OK");
    EXPECT_TRUE(chosen);
    EXPECT_EQ(dialog->csklad, "301");
}

TEST_F(Pickers, TakeABatchOrSerialNumberOfTheCard)
{
    const auto card = oApp.database->rows<SKLKARTA>().matching(SKLKARTA::material, "DEZ-500").first();
    RecordOf<SKLKARTA> issueOnly = *card;
    issueOnly.set(SKLKARTA::nsn, 2);
    oApp.database->update(issueOnly);
    QString typed = "-";
    auto serial = std::make_shared<dlgss>(*oApp.database, (*card)[SKLKARTA::id], 2);
    ui.start([&] { typed = serial->vyber(); });
    EXPECT_EQ(ui.title(), "Vyberte sériové číslo");
    ui.enter("txtSS", "SN-0042");
    ui.press("OK");
    EXPECT_EQ(typed, "SN-0042");

    const auto thermometer = oApp.database->rows<SKLKARTA>().matching(SKLKARTA::material, "TEP-010").first();
    auto batch = std::make_shared<dlgss>(*oApp.database, (*thermometer)[SKLKARTA::id], 1);
    EXPECT_EQ(batch->curssss, QStringList({"T2025-01", "T2025-02"}));
    QString chosen = "-";
    ui.start([&] { chosen = batch->vyber(); });
    EXPECT_EQ(ui.title(), "Vyberte šarži");
    ui.press("Storno");
    EXPECT_EQ(chosen, "");
}

TEST_F(Pickers, KeepTheColumnsSharesOfTheDeclaredWidths)
{
    EXPECT_EQ(widthShares({300, 100, 100}), std::vector<Decimal>({Decimal(60), Decimal(20), Decimal(20)}));
    EXPECT_FALSE(dlgcis::create("Karta"));
    ui.menu("Nástroje|Výběr z číselníku...");
    auto* const dialog = dynamic_cast<dlgcis*>(&ui.window());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ui.title(), "Výběr z číselníku");
    Decimal sum;
    for (const auto& column : dialog->griddef)
        sum += column.percent;
    EXPECT_NEAR(sum.toDouble(), 100.0, 0.05);
    for (int width : {500, 900}) {
        dialog->resize(width, 400);
        dialog->fitColumns();
        const std::vector<GridColumn*> columns = dialog->grid().columns();
        ASSERT_EQ(columns.size(), dialog->griddef.size());
        for (std::size_t n = 0; n < columns.size(); ++n) {
            const int expected = (Decimal(dialog->grid().width()) * dialog->griddef[n].percent / Decimal(100)).toInt();
            EXPECT_NEAR(dialog->grid().widthOf(*columns[n]), expected, 2);
        }
    }
    ui.picture("dlgcis");
    ui.press("Storno");
}

} // namespace
} // namespace zepir::sibling
