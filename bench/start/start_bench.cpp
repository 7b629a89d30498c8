#include "framework/context/aplikace.h"
#include "framework/firms/datzdroj.h"
#include "support/figures.h"
#include "support/program/program.h"
#include "support/source/sample_source.h"

namespace zepir {
namespace {

/// The large practice, registered and already opened once today.
void install(Program& program)
{
    createSampleSource(Program::dataSource(), SampleSize::large());
    datzdroj().regdatovyzdroj(Program::dataSource());
    program.launch();
    program.firstLogin();
    program.leavePractice();
    program.quit();
}

} // namespace

ZEPIR_FIGURES(startOfThePractice)
{
    Program program;
    if (!datzdroj::isDataSource(Program::dataSource()))
        install(program);
    for (auto _ : state) {
        state.counters["start.rss_mb"] = peakMegabytesOf([&] {
            state.counters["start.chooser_ms"] = millisecondsOf([&] { program.launch(); });
            program.ui.press("O K");
            program.ui.type("Heslo", Program::kPassword);
            // Checking the password, slow on purpose, is counted too.
            state.counters["start.open_ms"] = millisecondsOf([&] {
                program.ui.press("OK");
                program.ui.waitUntil([] { return oApp.oScheduler != nullptr; });
            });
        });
        program.leavePractice();
        program.quit();
    }
}

} // namespace zepir
