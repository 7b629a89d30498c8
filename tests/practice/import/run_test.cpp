#include "practice/import/import_run.h"

#include "old_practice.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/os/files.h"
#include "support/base/accidents.h"
#include "support/base/fake_clock.h"
#include "support/base/testing.h"
#include "support/station/station.h"
#include "tables/cenikvyk.h"
#include "tables/chorob.h"
#include "tables/doleva.h"
#include "tables/faktury.h"
#include "tables/karta.h"
#include "tables/krizw.h"
#include "tables/labucty.h"
#include "tables/leky.h"
#include "tables/ockovani.h"
#include "tables/platby.h"
#include "tables/platbyp.h"
#include "tables/platbyr.h"
#include "tables/pojistov.h"
#include "tables/ucty.h"
#include "tables/uctyleky.h"
#include "tables/uctyvyk.h"
#include "tables/vykony.h"

#include <QFileInfo>
#include <QtEndian>

namespace zepir {
namespace {

constexpr char kDoctor[] = "MUDr. Jan Novák";

struct Drawn {
    QString above1;
    Decimal percent1;
    QString above2;
    Decimal percent2;
};

class ImportRun : public testing::Test {
protected:
    explicit ImportRun(const QString& type = "P", const QString& edition = "VOLTIS") : station(type), old(edition) {}

    Result<ImportOutcome> import(Edition edition = Edition::Voltis, bool clearOnly = false)
    {
        drawn.clear();
        // The wizard holds the practice so.
        station.db().reopen(OpenMode::Exclusive).orThrow();
        return importPractice({
            .db = station.db(),
            .folder = old.data(),
            .edition = edition,
            .clearOnly = clearOnly,
            .doctor = kDoctor,
            .workingDate = QDate(2025, 6, 1),
            .today = QDate(2025, 6, 20),
            .prescriptionLists = {"111", "", "", ""},
            .newIds = [](const QString& table, int count) { return nove_id(table, count); },
            .draw =
                [this](const QString& a, const Decimal& p, const QString& b, const Decimal& q) {
                    drawn.push_back({a, p, b, q});
                },
            .settings = oApp.oZumpa.get(),
        });
    }
    template <class Table>
    std::vector<RecordOf<Table>> rows() const
    {
        return station.db().rows<Table>().toList();
    }
    QStringList texts() const
    {
        QStringList below;
        for (const Drawn& bars : drawn)
            below << bars.above2;
        return below;
    }

