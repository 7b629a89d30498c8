#include "framework/db/folders.h"
#include "practice/core/sent_documents.h"
#include "support/base/temp_folder.h"
#include "support/station/station.h"
#include "tables/recepty.h"

namespace zepir {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RecordOf<RECEPTY> prescription(int patient, const QString& drug)
{
    return RecordOf<RECEPTY>()
        .set(RECEPTY::id_hlava, patient)
        .set(RECEPTY::datum, QDate(2025, 4, 5))
        .set(RECEPTY::ltyp, "1")
        .set(RECEPTY::rad1, drug);
}

RecordOf<RECEPTY> sent(RecordOf<RECEPTY> row, const QString& code)
{
    return std::move(row).set(RECEPTY::erecept, true).set(RECEPTY::carkod, code);
}

// A restored row is marked again only where it is the one that was sent: an id that the restored data gave to
// another patient's prescription is named once, and that prescription stays the practice's to send.
TEST(SentDocuments, OnlyTheRowThatWasSentIsMarkedAgainAndAMissingOneIsNamedOnce)
{
    Station station("D");
    const TempFolder restored;
    const RecordOf<RECEPTY> backedUp = station.add(prescription(1, "BETALOC"));
    ASSERT_OK(station.db().snapshot(databaseIn(restored.path())));

    // After the backup: the prescription sent, and another of the patient written and sent.
    ASSERT_OK(keepSentDocument(station.db(), sent(backedUp, "ABCDEF123456"),
                               {"erecept", "Novák Jan (80-01-01/1238)", "e-recept ze dne 05.04.2025 (BETALOC)"}));
    const RecordOf<RECEPTY> later = station.add(prescription(1, "ALBEFEN"));
    ASSERT_OK(keepSentDocument(station.db(), sent(later, "GHIJKL654321"),
                               {"erecept", "Novák Jan (80-01-01/1238)", "e-recept ze dne 05.04.2025 (ALBEFEN)"}));
    {
        // The restored data give the later one's id to another patient's prescription.
        const Database copy = Database::open(databaseIn(restored.path())).orThrow();
        copy.append(prescription(2, "PARALEN").set(RECEPTY::id, later[RECEPTY::id]));
    }

    const auto missing = markSentAgain(oApp.sys_datapath1, restored.path());
    ASSERT_OK(missing);
    EXPECT_THAT(*missing, ElementsAre(HasText("Novák Jan (80-01-01/1238): e-recept ze dne 05.04.2025 (ALBEFEN), "
                                              "odesláno ")));
    const auto marked = [&] {
        QStringList marks;
        const Database copy = Database::open(databaseIn(restored.path())).orThrow();
        for (const auto& row : copy.rows<RECEPTY>())
            marks << row[RECEPTY::rad1].trimmed() + (row[RECEPTY::erecept] ? " " + row[RECEPTY::carkod] : "");
        return marks;
    };
    EXPECT_THAT(marked(), ElementsAre("BETALOC ABCDEF123456", "PARALEN"));

    const auto again = markSentAgain(oApp.sys_datapath1, restored.path());
    ASSERT_OK(again);
    EXPECT_THAT(*again, IsEmpty());
    EXPECT_THAT(marked(), ElementsAre("BETALOC ABCDEF123456", "PARALEN"));
}

// The warning names a few rows whole and cuts a long list short, so that its box stays on the screen.
TEST(SentDocuments, TheWarningOfMissingRowsFitsTheScreen)
{
    const auto rows = [](int count) {
        QStringList lines;
        for (int row = 1; row <= count; ++row)
            lines << QString("Novák Jan (800101/1238): e-recept č. %1").arg(row);
        return lines;
    };
    EXPECT_EQ(missingSentWarning(rows(10)).count('\r'), 10);
    EXPECT_THAT(missingSentWarning(rows(10)).toStdString(), testing::Not(testing::HasSubstr("Celkem")));
    const QString cut = missingSentWarning(rows(250));
    EXPECT_EQ(cut.count('\r'), 12);
    EXPECT_TRUE(cut.contains("e-recept č. 10\r")) << cut.toStdString();
    EXPECT_FALSE(cut.contains("e-recept č. 11")) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith("Celkem 250 dokladů, všechny jsou zapsány v záznamu systémových událostí."));
}

} // namespace
} // namespace zepir
