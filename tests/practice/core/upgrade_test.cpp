#include "framework/config/identity.h"
#include "framework/config/settings_store.h"
#include "framework/config/zumpa.h"
#include "framework/context/product.h"
#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/default_data.h"
#include "framework/db/folders.h"
#include "framework/db/practice.h"
#include "framework/db/upgrade.h"
#include "framework/db/validation.h"
#include "framework/selection/fulltext.h"
#include "framework/selection/fulltext_index.h"
#include "platform/os/folders.h"
#include "platform/zip/zip_reader.h"
#include "support/base/testing.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/karta.h"
#include "tables/znackyw.h"

#include <QFile>

namespace zepir {
namespace {

using Cells = std::vector<std::pair<const char*, AnyValue>>;

class UpgradeStepsTest : public testing::Test {
protected:
    UpgradeStepsTest() { oApp.datovy_zdroj = station.dataSource(); }

    void runAs(const QString& version) const { oApp.oMojeAplikace->cVerzeProduktu = version + ".1"; }

    bool upgtbl(const QString& version, const QString& oldVersion)
    {
        runAs(version);
        return zaloz_vychozi(defaultsFolder()) && productSchema().upgtbl(oldVersion, {station.db(), oApp.oZumpa});
    }

    void add(const char* table, const Cells& cells) const
    {
        Cursor rows = station.db().cursor(table);
        Record row = rows.blank().set("id", nove_id(table));
        for (const auto& [field, value] : cells)
            row.set(field, value);
        rows.append(row);
    }

    /// The fields of all rows, as shown.
    QString all(const char* table, const QStringList& fields) const
    {
        QStringList rows;
        for (const Record& row : station.db().rows(table)) {
            QStringList values;
            for (const QString& field : fields)
                values << toDisplay(row.value(field));
            rows << values.join('|');
        }
        return rows.join("; ");
    }

    QString setting(const char* key, const char* owner = kFirConfig) const
    {
        return oApp.oZumpa->read<QString>({"CHODNOTA", owner, key}, "hodn_chr");
    }

