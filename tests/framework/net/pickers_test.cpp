#include "framework/net/record_pickers.h"
#include "framework/ui/grid/grid_column.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/cursor.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"

namespace zepir {
namespace {

Cursor tags(bool withMain)
{
    TableDef definition{.name = "stitky"};
    definition.fields << FieldDef{"Mark", FieldType::Logical};
    if (withMain)
        definition.fields << FieldDef{"Hlavni", FieldType::Logical};
    definition.fields << FieldDef{"nazev_stitku", FieldType::Character, 60} << FieldDef{"id_stitku", FieldType::Integer}
                      << FieldDef{"ID", FieldType::Integer};
    Cursor cursor = Cursor::temporary(definition);
    for (int i = 1; i <= 3; ++i) {
        cursor.appendBlank();
        cursor.set("nazev_stitku", QString("Štítek %1").arg(i));
        cursor.set("ID", i);
    }
    cursor.first();
    return cursor;
}

QList<bool> column(Cursor& cursor, const char* field)
{
    QList<bool> values;
    for (bool more = cursor.first(); more; more = cursor.next())
        values << cursor.get<bool>(field);
    return values;
}

TEST(RecordPickers, HeadsTheColumnsAndMarksAllOrNone)
{
    EXPECT_EQ(pickerHeader("Název_štítku"), "Název štítku");
    EXPECT_EQ(pickerHeader("id_stitku"), "Id stitku");

    Driver ui;
    Cursor cursor = tags(false);
    cursor.skip(1);
    dlg_vybrec& picker = ui.open<dlg_vybrec>(cursor, false);
    EXPECT_EQ(ui.title(), "Vyberte záznamy vhodné ke zpracování");
    EXPECT_TRUE(ui.hasFocus("grdVyber"));
    zibgrd& grid = picker.grid();
    QStringList captions;
    for (GridColumn* shown : grid.shownColumns())
        captions << shown->caption();
    EXPECT_EQ(captions, (QStringList{" ", "Nazev stitku", "Id stitku"}));
    const int name = grid.widthOf(*grid.findColumn("nazev_stitku"));
    const int id = grid.widthOf(*grid.findColumn("id_stitku"));
    EXPECT_GT(name, 2 * id); // 30 characters against the 9 of its header
    ui.picture("dlg_vybrec");

    ui.press("Označ vše");
    EXPECT_EQ(column(cursor, "Mark"), (QList<bool>{true, true, true}));
    ui.press("Odznač vše");
    EXPECT_EQ(column(cursor, "Mark"), (QList<bool>{false, false, false}));
    ui.press("OK");
    EXPECT_TRUE(picker.lRetVal);
}

TEST(RecordPickers, AReadOnlyPickerOnlyLooksAndOneRowAtMostIsMain)
{
    Driver ui;
    Cursor cursor = tags(true);
    dlg_vybrech& looking = ui.open<dlg_vybrech>(cursor, true);
    EXPECT_FALSE(ui.isEnabled("OK"));
    EXPECT_FALSE(ui.isEnabled("cmdVse"));
    EXPECT_FALSE(ui.isEnabled("cmdNic"));
    ui.press("Storno");
    EXPECT_FALSE(looking.lRetVal);

    dlg_vybrech& picker = ui.open<dlg_vybrech>(cursor, false);
    zibgrd& grid = picker.grid();
    const auto clickMain = [&](int row) {
        cursor.first();
        cursor.skip(row);
        grid.refresh();
        grid.focusColumn(*grid.findColumn("Hlavni"));
        ui.key(Qt::Key_Space);
    };
    clickMain(0);
    clickMain(1);
    EXPECT_EQ(column(cursor, "Hlavni"), (QList<bool>{false, true, false}));
    ui.press("cmdNic");
    EXPECT_EQ(column(cursor, "Hlavni"), (QList<bool>{false, true, false}));
    ui.press("Storno");
}

} // namespace
} // namespace zepir
