#include "data_source.h"
#include "framework/context/settings.h"
#include "framework/firms/shared_tables.h"
#include "platform/os/registry.h"
#include "support/driver/driver.h"
#include "tables/_design.h"

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace zepir {
namespace {

TEST_F(DataSource, EachVersionRemembersItsOwnFolder)
{
    datzdroj& source = *oApp.oDatovyZdroj;
    const std::pair<const char*, const char*> keys[] = {
        {"2025.9", "/a"}, {"2026.1", "/b\\"}, {"2027.1", ""}, {"2027.10", "/c"}, {"9999", "/d"}};
    for (const auto& [key, folder] : keys)
        ASSERT_OK(setRegistryValue(QString("Software\\ORMELA a.s.\\ZEPIR\\") + key, "Datovy zdroj", folder));
    EXPECT_EQ(source.dejdatovyzdroj(), "");
    EXPECT_EQ(source.dejposlednidatovyzdroj(), "/c/");
    EXPECT_EQ(source.dejposlednidzklic(), "20261");

    EXPECT_TRUE(source.regdatovyzdroj(root / "Data"));
    EXPECT_EQ(source.dejdatovyzdroj(), root / "Data/");
    EXPECT_EQ(oApp.vedlejsi_sablony, root / "Data/TISKY/ZEPIR271/");
}

TEST_F(DataSource, AFolderIsRegisteredOnceAndTheLastIdIsReused)
{
    EXPECT_EQ(firms().pridej_firmu("/x/DATA1/"), 1);
    EXPECT_EQ(firms().pridej_firmu("/x/DATA10/"), 2);
    EXPECT_EQ(firms().pridej_firmu("/X/data1/"), 1);
    {
        const Database otherStation = *Database::open(firms().path());
        EXPECT_TRUE(firms().zrus_firmu(2));
        EXPECT_FALSE(firms().zrus_firmu(2));
    }
    EXPECT_EQ(firms().pridej_firmu("/x/DATA3/"), 2);
    EXPECT_TRUE(firms().oprav_firmu(2, "/y/"));
    EXPECT_EQ(firms().all()->back().datapath, "/y/");
    EXPECT_FALSE(firms().reset_cache("/x/DATA"));
    EXPECT_THROW(firms().pridej_firmu(QString(300, 'x')), Failure);
}

TEST_F(DataSource, StationsThatAddAtOnceGetDifferentIds)
{
    constexpr int kStations = 4;
    constexpr int kEach = 5;
    for (int station = 0; station < kStations; ++station) {
        if (fork() == 0) {
            for (int i = 0; i < kEach; ++i)
                firms().pridej_firmu(QString("/%1/%2/").arg(station).arg(i));
            _exit(0);
        }
    }
    while (wait(nullptr) > 0) {
    }
    std::set<int> ids;
    for (const Firm& firm : *firms().all())
        ids.insert(firm.id);
    EXPECT_EQ(int(ids.size()), kStations * kEach);
}

TEST_F(DataSource, OnlyThisProductsPracticesOfThisVersionAreListed)
{
    addFirm("Chalupa");
    addFirm("Hrubý", 2026, 1, "2026.1");
    addFirm("Cizí", 2026, 1, "2026.1", "nexo.dbc");
    addFirm("Čermák");
    root.write("Data/DATA5/zepir.dbc", "x");
    root.write("Data/DATA5/ZIB_USER.DBF", "damaged");
    firms().pridej_firmu(root / "Data/DATA5/");

    // A damaged practice of this product is listed under its folder's name, whatever its version, and one of an
    // older version that the last upgrade left out as waiting for its own.
    EXPECT_EQ(listedNames(), QStringList({"Čermák", "DATA5", "Hrubý", "Chalupa"}));
    EXPECT_THAT(dejfirmy()->withFolder(root / "Data/DATA5/")->damage, HasText("ZIB_USER.DBF"));
    const auto waiting = [] {
        QStringList names;
        const auto listed = dejfirmy();
        for (const Firm& firm : listed->rows()) {
            if (firm.awaitingUpgrade)
                names << firm.nazev.trimmed();
        }
        return names;
    };
    EXPECT_EQ(waiting(), QStringList{"Hrubý"});
    oApp.oDatovyZdroj->dynupgrade = true;
    EXPECT_EQ(listedNames(), QStringList({"Čermák", "DATA5", "Hrubý", "Chalupa"}));
    EXPECT_EQ(waiting(), QStringList());
    oApp.llParLoader = true;
    EXPECT_EQ(listedNames(), QStringList({"Cizí", "Čermák", "DATA5", "Hrubý", "Chalupa"}));
}

TEST_F(DataSource, TheRegistersCopyIsTrustedUntilItIsCleared)
{
    const auto settings = settingsIn(addFirm("První"));
    ASSERT_OK(settings->ulozhodnotu("CHODNOTA", "CLICZEPIR", QString("D"), kFirConfig));
    EXPECT_EQ(dejfirmy()->rows()[0].zepirtype, "D");
    EXPECT_EQ(dejfirmy()->rows()[0].bitmapa, "");

    ulozfirmu(*settings, "Druhá");
    EXPECT_EQ(listedNames(), QStringList{"První"});
    EXPECT_EQ(listedNames(FirmCache::Refresh), QStringList{"Druhá"});
    ulozfirmu(*settings, "Třetí");
    aplconfig.lZibSubjCaching.set(false);
    EXPECT_EQ(listedNames(), QStringList{"Třetí"});
}

TEST_F(DataSource, ARegisterHeldByAnotherStationIsReported)
{
    const Database held = *Database::open(firms().path(), OpenMode::Exclusive);
    EXPECT_FALSE(firms().isready());
    Driver ui;
    ui.start([] { EXPECT_FALSE(dejfirmy()); });
    ui.answer("Datový zdroj je nepřístupný. Zkuste později!");
}

TEST_F(DataSource, AnOlderSharedTableIsWidenedOnceNobodyHasItOpen)
{
    TableDef older = _DESIGN::definition();
    older.fields.removeLast();
    older.tags.clear();
    const QString path = root / "Data/SPOLECNE/_DESIGN.DBF";
    makeFolder(root / "Data/SPOLECNE").orThrow();
    Database otherStation = *Database::create(path, {older});
    otherStation.append(Record(older).set("formname", "ucty"));

    upgrade_freetables();
    EXPECT_EQ(listFiles(root / "Data/SPOLECNE", "*.dbf").size(), 6);
    EXPECT_FALSE(otherStation.storedDefinition("_DESIGN").hasField("parename"));

    otherStation.close();
    upgrade_freetables();
    EXPECT_TRUE(Database::open(path)->find(_DESIGN::formname, "ucty"));
}

} // namespace
} // namespace zepir
