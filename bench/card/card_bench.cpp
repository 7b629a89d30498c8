#include "practice/patients/karta.h"
#include "practice/sickleave/module.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace zepir {
namespace {

/// Made once, and left to the end of the process.
void openLargePractice()
{
    static const Station* const station = [] {
        // The card as the program has it, with the pages of the other modules.
        registerSickLeave();
        auto* large = new Station;
        fillSample(large->db(), SampleSize::large());
        return large;
    }();
    benchmark::DoNotOptimize(station);
}

/// Presses the keys, and lets the window paint.
void type(QWidget& card, const QString& text, Qt::Key last)
{
    QTest::keyClicks(card.focusWidget(), text);
    QTest::keyClick(card.focusWidget(), last);
    QApplication::processEvents();
}

ZEPIR_FIGURES(card)
{
    openLargePractice();
    for (auto _ : state) {
        std::optional<frmKarta> card;
        state.counters["card.open_ms"] = millisecondsOf([&] {
            card.emplace().show();
            card->patients().seekPrefix("Novák");
            card->hkf9();
            QApplication::processEvents();
        });

        card->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*card));
        QApplication::processEvents();
        const auto lines = oApp.database->matching(UCTYVYK::id_hlava, card->patients()[KARTA::id]);
        const qint64 before = lines.count();
        type(*card, "09543", Qt::Key_Return);
        state.counters["card.line_ms"] = millisecondsOf([&] { type(*card, "", Qt::Key_Return); });
        EXPECT_EQ(lines.count(), before + 1);
    }
}

} // namespace
} // namespace zepir