    FakeClock clock;
    Station station;
    OldPractice old;
    std::vector<Drawn> drawn;
};

class DentalImportRun : public ImportRun {
protected:
    DentalImportRun() : ImportRun("D", "KORVI") {}
};

TEST_F(ImportRun, FillsThePracticeAndTiesEachRowToItsCardAndHeader)
{
    station.add(RecordOf<KRIZW>().set(KRIZW::rod_cis, "1"));
    station.add(RecordOf<UCTY>().set(UCTY::hciv, "9999999"));
    station.handedOut(accountSeries(), "9999999");
    const Result<ImportOutcome> outcome = import();
    ASSERT_TRUE(outcome) << qPrintable(outcome.error().text);

    const auto cards = rows<KARTA>();
    ASSERT_EQ(cards.size(), 2u);
    const RecordOf<KARTA>& novak = cards[0];
    EXPECT_EQ(novak[KARTA::prij], "Novák");
    EXPECT_EQ(novak[KARTA::jm], "Jan");
    EXPECT_EQ(novak[KARTA::titul], "MUDr.");
    EXPECT_EQ(novak[KARTA::adr1], "Dlouhá");
    EXPECT_EQ(novak[KARTA::cis_pop], "12");
    EXPECT_EQ(novak[KARTA::cis_ori], "5");
    EXPECT_EQ(novak[KARTA::stat], "Česká republika");
    EXPECT_EQ(novak[KARTA::kod2], "CZ");
    EXPECT_EQ(novak[KARTA::zamek], "X");
    EXPECT_EQ(novak[KARTA::lekar], kDoctor);
    EXPECT_EQ(novak[KARTA::pozn], "Alergie na pyl");
    EXPECT_EQ(novak[KARTA::rod_cis], "55-01-01/1234") << "as the card keeps it";
    EXPECT_EQ(novak[KARTA::dat_nar], QDate(1955, 1, 1));
    EXPECT_EQ(cards[1][KARTA::adr1], "Náměstí Míru");
    EXPECT_EQ(cards[1][KARTA::cis_pop], "");

    const auto accounts = rows<UCTY>();
    ASSERT_EQ(accounts.size(), 2u) << "the practice's own account is gone";
    EXPECT_EQ(accounts[0][UCTY::hdat], QDate(2025, 2, 10)) << "the earliest of its lines";
    EXPECT_EQ(accounts[0][UCTY::hcelkem], Decimal(200));
    EXPECT_EQ(accounts[0][UCTY::hukl], "");
    EXPECT_EQ(accounts[0][UCTY::id_hlava], novak[KARTA::id]);
    EXPECT_EQ(accounts[1][UCTY::hdat], QDate(2025, 6, 1)) << "no lines: the working date";
    EXPECT_EQ(accounts[1][UCTY::hukl], "X");
    const auto procedures = rows<UCTYVYK>();
    ASSERT_EQ(procedures.size(), 3u);
    EXPECT_EQ(procedures[0][UCTYVYK::vukl], "");
    EXPECT_EQ(procedures[2][UCTYVYK::vukl], "X") << "the mark of its account";
    EXPECT_EQ(procedures[0][UCTYVYK::provedl], "MUDr. Zástup");
    EXPECT_EQ(procedures[1][UCTYVYK::provedl], kDoctor);
    EXPECT_EQ(procedures[1][UCTYVYK::id_hlava], novak[KARTA::id]);
    EXPECT_EQ(rows<UCTYLEKY>().at(0)[UCTYLEKY::provedl], kDoctor) << "a drug line always gets the doctor";

    const auto sheets = rows<PLATBY>();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0][PLATBY::cislo], "0004711");
    EXPECT_TRUE(sheets[0][PLATBY::ukonceno]);
    EXPECT_FALSE(sheets[1][PLATBY::ukonceno]);
    const auto paid = rows<PLATBYP>();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0][PLATBYP::id_hlava], sheets[0][PLATBY::id]);
    EXPECT_EQ(paid[0][PLATBYP::zaplkcs], Decimal(300));
    EXPECT_EQ(paid[0][PLATBYP::zapldatum], QDate(2024, 5, 2));
    EXPECT_EQ(paid[0][PLATBYP::zaplzpusob], "Převod");
    const auto lines = rows<PLATBYR>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][PLATBYR::cislo], "0004711");
    EXPECT_EQ(lines[0][PLATBYR::id_hlava], sheets[0][PLATBY::id]);
    EXPECT_EQ(lines[0][PLATBYR::vpopis], "Bělení zubů");

    const auto records = rows<CHOROB>();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][CHOROB::id_hlava], novak[KARTA::id]);
    EXPECT_EQ(records[1][CHOROB::id_hlava], 0);
    EXPECT_EQ(records[1][CHOROB::zamek], "X");

    const auto invoices = rows<FAKTURY>();
    ASSERT_EQ(invoices.size(), 2u);
    EXPECT_EQ(invoices[0][FAKTURY::rok], "2005");
    EXPECT_EQ(invoices[0][FAKTURY::splatnost], QDate(2005, 2, 14));
    EXPECT_EQ(invoices[1][FAKTURY::rok], "2020");

    const auto tariff = rows<VYKONY>();
    ASSERT_EQ(tariff.size(), 3u);
    EXPECT_EQ(tariff[0][VYKONY::zivot], Decimal(24));
    EXPECT_EQ(tariff[1][VYKONY::zivot], Decimal(12)) << "its own row, not a longer code's";
    EXPECT_EQ(tariff[2][VYKONY::zivot], Decimal(7)) << "absent from the lifetimes";
    const auto insurers = rows<POJISTOV>();
    EXPECT_TRUE(insurers[0][POJISTOV::iczjeicp]);
    EXPECT_FALSE(insurers[1][POJISTOV::iczjeicp]);
    EXPECT_EQ(insurers[1][POJISTOV::recept], "1");
    EXPECT_EQ(insurers[0][POJISTOV::recept], "");

    EXPECT_EQ(station.db().rows<KRIZW>().count(), 1) << "a dental table stays as it was";
    EXPECT_THAT(outcome->unheld, testing::IsEmpty());
}

