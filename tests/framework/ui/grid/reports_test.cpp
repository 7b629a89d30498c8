#include "framework/ui/dialogs/small_dialogs.h"
#include "framework/ui/grid/grid_reports.h"
#include "grid_fixture.h"
#include "platform/office/xls_reader.h"
#include "platform/table/database.h"
#include "tables/_reports.h"

#include <QApplication>

namespace zepir {
namespace {

class ReportList : public ListForm {
public:
    ReportList(Cursor& cursor, int rightLevel) : ListForm(cursor)
    {
        grid.zib_savedesign().laddcolumns().agendaMenu([rightLevel] { return rightLevel; });
    }
};

class GridReport : public Grid {
protected:
    GridReport()
    {
        oApp.datovy_zdroj = folder.path();
        oApp.sys_hostname = "ordinace";
        oApp.sys_uziv_jmeno = "sestra";
        add({"Adam", "Bára"});
    }

    static QStringList popupItems()
    {
        QStringList texts;
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            for (const QAction* action : popup->actions())
                texts << action->text();
        return texts;
    }
    void saveNew(ReportList& form, const QString& title)
    {
        openHeaderMenu(form, 0);
        ui.menu("Uživatelská sestava/Export do Excelu|Uložení nové sestavy|Uložit novou sestavu");
        ui.type("txtValue", title);
        ui.press("OK");
    }
    QStringList storedReports()
    {
        QStringList names;
        Database store = Database::open(folder / "spolecne/_REPORTS.DBF").orThrow();
        for (const auto& row : store.rows<_REPORTS>())
            if (!names.contains(rtrim(row[_REPORTS::reponame])))
                names << rtrim(row[_REPORTS::reponame]);
        return names;
    }
    QColor headerColour(ReportList& form)
    {
        QImage picture(form.grid.view().horizontalHeader()->size(), QImage::Format_RGB32);
        form.grid.view().horizontalHeader()->render(&picture);
        return picture.pixelColor(picture.width() - 3, picture.height() / 2);
    }
};

TEST_F(GridReport, ANewReportIsSavedNamedLoadedAndDeleted)
{
    auto& form = ui.open<ReportList>(table, 30);
    ui.start([&] { form.grid.setShown(*form.grid.findColumn("cena"), false); });
    saveNew(form, "Seznam lidí");
    ui.answer("Sestava Sestava1 byla uložena");
    EXPECT_EQ(headerColour(form), kReportHeader);
    EXPECT_EQ(storedReports(), QStringList{"SESTAVA1"});

    // In the report its items name it, and the user's view comes back.
    openHeaderMenu(form, 0);
    EXPECT_THAT(popupItems(), testing::Contains("Skrýt sloupec (Sestava1)"));
    ui.menu("Uživatelská sestava/Export do Excelu (Sestava1)|Návrat k uživatelskému zobrazení formuláře");
    EXPECT_EQ(headerColour(form), kUserViewHeader);
    ui.start([&] { form.grid.setShown(*form.grid.findColumn("cena"), true); });
    EXPECT_EQ(captions(form), QStringList({"Příjmení a jméno", "Kód", "Cena"}));

    openHeaderMenu(form, 0);
    ui.menu("Uživatelská sestava/Export do Excelu|Výběr sestavy|Sestava1   Seznam lidí");
    ui.answer("Byla načtena sestava Sestava1");
    EXPECT_EQ(captions(form), QStringList({"Příjmení a jméno", "Kód"}));

    openHeaderMenu(form, 0);
    ui.menu("Uživatelská sestava/Export do Excelu (Sestava1)|Výmaz sestavy (Sestava1)");
    EXPECT_EQ(ui.title(), "Generátor sestav");
    ui.answer("Opravdu mám sestavu Sestava1 vymazat ? ", "Ano");
    ui.answer("Sestava byla vymazána");
    EXPECT_EQ(headerColour(form), kUserViewHeader);
    EXPECT_TRUE(GridReports::of(form.grid)->aReports.empty());
    EXPECT_EQ(captions(form), QStringList({"Příjmení a jméno", "Kód", "Cena"}));
    EXPECT_TRUE(storedReports().isEmpty());
}

TEST_F(GridReport, WithoutATitleNothingIsStored)
{
    auto& form = ui.open<ReportList>(table, 30);
    saveNew(form, "   ");
    ui.answer("Sestava nebyla uložena");
    EXPECT_TRUE(GridReports::of(form.grid)->cReport.isEmpty());
    EXPECT_EQ(GridReports::of(form.grid)->cRozlozeni, "Grid");
    EXPECT_TRUE(storedReports().isEmpty());
}

TEST_F(GridReport, TheNextNameFollowsTheHighestNumber)
{
    ListForm form(table);
    GridReports reports(form.grid);
    EXPECT_EQ(nextReportName(reports), "Sestava1");
    reports.aReports = {{"Sestava1", "a"}, {"Sestava4", "b"}};
    EXPECT_EQ(nextReportName(reports), "Sestava5");
    // A long name keeps a blank before its title.
    EXPECT_EQ(reportItemText({"Sestava12345", "Titul"}), "Sestava12345 Titul");
}

TEST_F(GridReport, EachComputerAndAccountHasItsOwnReports)
{
    {
        auto& form = ui.open<ReportList>(table, 30);
        saveNew(form, "Moje");
        ui.answer("byla uložena");
        ui.closeWindow();
    }
    const auto listed = [&] {
        auto& form = ui.open<ReportList>(table, 30);
        const size_t count = reportgrid(form.grid).aReports.size();
        ui.closeWindow();
        return count;
    };
    EXPECT_EQ(listed(), 1u);
    oApp.sys_uziv_jmeno = "lekar";
    EXPECT_EQ(listed(), 0u);
    oApp.sys_uziv_jmeno = "sestra";
    oApp.sys_hostname = "sesterna";
    EXPECT_EQ(listed(), 0u);
    // Names of twenty characters are stored whole and found again.
    oApp.sys_hostname = "ordinace-dr-novak-01";
    oApp.sys_uziv_jmeno = "sestra.nemocnice.cz";
    {
        auto& form = ui.open<ReportList>(table, 30);
        saveNew(form, "Dlouhá");
        ui.answer("byla uložena");
        ui.closeWindow();
    }
    EXPECT_EQ(listed(), 1u);
}

TEST_F(GridReport, ReportsNeedTheRight)
{
    auto& form = ui.open<ReportList>(table, 29);
    openHeaderMenu(form, 0);
    EXPECT_THAT(popupItems(), testing::Not(testing::Contains("Uživatelská sestava/Export do Excelu")));
    ui.key(Qt::Key_Escape);
}

TEST_F(GridReport, ASavedReportKeepsTheRowsOfDroppedColumns)
{
    auto& form = ui.open<ReportList>(table, 30);
    saveNew(form, "Lidé");
    ui.answer("byla uložena");
    ui.start([&] { form.grid.setShown(*form.grid.findColumn("kod"), false); });
    openHeaderMenu(form, 0);
    ui.menu("Uživatelská sestava/Export do Excelu (Sestava1)|Uložení sestavy (Sestava1)|Uložit sestavu (Sestava1)");

    Database store = Database::open(folder / "spolecne/_REPORTS.DBF").orThrow();
    const auto kod = store.rows<_REPORTS>().matching(_REPORTS::colname, "COLUMN2").first();
    ASSERT_TRUE(kod);
    EXPECT_FALSE((*kod)[_REPORTS::columnvis]);
    ReportDefinition loaded;
    ui.start([&] { reportsource("LOAD", form.grid, &loaded); });
    EXPECT_EQ(loaded.columns.size(), 2u);
    EXPECT_EQ(loaded.cTitle, "Lidé");

    openHeaderMenu(form, 0);
    ui.menu("Uživatelská sestava/Export do Excelu (Sestava1)|Uložení sestavy (Sestava1)|Zadat název, tisk mezisoučtů");
    ui.type("txtValue", "Jen jména");
    ui.check("chkValue");
    ui.press("OK");
    ui.start([&] { reportsource("LOAD", form.grid, &loaded); });
    EXPECT_EQ(loaded.cTitle, "Jen jména");
    EXPECT_TRUE(loaded.lGroup);
    EXPECT_EQ(reportItemText(GridReports::of(form.grid)->aReports[0]), "Sestava1   Jen jména");
}

TEST_F(GridReport, ExportsEachColumnUnderItsExportName)
{
    auto& form = ui.open<ReportList>(table, 30);
    ui.start([&] { form.grid.setShown(*form.grid.findColumn("narozen"), true); });
    openHeaderMenu(form, 0);
    ui.menu("Uživatelská sestava/Export do Excelu|Export nové sestavy do Excelu");
    ui.type("Data uložit do souboru", folder / "lide");
    ui.press("OK");
    const auto sheet = readXls(folder / "lide.XLS").orThrow();
    EXPECT_EQ(sheet[0],
              (std::vector<Value>{QString("Prijmeni_a_jmeno"), QString("Kod"), QString("Cena"), QString("NAROZEN")}));
    EXPECT_EQ(sheet[1][0], Value(QString("Adam")));

    // An old file that cannot be removed is said so, and nothing is opened.
    folder.write("stary.XLS/inside", "");
    openHeaderMenu(form, 0);
    ui.menu("Uživatelská sestava/Export do Excelu|Export nové sestavy do Excelu");
    ui.type("Data uložit do souboru", folder / "stary.XLS");
    ui.check("po vytvoření ihned spustit vhodnou aplikaci");
    ui.press("OK");
    ui.answer("nelze odstranit");
}

} // namespace
} // namespace zepir
