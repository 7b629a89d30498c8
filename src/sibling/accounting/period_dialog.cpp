#include "sibling/accounting/period_dialog.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "sibling/core/publics.h"

namespace zepir::sibling {
namespace {

QString slashed(QDate day)
{
    return day.isValid() ? day.toString("dd/MM/yyyy") : "  /  /    ";
}

} // namespace

QString periodHeading(QDate from, QDate to, int language)
{
    const QString wording = language == 2 ? "From %1 till %2" : language == 3 ? "Seit %1 bis %2" : "Od %1 do %2";
    return wording.arg(slashed(from), slashed(to));
}

dlgoddo2::dlgoddo2() : dlgwiz("dlgoddo2", "Zadání období")
{
    Panel& form = body();
    form.textOf(lcText).named("lblText");
    Panel& period = form.row();
    period.textOf(lcOd).named("lblOd");
    period.date("", od_).named("txtOd").hint("První den období.");
    period.textOf(lcDo).named("lblDo");
    period.date("", do_).named("txtDo").hint("Poslední den období.");
    Panel& kind = form.row();
    kind.text("Datum:").named("lblDatum");
    kind.radio("", datum_, {"zápisu", "zaplacení"}).named("Zibopg1").horizontal();
}

void dlgoddo2::aboutToShow()
{
    setWindowTitle(lcTitulek);
    od_ = ldOd;
    do_ = ldDo;
    datum_ = lnDatum;
    refresh();
}

bool dlgoddo2::accept()
{
    const auto refuse = [](const QString& warning) {
        msg::vystraha(warning, "Zadání období");
        return false;
    };
    if (od_ > do_)
        return refuse("Nesmyslně zadané rozmezí!");
    if (ljedenrok && od_.year() != do_.year())
        return refuse("Nesmyslně zadané rozmezí! Zadejte údaje v rámci kalendářního roku.");
    lnDatum = datum_;
    ldOd = od_;
    ldDo = do_;
    oApp.oPub.set(publics::cOdDo, periodHeading(ldOd, ldDo, firconfig.nZibMutace().toInt()));
    return true;
}

} // namespace zepir::sibling