TEST_F(ImportRun, TiesTheRowsOfALargeFileAsThoseOfASmallOne)
{
    // Rows go in by blocks of thousands: the links of each row follow from those before it, across every block and
    // after the last whole one. Two accounts that share a number stand where the first block ends, and only the first
    // of them takes the lines' date.
    constexpr int kAccounts = 9'001;
    constexpr int kRepeated = 4'097;
    XBaseWriter accounts({{"Hciv", 'C', 7}, {"Hrod", 'C', 13}, {"Hukl", 'C', 1}});
    XBaseWriter lines({{"Hciv", 'C', 7}, {"Vdat", 'D'}, {"Vkod", 'C', 5}});
    const auto numberOf = [](int account) { return zeroPadded(account == kRepeated ? account - 1 : account, 7); };
    for (int account = 1; account <= kAccounts; ++account) {
        accounts.row({numberOf(account), account % 2 ? "5501011234" : "6001011234", account % 3 ? "" : "x"});
        lines.row({numberOf(account), QDate(2025, 1, 1).addDays(account % 100), "09543"});
    }
    accounts.write(old.data() + "UCTY.DBF");
    lines.write(old.data() + "UCTYVYK.DBF");
    QFile::remove(old.data() + "UCTYLEKY.DBF");
    ASSERT_OK(import());

    const auto cards = rows<KARTA>();
    const auto taken = rows<UCTY>();
    ASSERT_EQ(taken.size(), size_t(kAccounts));
    const auto procedures = rows<UCTYVYK>();
    ASSERT_EQ(procedures.size(), size_t(kAccounts));
    for (int i = 0; i < kAccounts; ++i) {
        const int account = i + 1;
        SCOPED_TRACE(account);
        const RecordOf<UCTY>& head = taken[size_t(i)];
        ASSERT_EQ(head[UCTY::hciv], numberOf(account));
        ASSERT_EQ(head[UCTY::id], taken[0][UCTY::id] + i);
        ASSERT_EQ(head[UCTY::id_hlava], cards[account % 2 ? 0 : 1][KARTA::id]);
        // The earliest line of the number, which the account repeating it leaves to the first one.
        ASSERT_EQ(head[UCTY::hdat],
                  account == kRepeated ? QDate(2025, 6, 1) : QDate(2025, 1, 1).addDays(account % 100));
        const RecordOf<UCTYVYK>& line = procedures[size_t(i)];
        const RecordOf<UCTY>& owner = account == kRepeated ? taken[size_t(i - 1)] : head;
        ASSERT_EQ(line[UCTYVYK::id_hlava], owner[UCTY::id_hlava]);
        ASSERT_EQ(line[UCTYVYK::vukl], owner[UCTY::hukl]);
    }
}

TEST_F(ImportRun, WritesATripsPostcodesWithTheBlankAfterTheirThirdDigit)
{
    XBaseWriter({{"Vpsc", 'C', 11}, {"Vodpsc", 'C', 11}, {"Provedl", 'C', 30}})
        .row({"11000", "", "Jiný"})
        .row({"562 01", "12", ""})
        .write(old.data() + "DOLEVA.DBF");
    ASSERT_OK(import());
    QStringList trips;
    for (const auto& trip : rows<DOLEVA>())
        trips << trip[DOLEVA::vpsc] + "|" + trip[DOLEVA::vodpsc] + "|" + trip[DOLEVA::provedl];
    EXPECT_EQ(trips, QStringList({"110 00||" + QString(kDoctor), "562 01|12|" + QString(kDoctor)}));
}

