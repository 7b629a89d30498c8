#include "framework/context/aplikace.h"
#include "framework/context/config.h"
#include "framework/context/msg.h"
#include "framework/ui/dialogs/ravarodi.h"
#include "platform/core/text.h"
#include "practice/accounts/repricing.h"
#include "practice/billing/checks.h"
#include "practice/billing/claims.h"
#include "practice/billing/filed_batches.h"
#include "practice/billing/monthly_batch.h"
#include "practice/billing/run.h"
#include "practice/billing/windows/batch_dialogs.h"
#include "practice/billing/windows/printing.h"
#include "practice/billing/windows/recapitulations.h"
#include "practice/billing/windows/runs.h"
#include "practice/billing/windows/step_window.h"
#include "practice/core/settings.h"

#include <QDir>

namespace zepir {
namespace {

const char* const kTitle = "Vytvoření dávky";

constexpr Step Davka_1{"Davka_1", "Vytvoření pracovních souborů...",
                       "Vytvoření dávky - vytvoření pracovních souborů účtů"};
constexpr Step Davka_2{"Davka_2", "Kontrola účtů...", "Vytvoření dávky - úprava pracovních souborů účtů"};
constexpr Step Kap_dg{.name = "Kap_dg",
                      .title = "Rekapitulace registrovaných pojištěnců...",
                      .logEntry = "Rekapitulace registrovaných pojištěnců",
                      .passDone = "Počítání bylo ukončeno."};
constexpr Step Davka_3{.name = "Davka_3",
                       .title = "Vytvoření souboru dávek...",
                       .logEntry = "Vytvoření dávky - zápis smíšené dávky",
                       .stepDone = "Smíšená dávka byla vytvořena.",
                       .passDone = "Vytváření souboru dávek bylo ukončeno."};
constexpr Step Davka_9{"Davka_9", "Uzavření účtů...", "Vytvoření dávky - uzavření účtů", 1};
// The most entries that the run's log writes when it stores the run.
constexpr int kLoggedSteps = 5;

/// "3 chyby"; the batch's own stop writes the number straight against the word, the check of open accounts with a
/// blank.
QString countedErrors(int count, const QString& gap = " ")
{
    return QString("%1%2chyb%3").arg(count).arg(gap).arg(count == 1 ? "u" : count <= 4 ? "y" : "");
}

/// Unlike a cast, it survives a setting that is out of range.
template <typename Option>
Option optionOf(Decimal setting, Option last)
{
    return setting >= 1 && setting <= int(last) ? Option(setting.toInt()) : last;
}

Extent rememberedDoctors()
{
    return uconfig.nZibDavTypLek() == 2 ? Extent::Chosen : Extent::All;
}

Result<WorkingSet> selectAccounts(const BatchOptions& options, WorkingSet::Purpose purpose, const QString& noAccount,
                                  StepLog* log = nullptr)
{
    std::optional<WorkingSet> selected;
    ZEPIR_TRY(runStep(
        Davka_1,
        [&](Feedback& feedback) -> Status {
            auto set = WorkingSet::select(practiceDatabase(), options.scope, options.accounts.days, purpose, feedback);
            ZEPIR_TRY(set);
            if (set->accounts.empty())
                return Error{0, noAccount};
            selected = std::move(*set);
            return {};
        },
        log));
    return std::move(*selected);
}

struct CheckResult {
    AccountTotals totals;
    int nPocChyb = 0;
};

/// Offers the protocol for printing when there are errors.
CheckResult checkAccounts(BilledAccounts& accounts, const BatchOptions& options, StepLog* log = nullptr)
{
    const Database database = practiceDatabase();
    std::vector<RecordOf<CHYBY>> errors;
    AccountTotals totals;
    runStep(
        Davka_2,
        [&](Feedback& feedback) {
            if (options.accounts.lSmazKap)
                smazkap(accounts, database, feedback);
            if (options.accounts.lSmazUct)
                smazuct(accounts, feedback);
            errors =
                kontrol2(accounts, database, BillingSettings::current(), lastOfMonth(options.period.month), feedback);
            totals = prepocen(accounts, feedback);
            return Status();
        },
        log)
        .orThrow();
    if (!errors.empty())
        printProtocol("davchyby", "Protokol chyb", {errors.begin(), errors.end()});
    return {totals, int(errors.size())};
}

/// The answers to a regular batch are proposed again next month; a corrective batch leaves no trace in them.
const std::pair<bool BatchContents::*, const Setting<bool>&> kRememberedContents[] = {
    {&BatchContents::lAUAno, uconfig.lZibDavAUAno},         {&BatchContents::lNPAno, uconfig.lZibDavNPAno},
    {&BatchContents::lDopAno, uconfig.lZibDavDopAno},       {&BatchContents::lPausAno, uconfig.lZibDavPausAno},
    {&BatchContents::lMaxUhrAno, uconfig.lZibDavMaxUhrAno}, {&BatchContents::lKapAno, uconfig.lZibDavKapAno},
    {&BatchContents::lDgKoef, uconfig.lZibDavDgKoef},       {&BatchContents::lFakAno, uconfig.lZibDavFakAno},
};

BatchContents proposedContents(const BatchPeriod& period, bool dental)
{
    BatchContents contents;
    for (const auto& [answer, setting] : kRememberedContents)
        contents.*answer = setting();
    if (period.corrective)
        contents = {.lAUAno = contents.lAUAno, .lFakAno = contents.lFakAno};
    if (dental || !uconfig.lZibKapAno())
        contents.lKapAno = contents.lDgKoef = false;
    if (dental)
        contents.lDopAno = false;
    contents.cDopKod = uconfig.cZibDavDopKod();
    contents.irregularCareDays = contents.transportDays = DateRange::monthOf(period.month);
    return contents;
}

/// Empty when the run can go on.
QString configurationFault(const BatchContents& contents)
{
    if (!contents.billsAnything())
        return "Do souboru dávek jste nic nezahrnuli. Vytváření dávek bude přerušeno.";
    if (isBlank(fconfig.cZibDavkyAdr()))
        return kNoBatchFolder;
    if (contents.lAUAno && fconfig.nZibPoslDavka() < 0)
        return "V konfiguraci není nastaveno číslo poslední dávky. Vytváření dávky bude přerušeno. Proveďte nastavení "
               "základní konfigurace.";
    if (contents.lAUAno && isBlank(fconfig.cZibPoslAmb()))
        return "V konfiguraci není nastaveno číslo posledního účtu. Vytváření dávky bude přerušeno. Proveďte nastavení "
               "základní konfigurace.";
    if (contents.lFakAno && isBlank(uconfig.cZibPoslFakt()))
        return "V konfiguraci není nastaveno číslo poslední faktury. Vytváření dávky bude přerušeno. Proveďte "
               "nastavení osobní konfigurace lékaře.";
    return {};
}

/// Each step answers whether the run goes on.
class MonthlyRun {
public:
    explicit MonthlyRun(const RunLock& lock) : lock_(lock) {}

