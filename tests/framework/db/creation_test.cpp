#include "fixture.h"
#include "framework/config/bezp.h"
#include "framework/config/identity.h"
#include "framework/config/settings_store.h"
#include "framework/config/user_accounts.h"
#include "framework/config/version_marks.h"
#include "framework/context/aplikace.h"
#include "framework/context/rights.h"
#include "framework/context/settings.h"
#include "framework/db/common_tables.h"
#include "framework/db/data_source.h"
#include "framework/db/dbcontrol.h"
#include "framework/db/default_data.h"
#include "framework/db/free_tables.h"
#include "framework/db/practice.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/table/errors.h"
#include "support/base/accidents.h"
#include "tables/slofra.h"
#include "tables/slovnik.h"

namespace zepir {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST_F(DbTest, ADataSourceAndAPracticeHaveTheirFiles)
{
    EXPECT_THAT(filesOf(source.path()).keys(),
                IsSupersetOf<QString>({"ZIB_DATA.DBF", "ZIB_APPL.DBF", "SPOLECNE/spolecne.dbc", "SPOLECNE/slovnik.dbf",
                                       "vychozi/20261/_odborn.dbf", "vychozi/20261/_karta.dbf",
                                       "TISKY/ZEPIR261/DATABASE/zepir.dbc"}));
    EXPECT_THAT(filesOf(practice).keys(),
                ElementsAre("BITMAPY/LOGO.BMP", "BITMAPY/PRAZDNO.BMP", "BITMAPY/RAZITKO.BMP", "BITMAPY/ZIB.BMP",
                            "MEDIA/2025/snimek.jpg", "ZIB_USER.DBF", "ZURNAL.DBF", "zepir.dbc"));
    EXPECT_THAT(listFolders(practice, "*", Hidden::Include),
                ElementsAre("BITMAPY", "DAVKY", "MEDIA", "ODSUNUTO", "ZALOHY"));
    EXPECT_TRUE(dejverziapp(**zumpa::open(source / "ZIB_APPL.DBF", zumpa::Table::Application), "ZEPIR", "2026.1"));
    EXPECT_TRUE(commonDatabase().rows("ZNACKYW").matching("znacka", "ZK").exists());

