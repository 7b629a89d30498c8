#include "framework/context/aplikace.h"
#include "old_practice.h"
#include "platform/os/files.h"
#include "platform/table/xbase_writer.h"
#include "practice/import/module.h"
#include "support/base/fake_clock.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/karta.h"

#include <QtEndian>

namespace zepir {
namespace {

/// The card file as Visual FoxPro keeps it, with its memos in a FoxPro memo file.
std::pair<QByteArray, QByteArray> foxProCards(const QString& folder)
{
    XBaseTableWriter writer({{.name = "JMENO", .type = 'C', .width = 40},
                             {.name = "ROD_CIS", .type = 'C', .width = 13},
                             {.name = "POZN", .type = 'M', .width = 4}});
    writer.append({QString("Novák Jan"), QString("5501011234"), QString("Alergie na pyl")});
    writer.write(folder + "KARTA.DBF").orThrow();
    eraseFile(folder + "KARTA.DBT").orThrow();
    return {readFile(folder + "KARTA.DBF").orThrow(), readFile(folder + "KARTA.FPT").orThrow()};
}

QByteArray withNumber(QByteArray bytes, int at, int by)
{
    qToLittleEndian<quint16>(quint16(qFromLittleEndian<quint16>(bytes.constData() + at) + by), bytes.data() + at);
    return bytes;
}

// An old table or memo file whose description disagrees with its bytes is refused by name, and nothing is loaded.
TEST(DamagedOldFiles, AreRefusedByNameAndThePracticeStaysAsItWas)
{
    FakeClock clock;
    Station station;
    OldPractice old;
    Driver ui;
    registerImport();
    station.add(RecordOf<KARTA>().set(KARTA::prij, "Stávající"));
    const QByteArray cards = readFile(old.data() + "KARTA.DBF").orThrow();
    const QByteArray memos = readFile(old.data() + "KARTA.DBT").orThrow();
    const auto [foxTable, foxMemo] = foxProCards(old.data());
    QByteArray smallBlocks = foxMemo;
    qToBigEndian<quint16>(1, smallBlocks.data() + 6);
    QByteArray intoHeader = foxTable;
    intoHeader.replace(intoHeader.size() - 5, 4, QByteArray("\x03\0\0\0", 4));
    QByteArray repeated = cards;
    repeated.replace(32 + 32, 10, QByteArray("JMENO\0\0\0\0\0", 10));

    const struct {
        const char* what;
        QByteArray table;
        QByteArray memo;
        const char* reason;
        bool inTheRun = false; ///< found only when its rows are read, after the question; the rest before it
    } cases[] = {
        {"header +1", withNumber(cards, 8, 1), {}, "KARTA.DBF není tabulkou dBase, nebo je poškozený (délka hlavičky"},
        {"header -32", withNumber(cards, 8, -32), {}, "(délka hlavičky nesouhlasí s popisem polí)"},
        {"header +32", withNumber(cards, 8, 32), {}, "(délka hlavičky nesouhlasí s popisem polí)"},
        {"row +1", withNumber(cards, 10, 1), {}, "(délka záznamu nesouhlasí s popisem polí)"},
        {"a name twice", repeated, {}, "(pole JMENO se opakuje)"},
        {"blocks of a byte", foxTable, smallBlocks, "KARTA.FPT je poškozený (chybná velikost bloku)"},
        {"a memo in the header", intoHeader, foxMemo, "Soubor poznámek k tabulce", true},
    };
    for (const auto& [what, table, memo, reason, inTheRun] : cases) {
        SCOPED_TRACE(what);
        ASSERT_OK(writeFile(old.data() + "KARTA.DBF", table));
        ASSERT_OK(eraseFile(old.data() + "KARTA.FPT"));
        ASSERT_OK(eraseFile(old.data() + "KARTA.DBT"));
        ASSERT_OK(writeFile(old.data() + (memo.isEmpty() ? "KARTA.DBT" : "KARTA.FPT"), memo.isEmpty() ? memos : memo));
        ui.start([] { oApp.oSession->spustform("Prevod"); });
        ui.enter("txtConfigZdroje", old.config());
        ui.press("OK");
        if (inTheRun)
            ui.answer("Opravdu si přejete zahájit načítání dat", "Ano");
        EXPECT_THAT(ui.windowText(), testing::AllOf(HasText("KARTA"), HasText(reason)));
        ui.answer(inTheRun ? "Načtení dat se nezdařilo, data ordinace zůstala beze změny."
                           : "Načtení nebude provedeno.");
        EXPECT_EQ(station.db().rows<KARTA>().count(), 1);
        EXPECT_EQ(station.db().rows<KARTA>().first().value()[KARTA::prij], "Stávající");
    }
}

} // namespace
} // namespace zepir
