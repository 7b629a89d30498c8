#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "platform/core/clock.h"
#include "practice/core/settings.h"
#include "practice/dental/chart.h"
#include "practice/dental/chart_page.h"
#include "practice/dental/module.h"
#include "practice/dental/palette.h"
#include "practice/patients/karta.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace zepir {
namespace {

/// A large dental practice, with the shipped marks and a chart for every patient. Made once, and left to the end.
void openLargePractice()
{
    static const Station* const station = [] {
        auto* large = new Station("D");
        fconfig.cZibLicZepir.set("D");
        fillSample(large->db(), SampleSize::large());
        oApp.datovy_zdroj = large->dataSource();
        zaloz_spolecne(large->dataSource());
        const Database database = large->db();
        int id = 0;
        database
            .transact([&] {
                for (const auto& patient : database.rows<KARTA>()) {
                    Chart chart = newChart(patient, std::nullopt, NewChart::Empty, ++id, Clock::now());
                    putMark(chart, 3, "10", false);
                    putMark(chart, 3, "60", true);
                    database.append(chart);
                }
            })
            .orThrow();
        registerDental();
        return large;
    }();
    benchmark::DoNotOptimize(station);
}

ZEPIR_FIGURES(dental)
{
    openLargePractice();
    for (auto _ : state) {
        state.counters["dental.palette_ms"] = millisecondsOf([&] {
            dlg_znackyw palette;
            palette.lnZub = 3;
            palette.lcZnacka = "10";
            palette.show();
            QApplication::processEvents();
        });

        std::optional<frmKarta> card;
        // The card opened on its chart, apart from the general card's figure.
        state.counters["dental.card_open_ms"] = millisecondsOf([&] {
            card.emplace().show();
            card->patients().seekPrefix("Novák");
            card->showPage(card->findChild<QTabWidget*>()->count() - 1);
            QApplication::processEvents();
        });
        // The chart is no QObject of its own kind, so it is found by its name.
        const QWidget* const chart = card->findChild<QWidget*>("chartKriz");
        EXPECT_TRUE(chart && chart->isVisible());
    }
}

} // namespace
} // namespace zepir