    const auto store = storeOf(practice);
    EXPECT_EQ(dejlogo(*store), "BITMAPY\\prazdno.bmp");
    EXPECT_EQ(dejverzidat(*store), "2026.1");
    EXPECT_EQ(dejuzivatele(*store).size(), 1U);
    EXPECT_TRUE(bezp::verify("qvk", dejheslo(*store, kSpravce)));
    EXPECT_EQ(loadConfig(Level::Firm, store).orThrow().get(firconfig.cZibFirma), "Ordinace")
        << "prints bear the name that the practice was given";
    const Record last = *open(practice).rows("ODBORN").last();
    EXPECT_EQ(store->dejlastid("ODBORN"), last.get<int>("id"));
    EXPECT_EQ(last.get<QString>("vystavil"), "") << "default rows are not stamped";
}

TEST_F(DbTest, CompletingADataSourceNeverReplacesATable)
{
    const auto create = [&] { return zaloz_dbzdroj(source.path()); };
    const auto before = filesOf(source.path());
    ASSERT_OK(eraseFile(source / "ZIB_DATA.DBF"));
    EXPECT_TRUE(run(create));
    EXPECT_EQ(filesOf(source.path()), before);

    ASSERT_OK(eraseFile(source / "ZIB_DATA.DBF"));
    source.write("ZIB_APPL.DBF", "cizí soubor");
    EXPECT_FALSE(run(create, {"ZIB_APPL.DBF není databází"}));
    EXPECT_EQ(source.read("ZIB_APPL.DBF"), "cizí soubor");
    EXPECT_FALSE(fileExists(source / "ZIB_DATA.DBF"));
}

TEST_F(DbTest, AFailedDataSourceDoesNotCountAsOne)
{
    const TempFolder fresh;
    fresh.write("TISKY", "soubor v cestě");
    const auto create = [&] { return zaloz_dbzdroj(fresh.path()); };
    EXPECT_FALSE(run(create, {"složku pro vedlejší tisky"}));
    EXPECT_THAT(listFiles(fresh.path(), "*.DBF"), ElementsAre());
    ASSERT_OK(eraseFile(fresh / "TISKY"));
    EXPECT_TRUE(run(create));
}

TEST_F(DbTest, AFailedCreationLeavesNoPracticeAndHarmsNone)
{
    const auto before = filesOf(practice);
    EXPECT_FALSE(run([&] { return zaloz_firmu(practice, {"Druhá"}); }, {"již obsahuje data"}));
    EXPECT_EQ(filesOf(practice), before);

    EXPECT_FALSE(run(
        [&] {
            return zaloz_firmu(other, {"Druhá", "/nikde/logo.bmp"});
        },
        {"/nikde/logo.bmp neexistuje!"}));
    {
        const FullDisk full(12'000);
        EXPECT_FALSE(run([&] { return zaloz_firmu(other, {"Druhá"}); }, {"není dost místa"}));
    }
    EXPECT_THAT(filesOf(other).keys(), ElementsAre());
}

TEST_F(DbTest, ProposesTheNextFolder)
{
    source.write("DATA2/x", {});
    source.write("data5stara/x", {});
    EXPECT_EQ(dej_datadir(), source / "DATA3/");
    aplconfig.lZibFreeAdr.set(false);
    EXPECT_EQ(dej_datadir(), source / "DATA6/");
    source.write("DATA10000/x", {});
    EXPECT_EQ(dej_datadir(), "");
}

TEST_F(DbTest, APracticeIsErasedOnlyWhileNobodyWorksInIt)
{
    source.write("DATA1/ZALOHY/20250101.ZIP", {});
    const auto erase = [&] { return zrus_firmu(practice, {"ZALOHY"}); };
    {
        const Database station = open(practice);
        EXPECT_FALSE(run(erase, {"používá jej jiný uživatel"}));
        EXPECT_TRUE(fileExists(practice + "ZALOHY/20250101.ZIP"));
    }
    source.write("DATA1/zepir.dbc", "poškozená");
    EXPECT_TRUE(run(erase));
    EXPECT_THAT(listFiles(practice, "*", Hidden::Include), ElementsAre());
    EXPECT_THAT(listFolders(practice), ElementsAre("BITMAPY", "DAVKY", "MEDIA", "ODSUNUTO"));
    EXPECT_GE(Clock::ticks().count(), 5000);
}

TEST_F(DbTest, ExclusiveAccessIsRefusedWhileAnotherWorksAndBothGoOn)
{
    ASSERT_OK(otevridb(practice));
    Cursor cards = oApp.database->cursor("KARTA");
    Database station = open(practice);
    EXPECT_FALSE(run([] { return excl_open(); }, {"je blokován souběžně"}));
    EXPECT_FALSE(run([] { return excl_open(true); }));
    EXPECT_EQ(cards.count(), kCards);

    bool possible = false;
    ui.start([&] { possible = excl_test(); });
    ui.answer("Pokusit se opět", "Ano");
    station.close();
    ui.answer("Pokusit se opět", "Ano");
    EXPECT_TRUE(possible);
    EXPECT_FALSE(is_db_used(databaseIn(practice)));

    ASSERT_OK(station.reopen(OpenMode::Exclusive));
    EXPECT_EQ(otevridb(practice).error().number, TableError::kInUse);
    ui.start([] { excl_close(); });
    station.close();
    ui.answer("probíhá dávková operace");
    EXPECT_TRUE(is_db_opened(databaseIn(practice)));
    EXPECT_EQ(cards.count(), kCards) << "the windows' cursors work again";
    {
        const ExclusiveAccess alone;
        EXPECT_FALSE(station.reopen(OpenMode::Shared));
    }
    EXPECT_OK(station.reopen(OpenMode::Shared));
}

TEST_F(DbTest, ADatabaseThatCannotBeOpenedIsNotInsistedOn)
{
    source.write("DATA1/zepir.dbc", source.read("DATA1/zepir.dbc").left(9000));
    EXPECT_FALSE(run(excl_close, {"je poškozen"}));
    EXPECT_FALSE(run([&] { return otevridb(other).ok(); }, {"DATA2/zepir nenalezena!"}));
    EXPECT_EQ(cDatabase1(), "");
}

TEST_F(DbTest, TheCommonDatabaseIsUpgradedAndKeepsItsRows)
{
    Database common = commonDatabase();
    TableDef narrow = SLOFRA::definition();
    narrow.fields[narrow.indexOf("fraze")].width = 60;
    ASSERT_OK(withCommonDatabaseAlone([&](Database& database) {
        database.append(RecordOf<SLOFRA>().set(SLOFRA::fraze, "bez nálezu"));
        database.restructure(narrow).orThrow();
        database.dropTable("ZNACKYW").orThrow();
        database.rows("SLONAZ").remove();
    }));
    {
        const Database station = *Database::open(commonDatabasePath());
        EXPECT_THROW(upgrade_spolecne(), Failure);
    }
    upgrade_spolecne();
    EXPECT_TRUE(common.find(SLOFRA::fraze, "bez nálezu"));
    EXPECT_GT(common.rows("ZNACKYW").count(), 100);
    EXPECT_EQ(common.rows("SLONAZ").count(), 0);
    EXPECT_FALSE(napln_spol("NENI"));
    EXPECT_TRUE(napln_spol(" slonaz"));
    EXPECT_EQ(common.rows("SLONAZ").count(), 10);
}

TEST(Dictionary, MergingKeepsTheSharedTranslations)
{
    const auto entry = [](const char* czech, const char* english, const char* german) {
        return RecordOf<SLOVNIK>().set(SLOVNIK::cesky, czech).set(SLOVNIK::ang, english).set(SLOVNIK::nem, german);
    };
    auto shared = CursorOf<SLOVNIK>::temporary();
    auto program = CursorOf<SLOVNIK>::temporary();
    shared.append(entry("Účet", "Bill", ""));
    program.append(entry("Účet", "Account", "Konto"));
    program.append(entry("Den", "Day", "Tag"));
    slouceni_slovniku(shared, program.rows());
    EXPECT_TRUE(shared.rows().first()->hasValuesOf(entry("Účet", "Bill", "Konto")));
    EXPECT_EQ(shared.count(), 2);
}

TEST_F(DbTest, ARefillThatFailsLeavesTheTable)
{
    const PracticeFiles files{open(practice), storeOf(practice)};
    Cursor specialties = files.database.cursor("ODBORN");
    const qint64 shipped = specialties.count();
    specialties.append(specialties.blank().set("id", 90));
    EXPECT_FALSE(run([&] { return napln_tab(files, "neni "); }, {"NENI ve výchozích tabulkách!"}));
    ASSERT_OK(moveFile(*dej_vych_tab("odborn"), source / "stranou"));
    EXPECT_FALSE(run([&] { return napln_tab(files, "odborn"); }, {"Nemohu najít výchozí tabulku"}));
    EXPECT_EQ(specialties.count(), shipped + 1);

    EXPECT_TRUE(run([&] { return zaloz_vychozi(defaultsFolder()) && napln_tab(files, "odborn "); }));
    EXPECT_EQ(specialties.count(), shipped);
    EXPECT_EQ(files.store->dejlastid("ODBORN"), shipped);
}

TEST_F(DbTest, SettingsAreCleanedOnlyWhileNoOtherStationHasThem)
{
    const QString path = practice + kFirmConfigFile;
    oApp.oZumpa = storeOf(practice);
    zumpa& store = *oApp.oZumpa;
    const int first = store.add({"IHODNOTA", "NOVAK", "IPOCET"});
    store.add({"IHODNOTA", "NOVAK", "IPOCET"});
    store.add({"IHODNOTA", "NOVAK", "IPOCET"}, [](Record& row) { row.set("hodn_int", 1); });
    store.add({"IHODNOTA", "NOVAK", "IWS_PED_LEKY"});
    const Rows rows = store.rows({"IHODNOTA", "NOVAK"});
    {
        const auto station = storeOf(practice);
        vymaz_duplicit(path, Cleaning::HARD);
        EXPECT_FALSE(index_freetab(path));
        EXPECT_EQ(rows.count(), 4);
    }
    vymaz_duplicit(path);
    EXPECT_EQ(rows.withDeleted().count(), 3);
    vymaz_duplicit(path, Cleaning::HARD);
    EXPECT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.first()->get<int>("pkid"), first);
    EXPECT_TRUE(index_freetab(path));
    EXPECT_EQ(store.database().mode(), OpenMode::Shared);
}

} // namespace
} // namespace zepir
