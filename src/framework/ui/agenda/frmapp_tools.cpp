// The dialogs that every agenda offers over its records: filter, search, sums and record information.

#include "framework/context/settings.h"
#include "framework/data/dlghledej.h"
#include "framework/data/dlgrecinfo.h"
#include "framework/data/frmsuma.h"
#include "framework/selection/dlgvyber.h"
#include "framework/ui/agenda/frmapp.h"
#include "platform/widgets/notice.h"

namespace zepir {
namespace {

/// The records that meet the condition now, whatever becomes of them later.
Expr frozen(const Cursor& table, const Expr& condition)
{
    std::vector<Value> ids;
    for (const Record& row : table.allRows().where(condition))
        ids.push_back(row.value("id"));
    return inList(Expr::field("id"), ids);
}

} // namespace

void frmapp::filtr()
{
    Cursor& table = aktalias();
    std::shared_ptr<vyber>& model = oParaVyber[table.alias()];
    if (!model)
        model = std::make_shared<vyber>(table.definition(), maskedFields);
    if (model->PocetPol() == 0)
        return;
    const std::optional<Expr> condition =
        lines_ ? dlgvyber2(*model).run() : dlgvyber(*model, false, oFilterTags.get()).run();
    if (!condition)
        return;

    const bool keepsRecord = aplconfig.lZibVyberIndep();
    if (lines_ || condition->isAlwaysTrue() || !(keepsRecord || aplconfig.lZibVybery4Gen()))
        return setUserFilter(*condition);
    const Record current = table.record();
    setUserFilter(frozen(table, *condition));
    if (keepsRecord && table.rows().contains(current)) {
        table.goTo(current.recno());
        pohyb();
    }
}

void frmapp::hledej()
{
    dlghledej(mainTable()).run();
    pohyb();
}

void frmapp::suma()
{
    std::vector<SumRow> rows;
    {
        const WaitWindow counting("Počítám. Čekejte...");
        rows = sumsOf(mainTable().rows());
    }
    frmsuma(windowTitle(), rows).showModal();
}

std::vector<SumRow> frmapp::sumsOf(const Rows& shown) const
{
    return {{"Počet zápisů", {int(shown.count())}}};
}

void frmapp::recinfo()
{
    dlgrecinfo(aktalias(), objectName()).run();
}

} // namespace zepir
