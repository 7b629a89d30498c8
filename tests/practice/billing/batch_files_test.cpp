#include "framework/context/aplikace.h"
#include "platform/core/codepage.h"
#include "practice/billing/batch_test.h"
#include "practice/billing/format/documents.h"
#include "practice/billing/format/file_reader.h"
#include "practice/billing/format/invoice_file.h"
#include "practice/billing/format/record_layout.h"
#include "practice/billing/registration_batch.h"
#include "tables/davky.h"
#include "tables/davkyr.h"
#include "tables/faktury.h"
#include "tables/regpac.h"

#include <gmock/gmock.h>

namespace zepir {
namespace {

QString blanks(int count)
{
    return QString(count, u' ');
}

/// The given fields of the records of one kind, joined by "|".
QStringList columns(const QList<ReadRecord>& records, char mark, const QStringList& captions)
{
    QStringList found;
    for (const ReadRecord& record : records) {
        EXPECT_TRUE(record.isWellFormed) << record.line;
        if (!record.line.startsWith(QLatin1Char(mark)))
            continue;
        QStringList values;
        for (const QString& caption : captions)
            values << record[caption];
        found << values.join(u'|');
    }
    return found;
}

using BatchFiles = BatchTest;

TEST_F(BatchFiles, OneAccountIsRecordedAndClosed)
{
    addBillable(account(2));
    ASSERT_OK(bill());

    const auto row = *station.db().rows<DAVKY>().first();
    EXPECT_EQ(row[DAVKY::kdavka], folder / "SPRAVCE/D_2025_03_P/KDAVKA.111");
    EXPECT_EQ(row[DAVKY::celkemkc], 220);
    EXPECT_EQ(station.db().matching(DAVKYR::id_hlava, row[DAVKY::id]).sum(DAVKYR::cenbod), 220);
    EXPECT_EQ(station.db().matching(FAKTURY::doklad, "0000000001").sum(FAKTURY::kcs), 220);
    EXPECT_EQ(station.db().matching(UCTYVYK::vukl, "X").count(), 1);
    EXPECT_TRUE(select(station.db()).accounts.empty());
}

TEST_F(BatchFiles, DrugsCodesAndVouchers)
{
    fconfig.cZibAktDR.set("6.2.36");
    addBillable(
        account(2).set(UCTY::ntyp3, "3").set(UCTY::gcis2, "I10").set(UCTY::hico, "99999001").set(UCTY::hvar, "77"));
    station.add(drug(2).set(UCTYLEKY::ldia, "I10").set(UCTYLEKY::lzvl, "Z"));
    station.add(drug(2).set(UCTYLEKY::ldia, "I10"));
    addAccount(account(4).set(UCTY::eico, "55555000").set(UCTY::eodb, "002").set(UCTY::hrod, "53-01-02/123"));
    station.add(procedure(4).set(UCTYVYK::pma, "0.50"_d));
    ASSERT_OK(bill());

    EXPECT_EQ(
        file("KDAVKA.111"),
        lines({"DP98123456781200202503·····2··2········200·············71.00101:6.2.36····03:6.2.36·····",
               "A000000200··111119999900177····0018001011238Z000················0················0.00····200·",
               "V10032025095431001·········200·", "N3·", "GI10···",
               "Z000000300··29999900177····0018001011238·····················71.00·",
               "L100320251Z0012345······1.500·····35.50I10···", "L100320251·0012345······1.500·····35.50······",
               "DP90123456781200202503·····3··1········200··············0.50106:6.2.36····03:6.2.36·····",
               "E000000400··1111112345001······001530102123·Z000··55555000······0··············0.50····200002·······",
               "V10032025095431·"}));
}

TEST_F(BatchFiles, AnAccountWithoutAWorkplaceIsBilledUnderTheDoctorsOwn)
{
    // Neither the second workplace nor an insurer that takes the IČZ counts for an account; they do for
    // irregular care and trips.
    uconfig.cZibOdb2.set("002");
    uconfig.cZibIcp2.set("12345002");
    station.db().matching(POJISTOV::kod, "211").set(POJISTOV::iczjeicp, true);
    addBillable(account(2));
    addBillable(account(4).set(UCTY::hodb, "002"));
    addBillable(account(6, "211"));
    addBillable(account(8, "211").set(UCTY::hico, "99999001"));
    addBillable(account(10, "211").set(UCTY::eico, "55555000"));
    station.add(drug(10));
    ASSERT_OK(bill());

    QStringList workplaces;
    for (const ReadRecord& record : readKdavka(file("KDAVKA.111") + file("KDAVKA.211"))) {
        if (!record["IČP"].isEmpty())
            workplaces << record.line.left(1) + record["IČP"];
    }
    EXPECT_EQ(workplaces.join(u' '), "A12345001 A12345001 A12345001 A99999001 E12345001 Z12345001");
}

TEST_F(BatchFiles, DentalRecordsCarryTheTooth)
{
    fconfig.cZibLicZepir.set("D");
    fconfig.cZibDruhPece.set("");
    addAccount(account(9'999'999));
    station.add(procedure(9'999'999).set(UCTYVYK::lokalita, "36"));
    station.add(drug(9'999'999).set(UCTYLEKY::lzvl, "Z").set(UCTYLEKY::lokalita, "01"));
    ASSERT_OK(bill());

    const auto records = readKdavka(file("KDAVKA.111"));
    EXPECT_EQ(columns(records, 'D', {"Typ dávky", "Verze dokladu 1", "Verze dokladu 2"}),
              QStringList{"81|01s:6.2.33|03s:6.2.33"});
    EXPECT_EQ(records[2].line, "V10032025095431001       20036   ");
    EXPECT_EQ(records[3]["Číslo dokladu"], "0000000");
    EXPECT_EQ(records[4].line, "L100320251 0012345      1.500     35.5001   ");
    EXPECT_EQ(columns(readFdavka(file("FDAVKA.111")), 'V', {"Druh péče"}), QStringList{"29"});
}

TEST_F(BatchFiles, LargeSetsAreCutAndEveryHeaderAgreesWithItsRecords)
{
    ASSERT_OK(station.db().transact([&] {
        for (int id = 1; id <= 2100; ++id) {
            const bool withDrugs = id > 1501;
            station.db().append(account(2 * id, id > 1500 ? "211" : "111").set(UCTY::id, id));
            station.db().append(
                procedure(2 * id).set(UCTYVYK::id, id).set(UCTYVYK::vbod, id).set(UCTYVYK::pma, "0.01"_d));
            if (withDrugs)
                station.db().append(drug(2 * id).set(UCTYLEKY::id, id));
        }
    }));
    station.handedOut(accountSeries(), zeroPadded(2 * 2100, 7));
    ASSERT_OK(bill());

    const QStringList captions{"Číslo dávky", "Počet dokladů"};
    EXPECT_EQ(columns(readKdavka(file("KDAVKA.111")), 'D', captions), (QStringList{"2|998", "3|502"}));
    EXPECT_EQ(columns(readKdavka(file("KDAVKA.211")), 'D', captions), (QStringList{"4|999", "5|200"}));

    const auto number = [](const QString& text) { return Decimal::parse(text).value_or(0); };
    for (const QString insurer : {"111", "211"}) {
        const auto records = readKdavka(file("KDAVKA." + insurer));
        std::vector<std::array<Decimal, 3>> stated, counted;
        for (const ReadRecord& record : records) {
            if (record.title == "Dávka") {
                stated.push_back({number(record["Počet dokladů"]), number(record["Body"]), number(record["Kč"])});
                counted.emplace_back();
            } else if (!record["Pořadí v dávce"].isEmpty()) {
                EXPECT_EQ(number(record["Pořadí v dávce"]), counted.back()[0] += 1);
                counted.back()[2] += number(record["Materiál Kč"]);
            } else {
                counted.back()[1] += number(record["Body"]);
                counted.back()[2] += number(record["Cena Kč"]);
            }
        }
        EXPECT_EQ(stated, counted);
        const auto invoice = readFdavka(file("FDAVKA." + insurer));
        EXPECT_EQ(columns(invoice, 'D', {"Číslo dávky", "Body", "Kč"}),
                  columns(records, 'D', {"Číslo dávky", "Body", "Kč"}));
        EXPECT_EQ(number(invoice[1]["Body"]), stated[0][1] + stated[1][1]);
        EXPECT_EQ(number(invoice[1]["Kč v dávkách"]), stated[0][2] + stated[1][2]);
    }
}

TEST_F(BatchFiles, IrregularCareIsCutBySpecialtyAndLength)
{
    uconfig.cZibOdb2.set("002");
    uconfig.cZibIcp2.set("12345002");
    ASSERT_OK(fconfig.cZibPoslAmb.save("0009998"));
    auto care = RecordOf<VYKAZA>().set(VYKAZA::vdat, kDay).set(VYKAZA::vpoj, "111").set(VYKAZA::vrod, "80-01-01/1238");
    care.set(VYKAZA::vkod, "01023").set(VYKAZA::vdg1, "J069").set(VYKAZA::vbod, 10).set(VYKAZA::pma, 1);
    station.add(care.set(VYKAZA::vodb, "002"));
    for (int row = 1; row <= 30; ++row)
        station.add(care.set(VYKAZA::vodb, "001").set(VYKAZA::vnah, row == 27 ? "1" : ""));
    station.add(care.set(VYKAZA::vdat, QDate(2025, 4, 1)));
    options.contents = {.lNPAno = true, .irregularCareDays = DateRange::monthOf(kDay)};
    ASSERT_OK(bill());

    const auto records = readKdavka(file("KDAVKA.111"));
    EXPECT_EQ(records[0].line, "DP05123456781200202503     2  3        310             31.00105:6.2.33" + blanks(18));
    EXPECT_EQ(records[1].line, "P001000011112345001      001      0.00      1  1 ");
    EXPECT_EQ(records[2].line, "V10032025800101123801023J069  ");
    EXPECT_EQ(records[30].line, "N80010112381 ");
    EXPECT_EQ(columns(records, 'P', {"Číslo dokladu", "IČP", "Pořadí v dávce"}),
              (QStringList{"0010000|12345001|1", "0010002|12345001|2", "0010004|12345002|3"}));
    EXPECT_EQ(fconfig.cZibPoslAmb(), "0010004");
    EXPECT_FALSE(station.db().rows<FAKTURY>().exists());
}

TEST_F(BatchFiles, TransportByKilometreVisitAndMonth)
{
    station.db().rows<POJISTOV>().set(POJISTOV::sazbakm, "5.50"_d);
    station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "205").set(POJISTOV::iczjeicp, true));
    for (const auto& [slot, insurer, code, amount] :
         {std::tuple{1, "205", "08", 1200}, {2, "211", "06", 150}, {3, "211", "", 9}}) {
        uconfig.cZibDopPoj[slot].set(insurer);
        uconfig.cZibDopKod[slot].set(code);
        uconfig.nZibDopKc[slot].set(amount);
    }
    auto trip =
        RecordOf<DOLEVA>().set(DOLEVA::vdat, kDay).set(DOLEVA::vrod, "80-01-01/1238").set(DOLEVA::vodcil, "Česká Lípa");
    trip.set(DOLEVA::vodpsc, "470 01").set(DOLEVA::vulice, "Dlouhá 5").set(DOLEVA::vcpo, "201");
    for (const auto& [insurer, km] : {std::pair{"111", 12}, {"111", 8}, {"211", 1}, {"211", 2}, {"211", 3}})
        station.add(trip.set(DOLEVA::vpoj, insurer).set(DOLEVA::vkm, km));
    options.contents = {.lDopAno = true, .transportDays = DateRange::monthOf(kDay), .cDopKod = "10"};
    ASSERT_OK(bill());

