#include "sibling/accounting/uctvyb.h"

#include "framework/context/aplikace.h"
#include "framework/context/pub.h"
#include "framework/ui/agenda/frmapp.h"
#include "platform/core/clock.h"
#include "platform/expr/printer.h"
#include "platform/widgets/control.h"
#include "sibling/accounting/pick_forms.h"

namespace zepir::sibling {
namespace {

inline constexpr Public<bool> llMD{"llMD"};
constexpr std::chrono::milliseconds kSettle{100};

RecNo positionOf(const Cursor* table)
{
    return table && !table->eof() ? table->recno() : 0;
}

} // namespace

void uctvyb::pick(Control& box, const QString& list, const QString& input, const QString& output, const QString& filter,
                  const QString& mode)
{
    prenosy oPrenosy;
    // The cell's text goes to the list as it stands, trailing blanks too.
    oPrenosy.row[input] = box.value();
    if (!filter.isEmpty())
        oPrenosy.row["cDejFilter"] = filter;
    Cursor* formTable = form_ ? &form_->aktalias() : nullptr;
    const RecNo grid = positionOf(grid_);
    const RecNo current = positionOf(formTable);
    openPickList(list, oPrenosy, mode);
    // The form's reactivation runs now and may move its tables; the pick began on these rows.
    Clock::pause(kSettle);
    if (grid_ && grid != 0)
        grid_->goTo(grid);
    if (formTable && current != 0)
        formTable->goTo(current);
    if (oPrenosy.lRet) {
        Clock::pause(kSettle);
        box.setValue(Value(transferText(oPrenosy, output)));
    }
    if (form_)
        form_->refresh();
}

void uctvyb::ucetmd(Control& box)
{
    pick(box, "UctOsn", "cDejUcet", "cZapisUcet");
}

void uctvyb::ucetd(Control& box)
{
    pick(box, "UctOsn", "cDejUcet", "cZapisUcet");
}

void uctvyb::zakazka(Control& box)
{
    pick(box, "Zak1", "cDejZak", "cZapisZak");
}

void uctvyb::stredisko(Control& box)
{
    pick(box, "CisStred", "cDejStred", "cZapisStred");
}

void uctvyb::sklad(Control& box)
{
    pick(box, "CisSkl1", "cDejSklad", "cZapisSklad", {}, "SKLAD");
}

void uctvyb::aktivita(Control& box)
{
    pick(box, "CisAkt", "cDejAkt", "cZapisAkt");
}

void uctvyb::sloupec(Control& box, const QString& pv)
{
    pick(box, "UctOsnS", "cDejUcet", "cZapisUcet", toText(analyticAccounts(pv)));
}

void uctvyb::tzmeny(Control& box, bool debit)
{
    oApp.oPub.set(llMD, debit);
    pick(box, "PapZmeny", "cDejZmena", "cZapisZmena");
}

void uctvyb::ico(Control& box)
{
    pick(box, "CisIco", "cDejICO", "cZapisIco");
}

bool uctvyb::vyber(const QString& picker, Control& box, const QString& pv)
{
    const auto is = [&picker](const char* name) { return picker.compare(name, Qt::CaseInsensitive) == 0; };
    if (is("ucetmd"))
        ucetmd(box);
    else if (is("ucetd"))
        ucetd(box);
    else if (is("zakazka"))
        zakazka(box);
    else if (is("stredisko"))
        stredisko(box);
    else if (is("sklad"))
        sklad(box);
    else if (is("aktivita"))
        aktivita(box);
    else if (is("sloupec"))
        sloupec(box, pv);
    else if (is("tZmenyMD") || is("tZmenyD"))
        tzmeny(box, is("tZmenyMD"));
    else if (is("ICO"))
        ico(box);
    else
        return false;
    return true;
}

} // namespace zepir::sibling
