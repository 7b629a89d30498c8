#include "practice/vaccination/menu_actions.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/print_request.h"
#include "framework/context/product.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/data/dlgoddo.h"
#include "platform/expr/expr.h"
#include "practice/core/print_guard.h"
#include "practice/vaccination/registry_client.h"
#include "practice/vaccination/rules.h"
#include "tables/c_vakcden.h"
#include "tables/karta.h"
#include "tables/poukazy.h"
#include "tables/vakcin.h"

#include <QProgressDialog>

namespace zepir {
namespace {

constexpr int kRegistryHelp = 501160;
constexpr int kVouchersHelp = 505500;

inline constexpr Public<QDate> ldDatOd{"ldDatOd"};
inline constexpr Public<QDate> ldDatDo{"ldDatDo"};

struct Fetch {
    const char* action;
    QStringList arguments;
    const char* cursor;
    const char* report;
    const char* title;
    const char* empty = nullptr; ///< without it an empty list is printed
    const char* emptyTitle = nullptr;
};

/// The help of the operation, and whether the user may print its patients.
bool mayRun(int helpId)
{
    oApp.oMojeAplikace->nHelpId = helpId;
    return mayPrint(PrintArea::Ordin);
}

/// Fetches one list from the registry and prints it; false when the registry failed.
bool fetchAndPrint(const Fetch& fetch, const std::function<void(Cursor&)>& finish = {})
{
    ApiUzis client;
    if (!callRegistry(client, fetch.action, fetch.arguments))
        return false;
    Result<Cursor> rows = client.cursor(fetch.cursor);
    if (!rows) {
        showRegistryError(rows.error().text);
        return false;
    }
    rows->first();
    if (fetch.empty && rows->eof()) {
        msg::info(fetch.empty, fetch.emptyTitle);
        return true;
    }
    if (finish)
        finish(*rows);
    printReport({fetch.report, fetch.title, &*rows});
    return true;
}

void ocko(bool withRemoved)
{
    if (!mayRun(kRegistryHelp))
        return;
    fetchAndPrint({"NacistPacientyNaOckovacimSeznamu",
                   {withRemoved ? "true" : "false"},
                   "curUZIS_ockovaciseznam",
                   "Ocko",
                   "Očkovací seznam",
                   "Na aktuálním očkovacím seznamu nejsou žádní pacienti.",
                   "Očkovací seznam"});
}

void nrzp()
{
    if (mayRun(kRegistryHelp))
        fetchAndPrint({"NactiPracovniky", {}, "curUZIS_nrzpPracovnik", "Nrzp", "Seznam pracovníků v registru NRZP"});
}

void mojepaci()
{
    if (mayRun(kRegistryHelp))
        fetchAndPrint({"NacistMojePacientyOckovaniCovid19",
                       {},
                       "curUZIS_pacientOckovaniCovid19",
                       "MojePaci",
                       "Seznam pacientů podle očkování COVID-19"});
}

void mojeocko()
{
    if (!mayRun(kRegistryHelp))
        return;
    dlgoddo period;
    period.lcTitulek = "Načíst moje očkování";
    period.lcText = "Zadejte období:";
    period.ldOd = workingDate().addDays(-365);
    period.ldDo = workingDate();
    if (!period.run())
        return;
    fetchAndPrint({"NacistMojeOckovani",
                   {period.ldOd.toString(Qt::ISODate), period.ldDo.toString(Qt::ISODate)},
                   "curUZIS_mojeOckovani",
                   "MojeOcko",
                   "Seznam vakcinací lékaře",
                   "Na seznamu nejsou žádná očkování.",
                   "Vakcinace"},
                  nameMyVaccinations);
}

bool longRunAccepted(const QString& title)
{
    return msg::lanone("Tato operace vyžaduje několikanásobné volání API knihoven eReg ÚZIS. Při velkém počtu "
                       "pacientů může trvat několik desítek minut.\r\rPřejete si pokračovat?",
                       false, title);
}

void vakcvyhl()
{
    if (mayRun(kRegistryHelp) && longRunAccepted("Vyhledání pacientů v systému ISIN"))
        oApp.oSession->spustform("VakcVyhl");
}

void vakcvakc()
{
    if (mayRun(kRegistryHelp) && longRunAccepted("Načtení vakcinací ze systému ISIN"))
        oApp.oSession->spustform("VakcVakc");
}

void vakcden()
{
    if (!mayRun(kRegistryHelp))
        return;
    dlgoddo period;
    period.lcTitulek = "Denní plán vakcinací";
    period.lcText = "Vytvořit přehled naplánovaných vakcinací:";
    period.ldOd = period.ldDo = workingDate();
    if (!period.run())
        return;
    oApp.oPub.set(ldDatOd, period.ldOd);
    oApp.oPub.set(ldDatDo, period.ldDo);
    oApp.oSession->spustform("VakcDen");
}

void pouvypis()
{
    if (mayRun(kVouchersHelp))
        oApp.oSession->spustform("PouVypis");
}

/// Goes through the cards, one registry call for each, under a progress window whose Storno stops after the card
/// at hand. What each call stored stays.
struct RegistryRun {
    int done = 0;
    int stored = 0;
    int failed = 0;
    bool stopped = false;
    QString lastError;
};

RegistryRun overCards(const QString& title, const std::vector<Record>& cards,
                      const std::function<bool(const Record&, RegistryRun&)>& call)
{
    RegistryRun run;
    QProgressDialog progress(title, "Storno", 0, int(cards.size()));
    progress.setObjectName("frmPrubeh");
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    for (const Record& card : cards) {
        progress.setValue(run.done);
        if (progress.wasCanceled()) {
            run.stopped = true;
            break;
        }
        if (!call(card, run))
            ++run.failed;
        ++run.done;
    }
    progress.setValue(int(cards.size()));
    return run;
}

QString summaryOf(const RegistryRun& run, const QString& what)
{
    QString text = QString("Zpracováno pacientů: %1\r%2: %3").arg(run.done).arg(what).arg(run.stored);
    if (run.failed > 0)
        text += QString("\rNezdařilo se: %1\r%2").arg(run.failed).arg(run.lastError);
    if (run.stopped)
        text += "\rOperace byla přerušena.";
    return text;
}

/// Stores the registry's id of each patient who has a birth number and no id yet.
void findPatientsInRegistry()
{
    const Database practice = practiceDatabase();
    std::vector<Record> cards;
    for (const auto& card : practice.rows<KARTA>().where(Expr::field("isinid") == QString())) {
        if (!card[KARTA::rod_cis].remove('-').remove('/').trimmed().isEmpty())
            cards.push_back(card);
    }
    const QString title = "Vyhledání pacientů v systému ISIN";
    const RegistryRun run = overCards(title, cards, [&](const Record& card, RegistryRun& counts) {
        ApiUzis client;
        prepareRegistry(client);
        if (!client.Api("NajdiPacienta", {card.get<QString>("rod_cis")})) {
            counts.lastError = client.ErrText;
            return false;
        }
        const QString id = client.value("id").trimmed();
        if (id.isEmpty())
            return true;
        std::optional<Record> stored = practice.rows<KARTA>().where(Expr::field("id") == card.get<int>("id")).first();
        if (!stored)
            return true;
        stored->set("isinid", id.left(13));
        if (const Status written = practice.transact([&] { practice.update(*stored); }); !written) {
            counts.lastError = written.error().text;
            return false;
        }
        ++counts.stored;
        return true;
    });
    msg::info(summaryOf(run, "Nalezeno v systému ISIN"), title);
}

/// Copies the registry's COVID-19 vaccinations of every patient who has a registry id.
void copyVaccinationsFromRegistry()
{
    // The menu's guard is the print's; asked once before the run, which would otherwise fail on every card.
    if (!demandVaccinationRight())
        return;
    const Database practice = practiceDatabase();
    std::vector<Record> cards;
    for (const auto& card : practice.rows<KARTA>().where(Expr::field("isinid") != QString()))
        cards.push_back(card);
    const QString title = "Načtení vakcinací ze systému ISIN";
    int doses = 0;
    RegistryRun run = overCards(title, cards, [&](const Record& card, RegistryRun& counts) {
        ApiUzis client;
        prepareRegistry(client);
        if (!client.Api("NacistVakcinacePacienta", {card.get<QString>("isinid").trimmed()})) {
            counts.lastError = client.ErrText;
            return false;
        }
        Result<Cursor> cases = client.cursor("curUZIS_Vakcinace");
        Result<Cursor> given = client.cursor("curUZIS_Davky");
        if (!cases || !given) {
            counts.lastError = (!cases ? cases.error() : given.error()).text;
            return false;
        }
        const Result<CopyCounts> copied = copyRegistryVaccinations(practice, card, *cases, *given);
        if (!copied) {
            counts.lastError = copied.error().text;
            return false;
        }
        counts.stored += copied->cases;
        doses += copied->doses;
        return true;
    });
    msg::info(summaryOf(run, "Nových vakcinací") + QString("\rNových dávek: %1").arg(doses), title);
}

/// The doses planned in the period and not given yet, by the planned time.
void printDailyPlan()
{
    const QDate from = oApp.oPub.get(ldDatOd);
    const QDate to = oApp.oPub.get(ldDatDo);
    auto plan = CursorOf<C_VAKCDEN>::temporary();
    for (const auto& vaccination : practiceDatabase().rows<VAKCIN>()) {
        for (int dose = 1; dose <= 7; ++dose) {
            const QString n = QString::number(dose);
            const DateTime planned = vaccination.get<DateTime>("datplan" + n);
            if (planned.isNull() || planned.date() < from || planned.date() > to ||
                vaccination.get<QDate>("datdav" + n).isValid())
                continue;
            Record line = plan.blank();
            line.set("datplan", planned).set("rod_cis", vaccination[VAKCIN::rod_cis]);
            line.set("jmeno", vaccination[VAKCIN::jmeno]).set("davka", dose);
            line.set("latka", vaccination.get<QString>("latka" + n))
                .set("nazev", vaccination.get<QString>("nazev" + n));
            line.set("idvakc", vaccination[VAKCIN::idvakc]);
            plan.append(line);
        }
    }
    plan.setOrder(C_VAKCDEN::tags::datplan);
    plan.first();
    printReport({"VakcDen", "Denní plán vakcinací", &plan, std::nullopt, {{"ldDatOd", from}, {"ldDatDo", to}}});
}

/// Asks for a period and prints the vouchers written in it.
void printVouchers()
{
    dlgoddo period;
    period.lcTitulek = "Výpis poukazů";
    if (!period.run())
        return;
    auto vouchers = CursorOf<POUKAZY>::temporary();
    vouchers.appendAll(practiceDatabase().rows<POUKAZY>().between(POUKAZY::datum, period.ldOd, period.ldDo));
    vouchers.first();
    printReport({"PouVypis", "Výpis poukazů", &vouchers, std::nullopt, {{"ldOd", period.ldOd}, {"ldDo", period.ldDo}}});
}

/// A form that only runs and opens no window.
void addRun(const QString& name, void (*work)())
{
    forms().add(name, [work](const std::any&) -> std::unique_ptr<QWidget> {
        work();
        return nullptr;
    });
}

} // namespace

void registerVaccinationActions()
{
    menuActions().add("ocko", [] { ocko(false); });
    menuActions().add("ockovse", [] { ocko(true); });
    menuActions().add("nrzp", nrzp);
    menuActions().add("mojeocko", mojeocko);
    menuActions().add("mojepaci", mojepaci);
    menuActions().add("vakcvyhl", vakcvyhl);
    menuActions().add("vakcocko", [] {
        if (mayRun(kRegistryHelp))
            oApp.oSession->spustform("VakcOcko");
    });
    menuActions().add("vakcvakc", vakcvakc);
    menuActions().add("vakcden", vakcden);
    menuActions().add("pouvypis", pouvypis);
    addRun("VakcVyhl", findPatientsInRegistry);
    // The practice's vaccinations kept for the registry, by the day of their indication, with their doses.
    forms().add("VakcOcko", [](const std::any&) {
        return std::make_unique<PeriodPrint>(
            "VakcOcko", kRegistryHelp, "Přehled vakcinací", "Vakcinace indikované v období:", [](QDate from, QDate to) {
                return PrintRequest{
                    .report = "VakcOcko", .title = "Přehled vakcinací", .condition = between(VAKCIN::datum, from, to)};
            });
    });
    addRun("VakcVakc", copyVaccinationsFromRegistry);
    addRun("VakcDen", printDailyPlan);
    addRun("PouVypis", printVouchers);
}

} // namespace zepir