TEST_F(ImportRun, GivesTheCzechCountryOnlyToCardsThatAreCzech)
{
    XBaseWriter({{"Jmeno", 'C', 40}, {"Rod_cis", 'C', 13}, {"Psc", 'C', 11}, {"Htyp", 'C', 1}, {"Stat", 'C', 40}})
        .row({"Novák Jan", "5501011234", "562 01", "", ""})
        .row({"Bez adresy", "6001011234", "", "", ""})
        .row({"Müller Hans", "8021010008", "10115", "4", ""})
        .row({"Gruber Karl", "8121010007", "1010", "", ""})
        .row({"Kováč Ján", "8201010009", "811 01", "", "Slovensko"})
        .write(old.data() + "KARTA.DBF");
    ASSERT_OK(import());
    QStringList countries;
    for (const auto& card : rows<KARTA>())
        countries << card[KARTA::prij] + ":" + card[KARTA::stat] + "/" + card[KARTA::kod2];
    EXPECT_EQ(countries, QStringList({"Novák:Česká republika/CZ", "Bez:Česká republika/CZ", "Müller:/", "Gruber:/",
                                      "Kováč:Slovensko/"}));
}

TEST_F(ImportRun, DrawsBothBarsToTheirEndAndNeverBeyond)
{
    XBaseWriter({{"Text", 'C', 20}}).row({"a"}).row({"b"}, true).row({"c"}).write(old.data() + "Ukoly.dbf");
    ASSERT_OK(import());
    EXPECT_EQ(importLoadersOf(Edition::Voltis).size(), 35);
    EXPECT_EQ(importLoadersOf(Edition::Korvi).size(), 43);
    for (const Drawn& bars : drawn) {
        EXPECT_LE(bars.percent1, Decimal(100));
        EXPECT_LE(bars.percent2, Decimal(100));
    }
    EXPECT_EQ(drawn.back().percent1, Decimal(100));
    EXPECT_EQ(drawn.back().above1, "Probíhá zápis do seznamu provedených operací. Čekejte...");
    EXPECT_EQ(drawn.end()[-2].percent1, Decimal(3500) / 36);
    EXPECT_THAT(texts(), testing::Contains("Čistím diář..."));
    EXPECT_THAT(texts(), testing::Contains("Načítám kartotéku pacientů..."));

    std::vector<Decimal> tasks;
    for (const Drawn& bars : drawn) {
        if (bars.above2 == "Načítám evidenci úkolů...")
            tasks.push_back(bars.percent2);
    }
    EXPECT_EQ(tasks, (std::vector<Decimal>{33, 67, 100})) << "the deleted row is not copied";
}

TEST_F(ImportRun, UnderTheClearOnlySwitchKeepsOnlyCardsRecordsAndLists)
{
    ASSERT_OK(import(Edition::Voltis, true));
    EXPECT_FALSE(station.db().rows<UCTY>().exists());
    EXPECT_FALSE(station.db().rows<UCTYVYK>().exists());
    EXPECT_FALSE(station.db().rows<PLATBY>().exists());
    EXPECT_EQ(station.db().rows<KARTA>().count(), 2);
    EXPECT_EQ(station.db().rows<CHOROB>().count(), 2);
    EXPECT_EQ(station.db().rows<VYKONY>().count(), 3);
    EXPECT_EQ(station.db().rows<CENIKVYK>().count(), 1);
}

TEST_F(ImportRun, ASecondImportEmptiesTheTablesAgainAndGoesOnWithTheIds)
{
    ASSERT_OK(import());
    const int last = rows<KARTA>().back()[KARTA::id];
    ASSERT_OK(import());
    const auto cards = rows<KARTA>();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_GT(cards.front()[KARTA::id], last);
}

