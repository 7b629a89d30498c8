// Which records an agenda shows and which of them it stands on.

#include "framework/context/form_host.h"
#include "framework/ui/agenda/frmapp.h"

namespace zepir {

void frmapp::presunh(Move move)
{
    if (!finishEdit())
        return;
    presun(mainTable(), move);
    pohyb();
}

void frmapp::pohyb()
{
    refresh();
    reftoolbar();
}

void frmapp::setdbe(Cursor* lines)
{
    if (lines == lines_)
        return;
    if (lines_)
        lines_->setFilter(filter.filtrva, filter.linesScope).orThrow();
    lines_ = lines;
    filter.filtrv = {};
    filter.filtrva = lines ? lines->filter() : Expr();
    if (lines && lines->eof())
        lines->first();
}

void frmapp::set_filter()
{
    // An edited record stays in sight whatever is typed into it.
    mainTable().setFilter(luloz() ? filter.lcinitialfilter : filter.filtrh()).orThrow();
    if (lines_)
        lines_->setFilter(filter.filtrv && filter.filtrva, filter.linesScope).orThrow();
    filterChanged();
}

void frmapp::setUserFilter(const Expr& condition)
{
    Cursor& table = aktalias();
    const RecNo from = table.recno();
    (lines_ ? filter.filtrv : filter.cuserfilter) = condition;
    set_filter();
    const bool nothingFound = !table.first() && !lines_ && !condition.isAlwaysTrue();
    if (nothingFound) {
        filter.cuserfilter = {};
        set_filter();
        if (!table.goTo(from))
            table.first();
        leaveHiddenRow(table);
    }
    pohyb();
    if (nothingFound)
        msg::info("Vašemu výběru nevyhovuje žádný záznam - filtr byl zrušen...", "Výběr");
}

void frmapp::filtrr()
{
    (lines_ ? filter.filtrv : filter.cuserfilter) = {};
    set_filter();
    if (aktalias().eof())
        aktalias().first();
    pohyb();
}

const std::vector<int>* frmapp::selection() const
{
    const bool inForce = !selectionIds_.empty() && filter.cuserfilter.isSameTree(selectionFilter_);
    return inForce ? &selectionIds_ : nullptr;
}

bool frmapp::zibsynch(const SynchRequest& request)
{
    Cursor& main = mainTable();
    if (luloz() || !main.definition().hasTag(request.key))
        return false;
    if (request.restoreWindow)
        bringToFront(this);

    if (request.mode == SynchRequest::Mode::One) {
        if (!seekOrStay(main, request.key, request.value)) {
            filter.validrec_switch = false;
            filter.cuserfilter = {};
            set_filter();
            seekOrStay(main, request.key, request.value);
        }
    } else {
        const bool byIds = request.mode == SynchRequest::Mode::Ids;
        filter.cuserfilter = byIds ? inList(Expr::field("id"), {request.ids.begin(), request.ids.end()})
                                   : Expr::field(request.key) == request.value;
        selectionFilter_ = filter.cuserfilter;
        selectionIds_ = byIds ? request.ids : std::vector<int>{};
        set_filter();
        if (!byIds || request.ids.empty() || !seekOrStay(main, "id", request.ids.front()))
            main.first();
        showList();
    }
    pohyb();
    return true;
}

} // namespace zepir
