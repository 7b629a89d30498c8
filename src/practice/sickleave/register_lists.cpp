#include "practice/sickleave/register_lists.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/sys/roles.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/widgets/notice.h"
#include "practice/accounts/access.h"
#include "practice/core/print_guard.h"
#include "practice/core/settings.h"
#include "practice/sickleave/hpn.h"
#include "tables/c_notifikace.h"

namespace zepir {

namespace {

constexpr char kFetching[] = "Načítám data z IKR ČSSZ...";
constexpr int kRegisterHelp = 514000;

bool runWaiting(hpn& client, const QString& action, const QString& text = kFetching)
{
    bool done = false;
    {
        const WaitWindow wait(serviceNotice(text, client.ll_playground_server));
        done = client.Akce(action);
    }
    if (!done)
        client.chyba();
    return done;
}

QDate dayOf(const Value& value)
{
    if (const auto* moment = std::get_if<DateTime>(&value))
        return moment->date();
    if (const auto* date = std::get_if<QDate>(&value))
        return *date;
    return {};
}

bool inPeriod(const Value& value, QDate from, QDate to)
{
    const QDate day = dayOf(value);
    return !day.isNull() && day >= from && day <= to;
}

QString code(const Record& row, const char* field)
{
    return row.get<QString>(field).trimmed();
}

const char* const kCaseStates[] = {"OTV", "RZP", "UKC", "STR", "STP"};
const char* const kFilingStates[] = {"VZP", "STR", "ZPR", "MIM", "SCH", "ZAM"};
const char* const kFilingTypes[] = {"RDPN1", "RDPN3", "PTDPN", "HOL", "ZOLUSU", "ZOLUSOU", "ZUSPVY", "ZPNPUS"};

QStringList filingTypesOf(int type, bool careNeed)
{
    if (type < 2)
        return {};
    if (!careNeed)
        return {kFilingTypes[type - 2]};
    static const QStringList careNeedTypes[] = {
        {"RDPN1", "RPOP1", "RPDP1"}, {"RDPN3", "RPOP2", "RPDP2"}, {"PTDPN", "PTNP"}, {"HOL", "HOLNP"}};
    return careNeedTypes[type - 2];
}

/// `since` is the heading's text up to the first day.
QString periodText(const char* since, int range, QDate from, QDate to)
{
    return range < 2 ? QString() : since + dtoc(from) + " do " + dtoc(to);
}

struct ListRun {
    const char* action;
    const char* report;
    const char* printTitle;
    const char* heading;
    QString hpn::*alias;
    const char* nothing;
    const char* nothingTitle;
};

/// Asks the register, keeps the rows that pass, and prints them.
void printList(const ListRun& run, hpn& client, const std::function<bool(const Record&)>& passes, const QString& period,
               const QString& selection)
{
    if (!runWaiting(client, run.action))
        return;
    oApp.oPub.set(publics::cTitulek, run.heading);
    oApp.oPub.AddProperty("cOdDo", period);
    oApp.oPub.AddProperty("cVybrano", selection);
    const QString alias = client.*run.alias;
    if (alias.isEmpty())
        return;
    std::optional<Cursor> rows = client.take(alias);
    if (!rows)
        return;
    if (passes)
        rows->setRowTest(passes);
    if (!rows->first() && run.nothing) {
        msg::info(run.nothing, run.nothingTitle);
        return;
    }
    printReport({.report = run.report, .title = run.printTitle, .cursor = &*rows});
}

/// Asks for the list's period, from the first of the working month to the working day, and leaves it in the public
/// values for the report; false at Storno.
template <typename Filter>
bool askPeriod(Filter& filter, const char* title)
{
    filter.lcTitulek = title;
    filter.ldDatumOd = firstOfMonth(workingDate());
    filter.ldDatumDo = workingDate();
    if (!filter.run())
        return false;
    oApp.oPub.AddProperty("ldDatumOd", filter.ldDatumOd);
    oApp.oPub.AddProperty("ldDatumDo", filter.ldDatumDo);
    return true;
}

/// The lists' help topic, and whether the user may print them.
bool mayPrintList()
{
    oApp.oMojeAplikace->nHelpId = kRegisterHelp;
    return mayPrint(PrintArea::Ordin);
}

void filingList(const char* title, bool careNeed)
{
    if (!mayPrintList())
        return;
    dlg_podani filter(careNeed);
    if (!askPeriod(filter, title))
        return;
    hpn client;
    client.setUpFromSettings();
    client.oDocument.lBezPripadu = filter.llBezPripadu;
    if (careNeed)
        client.oPodani.cIcpe = uconfig.cZibIcpe().trimmed();
    const ListRun run{careNeed ? "VratPodaniDleIcpeNp" : "VratPodaniDleIcpe",
                      "IkrPod",
                      "Seznam podání podle IKR ČSSZ",
                      careNeed ? "SEZNAM PODÁNÍ NP DLE IČPE PODLE IKR ČSSZ"
                               : "SEZNAM PODÁNÍ DPN DLE IČPE PODLE IKR ČSSZ",
                      &hpn::lc_resp_podani_alias,
                      "Vaší podmínce nevyhovuje žádné podání.",
                      careNeed ? "Seznam podání podle IKR ČSSZ" : "Seznam podání dle IKR ČSSZ"};
    printList(run, client,
              filingFilter(filter.lnDleData, filter.ldDatumOd, filter.ldDatumDo, filter.lnStav, filter.lnTyp, careNeed),
              periodText("Datum vystavení od ", filter.lnDleData, filter.ldDatumOd, filter.ldDatumDo),
              "IČPE: " + uconfig.cZibIcpe());
}

} // namespace

std::function<bool(const Record&)> caseFilter(int range, QDate from, QDate to, int state)
{
    return [=](const Record& row) {
        if (range == 2 && !inPeriod(row.value("datvystaveni"), from, to))
            return false;
        if (range == 3 && !inPeriod(row.value("datukonceni"), from, to))
            return false;
        return state < 2 || code(row, "stavpripadu") == kCaseStates[state - 2];
    };
}

std::function<bool(const Record&)> filingFilter(int range, QDate from, QDate to, int state, int type, bool careNeed)
{
    const QStringList types = filingTypesOf(type, careNeed);
    return [=](const Record& row) {
        if (range == 2 && !inPeriod(row.value("datvystaveni"), from, to))
            return false;
        if (state >= 2 && code(row, "stavpodani") != kFilingStates[state - 2])
            return false;
        return types.isEmpty() || types.contains(code(row, "typpodani"));
    };
}

dlg_pripady::dlg_pripady() : dlgwiz("dlg_pripady", "Seznam případů"), ldDatumOd(workingDate()), ldDatumDo(workingDate())
{
    setHelpContextId(kRegisterHelp);
    Panel& range = body().group("Rozsah tisku:");
    Panel& sides = range.row();
    sides.radio("", range_, {" všechny případy", " datum vystavení", " datum ukončení"})
        .named("opgDleData")
        .besideFields()
        .confirmsWith(cmdOk, 2);
    Panel& dates = sides.column();
    dates.text(" ");
    Panel& issued = dates.row();
    issued.date("od", issuedFrom_).named("txtVystOd").enabledIf([this] { return range_ == 2; });
    issued.date("do", issuedTo_).named("txtVystDo").enabledIf([this] { return range_ == 2; });
    Panel& ended = dates.row();
    ended.date("od", endedFrom_).named("txtUkonOd").enabledIf([this] { return range_ == 3; });
    ended.date("do", endedTo_).named("txtUkonDo").enabledIf([this] { return range_ == 3; });
    body()
        .radio("Stav případu:", state_,
               {" všechny stavy", " OTV - otevřené", " RZP - rozpracované", " UKC - ukončené", " STR - stornované",
                " STP - předané na jiný orgán"})
        .named("opgStav")
        .confirmsWith(cmdOk, 2);
    body()
        .check(" pouze případy bez podání", withoutFiling_)
        .named("chkBezPodani")
        .hint("Tisknout  pouze případy bez podání?")
        .visibleIf([this] { return !lcTitulek.contains("cizí"); });
}

void dlg_pripady::aboutToShow()
{
    setWindowTitle(lcTitulek);
    range_ = lnDleData;
    issuedFrom_ = endedFrom_ = ldDatumOd;
    issuedTo_ = endedTo_ = ldDatumDo;
    state_ = lnStav;
    withoutFiling_ = llBezPodani;
}

bool dlg_pripady::accept()
{
    if ((range_ == 2 && issuedFrom_ > issuedTo_) || (range_ == 3 && endedFrom_ > endedTo_)) {
        msg::vystraha("Nesmyslně zadané období!", "Seznam případů");
        return false;
    }
    lnDleData = range_;
    if (range_ == 2) {
        ldDatumOd = issuedFrom_;
        ldDatumDo = issuedTo_;
    } else if (range_ == 3) {
        ldDatumOd = endedFrom_;
        ldDatumDo = endedTo_;
    }
    lnStav = state_;
    llBezPodani = withoutFiling_;
    return true;
}

dlg_podani::dlg_podani(bool careNeed)
    : dlgwiz("dlg_podani", "Seznam podání"), ldDatumOd(workingDate()), ldDatumDo(workingDate()), llProNp(careNeed)
{
    setHelpContextId(kRegisterHelp);
    Panel& range = body().group("Rozsah tisku:");
    Panel& line = range.row();
    line.radio("", range_, {" všechna podání", " datum vystavení"}).named("opgDleData").confirmsWith(cmdOk, 2);
    line.date("od", from_).named("txtDatumOd").enabledIf([this] { return range_ == 2; });
    line.date("do", to_).named("txtDatumDo").enabledIf([this] { return range_ == 2; });
    Panel& groups = body().row();
    std::vector<Choice> states{" všechny stavy", " VZP - ve zpracování", " STR - stornováno", " ZPR - zpracováno"};
    if (!careNeed)
        for (const char* more : {" MIM - mimo ČSSZ", " SCH - schválená žádost", " ZAM - zamítnutá žádost"})
            states.emplace_back(more);
    groups.radio("Stav podání:", state_, states).named("opgStav").confirmsWith(cmdOk, 2);
    const std::vector<Choice> types =
        careNeed ? std::vector<Choice>{" všechny typy", " RPOP1/RPDP1", " RPOP2/RPDP2", " PTNP", " HOLNP"}
                 : std::vector<Choice>{" všechny typy", " RDPN1",   " RDPN3",  " PTDPN", " HOL",
                                       " ZOLUSU",       " ZOLUSOU", " ZUSPVY", " ZPNPUS"};
    groups.radio("Typ podání:", type_, types).named("opgTyp").confirmsWith(cmdOk, 2);
    body()
        .check(" pouze podání bez případu", withoutCase_)
        .named("chkBezPripadu")
        .hint("Tisknout  pouze podání bez případu?")
        .visibleIf([this] { return !llProNp && !lcTitulek.contains("cizí"); });
}

void dlg_podani::aboutToShow()
{
    setWindowTitle(lcTitulek);
    range_ = lnDleData;
    from_ = ldDatumOd;
    to_ = ldDatumDo;
    state_ = lnStav;
    type_ = lnTyp;
    // Hidden in the care-need form, the box still hands back what it was given.
    withoutCase_ = llBezPripadu;
}

bool dlg_podani::accept()
{
    if (range_ == 2 && from_ > to_) {
        msg::vystraha("Nesmyslně zadané období!", "Seznam podání");
        return false;
    }
    lnDleData = range_;
    if (range_ == 2) {
        ldDatumOd = from_;
        ldDatumDo = to_;
    }
    lnStav = state_;
    lnTyp = type_;
    llBezPripadu = withoutCase_;
    return true;
}

void ikrregic()
{
    if (!mayPrintList())
        return;
    hpn client;
    client.setUpFromSettings(false);
    const ListRun run{
        "VratIcpe", "IkrRegIc", "Seznam přidělených IČPE", "SEZNAM PŘIDĚLENÝCH IČPE", &hpn::lc_resp_registry_alias,
        nullptr,    nullptr};
    printList(run, client, {}, {}, "IČO: " + uconfig.cZibFakIco());
}

void ikrpriic()
{
    if (!mayPrintList())
        return;
    dlg_pripady filter;
    if (!askPeriod(filter, "Seznam případů DPN dle IČPE"))
        return;
    hpn client;
    client.setUpFromSettings();
    client.oDocument.lBezPodani = filter.llBezPodani;
    const ListRun run{"VratPripadyDleIcpe",
                      "IkrPri",
                      "Seznam případů podle IKR ČSSZ",
                      "SEZNAM PŘÍPADŮ DPN DLE IČPE PODLE IKR ČSSZ",
                      &hpn::lc_resp_pripady_alias,
                      "Vaší podmínce nevyhovuje žádný případ.",
                      "Seznam případů dle IKR ČSSZ"};
    const char* since = filter.lnDleData == 3 ? "Datum ukončení od " : "Datum vystavení od ";
    printList(run, client, caseFilter(filter.lnDleData, filter.ldDatumOd, filter.ldDatumDo, filter.lnStav),
              periodText(since, filter.lnDleData, filter.ldDatumOd, filter.ldDatumDo), "IČPE: " + uconfig.cZibIcpe());
}

void ikrpodic()
{
    filingList("Seznam podání DPN dle IČPE", false);
}

void ikrnpic()
{
    filingList("Seznam podání NP dle IČPE", true);
}

void ikrnotifikace()
{
    // The register's notifications name the patients: the menu offers them to the surgery, and so does the action.
    oApp.oMojeAplikace->nHelpId = kRegisterHelp;
    if (!demandRight(uprava.iZibOrdin, Access::View, "Notifikace"))
        return;
    hpn client;
    client.setUpFromSettings();
    if (!runWaiting(client, "VratNotifikace"))
        return;
    std::optional<Cursor> rows = client.take(client.lc_resp_notif_alias);
    if (!rows)
        rows = registerCursor("c_notifikace");
    dlg_notifikace(&*rows).run();
}

dlg_notifikace::dlg_notifikace(Cursor* notifications)
    : dlgwiz("dlg_notifikace", "Notifikace"), rows_(notifications), icpe_(uconfig.cZibIcpe().trimmed())
{
    setHelpContextId(kRegisterHelp);
    body().display("IČPE:", icpe_).named("txtIcpe");
    if (rows_) {
        zibgrd& grid = addGrid(body(), *rows_, "grdNotifikace");
        grid_ = &grid;
        grid.column("Číslo rozhodnutí", C_NOTIFIKACE::cisrozhodnuti);
        grid.column("Jméno pacienta", C_NOTIFIKACE::jmeno);
        grid.column("Čas změny", C_NOTIFIKACE::cas);
        grid.column("Typ změny", C_NOTIFIKACE::typ);
        grid.column("Stav", C_NOTIFIKACE::stav);
        grid.column("ID", C_NOTIFIKACE::id_notif);
        grid.column("Typ podání", C_NOTIFIKACE::typpodani);
        grid.lsavecolumns = false;
        grid.onActivate([this] { detail(); });
    }
    Panel& actions = body().row();
    actions.button(" POTVRDIT", [this] { confirm(); })
        .named("cmdPotvrdit")
        .icon("674")
        .tip("Potvrdí danou notifikaci.");
    actions.button(" DETAIL", [this] { detail(); }).named("cmdDetail").icon("674").tip("Zobrazí detail notifikace.");
    cmdZrus.hide();
}

void dlg_notifikace::aboutToShow()
{
    // Without the name of its cursor the list has nothing to show.
    const bool named = rows_ && !lc_resp_notif_alias.trimmed().isEmpty();
    if (grid_)
        grid_->setVisible(named);
    if (named)
        rows_->first();
}

void dlg_notifikace::confirm()
{
    const QString id = rows_ ? rows_->get<QString>(C_NOTIFIKACE::id_notif).trimmed() : QString();
    if (id.isEmpty()) {
        msg::vystraha("Není uvedeno ID notifikace. Potvrzení nelze provést.", "Notifikace");
        return;
    }
    if (rows_->get<bool>(C_NOTIFIKACE::potvrd)) {
        msg::info("Tato notifikace již byla potvrzena.", "Notifikace");
        return;
    }
    if (!msg::lanone("Přejete si potvrdit danou notifikaci?", false, "Notifikace"))
        return;
    hpn client;
    client.setUpFromSettings();
    client.oPodani.cIdPodani = id;
    if (!runWaiting(client, "PotvrdNotifikace", "Posílám data do IKR ČSSZ..."))
        return;
    msg::info("Potvrzení notifikace bylo provedeno.", "Notifikace");
    rows_->set(C_NOTIFIKACE::potvrd, true);
    rows_->remove();
    if (!rows_->next())
        rows_->last();
}

void dlg_notifikace::detail()
{
    dlg_notifikace2 shown(rows_);
    shown.lc_CisRozhodnuti = rows_ ? rows_->get<QString>(C_NOTIFIKACE::cisrozhodnuti) : QString();
    shown.run();
}

dlg_notifikace2::dlg_notifikace2(const Cursor* notifications)
    : dlgwiz("dlg_notifikace2", "Detail notifikace"), rows_(notifications)
{
    setHelpContextId(kRegisterHelp);
    body().display("Číslo rozhodnutí:", number_).named("txtCisRozhodnuti").chars(20);
    body().display("ID notifikace:", id_).named("txtIdNotif").chars(30);
    body().display("Jméno:", name_).named("txtJmeno").chars(30);
    body().display("Rodné číslo:", birthNumber_).named("txtRodCis");
    body().display("Typ změny:", type_).named("txtTyp").chars(30);
    Panel& time = body().row();
    time.textOf([this] { return QString(isCreation() ? "Čas vzniku:" : "Čas změny:"); }).named("lblCas");
    time.display("", time_).named("txtCas");
    body().display("Typ podání:", filingType_).named("txtTypPodani");
    Panel& filing = body().row();
    filing.textOf([this] { return QString(isFilingChange() ? "ID podání:" : ""); }).named("lblIdPodani");
    filing.display("", filingId_).named("txtIdPodani").chars(30);
    Panel& state = body().row();
    state.textOf([this] { return QString(isFilingChange() ? "Stav podání:" : ""); }).named("lblStavPodani");
    state.display("", filingState_).named("txtStavPodani");
    body().memo("Detail:", detail_).named("edtDetail").readOnly().lines(5);
    cmdZrus.hide();
}

bool dlg_notifikace2::isCreation() const
{
    return type_.trimmed() == "Vznik případu";
}

bool dlg_notifikace2::isFilingChange() const
{
    return type_.trimmed() == "Změna stavu podání";
}

void dlg_notifikace2::aboutToShow()
{
    const bool has = rows_ && !rows_->eof();
    const auto text = [&](AnyField field) { return has ? rows_->get<QString>(field) : QString(); };
    number_ = text(C_NOTIFIKACE::cisrozhodnuti).trimmed();
    id_ = text(C_NOTIFIKACE::id_notif);
    name_ = text(C_NOTIFIKACE::jmeno);
    birthNumber_ = text(C_NOTIFIKACE::rod_cis);
    type_ = text(C_NOTIFIKACE::typ);
    time_ = has ? ttoc(rows_->get<DateTime>(C_NOTIFIKACE::cas)) : QString();
    filingType_ = text(C_NOTIFIKACE::typpodani);
    filingId_ = text(C_NOTIFIKACE::id_podani);
    filingState_ = text(C_NOTIFIKACE::stav);
    detail_ = text(C_NOTIFIKACE::detail);
}

} // namespace zepir
