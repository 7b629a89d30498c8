#include "practice/core/due_tasks.h"

#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/ui/dialogs/dlgwiz.h"
#include "framework/ui/grid/zibgrd.h"
#include "tables/ukoly.h"

namespace zepir {

namespace {

bool isDue(const RecordOf<UKOLY>& task)
{
    return task[UKOLY::komu] == oApp.cUzivatel &&
           task[UKOLY::termin].addDays(-task[UKOLY::kolikdni].toInt()) <= workingDate();
}

} // namespace

void remindOfDueTasks()
{
    const auto due = practiceDatabase().matching(UKOLY::splneno, {}).matching(UKOLY::upozorneni, true).where(isDue);
    if (!due.exists())
        return;
    Cursor tasks = Cursor::temporary(due);
    tasks.setOrder(UKOLY::termin);
    tasks.first();

    dlgwiz window("Ukoly1", "Připomenutí úkolů");
    zibgrd& grid = addGrid(window.body(), tasks).onMove([&] { window.refresh(); });
    grid.column("Termín", UKOLY::termin);
    grid.column("Úkol", UKOLY::ukol);
    grid.column("Zadal", UKOLY::jmeno).chars(20);
    window.body().memo("", {tasks, UKOLY::popis}).lines(4).readOnly();
    window.cmdZrus.hidden();
    window.setCancelButton(window.cmdOk);
    window.run();
}

} // namespace zepir
