// The menu of the column headers of `zibgrd`, and the exports.

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/context/sezeni.h"
#include "framework/ui/dialogs/dlgexdat.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "framework/ui/dialogs/small_dialogs.h"
#include "framework/ui/grid/cell_editors.h"
#include "framework/ui/grid/frmvybflds.h"
#include "framework/ui/grid/grid_reports.h"
#include "framework/ui/grid/personal_data.h"
#include "framework/ui/grid/sheet_export.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/outside.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/widgets/icons.h"

#include <QMenu>

namespace zepir {
namespace {

constexpr int kCaptionWidth = 40;

void addHiddenColumns(zibgrd& grid)
{
    Cursor cColumn = Cursor::temporary(TableDef{"cColumn",
                                                {{"vlajka", FieldType::Logical},
                                                 {"ccaption", FieldType::Character, kCaptionWidth},
                                                 {"poradi", FieldType::Integer}}});
    const std::vector<GridColumn*> columns = grid.columns();
    for (int index = 0; index < std::ssize(columns); ++index) {
        if (!grid.isShown(*columns[index]))
            cColumn.append(cColumn.blank().set("ccaption", columns[index]->caption()).set("poradi", index));
    }
    if (!frmvybflds(cColumn, "ccaption", "vlajka").run())
        return;
    for (const Record& row : cColumn)
        grid.setShown(*columns[row.get<int>("poradi")], row.get<bool>("vlajka"));
}

constexpr char kReportsTitle[] = "Generátor sestav";

void setHeaders(zibgrd& grid, const QColor& colour)
{
    grid.setHeaderColour(colour);
}

ReportDefinition readReport(zibgrd& grid)
{
    ReportDefinition definition;
    reportsource("READ", grid, &definition);
    return definition;
}

void printShown(zibgrd& grid)
{
    ReportDefinition definition = readReport(grid);
    if (definition.cTitle.isEmpty())
        definition.cTitle = grid.form().windowTitle();
    reportPrinter()(grid, definition);
}

void retitle(zibgrd& grid, GridReports& state)
{
    dlginputbox box("Sestava", "Zadejte nadpis:", "Tisk mezisoučtů");
    box.txtValue = state.cTitle;
    box.chkValue = state.lGroup;
    if (!box.run() || isBlank(box.txtValue))
        return;
    state.cTitle = box.txtValue.trimmed();
    state.lGroup = box.chkValue;
    reportsource("TITLE", grid);
}

void saveNew(zibgrd& grid, GridReports& state)
{
    ReportDefinition definition = readReport(grid);
    const QString name = nextReportName(state);
    state.cReport = name;
    state.cTitle.clear();
    dlginputbox box("Sestava (" + name + ")", "Zadejte nadpis:", "Tisk mezisoučtů");
    if (box.run() && !isBlank(box.txtValue)) {
        state.cTitle = box.txtValue.trimmed();
        state.lGroup = box.chkValue;
    }
    if (state.cTitle.isEmpty()) {
        state.cReport.clear();
        state.lGroup = false;
        return msg::info("Sestava nebyla uložena", kReportsTitle);
    }
    definition.cReport = name;
    definition.cTitle = state.cTitle;
    definition.lGroup = state.lGroup;
    definition.cOrder = state.cOrder;
    if (!reportsource("SAVE", grid, &definition) || !GridReports::of(grid) ||
        !std::ranges::any_of(state.aReports, [&](const SavedReport& each) { return each.name == name; }))
        return;
    reportsource("LOAD", grid, &definition);
    reportsource("WRITE", grid, &definition);
    state.cRozlozeni = name;
    grid.lsavecolumns = false;
    setHeaders(grid, kReportHeader);
}

void deleteShown(zibgrd& grid, GridReports& state)
{
    if (!msg::lanone("Opravdu mám sestavu " + state.cReport + " vymazat ? ", true, kReportsTitle))
        return;
    ReportDefinition definition = readReport(grid);
    reportsource("DELETE", grid, &definition);
    reportsource("REINITIAL", grid);
    setHeaders(grid, kUserViewHeader);
    msg::info("Sestava byla vymazána", kReportsTitle);
}

void loadReport(zibgrd& grid, GridReports& state, const QString& name)
{
    state.cReport = name;
    ReportDefinition definition;
    reportsource("LOAD", grid, &definition);
    reportsource("WRITE", grid, &definition);
    state.cRozlozeni = name;
    grid.lsavecolumns = false;
    setHeaders(grid, kReportHeader);
    msg::info("Byla načtena sestava " + name, kReportsTitle);
}

/// The user's own view, to which "Návrat k uživatelskému zobrazení formuláře" returns.
void rememberUserView(zibgrd& grid, GridReports& state)
{
    state.cOrderInit = grid.cursor().order() ? grid.cursor().order()->name : QString();
    state.userView.clear();
    for (GridColumn* column : grid.columns())
        state.userView.push_back(grid.layoutOf(*column));
    state.lGroup = grid.sortedColumn() != nullptr;
}

} // namespace

zibgrd& zibgrd::agendaMenu(std::function<int()> rightLevel, const QString& mainTable)
{
    isAgenda_ = true;
    return rightOf(std::move(rightLevel), mainTable);
}

zibgrd& zibgrd::utajenicen(Action action)
{
    afterMenu_ = std::move(action);
    return *this;
}

zibgrd& zibgrd::rightOf(std::function<int()> rightLevel, const QString& mainTable)
{
    rightLevel_ = std::move(rightLevel);
    mainTable_ = mainTable;
    return *this;
}

int zibgrd::exportLevel() const
{
    // What the list shows decides, whichever window made it: its own table, and a selection shown in its place.
    return std::max({npravogdpr, printLevelOf(table_->definition()), printLevelOf(list_->definition())});
}

bool zibgrd::mayExport() const
{
    // The rows of a table that an area owns need his level there, as he stands now, whichever window shows them: the
    // card's list of records asks the surgery's level, not the card index's.
    for (const Cursor* shown : {table_, list_}) {
        const TableDef& table = shown->definition();
        const Right* owner = ownerOf(table);
        if (owner && !equalsNoCase(table.name, mainTable_) && (*owner)() < printLevelOf(table))
            return false;
    }
    return rightLevel_ ? rightLevel_() >= exportLevel() : mayPrintUnowned();
}

bool zibgrd::refusesExport() const
{
    // His rights as another station has stored them meanwhile; a user removed there has been told already.
    if (!passesWindowGate())
        return true;
    if (mayExport())
        return false;
    msg::varovani("Vaše přístupová práva nepovolují provádět tisky a exporty.", form_.windowTitle());
    return true;
}

void zibgrd::export2excel()
{
    if (refusesExport())
        return;
    // A new account may have no such folder yet; if it cannot be made, the export says so.
    std::ignore = makeFolder(documentsFolder());
    // A name of its own each time, so that no export is left to be overwritten or opened for another's.
    const DateTime now = Clock::now();
    const QString stem = "gridexcel_" + dtos(now.date()) + now.time().toString("_HHmmss");
    const QString name = freeFileName(documentsFolder(), stem, ".xml");
    const auto file = exportgrid2excelxml(*this, form_.windowTitle(), name);
    if (!file)
        return msg::varovani(file.error().text, "Bohužel!");
    zapisakci(form_.windowTitle() + " - export do excelu");
    spustexcel(*file);
}

void zibgrd::headerMenuRequested(int index, QPoint where)
{
    if (!editors_->commit())
        return;
    endSearch();
    GridColumn* loselcolumn = index < 0 ? nullptr : columns_[index].get();
    // The older sorting knows no other way to the descending order.
    if (loselcolumn && !aplconfig.lZibIncrSrchNG())
        setrid(*loselcolumn, true);

    QMenu menu(this);
    // An item names itself and calls the application's handler, which tells this menu of the choice.
    Action picked;
    Action chosen;
    const auto item = [&picked](QMenu& parent, const QString& picture, const QString& text, Action action) {
        return parent.addAction(icon(picture), text, [&picked, action = std::move(action)] {
            picked = action;
            oApp.oHandlers.on_popup();
        });
    };
    const auto on_popup = oApp.oHandlers.bind([&] { chosen = picked; });
    const bool isAgenda = isAgenda_;
    const bool withReports = notOffered_ && isAgenda && mayExport();
    GridReports* reports = withReports ? &reportgrid(*this) : nullptr;
    const bool inReport = reports && reports->cRozlozeni != "Grid" && !reports->cReport.isEmpty();
    if (reports && !inReport)
        rememberUserView(*this, *reports);
    // Items that act on a shown report name it.
    const QString named = inReport ? " (" + reports->cReport + ")" : QString();

    // Without any column there would be no header left to open this menu on.
    item(menu, "view-hidden", "Skrýt sloupec" + named, [&] {
        setShown(*loselcolumn, false);
    })->setEnabled(loselcolumn && shownColumns().size() > 1);
    if (notOffered_) {
        item(menu, "list-add", (isAgenda ? "Přidat sloupec" : "Přidat sloupce") + named,
             [this] { addHiddenColumns(*this); });
        menu.addSeparator();
    }
    if (reports) {
        QMenu& sub = *menu.addMenu("Uživatelská sestava/Export do Excelu" + named);
        QMenu& list = *sub.addMenu("Výběr sestavy");
        QFont small = list.font();
        small.setPointSize(8);
        small.setBold(true);
        list.setFont(small);
        for (const SavedReport& report : reports->aReports)
            item(list, {}, reportItemText(report),
                 [this, reports, name = report.name] { loadReport(*this, *reports, name); });
        list.setEnabled(!reports->aReports.empty());
        sub.addSeparator();
        if (reportPrinter())
            item(sub, "print", inReport ? "Tisk sestavy" + named : "Tisk nové sestavy", [this] {
                if (!refusesExport())
                    printShown(*this);
            });
        item(sub, "export", inReport ? "Export sestavy do Excelu" + named : "Export nové sestavy do Excelu", [this] {
            if (!refusesExport())
                reportexcel(*this, readReport(*this));
        });
        sub.addSeparator();
        QMenu& saving = *sub.addMenu(inReport ? "Uložení sestavy" + named : "Uložení nové sestavy");
        if (inReport) {
            item(saving, {}, "Zadat název, tisk mezisoučtů", [this, reports] { retitle(*this, *reports); });
            item(saving, "save", "Uložit sestavu" + named, [this] {
                ReportDefinition definition = readReport(*this);
                reportsource("SAVE", *this, &definition);
            });
            item(sub, "delete", "Výmaz sestavy" + named, [this, reports] { deleteShown(*this, *reports); });
        } else {
            item(saving, "save", "Uložit novou sestavu", [this, reports] { saveNew(*this, *reports); });
        }
        sub.addSeparator();
        item(sub, {}, "Návrat k uživatelskému zobrazení formuláře", [this, reports] {
            reportsource("REINITIAL", *this);
            reports->cReport.clear();
            reports->cTitle.clear();
            setHeaders(*this, kUserViewHeader);
        });
        menu.addSeparator();
    }
    const bool ofForm = notOffered_ && isAgenda;
    item(menu, "edit-reset", ofForm ? "Výchozí rozložení formuláře" : "Výchozí rozložení", [this, ofForm] {
        defaultLayout();
        if (ofForm && GridReports::of(*this)) {
            reportsource("DEFAULT", *this);
            setHeaders(*this, kUserViewHeader);
        }
    });
    if (!isAgenda) {
        menu.addSeparator();
        menu.addAction("Uživatelská sestava")->setEnabled(false);
    }

    menu.exec(where);
    form_.runAction([&] {
        if (chosen)
            chosen();
        if (afterMenu_)
            afterMenu_();
    });
}

} // namespace zepir
