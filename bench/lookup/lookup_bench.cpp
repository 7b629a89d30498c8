#include "framework/context/aplikace.h"
#include "framework/context/sezeni.h"
#include "framework/firms/datzdroj.h"
#include "sibling/core/settings.h"
#include "sibling/host/app.h"
#include "sibling/host/product.h"
#include "sibling/lookup/pedal.h"
#include "support/figures.h"
#include "support/os/desktop.h"
#include "support/program/program.h"
#include "support/sample/sample.h"
#include "support/sibling/seed.h"
#include "tables/cisico.h"

// A partner's pick with a name pattern, among a firm's hundred thousand partners: from the request to the lookup's
// first page on the screen.

namespace zepir {
namespace {

const int kPartners = benchSize(100'000);

/// The seeded host, logged in, with its partners grown to a large firm's. Made once, and closed at the end.
Program& largeHost()
{
    static Program* const host = [] {
        static FakeDesktop desktop;
        auto* program = new Program(sibling::hostProduct);
        const QString folder = Program::dataSourceOf(sibling::app());
        createSiblingSource(folder);
        datzdroj().regdatovyzdroj(folder);
        program->launch();
        program->firstLogin();
        const QStringList names = {"Novák", "Dvořák", "Svoboda", "Novotný", "Černý", "Procházka", "Kučera", "Veselý"};
        oApp.database
            ->transact([&] {
                for (int i = 0; i < kPartners; ++i) {
                    oApp.database->append(RecordOf<CISICO>()
                                              .set(CISICO::id, 10'000 + i)
                                              .set(CISICO::ico, QString::number(10'000'000 + i))
                                              .set(CISICO::nazev, names[i % names.size()] + " " + QString::number(i))
                                              .set(CISICO::mesto, QString("Brno")));
                }
            })
            .orThrow();
        sibling::fconfig.lZibZrychleni.set(true);
        atTheEnd([program] { delete program; });
        return program;
    }();
    return *host;
}

ZEPIR_FIGURES(lookup)
{
    Program& host = largeHost();
    for (auto _ : state) {
        prenosy transfer;
        transfer.row = {{"cDejNazev", QString("*nov")}, {"cZapisIco", QString()}, {"cZapisNazev", QString()}};
        state.counters["lookup.open_ms"] = millisecondsOf([&] {
            host.ui.start([&] { oApp.oSession->spustform("pedal", sibling::LookupRequest{"CisIco", &transfer}); });
        });
        EXPECT_EQ(host.ui.window().objectName(), "ped_CisIco");
        host.ui.press("cmdZrus1");
    }
}

} // namespace
} // namespace zepir
