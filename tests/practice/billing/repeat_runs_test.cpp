#include "practice/billing/batch_test.h"
#include "tables/davky.h"
#include "tables/doleva.h"
#include "tables/faktury.h"
#include "tables/pojistov.h"
#include "tables/vykaza.h"

#include "platform/os/paths.h"

#include <QDirIterator>

namespace zepir {
namespace {

/// What the insurer reads in a batch file and an invoice file, taken from the records' fixed positions alone.
struct InsurerView {
    struct Batch {
        QString type;
        int number = 0;
        int documents = 0;
        QStringList accounts;
    };
    struct Listed {
        int batch = 0;
        QString kind;
        double money = 0;
    };

    QString insurer;
    QString invoice;
    double total = 0;
    std::vector<Batch> batches;
    std::vector<Listed> listed;

    static QString at(const QString& line, int from, int to) { return line.mid(from - 1, to - from + 1).trimmed(); }

    static InsurerView read(const QByteArray& kdavka, const QByteArray& fdavka)
    {
        InsurerView view;
        for (const QString& line : QString::fromLatin1(kdavka).split("\r\n", Qt::SkipEmptyParts)) {
            if (line.startsWith('D'))
                view.batches.push_back({at(line, 3, 4), at(line, 23, 28).toInt(), at(line, 29, 31).toInt(), {}});
            else if (line.startsWith('A') && !view.batches.empty())
                view.batches.back().accounts << at(line, 2, 8);
        }
        const QStringList records = QString::fromLatin1(fdavka).split("\r\n");
        for (const QString& line : records) {
            if (line.startsWith("F1.00")) {
                view.insurer = at(line, 24, 26);
            } else if (line.startsWith('V')) {
                view.invoice = at(line, 2, 11);
                view.total = at(line, 34, 51).toDouble();
            } else if (line.startsWith('D')) {
                view.listed.push_back({at(line, 2, 7).toInt(), at(line, 14, 14), at(line, 31, 48).toDouble()});
            }
        }
        return view;
    }
};

class RepeatRuns : public BatchTest {
protected:
    /// Every file under the folder by its path there, with its bytes.
    QMap<QString, QByteArray> filesIn(const QString& root) const
    {
        QMap<QString, QByteArray> files;
        for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            files[QDir(root).relativeFilePath(path)] = readFile(path).orThrow();
        }
        return files;
    }

    /// The overview's rows as the insurer would read their files.
    std::vector<InsurerView> overview() const
    {
        std::vector<InsurerView> views;
        for (const auto& row : station.db().rows<DAVKY>().inStoredOrder()) {
            views.push_back(InsurerView::read(readFile(runFilePath(row[DAVKY::kdavka])).valueOr({}),
                                              readFile(runFilePath(row[DAVKY::fdavka])).orThrow()));
            EXPECT_EQ(views.back().invoice.toLongLong(), row[DAVKY::fakcislo].toLongLong());
            EXPECT_EQ(views.back().insurer, row[DAVKY::poj]);
        }
        return views;
    }

    /// In a new practice of the data source, or in the first one, whose settings were made by the fixture.
    void billOneAccount(int practice, int number, const QString& batchFolder)
    {
        if (practice != oApp.nFirma) {
            station.openPractice(practice);
            prepare(batchFolder);
            // Another practice is another facility.
            uconfig.cZibIcz.set(practice % 2 == 0 ? "87654329" : "12345678");
        }
        fconfig.cZibDavkyAdr.set(batchFolder);
        addBillable(account(number));
        ASSERT_OK(bill());
    }

    static QString defaultFolder() { return as<QString>(fconfig.cZibDavkyAdr.defaultValue()); }
};

TEST_F(RepeatRuns, TwoPracticesOfOneDataSourceKeepTheirOwnBatchesOfAMonth)
{
    // Each with the folder that a new practice gets, and then two more with one folder that both were given.
    for (const auto& [practice, batchFolder] : {std::pair{1, QString()}, {3, folder / "SPOLECNE"}}) {
        SCOPED_TRACE(practice);
        const QString chosen = batchFolder.isEmpty() ? defaultFolder() : batchFolder;
        billOneAccount(practice, 2, chosen);
        const QString first = runFilePath((*station.db().rows<DAVKY>().first())[DAVKY::kdavka]);
        const QMap<QString, QByteArray> before = filesIn(folderOf(first));
        ASSERT_EQ(before.size(), 2);

        billOneAccount(practice + 1, 4, chosen);
        const std::vector<InsurerView> second = overview();
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(second[0].batches.at(0).accounts, QStringList{"0000004"});
        EXPECT_FALSE(
            samePath(folderOf(runFilePath((*station.db().rows<DAVKY>().first())[DAVKY::kdavka])), folderOf(first)));
        EXPECT_EQ(feedback.questions, QStringList());

        station.openPractice(practice);
        EXPECT_EQ(filesIn(folderOf(first)), before);
        const std::vector<InsurerView> own = overview();
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0].batches.at(0).accounts, QStringList{"0000002"});
        if (batchFolder.isEmpty())
            EXPECT_TRUE(isInsideFolder(oApp.sys_datapath1, first)) << first.toStdString();
    }
}

