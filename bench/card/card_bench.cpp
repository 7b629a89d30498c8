#include "practice/patients/karta.h"
#include "practice/sickleave/module.h"
#include "support/figures.h"
#include "support/large_practice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace zepir {
namespace {

/// Made once, and left to the end of the process.
void openLargePractice()
{
    // The card as the program has it, with the pages of the other modules.
    static const bool registered = (registerSickLeave(), true);
    benchmark::DoNotOptimize(registered);
    benchmark::DoNotOptimize(largeStation());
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
        // Enter passes the count and the diagnosis; the last box writes the line.
        type(*card, "", Qt::Key_Return);
        type(*card, "", Qt::Key_Return);
        EXPECT_EQ(lines.count(), before);
        state.counters["card.line_ms"] = millisecondsOf([&] { type(*card, "", Qt::Key_Return); });
        EXPECT_EQ(lines.count(), before + 1);
    }
}

} // namespace
} // namespace zepir
