#include "framework/ui/agenda/save_pipeline.h"

#include "framework/context/msg.h"
#include "framework/context/status.h"
#include "framework/context/zurnal.h"
#include "platform/core/clock.h"
#include "platform/table/database.h"
#include "platform/table/errors.h"

namespace zepir {
namespace {

using namespace std::chrono_literals;

constexpr int kSteps = 19;

enum class Outcome { Stored, NotNumbered, Refused };

/// An error means that the record could not be written.
Result<Outcome> runTransaction(SavePhases& phases, const SaveTarget& target, const StatusProgress& progress)
{
    std::optional<Transaction> transaction;
    ZEPIR_TRY(statusOf([&] { transaction.emplace(target.database); }));

    progress.step(7);
    if (!phases.faze2_cisl())
        return Outcome::NotNumbered;
    phases.faze3_save();
    if (phases.oUklChyby.count() > 0)
        return Outcome::Refused;
    phases.faze4_fin();
    phases.zauctuj();
    // A posting that does not stand with the document stops the save before anything is committed.
    if (phases.oUklChyby.count() > 0)
        return Outcome::Refused;
    progress.step(11);
    ZEPIR_TRY(attempt(target.writeRecord));
    phases.checkWritten();
    if (phases.oUklChyby.count() > 0)
        return Outcome::Refused;
    ZEPIR_TRY(transaction->commit());
    return Outcome::Stored;
}

void reportFailure(const Result<Outcome>& outcome, colbugs& errors, const QString& formName)
{
    if (!outcome) {
        journalEvent("ULOx=" + formName);
        msg::info("Nepodařilo se uložit změny!\n\n" + outcome.error().text, "Chyba");
        return;
    }
    if (*outcome == Outcome::Refused)
        journalEvent("F3Sx=" + formName);
    errors.zobraz_chyby();
    errors.reset();
}

bool isHeldByAnother(const Status& written)
{
    return !written &&
           (written.error().number == TableError::kRowLocked || written.error().number == TableError::kBusy);
}

/// Each attempt is a transaction of its own, so that none is open while we wait.
Status writeWaitingForOthers(const SaveTarget& target)
{
    auto since = Clock::ticks();
    Status written = target.writeRest();
    for (; isHeldByAnother(written); written = target.writeRest()) {
        if (Clock::ticks() - since < 30s) {
            const StatusProgress waiting(StatusProgress::kEndless);
            statusText("Program čeká na uvolnění záznamů blokovaných souběžnou operací na jiné stanici.");
            Clock::pause(3s);
            statusText({});
        } else if (msg::lanone(
                       "Stále se nedaří dokončit uložení kvůli blokování záznamů \njiným programem či stanicí. \n"
                       "Přejete si ještě dále čekat?",
                       false, "Prosím, odpovězte!")) {
            since = Clock::ticks();
        } else {
            return {};
        }
    }
    return written;
}

} // namespace

bool runSave(SavePhases& phases, const SaveTarget& target, bool lBezValidace)
{
    const StatusProgress progress(kSteps);
    if (!lBezValidace && !phases.validace())
        return false;
    progress.step(3);
    if (!phases.faze0_zamkni() || !phases.faze1_test())
        return false;
    phases.zauctuj0();

    phases.oUklChyby.reset();
    phases.oUklChyby.pcTitulek = "Chyby při ukládání dokladu";
    if (const auto outcome = runTransaction(phases, target, progress); !outcome || *outcome != Outcome::Stored) {
        progress.step(kSteps);
        reportFailure(outcome, phases.oUklChyby, target.formName);
        return false;
    }
    journalEvent("ULOZ=" + target.formName);

    progress.step(12);
    phases.faze5_end();
    phases.faze6_inet();
    if (const Status rest = writeWaitingForOthers(target); !rest)
        msg::varovani("Záznam je uložen, ale navazující změny se uložit nepodařilo.\n" + rest.error().text);
    phases.zauctuj1();
    return true;
}

} // namespace zepir
