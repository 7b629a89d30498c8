#include "practice/billing/windows/module.h"

#include "framework/context/aplikace.h"
#include "framework/context/registry.h"
#include "framework/context/sezeni.h"
#include "framework/context/zurnal.h"
#include "practice/accounts/accounts.h"
#include "practice/billing/claims.h"
#include "practice/billing/filed_batches.h"
#include "practice/billing/handed_out.h"
#include "practice/billing/run.h"
#include "practice/billing/windows/davky.h"
#include "practice/billing/windows/faktury.h"
#include "practice/billing/windows/file_viewer.h"
#include "practice/billing/windows/regpac.h"
#include "practice/billing/windows/runs.h"
#include "practice/core/settings.h"

namespace zepir {
namespace {

bool mayBill(Access needed)
{
    if (muzu_tam(uprava.iZibDavky, needed))
        return true;
    msg::vystraha("K této operaci nemáte dostatečná přístupová práva.", "Uživatelská práva");
    return false;
}

void addRun(const QString& name, Access needed, void (*run)())
{
    menuActions().add(name, [=] {
        if (mayBill(needed))
            run();
    });
}

} // namespace

void registerBilling()
{
    setBilledClaims(reopenedClaims);
    setBilledCare(billedCareLine);
    setBatchFolderCheck(sharedBatchFolderFault);
    addRun("davka1", Access::Add, davka1);
    addRun("kontrol1", Access::View, kontrol1);
    addRun("regpac1", Access::Add, regpac1);
    addRun("DavkaRC", Access::Add, DavkaRC);
    addRun("KontroRC", Access::Add, KontroRC);

    forms().add<frmDavky>("Davky");
    forms().add<frmRegPac>("RegPac");
    forms().add<frmFaktury>("Faktury");
    // A batch file lists patients and what was done to them: it is the batches' data, whoever opens the viewer.
    forms().add("Cti_kd", [](const std::any& path) {
        return mayBill(Access::View) ? Cti_kd(std::any_cast<QString>(path)) : nullptr;
    });
    forms().add("Cti_fd", [](const std::any& path) {
        return mayBill(Access::View) ? Cti_fd(std::any_cast<QString>(path)) : nullptr;
    });
    // From the menu no file is chosen yet, so the viewers ask for one.
    menuActions().add("cti_kd", [] { oApp.oSession->spustform("Cti_kd", QString()); });
    menuActions().add("cti_fd", [] { oApp.oSession->spustform("Cti_fd", QString()); });

    numberKeepers()["davky"] = [](const QString& folder) -> std::function<Status(const QString&)> {
        const Status settled = settleBeforeRestore(folder);
        return [before = handedOut(folder), settled](const QString& restored) -> Status {
            ZEPIR_TRY(settled);
            const Result<QStringList> guesses = keepAbove(restored, before);
            ZEPIR_TRY(guesses);
            for (const QString& guess : *guesses)
                sys_logger(guess);
            if (!guesses->isEmpty())
                msg::varovani(guesses->join('\r') + "\r\rZkontrolujte čísla posledních faktur v osobní konfiguraci.",
                              "Obnovení dat firmy");
            return {};
        };
    };
}

} // namespace zepir
