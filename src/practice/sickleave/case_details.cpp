#include "practice/sickleave/case_details.h"

#include "framework/context/msg.h"
#include "framework/sys/roles.h"
#include "framework/ui/grid/zibgrd.h"
#include "practice/sickleave/hpn.h"
#include "practice/sickleave/rules.h"

#include "platform/widgets/notice.h"

#include <QLabel>

namespace zepir {

namespace {

constexpr char kFetching[] = "Načítám data z IKR ČSSZ...";

struct Column {
    const char* field;
    const char* heading;
};

std::vector<Column> columnsOf(CaseList::Kind kind)
{
    switch (kind) {
    case CaseList::Kind::Filings:
        return {{"datvystaveni", "Dat.vystavení"}, {"typpodani", "Typ podání"},
                {"opravnepodani", "Opravné"},      {"datprijeti", "Čas přijetí podání na ČSSZ"},
                {"stavpodani", "Stav podání"},     {"idpodani", "ID podání"}};
    case CaseList::Kind::Unprocessed:
        return {{"typpodani", "Typ podání"},
                {"datvystaveni", "Datum"},
                {"nazevpzs", "Název PZS"},
                {"jmenolekare", "Jméno lékaře"}};
    case CaseList::Kind::Requests:
        return {{"typ", "Typ žádosti"}, {"cas", "Datum a čas"}, {"stav", "Stav"}, {"poznamka", "Doplňující informace"}};
    }
    return {};
}

const char* titleOf(CaseList::Kind kind)
{
    switch (kind) {
    case CaseList::Kind::Filings:
        return "Podání případu dle IKR ČSSZ";
    case CaseList::Kind::Unprocessed:
        return "Nezpracovaná podání případu";
    case CaseList::Kind::Requests:
        return "Žádosti k případu";
    }
    return "";
}

const char* nameOf(CaseList::Kind kind)
{
    switch (kind) {
    case CaseList::Kind::Filings:
        return "dlg_podanipripadu";
    case CaseList::Kind::Unprocessed:
        return "dlg_nezpracpodani";
    case CaseList::Kind::Requests:
        return "dlg_zadostipripadu";
    }
    return "";
}

} // namespace

CaseList::CaseList(Kind kind, const QString& decision, Cursor* rows)
    : dlgwiz(nameOf(kind), titleOf(kind)), lc_CisloRozhodnuti(decision), rows_(rows)
{
    setHelpContextId(514000);
    body().display("Číslo rozhodnutí:", lc_CisloRozhodnuti).named("txtCisloRozhodnuti").chars(20);
    if (rows_) {
        zibgrd& grid = addGrid(body(), *rows_, "grdSeznam");
        for (const Column& column : columnsOf(kind))
            grid.column(column.heading, column.field);
        grid.lsavecolumns = false;
    }
    cmdZrus.hide();
}

void CaseList::aboutToShow()
{
    if (rows_)
        rows_->first();
}

QString dlg_detailpripadu::stateCodes()
{
    return " Stav případu:\nOTV otevřený\nRZP rozpracovaný\nUKC ukončený\nSTR stornovaný\nSTP předaný na jiný orgán";
}

dlg_detailpripadu::dlg_detailpripadu(bool careNeed)
    : dlgwiz(careNeed ? "dlg_detailpripadunp" : "dlg_detailpripadu",
             careNeed ? "Detail případu NP dle IKR ČSSZ" : "Detail případu DPN dle IKR ČSSZ"),
      careNeed_(careNeed)
{
    setHelpContextId(514000);
    Panel& sides = body().row();
    Panel& left = sides.column();
    Panel& right = sides.column();
    const auto box = [this](Panel& panel, const char* caption, const char* name) -> zibtxt& {
        return panel.display(caption, value(name)).named(QString(name).mid(3));
    };
    box(left, "Číslo rozhodnutí:", "lc_CisloRozhodnuti").chars(20);
    box(left, "Kód SSZ:", "lc_SszKod");
    Panel& insured = left.group(careNeed ? "Ošetřovaná osoba:" : "Pojištěnec:");
    box(insured, careNeed ? "Rodné číslo:" : "Pojištěnec:", "lc_RodCislo");
    box(insured, "Jméno:", "lc_Pojistenec").chars(30);
    box(insured, "Dat.narození:", "lc_DatNar");
    box(insured, "Telefon:", "lc_Telefon");
    if (careNeed)
        box(insured, "Email:", "lc_Email").chars(30);
    Panel& address = insured.row(careNeed ? "Adresa:" : "Adresa pobytu:");
    address.display("", value("lc_Adresa")).named("Adresa").chars(25);
    address.display("", value("lc_Obec")).named("Obec").chars(20);
    if (careNeed) {
        Panel& issuer = right.group("Vystavil:");
        box(issuer, "Název PZS:", "lc_LekarPzs").chars(30);
        box(issuer, "Jméno lékaře:", "lc_LekarJmeno").chars(30);
        Panel& care = right.group("Údaje ošetřování/péče:");
        box(care, "Vznik potřeby:", "lc_DatNeschopenOd");
        box(care, "Trvání ke dni:", "lc_DatPotvrzeniKeDni");
        box(care, "Ukončení potřeby:", "lc_DatNeschopenDo");
        box(care, "Onemocněl/a:", "lc_Onemocnela");
        box(care, "Nařízena karanténa:", "lc_NarizenaKarantena");
        box(care, "Nemůže pečovat o dítě:", "lc_NemuzePecovat");
        box(care, "Kód diagnózy:", "lc_KodDiagnozy");
        Panel& hospital = right.group("Hospitalizace:");
        box(hospital, "Datum od:", "lc_HospitalizaceOd");
        box(hospital, "Datum do:", "lc_HospitalizaceDo");
        right.group("Inkurabilní stav:");
    } else {
        Panel& job = left.group("Zaměstnání:");
        box(job, "Změstnání ID:", "lc_ZamestId");
        box(job, "Název:", "lc_ZamestNazev").chars(30);
        box(job, "Variab.symbol:", "lc_VarSymbol");
        box(job, "Profese:", "lc_Profese").chars(30);
        box(right, "Datum vystavení:", "lc_DatVystaveni");
        Panel& incapacity = right.group("Pracovní neschopnost:");
        box(incapacity, "Neschopen od:", "lc_DatNeschopenOd");
        box(incapacity, "Neschopen do:", "lc_DatNeschopenDo");
        box(right, "Kód diagnózy:", "lc_KodDiagnozy");
        box(right, "Kód druhu nemoci:", "lc_KodDruhuNemoci");
        box(right, "Kód konečné diagnózy:", "lc_KodKonecneDg");
        box(right, "Vystavil:", "lc_Vystavil").chars(30);
        box(right, "Potvrdil:", "lc_Potvrdil").chars(30);
        box(right, "Aktuální:", "lc_Aktualni").chars(30);
        box(right, "Ukončil:", "lc_Ukoncil").chars(30);
        box(right, "Vycházky:", "lc_VychazkyOd");
        Panel& times = right.row("Čas:");
        times.display("", value("lc_Vychazky1")).named("Vychazky1");
        times.display("", value("lc_Vychazky2")).named("Vychazky2");
    }
    box(right, "Stav případu:", "lc_StavPripadu").tip(stateCodes());
    if (!careNeed) {
        Panel& lists = body().row();
        lists.button(" PODÁNÍ PŘÍPADU", [this] { showFilings(); })
            .named("cmdPodani")
            .icon("674")
            .tip("Načte a zobrazí seznam podání případu podle IKR ČSSZ.");
        lists
            .button(" NEZPRACOVANÁ PODÁNÍ",
                    [this] {
                        if (c_nezprac)
                            dlg_nezpracpodani(value("lc_CisloRozhodnuti"), c_nezprac).run();
                    })
            .named("cmdNezprac")
            .icon("674")
            .tip("Zobrazí seznam nezpracovaných podání případu.");
        lists
            .button(" ŽÁDOSTI",
                    [this] {
                        if (c_zadosti)
                            dlg_zadostipripadu(value("lc_CisloRozhodnuti"), c_zadosti).run();
                    })
            .named("cmdZadosti")
            .icon("674")
            .tip("Zobrazí seznam žádostí k případu včetně stavu.");
    }
    cmdZrus.hide();
}

void dlg_detailpripadu::showFilings()
{
    hpn client;
    client.setUpFromSettings();
    client.oPodani.cCisloRozhodnuti = value("lc_CisloRozhodnuti").trimmed();
    client.oPodani.cIcpe = client.oDoctor.cKlientID;
    bool done = false;
    {
        const WaitWindow wait(serviceNotice(kFetching, client.ll_playground_server));
        done = client.Akce("VratPodaniPripadu");
    }
    if (!done) {
        client.chyba();
        return;
    }
    if (client.lc_resp_podani_alias.isEmpty())
        return;
    std::optional<Cursor> filings = client.take(client.lc_resp_podani_alias);
    dlg_podanipripadu(value("lc_CisloRozhodnuti"), filings ? &*filings : nullptr).run();
}

dlg_stavzol::dlg_stavzol() : dlgwiz("dlg_stavzol", "Stav podání žádosti dle IKR ČSSZ")
{
    setHelpContextId(514000);
    Panel& state = body().row("Stav zpracování:");
    state.display("", word_).named("txtStavSlovem").chars(16);
    auto* marker = new QLabel;
    marker->setObjectName("lblZnacka");
    marker->setFixedSize(18, 18);
    marker->setAutoFillBackground(true);
    state.add(marker);
    onRefresh(this, [this, marker] {
        const FilingState filing = filingState(lc_StavPodani);
        QPalette palette = marker->parentWidget()->palette();
        if (filing.marker == FilingState::Marker::Green)
            palette.setColor(QPalette::Window, Qt::green);
        else if (filing.marker == FilingState::Marker::Red)
            palette.setColor(QPalette::Window, Qt::red);
        marker->setPalette(palette);
        marker->setAccessibleName(filing.word);
    });
    body().display("Stav podání:", lc_StavPodani).named("txtStavPodani");
    body().display("Datum přijetí:", lc_DatumPrijeti).named("txtDatumPrijeti");
    body().display("Aktivní IČPE:", lc_AktivniIcpe).named("txtAktivniIcpe");
    body().display("Čas změny:", changed_).named("txtCasZmeny");
    body().memo("Poznámka:", lc_Poznamka).named("edtPoznamka").readOnly().lines(4);
    cmdZrus.hide();
}

void dlg_stavzol::aboutToShow()
{
    word_ = filingState(lc_StavPodani).word;
    const QDateTime moment = QDateTime::fromString(lc_CasZmeny.trimmed(), Qt::ISODate);
    changed_ = moment.isValid() ? moment.toString("dd.MM.yyyy HH:mm:ss") : lc_CasZmeny;
}

} // namespace zepir
