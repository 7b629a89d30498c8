#include "practice/billing/batch_test.h"
#include "practice/billing/davky_fields.h"
#include "practice/billing/format/file_reader.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/doleva.h"
#include "tables/vykaza.h"

// Every figure that a batch or invoice file states is checked against the records beneath it, for a practice that
// writes every kind of batch at once.

namespace zepir {
namespace {

Decimal number(const QString& text)
{
    return Decimal::parse(text).value_or(0);
}

/// What a header states, or what its records add up to.
struct Figures {
    Decimal documents;
    Decimal points;
    Decimal money;

    bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& f, std::ostream* os)
{
    *os << qPrintable(
        QString("%1 dokladů, %2 bodů, %3 Kč").arg(f.documents.toString(), f.points.toString(), f.money.toString(2)));
}

struct Header {
    QString type;
    QString number;
    Figures stated;
    Figures counted;
};

/// The batches of a KDAVKA; the records of irregular care and transport carry no points and no money.
std::vector<Header> batchesOf(const QByteArray& bytes)
{
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("\r\n\r\n"));
    std::vector<Header> batches;
    Decimal drugsOfDocument;
    Decimal drugLines;
    const auto closeDrugDocument = [&] {
        EXPECT_EQ(drugLines, drugsOfDocument);
        drugLines = drugsOfDocument = 0;
    };
    for (const ReadRecord& record : readKdavka(bytes)) {
        EXPECT_TRUE(record.isWellFormed) << qPrintable(record.line);
        const char mark = record.line.front().toLatin1();
        if (mark == 'D') {
            closeDrugDocument();
            batches.push_back({record["Typ dávky"],
                               record["Číslo dávky"],
                               {number(record["Počet dokladů"]), number(record["Body"]), number(record["Kč"])}});
            continue;
        }
        Figures& counted = batches.back().counted;
        if (!record["Pořadí v dávce"].isEmpty()) {
            closeDrugDocument();
            EXPECT_EQ(number(record["Pořadí v dávce"]), counted.documents += 1);
        }
        if (mark == 'A' || mark == 'E') {
            counted.points += number(record["Body"]);
            counted.money += number(record["Materiál Kč"]);
        } else if (mark == 'Z') {
            drugsOfDocument = number(record["Léky Kč"]);
            counted.money += drugsOfDocument;
        } else if (mark == 'L') {
            drugLines += number(record["Cena Kč"]);
        }
    }
    closeDrugDocument();
    return batches;
}

/// One case of the invoice: what the user chose, and what the invoices of insurer 111 must then say.
struct InvoiceCase {
    const char* name;
    InvoiceKind kind;
    Decimal flatRate;
    Decimal maximum;
    bool dental;
    QString nationalTotal;
    QStringList kindsOfPayment; ///< of the batches that the national invoice lists, in order
};

/// What the files of one insurer say, once they are found to agree.
struct Stated {
    QString total;
    QStringList kindsOfPayment;
    QStringList batches; ///< number, type, documents, points and money
};

class FileSums : public BatchTest, public testing::WithParamInterface<InvoiceCase> {
protected:
    /// Insurer 111 gets every kind of batch, national and EU, and 211 only an account.
    void addPractice()
    {
        station.db().matching(POJISTOV::kod, "111").set(POJISTOV::sazbakm, "5.50"_d);
        addBillable(account(2));
        station.add(drug(2));
        addAccount(account(4));
        station.add(procedure(4).set(UCTYVYK::pma, "1.25"_d));
        addBillable(account(6).set(UCTY::eico, "55555000").set(UCTY::eodb, "002"));
        station.add(drug(6).set(UCTYLEKY::lzvl, "Z").set(UCTYLEKY::ldia, "Z000"));
        addBillable(account(8).set(UCTY::htyp, "4"));
        addBillable(account(10).set(UCTY::htyp, "4").set(UCTY::eico, "55555000"));
        station.add(drug(10));
        addBillable(account(12, "211"));

        auto care = RecordOf<VYKAZA>().set(VYKAZA::vdat, kDay).set(VYKAZA::vpoj, "111").set(VYKAZA::vodb, "001");
        care.set(VYKAZA::vrod, "80-01-01/1238").set(VYKAZA::vkod, "01023").set(VYKAZA::vbod, 10);
        for (int row = 0; row < 2; ++row)
            station.add(care.set(VYKAZA::pma, 1).set(VYKAZA::cenbod, 11));
        auto trip = RecordOf<DOLEVA>().set(DOLEVA::vdat, kDay).set(DOLEVA::vpoj, "111");
        for (const int km : {12, 8})
            station.add(trip.set(DOLEVA::vrod, "80-01-01/1238").set(DOLEVA::vkm, km));
        for (const char* insurer : {"111", "211"})
            station.add(card("Novák Jan", insurer));

        const DateRange march = DateRange::monthOf(kDay);
        options.contents = {.lAUAno = true,
                            .lNPAno = true,
                            .irregularCareDays = march,
                            .lDopAno = true,
                            .transportDays = march,
                            .cDopKod = "10",
                            .lPausAno = true,
                            .lMaxUhrAno = true,
                            .lKapAno = true,
                            .lFakAno = true};
    }

