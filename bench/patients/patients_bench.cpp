#include "practice/register/patient_maintenance.h"
#include "support/figures.h"
#include "support/large_practice.h"
#include "tables/chorob.h"
#include "tables/karta.h"
#include "tables/ucty.h"

#include <gtest/gtest.h>

#include <array>

namespace zepir {
namespace {

/// The large practice, with one patient of 50 accounts and 200 record entries; made once.
Patient busyPatient()
{
    static const Patient patient = [] {
        Station* const large = &largeStation();
        const Patient card = *large->db().rows<KARTA>().first();
        for (int i = 0; i < 50; ++i)
            large->add(RecordOf<UCTY>()
                           .set(UCTY::id_hlava, card[KARTA::id])
                           .set(UCTY::hrod, card[KARTA::rod_cis])
                           .set(UCTY::hukl, "U"));
        for (int i = 0; i < 200; ++i)
            large->add(
                RecordOf<CHOROB>().set(CHOROB::id_hlava, card[KARTA::id]).set(CHOROB::rod_cis, card[KARTA::rod_cis]));
        return card;
    }();
    return patient;
}

ZEPIR_FIGURES(patients)
{
    // Each repetition is a call of its own; the number goes there and back.
    static const std::array<QString, 2> numbers = [] {
        const QString own = busyPatient()[KARTA::rod_cis];
        QString unused = "53-12-31/000 ";
        for (int suffix = 1; oApp.database->find(KARTA::rod_cis, unused); ++suffix)
            unused = QString("53-12-31/%1 ").arg(suffix, 3, 10, QChar(u'0'));
        return std::array<QString, 2>{own, unused};
    }();
    static int turn = 0;
    for (auto _ : state) {
        const QString from = numbers[turn % 2];
        const QString to = numbers[++turn % 2];
        Status changed;
        state.counters["patients.change_rc_ms"] =
            millisecondsOf([&] { changed = changeBirthNumber(*oApp.database, from, to); });
        ASSERT_TRUE(changed.ok()) << changed.error().text.toStdString();
        EXPECT_EQ(oApp.database->matching(CHOROB::rod_cis, to).count(), 200);
    }
}

} // namespace
} // namespace zepir
