#include "framework/context/uniq.h"
#include "framework/db/dbcontrol.h"
#include "plain_import.h"
#include "practice/import/import_run.h"
#include "support/figures.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/karta.h"
#include "tables/leky.h"
#include "tables/ucty.h"
#include "tables/uctyvyk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

// A whole import of a practice the size of the large one, against a plain program that reads the same files and stores
// the same rows and indexes (plain_import.h).

namespace zepir {
namespace {

const int kCards = benchSize(20'000);
const int kAccounts = benchSize(200'000);
constexpr int kLinesPerAccount = 5;
const int kDrugs = benchSize(100'000);

struct Column {
    const char* name;
    char type;
    int width;
};

/// Writes an old table row by row, so that the generator holds no more than a row.
class OldTable {
public:
    OldTable(const QString& path, QList<Column> columns, int rows) : file_(path), columns_(std::move(columns))
    {
        file_.open(QIODevice::WriteOnly);
        QByteArray header(32, '\0');
        header[0] = 0x03;
        qToLittleEndian(quint32(rows), header.data() + 4);
        qToLittleEndian(quint16(32 + 32 * columns_.size() + 1), header.data() + 8);
        int length = 1;
        for (const Column& column : columns_)
            length += column.width;
        qToLittleEndian(quint16(length), header.data() + 10);
        header[29] = char(0x64);
        for (const Column& column : columns_) {
            QByteArray descriptor(32, '\0');
            descriptor.replace(0, qstrlen(column.name), column.name);
            descriptor[11] = column.type;
            descriptor[16] = char(column.width);
            header += descriptor;
        }
        file_.write(header + '\x0D');
    }
    ~OldTable() { file_.write("\x1A"); }

    void row(const QList<QByteArray>& cells)
    {
        QByteArray bytes(" ");
        for (int i = 0; i < columns_.size(); ++i) {
            const QByteArray cell = cells[i].left(columns_[i].width);
            const QByteArray fill(columns_[i].width - cell.size(), ' ');
            bytes += columns_[i].type == 'N' ? fill + cell : cell + fill;
        }
        file_.write(bytes);
    }

private:
    QFile file_;
    QList<Column> columns_;
};

QByteArray number(qint64 value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

void writeLargeSource(const QString& folder)
{
    {
        OldTable cards(folder + "/KARTA.DBF", {{"JMENO", 'C', 40}, {"ROD_CIS", 'C', 13}, {"ADR1", 'C', 40}}, kCards);
        for (int card = 0; card < kCards; ++card)
            cards.row({"Novák Jan " + number(card, 5), number(5000000000 + card, 10), "Dlouhá " + number(card, 4)});
    }
    {
        OldTable accounts(folder + "/UCTY.DBF",
                          {{"HCIV", 'C', 7}, {"HROD", 'C', 13}, {"HUKL", 'C', 1}, {"HCENBOD", 'N', 10}}, kAccounts);
        for (int account = 0; account < kAccounts; ++account)
            accounts.row({number(account, 7), number(5000000000 + account % kCards, 10), "X", "120.50"});
    }
    {
        OldTable lines(folder + "/UCTYVYK.DBF",
                       {{"HCIV", 'C', 7}, {"VDAT", 'D', 8}, {"VKOD", 'C', 5}, {"VPOC", 'N', 5}, {"PROVEDL", 'C', 30}},
                       kAccounts * kLinesPerAccount);
        for (int account = 0; account < kAccounts; ++account) {
            for (int line = 0; line < kLinesPerAccount; ++line)
                lines.row({number(account, 7), "2024031" + number(line, 1), number(9500 + line, 5), "1", ""});
        }
    }
    OldTable drugs(folder + "/LEKY.DBF", {{"KOD", 'C', 7}, {"NAZ", 'C', 70}}, kDrugs);
    for (int drug = 0; drug < kDrugs; ++drug)
        drugs.row({number(drug, 7), "Paralen 500 mg tablety " + number(drug, 6)});
}

ZEPIR_FIGURES(wholeImport)
{
    for (auto _ : state) {
        const Station station;
        const ExclusiveAccess alone;
        const TempFolder folder;
        writeLargeSource(folder.path());

        double ours = 0;
        state.counters["import.rss_mb"] = peakMegabytesOf([&] {
            ours = millisecondsOf([&] {
                importPractice({
                                   .db = station.db(),
                                   .folder = folder.path(),
                                   .doctor = "MUDr. Jan Novák",
                                   .workingDate = QDate(2025, 6, 1),
                                   .today = QDate(2025, 6, 1),
                                   .prescriptionLists = {"", "", "", ""},
                                   .newIds = [](const QString& table, int count) { return nove_id(table, count); },
                                   .draw = [](const QString&, const Decimal&, const QString&, const Decimal&) {},
                                   // As the program's import does, past the numbers that the old practice handed out.
                                   .settings = oApp.oZumpa.get(),
                               })
                    .orThrow();
            });
        });
        const QString plain = Database::create(folder / "plain.dbc", {KARTA::definition(), UCTY::definition(),
                                                                      UCTYVYK::definition(), LEKY::definition()})
                                  ->path();
        const PlainImport baseline = plainImport(folder.path(), plain, "MUDr. Jan Novák", QDate(2025, 6, 1));
        EXPECT_EQ(baseline.rows, kCards + kAccounts * (1 + kLinesPerAccount) + kDrugs);
        state.counters["import.ms"] = ours;
        state.counters["import.plain_ms"] = baseline.milliseconds;
        state.counters["import.ratio"] = ours / baseline.milliseconds;
    }
}

} // namespace
} // namespace zepir
