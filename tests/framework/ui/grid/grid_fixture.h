#pragma once

#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "framework/ui/base/zibform.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/text.h"
#include "platform/table/database.h"
#include "platform/table/declaration.h"
#include "support/driver/driver.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace zepir {

inline TableDef people()
{
    return parseTable(R"(table LIDE "Lidé"
    id     I
    jmeno  C(30)   "Příjmení a jméno"
    kod    C(5)    "Kód"
    cena   N(8,2)  "Cena"
    aktiv  L       "Aktivní"
    narozen D      "1. den života"
    pozn   M       "Poznámka"
    tag id primary
    tag jmeno czech
    tag cena
    tag narozen)")
        .orThrow();
}

class ListForm : public zibform {
public:
    explicit ListForm(Cursor& cursor) : zibform("frmLide", "Lidé"), grid(addGrid(body(), cursor))
    {
        grid.column("jmeno");
        grid.column("kod");
        grid.column("cena");
        grid.incrementalSearchIf([] { return true; }).onMove([this] { ++moves; });
        resize(640, 360);
    }

    zibgrd& grid;
    int moves = 0;
};

class Grid : public testing::Test {
protected:
    Grid() { aplconfig.lZibIncrSrchNG.set(true); }

    void add(const QStringList& names)
    {
        for (const QString& name : names) {
            const int id = int(table.allRows().count()) + 1;
            table.append(table.blank()
                             .set("id", id)
                             .set("jmeno", name)
                             .set("kod", zeroPadded(id, 3))
                             .set("cena", id * "12.5"_d));
        }
        table.first();
    }
    void addNumbered(int count)
    {
        for (int id = 1; id <= count; ++id)
            table.append(table.blank().set("id", id).set("jmeno", zeroPadded(id, 4)));
        table.first();
    }
    QString current() const { return table.get<QString>("jmeno"); }
    QStringList inSight() { return ui.items("zibgrd1"); }
    void control(Qt::Key key) { ui.key(key, Qt::ControlModifier); }
    void sortBy(ListForm& form, const char* field, bool descending = false)
    {
        ui.start([&] { form.grid.setrid(*form.grid.findColumn(field), descending); });
    }
    void openHeaderMenu(ListForm& form, int column)
    {
        QHeaderView* header = form.grid.view().horizontalHeader();
        ui.start([=] { Q_EMIT header->customContextMenuRequested({header->sectionViewportPosition(column) + 5, 5}); });
    }
    static QStringList captions(ListForm& form)
    {
        QStringList shown;
        for (const GridColumn* column : form.grid.shownColumns())
            shown << column->caption();
        return shown;
    }

    FakeClock clock;
    TempFolder folder;
    Cursor table = Cursor::temporary(people());
    Driver ui;
};

} // namespace zepir