    const auto byKilometre = readKdavka(file("KDAVKA.111"));
    EXPECT_EQ(byKilometre[0]["Kč"], "110,00");
    EXPECT_EQ(byKilometre[1].line, "J000000211112345001      001      0.00      0  110              0.00");
    EXPECT_EQ(byKilometre[2].line, "V100320258001011238  12" + blanks(9) + "0" + padr("Ceska Lipa", 60) + "47001" +
                                       blanks(8) + "0" + blanks(30) + padr("Dlouha 5", 36) + "201");
    EXPECT_EQ(readKdavka(file("KDAVKA.211"))[0]["Kč"], "450,00");
    const auto monthly = readKdavka(file("KDAVKA.205"));
    EXPECT_EQ(monthly[1].line, "J000000420512345678      001      0.00      0  108           1200.00");
    EXPECT_EQ(monthly[2].line, "V        9999999999   0" + blanks(9) + "0" + blanks(73) + "0" + blanks(69));
}

TEST_F(BatchFiles, CapitationFlatRateMaximumAndTheEuSet)
{
    station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "205").set(POJISTOV::dobasplat, 14));
    for (const char* insurer : {"111", "205", "211"})
        station.add(card("Novák Jan", insurer));
    station.add(card("Bezdata Jan", "111").set(KARTA::dat_nar, QDate()));
    addBillable(account(2));
    addBillable(account(4).set(UCTY::htyp, "4"));
    addBillable(account(6, "211"));
    uconfig.cZibMotivPoj[1].set("111");
    uconfig.nZibMotivKc[1].set(6);
    uconfig.cZibPausPoj[1].set("205");
    uconfig.nZibPausKc[1].set(5000);
    uconfig.cZibMaxPoj[5].set("211");
    uconfig.nZibMaxKc[5].set(100);
    options.contents = {
        .lAUAno = true, .lPausAno = true, .lMaxUhrAno = true, .lKapAno = true, .lDgKoef = true, .lFakAno = true};
    coefficient = "0.5"_d;
    ASSERT_OK(bill());

    const auto invoice = [&](const QString& insurer, const QString& period = "D_2025_03_P") {
        const auto records = readFdavka(file("FDAVKA." + insurer, period));
        return columns(records, 'V', {"Číslo faktury", "Splatnost", "Celkem Kč", "Počet dávek", "Druh pojištění"}) +
               columns(records, 'D', {"Číslo dávky", "Druh úhrady", "Body", "Kč"});
    };
    // A patient of 45 weighs 1.10, which at (50 + 6) x 0.5 is 30.80.
    EXPECT_EQ(invoice("111"), (QStringList{"0000000001|05.05.2025|251,00|2|1", "2|1|200|0,00", "3|2|0|31,00"}));
    EXPECT_EQ(invoice("111", "E_2025_03_P"), (QStringList{"0000000002|05.05.2025|220,00|1|4", "4|1|200|0,00"}));
    EXPECT_EQ(invoice("205"), (QStringList{"0000000003|19.04.2025|5000,00|1|1", "5|3|0|5000,00"}));
    EXPECT_EQ(invoice("211"), (QStringList{"0000000004|05.05.2025|100,00|2|1", "6|4|200|0,00", "7|2|0|28,00"}));
    EXPECT_EQ(columns(readKdavka(file("KDAVKA.111", "E_2025_03_P")), 'A', {"Číslo dokladu", "Druh pojištění"}),
              QStringList{"0000004|4"});
    EXPECT_THAT(feedback.texts, testing::ElementsAre(HasText("U pacienta Bezdata Jan není uvedeno")));

    const auto rows = station.db().rows<DAVKY>().toList();
    EXPECT_EQ(rows[0][DAVKY::pocjedpoj], "1.10"_d);
    EXPECT_EQ(rows[0][DAVKY::fakcis_eu], "0000000002");
    EXPECT_EQ(rows[1][DAVKY::kdavka], "");
    EXPECT_EQ(rows[1][DAVKY::pocjedpoj], 0);
    EXPECT_EQ(station.db().rows<DAVKYR>().count(), 3);
    EXPECT_EQ(fconfig.nZibPoslDavka(), 7);
    EXPECT_EQ(uconfig.cZibPoslFakt(), "0000000004");
}

