#include "sibling/forms/dlgcis.h"

#include "framework/context/registry.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "sibling/core/access.h"
#include "sibling/core/settings.h"
#include "tables/cisstred.h"

#include <QResizeEvent>

namespace zepir::sibling {

std::vector<Decimal> widthShares(const std::vector<int>& widths)
{
    int sum = 0;
    for (int width : widths)
        sum += width;
    std::vector<Decimal> shares;
    for (int width : widths)
        shares.push_back(sum > 0 ? (Decimal(width) / (Decimal(sum) / Decimal(100))).rounded(2) : Decimal());
    return shares;
}

std::unique_ptr<dlgcis> dlgcis::create(const QString& form)
{
    const FormDefinition* const definition = formDefinition(form);
    if (!definition)
        return nullptr;
    return std::unique_ptr<dlgcis>(new dlgcis(*definition));
}

dlgcis::dlgcis(const FormDefinition& definition) : zibdlg("dlgcis", "Výběr z číselníku")
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    cmdOk.text("O \\<K");
    std::vector<int> widths;
    int number = 0;
    for (const FormDefinition::Column& column : definition.columns) {
        ++number;
        const int width = column.chars > 0 ? column.chars : definition.table.field(column.field).width;
        widths.push_back(width);
        griddef.push_back(
            {number, number, column.caption, "Column" + QString::number(number), width, column.field, true, {}});
    }
    const std::vector<Decimal> shares = widthShares(widths);
    for (std::size_t n = 0; n < griddef.size(); ++n)
        griddef[n].percent = shares[n];
    Cursor& centres = open<CISSTRED>(CursorUse::ReadOnly);
    grid_ = &addGrid(body(), centres, "zibgrd2");
    for (const GridDef& column : griddef) {
        // A declared field that the cost centres lack shows nothing.
        if (centres.definition().hasField(column.controlsource))
            grid_->column(column.caption, column.controlsource);
        else
            grid_->computed(column.caption, [](const Record&) { return Value(QString()); });
    }
    centres.first();
}

void registerPickDialogs()
{
    forms().add("dlgcis", [](const std::any& parameter) -> std::unique_ptr<QWidget> {
        // It lists a code list of the firm, as the code list's own agenda does.
        if (!demandLevel(uprava.iZibCisel, Access::View, "Výběr z číselníku"))
            return nullptr;
        return dlgcis::create(parameter.has_value() ? std::any_cast<QString>(parameter) : QString("CisStred"));
    });
}

void dlgcis::fitColumns()
{
    const int room = grid_->width();
    const std::vector<GridColumn*> columns = grid_->columns();
    for (std::size_t n = 0; n < columns.size() && n < griddef.size(); ++n) {
        ColumnLayout layout = grid_->layoutOf(*columns[n]);
        layout.width = (Decimal(room) * griddef[n].percent / Decimal(100)).toInt();
        grid_->setLayout(*columns[n], layout);
    }
}

void dlgcis::resizeEvent(QResizeEvent* event)
{
    zibdlg::resizeEvent(event);
    fitColumns();
}

} // namespace zepir::sibling
