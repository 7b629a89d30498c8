#include "framework/ui/grid/frmvybflds.h"

#include "framework/ui/grid/zibgrd.h"

namespace zepir {

frmvybflds::frmvybflds(Cursor& cursor, const QString& lccaptfield, const QString& lcselfield,
                       const QString& lctablefield)
    : zibdlg("frmvybflds", "Výběr polí"), cursor_(cursor), lcselfield_(lcselfield),
      lnoldorder_(cursor.order() ? cursor.order()->name : QString()), oldDirection_(cursor.direction()),
      rowsBefore_(cursor.rows().toList())
{
    const auto turnOver = [this] { row_change_state(); };
    zibgrd& grid = addGrid(body(), cursor, "grdfields").lines(14).onActivate(turnOver);
    grid.column("", lcselfield).unsorted().tickable();
    GridColumn& text = grid.column("Pole tabulky", lccaptfield).unsorted().onClick(turnOver);
    if (!lctablefield.isEmpty()) {
        text.sortedBy("pole");
        grid.column("Název tabulky", lctablefield).sortedBy("tabulka").onClick(turnOver);
        cursor.setOrder("pole");
    }
    cursor.first();
}

frmvybflds::~frmvybflds()
{
    if (lnoldorder_.isEmpty())
        cursor_.clearOrder();
    else
        cursor_.setOrder(lnoldorder_, oldDirection_);
}

void frmvybflds::row_change_state()
{
    cursor_.set(lcselfield_, !cursor_.get<bool>(lcselfield_));
}

void frmvybflds::cancelled()
{
    for (Record& row : rowsBefore_)
        cursor_.update(row.set(lcselfield_, row.value(lcselfield_)));
    cursor_.first();
}

} // namespace zepir