TEST_F(BatchFiles, CorrectiveInvoiceForAPeriodListsNoBatches)
{
    uconfig.cZibFakBankUcet.set("601782");
    ASSERT_OK(uconfig.cZibPoslFakt.save("000071"));
    station.add(RecordOf<FAKTURY>().set(FAKTURY::doklad, "000072"));
    billedBefore();
    addBillable(account(2));
    options.period.corrective = true;
    options.invoice = {InvoiceKind::ForPeriod, PaymentKind::Capitation, InvoiceInterval::Quarterly};
    ASSERT_OK(bill());

    EXPECT_TRUE(file("KDAVKA.111", "D_2025_03_O").startsWith("DO98"));
    EXPECT_EQ(file("FDAVKA.111", "D_2025_03_O") + "\r\n",
              lines({"F1.001234567887654321··1111200·0·10100··········0000000000601782·····",
                     "Z00000000730504202505052025032025············220.00·12Q01" + blanks(71)}));
    EXPECT_EQ(station.db().rows<DAVKY>().first()->get<QString>("fakdavobd"), "O");
}

TEST(InvoiceNumbers, WrapAndRunOut)
{
    EXPECT_EQ(dejcisfakt("9999", [](const QString&) { return false; }), "0000");
    EXPECT_EQ(dejcisfakt("8", [](const QString& number) { return number != "7"; }), "7");
    EXPECT_EQ(dejcisfakt("8", [](const QString& number) { return number != "8"; }), std::nullopt);
}

