#include "framework/ui/dialogs/period_dialogs.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"

namespace zepir {

QString periodText(QDate from, QDate to)
{
    const Decimal language = firconfig.nZibMutace();
    const QString wording = language == 2 ? "From %1 till %2" : language == 3 ? "Seit %1 bis %2" : "Od %1 do %2";
    return wording.arg(dtoc(from), dtoc(to));
}

dlgoddojake::dlgoddojake() : dlgwiz("dlgoddojake", "Zadání období")
{
    Panel& form = body();
    form.textOf(lcText);
    Panel& period = form.row();
    period.textOf(lcOd);
    period.field("", ldOd).named("txtOd").hint("První den období");
    period.textOf(lcDo);
    period.field("", ldDo).named("txtDo").hint("Poslední den období");
    form.radio("", lnTyp, {"Obdržení faktury (Došla)", "Uskutečnění plnění", "Zápisu"}).named("opgTyp");
}

bool dlgoddojake::accept()
{
    const auto refuse = [](const QString& warning) {
        msg::vystraha(warning, "Zadání období");
        return false;
    };
    if (ldOd > ldDo)
        return refuse("Nesmyslně zadané rozmezí!");
    if (ljedenrok && ldOd.year() != ldDo.year())
        return refuse("Nesmyslně zadané rozmezí! Zadejte údaje v rámci kalendářního roku.");
    oApp.oPub.set(publics::cOdDo, periodText(ldOd, ldDo));
    return true;
}

dlgvymazdo::dlgvymazdo() : dlgwiz("dlgvymazdo", "Hromadné mazání")
{
    body().textOf(lcText);
    body().field("do", entered_);
}

void dlgvymazdo::aboutToShow()
{
    setWindowTitle(lcTitulek);
    entered_ = ldOd;
}

bool dlgvymazdo::accept()
{
    ldDo = entered_;
    oApp.oPub.set(publics::cDo, "Do " + dtoc(ldDo));
    return true;
}

} // namespace zepir
