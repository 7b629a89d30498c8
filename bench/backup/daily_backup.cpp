#include "framework/firms/backup/packing.h"
#include "support/base/temp_folder.h"
#include "support/figures.h"
#include "support/sample/sample.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace zepir {

/// The large practice's archive, against the `zip` tool at our level of compression.
ZEPIR_FIGURES(dailyBackup)
{
    static const TempFolder practice;
    static const QString database = createSample(practice / "zepir.dbc", SampleSize::large()).path();
    const TempFolder backups;
    for (auto _ : state) {
        double ours = 0;
        state.counters["backup.rss_mb"] = peakMegabytesOf([&] {
            ours =
                millisecondsOf([&] { packFolder(practice.path(), backups / "ours.zip", practiceFiles()).orThrow(); });
        });
        const double theirs = millisecondsOf([&] {
            EXPECT_EQ(QProcess::execute("zip", {"-q", "-3", backups / "theirs.zip", database}), 0);
        });
        state.counters["backup.pack_ms"] = ours;
        state.counters["backup.ratio"] = ours / theirs;
    }
}

} // namespace zepir
