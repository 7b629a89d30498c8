#include "framework/net/record_pickers.h"

#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/cursor.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace zepir {
namespace {

constexpr int kWidestField = 30;

bool isMeasured(FieldType type)
{
    return type == FieldType::Character || type == FieldType::Varchar || type == FieldType::Numeric ||
           type == FieldType::Integer;
}

} // namespace

QString pickerHeader(const QString& fieldName)
{
    const QString text = QString(fieldName).replace('_', ' ');
    return text.left(1).toUpper() + text.mid(1).toLower();
}

dlg_vybrec::dlg_vybrec(Cursor& cursor, bool readOnly) : dlg_vybrec("dlg_vybrec", cursor, readOnly, false) {}

dlg_vybrec::dlg_vybrec(const QString& name, Cursor& cursor, bool readOnly, bool withMain)
    : dlgwiz(name, "Vyberte záznamy vhodné ke zpracování"), cursor_(cursor), readOnly_(readOnly)
{
    Panel& row = body().row();
    grid_ = &row.fill(new zibgrd(*this, cursor, "grdVyber"));
    zibgrd& grid = *grid_;
    grid.editableIf([this] { return !readOnly_; });
    const QList<FieldDef>& fields = cursor.definition().fields;
    QFont headerFont = grid.view().horizontalHeader()->font();
    headerFont.setBold(true);
    grid.view().horizontalHeader()->setFont(headerFont);
    QFont measured = grid.view().font();
    measured.setPointSizeF(measured.pointSizeF() + 3);
    const int average = QFontMetrics(measured).averageCharWidth();
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef& field = fields[i];
        if (i == 0) {
            grid.column(" ", field.name).named("Mark").tickable();
            continue;
        }
        if (i == 1 && withMain) {
            grid.column("Hlavní", field.name).named("Hlavni").tickable([this] { makeMain(); });
            continue;
        }
        // A working list may name a column as its field name cannot: "Název štítku".
        const QString header = field.caption.isEmpty() ? pickerHeader(field.name) : field.caption;
        GridColumn& column = grid.column(header, field.name);
        if (field.name.compare("ID", Qt::CaseInsensitive) == 0) {
            column.hidden();
        } else if (isMeasured(field.type)) {
            const int characters = std::max(int(header.size()), std::min(field.width, kWidestField));
            grid.setLayout(column, {.position = i + 1, .width = characters * average + 5});
        }
    }
    Panel& marks = row.column().narrow();
    for (const auto& [mark, name, picture, caption] :
         {std::tuple(true, "cmdVse", "fajfka", "Označ vše"), std::tuple(false, "cmdNic", "fajfka2", "Odznač vše")}) {
        marks.button("", [this, mark] { markAll(mark); })
            .icon(picture)
            .named(name)
            .hint(caption)
            .enabledIf([this] { return !readOnly_; })
            .widget()
            ->setAccessibleName(caption);
    }
    cmdOk.enabledIf([this] { return !readOnly_; });
    setOpeningSize(640, 420);
}

void dlg_vybrec::markAll(bool mark)
{
    const RecNo current = cursor_.recno();
    for (bool more = cursor_.first(); more; more = cursor_.next())
        cursor_.set(0, mark);
    if (current != 0)
        cursor_.goTo(current);
    grid_->refresh();
    grid_->setFocus();
}

void dlg_vybrec::makeMain()
{
    const RecNo clicked = cursor_.recno();
    for (bool more = cursor_.first(); more; more = cursor_.next())
        cursor_.set(1, cursor_.recno() == clicked);
    cursor_.goTo(clicked);
    grid_->refresh();
}

dlg_vybrech::dlg_vybrech(Cursor& cursor, bool readOnly) : dlg_vybrec("dlg_vybrech", cursor, readOnly, true) {}

} // namespace zepir
