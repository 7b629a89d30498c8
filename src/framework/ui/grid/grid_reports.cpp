#include "framework/ui/grid/grid_reports.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/ui/dialogs/dlgexdat.h"
#include "framework/ui/grid/layout_table.h"
#include "framework/ui/grid/sheet_export.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/cursors.h"
#include "framework/ui/kody/outside.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/table/cursor.h"
#include "platform/widgets/form.h"
#include "tables/_reports.h"

#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>

namespace zepir {
namespace {

constexpr char kTitle[] = "Generátor sestav";
constexpr int kItemNameWidth = 10;

using R = _REPORTS;

QString properName(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.left(1).toUpper() + trimmed.mid(1).toLower();
}

/// The six values that make a report private to one computer, user, form, grid and name.
struct ReportKey {
    QString hostname, username, formname, parename, gridname, reponame;

    ReportKey(const zibgrd& grid, const QString& report)
        : hostname(oApp.sys_hostname.trimmed().toUpper()), username(oApp.sys_uziv_jmeno.trimmed().toUpper()),
          formname(grid.form().objectName().trimmed().toUpper()),
          parename(grid.parentWidget() ? grid.parentWidget()->objectName().trimmed().toUpper() : QString()),
          gridname(grid.view().objectName().trimmed().toUpper()), reponame(report.trimmed().toUpper())
    {
    }
    KeyValues ofGrid() const { return KeyValues(hostname, username, formname, parename, gridname); }
    KeyValues ofReport() const { return KeyValues(hostname, username, formname, parename, gridname, reponame); }