TEST_F(ImportRun, RefusesAnAccountsFileThatIsNoPlainFileAndLeavesEveryTableAsItWas)
{
    station.add(RecordOf<KARTA>().set(KARTA::prij, "Stávající"));
    const QString accounts = old.data() + "UCTY.DBF";
    const std::function<void()> kinds[] = {
        [&] { old.folder.pipe(accounts.mid(old.folder.path().size() + 1)); },
        [&] { QDir().mkpath(accounts); },
        [&] { QFile::link("/dev/zero", accounts); },
    };
    for (const auto& make : kinds) {
        QDir().rmdir(accounts);
        ASSERT_OK(eraseFile(accounts));
        make();
        const Result<ImportOutcome> outcome = import();
        ASSERT_FALSE(outcome);
        EXPECT_THAT(outcome.error().text, HasText("UCTY.DBF"));
        EXPECT_THAT(outcome.error().text, testing::AnyOf(HasText("není obyčejný soubor"), HasText("není soubor")));
        const auto cards = rows<KARTA>();
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0][KARTA::prij], "Stávající");
    }
}

TEST_F(ImportRun, ReadsARepairedCopyOfAFileWhoseHeaderCountsOtherRows)
{
    const QString accounts = old.data() + "UCTY.DBF";
    const QByteArray whole = *readFile(accounts);
    const qsizetype rowLength = qFromLittleEndian<quint16>(whole.constData() + 10);
    const struct {
        const char* what;
        QByteArray bytes;
        size_t accounts;
        const char* said;
    } cases[] = {
        {"too small", QByteArray(whole).replace(4, 1, "\x01"), 2,
         "hlavička uváděla počet záznamů 1, soubor jich obsahuje 2."},
        {"too large", QByteArray(whole).replace(4, 1, "\x05"), 2,
         "hlavička uváděla počet záznamů 5, soubor jich obsahuje 2."},
        {"last row cut short", whole.chopped(1 + rowLength / 2), 1,
         "hlavička uváděla počet záznamů 2, soubor jich obsahuje 1 a zbytek neúplného záznamu"},
    };
    for (const auto& [what, bytes, taken, said] : cases) {
        SCOPED_TRACE(what);
        ASSERT_OK(writeFile(accounts, bytes));
        const Result<ImportOutcome> outcome = import();
        ASSERT_OK(outcome);
        EXPECT_EQ(rows<UCTY>().size(), taken);
        EXPECT_THAT(outcome->report.join("\n"), HasText(QString("UCTY.DBF: ") + said));
        EXPECT_THAT(outcome->report.join("\n"), HasText("původní soubor zůstal beze změny"));
        EXPECT_EQ(*readFile(accounts), bytes);
    }
}

/// Visual FoxPro's card of one patient whose anamnesis is flagged binary, in code page 1250 as the header says.
void writeFlaggedCard(const QString& folder, const QByteArray& anamnesis)
{
    QByteArray table(32, '\0');
    table[0] = 0x30;
    qToLittleEndian<quint32>(1, table.data() + 4);
    qToLittleEndian<quint16>(32 + 2 * 32 + 1 + 263, table.data() + 8);
    qToLittleEndian<quint16>(1 + 13 + 4, table.data() + 10);
    table[29] = char(0xC8);
    QByteArray field(32, '\0');
    field.replace(0, 7, "ROD_CIS");
    field[11] = 'C';
    field[16] = 13;
    table += field;
    field.fill('\0');
    field.replace(0, 4, "POZN");
    field[11] = 'M';
    field[16] = 4;
    field[18] = 0x04;
    table += field + '\x0D' + QByteArray(263, '\0') + " 5501011234   " + QByteArray("\x08\0\0\0", 4) + '\x1A';
    // The memo file's header takes 512 bytes, so its first block of 64 is the eighth.
    QByteArray memo(512, '\0');
    qToBigEndian<quint32>(9, memo.data());
    qToBigEndian<quint16>(64, memo.data() + 6);
    QByteArray block(8, '\0');
    qToBigEndian<quint32>(1, block.data());
    qToBigEndian<quint32>(quint32(anamnesis.size()), block.data() + 4);
    memo += block + anamnesis;
    ASSERT_OK(eraseFile(folder + "KARTA.DBT"));
    ASSERT_OK(writeFile(folder + "KARTA.DBF", table));
    ASSERT_OK(writeFile(folder + "KARTA.FPT", memo));
}

