#include "framework/config/id_service.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/settings.h"
#include "platform/zip/zip_reader.h"
#include "platform/zip/zip_writer.h"
#include "sibling/core/settings.h"
#include "sibling/schema/schema.h"
#include "sibling/transfer/batch.h"
#include "support/base/temp_folder.h"
#include "support/base/testing.h"
#include "support/sibling/seed.h"
#include "tables/cisico.h"
#include "tables/dzurnal.h"
#include "tables/poh1.h"
#include "tables/poh1r.h"

#include <QDir>

namespace zepir::sibling {
namespace {

TEST(Batch, IsNamedByItsSequenceAndBranch)
{
    EXPECT_EQ(batchFileName(12, 3), "00120003.ZIP");
    EXPECT_EQ(batchFileName(5, 0), "00050000.ZIP");
    EXPECT_EQ(batchNumber(12, 3), 120003);
}

TEST(Batch, AHeadOfficeReceivesOnlyFromABranchAndABranchOnlyFromIt)
{
    EXPECT_EQ(sourceRefusal(3, 0, 4), "");
    EXPECT_EQ(sourceRefusal(0, 3, 7), "");
    EXPECT_EQ(sourceRefusal(0, 0, 4), "Z centrály nelze přihrávat na centrálu\n00050000.ZIP");
    EXPECT_EQ(sourceRefusal(2, 3, 0), "Z pobočky 2 nelze přihrávat na pobočku 3\n00010002.ZIP");
}

/// A head office and its branch 3, the same firm in two folders.
class HeadOfficeAndBranch : public testing::Test {
protected:
    HeadOfficeAndBranch()
    {
        for (const QString& name : {"centrala", "pobocka", "disk"})
            QDir().mkpath(folder / name);
        for (const QString& name : {"centrala", "pobocka"}) {
            Database firm = gen_sibling_db(folder / (name + "/zibhost.dbc")).orThrow();
            fillSiblingSeed(firm, Bookkeeping::DoubleEntry);
            zumpa::create(folder / (name + "/ZIB_USER.DBF"), zumpa::Table::Firm).orThrow();
            IdService counters = idsOf(name);
            for (const QString& table : {"CISICO", "POH1", "POH1R"}) {
                if (const auto last = firm.rows(table).withDeleted().orderedBy("id").last())
                    counters.nastav_id(table, last->get<int>("id")).orThrow();
            }
        }
        fconfig.cZibIco.set("12345678");
        fconfig.cZibRok.set("2026");
        // The register's year, which a changed setting does not move.
        oApp.izpracrok = 2025;
    }

    Database firm(const QString& name) const { return Database::open(folder / (name + "/zibhost.dbc")).orThrow(); }
    IdService idsOf(const QString& name) const
    {
        return IdService(zumpa::open(folder / (name + "/ZIB_USER.DBF"), zumpa::Table::Firm).orThrow());
    }
    static void journal(const Database& firm, int iddavka, int pobocka, const QString& akce)
    {
        firm.append(RecordOf<DZURNAL>()
                        .set(DZURNAL::id, 100 + int(firm.rows("DZURNAL").count()))
                        .set(DZURNAL::iddavka, iddavka)
                        .set(DZURNAL::pobocka, pobocka)
                        .set(DZURNAL::akce, akce));
    }
    static Status packInto(const QString& archive, const QString& folder)
    {
        return writeZip(archive, zipSourcesOf(folder, {.subfolders = false}));
    }