TEST(Workplaces, SecondSpecialtyTakesTheSecondNumberUnlessTheInsurerTakesTheIcz)
{
    const auto icz = [](bool takesIcz) { return RecordOf<POJISTOV>().set(POJISTOV::iczjeicp, takesIcz); };
    const struct {
        QString specialty, secondSpecialty, secondIcp;
        bool takesIcz;
        QString expected;
    } cases[] = {
        {"001", "002", "12345002", false, "12345001"},
        {"002", "002", "12345002", false, "12345002"},
        {"002", "0021", "12345002", false, "12345002"},
        {"002", "002", "12345002", true, "12345678"},
        {"001", "", "", true, "12345678"},
        // Without its own number the second specialty stays under the first.
        {"002", "002", "", false, "12345001"},
    };
    for (const auto& c : cases) {
        const BillingSettings settings{
            .icz = "12345678", .icp = "12345001", .secondIcp = c.secondIcp, .secondSpecialty = c.secondSpecialty};
        EXPECT_EQ(dejicozar(settings, icz(c.takesIcz), c.specialty), c.expected) << c.specialty << c.secondIcp;
    }
}

TEST_F(BatchFiles, RegistrationsGoByNameInCodePage852)
{
    station.add(card("Žák Čeněk Josef", "111", QDate(2025, 3, 31)));
    station.add(card("Adam", "111"));
    station.add(card("Dřívější Jan", "111", QDate(2025, 2, 28)));
    station.add(card("Bez Pojišťovny", ""));
    station.add(card("Jiná Eva", "211"));
    RegistrationBatch batch{{kDay}, {}, DateRange::monthOf(kDay), BillingSettings::current()};
    readRegistrations(batch, station.db(), feedback);
    ASSERT_OK(writeRegistrationBatch(batch, *RunLock::take(station.db()), feedback));

    EXPECT_EQ(decode(file("KDAVKA.111", "R_2025_03_P"), CodePage::Ibm852).split("\r\n"),
              (QStringList{"DP80123456781200202503     2  1          0              0.00180:6.2.33" + blanks(18),
                           "H111123450010000002202503001 ", "I   1" + padr("Adam", 54) + "800101123810032025 ",
                           "I   2" + padr("Žák", 30) + padr("Čeněk Josef", 24) + "800101123831032025 ", ""}));
    const auto second = *station.db().rows<REGPAC>().last();
    EXPECT_EQ(second[REGPAC::poznamka], "Č.dokladu: 0000004");
    EXPECT_EQ(second[REGPAC::posldavka], 3);
    EXPECT_EQ(station.db().find(REGPACR::id_hlava, second[REGPAC::id])->get<QString>("prijmeni"), "Jiná");
}

