#include "framework/data/dlgoddo.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/ui/dialogs/period_dialogs.h"

namespace zepir {

dlgoddo::dlgoddo() : dlgwiz("dlgoddo", "Zadání období")
{
    const auto asksForBoth = [this] { return lOd; };
    body().textOf([this] { return lcText; }).named("lblText");
    Panel& period = body().row();
    period.textOf([this] { return lcOd; }).named("lblOd").visibleIf(asksForBoth);
    period.field("", ldOd).named("txtOd").hint("Začátek období").visibleIf(asksForBoth);
    period.textOf([this] { return lcDo; }).named("lblDo").visibleIf(asksForBoth);
    period.field("", ldDo).named("txtDo").hint("Konec období");
    period.stretch();
}

bool dlgoddo::accept()
{
    const bool spansYears = ljedenrok && ldOd.year() != ldDo.year();
    if (ldOd > ldDo || spansYears) {
        msg::varovani(QString("Nesmyslně zadané rozmezí!") +
                          (ldOd > ldDo ? "" : " Zadejte údaje v rámci kalendářního roku."),
                      "Zadání období");
        return false;
    }
    // One day is no period: the heading says what the question said of it.
    oApp.oPub.set(publics::cOdDo, lOd ? periodText(ldOd, ldDo) : lcText.trimmed() + ' ' + dtoc(ldDo));
    return true;
}

PeriodPrint::PeriodPrint(const QString& name, int helpId, const QString& title, const QString& text, Print print)
    : print_(std::move(print))
{
    setObjectName(name);
    setHelpContextId(helpId);
    lcTitulek = title;
    lcText = text;
}

PeriodPrint::PeriodPrint(const QString& name, int helpId, const QString& title, const QString& text, QDate day,
                         Print print)
    : PeriodPrint(name, helpId, title, text, std::move(print))
{
    lOd = false;
    ldDo = day;
}

bool PeriodPrint::accept()
{
    if (!lOd)
        ldOd = ldDo;
    if (!dlgoddo::accept())
        return false;
    printReport(print_(ldOd, ldDo));
    return true;
}

} // namespace zepir
