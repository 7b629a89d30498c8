// Edit mode of an agenda: adding, saving, cancelling and deleting.

#include "framework/context/sezeni.h"
#include "framework/context/uniq.h"
#include "framework/context/zurnal.h"
#include "framework/selection/fulltext_index.h"
#include "framework/ui/agenda/diagnostics.h"
#include "framework/ui/agenda/frmapp.h"
#include "framework/ui/dialogs/frmpopup.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/widgets/notice.h"

#include <QScopedValueRollback>

namespace zepir {
namespace {

bool confirmDeletion(bool preselected)
{
    return msg::lanone("Opravdu chcete vymazat tento záznam?", preselected);
}

} // namespace

void frmapp::appendWithId(Cursor& table)
{
    table.append(table.blank().set("id", nove_id(table.definition().name)));
}

void frmapp::beginNewRecord(RecNo from)
{
    edit_.lpridanoh = true;
    edit_.ipuvhveta = from;
}

bool frmapp::pridejh()
{
    if (!finishEdit())
        return false;
    const RecNo from = mainTable().recno();
    appendWithId(mainTable());
    beginNewRecord(from);
    // However the addition ends early, no record may stay in the buffer for a later save to store.
    const auto unlessEditing = qScopeGuard([this] {
        if (!luloz())
            discardEdit();
    });
    pridef();
    edit_.defaults = mainTable().record();
    return run_plugin_method("PRIDEJ_HLAVNI") && zmena();
}

bool frmapp::mayEdit(bool isNew) const
{
    if (npravo() >= actions[isNew ? AgendaAction::pridejh : AgendaAction::zmena].level)
        return true;
    msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!", windowTitle());
    return false;
}

bool frmapp::zmena()
{
    // Every edit passes here, whether the toolbar or a form's own button began it.
    if (!luloz() && !mayEdit(lpridanoh()))
        return false;
    edit_.luloz = true;
    set_filter();
    pohyb();
    return true;
}

bool frmapp::mayChangeRecord() const
{
    const Cursor& main = mainTable();
    return filter.cfiltrpristup2.isAlwaysTrue() || main.allRows().where(filter.cfiltrpristup2).contains(main.record());
}

bool frmapp::lockRecord(const QString& title)
{
    Cursor& main = mainTable();
    if (main.recno() <= 0)
        return true;
    if (!main.lock(std::chrono::seconds(1))) {
        msg::varovani("Tento záznam právě někdo mění.\nZkuste to znovu za chvíli.", title);
        return false;
    }
    if (!main.isDeleted())
        return true;
    sysunlock();
    leaveHiddenRow(main);
    pohyb();
    msg::varovani("Tento záznam mezitím někdo vymazal.", title);
    return false;
}

bool frmapp::faze1_test()
{
    if (mayChangeRecord())
        return true;
    msg::varovani("Doklad nemáte právo uložit.", "Uživatelská práva");
    return false;
}

bool frmapp::uloz(bool lBezValidace)
{
    if (saving_)
        return false;
    const QScopedValueRollback running(saving_, true);
    // Whatever the form has changed, of the record or only of its lines, is stored only at the level that may change
    // it, as the user stands now: another station may have lowered or removed him since the edit began.
    if (luloz() && hasChanges() && (!standsNow() || !mayEdit(lpridanoh())))
        return false;
    if (!run_plugin_method("SAVE") || !commit())
        return false;
    if (discardedAlias_)
        discardedAlias_->revert();

    const Database database = mainTable().database();
    const SaveTarget target{
        .database = database,
        .formName = instanceName(),
        .writeRecord =
            [this, &database] {
                logupdates(*this);
                if (isListAgenda())
                    doklad_logger(mainTable());
                return writeWithWordIndex(database);
            },
        .writeRest = [this, &database] { return hasChanges() ? writeWithWordIndex(database) : Status(); },
    };
    // After a failure the record stays locked: the user is still editing it.
    if (!runSave(*this, target, lBezValidace)) {
        logupdates(*this);
        return false;
    }
    tblrevert();
    // Before the form is refreshed for browsing, which the save ends with.
    cancelRefused_ = false;
    returnToBrowsing();
    return true;
}

void frmapp::vratit()
{
    discardEdit();
    journalEvent("ZPET=" + instanceName());
    cancelRefused_ = !run_plugin_method("VRATIT");
}

void frmapp::discardEdit()
{
    tblrevert();
    if (edit_.lpridanoh && !mainTable().goTo(edit_.ipuvhveta))
        mainTable().first();
    if (lines_ && lines_->eof())
        lines_->first();
    returnToBrowsing();
}

void frmapp::returnToBrowsing()
{
    frmpopup::followForm(*this, true, false);
    edit_ = {};
    // Back in browsing, the header may be deleted again wherever the form is.
    lvymazh_ = true;
    set_filter();
    sysunlock();
    pohyb();
}

bool frmapp::vymazh(bool llDefault)
{
    if (mainTable().eof()) {
        notice("Není co mazat...");
        return false;
    }
    if (ZibVymazH && !ZibVymazH->test())
        return false;
    // Coming back from the question, the form leaves a record that another station has deleted meanwhile.
    const RecNo asked = mainTable().recno();
    if (!confirmDeletion(llDefault) || mainTable().recno() != asked || !mayDeleteNow() || !lockRecord("Výmaz") ||
        !lockForDeletion())
        return false;

    const Record record = mainTable().record();
    if (const Status deleted = deleteRecord(); !deleted) {
        discardEdit();
        const QString why = deleted.error().text;
        msg::info("Nepodařilo se uložit změny!" + (why.isEmpty() ? QString() : "\n\n" + why), "Chyba");
        return false;
    }
    if (edit_.lpridanoh) {
        discardEdit();
    } else {
        leaveHiddenRow(mainTable());
        returnToBrowsing();
    }
    vymaz_mm(record);
    return true;
}

bool frmapp::mayDeleteNow()
{
    // The question may have stood open while another station lowered him. A record that was only being added is no
    // stored record, and dropping it needs no right.
    if (!standsNow())
        return false;
    if (mainTable().recno() < 0 || npravo() >= actions[AgendaAction::vymazh].level)
        return true;
    refuseByRights();
    return false;
}

Status frmapp::writeWithWordIndex(const Database& database)
{
    return attempt([&]() -> Status {
        FullTextUpkeep upkeep(database, session().cursors());
        ZEPIR_TRY(tblupdate());
        upkeep.write();
        return {};
    });
}

Status frmapp::deleteRecord()
{
    return mainTable().database().transact([this] {
        vymazzauct();
        vymazpod();
        mainTable().remove();
        if (isListAgenda())
            doklad_logger(mainTable());
        tblupdate().orThrow();
    });
}

bool frmapp::vymazv(bool llDefault)
{
    Cursor& lines = aktalias();
    if (lines.eof()) {
        // Past the last line the user has chosen none; with no lines at all there is nothing to choose.
        if (lines.rows().exists())
            msg::info("Není vybrán žádný záznam.");
        else
            notice("Není co mazat...");
        return false;
    }
    if (!confirmDeletion(llDefault))
        return false;
    abandonEdit();
    edit_.lpridanov = false;
    lineDeleting(lines);
    lines.remove();
    leaveHiddenRow(lines);
    pohyb();
    return true;
}

bool frmapp::bylazmena()
{
    return hasChanges() && !edit_.novaprazdna(session(), mainTable());
}

Answer frmapp::chcesulozit()
{
    if (!commit())
        return Answer::Cancel;
    if (!bylazmena()) {
        if (edit_.lpridanoh)
            return vymazh(true) ? Answer::No : Answer::Cancel;
        vratit();
        return Answer::No;
    }
    if (!validace())
        return Answer::Cancel;

    // The focus may be in the editor of a cell, inside the grid.
    const bool enteringLines = edit_.lpridanoh && zibgrd::of(focusWidget());
    const bool unasked = std::exchange(lnemsgchcesulozit, false) || enteringLines;
    const Answer answer = unasked ? Answer::Yes : msg::anonecanc("Chcete uložit změny?", Answer::Yes, windowTitle());
    if (answer == Answer::No)
        vratit();
    return answer == Answer::Yes && !uloz() ? Answer::Cancel : answer;
}

} // namespace zepir