TEST_F(RepeatRuns, AHandedOverMonthRunAgainBillsTheLateAccountAloneAndTheCapitationOnce)
{
    uconfig.nZibKapPausal.set(50);
    options.contents.lKapAno = true;
    for (const char* insurer : {"111", "211"})
        station.add(card("Novák Jan", insurer, kDay.addYears(-1)));
    addBillable(account(2));
    addBillable(account(4, "211"));
    ASSERT_OK(bill());
    for (auto row : station.db().rows<DAVKY>().toList()) {
        ASSERT_GT(row[DAVKY::kapcena], 0);
        station.db().update(row.set(DAVKY::odeslana, kDay.addDays(20)));
    }
    const QMap<QString, QByteArray> handedOver = filesIn(folder.path());
    const std::vector<InsurerView> first = overview();
    int lastBatch = 0;
    for (const InsurerView& view : first) {
        for (const auto& listed : view.listed)
            lastBatch = std::max(lastBatch, listed.batch);
    }

    addBillable(account(6, "211").set(UCTY::hdat, kDay.addDays(18)));
    feedback.texts.clear();
    ASSERT_OK(bill());

    QMap<QString, QByteArray> now = filesIn(folder.path());
    for (const auto& [path, bytes] : handedOver.asKeyValueRange())
        EXPECT_EQ(now.take(path), bytes) << path.toStdString();
    EXPECT_EQ(now.keys(), (QStringList{"SPRAVCE/D_2025_03_P_2/FDAVKA.211", "SPRAVCE/D_2025_03_P_2/KDAVKA.211"}));

    const std::vector<InsurerView> views = overview();
    ASSERT_EQ(views.size(), 3u);
    const InsurerView& late = views[2];
    EXPECT_EQ(late.insurer, "211");
    ASSERT_EQ(late.batches.size(), 1u);
    EXPECT_EQ(late.batches[0].accounts, QStringList{"0000006"});
    EXPECT_GT(late.batches[0].number, lastBatch);
    EXPECT_EQ(late.invoice, "0000000003");
    // Its points alone: the capitation stands on the first invoice only.
    ASSERT_EQ(late.listed.size(), 1u);
    EXPECT_EQ(late.listed[0].kind, "1");
    EXPECT_EQ(late.total, 220.0);
    EXPECT_EQ(station.db().rows<FAKTURY>().count(), 3);
    EXPECT_EQ((*station.db().rows<DAVKY>().last())[DAVKY::kapcena], 0);
    ASSERT_EQ(feedback.texts.size(), 1);
    EXPECT_EQ(feedback.texts[0],
              "Kapitační platba pojišťovně 111 za období 03/2025 již byla vyúčtována fakturou č. 0000000001.\n"
              "Kapitační platba pojišťovně 211 za období 03/2025 již byla vyúčtována fakturou č. 0000000002.\n\n"
              "Znovu se neúčtuje.");
    EXPECT_EQ(openAccounts(), 0);
}

TEST_F(RepeatRuns, AMonthsFlatTransportIsBilledByItsFirstOriginalBatchAlone)
{
    station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "205").set(POJISTOV::adr1, "Praha"));
    uconfig.cZibDopPoj[1].set("205");
    uconfig.cZibDopKod[1].set("08");
    uconfig.nZibDopKc[1].set(1200);
    options.contents.lDopAno = true;
    options.contents.transportDays = DateRange::monthOf(kDay);
    addBillable(account(2));
    ASSERT_OK(bill());
    EXPECT_TRUE(file("KDAVKA.205").contains("1200.00"));

    addBillable(account(4));
    ASSERT_OK(bill());
    EXPECT_EQ(QDir(folder / "SPRAVCE/D_2025_03_P_2").entryList(QDir::Files), (QStringList{"FDAVKA.111", "KDAVKA.111"}));
    ASSERT_EQ(feedback.texts.size(), 1);
    EXPECT_EQ(feedback.texts[0], "Původní dávka již vyúčtovala:\nPaušál za dopravu pojišťovně 205: dávka č. 3 "
                                 "pojišťovny 205 za 03/2025, dosud nepředána\n\nZnovu se neúčtuje.");

    // Another month has its own.
    options.period = {kDay.addMonths(1)};
    options.contents.transportDays = DateRange::monthOf(kDay.addMonths(1));
    addBillable(account(6).set(UCTY::hdat, kDay.addMonths(1)));
    ASSERT_OK(bill());
    EXPECT_TRUE(file("KDAVKA.205", "D_2025_04_P").contains("1200.00"));
}

