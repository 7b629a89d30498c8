#include "practice/payments/sales_list.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/pub.h"
#include "framework/ui/dialogs/period_dialogs.h"
#include "practice/core/settings.h"
#include "practice/payments/payment_dialogs.h"
#include "practice/payments/sales_record.h"

namespace zepir {

namespace {

const char* const kCaption = "Evidence elektronických tržeb";
const char* const kAmountMask = "9 999 999.99";

namespace values {
inline constexpr Public<QDate> dOd{"dOd"};
inline constexpr Public<QDate> dDo{"dDo"};
inline constexpr Public<Decimal> nProvozovna{"nProvozovna"};
inline constexpr Public<QString> cPokladna{"cPokladna"};
inline constexpr Public<Decimal> lnTyp{"lnTyp"};
inline constexpr Public<Decimal> lnTyp1{"lnTyp1"};
inline constexpr Public<Decimal> lnTyp2{"lnTyp2"};
inline constexpr Public<Decimal> lnTyp3{"lnTyp3"};
inline constexpr Public<Decimal> llTestovaci{"llTestovaci"};
} // namespace values

} // namespace

frmEeet::frmEeet() : frmhlav("frmEeet", kCaption)
{
    setDesignSize(960, 540);
    // Open to every user, as is the sending of the waiting sales.
    actions.withdraw({AgendaAction::pridejh, AgendaAction::zmena, AgendaAction::vymazh, AgendaAction::copydok,
                      AgendaAction::mmedia});
    etrzby_.setOrder(ETRZBY::tags::dat_trzby);
    zibgrd& list = Zibgrd1();
    list.rowTextColour([](const Record& row) {
        return row.get<QString>("fik").trimmed().isEmpty() && !row.get<bool>("overeni") ? QColor(Qt::red) : QColor();
    });
    list.column(ETRZBY::dat_trzby);
    list.column(ETRZBY::porad_cis);
    list.column(ETRZBY::celk_trzba).mask(kAmountMask);
    list.column(ETRZBY::id_provoz);
    list.column(ETRZBY::id_pokl);
    list.column(ETRZBY::fik).chars(22);
    list.column(ETRZBY::dat_prij);
    list.column("Chyba", ETRZBY::kod_ch);
    Page1.row()
        .button("Odeslat", [this] { odeslat(); })
        .named("cmdOdeslat")
        .tip("Zaregistruje tržby, které dosud nemají FIK.");

    Panel& sale = Page2.row();
    Panel& left = sale.column();
    left.display("Pořadové číslo", {etrzby_, ETRZBY::porad_cis});
    left.display("Datum tržby", {etrzby_, ETRZBY::dat_trzby});
    left.display("Celková tržba", {etrzby_, ETRZBY::celk_trzba}).mask(kAmountMask);
    left.display("DIČ", {etrzby_, ETRZBY::dic_popl});
    left.display("Provozovna", {etrzby_, ETRZBY::id_provoz});
    left.display("Pokl.zařízení", {etrzby_, ETRZBY::id_pokl});
    left.display("Zdroj",
                 [this] { return etrzby_[ETRZBY::zdr_evid] + " " + QString::number(etrzby_[ETRZBY::id_zdr_ev]); });
    Panel& right = sale.column();
    right.display("Odesláno", {etrzby_, ETRZBY::dat_odesl});
    right.display("Přijato", {etrzby_, ETRZBY::dat_prij});
    right.display("FIK", {etrzby_, ETRZBY::fik}).chars(40);
    right.display("BKP", {etrzby_, ETRZBY::bkp}).chars(44);
    right.display("Odmítnuto", {etrzby_, ETRZBY::dat_odmit});
    right.display("Kód chyby", {etrzby_, ETRZBY::kod_ch});
    right.check("Ověřovací režim", {etrzby_, ETRZBY::overeni});
    right.check("Testovací server", {etrzby_, ETRZBY::piskoviste});
    Page2.memo("Chyba", {etrzby_, ETRZBY::chyba}).lines(3);
}

void frmEeet::odeslat()
{
    eet_reg_trzeb(&etrzby_);
    refresh();
}

dlg_eeet1::dlg_eeet1() : dlgwiz("dlg_eeet1", "Soupis zaevidovaných dokladů v EET")
{
    ldOd = firstOfMonth(workingDate());
    ldDo = workingDate();
    Panel& form = body();
    form.textOf([this] { return lcText; }).named("lblText");
    Panel& period = form.row();
    period.date("od", ldOd).named("txtOd").hint("Datum zápisu od.");
    period.date("do", ldDo).named("txtDo").hint("Datum zápisu do.");
    form.text("Do sestavy zahrnout:");

    Panel& places = form.row();
    places.radio("", lnTyp, {"všechny provozovny", "\\<pouze vybranou provozovnu:"})
        .named("opgProvozovna")
        .hint("Které provozovny zahrnout do sestavy.")
        .optionHint(1, "Do sestavy zahrnout všechny provozovny.")
        .optionHint(2, "Do sestavy zahrnout pouze vybranou provozovnu.")
        .confirmsWith(cmdOk, 2);
    places.field("", lnProvozovna).named("txtProvozovna").mask("9999999999").enabledIf([this] { return lnTyp == 2; });

    Panel& devices = form.row();
    devices.radio("", lnTyp1, {"všechna pokladní zařízení", "pouze vybraná pokladní zařízení"})
        .named("opgPokladna")
        .hint("Která pokladní zařízení zahrnout do sestavy..")
        .confirmsWith(cmdOk, 2);
    devices.field("", lcPokladna).named("txtPokladna").maxLength(20).enabledIf([this] { return lnTyp1 == 2; });

    form.radio("", lnTyp2,
               {"všechny doklady", "doklady bez odpovědi (prázdné datum přijetí)",
                "doklady potvrzené (vyplněné datum přijetí)"})
        .named("opgOdpoved")
        .hint("Které doklady zahrnout do sestavy dle odpovědi (všechny, bez odpovědi resp. potvrzené).")
        .confirmsWith(cmdOk, 2);
    form.check("Tisknout doklady včetně testovacích", llTestovaci)
        .named("chkTestovaci")
        .hint("Příznak \"Tisk dokladů včetně testovacích\".");
    form.radio("", lnTyp3, {"\\<všechna DIČ", "pouze moje \\<DIČ"})
        .named("opgDic")
        .hint("Která DIČ zahrnout do sestavy.")
        .confirmsWith(cmdOk, 2);
}

void dlg_eeet1::aboutToShow()
{
    setWindowTitle(lcTitulek);
    lnTyp = lnTyp1 = lnTyp2 = lnTyp3 = 1;
    llTestovaci = false;
}

bool dlg_eeet1::accept()
{
    if (ldOd > ldDo) {
        msg::varovani("Nesmyslně zadané rozmezí!", "Zadání tisku");
        return false;
    }
    const Decimal language = firconfig.nZibMutace();
    const QString wording = language == 2 ? "From %1 till %2" : language == 3 ? "Seit %1 bis %2" : "Od %1 do %2";
    oApp.oPub.set(publics::cOdDo, wording.arg(slashDate(ldOd), slashDate(ldDo)));
    return true;
}

Expr salesCondition(const dlg_eeet1& choices, const QString& ownDic)
{
    Expr condition = Expr::field("dat_trzby") >= DateTime(choices.ldOd) &&
                     Expr::field("dat_trzby") < DateTime(choices.ldDo.addDays(1));
    if (choices.lnTyp == 2)
        condition = condition && Expr::field("id_provoz") == choices.lnProvozovna.toInt();
    if (choices.lnTyp1 == 2)
        condition = condition && Expr::field("id_pokl") == choices.lcPokladna.trimmed();
    if (choices.lnTyp2 == 2)
        condition = condition && Expr::field("dat_prij") == DateTime();
    else if (choices.lnTyp2 == 3)
        condition = condition && Expr::field("dat_prij") != DateTime();
    if (choices.lnTyp3 == 2)
        condition = condition && Expr::field("dic_popl") == ownDic.trimmed();
    if (!choices.llTestovaci)
        condition = condition && Expr::field("overeni") == false && Expr::field("piskoviste") == false;
    return condition;
}

void eeet1()
{
    oApp.oMojeAplikace->nHelpId = 504100;
    dlg_eeet1 dialog;
    dialog.ldOd = QDate(workingDate().year(), 1, 1);
    dialog.ldDo = workingDate();
    if (!dialog.run())
        return;
    oApp.oPub.set(values::dOd, dialog.ldOd);
    oApp.oPub.set(values::dDo, dialog.ldDo);
    oApp.oPub.set(values::nProvozovna, dialog.lnProvozovna);
    oApp.oPub.set(values::cPokladna, dialog.lcPokladna);
    oApp.oPub.set(values::lnTyp, Decimal(dialog.lnTyp));
    oApp.oPub.set(values::lnTyp1, Decimal(dialog.lnTyp1));
    oApp.oPub.set(values::lnTyp2, Decimal(dialog.lnTyp2));
    oApp.oPub.set(values::lnTyp3, Decimal(dialog.lnTyp3));
    oApp.oPub.set(values::llTestovaci, Decimal(dialog.llTestovaci ? 1 : 0));
    printReport({.report = "Eeet1",
                 .title = "Soupis zaevidovaných dokladů EET",
                 .condition = salesCondition(dialog, uconfig.cZibFakDic())});
}

} // namespace zepir
