#include "framework/ui/kody/attachments.h"
#include "practice/attachments/module.h"
#include "practice/patients/karta.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/karta.h"
#include "tables/media.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace zepir {
namespace {

const int kAttachments = benchSize(100'000);
const int kOrphans = benchSize(1'000);

/// The large practice with 100,000 attachments, most of them of patients' cards; made once.
const std::vector<int>& largePractice()
{
    static const std::vector<int> patients = [] {
        registerAttachments();
        // Kept to the end of the program, as the other benches' large practices are.
        static Station* const large = new Station;
        fillSample(large->db(), SampleSize::large());
        std::vector<int> ids;
        for (const auto& card : large->db().rows<KARTA>())
            ids.push_back(card[KARTA::id]);
        Cursor media = large->db().cursor("MEDIA");
        large->db()
            .transact([&] {
                for (int n = 0; n < kAttachments - kOrphans; ++n)
                    media.append(RecordOf<MEDIA>()
                                     .set(MEDIA::id, n + 1)
                                     .set(MEDIA::table, n % 3 ? "KARTA" : "UCTY")
                                     .set(MEDIA::id_table, ids[size_t(n * 7) % ids.size()])
                                     .set(MEDIA::address, QString("zprava%1.pdf").arg(n))
                                     .set(MEDIA::addr_typ, n % 50 ? 1 : 5)
                                     .set(MEDIA::visible, true)
                                     .set(MEDIA::user, oApp.cUzivatel));
            })
            .orThrow();
        return ids;
    }();
    return patients;
}

/// The time of moving down the list, row by row, and painting it each time.
double browse(bool marked)
{
    frmKarta card;
    if (!marked)
        card.actions.withdraw({AgendaAction::mmedia});
    card.show();
    card.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&card));
    card.Zibgrd1().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(card.Zibgrd1().findColumn("sponka") != nullptr, marked);
    return millisecondsOf([&] {
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(&card.Zibgrd1().view(), step < 20 ? Qt::Key_Down : Qt::Key_Up);
            card.Zibgrd1().view().viewport()->repaint();
            QApplication::processEvents();
        }
    });
}

ZEPIR_FIGURES(media)
{
    largePractice();
    for (auto _ : state) {
        browse(true);
        const double plain = browse(false);
        const double marked = browse(true);
        state.counters["media.list_ratio"] = marked / plain;

        Cursor media = oApp.database->cursor("MEDIA");
        static int next = kAttachments;
        oApp.database
            ->transact([&] {
                for (int n = 0; n < kOrphans; ++n)
                    media.append(RecordOf<MEDIA>()
                                     .set(MEDIA::id, ++next)
                                     .set(MEDIA::table, "KARTA")
                                     .set(MEDIA::id_table, 90'000'000 + next)
                                     .set(MEDIA::address, QString("sirotek%1.pdf").arg(next)));
            })
            .orThrow();
        Result<MediaCleanup> done = MediaCleanup{};
        state.counters["media.cleanup_ms"] = millisecondsOf([&] { done = removeOrphanedAttachments(); });
        ASSERT_TRUE(done.ok());
        EXPECT_EQ(done->rows, kOrphans);
    }
}

} // namespace
} // namespace zepir
