#include "practice/import/prevod_1.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "platform/core/clock.h"
#include "practice/core/settings.h"
#include "practice/import/import_run.h"
#include "practice/import/prevod.h"

namespace zepir {

Prevod_1::Prevod_1(Edition cTyp, const QString& cFile, bool lVycistit)
    : frmteplo("Prevod_1", "Načtení dat...", 2), cTyp_(cTyp), cFile_(cFile), lVycistit_(lVycistit)
{
}

void Prevod_1::Vypocet()
{
    const ImportInput input{
        .db = practiceDatabase(),
        .folder = cFile_,
        .edition = cTyp_,
        .clearOnly = lVycistit_,
        .doctor = uconfig.cZibLekar(),
        .workingDate = workingDate(),
        .today = Clock::today(),
        .prescriptionLists = {fconfig.cZibRecTypPuv(), fconfig.cZibRecTypVzp(), fconfig.cZibRecTypVz9(),
                              fconfig.cZibRecTypSir()},
        .newIds = [](const QString& table, int count) { return nove_id(table, count); },
        .draw =
            [this](const QString& above1, const Decimal& percent1, const QString& above2, const Decimal& percent2) {
                kresliteplo(above1, {}, percent1);
                kresliteplo2(above2, {}, percent2);
            },
    };
    const Result<ImportOutcome> outcome = importPractice(input);
    if (!outcome) {
        giveUp();
        msg::vystraha("Načtení dat se nezdařilo, data ordinace zůstala beze změny.\r" + outcome.error().text,
                      kImportTitle);
        return;
    }

    nova_ravarodi("Načtení dat z " + editionLabel(cTyp_));
    finish("Všechny soubory byly načteny.", "Načítání dat bylo ukončeno.");
    oApp.oPub.set(llByloStorno, false);
    unheld_ = outcome->unheld;
}

} // namespace zepir