    TempFolder folder;
};

TEST_F(HeadOfficeAndBranch, SequenceTwelveOfBranchThreeWritesItsArchiveAndJournalRowAtTheEnd)
{
    firconfig.nZibPobocka.set(3);
    const Database branch = firm("pobocka");
    for (int sequence = 1; sequence <= 11; ++sequence)
        journal(branch, sequence, 3, "VYT");
    journal(branch, 30, 0, "PRI"); // received batches do not count
    branch.append(RecordOf<POH1>().set(POH1::id, 900).set(POH1::doklad, "250077").set(POH1::nazev, "Nový"));
    branch.append(RecordOf<POH1R>().set(POH1R::id, 901).set(POH1R::id_hlava, 900).set(POH1R::nazev, "Stůl"));
    IdService ids = idsOf("pobocka");

    BatchExport batch(branch);
    ASSERT_OK(batch.dav2(QDate::currentDate()));
    EXPECT_EQ(batch.davka().at("POH1"), 1) << "only what was written today";
    EXPECT_EQ(batch.davka().at("POH1R"), 1);
    EXPECT_EQ(batch.davka().at("CISICO"), 0);
    EXPECT_EQ(batch.proposedName(), "00120003.ZIP");
    EXPECT_EQ(branch.rows("DZURNAL").count(), 12) << "nothing is written before the end";

    const QString archive = folder / "disk/00120003.ZIP";
    ASSERT_OK(batch.dav5(ids, archive, [&] { return packInto(archive, batch.ctemp()); }));
    const auto row = branch.rows<DZURNAL>().inStoredOrder().last();
    EXPECT_EQ((*row)[DZURNAL::akce], "VYT");
    EXPECT_EQ((*row)[DZURNAL::iddavka], 12);
    EXPECT_EQ((*row)[DZURNAL::pobocka], 3);
    EXPECT_EQ((*row)[DZURNAL::ico], "12345678");
    EXPECT_EQ((*row)[DZURNAL::rok], 2025);
    EXPECT_EQ((*row)[DZURNAL::id] + 1, ids.nove_id("dzurnal")) << "the row has the last id drawn";
    const ZipReader zip = ZipReader::open(archive).orThrow();
    QStringList entries = zip.entries();
    entries.sort();
    EXPECT_EQ(entries, QStringList({"cisico.dbf", "dzurnal.dbf", "poh1.dbf", "poh1r.dbf"}));
}

TEST_F(HeadOfficeAndBranch, AnAbandonedOrFailedBatchLeavesNoRowAndNoCounterMoved)
{
    const Database branch = firm("pobocka");
    IdService ids = idsOf("pobocka");
    const int counter = ids.dejlastid("dzurnal");
    {
        BatchExport abandoned(branch);
        ASSERT_OK(abandoned.dav2(QDate(2000, 1, 1)));
    }
    EXPECT_FALSE(branch.rows<DZURNAL>().matching(DZURNAL::akce, "VYT").exists());
    EXPECT_EQ(ids.dejlastid("dzurnal"), counter);

    BatchExport failed(branch);
    ASSERT_OK(failed.dav2(QDate(2000, 1, 1)));
    const Status packed = failed.dav5(ids, folder / "disk/00010000.ZIP", [] { return Status(Error{0, "Plný disk."}); });
    EXPECT_FALSE(packed);
    EXPECT_FALSE(branch.rows<DZURNAL>().matching(DZURNAL::akce, "VYT").exists());
    // The name shown is checked again at the end.
    const Status renamed = failed.dav5(ids, folder / "disk/00070000.ZIP", [] { return Status(); });
    ASSERT_FALSE(renamed);
    EXPECT_THAT(renamed.error().text.toStdString(), testing::HasSubstr("00010000.ZIP"));
}

TEST_F(HeadOfficeAndBranch, TheHeadOfficeReceivesTheBranchsPartnersAndInvoices)
{
    firconfig.nZibPobocka.set(3);
    const Database branch = firm("pobocka");
    branch.rows<CISICO>().matching(CISICO::ico, "27074358").update([](Record& row) {
        row.set("nazev", "Přejmenovaná firma").set("datopr", DateTime(QDate::currentDate()));
    });
    branch.append(RecordOf<POH1>().set(POH1::id, 900).set(POH1::doklad, "250077").set(POH1::nazev, "Nový"));
    branch.append(RecordOf<POH1R>().set(POH1R::id, 901).set(POH1R::id_hlava, 900).set(POH1R::nazev, "Stůl"));
    IdService branchIds = idsOf("pobocka");
    BatchExport created(branch);
    ASSERT_OK(created.dav2(QDate::currentDate()));
    const QString archive = folder / "disk/00010003.ZIP";
    ASSERT_OK(created.dav5(branchIds, archive, [&] { return packInto(archive, created.ctemp()); }));

    firconfig.nZibPobocka.set(0);
    const Database office = firm("centrala");
    journal(office, 4, 3, "PRI");
    EXPECT_EQ(lastReceived(office), std::optional(std::pair(3, 4)));
    const qint64 partners = office.rows("CISICO").count();
    IdService ids = idsOf("centrala");
    BatchImport received(office);
    EXPECT_EQ(received.batchNumberText(), "0");
    ASSERT_OK(ZipReader::open(archive)->extractAll(received.ctemp()));
    const Status fromZero = received.idav3(0);
    ASSERT_FALSE(fromZero);
    EXPECT_EQ(fromZero.error().text, "Dávka pochází z pobočky 3, ne z centrály.");
    ASSERT_OK(received.idav3(3));
    EXPECT_EQ(received.batchNumberText(), "10003");
    EXPECT_EQ(received.davka().at("POH1"), 1);
    const auto loaded = received.idav6(ids);
    ASSERT_OK(loaded);
    EXPECT_EQ(office.rows("CISICO").count(), partners);
    EXPECT_EQ(office.find(CISICO::ico, "27074358")->get<QString>("nazev"), "Přejmenovaná firma");
    const auto invoice = office.find(POH1::doklad, "250077");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(office.rows<POH1R>().matching(POH1R::id_hlava, (*invoice)[POH1::id]).count(), 1);
    EXPECT_EQ(lastReceived(office), std::optional(std::pair(3, 1)));

    // Another firm's batch is refused.
    fconfig.cZibIco.set("87654321");
    EXPECT_FALSE(received.idav3(3));
}

} // namespace
} // namespace zepir::sibling