TEST_F(BatchFiles, RelativeBatchFolderLiesInThePractice)
{
    const QString before = std::exchange(oApp.sys_datapath1, folder / "DATA1/");
    for (const auto& [set, expected] : {std::pair{QString("DAVKY"), folder / "DATA1/DAVKY"},
                                        {folder / "jinde", folder / "jinde"},
                                        {QString("C:\\DAVKY\\"), QString("C:\\DAVKY\\")},
                                        {QString(), QString()}}) {
        fconfig.cZibDavkyAdr.set(set);
        EXPECT_EQ(BillingSettings::current().folder, expected) << set;
    }
    oApp.sys_datapath1 = before;
}

TEST(RecordLayouts, ProcedurePointsWidenAfterVersion6235)
{
    // Compared as text over six characters, so 6.2.4 is later and 6.2.100 and 6.2.351 are not.
    for (const auto& [version, points] : {std::pair{"6.2.36", 7},
                                          {"6.2.4", 7},
                                          {"6.3.0", 7},
                                          {"7.0", 7},
                                          {"6.2.35", 5},
                                          {"6.2.33", 5},
                                          {"6.2.3", 5},
                                          {"6.2.351", 5},
                                          {"6.2.100", 5}}) {
        EXPECT_EQ(batchRecords(BatchType::AmbulatoryCare, version)['V'].width(), 24 + points) << version;
        EXPECT_EQ(batchRecords(BatchType::DentalCare, version)['V'].width(), 28 + points) << version;
        EXPECT_EQ(batchRecords(BatchType::Vouchers, version)['V'].width(), 16) << version;
    }
}

