#include "practice/office/ukoly.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/sezeni.h"
#include "framework/data/dlgoddo.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "practice/core/settings.h"

namespace zepir {

namespace {

const char* const kCaption = "Evidence úkolů";

void helpId(int id)
{
    oApp.oMojeAplikace->nHelpId = id;
}

/// The task prints list every user's tasks, so they ask the tasks' own right, whichever menu offers them.
bool mayPrintTasks(const QString& title)
{
    if (muzu_tam(uprava.iZibUkoly, Access::Print))
        return true;
    msg::vystraha("Pro uskutečnění této operace nemáte dostatečné oprávnění!", title);
    return false;
}

/// A task print over a period of one of its dates.
void printPeriod(const QString& report, const QString& title, const QString& dialogTitle, const QString& prompt,
                 const QString& date, bool openOnly)
{
    helpId(515100);
    if (!mayPrintTasks(title))
        return;
    dlgoddo period;
    period.lcTitulek = dialogTitle;
    period.lcText = prompt;
    period.ldOd = QDate(workingDate().year(), 1, 1);
    period.ldDo = workingDate();
    if (!period.run())
        return;
    Expr condition = Expr::field(date) >= period.ldOd && Expr::field(date) <= period.ldDo;
    if (openOnly)
        condition = condition && Expr::field("splneno") == QDate();
    printReport({.report = report, .title = title, .condition = condition});
}

} // namespace

frmUkoly1n::frmUkoly1n(int id) : frmhlav("FrmUkoly1n", kCaption)
{
    setDesignSize(860, 520);
    cpristup = &uprava.iZibUkoly;
    setHelpContextId(515100);
    actions.withdraw({AgendaAction::mmedia});
    ukoly_.setOrder(UKOLY::tags::termin);
    zibgrd& list = Zibgrd1();
    list.rowTextColour([](const Record& row) {
        return row.get<QDate>("splneno").isNull() && row.get<QDate>("termin") < workingDate() ? QColor(Qt::red)
                                                                                              : QColor();
    });
    list.column("Zadáno", UKOLY::zadano);
    list.column("Termín", UKOLY::termin);
    list.column("Úkol", UKOLY::ukol).chars(30);
    list.column("Pro", UKOLY::komu).chars(16);
    list.column("Zadal", UKOLY::jmeno).chars(16);
    list.column("Splněno", UKOLY::splneno);

    Page2.field("Úkol", {ukoly_, UKOLY::ukol}).named("txtUkol").hint("Krátký popis úkolu.");
    Page2.memo("Popis", {ukoly_, UKOLY::popis}).named("edtPopis").lines(5);
    Panel& who = Page2.row();
    who.field("Pro koho", {ukoly_, UKOLY::komu}).named("txtKomu").hint("Uživatel, který má úkol splnit.");
    who.display("Zadal", {ukoly_, UKOLY::jmeno}).named("txtJmeno");
    Panel& when = Page2.row();
    when.date("Zadáno", {ukoly_, UKOLY::zadano}).named("txtZadano");
    when.date("Termín", {ukoly_, UKOLY::termin}).named("txtTermin").hint("Do kdy má být úkol splněn.");
    when.date("Splněno", {ukoly_, UKOLY::splneno}).named("txtSplneno");
    Panel& remind = Page2.row();
    remind.check("Upozornit", {ukoly_, UKOLY::upozorneni})
        .named("chkUpozorneni")
        .hint("Připomenout úkol po přihlášení.");
    remind.field("dní před termínem", {ukoly_, UKOLY::kolikdni}).named("txtKolikdni").mask("99");
    Page2.row()
        .button("Splněno", [this] { splneno(); })
        .named("cmdSplneno")
        .tip("Zapíše úkolu dnešní datum splnění.")
        .enabledIf([this] { return !luloz() && !ukoly_.eof() && ukoly_[UKOLY::splneno].isNull(); });

    if (id != 0 && ukoly_.seek(UKOLY::tags::id, KeyValues(id)))
        showPage(kCardPage);
}

void frmUkoly1n::pridef()
{
    ukoly_.set(UKOLY::zadano, workingDate());
    ukoly_.set(UKOLY::termin, workingDate());
    ukoly_.set(UKOLY::jmeno, oApp.cUzivatel);
    ukoly_.set(UKOLY::komu, oApp.cUzivatel);
    ukoly_.set(UKOLY::upozorneni, true);
}

bool frmUkoly1n::validace()
{
    if (ukoly_[UKOLY::ukol].trimmed().isEmpty()) {
        msg::vystraha("Zadejte úkol!", kCaption);
        return false;
    }
    if (ukoly_[UKOLY::termin].isValid() && ukoly_[UKOLY::zadano].isValid() &&
        ukoly_[UKOLY::termin] < ukoly_[UKOLY::zadano]) {
        msg::vystraha("Termín úkolu nemůže předcházet datu jeho zadání!", kCaption);
        return false;
    }
    return true;
}

void frmUkoly1n::splneno()
{
    if (ukoly_.eof() || !zmena())
        return;
    ukoly_.set(UKOLY::splneno, workingDate());
    uloz();
}

void frmUkoly1n::tisk()
{
    // The list's heading names no period.
    oApp.oPub.set(publics::cOdDo, QString());
    if (activePage() != kListPage && !ukoly_.eof())
        printReport({.report = "Ukol13",
                     .title = "Evidence úkolů podle pracovníků",
                     .condition = Expr::field("id") == ukoly_[UKOLY::id]});
    else
        printReport({"Ukol13", "Evidence úkolů podle pracovníků", &ukoly_});
}

void ukol13()
{
    printPeriod("Ukol13", "Evidence úkolů podle pracovníků", "Tisk evidence úkolů podle pracovníků",
                "Zadejte datum zadání úkolu:", "zadano", false);
}

void ukol14()
{
    printPeriod("Ukol14", "Nesplněné úkoly", "Tisk seznamu nesplněných úkolů", "Zadejte termín úkolu:", "termin", true);
}

void ukol15()
{
    helpId(515100);
    if (!mayPrintTasks("Nesplněné úkoly podle pracovníků"))
        return;
    printReport({.report = "Ukol15",
                 .title = "Nesplněné úkoly podle pracovníků",
                 .condition = Expr::field("splneno") == QDate()});
}

void ukoldul()
{
    oApp.oSession->spustform("Ukoly1", QString("po_prihlaseni"));
}

} // namespace zepir