    bool run()
    {
        // Said before the first question, so that no answer is given in vain.
        if (const QString fault = settingsFault(batch_.settings); !fault.isEmpty()) {
            // The personal settings are closed to a user without the right, who would look for the field in vain.
            return warned(uprava.lZibNastaveni()
                              ? fault
                              : fault + "\n\nOsobní konfiguraci můžete upravit, až vám správce programu přidělí "
                                        "právo \"Nastavení základní konfigurace\" (Správce → Uživatelé a přístupová "
                                        "práva).",
                          kTitle);
        }
        if (const QString shared = sharedBatchFolderFault(fconfig.cZibDavkyAdr()); !shared.isEmpty())
            return warned(shared, kTitle);
        if (const QStringList unrated = unratedPoints(lock_.database()); !unrated.isEmpty())
            return writeUnlessObstructed(Davka_3, unrated, kTitle, {}, nullptr);
        if (const UnpricedLines unpriced = unpricedLines(lock_.database()); !unpriced.accounts.isEmpty()) {
            oApp.oPub.set(dPrecenOd, unpriced.days.from);
            oApp.oPub.set(dPrecenDo, unpriced.days.to);
            return writeUnlessObstructed(Davka_3, {unpriced.warning()}, kTitle, {}, nullptr);
        }
        // Nothing that they billed can be read, and the run leaves it all out.
        if (const QString gone = goneFilesText(lock_.database()); !gone.isEmpty())
            msg::varovani(gone, kTitle);
        const bool done = askPeriod() && askContents() && (!contents_.lAUAno || (askAccounts() && prepareAccounts())) &&
                          (contents_.lKapAno ? confirmCapitation() : somethingLeft()) &&
                          (!contents_.lFakAno || askInvoices()) && write() && store();
        log_.writeRest();
        // What was answered before the user stopped is proposed again too.
        rememberAnswers();
        return done;
    }

private:
    bool askPeriod();
    bool askContents();
    bool askAccounts();
    bool prepareAccounts();
    bool confirmCapitation();
    /// What earlier batches billed, said as soon as the run knows it.
    void sayBilledEarlier();
    /// Says so when earlier batches billed all there was, before any recapitulation of it or question.
    bool somethingLeft();
    bool askInvoices();
    bool write();
    bool store();
    void rememberIfRegular(const std::function<void()>& assign);
    /// Stores the answers remembered so far, in the commit of the run's counters when it comes to them: each commit
    /// is a few syncs of the disk, which a shared computer's busy disk makes slow.
    void rememberAnswers();

