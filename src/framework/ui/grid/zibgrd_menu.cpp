// The menu of the column headers of `zibgrd`, and the exports.

#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/ui/dialogs/dlgexdat.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "framework/ui/grid/cell_editors.h"
#include "framework/ui/grid/frmvybflds.h"
#include "framework/ui/grid/sheet_export.h"
#include "framework/ui/grid/zibgrd.h"
#include "framework/ui/kody/outside.h"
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

void exportAsReport(zibgrd& grid)
{
    dlgexdat dialog(grid.cursor().alias());
    dialog.lcTitulek = "Export dat do Excelu";
    dialog.lcOption[0] = grid.form().windowTitle();
    if (!dialog.run())
        return;
    const SheetFormat format = dialog.lnFormat == 1 ? SheetFormat::Excel5 : SheetFormat::Excel2;
    try {
        if (const Status written = reportexcel(grid, format, dialog.lcSoubXls); !written)
            return msg::varovani(written.error().text, "Bohužel!");
    } catch (const Failure&) {
        return msg::varovani("Došlo k chybě při exportu do pracovního kurzoru.", "Bohužel!");
    }
    if (dialog.llSpustExcel)
        spustexcel(dialog.lcSoubXls);
}

} // namespace

zibgrd& zibgrd::agendaMenu(std::function<int()> rightLevel)
{
    rightLevel_ = std::move(rightLevel);
    return *this;
}

zibgrd& zibgrd::utajenicen(Action action)
{
    afterMenu_ = std::move(action);
    return *this;
}

bool zibgrd::mayExport() const
{
    return !rightLevel_ || rightLevel_() >= npravogdpr;
}

void zibgrd::export2excel()
{
    if (!mayExport())
        return msg::varovani("Vaše přístupová práva nepovolují provádět tisky a exporty.", form_.windowTitle());
    // A new account may have no such folder yet; if it cannot be made, the export says so.
    std::ignore = makeFolder(documentsFolder());
    const auto file = exportgrid2excelxml(*this, form_.windowTitle(), joinPath(documentsFolder(), "gridexcel.xml"));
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
    Action chosen;
    const auto item = [&chosen](QMenu& parent, const QString& picture, const QString& text, Action action) {
        return parent.addAction(icon(picture), text, [&chosen, action = std::move(action)] { chosen = action; });
    };
    const bool isAgenda = bool(rightLevel_);
    // Without any column there would be no header left to open this menu on.
    item(menu, "view-hidden", "Skrýt sloupec", [&] {
        setShown(*loselcolumn, false);
    })->setEnabled(loselcolumn && shownColumns().size() > 1);
    if (notOffered_) {
        item(menu, "list-add", isAgenda ? "Přidat sloupec" : "Přidat sloupce", [this] { addHiddenColumns(*this); });
        menu.addSeparator();
    }
    if (notOffered_ && isAgenda && mayExport()) {
        QMenu& reports = *menu.addMenu("Uživatelská sestava/Export do Excelu");
        item(reports, "export", "Export nové sestavy do Excelu", [this] { exportAsReport(*this); });
        menu.addSeparator();
    }
    item(menu, "edit-reset", notOffered_ && isAgenda ? "Výchozí rozložení formuláře" : "Výchozí rozložení",
         [this] { defaultLayout(); });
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
