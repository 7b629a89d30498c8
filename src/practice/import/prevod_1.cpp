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

frmPrevod_1::frmPrevod_1(const Parameters& parameters)
    : frmteplo("Prevod_1", "Načtení dat...", 2), parameters_(parameters)
{
    // So that opening it by its name runs it to its end.
    setWindowModality(Qt::ApplicationModal);
}

void frmPrevod_1::Vypocet()
{
    const ImportInput input{
        .db = practiceDatabase(),
        .folder = parameters_.cFile,
        .edition = parameters_.cTyp,
        .clearOnly = parameters_.lVycistit,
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
        .settings = oApp.oZumpa.get(),
    };
    const Result<ImportOutcome> outcome = importPractice(input);
    if (!outcome) {
        if (parameters_.failure)
            *parameters_.failure = outcome.error().text;
        return giveUp();
    }

    nova_ravarodi(parameters_.cTyp == Edition::Voltis ? "Načtení dat z VOLTIS 8.0" : "Načtení dat z KORVI 8.0");
    finish("Všechny soubory byly načteny.", "Načítání dat bylo ukončeno.");
    oApp.oPub.set(llByloStorno, false);
    if (parameters_.unheld)
        *parameters_.unheld = outcome->unheld;
    if (parameters_.report)
        *parameters_.report = outcome->report;
}

} // namespace zepir
