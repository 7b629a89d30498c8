#include "practice/core/due_tasks.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/table/database.h"
#include "tables/ukoly.h"

namespace zepir {

namespace {

bool isDue(const RecordOf<UKOLY>& task)
{
    return task[UKOLY::komu] == oApp.cUzivatel &&
           task[UKOLY::termin].addDays(-task[UKOLY::kolikdni].toInt()) <= workingDate();
}

RowsOf<UKOLY> dueTasks()
{
    return practiceDatabase().matching(UKOLY::splneno, {}).matching(UKOLY::upozorneni, true).where(isDue);
}

} // namespace

void remindOfDueTasks()
{
    if (!dueTasks().exists())
        return;
    frmUkoly1 window;
    window.run();
}

frmUkoly1::frmUkoly1() : dlgwiz("Ukoly1", "Připomenutí úkolů"), tasks_(Cursor::temporary(UKOLY::definition()))
{
    zibgrd& grid = addGrid(body(), tasks_).onMove([this] { refresh(); });
    grid.column("Termín", UKOLY::termin);
    grid.column("Úkol", UKOLY::ukol);
    grid.column("Zadal", UKOLY::jmeno).chars(20);
    body().memo("", {tasks_, UKOLY::popis}).lines(4).readOnly();
    Panel& buttons = body().row();
    buttons.button("Splněno", [this] { splneno(); })
        .named("cmdSplneno")
        .tip("Zapíše úkolu dnešní datum splnění.")
        .enabledIf([this] { return !tasks_.eof(); });
    buttons.button("Otevřít úkol", [this] { otevrit(); })
        .named("cmdOtevrit")
        .tip("Otevře úkol v evidenci úkolů.")
        .enabledIf([this] { return !tasks_.eof() && forms().contains("Ukoly1n"); });
    cmdZrus.hidden();
    setCancelButton(cmdOk);
    load();
}

void frmUkoly1::load()
{
    tasks_.zap();
    for (const auto& task : dueTasks())
        tasks_.append(task);
    tasks_.setOrder(UKOLY::termin);
    tasks_.first();
    refresh();
}

void frmUkoly1::splneno()
{
    if (tasks_.eof())
        return;
    const int id = tasks_.get<int>("id");
    const Database& database = practiceDatabase();
    const Status stored = database.transact([&] {
        auto task = database.find(UKOLY::id, id);
        if (!task || (*task)[UKOLY::splneno].isValid())
            return;
        task->set(UKOLY::splneno, workingDate());
        database.update(*task);
    });
    if (!stored)
        msg::varovani("Úkol se nepodařilo uložit.\n" + stored.error().text, "Připomenutí úkolů");
    load();
}

void frmUkoly1::otevrit()
{
    if (tasks_.eof())
        return;
    const int id = tasks_.get<int>("id");
    finish(true);
    oApp.oSession->spustform("Ukoly1n", id);
}

void registerDueTasks()
{
    forms().add<frmUkoly1>("Ukoly1");
}

} // namespace zepir