    const RunLock& lock_;
    MonthlyBatch batch_{.settings = BillingSettings::current()};
    BatchOptions& options_ = batch_.options;
    BatchContents& contents_ = options_.contents;
    std::optional<WorkingSet> selection_;
    std::optional<RunOutput> output_;
    StepLog log_;
    bool doctorToStore_ = false;  ///< which is remembered of a corrective batch too
    bool answersToStore_ = false; ///< and with them whatever else this user changed
};

void MonthlyRun::rememberIfRegular(const std::function<void()>& assign)
{
    if (options_.period.corrective)
        return;
    assign();
    answersToStore_ = true;
}

void MonthlyRun::rememberAnswers()
{
    const bool doctor = std::exchange(doctorToStore_, false);
    if (std::exchange(answersToStore_, false))
        oApp.oUConfig.ulozkonfig().orThrow();
    else if (doctor)
        uconfig.nZibDavTypLek.save(uconfig.nZibDavTypLek()).orThrow();
}

bool MonthlyRun::askPeriod()
{
    Dlg_Davka1 dialog({previousMonth().from}, rememberedDoctors());
    if (!dialog.run())
        return false;
    options_.period = dialog.period();
    options_.scope = dialog.scope();
    uconfig.nZibDavTypLek.set(int(dialog.lnTypLek));
    doctorToStore_ = true;
    // Accounts of the period may still come, and a batch once handed over is not written again.
    if (const QDate last = lastOfMonth(options_.period.month); batch_.settings.workingDate <= last) {
        return msg::lokcanc(QString("Období %1/%2 ještě neskončilo: končí %3, pracovní datum je %4. Dávka nemusí "
                                    "obsahovat všechny účty tohoto období.\n\nPřejete si přesto pokračovat?")
                                .arg(options_.period.cDavMes(), options_.period.cDavRok(), last.toString("dd.MM.yyyy"),
                                     batch_.settings.workingDate.toString("dd.MM.yyyy")),
                            false, kTitle);
    }
    return true;
}

bool MonthlyRun::askContents()
{
    contents_ = proposedContents(options_.period, batch_.settings.dental);
    if (!Dlg_Davka1b(contents_, options_.period).run())
        return false;
    if (const QString fault = configurationFault(contents_); !fault.isEmpty())
        return warned(fault, kTitle);
    if (const QString idle = idleAgreements(contents_, batch_.settings);
        !idle.isEmpty() && !msg::lokcanc(idle, true, kTitle))
        return false;
    // Before the invoices are asked for, which the trips would bill for nothing.
    if (contents_.lDopAno) {
        readOtherCare(batch_, lock_.database());
        if (const QStringList unrated = unratedTrips(batch_, lock_.database()); !unrated.isEmpty())
            return warned(unrated.join("\n\n"), kTitle);
    }
    rememberIfRegular([this] {
        for (const auto& [answer, setting] : kRememberedContents)
            setting.set(contents_.*answer);
        uconfig.cZibDavDopKod.set(contents_.cDopKod);
    });
    return true;
}

bool MonthlyRun::askAccounts()
{
    AccountOptions& answers = options_.accounts;
    answers.lSmazKap = Dlg_Davka2::offersSmazKap() && uconfig.lZibDavSmazKap();
    answers.lSmazUct = uconfig.lZibDavSmazUct();
    if (!Dlg_Davka2(answers, options_.period).run())
        return false;
    rememberIfRegular([&] {
        uconfig.lZibDavSmazKap.set(answers.lSmazKap);
        uconfig.lZibDavSmazUct.set(answers.lSmazUct);
    });
    return true;
}

bool MonthlyRun::prepareAccounts()
{
    Result<WorkingSet> selected =
        selectAccounts(options_, WorkingSet::Purpose::Billing,
                       "Pro zadané podmínky neexistuje žádný otevřený účet. Vytváření dávky bude přerušeno!", &log_);
    if (!selected)
        return warned(selected.error().text, kTitle);
    selection_ = std::move(*selected);
    // Said before any further question; the writing refuses them too.
    const Result<QString> setAside = setAsideBilled(*selection_, options_.period.corrective);
    if (!setAside)
        return warned(setAside.error().text, kTitle);
    if (!setAside->isEmpty()) {
        if (selection_->accounts.empty())
            return warned(*setAside + "\n\nVytváření dávky bude přerušeno!", kTitle);
        if (!msg::lokcanc(*setAside + "\n\nPřejete si vytvořit dávku bez nich?", false, kTitle))
            return false;
    }
    batch_.accounts = std::move(selection_->accounts);

    const CheckResult checked = checkAccounts(batch_.accounts, options_, &log_);
    if (checked.nPocChyb > 0) {
        return warned("Dávka obsahuje celkem " + countedErrors(checked.nPocChyb, "") +
                          "!\n\nVytváření dávky bude přerušeno. Opravte vstupní data a spusťte dávku znovu.",
                      kTitle);
    }
    sayBilledEarlier();
    return Dlg_Davkas(checked.totals).run();
}

void MonthlyRun::sayBilledEarlier()
{
    // Before the recapitulations, which would otherwise show what the run then leaves out.
    readOtherCare(batch_, lock_.database());
    readEarlierBills(batch_, lock_.database());
    const QStringList said = unsaidEarlierBills(batch_);
    batch_.saidEarlier << said;
    if (!said.isEmpty())
        msg::varovani(earlierBillsText(said), kTitle);
}

bool MonthlyRun::somethingLeft()
{
    sayBilledEarlier();
    return !invoicedInsurers(batch_).isEmpty() || warned(nothingToBill(batch_), kTitle);
}

bool MonthlyRun::confirmCapitation()
{
    CapitationSummary summary;
    runStep(
        Kap_dg,
        [&](Feedback& feedback) {
            batch_.registered = readRegister(lock_.database(), options_.scope, options_.lastDay(), feedback);
            summary = summarise(batch_.registered, batch_.settings.specialty, feedback);
            return Status();
        },
        &log_)
        .orThrow();
    batch_.nDgKoef = summary.nDgKoef;
    if (!somethingLeft())
        return false;
    return dlg_kapdg(summary, batch_.settings.capitationRate, contents_.lDgKoef ? summary.nDgKoef : 1,
                     expectedCapitation(batch_))
        .run();
}

bool MonthlyRun::askInvoices()
{
    InvoiceOptions& answers = options_.invoice;
    if (!options_.period.corrective) {
        answers = {optionOf(uconfig.nZibDavFakDavObd(), InvoiceKind::ForPeriod),
                   optionOf(uconfig.nZibDavDruhUhr(), PaymentKind::Maximum),
                   optionOf(uconfig.nZibDavCasObd(), InvoiceInterval::Other)};
    }
    if (!Dlg_Davka3(answers).run())
        return false;
    rememberIfRegular([&] {
        uconfig.nZibDavFakDavObd.set(int(answers.kind));
        uconfig.nZibDavDruhUhr.set(int(answers.payment));
        uconfig.nZibDavCasObd.set(int(answers.interval));
    });
    return true;
}

bool MonthlyRun::write()
{
    readOtherCare(batch_, lock_.database());
    readEarlierBills(batch_, lock_.database());
    if (const QString gaps = invoiceGaps(batch_, lock_.database());
        !gaps.isEmpty() && !msg::lokcanc(gaps, true, kTitle))
        return warned("Vytváření dávky bude přerušeno!", kTitle);
    output_.emplace(lock_);
    // The answers go with the run's counters, and so do the ids of its log's entries.
    output_->storeWithCounters([this] { rememberAnswers(); }, QStringList(kLoggedSteps, kOperationLog));
    // A run that fails as it writes leaves no trace, its log included.
    const bool written = writeUnlessObstructed(
        Davka_3, obstaclesOf(batch_, lock_.database()), kTitle,
        [this](Feedback& feedback) { return writeMonthlyBatch(batch_, *output_, feedback); }, &log_);
    if (!written)
        log_.discard();
    return written;
}

/// The run is recorded, but some of its files are not in the batch folder: a stick plugged in again, a share back, and
/// they are written again for as long as the user asks.
bool writtenAgain(const RunOutput& output)
{
    for (QStringList missing = output.writeMissingAgain(); !missing.isEmpty(); missing = output.writeMissingAgain()) {
        if (!msg::lanone("Dávka byla zaznamenána do Přehledu vytvořených dávek a její účty byly uzavřeny, ale tyto "
                         "soubory v adresáři pro dávky nejsou:\n\n" +
                             missing.join('\n') +
                             "\n\nZpřístupněte adresář pro dávky a zvolte Ano: soubory budou zapsány znovu.",
                         true, kTitle))
            return false;
    }
    return true;
}

bool MonthlyRun::store()
{
    // The accounts close with the batch, or after it in parts that a run cut off meanwhile finishes, so a batch is
    // never billed twice. The log of the run's steps goes with the batch, and a failed transaction leaves none.
    const auto storeWith = [this](const std::function<Status(const std::function<void()>&)>& store) {
        StepLog log = std::exchange(log_, {});
        return store([&] { log.write(); });
    };
    const Status stored = selection_ ? runStep(
                                           Davka_9,
                                           [&](Feedback& feedback) {
                                               return storeWith([&](const auto& writeLog) {
                                                   return output_->store(writeLog, *selection_, feedback);
                                               });
                                           },
                                           &log_)
                                     : storeWith([&](const auto& writeLog) { return output_->store(writeLog); });
    if (const QString journal = output_->journalLeft(); !journal.isEmpty()) {
        msg::varovani("Dávka byla zaznamenána, ale soubor " + QDir::toNativeSeparators(journal) +
                          ", který zapisování dávky hlídá, se nepodařilo vymazat. Vymaže se při příštím vytvoření "
                          "dávky nebo otevření Přehledu vytvořených dávek; zkontrolujte, zda lze do adresáře dat "
                          "firmy zapisovat.",
                      kTitle);
    }
    if (stored)
        return true;
    if (stored.error().number == RunOutput::kRecordedNotClosed) {
        msg::varovani(stored.error().text, kTitle);
        return true;
    }
    if (stored.error().number == RunOutput::kRecordedWithoutFiles)
        return writtenAgain(*output_) || warned(stored.error().text, kTitle);
    msg::vystraha(stored.error().text, "Chyba");
    return warned("Vytváření dávky bude přerušeno!", kTitle);
}

} // namespace

void davka1()
{
    if (underRunLock(kTitle, [](const RunLock& lock) { return MonthlyRun(lock).run(); })) {
        msg::info("Soubory dávek a faktur byly úspěšně vytvořeny. Výsledky byly zapsány do Přehledu vytvořených dávek, "
                  "odkud je můžete odeslat příslušným pojišťovnám.",
                  "Vytvoření souboru dávek");
    }
}

void kontrol1()
{
    const QString title = "Kontrola otevřených účtů";
    dlg_kontrol1 dialog(rememberedDoctors());
    if (!dialog.run())
        return;
    // No real date lies beyond this period.
    const BatchOptions options{.period = {QDate(2999, 1, 1)}, .scope = {.doctor = doctorOf(dialog.lnTypLek)}};
    Result<WorkingSet> selected =
        selectAccounts(options, WorkingSet::Purpose::Checking,
                       "Pro zadané podmínky neexistuje žádný otevřený účet. Kontrola bude přerušena!");
    if (!selected)
        return msg::vystraha(selected.error().text, title);

    const CheckResult checked = checkAccounts(selected->accounts, options);
    // Repeats that the insurer would refuse stop no batch, but they are listed for the staff to mend.
    const std::vector<RecordOf<CHYBY>> repeats = lifetimeBreaches(selected->accounts, practiceDatabase());
    if (!repeats.empty())
        printProtocol("davchyby", "Překročená životnost kódů", {repeats.begin(), repeats.end()});
    if (checked.nPocChyb == 0 && repeats.empty()) {
        msg::info("Všechny účty jsou v pořádku.", title);
    } else if (checked.nPocChyb > 0) {
        msg::vystraha("Soubor obsahuje celkem " + countedErrors(checked.nPocChyb) +
                          "!\n\nPřed vytvářením dávky musíte tyto chyby odstranit.",
                      title);
    }
    if (!repeats.empty()) {
        msg::vystraha(QString("Počet výkonů, které překračují životnost kódu: %1. Pojišťovna takové opakování "
                              "neuhradí; protokol je uvádí i s dřívějšími výkony.")
                          .arg(repeats.size()),
                      title);
    }
    Dlg_Davkas(checked.totals, Dlg_Davkas::Use::AfterCheck).run();
}

} // namespace zepir
