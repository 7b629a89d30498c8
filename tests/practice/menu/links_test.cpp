#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/context/uniq.h"
#include "framework/menu/links.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/grid/zibgrd.h"
#include "practice/core/settings.h"
#include "support/program/program.h"
#include "tables/karta.h"
#include "tables/pojistov.h"
#include "tables/ucty.h"

#include <QMenu>
#include <QTableView>

namespace zepir {
namespace {

class Links : public testing::Test {
protected:
    Links() { program.firstStart(); }

    void addAccount(const QString& birthNumber, const QString& name, const QString& number) const
    {
        oApp.database->append(RecordOf<KARTA>()
                                  .set(KARTA::id, nove_id("KARTA"))
                                  .set(KARTA::rod_cis, birthNumber)
                                  .set(KARTA::jmeno, name));
        oApp.database->append(RecordOf<UCTY>()
                                  .set(UCTY::id, nove_id("UCTY"))
                                  .set(UCTY::hciv, number)
                                  .set(UCTY::hrod, birthNumber)
                                  .set(UCTY::hjmeno, name)
                                  .set(UCTY::hpoj, "111"));
    }

    /// The colour of the column's text in the current row of the list.
    QColor colourOf(const QString& column)
    {
        zibgrd& grid = *zibgrd::of(&ui.widget("zibgrd1"));
        const auto columns = grid.columns();
        const auto found = std::ranges::find(columns, grid.findColumn(column));
        EXPECT_NE(found, columns.end()) << column.toStdString();
        const QModelIndex cell = grid.view().model()->index(0, int(found - columns.begin()));
        return cell.data(Qt::ForegroundRole).value<QBrush>().color();
    }

    FakeClock clock;
    Program program;
    Driver& ui = program.ui;
};

TEST_F(Links, EveryShippedItemHasItsOperationItsFormAndItsKey)
{
    int items = 0;
    for (const SynchRow& row : synchTable().rows()) {
        if (row.header) {
            EXPECT_FALSE(synchTable().items(row.nazproc).empty()) << row.nadriz.toStdString();
            continue;
        }
        ++items;
        const std::string name = row.nazproc.toStdString() + " " + row.form.toStdString();
        EXPECT_TRUE(synchTargets().contains(row.nazproc)) << name;
        ASSERT_TRUE(forms().contains(row.form)) << name;
        ui.start([&] { oApp.oSession->spustform(row.form); });
        const auto* agenda = dynamic_cast<const frmapp*>(&ui.window());
        ASSERT_TRUE(agenda) << name;
        EXPECT_EQ(agenda->objectName().toLower(), row.targetForm().toLower()) << name;
        EXPECT_TRUE(agenda->mainTable().definition().hasTag(row.key)) << name << " " << row.key.toStdString();
        ui.closeWindow();
    }
    EXPECT_GE(items, 5);
}

TEST_F(Links, ABirthNumberInTheAccountsLeadsToThePatientsCard)
{
    addAccount("80-01-01/1238", "Novák Jan", "0000002");
    addAccount("75-05-05/0004", "Dvořák Petr", "0000004");
    ui.menu("Kartotéka|Přehled účtů");
    EXPECT_EQ(colourOf("hrod"), QColor(0, 0, 255));
    EXPECT_NE(colourOf("hjmeno"), QColor(0, 0, 255));
    ui.picture("ucty_odkazy");

    ui.choose("zibgrd1", "Novák Jan");
    ui.doubleClick("hrod");
    EXPECT_EQ(ui.title(), "Kartotéka pacientů");
    EXPECT_EQ(dynamic_cast<frmapp&>(ui.window()).mainTable().get<QString>("jmeno"), "Novák Jan");
    ui.closeWindow();

    ui.choose("zibgrd1", "Dvořák Petr");
    ui.rightClick("hrod");
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->objectName(), "uctyhrods");
    ui.menu("Karta pacienta");
    EXPECT_EQ(ui.title(), "Kartotéka pacientů");
    EXPECT_EQ(dynamic_cast<frmapp&>(ui.window()).mainTable().get<QString>("jmeno"), "Dvořák Petr");
}

TEST_F(Links, ALinkThatTheUserMayNotFollowOrDoesNotWantOpensNothing)
{
    addAccount("80-01-01/1238", "Novák Jan", "0000002");
    uprava.iZibKartot.set(10);
    uprava.iZibOrdin.set(10);
    ui.menu("Kartotéka|Přehled účtů");
    ui.doubleClick("hrod");
    EXPECT_EQ(ui.title(), "Přehled ambulantních účtů");
    ui.closeWindow();

    uziconfig.lZibInfSys.set(false);
    ui.menu("Kartotéka|Přehled účtů");
    EXPECT_NE(colourOf("hrod"), QColor(0, 0, 255));
}

TEST(LinkTable, ItemsEndAtTheFirstGapAndOperationsAreFoundInAnyCase)
{
    TempFolder folder;
    folder.write("a.links", "link | frmx.tab.pole | g | Titul\n"
                            "item | g | 1 | Jedna | op | cisparam: 2\n"
                            "item | g | 2 | Dva   | op | typ: S\n"
                            "item | g | 4 | Čtyři | op | typ: S\n"
                            "item | h | 1 | Jiná  | op\n");
    const SynchTable table(readSynchTable(folder.path()));
    ASSERT_TRUE(table.header("FRMX.tab.pole"));
    const auto items = table.items("g");
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[1]->prompt, "Dva");
    EXPECT_EQ(items[0]->cisparam, 2);
    EXPECT_EQ(items[0]->targetForm(), "Frm");

    std::vector<Value> seen;
    synchTargets()["op"] = [&](const Value& value, const QString&, const QString&, const QString&, const QString&,
                               const QString&) { seen.push_back(value); };
    provedsynch("OP", 12, {}, {}, {}, {}, {});
    EXPECT_EQ(seen, std::vector<Value>{Value(12)});
}

} // namespace
} // namespace zepir