TEST(RecordLayouts, NumbersAreRoundedAlignedRightAndRefusedWhenTooWide)
{
    using Kind = RecordField::Kind;
    for (const auto& [number, width, decimals, expected] : {std::tuple{"12.345", 7, 2, "X  12.35"},
                                                            {"-12.345", 7, 2, "X -12.35"},
                                                            {"-0.004", 5, 2, "X 0.00"},
                                                            {"-0.005", 5, 2, "X-0.01"},
                                                            {"0.05", 4, 2, "X0.05"},
                                                            {"7", 3, 0, "X  7"},
                                                            {"999.5", 4, 0, "X1000"},
                                                            {"123456789012345.5", 18, 1, "X 123456789012345.5"},
                                                            {"1000", 3, 0, ""},
                                                            {"-100", 3, 0, ""},
                                                            {"99.995", 5, 2, ""},
                                                            {"123456789012345.5", 16, 1, ""}}) {
        const RecordLayout layout{"X", {{Kind::Fixed, 1, {}, 0, "X"}, {Kind::Number, width, "Body", decimals}}};
        QByteArray bytes = "before";
        const auto write = [&] { appendRecord(bytes, layout, {*Decimal::parse(QString(number))}, "Účet 1"); };
        if (QByteArray(expected).isEmpty()) {
            EXPECT_THAT(write, testing::ThrowsMessage<Failure>(testing::HasSubstr("nevejde do údaje \"Body\"")))
                << number;
            EXPECT_EQ(bytes, "before") << number;
        } else {
            write();
            EXPECT_EQ(bytes, "before" + QByteArray(expected)) << number;
        }
    }
}

TEST(BatchReader, MarksWhatItDoesNotKnow)
{
    const auto records = readKdavka("V1\r\nDP98\r\nA12\r\n?\r\n");
    ASSERT_EQ(records.size(), 4);
    EXPECT_TRUE(std::ranges::none_of(records, &ReadRecord::isWellFormed));
    EXPECT_EQ(records[2]["Číslo dokladu"], "12");
}

} // namespace
} // namespace zepir
