#include "practice/codelists/update/loaders.h"

#include "practice/codelists/update/agency_lists.h"

#include "framework/db/dbcontrol.h"
#include "platform/os/files.h"
#include "practice/codelists/update/loading.h"
#include "support/base/accidents.h"
#include "support/base/testing.h"
#include "support/sample/code_list_files.h"
#include "support/station/station.h"
#include "tables/ambuleky.h"
#include "tables/leky.h"
#include "tables/stomagdo.h"
#include "tables/vykony.h"

#include <QFileInfo>

namespace zepir {
namespace {

using testing::ElementsAre;
using Loader = ListLoader (*)(const LoadOptions&);

class Loaders : public testing::Test {
protected:
    Status loadFile(Loader describe, const std::function<void(qint64, qint64)>& onRow = {})
    {
        const ListLoader loader = describe(options);
        auto rows = readList(station.db(), loader, file);
        ZEPIR_TRY(rows);
        return replaceList(station.db(), loader, std::move(*rows), onRow);
    }
    void load(Loader describe, const QList<ListLine>& lines)
    {
        writeCodeList(file, lines, int(describe(options).format.columns.size()));
        ASSERT_OK(loadFile(describe));
    }

    /// The named fields of each row, in stored order.
    QStringList listed(const QString& table, const QString& fields) const
    {
        QStringList rows;
        for (const Record& row : station.db().rows(table).withDeleted()) {
            QStringList values;
            for (const QString& field : fields.split(' ')) {
                const Value value = row.value(field);
                values << (std::holds_alternative<Decimal>(value) ? as<Decimal>(value).toString(0) : toDisplay(value));
            }
            rows << values.join('|');
        }
        return rows;
    }