    Station station;
    Driver ui;
};

TEST_F(UpgradeStepsTest, ANewDentalPracticeCanWorkWithItsDefaults)
{
    const QString folder = dej_datadir();
    ASSERT_TRUE(zaloz_vychozi(defaultsFolder()));
    ASSERT_TRUE(zaloz_firmu(folder, {"Zubní", kEmptyLogo, 2026}, "D"));

    const Database database = *Database::open(databaseIn(folder));
    EXPECT_TRUE(validatedb(database, Validation::FULL));
    const config settings = *loadConfig(Level::Firm, *zumpa::open(folder + kFirmConfigFile, zumpa::Table::Firm));
    for (const auto& [key, table, code] : {std::tuple{&fconfig.cZibOdbornost, "ODBORN", "014"},
                                           {&fconfig.cZibKonfDg, "JDG4", "Z012"},
                                           {&fconfig.cZibDruhPece, "DPECE", "29"}}) {
        EXPECT_EQ(settings.get(*key), code);
        EXPECT_TRUE(database.rows(table).matching("kod", code).exists()) << table;
    }
    EXPECT_EQ(database.rows("POJISTOV").count(), 7);
    EXPECT_EQ(settings.get(firconfig.cZibGuid).size(), 36);
    EXPECT_EQ(settings.get(fconfig.cZibFirma), "Zubní") << "the identity proposes the name given at the creation";
}

TEST_F(UpgradeStepsTest, APracticeOfTheLastVersionKeepsItsRowsStampsAndCounters)
{
    const QString folder = dej_datadir();
    runAs("2026.1");
    ASSERT_TRUE(zaloz_vychozi(defaultsFolder()) && zaloz_firmu(folder, {"Loňská", kEmptyLogo, 2025}));
    const auto storeOf = [&] { return zumpa::open(folder + kFirmConfigFile, zumpa::Table::Firm).orThrow(); };
    const auto card = [&] { return *Database::open(databaseIn(folder))->rows<KARTA>().first(); };
    Database::open(databaseIn(folder))
        ->append(RecordOf<KARTA>().set(KARTA::id, storeOf()->dejuniq("KARTA", 40)).set(KARTA::jmeno, "Novák"));
    const Record before = card();

    runAs("2026.2");
    oApp.cUzivatel = "jiný";
    ASSERT_TRUE(upgrade_firmu(folder, 2026));
    EXPECT_TRUE(card().hasValuesOf(before));
    EXPECT_THAT(card()[KARTA::vystavil], HasText("Správce"));
    EXPECT_EQ(dejverzidat(*storeOf()), "2026.2");
    EXPECT_EQ(storeOf()->dejuniq("KARTA"), 41);
}

// The upgrade carries the word index's words over but not its own tables: the index reads as one of the earlier
// version, which the first search builds anew saying why.
TEST_F(UpgradeStepsTest, LeavesTheWordIndexAsOneOfTheEarlierVersion)
{
    const QString folder = dej_datadir();
    runAs("2026.1");
    ASSERT_TRUE(zaloz_vychozi(defaultsFolder()) && zaloz_firmu(folder, {"Loňská", kEmptyLogo, 2025}));
    {
        const Database practice = *Database::open(databaseIn(folder));
        practice.append(RecordOf<KARTA>().set(KARTA::id, 1).set(KARTA::jmeno, "Novák"));
        ASSERT_TRUE(cusfulltext(practice).indexuj_databazi());
        EXPECT_EQ(fullTextState(practice), FullTextState::Complete);
        EXPECT_FALSE(isFullTextOfEarlierVersion(practice));
    }
    runAs("2026.2");
    ASSERT_TRUE(upgrade_firmu(folder, 2026));
    const Database upgraded = *Database::open(databaseIn(folder));
    EXPECT_EQ(fullTextState(upgraded), FullTextState::Unfinished);
    EXPECT_TRUE(isFullTextOfEarlierVersion(upgraded));
}

/// Unpacks into the folder the files of the practice that the previous data version left.
void writeOldPractice(const QString& folder)
{
    const QString archive = folder + "practice-2026.1.zip";
    ASSERT_TRUE(QFile::copy(":/practice-2026.1.zip", archive));
    EXPECT_EQ(ZipReader::open(archive).orThrow().extractAll(folder).valueOr(0), 3);
    ASSERT_TRUE(QFile::remove(archive));
}

TEST_F(UpgradeStepsTest, AStoredPracticeOfTheLastVersionKeepsEveryRowStampAndCounter)
{
    const QString folder = dej_datadir();
    ASSERT_OK(makeFolder(folder));
    writeOldPractice(folder);
    const auto store = [&] { return zumpa::open(folder + kFirmConfigFile, zumpa::Table::Firm).orThrow(); };
    ASSERT_EQ(dejverzidat(*store()), "2026.1");
    std::map<QString, std::vector<Record>> before;
    for (const Database old = *Database::open(databaseIn(folder)); const QString& table : old.tableNames())
        before[table] = old.rows(table).toList();

    runAs("2026.2");
    oApp.cUzivatel = "jiný";
    ASSERT_TRUE(zaloz_vychozi(defaultsFolder()) && upgrade_firmu(folder, 2025));
    const Database upgraded = *Database::open(databaseIn(folder));
    EXPECT_TRUE(validatedb(upgraded, Validation::FULL));
    for (const auto& [table, rows] : before) {
        const std::vector<Record> now = upgraded.rows(table).toList();
        ASSERT_EQ(now.size(), rows.size()) << table;
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_TRUE(now[i].hasValuesOf(rows[i])) << table << " " << i;
    }
    EXPECT_GT(before["UCTYVYK"].size(), 100);
    const RecordOf<KARTA> changed = *upgraded.find(KARTA::id, 2);
    EXPECT_EQ(std::tuple(changed[KARTA::vystavil], changed[KARTA::opravil]), std::tuple("Vzor", "Sestra"));

    const auto settings = store();
    EXPECT_EQ(std::tuple(dejverzidat(*settings), dejzpracrok(*settings)), std::tuple("2026.2", 2025));
    EXPECT_EQ(settings->dejlastid("KARTA"), 9) << "a counter above the highest id stays";
    EXPECT_EQ(settings->dejlastid("UCTYVYK"), 205);
    EXPECT_EQ(settings->dejuniq("KARTA"), 10);
}

TEST_F(UpgradeStepsTest, AVersionThatNoBranchNamesIsRefused)
{
    EXPECT_TRUE(upgtbl("2026.2", "2013.1")) << "a version without a step asks for nothing";
    EXPECT_TRUE(upgtbl("2026.1", "2025.3"));
    bool upgraded = true;
    ui.start([&] { upgraded = upgtbl("2026.1", "2024.4"); });
    ui.answer("Z této verze dat (2024.4) není možné");
    EXPECT_FALSE(upgraded);
}

TEST_F(UpgradeStepsTest, From2013)
{
    add("KARTA", {{"rod_cis", "1"}, {"jmeno", " Novák Jan MUDr."}, {"adr1", "Na Dlouhé 123/4"}});
    add("KARTA", {{"rod_cis", "2"}, {"jmeno", "Samotný"}, {"adr1", "Lhota"}, {"cis_pop", "7"}});
    add("RECEPTY", {{"rod_cis", "2"}});
    add("RECEPTY", {{"rod_cis", "2"}, {"jmeno", "Jiný"}});
    ASSERT_OK(fconfig.cZibPoslAmb.save("0000002"));
    add("UCTY", {{"hciv", "0000002"}, {"hukl", "X"}});
    add("UCTYVYK", {{"hciv", "0000002"}});
    add("UCTYVYK", {{"hciv", "0000004"}, {"vukl", "X"}});
    ASSERT_TRUE(upgtbl("2014.3", "2013.1"));

    EXPECT_EQ(all("KARTA", {"jmeno", "prij", "jm", "titul", "adr1", "cis_pop", "cis_ori", "kod2"}),
              "Novák Jan MUDr.|Novák|Jan| MUDr.|Na Dlouhé|123|4|CZ; Samotný|Samotný|||Lhota|7||CZ");
    EXPECT_EQ(all("RECEPTY", {"jmeno"}), "Samotný; Jiný");
    EXPECT_EQ(all("UCTYVYK", {"vukl"}), "X; ");
    EXPECT_EQ(setting("CAKTDR"), "6.2.24");
    EXPECT_THAT(all("CISZEMI", {"kod2"}), HasText("CZ"));
}

TEST_F(UpgradeStepsTest, Payments)
{
    const QDate day(2017, 3, 4);
    ASSERT_OK(fconfig.cZibPoslPlatba.save("04711"));
    add("PLATBY", {{"cislo", "04711"}, {"cena1", 500}, {"cena2", 500}, {"datum2", day}});
    add("PLATBY", {{"cislo", "04710"}, {"cena1", 0}, {"datum2", day}});
    add("PLATBY", {{"cislo", "04709"}, {"cena1", 500}, {"cena2", 499}});
    ASSERT_TRUE(upgtbl("2015.2", "2015.1") && upgtbl("2017.2", "2017.1") && upgtbl("2018.2", "2018.1"));

    EXPECT_EQ(setting("CPOSLPLATBA"), "0004711");
    EXPECT_EQ(all("PLATBY", {"cislo", "ukonceno", "datum2"}), "0004711|Ano|04.03.2017; 0004710|Ne|; 0004709|Ne|");
    EXPECT_EQ(all("PLATBYP", {"id", "id_hlava", "zaplkcs", "zaplzpusob"}), "1|1|500|Převod");
}

TEST_F(UpgradeStepsTest, MarksAddressesPostcodesAndVaccinations)
{
    add("KRIZW", {{"hl82", "PK"}, {"hl81", "60"}, {"dp12", "21"}});
    add("KARTA", {{"telefon", "+420"}, {"psc", "110 00"}, {"adr1", "Krátká"}});
    add("KARTA", {{"telefon", "+420 600 100 200"}});
    add("OCKOVANI", {{"kod", "Tetanus"}, {"odecet", 2}, {"cvs", " A1"}});
    ASSERT_OK(uconfig.cZibFakPsc.save("602 00"));
    ASSERT_TRUE(upgtbl("2016.3", "2016.2") && upgtbl("2020.2", "2020.1") && upgtbl("2021.1", "2020.3") &&
                upgtbl("2022.1", "2021.2"));

    EXPECT_EQ(all("KRIZW", {"hl82", "hl81", "hl83", "dp12"}), "||60|21");
    EXPECT_EQ(all("KARTA", {"telefon", "psc", "trvpsc", "trvuli"}), "|11000|11000|Krátká; +420 600 100 200|||");
    EXPECT_EQ(setting("CFAKPSC", kSpravce), "60200");
    EXPECT_EQ(all("OCKOVANI", {"nemockod", "nemoczkr", "pordav", "sarze"}), "A35|TETAN|2|A1");
}

TEST_F(UpgradeStepsTest, TheMainStepKeepsTheUsersTextsButForFillings)
{
    ASSERT_TRUE(zaloz_spolecne(station.dataSource()));
    const Database common = commonDatabase();
    common.rows<ZNACKYW>().set(ZNACKYW::text, "moje");
    runAs("2016.1");
    ASSERT_TRUE(productSchema().upghla());
    runAs("2026.1");
    {
        const Database other = *Database::open(commonDatabasePath());
        EXPECT_FALSE(productSchema().upghla());
    }
    EXPECT_EQ((*common.find(ZNACKYW::id, 73))[ZNACKYW::text], "moje");
    ASSERT_TRUE(productSchema().upghla());
    EXPECT_EQ((*common.find(ZNACKYW::id, 80))[ZNACKYW::text], "moje");
    EXPECT_EQ((*common.find(ZNACKYW::id, 73))[ZNACKYW::text], "");
}

} // namespace
} // namespace zepir
