#include "framework/context/msg.h"
#include "practice/billing/registration_batch.h"
#include "practice/billing/run.h"
#include "practice/billing/windows/batch_dialogs.h"
#include "practice/billing/windows/runs.h"
#include "practice/billing/windows/step_window.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

const char* const kTitle = "Dávka registračních lístků";

constexpr Step RegPac_1{.name = "RegPac_1",
                        .title = "Vytvoření pracovního souboru...",
                        .logEntry = "Dávka registračních lístků - vytvoření pracovního souboru",
                        .stepDone = "Pracovní soubor byl vytvořen."};
constexpr Step RegPac_2{.name = "RegPac_2",
                        .title = "Vytvoření registračních lístků...",
                        .logEntry = "Dávka registračních lístků - zápis dávky",
                        .stepDone = "Dávky registračních lístků byly vytvořeny.",
                        .passDone = "Vytváření dávek bylo ukončeno."};

bool run(const RunLock& lock)
{
    // As the doctor's own monthly batch was answered.
    dlg_regpac dialog(uconfig.nZibDavTypLek() == 2 ? Extent::Chosen : Extent::All);
    if (!dialog.run())
        return false;
    RegistrationBatch batch{dialog.period(), dialog.scope(), dialog.days, BillingSettings::current()};
    if (batch.settings.folder.isEmpty())
        return warned(kNoBatchFolder, "Vytvoření dávky");

    const Status read = runStep(RegPac_1, [&](Feedback& feedback) {
        readRegistrations(batch, lock.database(), feedback);
        return batch.patients.empty() ? Error{0, "V zadaném období nebyl žádný pacient zaregistrován!"} : Status();
    });
    const QStringList obstacles = read ? obstaclesOf(batch, lock.database()) : QStringList{read.error().text};
    return writeUnlessObstructed(RegPac_2, obstacles, kTitle,
                                 [&](Feedback& feedback) { return writeRegistrationBatch(batch, lock, feedback); });
}

} // namespace

void regpac1()
{
    if (underRunLock(kTitle, run)) {
        msg::info("Dávka registračních lístků byla úspěšně vytvořena. Výsledky byly zapsány do Přehledu dávek "
                  "registračních lístků, kde si je můžete vytisknout nebo přímo odeslat příslušným pojišťovnám.",
                  kTitle);
    }
}

} // namespace zepir