TEST_F(ImportRun, TakesATextMemoFlaggedBinaryAsTheTablesText)
{
    writeFlaggedCard(old.data(), encode(u"Alergie na penicilín", CodePage::Windows1250));
    const Result<ImportOutcome> outcome = import();
    ASSERT_OK(outcome);
    EXPECT_THAT(outcome->unheld, testing::Not(testing::Contains("KARTA.pozn")));
    const auto cards = rows<KARTA>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0][KARTA::pozn], "Alergie na penicilín");
    EXPECT_THAT(outcome->report.join("\n"), testing::Not(HasText("binární data")));
}

TEST_F(ImportRun, SaysWhereAMemoOfBinaryBytesWasTakenAsText)
{
    writeFlaggedCard(old.data(), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\x01\x02", 18));
    const Result<ImportOutcome> outcome = import();
    ASSERT_OK(outcome);
    EXPECT_THAT(outcome->report,
                testing::Contains("KARTA.POZN: poznámky s binárními daty (například obrázkem) místo textu: 1. "
                                  "Převzaly se jako text a mohou být nečitelné."));
}

TEST_F(ImportRun, AFullDiskOrAKillAtAnyRowLeavesEveryTableAsItWas)
{
    station.add(RecordOf<KARTA>().set(KARTA::prij, "Stávající"));
    station.add(RecordOf<UCTY>().set(UCTY::hciv, "9999999"));
    station.handedOut(accountSeries(), "9999999");
    const auto asBefore = [&] {
        EXPECT_EQ(rows<KARTA>().size(), 1u);
        EXPECT_EQ(rows<KARTA>().at(0)[KARTA::prij], "Stávající");
        EXPECT_EQ(rows<UCTY>().at(0)[UCTY::hciv], "9999999");
        EXPECT_FALSE(station.db().rows<PLATBY>().exists());
        EXPECT_THAT(station.db().checkIntegrity(), testing::IsEmpty());
    };
    {
        const FullDisk full(QFileInfo(station.db().path()).size() + 4'000);
        EXPECT_FALSE(import());
    }
    asBefore();

    for (const int killedAt : {1, 7, 20, 45}) {
        station.db().close();
        ChildProcess importing([&](const auto& signal) {
            station.db().reopen(OpenMode::Exclusive).orThrow();
            int draws = 0;
            ImportInput input{.db = station.db(),
                              .folder = old.data(),
                              .doctor = kDoctor,
                              .newIds = [](const QString& table, int count) { return nove_id(table, count); },
                              .draw =
                                  [&](const QString&, const Decimal&, const QString&, const Decimal&) {
                                      if (++draws == killedAt) {
                                          signal();
                                          ChildProcess::hang();
                                      }
                                  },
                              .settings = oApp.oZumpa.get()};
            importPractice(input).orThrow();
        });
        ASSERT_TRUE(importing.waitForSignal()) << killedAt;
        importing.kill();
        ASSERT_OK(station.db().reopen(OpenMode::Shared));
        asBefore();
    }
}

TEST_F(ImportRun, ListsTheFieldsThatCouldNotTakeTheirOldValue)
{
    XBaseWriter({{"Kod", 'C', 5}, {"Naz", 'L'}, {"Zivot", 'N', 6}})
        .row({"09543", true, 123456})
        .row({"01021", false, 12345})
        .write(old.data() + "VYKONY.DBF");
    const Result<ImportOutcome> outcome = import();
    ASSERT_OK(outcome);
    EXPECT_EQ(outcome->unheld, (QStringList{"VYKONY.naz", "VYKONY.zivot"}));
    EXPECT_EQ(rows<VYKONY>().at(0)[VYKONY::naz], "");
    EXPECT_EQ(rows<VYKONY>().at(0)[VYKONY::kod], "09543");
}

TEST_F(DentalImportRun, TakesTheDentalFilesAndLeavesTheGeneralTablesAlone)
{
    station.add(RecordOf<OCKOVANI>().set(OCKOVANI::rod_cis, "1"));
    XBaseWriter({{"Hciv", 'C', 7}, {"Ldat", 'D'}, {"Lkod", 'C', 7}})
        .row({"0000001", QDate(2025, 1, 5), "0012345"})
        .write(old.data() + "LEKY.DBF");
    XBaseWriter({{"Kod", 'C', 7}, {"Naz", 'C', 70}}).row({"0099999", "Ibalgin"}).write(old.data() + "LEKYH.DBF");
    XBaseWriter({{"Hciv", 'C', 7}, {"Rod_cis", 'C', 13}})
        .row({"0000009", "5501011234"})
        .write(old.data() + "LABUCTY.DBF");
    QList<XBaseWriter::Column> chart;
    QList<AnyValue> marks;
    for (int mark = 1; mark <= 128; ++mark) {
        chart.append({QString("M%1").arg(mark), 'C', 2});
        marks.append(QString::number(mark % 100));
    }
    chart.append({"Datum", 'D'});
    chart.append({"Rodc", 'C', 13});
    marks.append(QDate(2024, 4, 4));
    marks.append("5501011234");
    XBaseWriter(chart).row(marks).write(old.data() + "KRIZW.DBF");

    ASSERT_OK(import(Edition::Korvi));
    EXPECT_EQ(rows<UCTYLEKY>().at(0)[UCTYLEKY::lkod], "0012345");
    EXPECT_EQ(rows<UCTYLEKY>().at(0)[UCTYLEKY::ldat], QDate(2025, 1, 5));
    EXPECT_EQ(rows<UCTY>().at(0)[UCTY::hdat], QDate(2025, 1, 5));
    EXPECT_EQ(rows<LEKY>().at(0)[LEKY::naz], "Ibalgin");
    EXPECT_EQ(station.db().rows<OCKOVANI>().count(), 1) << "a general table stays as it was";
    EXPECT_EQ(rows<LABUCTY>().at(0)[LABUCTY::id_hlava], rows<KARTA>().at(0)[KARTA::id]);

    const auto charts = rows<KRIZW>();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0][KRIZW::hl82], "1");
    EXPECT_EQ(charts[0].get<QString>(127), "28");
    EXPECT_EQ(charts[0][KRIZW::datum], DateTime(QDate(2024, 4, 4)));
    EXPECT_EQ(charts[0][KRIZW::rod_cis], "55-01-01/1234");
    EXPECT_EQ(charts[0][KRIZW::id_hlava], rows<KARTA>().at(0)[KARTA::id]);
}