    /// A name longer than its field would be stored cut and never found again.
    bool fits() const
    {
        const TableDef& table = R::definition();
        const std::pair<AnyField, const QString*> parts[] = {{R::hostname, &hostname}, {R::username, &username},
                                                             {R::formname, &formname}, {R::parename, &parename},
                                                             {R::gridname, &gridname}, {R::reponame, &reponame}};
        return std::ranges::all_of(
            parts, [&](const auto& part) { return part.second->size() <= table.field(part.first).width; });
    }
    RecordOf<R> newRow(const QString& column) const
    {
        return RecordOf<R>()
            .set(R::hostname, hostname)
            .set(R::username, username)
            .set(R::formname, formname)
            .set(R::parename, parename)
            .set(R::gridname, gridname)
            .set(R::reponame, reponame)
            .set(R::colname, column.trimmed().toUpper());
    }
};

/// Runs `work` on the store; false, after a word to the user, when it cannot be used.
bool withStore(const std::function<void(const Database&)>& work)
{
    if (const Status done = useLayoutTable(R::definition(), work); !done) {
        msg::varovani("Uživatelské sestavy nelze použít: " + done.error().text, kTitle);
        return false;
    }
    return true;
}

QString orderOf(const Cursor& cursor)
{
    return cursor.order() ? cursor.order()->name : QString();
}

void setOrder(zibgrd& grid, const QString& tag)
{
    Cursor& cursor = grid.cursor();
    if (tag.isEmpty())
        cursor.clearOrder();
    else if (cursor.definition().hasTag(tag))
        cursor.setOrder(tag);
    grid.refresh();
}

void read(zibgrd& grid, GridReports& state, ReportDefinition& definition)
{
    definition = {.cReport = state.cReport,
                  .cTitle = state.cTitle,
                  .cFilter = dejfiltr(grid.cursor()),
                  .cOrder = orderOf(grid.cursor()),
                  .cAlias = state.cAlias,
                  .lGroup = state.lGroup};
    const GridColumn* sorted = grid.sortedColumn();
    for (GridColumn* column : grid.columns()) {
        if (!grid.isShown(*column) || isBlank(column->caption()) || column->zib_controlsource().isEmpty())
            continue;
        const ColumnLayout layout = grid.layoutOf(*column);
        definition.columns[layout.position] = {.cName = column->name(),
                                               .nWidth = layout.width,
                                               .cCaption = column->caption(),
                                               .cControlsource = column->zib_controlsource(),
                                               .cTyp = QString(typeLetter(grid, *column)),
                                               .lSort = column == sorted,
                                               .cInputMask = column->inputMask().pattern(),
                                               .nColumnOrder = layout.position};
    }
}

void load(zibgrd& grid, GridReports& state, ReportDefinition& definition)
{
    definition = {.cReport = state.cReport, .cTitle = state.cTitle, .cAlias = state.cAlias};
    withStore([&](const Database& store) {
        for (const RecordOf<R>& row :
             store.rows<R>().withKey(R::tags::reponame, ReportKey(grid, state.cReport).ofReport())) {
            if (!row[R::columnvis])
                continue;
            const int position = row[R::columnord];
            definition.columns[position] = {.cName = rtrim(row[R::colname]),
                                            .nWidth = row[R::colwidth],
                                            .cCaption = rtrim(row[R::hdrcaption]),
                                            .cControlsource = rtrim(row[R::recsource]),
                                            .cTyp = rtrim(row[R::coltype]),
                                            .lSort = row[R::colsort],
                                            .cInputMask = rtrim(row[R::colmask]),
                                            .nColumnOrder = position};
            definition.cFilter = rtrim(row[R::repfilter]);
            definition.cTitle = rtrim(row[R::reptitle]);
            definition.lGroup = row[R::repgroup];
            definition.cOrder = rtrim(row[R::reporder]);
        }
    });
}

void write(zibgrd& grid, GridReports& state, const ReportDefinition& definition)
{
    state.cReport = definition.cReport;
    state.cTitle = definition.cTitle;
    state.cOrder = definition.cOrder;
    state.lGroup = definition.lGroup;
    bool sorted = false;
    for (GridColumn* column : grid.columns()) {
        const auto entry = std::ranges::find_if(
            definition.columns, [&](const auto& each) { return equalsNoCase(each.second.cName, column->name()); });
        ColumnLayout layout = grid.layoutOf(*column);
        layout.visible = entry != definition.columns.end();
        if (layout.visible) {
            layout.width = entry->second.nWidth;
            layout.position = entry->second.nColumnOrder;
            sorted = sorted || entry->second.lSort;
        }
        grid.setLayout(*column, layout);
    }
    if (sorted)
        setOrder(grid, state.cOrder);
}

RecordOf<R> withValues(RecordOf<R> row, const ReportDefinition& definition, const ReportColumn& column)
{
    return row.set(R::columnord, column.nColumnOrder)
        .set(R::columnvis, true)
        .set(R::colwidth, column.nWidth)
        .set(R::colsort, column.lSort)
        .set(R::coltype, column.cTyp)
        .set(R::colmask, column.cInputMask)
        .set(R::repsuma, true)
        .set(R::repgroup, definition.lGroup)
        .set(R::reporder, definition.cOrder)
        .set(R::repfilter, definition.cFilter)
        .set(R::recsource, column.cControlsource)
        .set(R::hdrcaption, column.cCaption)
        .set(R::reptitle, definition.cTitle);
}

bool save(zibgrd& grid, GridReports& state, ReportDefinition& definition)
{
    const ReportKey key(grid, definition.cReport);
    if (!key.fits()) {
        msg::varovani("Sestavu nelze uložit: název počítače, uživatele nebo formuláře je příliš dlouhý.", kTitle);
        return false;
    }
    const bool stored = withStore([&](const Database& store) {
        Transaction transaction(store);
        for (RecordOf<R> row : store.rows<R>().withKey(R::tags::reponame, key.ofReport())) {
            const auto entry = std::ranges::find_if(definition.columns, [&](const auto& each) {
                return equalsNoCase(each.second.cName, rtrim(row[R::colname]));
            });
            if (entry == definition.columns.end()) {
                store.update(row.set(R::columnvis, false));
                continue;
            }
            store.update(withValues(row, definition, entry->second));
            entry->second.lUpdate = true;
        }
        for (auto& [position, column] : definition.columns) {
            if (!column.lUpdate && !isBlank(column.cCaption)) {
                store.append(withValues(key.newRow(column.cName), definition, column));
                column.lUpdate = true;
            }
        }
        transaction.commit().orThrow();
    });
    if (!stored)
        return false;
    const bool known = std::ranges::any_of(
        state.aReports, [&](const SavedReport& report) { return equalsNoCase(report.name, definition.cReport); });
    if (!known) {
        state.aReports.push_back({properName(definition.cReport), definition.cTitle});
        state.cRozlozeni = definition.cReport;
        grid.lsavecolumns = false;
        msg::info("Sestava " + definition.cReport + " byla uložena", kTitle);
    }
    return true;
}

void remove(zibgrd& grid, GridReports& state, const ReportDefinition& definition)
{
    withStore([&](const Database& store) {
        Transaction transaction(store);
        for (RecordOf<R> row :
             store.rows<R>().withKey(R::tags::reponame, ReportKey(grid, definition.cReport).ofReport())) {
            row.setDeleted(true);
            store.update(row);
        }
        transaction.commit().orThrow();
    });
    const auto known = std::ranges::find_if(
        state.aReports, [&](const SavedReport& report) { return equalsNoCase(report.name, definition.cReport); });
    if (known != state.aReports.end()) {
        state.aReports.erase(known);
        state.cReport.clear();
        state.cTitle.clear();
        state.cRozlozeni.clear();
        grid.lsavecolumns = true;
    }
}

void retitle(zibgrd& grid, GridReports& state)
{
    const QString title = state.cTitle.trimmed();
    for (SavedReport& report : state.aReports) {
        if (equalsNoCase(report.name, state.cReport))
            report.title = title;
    }
    withStore([&](const Database& store) {
        Transaction transaction(store);
        for (RecordOf<R> row : store.rows<R>().withKey(R::tags::reponame, ReportKey(grid, state.cReport).ofReport()))
            store.update(row.set(R::reptitle, title).set(R::repgroup, state.lGroup));
        transaction.commit().orThrow();
    });
}

void count(zibgrd& grid, GridReports& state)
{
    std::vector<SavedReport> found;
    // The list is a convenience: a store that cannot be read lists nothing, and saving will say why.
    withLayoutTable(R::definition(), [&](const Database& store) {
        for (const RecordOf<R>& row : store.rows<R>().withKey(R::tags::reponame, ReportKey(grid, {}).ofGrid())) {
            const SavedReport report{properName(row[R::reponame]), rtrim(row[R::reptitle])};
            const bool seen = std::ranges::any_of(
                found, [&](const SavedReport& each) { return each.name == report.name && each.title == report.title; });
            if (!seen)
                found.push_back(report);
        }
    });
    state.aReports = std::move(found);
}

void reinitial(zibgrd& grid, GridReports& state)
{
    state.cRozlozeni = "Grid";
    grid.lsavecolumns = true;
    state.cReport.clear();
    state.cTitle.clear();
    state.cOrder = state.cOrderInit;
    state.lGroup = false;
    const std::vector<GridColumn*> columns = grid.columns();
    for (size_t index = 0; index < columns.size() && index < state.userView.size(); ++index)
        grid.setLayout(*columns[index], state.userView[index]);
    setOrder(grid, state.cOrder);
}

void toDefault(zibgrd& grid, GridReports& state)
{
    state.cRozlozeni = "Grid";
    grid.lsavecolumns = true;
    state.cReport.clear();
    state.cTitle.clear();
    state.cOrder.clear();
    state.lGroup = false;
    setOrder(grid, {});
}

} // namespace

GridReports::GridReports(zibgrd& grid) : QObject(&grid)
{
    setObjectName("gridReports");
}

GridReports* GridReports::of(const zibgrd& grid)
{
    return grid.findChild<GridReports*>("gridReports", Qt::FindDirectChildrenOnly);
}

GridReports& reportgrid(zibgrd& grid)
{
    if (GridReports* prepared = GridReports::of(grid))
        return *prepared;
    auto* state = new GridReports(grid);
    state->cAlias = grid.cursor().alias();
    state->cOrder = orderOf(grid.cursor());
    for (GridColumn* column : grid.columns())
        state->userView.push_back(grid.layoutOf(*column));
    grid.lsavecolumns = true;
    count(grid, *state);
    return *state;
}

bool reportsource(const QString& action, zibgrd& grid, ReportDefinition* definition)
{
    GridReports& state = reportgrid(grid);
    const QString verb = action.toUpper();
    if (verb == "READ" && definition)
        read(grid, state, *definition);
    else if (verb == "LOAD" && definition)
        load(grid, state, *definition);
    else if (verb == "WRITE" && definition)
        write(grid, state, *definition);
    else if (verb == "SAVE" && definition)
        save(grid, state, *definition);
    else if (verb == "SAVE")
        msg::varovani("Není vybrána ani vytvořena žádná sestava", kTitle);
    else if (verb == "DELETE" && definition)
        remove(grid, state, *definition);
    else if (verb == "TITLE")
        retitle(grid, state);
    else if (verb == "COUNT")
        count(grid, state);
    else if (verb == "REINITIAL")
        reinitial(grid, state);
    else if (verb == "DEFAULT")
        toDefault(grid, state);
    return true;
}

QString nextReportName(const GridReports& reports)
{
    static const QRegularExpression letters("[Sestav]", QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    for (const SavedReport& report : reports.aReports)
        highest = std::max(highest, QString(report.name).remove(letters).toInt());
    return "Sestava" + QString::number(highest + 1);
}

QString reportItemText(const SavedReport& report)
{
    return report.name.leftJustified(kItemNameWidth) + ' ' + report.title.trimmed();
}

void reportexcel(zibgrd& grid, const ReportDefinition& definition)
{
    dlgexdat dialog(grid.cursor().alias());
    dialog.lcTitulek = "Export dat do Excelu";
    dialog.lcOption[0] = definition.cTitle.isEmpty() ? grid.form().windowTitle() : definition.cTitle;
    dialog.lnFormat = 1;
    dialog.lnTyp = 1;
    if (!dialog.run())
        return;
    std::vector<const GridColumn*> columns;
    for (const auto& [position, entry] : definition.columns) {
        if (isBlank(entry.cCaption) || entry.cControlsource.isEmpty())
            continue;
        if (const GridColumn* column = grid.findColumn(entry.cName))
            columns.push_back(column);
    }
    const QString file = resolvePath(dialog.lcSoubXls);
    if (QFileInfo::exists(file) && !eraseFile(file))
        return msg::varovani("Dřívější soubor " + file + " nelze odstranit, export nebyl proveden.", "Bohužel!");
    const SheetFormat format = dialog.lnFormat == 1 ? SheetFormat::Excel5 : SheetFormat::Excel2;
    try {
        if (const Status written = exportColumns(grid, columns, format, file); !written)
            return msg::varovani(written.error().text, "Bohužel!");
    } catch (const Failure&) {
        return msg::varovani("Došlo k chybě při exportu do pracovního kurzoru.", "Bohužel!");
    }
    if (dialog.llSpustExcel)
        spustexcel(file);
}

bool reportmenu_short(QMenu& menu, zibgrd& grid, bool separator)
{
    GridReports& state = reportgrid(grid);
    reportsource("COUNT", grid);
    if (state.aReports.empty() || !reportPrinter())
        return false;
    if (separator)
        menu.addSeparator();
    QPointer<zibgrd> target(&grid);
    for (const SavedReport& report : state.aReports) {
        // The item carries the name, which a long one would not leave readable in its text.
        QAction* item = menu.addAction(reportItemText(report));
        item->setData(report.name);
        QObject::connect(item, &QAction::triggered, &grid, [target, name = report.name] {
            if (target)
                target->form().runAction([&] { reportmenu_click(*target, name); });
        });
    }
    return true;
}

void reportmenu_click(zibgrd& grid, const QString& name)
{
    if (grid.refusesExport())
        return;
    GridReports& state = reportgrid(grid);
    const std::vector<GridColumn*> columns = grid.columns();
    std::vector<ColumnLayout> layouts;
    for (const GridColumn* column : columns)
        layouts.push_back(grid.layoutOf(*column));
    const QString order = orderOf(grid.cursor());
    const auto saved = std::tuple(state.cReport, state.cTitle, state.cOrder, state.lGroup, state.cRozlozeni);
    const bool keeping = grid.lsavecolumns;
    grid.lsavecolumns = false;

    state.cReport = name;
    ReportDefinition definition;
    load(grid, state, definition);
    write(grid, state, definition);
    if (definition.cTitle.isEmpty())
        definition.cTitle = grid.form().windowTitle();
    reportPrinter()(grid, definition);

    for (size_t index = 0; index < columns.size(); ++index)
        grid.setLayout(*columns[index], layouts[index]);
    setOrder(grid, order);
    std::tie(state.cReport, state.cTitle, state.cOrder, state.lGroup, state.cRozlozeni) = saved;
    grid.lsavecolumns = keeping;
}

QChar typeLetter(zibgrd& grid, const GridColumn& column)
{
    if (column.field())
        return QChar(char(column.field()->type));
    switch (typeOf(grid.valueOf(column, grid.cursor().record()))) {
    case ValueType::Integer:
        return 'I';
    case ValueType::Number:
        return 'N';
    case ValueType::Logical:
        return 'L';
    case ValueType::Date:
        return 'D';
    case ValueType::DateTime:
        return 'T';
    default:
        return 'C';
    }
}

std::function<void(zibgrd& grid, ReportDefinition& definition)>& reportPrinter()
{
    static std::function<void(zibgrd&, ReportDefinition&)> printer;
    return printer;
}

} // namespace zepir
