#include "practice/payments/sales_record.h"
#include "support/figures.h"
#include "support/station/station.h"
#include "tables/etrzby.h"

#include <gtest/gtest.h>

namespace zepir {
namespace {

/// A practice that has recorded 100,000 sales, of which a few still wait for their code.
const Station& recordedSales()
{
    static const Station* const station = [] {
        auto* practice = new Station;
        const Database database = practice->db();
        database
            .transact([&] {
                for (int id = 1; id <= 100'000; ++id) {
                    RecordOf<ETRZBY> sale;
                    sale.set(ETRZBY::id, id).set(ETRZBY::porad_cis, QString::number(id));
                    sale.set(ETRZBY::dat_trzby, DateTime(QDate(2025, 1, 1).addDays(id % 365), QTime(9, 0)));
                    sale.set(ETRZBY::celk_trzba, Decimal(100 + id % 900));
                    sale.set(ETRZBY::overeni, id % 1000 == 1);
                    if (id % 2000 != 0)
                        sale.set(ETRZBY::fik, QString("FIK-%1").arg(id));
                    database.append(sale);
                }
            })
            .orThrow();
        return practice;
    }();
    return *station;
}

ZEPIR_FIGURES(eet)
{
    const Database database = recordedSales().db();
    for (auto _ : state) {
        qint64 waiting = 0;
        state.counters["eet.pending_ms"] = millisecondsOf([&] { waiting = pendingSales(database); });
        EXPECT_EQ(waiting, 50);
    }
}

} // namespace
} // namespace zepir