TEST_F(DentalImportRun, TakesALineWhoseToothDoesNotFitItsCodeAndSaysHowMany)
{
    XBaseWriter({{"Hciv", 'C', 7}, {"Vdat", 'D'}, {"Vkod", 'C', 5}, {"Lokalita", 'C', 2}})
        .row({"0000001", QDate(2025, 1, 5), "00922", "36"})
        .row({"0000001", QDate(2025, 1, 5), "00922", "75"})
        .row({"0000001", QDate(2025, 1, 5), "00921", "84"})
        .write(old.data() + "VYKONY.DBF");
    XBaseWriter({{"Hciv", 'C', 7}, {"Rod_cis", 'C', 13}})
        .row({"0000009", "5501011234"})
        .write(old.data() + "LABUCTY.DBF");
    XBaseWriter({{"Hciv", 'C', 7}, {"Vkod", 'C', 5}, {"Lokalita", 'C', 2}})
        .row({"0000009", "00920", "55"})
        .write(old.data() + "LABVYK.DBF");

    const Result<ImportOutcome> outcome = import(Edition::Korvi);
    ASSERT_OK(outcome);
    EXPECT_EQ(rows<UCTYVYK>().size(), 3u) << "nothing of the old data is lost";
    EXPECT_THAT(outcome->report.join("\n"),
                testing::AllOf(HasText("Výkony účtů se zubem jiného druhu (stálý, dočasný), než pro který je kód "
                                       "určen: 2. Převzaly se beze změny a vypíše je Kontrola otevřených účtů."),
                               HasText("Výkony laboratorních štítků se zubem jiného druhu (stálý, dočasný), než pro "
                                       "který je kód určen: 1.")));
}

} // namespace
} // namespace zepir
