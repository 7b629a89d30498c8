#include "practice/billing/handed_out.h"

#include "framework/config/zumpa.h"
#include "framework/db/folders.h"
#include "platform/core/text.h"
#include "platform/os/paths.h"
#include "platform/table/database.h"
#include "practice/billing/format/layouts.h"
#include "practice/billing/format/record_layout.h"
#include "practice/core/settings.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "tables/davky.h"

#include <gmock/gmock.h>

namespace zepir {
namespace {

using namespace Qt::StringLiterals;
using testing::AllOf;
using testing::ElementsAre;

const QString kFirst = " Správce";
const QString kSecond = " Bílá";

/// A practice's settings: the firm's by their key, and each doctor's as name, workplace and last invoice.
struct Practice {
    QString lastAccount;
    QMap<QString, QStringList> doctors;
};

void settle(const TempFolder& folder, const Practice& practice)
{
    const auto store = zumpa::create(folder / kFirmConfigFile, zumpa::Table::Firm).orThrow();
    const auto save = [&](const SettingKey& key, const QString& value, const QString& owner) {
        store->ulozhodnotu("CHODNOTA", key.storedName(), value, owner).orThrow();
    };
    save(fconfig.cZibDavkyAdr, "DAVKY", kFirConfig);
    save(fconfig.cZibPoslAmb, practice.lastAccount, kFirConfig);
    for (const auto& [login, doctor] : practice.doctors.asKeyValueRange()) {
        save(uconfig.cZibLekar, doctor[0], login);
        save(uconfig.cZibIcp, doctor[1], login);
        save(uconfig.cZibPoslFakt, doctor[2], login);
    }
}

QByteArray invoiceFile(const QString& number)
{
    return formatRecord(invoiceRecords()['V'],
                        {number, QDate(2025, 4, 5), QDate(2025, 4, 19), u"03"_s, u"2025"_s, "220.00"_d, 200, "220.00"_d,
                         1, u"1"_s, u"01"_s},
                        "Faktura");
}

/// A batch of one account with drugs, billed under `workplace`.
QByteArray batchFile(const QString& account, const QString& workplace)
{
    const RecordSet records = batchRecords(BatchType::AmbulatoryCare, "6.2.40");
    const QString drugs = zeroPadded(account.toInt() + 1, 7);
    return formatRecord(batchHeader(),
                        {u"P"_s, codeOf(BatchType::AmbulatoryCare), u"12345678"_s, u"0000"_s, u"2025"_s, u"03"_s, 3, 2,
                         200, "255.50"_d, u"1"_s, u"01:6.2.40"_s, u"03:6.2.40"_s},
                        "Dávka") +
           "\r\n" +
           formatRecord(
               records['A'],
               {account, 1, u"111"_s, u"1"_s, workplace, u""_s, u"001"_s, u"80-01-01/1238"_s, u"Z000"_s, "0.00"_d, 200},
               "Účet") +
           "\r\n" +
           formatRecord(records['Z'], {drugs, 2, workplace, u""_s, u"001"_s, u"80-01-01/1238"_s, "35.50"_d}, "Léky");
}

QString stored(const TempFolder& folder, const SettingKey& key, const QString& owner)
{
    const auto store = zumpa::open(folder / kFirmConfigFile, zumpa::Table::Firm).orThrow();
    const auto value = store->dejhodnotu("CHODNOTA", key.storedName(), owner).orThrow();
    return value ? as<QString>(*value) : QString();
}

/// Two doctors number their invoices in series of their own. After a restore each series goes on past the invoices
/// that the overview or the batch files show as its own. An invoice that nothing names the doctor of raises the
/// series below it only where no series is known from below it to above it: that one would meet the raised one.
TEST(HandedOut, EachInvoiceRaisesItsDoctorsSeriesAndTheAccountsPassTheirDocuments)
{
    const TempFolder replaced;
    settle(replaced, {"0000010",
                      {{kFirst, {"MUDr. Novák", "11111001", "0000000010"}},
                       {kSecond, {"MUDr. Bílá", "22222001", "5000000003"}}}});
    // Hers by the workplace of the batch beside it, which her counter left behind.
    replaced.write("DAVKY/BILA/D_2025_03_P/FDAVKA.111", invoiceFile("5000000007"));
    replaced.write("DAVKY/BILA/D_2025_03_P/KDAVKA.111", batchFile("0000014", "22222001"));
    // Nobody's by the files: one that her series has passed, and one above every series.
    replaced.write("DAVKY/SPRAVCE/D_2025_03_P/FDAVKA.205", invoiceFile("5000000002"));
    replaced.write("DAVKY/SPRAVCE/D_2025_03_P/FDAVKA.211", invoiceFile("5000000012"));
    replaced.write("DAVKY/SPRAVCE/D_2025_02_P/FDAVKA.211", invoiceFile("0000000012"));
    // His by the overview, whose files have gone. Its journal is nothing to this reading.
    TableDef batches = DAVKY::definition();
    batches.rowRule.clear();
    Database::create(databaseIn(replaced.path()), {batches})
        .orThrow()
        .append(Record(batches).set("lekar", "MUDr. Novák").set("fakcislo", "0000000020"));

    const TempFolder restored;
    settle(restored, {"0000004",
                      {{kFirst, {"MUDr. Novák", "11111001", "0000000005"}},
                       {kSecond, {"MUDr. Bílá", "22222001", "5000000001"}}}});
    const HandedOut before = handedOut(replaced.path());
    EXPECT_EQ(before.invoices.value(5000000007).owner, kSecond);
    EXPECT_EQ(before.invoices.value(20).owner, kFirst);
    const auto guesses = keepAbove(restored.path(), before);
    ASSERT_OK(guesses);

    EXPECT_EQ(stored(restored, uconfig.cZibPoslFakt, kSecond), "5000000012");
    EXPECT_EQ(stored(restored, uconfig.cZibPoslFakt, kFirst), "0000000020");
    // The drug document's number is the one that the account keeps for it: the series goes on past both.
    EXPECT_EQ(stored(restored, fconfig.cZibPoslAmb, kFirConfig), "0000014");
    // His 12 lies within what is known of his series, so only the number above every series is a guess.
    EXPECT_THAT(*guesses, ElementsAre(AllOf(HasText("D_2025_03_P/FDAVKA.211"), HasText("č. 5000000012"),
                                            HasText("uživatele Bílá"))));
}

/// What nothing can read counts for nothing, and the restored counters stay.
TEST(HandedOut, AnUnreadablePracticeRaisesNothing)
{
    const TempFolder replaced;
    replaced.write(kFirmConfigFile, "not a table");
    replaced.write("DAVKY/FDAVKA.111", QByteArray(300, '\0'));
    const TempFolder restored;
    settle(restored, {"0000004", {{kFirst, {"MUDr. Novák", "11111001", "0000000005"}}}});
    ASSERT_OK(keepAbove(restored.path(), handedOut(replaced.path())));
    EXPECT_EQ(stored(restored, uconfig.cZibPoslFakt, kFirst), "0000000005");
    EXPECT_EQ(stored(restored, fconfig.cZibPoslAmb, kFirConfig), "0000004");
}

} // namespace
} // namespace zepir