    Station station;
    ExclusiveAccess alone;
    TempFolder folder;
    QString file = folder / "LIST.1";
    LoadOptions options;
};

TEST_F(Loaders, TakeEachValueFromItsPlaceInTheLine)
{
    struct Case {
        Loader loader;
        const char* places;
    };
    const Case cases[] = {
        {nactiJdg4, "kod=1 zna=2 poh=3 vod=4 vdo=5 naz=6"},
        {nactiVykony, "kod=1 ome=3 omo=4 naz=5 vys=6 ctn=9 pmz=10 pma=11 pjp=12 bod=13 kat=14 mfc=17"},
        {nactiStomag, "kod=1 naz=2 mjd=5 max=8 orc=9 kal=10 kao=11 upo=12 uhp=13 ziv=15 mam=18 pvk=20 pvz=21 lok=22 "
                      "pojistov=30"},
        {nactiStomagVy, "kod=1 naz=2 pvk=3 pvz=4 rez1=5 rez2=6"},
        {nactiOdborn, "kod=1 naz=2 ph1=3 ph2=4 ph3=5 ph4=6 ph5=7 pa1=8 pa2=9"},
        {nactiUhrady, "kod=1 naz=2 txt=3 sub=4"},
        {nactiDoprava, "kod=1 naz=2 txt=3 tle=4 tos=5 pmn=6 pzn=7 ren=8 cen=9 bod=10 dokl=11"},
        {nactiUhrVyhl, "kod=1 regul1=2 regul2=3 regul3=4"},
        {nactiLeky,
         "kod=1 naz=2 dop=3 cesta=4 forma=5 baleni=6 sila=7 max=13 leg=14 lim=15 ome=16 ind=17 upo=18 uhp=20 "
         "max2=22 leg2=23 lim2=24 ome2=25 ind2=26 upo2=27 max3=29 leg3=30 lim3=31 ome3=32 ind3=33 upo3=34 "
         "mfc=37 atc=43 atc3=44 atc1=45 zap=58 nezap=59 zap2=60 nezap2=61 zap3=62 nezap3=63 zpvyd=68"},
        {nactiIvlp, "kod=1 naz=2 dop=3 mjd=10 max=12 mfc=13 lim=14 ome=15 upo=17 uhp=18 atc=22 atc3=23 atc1=24 zap=25 "
                    "max1=26 zap1=27 nezap=28 zpvyd=29"},
        {nactiPzt,
         "kod=1 naz=3 dop=4 typ=6 mjd=7 mj=8 tbal=9 max=13 lim=14 ome=15 uhr2=16 lim2=17 ome2=18 uhr3=19 lim3=20 "
         "ome3=21 mfc=22 upo=25 uhp=26 udo=28"},
    };
    for (const auto& [loader, places] : cases) {
        const TableDef& table = loader({}).table;
        for (const QString& pair : QString(places).split(' ')) {
            // Every line has its code.
            const int place = pair.section('=', 1).toInt();
            load(loader, {place == 1 ? ListLine{{1, "7"}} : ListLine{{1, "1"}, {place, "7"}}});
            EXPECT_EQ(listed(table.name, pair.section('=', 0, 0)).last(), "7") << qPrintable(table.name + " " + pair);
        }
    }
}

TEST_F(Loaders, ProceduresKeepInsurerRowsAndThePracticesOwnValues)
{
    const auto old = [&](const char* code, const char* insurer, int rate) {
        station.add(RecordOf<VYKONY>()
                        .set(VYKONY::kod, code)
                        .set(VYKONY::pojistov, insurer)
                        .set(VYKONY::naz, "Starý")
                        .set(VYKONY::cenbod, rate)
                        .set(VYKONY::zivot, 6)
                        .set(VYKONY::zivotdny, 2)
                        .set(VYKONY::zivotkra, 3));
    };
    old("09543", "111", 3);
    old("09543", "", 2);
    old("01021", "205", 4);
    old("00001", "", 5);
    const QList<ListLine> lines = {{{1, "09543"}, {5, "Nový"}}, {{1, "01021"}, {5, "Nový"}}, {{1, "00801"}}};

    load(nactiVykony, lines);
    EXPECT_THAT(listed("VYKONY", "id kod pojistov naz cenbod zivot zivotdny zivotkra"),
                ElementsAre("1|09543|111|Starý|3|6|2|3", "3|01021|205|Starý|4|6|2|3", "5|09543||Nový|2|6|2|3",
                            "6|01021||Nový|0|0|0|0", "7|00801|||0|0|0|0"));

    options.lnTypVyk = ProcedureScope::DentalGroups;
    load(nactiVykony, lines);
    EXPECT_THAT(listed("VYKONY", "kod pojistov"), ElementsAre("09543|111", "01021|205", "09543|", "00801|"));
    // A file without rows would leave only the insurers' rows: it is refused, and the list stays.
    writeCodeList(file, {}, int(nactiVykony(options).format.columns.size()));
    const Status empty = loadFile(nactiVykony);
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().text, "Soubor LIST.1 neobsahuje žádný řádek číselníku.");
    EXPECT_THAT(listed("VYKONY", "kod pojistov"), ElementsAre("09543|111", "01021|205", "09543|", "00801|"));
    EXPECT_THAT(station.db().checkIntegrity(), testing::IsEmpty());
}

TEST_F(Loaders, DentalProductsCarryPricesAndLifetimes)
{
    const auto old = [&](const char* code, const char* insurer, int price, int months) {
        station.add(RecordOf<STOMAGDO>()
                        .set(STOMAGDO::kod, code)
                        .set(STOMAGDO::pojistov, insurer)
                        .set(STOMAGDO::orc, price)
                        .set(STOMAGDO::kal, price)
                        .set(STOMAGDO::zivot, months));
    };
    old("0050001", "", 1, 0);
    old("0081000", "205", 2, 0);
    old("0081000", "111", 3, 7);
    old("0081000", "", 4, 0);
    old("0082000", "205", 5, 9);

    load(nactiStomag, {{{1, "0081000"}, {10, 50}, {15, "2"}, {30, "111"}},
                       {{1, "0081000"}, {15, "2"}, {30, "201"}},
                       {{1, "0082000"}}});
    EXPECT_THAT(listed("STOMAGDO", "kod pojistov orc kal zivot zivotkra"),
                ElementsAre("0050001||1|1|0|0", "0081000|205|2|2|0|0", "0082000|205|5|5|9|0", "0081000|111|3|50|7|0",
                            "0081000|201|4|4|24|1", "0082000||0|0|0|0"));
}

TEST_F(Loaders, DrugsGetTheirDatesAndCutRestrictions)
{
    const QString forty(40, 'x');
    load(nactiLeky, {{{1, "0000001"},
                      {16, forty},
                      {19, "31012025"},
                      {25, forty},
                      {28, "00000000"},
                      {35, "01022024"},
                      {36, "not read"}}});
    const auto drug = station.db().rows<LEKY>().first().value();
    EXPECT_EQ(drug[LEKY::platd], QDate(2025, 1, 31));
    EXPECT_EQ(drug[LEKY::platd2], QDate());
    EXPECT_EQ(drug[LEKY::platd3], QDate(2024, 2, 1));
    EXPECT_EQ(drug[LEKY::ome].size(), 27);
    EXPECT_EQ(drug[LEKY::ome2], forty);
    EXPECT_EQ(drug[LEKY::vystavil], oApp.cUzivatel);
}

TEST_F(Loaders, AmbulatoryDrugsAreRated)
{
    QString text = "Kód;Název;Doplněk\n";
    int code = 0;
    for (const char* rating : {"1;A;2", "0;A;3", "1;B;2", "0;C;3", "1;A;1", "0;D;2"})
        text += QString("%1;\"Šťáva\";;;;;;12,60;;;;;;;;;;;;;TBL;9;1,5;%2\n").arg(++code).arg(rating);
    ASSERT_OK(writeFile(file, encode(text)));
    ASSERT_OK(loadFile(nactiAmbuleky));
    EXPECT_EQ(listed("AMBULEKY", "kod naz orc lf uhr_vzp ekvt").first(), "0000001|Šťáva|13|TBL|9|2");
    EXPECT_THAT(listed("AMBULEKY", "semakod"), ElementsAre("VZP", "ZEL", "ZLU", "CER", "", ""));
}

TEST_F(Loaders, AmbulatoryVersion912TakesItsNamesFromTheDrugList)
{
    load(nactiLeky, {{{1, "0000001"}, {2, "První"}}, {{1, "0000003"}, {2, "Třetí"}}});
    options.version = "912";
    load(nactiAmbuleky, {{{1, "1"}, {6, 1}, {7, "A"}, {8, 1}}, {{1, "2"}}, {{1, "3"}, {7, "B"}, {8, 1}}});
    EXPECT_THAT(listed("AMBULEKY", "kod naz semakod"), ElementsAre("0000001|První|", "0000003|Třetí|"));
    EXPECT_EQ(station.db().rows<AMBULEKY>().first().value()[AMBULEKY::semafor], *readFile(":/data/icons/sema_vzp.svg"));
    EXPECT_EQ(station.db().rows<AMBULEKY>().last().value()[AMBULEKY::semafor], "");
}

TEST_F(Loaders, DevicesAreReducedByType)
{
    const std::pair<DeviceScope, QStringList> cases[] = {
        {DeviceScope::All, {"A", "B", "C"}}, {DeviceScope::Optimised, {"A", "B"}}, {DeviceScope::Minimal, {"A"}}};
    for (const auto& [scope, codes] : cases) {
        options.lnTypPzt = scope;
        load(nactiPzt, {{{1, "A"}, {6, "81"}}, {{1, "B"}, {6, "02"}}, {{1, "C"}, {6, "70"}}});
        EXPECT_EQ(listed("SZM", "kod"), codes);
    }
}

TEST_F(Loaders, ABadFileLeavesTheListAsItWas)
{
    load(nactiOdborn, {{{1, "001"}, {2, "Původní"}}});
    const std::pair<QByteArray, const char*> cases[] = {
        {"\"002\",\"Celý\",,,,,,,\r\n\"003\",\"Useknu", "Řádek 2: Soubor končí uprostřed textu"},
        {QByteArray("PK\3\4\0\0", 6), "není textový"},
        {"\"002\",\"Celý\",abc,,,,,,\r\n", "Řádek 1: Údaj ph1"},
        {"\"002\",\"Celý\",123456789,,,,,,\r\n", "nevejde"},
    };
    for (const auto& [bytes, complaint] : cases) {
        ASSERT_OK(writeFile(file, bytes));
        EXPECT_THAT(loadFile(nactiOdborn).error().text, HasText(complaint));
    }
    file = folder.path();
    EXPECT_FALSE(loadFile(nactiOdborn));
    EXPECT_THAT(listed("ODBORN", "kod naz"), ElementsAre("001|Původní"));
}

TEST_F(Loaders, AFileCutShortLeavesEachListAsItWas)
{
    for (const PublishedList& list : publishedLists()) {
        const DelimitedFormat& format = list.loader(options).format;
        const qsizetype width = format.columns.size();
        const auto line = [&](const QString& code, qsizetype values) {
            QStringList line(values);
            line.first() = code;
            line.last() = "123";
            return line.join(format.separator) + "\r\n";
        };
        const auto write = [&](const QString& text) { ASSERT_OK(writeFile(file, encode(text, format.codePage))); };
        const QString whole = line("1", width) + line("2", width);
        write(whole);
        ASSERT_OK(loadFile(list.loader)) << qPrintable(list.name);
        const QString table = list.loader(options).table.name;
        const QStringList loaded = listed(table, "id kod");
        ASSERT_EQ(loaded.size(), 2) << qPrintable(list.name);

        // Cut right after a closing quote, a last line looks whole but for its columns.
        QStringList quoted(width - 1, "\"x\"");
        quoted.first() = "\"5\"";
        const std::pair<QString, const char*> cases[] = {
            {whole.chopped(4), "Řádek 2: Soubor končí uprostřed řádku, není celý."},
            {line("3", width) + quoted.join(format.separator), "Řádek 2: Soubor končí uprostřed řádku, není celý."},
            {line("3", width) + line("4", format.leastValues - 1), "Řádek 2: Řádek má jen"},
        };
        for (const auto& [text, complaint] : cases) {
            write(text);
            EXPECT_THAT(loadFile(list.loader).error().text, HasText(complaint)) << qPrintable(list.name);
            EXPECT_EQ(listed(table, "id kod"), loaded) << qPrintable(list.name);
        }
    }
}

TEST_F(Loaders, AnAgencyFileCutShortLeavesItsListAsItWas)
{
    for (const PublishedList& list : agencyLists()) {
        const ListLoader loader = list.loader(options);
        QStringList names;
        for (const FieldDef& field : loader.table.fields)
            if (field.type == FieldType::Character && names.size() < 2)
                names << field.name;
        ASSERT_EQ(names.size(), 2) << qPrintable(list.name);
        const auto write = [&](const QString& text) {
            ASSERT_OK(writeFile(file, encode(names.join(',') + "\r\n" + text, loader.format.codePage)));
        };
        write("\"A1\",\"B1\"\r\n\"A2\",\"B2\"\r\n");
        ASSERT_OK(loadFile(list.loader)) << qPrintable(list.name);
        const QStringList loaded = listed(loader.table.name, names.join(' '));
        ASSERT_EQ(loaded.size(), 2) << qPrintable(list.name);

        const std::pair<QString, const char*> cases[] = {
            {"\"A3\",\"B3\"\r\n\"A4\",\"B", "Řádek 3: Soubor končí uprostřed textu, není celý."},
            {"\"A3\",\"B3\"\r\n\"A4\"", "Řádek 3: Soubor končí uprostřed řádku, není celý."},
            {"\"A3\",\"B3\"\r\n\"A4\",B", "Řádek 3: Soubor končí uprostřed řádku, není celý."},
            {"\"A3\"\r\n\"A4\",\"B4\"\r\n", "Řádek 2: Řádek má jen 1 z 2 údajů"},
        };
        for (const auto& [text, complaint] : cases) {
            write(text);
            EXPECT_THAT(loadFile(list.loader).error().text, HasText(complaint)) << qPrintable(list.name);
            EXPECT_EQ(listed(loader.table.name, names.join(' ')), loaded) << qPrintable(list.name);
        }
    }
}

TEST_F(Loaders, AnAgencyFileOfAnotherListLeavesItsListAsItWasAndOneWithAByteOrderMarkIsRead)
{
    for (const PublishedList& list : agencyLists()) {
        const ListLoader loader = list.loader(options);
        const QString key = loader.table.fields[0].name;
        const QString name = loader.table.fields[1].name;
        const auto write = [&](const QByteArray& bytes) { ASSERT_OK(writeFile(file, bytes)); };
        // As a spreadsheet saves "CSV UTF-8".
        write("\xEF\xBB\xBF" + QString("%1,%2\r\n\"A1\",\"Žluť\"\r\n").arg(key, name).toUtf8());
        ASSERT_OK(loadFile(list.loader)) << qPrintable(list.name);
        const QStringList loaded = listed(loader.table.name, key + " " + name);
        EXPECT_EQ(loaded, QStringList{"A1|Žluť"}) << qPrintable(list.name);

        const std::pair<QString, const char*> cases[] = {
            {"jine,pole\r\n\"A2\",\"B2\"\r\n", "nejmenuje žádný údaj tohoto číselníku"},
            {name + "\r\n\"B2\"\r\n", "V záhlaví souboru chybí údaj"},
            {key + "," + name + "\r\n\"\",\"B2\"\r\n", "Řádek 2: Řádek nemá vyplněný údaj"},
        };
        for (const auto& [text, complaint] : cases) {
            write(encode(text, loader.format.codePage));
            EXPECT_THAT(loadFile(list.loader).error().text, HasText(complaint)) << qPrintable(list.name);
            EXPECT_EQ(listed(loader.table.name, key + " " + name), loaded) << qPrintable(list.name);
        }
    }
    // The insurers' lists name no columns, but a line without its code is no line of theirs.
    load(nactiLeky, {{{1, "0000001"}, {2, "Původní"}}});
    writeCodeList(file, {{{2, "Bez kódu"}}}, int(nactiLeky(options).format.columns.size()));
    EXPECT_THAT(loadFile(nactiLeky).error().text, HasText("Řádek nemá vyplněný údaj \"kod\""));
    EXPECT_THAT(listed("LEKY", "kod naz"), ElementsAre("0000001|Původní"));
}

TEST_F(Loaders, AFileThatIsNoPlainFileIsRefusedAtOnce)
{
    load(nactiLeky, {{{1, "0000001"}, {2, "Původní"}}});
    file = folder.pipe("PIPE.1");
    EXPECT_THAT(loadFile(nactiLeky).error().text, HasText("není obyčejný soubor"));
    file = folder.path();
    EXPECT_THAT(loadFile(nactiLeky).error().text, HasText("není soubor, ale složka"));
    EXPECT_THAT(listed("LEKY", "kod naz"), ElementsAre("0000001|Původní"));
}

TEST_F(Loaders, TheAgencysDevicePaidInFullKeepsItsHundredPercent)
{
    const auto devices = std::ranges::find(agencyLists(), QString("SUKL_ZP"), &PublishedList::name);
    ASSERT_NE(devices, agencyLists().end());
    ASSERT_OK(writeFile(file, encode(QString("kod,naz,uhp\r\n\"0080234\",\"VOZIK\",100\r\n\"0080235\",\"HOLE\",50\r\n"),
                                     devices->loader(options).format.codePage)));
    ASSERT_OK(loadFile(devices->loader));
    EXPECT_THAT(listed("SUKL_ZP", "kod uhp"), ElementsAre("0080234|100", "0080235|50"));
}

TEST_F(Loaders, ALineOfGarbageIsRefusedAtItsStart)
{
    load(nactiLeky, {{{1, "0000001"}, {2, "Původní"}}});
    QByteArray garbage(100 * 1024 * 1024, 'x');
    ASSERT_OK(writeFile(file, garbage));
    EXPECT_THAT(loadFile(nactiLeky).error().text, HasText("Řádek 1: Řádek je delší než"));
    EXPECT_THAT(listed("LEKY", "kod naz"), ElementsAre("0000001|Původní"));
}

TEST_F(Loaders, AFullDiskOrAKillInMidLoadLeavesTheListAsItWas)
{
    load(nactiLeky, {{{1, "9999999"}, {2, "Původní"}}});
    writeDrugList(file, 10'000);
    const QString path = station.db().path();
    {
        const FullDisk full(QFileInfo(path).size() + 100'000);
        EXPECT_FALSE(loadFile(nactiLeky));
    }
    EXPECT_THAT(listed("LEKY", "kod"), ElementsAre("9999999"));

    station.db().close();
    ChildProcess loading([&](const auto& signal) {
        station.db().reopen(OpenMode::Exclusive).orThrow();
        loadFile(nactiLeky, [&](qint64 done, qint64 total) {
            if (done == total - 1) {
                signal();
                ChildProcess::hang();
            }
        }).orThrow();
    });
    ASSERT_TRUE(loading.waitForSignal());
    loading.kill();

    ASSERT_OK(station.db().reopen(OpenMode::Shared));
    EXPECT_THAT(listed("LEKY", "kod naz"), ElementsAre("9999999|Původní"));
    EXPECT_TRUE(station.db().hasTagsOf(LEKY::definition()));
    EXPECT_THAT(station.db().checkIntegrity(), testing::IsEmpty());
}

} // namespace
} // namespace zepir