    /// Checks the files of one insurer in one folder against each other and against their rows in DAVKY and DAVKYR.
    Stated checkFiles(const QString& insurer, bool eu)
    {
        const QString period = eu ? "E_2025_03_P" : "D_2025_03_P";
        const std::vector<Header> batches = batchesOf(file("KDAVKA." + insurer, period));
        Figures all;
        for (const Header& batch : batches) {
            if (batch.type != "05" && batch.type != "36")
                EXPECT_EQ(batch.stated, batch.counted) << "dávka " << qPrintable(batch.number);
            EXPECT_EQ(batch.stated.documents, batch.counted.documents) << "dávka " << qPrintable(batch.number);
            all.documents += batch.stated.documents;
            all.points += batch.stated.points;
            all.money += batch.stated.money;
        }

        const QByteArray invoiceBytes = file("FDAVKA." + insurer, period);
        EXPECT_FALSE(invoiceBytes.endsWith("\n"));
        const auto invoice = readFdavka(invoiceBytes);
        const ReadRecord& request = invoice.value(1);
        QStringList kinds;
        for (qsizetype at = 2; at < invoice.size(); ++at) {
            const ReadRecord& listed = invoice[at];
            EXPECT_TRUE(listed.isWellFormed) << qPrintable(listed.line);
            kinds << listed["Druh úhrady"];
            if (at - 2 < qsizetype(batches.size())) {
                const Header& batch = batches[at - 2];
                EXPECT_EQ(listed["Číslo dávky"], batch.number);
                EXPECT_EQ(number(listed["Body"]), batch.stated.points);
                EXPECT_EQ(number(listed["Kč"]), batch.stated.money);
            } else {
                EXPECT_EQ(number(listed["Body"]), 0);
                EXPECT_EQ(number(listed["Číslo dávky"]), number(invoice[at - 1]["Číslo dávky"]) + 1);
            }
        }
        if (request.line.startsWith(u'V')) {
            EXPECT_EQ(number(request["Body"]), all.points);
            EXPECT_EQ(number(request["Kč v dávkách"]), all.money);
            EXPECT_EQ(number(request["Počet dávek"]), invoice.size() - 2);
            EXPECT_GE(invoice.size() - 2, qsizetype(batches.size()));
        }
        EXPECT_EQ(request["Druh pojištění"], eu ? "4" : "1");

        const DavkyFields& fields = davkyFields(eu);
        const auto row = station.db().find(DAVKY::poj, insurer).value();
        EXPECT_EQ(row[fields.pocdav], qsizetype(batches.size()));
        EXPECT_EQ(row[fields.sumpocdokl], all.documents);
        EXPECT_EQ(row[fields.sumbody], all.points);
        EXPECT_EQ(row[fields.vdavkachkc], all.money);
        EXPECT_EQ(row[fields.celkemkc], number(request["Celkem Kč"]));
        QStringList headers, recorded;
        for (const Header& batch : batches) {
            headers << QString("%1 %2: %3 %4 %5")
                           .arg(batch.number, batch.type, batch.stated.documents.toString(),
                                batch.stated.points.toString(), batch.stated.money.toString(2));
        }
        for (const auto& line : station.db().matching(DAVKYR::id_hlava, row[DAVKY::id]).toList()) {
            if (line[DAVKYR::eu].isEmpty() == !eu) {
                recorded << QString("%1 %2: %3 %4 %5")
                                .arg(line[DAVKYR::posldavka].toString(), line[DAVKYR::typdav],
                                     line[DAVKYR::pocdokl].toString(), line[DAVKYR::body].toString(),
                                     (line[DAVKYR::matkc] + line[DAVKYR::cena]).toString(2));
            }
        }
        EXPECT_EQ(headers, recorded);
        return {request["Celkem Kč"], kinds, headers};
    }
};

TEST_P(FileSums, EveryFigureAgreesWithWhatItSums)
{
    const InvoiceCase& c = GetParam();
    if (c.dental)
        fconfig.cZibLicZepir.set("D");
    uconfig.cZibPausPoj[2].set(c.flatRate.isZero() ? "" : "111");
    uconfig.nZibPausKc[2].set(c.flatRate);
    uconfig.cZibMaxPoj[3].set(c.maximum.isZero() ? "" : "111");
    uconfig.nZibMaxKc[3].set(c.maximum);
    addPractice();
    options.invoice.kind = c.kind;
    ASSERT_OK(bill());

    const Stated national = checkFiles("111", false);
    EXPECT_EQ(national.total, c.nationalTotal);
    EXPECT_EQ(national.kindsOfPayment, c.kindsOfPayment);
    EXPECT_EQ(national.batches, (QStringList{c.dental ? "2 81: 3 400 36.75" : "2 98: 3 400 36.75", "3 90: 2 200 35.50",
                                             "4 05: 1 20 2.00", "5 36: 1 0 110.00"}));
    // The EU invoice knows neither flat rates nor capitation nor maximum payments.
    EXPECT_EQ(checkFiles("111", true).total, "475,50");
    EXPECT_EQ(checkFiles("211", false).total, c.dental ? "220,00" : "275,00");
}

// Care of 111: points 620 for 682,00 Kč, material 113,25, drugs 71,00; the capitation of one patient of 45 is 55.
INSTANTIATE_TEST_SUITE_P(
    Invoices, FileSums,
    testing::Values(
        InvoiceCase{"ForBatches", InvoiceKind::ForBatches, 0, 0, false, "921,25", {"1", "1", "1", "1", "2"}},
        InvoiceCase{"FlatRate", InvoiceKind::ForBatches, 5000, 0, false, "5000,00", {"1", "1", "1", "1", "3"}},
        InvoiceCase{"Maximum", InvoiceKind::ForBatches, 0, 100, false, "100,00", {"4", "4", "4", "4", "2"}},
        InvoiceCase{
            "FlatRateAndMaximum", InvoiceKind::ForBatches, 5000, 100, false, "100,00", {"4", "4", "4", "4", "3"}},
        // A maximum above what the care and the contract give asks for no more than they do.
        InvoiceCase{
            "MaximumAboveTheCare", InvoiceKind::ForBatches, 0, 20000, false, "921,25", {"4", "4", "4", "4", "2"}},
        InvoiceCase{
            "FlatRateBelowAMaximum", InvoiceKind::ForBatches, 5000, 20000, false, "5000,00", {"4", "4", "4", "4", "3"}},
        InvoiceCase{"ForPeriod", InvoiceKind::ForPeriod, 0, 0, false, "921,25", {}},
        InvoiceCase{"Dental", InvoiceKind::ForBatches, 0, 0, true, "866,25", {"1", "1", "1", "1"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zepir