TEST_F(RepeatRuns, IrregularCareAndTripsOfAMonthAreBilledOnceByItsOriginalBatches)
{
    station.db().rows<POJISTOV>().set(POJISTOV::sazbakm, "5.50"_d);
    auto care = RecordOf<VYKAZA>().set(VYKAZA::vdat, kDay).set(VYKAZA::vpoj, "111").set(VYKAZA::vrod, "80-01-01/1238");
    station.add(care.set(VYKAZA::vkod, "01023").set(VYKAZA::vodb, "001").set(VYKAZA::vbod, 10));
    auto trip = RecordOf<DOLEVA>().set(DOLEVA::vdat, kDay).set(DOLEVA::vrod, "80-01-01/1238").set(DOLEVA::vpoj, "111");
    station.add(trip.set(DOLEVA::vkm, 12));
    options.contents = {.lNPAno = true,
                        .irregularCareDays = DateRange::monthOf(kDay),
                        .lDopAno = true,
                        .transportDays = DateRange::monthOf(kDay),
                        .cDopKod = "10"};
    ASSERT_OK(bill());

    // The same visit twice on the 11th, of which the month's first batch knew neither.
    for (int visit = 0; visit < 2; ++visit)
        station.add(care.set(VYKAZA::vdat, kDay.addDays(1)));
    ASSERT_OK(bill());
    QStringList late;
    for (const ReadRecord& record : readKdavka(file("KDAVKA.111", "D_2025_03_P_2"))) {
        if (record.line.startsWith('V'))
            late << record["Datum"];
    }
    EXPECT_EQ(late, (QStringList{"11.03.2025", "11.03.2025"}));
    ASSERT_EQ(feedback.texts.size(), 1);
    EXPECT_EQ(feedback.texts[0], "Původní dávka již vyúčtovala:\n"
                                 "Nepravidelná péče 10.03.2025 80-01-01/1238 01023: dávka č. 2 pojišťovny 111 za "
                                 "03/2025, dosud nepředána\n"
                                 "Cesta 10.03.2025 80-01-01/1238: dávka č. 3 pojišťovny 111 za 03/2025, dosud "
                                 "nepředána\n\nZnovu se neúčtuje.");

    // A corrective batch takes them all, as the user chose them.
    options.period.corrective = true;
    feedback.texts.clear();
    ASSERT_OK(bill());
    EXPECT_TRUE(file("KDAVKA.111", "D_2025_03_O").contains("V10032025800101123801023"));
}

} // namespace
} // namespace zepir

namespace zepir {
namespace {

/// What a delete of the overview's rows or a restore of the morning's backup leaves: the batch files, and the
/// accounts open again.
TEST_F(RepeatRuns, AMonthWhoseRowsAreGoneIsKnownByItsFilesAccountsCapitationAndNumbers)
{
    uconfig.nZibKapPausal.set(50);
    options.contents.lKapAno = true;
    station.add(card("Novák Jan", "111", kDay.addYears(-1)));
    addBillable(account(2));
    ASSERT_OK(bill());
    const QMap<QString, QByteArray> handedOver = filesIn(folder.path());
    station.db().rows<DAVKY>().remove();
    station.db().rows<DAVKYR>().remove();
    station.db().rows<FAKTURY>().remove();
    for (auto head : station.db().rows<UCTY>().toList())
        station.db().update(head.set(UCTY::hukl, ""));
    for (auto line : station.db().rows<UCTYVYK>().toList())
        station.db().update(line.set(UCTYVYK::vukl, ""));
    // Re-dated into the next month, as the account's header lets it be.
    for (auto head : station.db().matching(UCTY::hciv, "0000002").toList())
        station.db().update(head.set(UCTY::hdat, QDate(2025, 4, 2)));
    addBillable(account(4).set(UCTY::hdat, kDay.addDays(5)));
    feedback.texts.clear();
    ASSERT_OK(bill());

    ASSERT_EQ(feedback.questions.size(), 1);
    EXPECT_THAT(feedback.questions[0], testing::AllOf(HasText("Účet 0000002 (Novák Jan): dávka č. 2 pojišťovny 111"),
                                                      HasText("(v Přehledu vytvořených dávek chybí)")));
    QMap<QString, QByteArray> now = filesIn(folder.path());
    for (const auto& [path, bytes] : handedOver.asKeyValueRange())
        EXPECT_EQ(now.take(path), bytes) << path.toStdString();
    const InsurerView late =
        InsurerView::read(now.value("SPRAVCE/D_2025_03_P_2/KDAVKA.111"), now.value("SPRAVCE/D_2025_03_P_2/FDAVKA.111"));
    ASSERT_EQ(late.batches.size(), 1u);
    EXPECT_EQ(late.batches[0].accounts, QStringList{"0000004"});
    // The invoice that the insurer holds says that the month's capitation is paid.
    ASSERT_EQ(late.listed.size(), 1u);
    EXPECT_EQ(late.listed[0].kind, "1");
    EXPECT_THAT(
        feedback.texts.join('\n'),
        HasText("Kapitační platba pojišťovně 111 za období 03/2025 již byla vyúčtována fakturou č. 0000000001."));
    EXPECT_EQ((*station.db().matching(UCTY::hciv, "0000002").first())[UCTY::hukl], "");
}

} // namespace
} // namespace zepir
