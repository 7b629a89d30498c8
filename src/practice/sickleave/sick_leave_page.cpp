#include "practice/sickleave/sick_leave_page.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "framework/sys/roles.h"
#include "framework/ui/grid/zibgrd.h"
#include "platform/core/clock.h"
#include "platform/core/postcode.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/widgets/notice.h"
#include "practice/core/print_guard.h"
#include "practice/core/record_days.h"
#include "practice/core/sent_documents.h"
#include "practice/core/settings.h"
#include "practice/core/text_formats.h"
#include "practice/sickleave/card_forms.h"
#include "practice/sickleave/case_details.h"
#include "practice/sickleave/case_pickers.h"
#include "practice/sickleave/hpn.h"
#include "practice/sickleave/register_filing.h"
#include "practice/sickleave/rules.h"
#include "practice/sickleave/sick_note_dialogs.h"
#include "tables/c_pripady.h"
#include "tables/hol.h"
#include "tables/zol.h"

namespace zepir {

namespace {

/// Where a sick-leave document saved from the print dialog goes: the practice's folder of sick-leave certificates, a
/// relative one inside the practice's folder.
QString certificateFolder()
{
    const QString folder = fconfig.cZibHpnAdr().trimmed();
    if (folder.isEmpty())
        return {};
    return withSlash(isAbsolutePath(folder) || oApp.sys_datapath1.isEmpty() ? resolvePath(folder)
                                                                            : joinPath(oApp.sys_datapath1, folder));
}

QString marksOf(const Record& row)
{
    QStringList marks;
    if (row.get<bool>("ehpn1"))
        marks << "RDPN1";
    if (row.get<bool>("eptdpn"))
        marks << "PTDPN";
    if (row.get<bool>("ehpn2"))
        marks << "RDPN3";
    return marks.join(' ');
}

} // namespace

SickLeavePage::SickLeavePage(frmKarta& card) : card_(card), cases_(card.open<HPN>()), careNeeds_(card.open<POP>())
{
    Panel& page = card.addLinePage("Neschopenky", cases_);
    page_ = &page;
    // Adding a line here is a new case; on the other pages it stays what they make of it.
    ActionOffer& add = card.actions[AgendaAction::pridejv];
    add.run = [this, others = add.run] {
        if (page_->isVisible())
            newCase();
        else if (others)
            others();
    };
    add.enabledIf = [this, others = add.enabledIf] {
        return page_->isVisible() ? mayWork() && !card_.luloz() : !others || others();
    };
    cases_.setOrder(HPN::datum, Direction::Descending);
    careNeeds_.setRelation(card.patients(), KARTA::id, POP::tags::id_hlava);
    careNeeds_.setOrder(POP::datum, Direction::Descending);

    Panel& sides = page.row();
    Panel& lists = sides.column();
    caseList_ = &card.addLineGrid(lists, cases_, "grdHpn");
    caseList_->computed("EČN / ČPN", [](const Record& row) { return decisionNumberOf(row); }).chars(18);
    caseList_->column("Vystaveno", HPN::vystavod);
    caseList_->column("Od", HPN::neschod);
    caseList_->column("Do", HPN::neschdo);
    caseList_->column("Dg.", HPN::dia);
    caseList_->computed("Podání", [](const Record& row) { return marksOf(row); }).chars(16);
    Panel& needs = lists.group("Rozhodnutí o potřebě ošetřování/péče");
    careNeedList_ = &addGrid(needs, careNeeds_, "grdPop");
    careNeedList_->computed("Číslo rozhodnutí", [](const Record& row) { return decisionNumberOf(row); }).chars(18);
    careNeedList_->computed("Typ",
                            [](const Record& row) { return QString(row.get<int>("typ") == 2 ? "RPDP" : "RPOP"); });
    careNeedList_->column("Vznik", POP::datumod);
    careNeedList_->column("Ukončení", POP::datumdo);
    careNeedList_->lines(3);

    Panel& detail = sides.column().narrow();
    detail.readOnlyIf([this] { return !card_.luloz() || cases_.eof(); });
    Panel& period = detail.row("Neschopen od");
    period.field("", {cases_, HPN::neschod});
    period.field("do", {cases_, HPN::neschdo});
    detail.field({cases_, HPN::dia});
    // The employer comes from the card; only a card without one leaves it to be written here.
    detail.field({cases_, HPN::zamest})
        .readOnlyIf([this] { return hasEmployer(card_.patients().record()); })
        .hint("Zaměstnavatel se přebírá z karty pacienta; není-li tam uveden, zapište jej zde.")
        .chars(28);
    detail.field({cases_, HPN::povolani}).chars(28);
    Panel& outings = detail.row("Vycházky od");
    outings.field("", {cases_, HPN::vychod});
    Panel& morning = detail.row("Vycházky dop.");
    morning.field("", {cases_, HPN::vychdop1});
    morning.field("-", {cases_, HPN::vychdop2});
    Panel& afternoon = detail.row("Vycházky odp.");
    afternoon.field("", {cases_, HPN::vychodp1});
    afternoon.field("-", {cases_, HPN::vychodp2});
    detail.field({cases_, HPN::diakon});
    detail.field({cases_, HPN::duvkon});
    Panel& flags = detail.row();
    flags.check({cases_, HPN::iduraz});
    flags.check({cases_, HPN::idpruraz});
    flags.check({cases_, HPN::idalko});

    // Asked at every refresh of the card, so nothing is read while the page is not in front.
    const auto idle = [this] { return page_->isVisible() && !card_.luloz() && !card_.patients().eof(); };
    const auto onCase = [this, idle] { return idle() && hasCase(); };
    struct Button {
        const char* caption;
        const char* name;
        Action run;
        Condition when;
        const char* tip;
    };
    const auto onCareNeed = [this, idle] { return idle() && !careNeeds_.eof(); };
    const Button buttons[] = {
        {"Nová neschopenka", "cmdNovaHpn", [this] { newCase(); }, idle, "Nové rozhodnutí o DPN"},
        {"Převzetí DPN", "cmdPrevzit", [this] { takeOver(); }, idle, "Převzetí případu DPN z IKR ČSSZ"},
        {"RDPN1", "cmdRdpn1", [this] { file("RDPN1"); }, onCase, "Odeslat vznik DPN do IKR ČSSZ"},
        {"PTDPN", "cmdPtdpn", [this] { file("PTDPN"); }, onCase, "Odeslat potvrzení trvání DPN"},
        {"RDPN3", "cmdRdpn3", [this] { file("RDPN3"); }, onCase, "Odeslat ukončení DPN do IKR ČSSZ"},
        {"Detail případu", "cmdDetail", [this] { showDetail(); }, onCase, "Detail případu dle IKR ČSSZ"},
        {"Tisk eNeschopenky", "cmdTiskHpn", [this] { printSickNote(); }, onCase, "Díly eNeschopenky k tisku"},
        {"Neschopenka", "cmdNeschop", [this] { printForm("neschop"); }, onCase, "Tisk neschopenky"},
        {"Potvrzení o trvání", "cmdLnap", [this] { printForm("lnap"); }, onCase,
         "Potvrzení o trvání DPN nebo karantény"},
        {"Neomezené vycházky", "cmdNeomez", [this] { printForm("neomez"); }, onCase, "Žádost o neomezené vycházky"},
        {"ePodání", "cmdPortal", [this] { portal(); }, onCase, "Předání hlášení na portál ČSSZ"},
        {"Hlášení (HOL)", "cmdHol", [this] { report(); }, onCase, "Hlášení ošetřujícího lékaře"},
        {"Žádost (ZOL)", "cmdZol", [this] { request(); }, onCase, "Žádost ošetřujícího lékaře"},
        {"Stav žádosti", "cmdStavZol", [this] { requestState(); }, onCase, "Stav podání žádosti"},
        {"RPOP/RPDP", "cmdPop", [this] { newCareNeed(); }, idle, "Rozhodnutí o potřebě ošetřování/péče"},
        {"Převzetí RPOP/RPDP", "cmdPrevzitNp", [this] { takeOverCareNeed(); }, idle,
         "Převzetí rozhodnutí o potřebě péče"},
        {"Stav RPOP/RPDP", "cmdPopStav", [this] { careNeedState(); }, onCareNeed,
         "Stav podání rozhodnutí o potřebě péče"},
        {"Detail NP", "cmdDetailNp", [this] { careNeedDetail(); }, onCareNeed, "Detail případu NP dle IKR ČSSZ"},
    };
    constexpr int kPerRow = 6;
    Panel* row = nullptr;
    Panel& actions = page.column();
    for (std::size_t at = 0; at < std::size(buttons); ++at) {
        if (at % kPerRow == 0)
            row = &actions.row();
        const Button& button = buttons[at];
        row->button(button.caption, [this, run = button.run] { card_.runAction(run); })
            .named(button.name)
            .enabledIf(button.when)
            .hint(button.tip);
    }
}

bool SickLeavePage::keyPressed(QKeyCombination key)
{
    if (key != QKeyCombination(Qt::Key_Insert) && key != (Qt::CTRL | Qt::Key_Insert))
        return false;
    if (!card_.luloz())
        card_.runAction([this] { newCase(); });
    return true;
}

void SickLeavePage::reload()
{
    careNeeds_.first();
}

bool SickLeavePage::mayWork(Access access) const
{
    return !card_.patients().eof() && muzu_tam(uprava.iZibOrdin, access);
}

bool SickLeavePage::hasCase() const
{
    return !cases_.eof();
}

void SickLeavePage::pridef()
{
    cases_.set(HPN::datum, workingDate());
    cases_.set(HPN::vystavod, workingDate());
}

std::vector<Record> SickLeavePage::patientsCases() const
{
    std::vector<Record> all;
    QSet<int> edited;
    for (const RecNo recno : cases_.pendingRows()) {
        const Record row = cases_.recordAt(recno).value();
        edited.insert(row.get<int>("id"));
        all.push_back(row);
    }
    const Database database = card_.patients().database();
    for (const auto& row : database.rows<HPN>().matching(HPN::id_hlava, card_.patients()[KARTA::id])) {
        if (!edited.contains(row[HPN::id]))
            all.push_back(row);
    }
    return all;
}

bool SickLeavePage::validace()
{
    const std::vector<Record> all = patientsCases();
    const Database database = card_.patients().database();
    for (const RecNo recno : cases_.pendingRows()) {
        auto row = cases_.recordAt(recno).value();
        // What the register holds is read as it is stored now, whatever another station filed meanwhile.
        const std::optional<Record> stored =
            recno > 0 ? database.rows<HPN>().matching(HPN::id, row.get<int>("id")).first() : std::nullopt;
        if (row.isDeleted()) {
            if (const auto kept = stored ? filedDeletionRefusal(*stored) : std::nullopt) {
                cases_.revertRow(recno);
                cases_.goTo(recno);
                card_.refresh();
                card_.warn(*kept);
                return false;
            }
            continue;
        }
        std::optional<QString> fault = stored ? filedChangeRefusal(*stored, row) : std::nullopt;
        if (!fault)
            fault = caseRefusal(row, all, workingDate(), patientBorn());
        if (fault) {
            cases_.goTo(recno);
            card_.refresh();
            card_.warn(*fault);
            return false;
        }
        // A start moved far back is asked for once, when it is typed.
        const QDate from = row.get<QDate>("neschod");
        const bool own = row.get<QString>("typ").trimmed().toInt() <= 2;
        if (const QString question = own ? backdatedQuestion(from, workingDate()) : QString();
            !question.isEmpty() && (!stored || stored->get<QDate>("neschod") != from)) {
            cases_.goTo(recno);
            card_.refresh();
            if (!msg::lanone(question, false, "Neschopenky"))
                return false;
        }
        cases_.update(row.set(HPN::rod_cis, card_.patients()[KARTA::rod_cis]));
    }
    return true;
}

void SickLeavePage::refreshLists()
{
    caseList_->reload();
    careNeedList_->reload();
    card_.refresh();
}

void SickLeavePage::store(const Record& row)
{
    const Database database = card_.patients().database();
    database.transact([&] { database.append(row); }).orThrow();
    refreshLists();
}

std::optional<QString> SickLeavePage::caseFault(const Record& row) const
{
    return caseRefusal(row, patientsCases(), workingDate(), patientBorn());
}

QDate SickLeavePage::patientBorn() const
{
    const Record& patient = card_.patients().record();
    return birthDayOf(card_.patients().database(), patient.get<int>("id"), patient.get<QString>("rod_cis"));
}

RecordOf<HPN> SickLeavePage::newCaseRow() const
{
    const Record& patient = card_.patients().record();
    RecordOf<HPN> row;
    row.set(HPN::id, nove_id("HPN"));
    row.set(HPN::id_hlava, patient.get<int>("id"));
    row.set(HPN::rod_cis, patient.get<QString>("rod_cis"));
    row.set(HPN::jmeno, patient.get<QString>("jmeno"));
    row.set(HPN::datum, workingDate());
    row.set(HPN::vystavod, workingDate());
    row.set(HPN::adr1, patient.get<QString>("adr1"));
    row.set(HPN::cis_pop, patient.get<QString>("cis_pop"));
    row.set(HPN::cis_ori, patient.get<QString>("cis_ori"));
    row.set(HPN::adr2, patient.get<QString>("adr2"));
    row.set(HPN::psc, patient.get<QString>("psc"));
    row.set(HPN::povolani, patient.get<QString>("povolani"));
    // What the card does not say is proposed from the patient's last case, where it was written.
    std::optional<Record> last;
    for (const Record& other : patientsCases()) {
        if (!other.isDeleted() && (!last || std::pair(other.get<QDate>("datum"), other.get<int>("id")) >
                                                std::pair(last->get<QDate>("datum"), last->get<int>("id"))))
            last = other;
    }
    if (last && isBlank(row[HPN::povolani]))
        row.set(HPN::povolani, last->get<QString>("povolani"));
    if (last && !hasEmployer(patient))
        row.set(HPN::zamest, last->get<QString>("zamest"));
    return row;
}

void SickLeavePage::newCase()
{
    if (!mayWork())
        return;
    dlg_hpn kind;
    if (!kind.run())
        return;
    // A new case starts today: refused before anything is asked or drawn when another covers the day.
    if (kind.lnTyp <= 2) {
        RecordOf<HPN> today;
        today.set(HPN::neschod, workingDate());
        if (const std::optional<QString> fault = caseFault(today)) {
            msg::vystraha(*fault, "Neschopenky");
            return;
        }
    }
    // Every case but a new electronic one, which starts today, begins on a day that the paper or the patient's
    // note tells, with its diagnosis: both are asked before anything is stored.
    dlg_hpnruc paper(card_.patients().database());
    paper.ldNarozen = patientBorn();
    paper.lAskBackdated = kind.lnTyp <= 2;
    if (kind.lnTyp >= 2) {
        paper.ldNeschopenOd = workingDate();
        if (kind.lnTyp >= 3)
            paper.setWindowTitle("Převzetí neschopenky");
        if (!paper.run())
            return;
    }
    const Record& patient = card_.patients().record();
    dlg_hpnzam job;
    job.lcZam1Naz = patient.get<QString>("zamest");
    job.lcZam1Druh = patient.get<QString>("zam1druh");
    job.lcZam1Id = patient.get<QString>("zam1id");
    job.lcZam2Naz = patient.get<QString>("zamest2");
    job.lcZam2Druh = patient.get<QString>("zam2druh");
    job.lcZam2Id = patient.get<QString>("zam2id");
    job.lcZam3Naz = patient.get<QString>("zamest3");
    job.lcZam3Druh = patient.get<QString>("zam3druh");
    job.lcZam3Id = patient.get<QString>("zam3id");
    // A patient without an employer has nothing to choose from.
    const bool employed = hasEmployer(patient);
    if (employed && !job.run())
        return;
    RecordOf<HPN> row = newCaseRow();
    if (employed) {
        const QString employment = job.lnTyp == 1 ? "" : QString::number(job.lnTyp);
        row.set(HPN::zamest, patient.get<QString>("zamest" + employment));
        row.set(HPN::zamid, patient.get<QString>(QString("zam%1id").arg(job.lnTyp)));
        row.set(HPN::zamvar, patient.get<QString>(QString("zam%1var").arg(job.lnTyp)));
    }
    row.set(HPN::typ, QString::number(kind.lnTyp));
    row.set(HPN::sprpoj, kind.lcSprPoj);
    if (kind.lnTyp == 1)
        row.set(HPN::neschod, workingDate());
    else
        row.set(HPN::neschod, paper.ldNeschopenOd).set(HPN::dia, paper.lcDiagnoza);
    if (const std::optional<QString> fault = caseFault(row)) {
        msg::vystraha(*fault, "Neschopenky");
        return;
    }
    // Only the numbers that belong to the kind.
    switch (kind.lnTyp) {
    case 1: {
        const QString icpe = uconfig.cZibIcpe().trimmed();
        const Result<QString> number = newSickNoteNumber(*oApp.oUniq, icpe, workingDate());
        if (!number) {
            msg::vystraha(number.error().text, "RDPN");
            return;
        }
        row.set(HPN::icpe, icpe).set(HPN::porcislo, *number);
        row.set(HPN::lekicz, uconfig.cZibIcz()).set(HPN::lekicpe, icpe).set(HPN::sszkod, uconfig.cZibSSZ());
        break;
    }
    case 2:
        row.set(HPN::icpe, kind.lcCPN).set(HPN::lekicz, uconfig.cZibIcz());
        break;
    case 3:
        row.set(HPN::lekicz, kind.lcICZ).set(HPN::icpe, kind.lcICPE).set(HPN::porcislo, kind.lcPorCis);
        row.set(HPN::sszkod, kind.lcSSZ);
        break;
    default:
        row.set(HPN::lekicz, kind.lcICZ).set(HPN::icpe, kind.lcCPN);
    }
    store(row);
    cases_.seek(HPN::tags::id, {row[HPN::id]});
}

void SickLeavePage::takeOver()
{
    if (!mayWork())
        return;
    dlg_prevzit how;
    if (!how.run())
        return;
    QString number = how.lcCisRozhodnuti.trimmed();
    if (how.lnPrevzit == 1) {
        dlg_vyberprip choice;
        if (!offerRegisterCases("VratPripadyPojistence", choice))
            return;
        if (choice.rows.empty()) {
            msg::info("IKR ČSSZ neeviduje u pacienta žádný neukončený případ jiného lékaře.", "Převzetí případu DPN");
            return;
        }
        if (!choice.run())
            return;
        number = choice.lcPripad.trimmed();
    }
    hpn lookup;
    lookup.setUpFromSettings();
    lookup.oPodani.cCisloRozhodnuti = number;
    if (!runRegister(lookup, "VratPripad"))
        return;
    std::optional<Cursor> found = lookup.take("c_pripady");
    if (!found || !found->first()) {
        msg::info("IKR ČSSZ případ s číslem rozhodnutí " + number + " neeviduje.", "Převzetí případu DPN");
        return;
    }
    const auto text = [&](AnyField field) { return found->get<QString>(field); };
    oApp.oPub.AddProperty("lcCisRozhodnuti", text(C_PRIPADY::cisrozhodnuti));
    oApp.oPub.AddProperty("lcNazevPzs", text(C_PRIPADY::nazevpzs));
    oApp.oPub.AddProperty("lcJmenoLekare", text(C_PRIPADY::jmenolekare));
    oApp.oPub.AddProperty("lcIcpe", text(C_PRIPADY::icpe));
    oApp.oPub.AddProperty("lcRodneCislo", text(C_PRIPADY::rod_cis));
    oApp.oPub.AddProperty("lcPrijmeni", text(C_PRIPADY::prijmeni));
    oApp.oPub.AddProperty("lcJmeno", text(C_PRIPADY::jmenopoj));
    oApp.oPub.AddProperty("ldDatVystaveni", found->get<DateTime>(C_PRIPADY::datvystaveni).date());
    oApp.oPub.AddProperty("ldDatPotvrzeni", found->get<QDate>(C_PRIPADY::datpotvrzeni));
    oApp.oPub.AddProperty("ldDatUkonceni", found->get<DateTime>(C_PRIPADY::datukonceni).date());
    oApp.oPub.AddProperty("lcStavPripadu", text(C_PRIPADY::stavpripadu));
    if (!dlg_infoprip().run())
        return;
    RecordOf<HPN> row = newCaseRow();
    const auto [icpe, porcislo] = splitDecisionNumber(number);
    row.set(HPN::typ, "3").set(HPN::icpe, icpe).set(HPN::porcislo, porcislo);
    row.set(HPN::neschod, found->get<QDate>(C_PRIPADY::datneschopenod));
    row.set(HPN::dia, text(C_PRIPADY::diagnoza));
    row.set(HPN::lekicz, uconfig.cZibIcz()).set(HPN::lekicpe, uconfig.cZibIcpe());
    // Refused before the register is told that this doctor takes the case over.
    if (const std::optional<QString> fault = caseFault(row)) {
        msg::vystraha(*fault, "Převzetí případu DPN");
        return;
    }
    hpn takeover;
    takeover.setUpFromSettings();
    takeover.oPodani.cCisloRozhodnuti = number;
    takeover.oPodani.cIcpe = takeover.oDoctor.cKlientID;
    if (!runRegister(takeover, "PrevezmiPripad", "Posílám data do IKR ČSSZ..."))
        return;
    store(row);
}

bool SickLeavePage::offerRegisterCases(const QString& action, CasePicker& choice) const
{
    const Record& patient = card_.patients().record();
    hpn client;
    client.setUpFromSettings();
    client.data["rod_cis"] = patient.get<QString>("rod_cis");
    if (!runRegister(client, action))
        return false;
    std::optional<Cursor> found = client.take("c_pripady");
    choice.lcRod_cis = patient.get<QString>("rod_cis");
    choice.lcJmeno = patient.get<QString>("jmeno");
    for (bool more = found && found->first(); more; more = found->next())
        choice.rows.push_back({found->get<QString>(C_PRIPADY::cisrozhodnuti),
                               dtoc(found->get<DateTime>(C_PRIPADY::datvystaveni).date()),
                               found->get<QString>(C_PRIPADY::nazevpzs), found->get<QString>(C_PRIPADY::stavpripadu)});
    return true;
}

QString SickLeavePage::decisionNumber() const
{
    return decisionNumberOf(cases_.record());
}

void SickLeavePage::file(const QString& filing)
{
    if (!mayWork(Access::Add) || !hasCase())
        return;
    const RecordOf<HPN> row(cases_.record());
    if (!isElectronic(row[HPN::typ])) {
        msg::vystraha("Ruční neschopenka se do IKR ČSSZ nepodává.", filing);
        return;
    }
    const std::pair<const char*, Field<HPN, bool>> marks[] = {
        {"RDPN1", HPN::ehpn1}, {"RDPN3", HPN::ehpn2}, {"PTDPN", HPN::eptdpn}};
    const auto mark = std::ranges::find(marks, filing, [](const auto& pair) { return QString(pair.first); });
    if (row[mark->second] && filing != "PTDPN") {
        msg::info("Toto podání již bylo do IKR ČSSZ přijato.", filing);
        return;
    }
    if (filing == "RDPN3" && row[HPN::neschdo].isNull()) {
        msg::vystraha("Vyplňte datum, do kdy je pacient neschopen.", filing);
        return;
    }
    hpn client;
    client.setUpFromSettings();
    const Status filed = [&] {
        const WaitWindow wait(serviceNotice("Posílám data do IKR ČSSZ...", client.ll_playground_server));
        return fileSickNote(card_.patients().database(), client, row, filing);
    }();
    if (!filed && filed.error().text.isEmpty()) {
        client.chyba();
        return;
    }
    filed.orThrow();
    refreshLists();
    msg::info("Podání " + filing + " bylo přijato do IKR ČSSZ.", filing);
}

void SickLeavePage::printSickNote()
{
    if (!hasCase() || !mayPrint(PrintArea::Ordin))
        return;
    // The parts belong to the electronic sick note: a paper one would print with its paper number as an EČN.
    if (!isElectronic(cases_[HPN::typ])) {
        msg::vystraha("Ruční neschopenka nemá díly eNeschopenky. Vytiskněte ji tlačítkem Neschopenka.", "eNeschopenka");
        return;
    }
    dlg_hpntisk parts;
    if (!parts.run())
        return;
    fillPublicValues(cases_.record());
    const bool chosen[] = {parts.llDil2a, parts.llDil2b, parts.llDil3, parts.llDil4, parts.llDil5};
    const char* names[] = {"llDil2a", "llDil2b", "llDil3", "llDil4", "llDil5"};
    for (int part = 0; part < 5; ++part)
        oApp.oPub.AddProperty(names[part], chosen[part]);
    printReport({.report = "eneschop", .title = "eNeschopenka", .exportFolder = certificateFolder()});
}

void SickLeavePage::fillPublicValues(const Record& sickNote) const
{
    fillPatientValues(card_);
    const auto text = [&](const char* field) { return sickNote.get<QString>(field); };
    oApp.oPub.AddProperty("lcCisNeschopenky", decisionNumberOf(sickNote));
    oApp.oPub.AddProperty("lcZamestnavatel", text("zamest"));
    oApp.oPub.AddProperty("lcPovolani", text("povolani"));
    oApp.oPub.AddProperty("ldNeschopenOd", sickNote.get<QDate>("neschod"));
    oApp.oPub.AddProperty("ldNeschOd", sickNote.get<QDate>("neschod"));
    oApp.oPub.AddProperty("ldNeschopenDo", sickNote.get<QDate>("neschdo"));
    oApp.oPub.AddProperty("lcDiagnoza", text("dia"));
    oApp.oPub.AddProperty("ldVychazkyOd", sickNote.get<QDate>("vychod"));
    oApp.oPub.AddProperty("lcVychazky",
                          outingHours(text("vychdop1"), text("vychdop2"), text("vychodp1"), text("vychodp2")));
    const QString street = streetLine(text("adr1"), text("cis_pop"), text("cis_ori")).trimmed();
    const QString town = QString(postcodeWritten(text("psc")).trimmed() + ' ' + text("adr2").trimmed()).trimmed();
    oApp.oPub.AddProperty("lcBydliste", street.isEmpty() || town.isEmpty() ? street + town : street + ", " + town);
    oApp.oPub.AddProperty("lcDodatek", text("dodatek"));
    oApp.oPub.AddProperty("lnPojEU", 1);
    oApp.oPub.AddProperty("ldDatOsetreni", workingDate());
    oApp.oPub.AddProperty("ldDatPravdep", QDate());
    oApp.oPub.AddProperty("lnTypForm", 1);
    oApp.oPub.AddProperty("ldObdobiOd", workingDate());
    oApp.oPub.AddProperty("ldObdobiDo", QDate());
    oApp.oPub.AddProperty("lcDuvod", QString());
    oApp.oPub.AddProperty("llTiskBlank", true);
}

void SickLeavePage::printForm(const QString& form)
{
    if (!hasCase() || !mayPrint(PrintArea::Ordin))
        return;
    fillPublicValues(cases_.record());
    bool confirmed = false;
    if (form == "neschop")
        confirmed = dlg_neschop().run();
    else if (form == "lnap")
        confirmed = dlg_lnap().run();
    else
        confirmed = dlg_neomez().run();
    if (!confirmed)
        return;
    if (form == "neschop")
        keepDiagnosis(as<QString>(oApp.oPub.find("lcDiagnoza").value_or(QString())));
    printReport({.report = form, .exportFolder = certificateFolder()});
}

void SickLeavePage::keepDiagnosis(const QString& typed)
{
    // What the doctor corrects on the paper form belongs to the case as well.
    if (typed.trimmed() == cases_[HPN::dia].trimmed())
        return;
    if (card_.luloz()) {
        cases_.set(HPN::dia, typed.trimmed());
        return;
    }
    // Who may only print changes the form, not the case.
    if (!mayWork()) {
        msg::vystraha(QString(kNoRightToFile) + "\rDiagnóza případu zůstala beze změny.", "Neschopenka");
        return;
    }
    const Database database = card_.patients().database();
    auto stored = database.find(HPN::id, cases_[HPN::id]);
    if (!stored)
        return;
    const Record before = *stored;
    stored->set(HPN::dia, typed.trimmed());
    // The register keeps the diagnosis of an accepted filing, and so does the card.
    std::optional<QString> fault = filedChangeRefusal(before, *stored);
    if (!fault)
        fault = caseFault(*stored);
    if (fault) {
        msg::vystraha(*fault + "\rDiagnóza případu zůstala beze změny.", "Neschopenka");
        return;
    }
    database.transact([&] { database.update(*stored); }).orThrow();
    refreshLists();
}

void SickLeavePage::showDetail()
{
    if (!hasCase())
        return;
    // The register knows only what was filed with it.
    if (!isElectronic(cases_[HPN::typ])) {
        msg::vystraha("Ruční neschopenka se do IKR ČSSZ nepodává.", "Detail případu");
        return;
    }
    hpn client;
    client.setUpFromSettings();
    client.oPodani.cCisloRozhodnuti = decisionNumber();
    client.oPodani.cIcpe = client.oDoctor.cKlientID;
    if (!runRegister(client, "VratDetailPripadu"))
        return;
    std::optional<Cursor> unprocessed = client.take("c_nezprac");
    std::optional<Cursor> requests = client.take("c_zadosti");
    dlg_detailpripadu detail;
    for (const auto& [name, value] : client.replyValues())
        detail.values["lc_" + name] = value;
    detail.values["lc_CisloRozhodnuti"] =
        detail.values["lc_CisloRozhodnuti"].isEmpty() ? decisionNumber() : detail.values["lc_CisloRozhodnuti"];
    detail.c_nezprac = unprocessed ? &*unprocessed : nullptr;
    detail.c_zadosti = requests ? &*requests : nullptr;
    detail.run();
}

std::optional<int> SickLeavePage::chooseOpenCase(const QString& why)
{
    std::vector<RecordOf<HPN>> open;
    for (const auto& row : card_.patients().database().rows<HPN>().matching(HPN::id_hlava, card_.patients()[KARTA::id]))
        if (isOpen(row))
            open.emplace_back(row);
    if (open.empty()) {
        msg::info("Pacient nemá žádnou otevřenou neschopenku.", why);
        return std::nullopt;
    }
    if (open.size() == 1)
        return open.front()[HPN::id];
    dlg_vyberhpn choice;
    choice.lcRod_cis = card_.patients()[KARTA::rod_cis];
    choice.lcJmeno = card_.patients()[KARTA::jmeno];
    for (const auto& row : open)
        choice.rows.push_back({decisionNumberOf(row), dtoc(row[HPN::neschod]), row[HPN::dia], row[HPN::zamest]});
    if (!choice.run())
        return std::nullopt;
    return open[std::size_t(choice.lnIndex - 1)][HPN::id];
}

Record SickLeavePage::filingOf(const TableDef& table, int caseId) const
{
    const auto sickNote = card_.patients().database().find(HPN::id, caseId).value();
    Record row(table);
    row.set("id", nove_id(table.name)).set("id_hlava", sickNote[HPN::id_hlava]).set("id_hpn", caseId);
    row.set("rod_cis", sickNote[HPN::rod_cis]).set("jmeno", sickNote[HPN::jmeno]).set("datum", workingDate());
    row.set("icpe", sickNote[HPN::icpe]).set("porcislo", sickNote[HPN::porcislo]);
    row.set("lekicz", uconfig.cZibIcz()).set("lekicpe", uconfig.cZibIcpe());
    return row;
}

bool SickLeavePage::file(Record& row, const QString& kind, const std::map<QString, QString>& more)
{
    const auto sickNote = card_.patients().database().find(HPN::id, row.get<int>("id_hpn")).value();
    hpn client;
    client.setUpFromSettings();
    client.oPodani.cCisloRozhodnuti = decisionNumberOf(sickNote);
    client.oPodani.cIcpe = sickNote[HPN::icpe].trimmed();
    client.data = requestDataOf(row);
    client.data.insert(more.begin(), more.end());
    // Marked and stored only once the register has accepted it.
    if (!runRegister(client, "Podej" + kind, "Posílám data do IKR ČSSZ..."))
        return false;
    const QString suffix = kind.toLower();
    row.set("e" + suffix, true)
        .set("dat_" + suffix, acceptedAt(client))
        .set("id_" + suffix, client.replyValue("idPodani"));
    noteSentDocument(card_.patients().database(), row,
                     {.mark = "e" + suffix,
                      .patient = patientOf(row.get<QString>("jmeno"), row.get<QString>("rod_cis")),
                      .document = kind.toUpper() + " k neschopence " + decisionNumberOf(sickNote)});
    store(row);
    return true;
}

void SickLeavePage::report()
{
    if (!mayWork())
        return;
    const std::optional<int> caseId = chooseOpenCase("Hlášení ošetřujícího lékaře");
    if (!caseId)
        return;
    dlg_hol kind;
    if (!kind.run())
        return;
    Record row = filingOf(HOL::definition(), *caseId);
    const auto sickNote = card_.patients().database().find(HPN::id, *caseId).value();
    row.set("osetrov", kind.lnTypHol != 1).set("dia", sickNote[HPN::dia]);
    if (file(row, "Hol", {{"druh", QString::number(kind.lnTypHol)}}))
        msg::info("Hlášení ošetřujícího lékaře bylo přijato do IKR ČSSZ.", "HOL");
}

void SickLeavePage::request()
{
    if (!mayWork())
        return;
    const std::optional<int> caseId = chooseOpenCase("Žádost ošetřujícího lékaře");
    if (!caseId)
        return;
    dlg_zol kind;
    if (!kind.run())
        return;
    Record row = filingOf(ZOL::definition(), *caseId);
    row.set("typzol", kind.lnTypZol).set("vystav", workingDate());
    if (file(row, "Zol"))
        msg::info("Žádost ošetřujícího lékaře byla přijata do IKR ČSSZ.", "ZOL");
}

void SickLeavePage::requestState()
{
    if (!hasCase())
        return;
    std::optional<RecordOf<ZOL>> latest;
    for (const auto& row : card_.patients().database().rows<ZOL>().matching(ZOL::id_hpn, cases_[HPN::id]))
        if (row[ZOL::ezol] && (!latest || (*latest)[ZOL::dat_zol] < row[ZOL::dat_zol]))
            latest = row;
    if (!latest) {
        msg::info("K neschopence nebyla podána žádná žádost.", "Stav podání žádosti");
        return;
    }
    showFilingState((*latest)[ZOL::id_zol].trimmed());
}

void SickLeavePage::newCareNeed()
{
    if (!mayWork())
        return;
    dlg_pop kind;
    if (!kind.run())
        return;
    const Record& patient = card_.patients().record();
    RecordOf<POP> row;
    row.set(POP::id, nove_id("POP")).set(POP::id_hlava, patient.get<int>("id"));
    row.set(POP::rod_cis, patient.get<QString>("rod_cis")).set(POP::jmeno, patient.get<QString>("jmeno"));
    row.set(POP::datum, workingDate()).set(POP::vystavod, workingDate()).set(POP::datumod, workingDate());
    row.set(POP::typ, kind.lnTypPop).set(POP::lekicz, uconfig.cZibIcz()).set(POP::lekicpe, uconfig.cZibIcpe());
    hpn client;
    client.setUpFromSettings();
    client.oPodani.cIcpe = client.oDoctor.cKlientID;
    client.data = requestDataOf(row);
    if (!runRegister(client, kind.lnTypPop == 2 ? "PodejRpdp1" : "PodejRpop1", "Posílám data do IKR ČSSZ..."))
        return;
    const auto [icpe, porcislo] = splitDecisionNumber(client.replyValue("cisloRozhodnuti"));
    row.set(POP::icpe, icpe).set(POP::porcislo, porcislo);
    row.set(POP::epop1, true).set(POP::dat_rpop1, acceptedAt(client)).set(POP::id_rpop1, client.replyValue("idPodani"));
    noteSentDocument(
        card_.patients().database(), row,
        {.mark = "epop1",
         .patient = patientOf(row[POP::jmeno], row[POP::rod_cis]),
         .document = "rozhodnutí o potřebě ošetřování " + icpe + porcislo + " ze dne " + dtoc(row[POP::datum])});
    store(row);
    msg::info("Rozhodnutí bylo přijato do IKR ČSSZ.", "RPOP/RPDP");
}

void SickLeavePage::takeOverCareNeed()
{
    if (!mayWork())
        return;
    dlg_prevzitnp how;
    if (!how.run())
        return;
    const Record& patient = card_.patients().record();
    QString number = how.lcCisRozhodnuti.trimmed();
    if (how.lnPrevzit == 1) {
        dlg_vyberpripnp choice;
        if (!offerRegisterCases("VratRozhodnutiNp", choice))
            return;
        if (choice.rows.empty()) {
            msg::info("IKR ČSSZ neeviduje u pacienta žádné neukončené rozhodnutí.", "Převzetí RPOP/RPDP");
            return;
        }
        if (!choice.run())
            return;
        number = choice.lcPripad.trimmed();
    }
    oApp.oPub.AddProperty("lcCisRozhodnuti", number);
    oApp.oPub.AddProperty("lcRodneCislo", patient.get<QString>("rod_cis"));
    oApp.oPub.AddProperty("lcPrijmeni", patient.get<QString>("prij"));
    oApp.oPub.AddProperty("lcJmeno", patient.get<QString>("jm"));
    if (!dlg_infopripnp().run())
        return;
    hpn takeover;
    takeover.setUpFromSettings();
    takeover.oPodani.cCisloRozhodnuti = number;
    takeover.oPodani.cIcpe = takeover.oDoctor.cKlientID;
    if (!runRegister(takeover, "PrevezmiRozhodnutiNp", "Posílám data do IKR ČSSZ..."))
        return;
    RecordOf<POP> row;
    const auto [icpe, porcislo] = splitDecisionNumber(number);
    row.set(POP::id, nove_id("POP")).set(POP::id_hlava, patient.get<int>("id"));
    row.set(POP::rod_cis, patient.get<QString>("rod_cis")).set(POP::jmeno, patient.get<QString>("jmeno"));
    row.set(POP::datum, workingDate()).set(POP::icpe, icpe).set(POP::porcislo, porcislo);
    row.set(POP::typ, number.endsWith('L') ? 2 : 1);
    row.set(POP::lekicz, uconfig.cZibIcz()).set(POP::lekicpe, uconfig.cZibIcpe());
    store(row);
}

void SickLeavePage::careNeedState()
{
    if (careNeeds_.eof())
        return;
    dlg_popstav which;
    which.lcId_rpop1 = careNeeds_[POP::id_rpop1].trimmed();
    which.lcId_ptnp = careNeeds_[POP::id_ptnp].trimmed();
    which.lcId_rpop2 = careNeeds_[POP::id_rpop2].trimmed();
    if (!which.run())
        return;
    const QString ids[] = {which.lcId_rpop1, which.lcId_ptnp, which.lcId_rpop2};
    const QString id = ids[std::clamp(which.lnTypPop, 1, 3) - 1];
    if (id.isEmpty()) {
        msg::info("Toto podání nebylo do IKR ČSSZ odesláno.", "Detail podání RPOP/RPDP");
        return;
    }
    showFilingState(id);
}

void SickLeavePage::careNeedDetail()
{
    if (careNeeds_.eof())
        return;
    hpn client;
    client.setUpFromSettings();
    client.oPodani.cCisloRozhodnuti = decisionNumberOf(careNeeds_.record());
    client.oPodani.cIcpe = client.oDoctor.cKlientID;
    if (!runRegister(client, "VratDetailRozhodnutiNp"))
        return;
    dlg_detailpripadunp detail;
    for (const auto& [name, value] : client.replyValues())
        detail.values["lc_" + name] = value;
    detail.run();
}

void SickLeavePage::portal()
{
    // The administration's electronic forms of the reports are not known, so no file is made to hand over yet: the
    // dialog still leads to the portals, where the forms are filled in.
    portal_cssz().run();
}

} // namespace zepir
