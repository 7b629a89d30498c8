#include "framework/ui/base/zibfrm.h"

#include "framework/context/guard.h"
#include "framework/context/product.h"
#include "platform/core/codepage.h"
#include "platform/os/files.h"
#include "support/driver/driver.h"
#include "support/station/station.h"
#include "tables/odborn.h"
#include "tables/pojistov.h"
#include "tables/sys_zur.h"

namespace zepir {
namespace {

class DataForm : public zibfrm {
public:
    DataForm() : zibfrm("data_form", "Pojišťovna")
    {
        body().field({insurers, POJISTOV::kod});
        body().field({insurers, POJISTOV::naz});
    }

    using zibfrm::doklad_logger;

    CursorOf<POJISTOV>& insurers = open<POJISTOV>();
    CursorOf<ODBORN>& specialties = open<ODBORN>();
};

class DataFormTest : public testing::Test {
protected:
    QString storedName() const { return (*station.otherStation().rows<POJISTOV>().first())[POJISTOV::naz]; }
    bool isLocked() const { return station.otherStation().cursor<POJISTOV>().isLockedByOther(1); }

    Station station;
    RecordOf<POJISTOV> vzp = station.add(RecordOf<POJISTOV>().set(POJISTOV::kod, "111").set(POJISTOV::naz, "VZP"));
    DataForm form;
};

TEST_F(DataFormTest, BoxesEditTheBufferWithinTheColumnsWidth)
{
    Driver ui;
    ui.show(form);
    ui.enter("kod", "20199999");
    ui.enter("naz", "Vojenská");
    EXPECT_EQ(form.insurers[POJISTOV::kod], "201");
    EXPECT_EQ(storedName(), "VZP");

    form.sysunlock();
    EXPECT_TRUE(isLocked());
    ASSERT_OK(form.tblupdate());
    form.sysunlock();
    EXPECT_EQ(storedName(), "Vojenská");
    EXPECT_FALSE(isLocked());

    form.insurers.next();
    form.refresh();
    EXPECT_TRUE(ui.widget("naz").property("readOnly").toBool());
}

TEST_F(DataFormTest, ARowThatAnotherStationHoldsIsNotChanged)
{
    errorHooks().showDialog = [](const ErrorReport&) { return ErrorAnswer::Ignore; };
    CursorOf<POJISTOV> other = station.otherStation().cursor<POJISTOV>();
    ASSERT_TRUE(other.lock());
    form.insurers.setLockWait({});
    Driver ui;
    ui.show(form);
    ui.enter("naz", "Cizí");
    ui.answer("Jiná stanice na počítačové síti již blokuje tento záznam.", "Ne");
    EXPECT_EQ(ui.text("naz"), "VZP");
    EXPECT_FALSE(form.hasChanges());
}

TEST_F(DataFormTest, RolledBackChangesStayPendingAndCanBeWrittenAgain)
{
    form.insurers.set(POJISTOV::naz, "Nová");
    {
        Transaction undone(station.db());
        ASSERT_OK(form.tblupdate());
        form.tblrevert();
    }
    EXPECT_TRUE(form.hasChanges());
    EXPECT_EQ(storedName(), "VZP");
    ASSERT_OK(form.tblupdate());
    EXPECT_EQ(storedName(), "Nová");
}

TEST_F(DataFormTest, OneFailingTableKeepsAllPending)
{
    form.insurers.set(POJISTOV::naz, "Nová");
    form.specialties.append(RecordOf<ODBORN>().set(ODBORN::id, 7));
    station.db().append(RecordOf<ODBORN>().set(ODBORN::id, 7));
    EXPECT_FALSE(form.tblupdate());
    EXPECT_EQ(storedName(), "VZP");
    EXPECT_TRUE(form.insurers.hasChanges());

    form.specialties.set(ODBORN::id, 8);
    EXPECT_OK(form.tblupdate());
    EXPECT_EQ(storedName(), "Nová");
}

TEST_F(DataFormTest, ALostLockIsTracedAndTakenAgainOrTheRowStaysPending)
{
    oApp.sys_pltf_betauser = true;
    const auto trace = [] {
        const QString name = oApp.oMojeAplikace->cNazevProduktu.trimmed().toLower() + ".log";
        return decode(readFile(oApp.cfUsrAplDir + name).valueOr(QByteArray()));
    };
    errorHooks().showDialog = [](const ErrorReport&) { return ErrorAnswer::Ignore; };
    form.insurers.setLockWait({});
    form.insurers.set(POJISTOV::naz, "Nová");
    form.insurers.unlockAll();
    CursorOf<POJISTOV> other = station.otherStation().cursor<POJISTOV>();
    ASSERT_TRUE(other.lock());
    {
        Transaction refused(station.db());
        EXPECT_FALSE(form.tblupdate());
    }
    EXPECT_TRUE(form.insurers.hasChanges());
    EXPECT_TRUE(trace().contains("Je ztracený RLOCK() tabulky POJISTOV záznamu č. 1 ID=1  <no lock> "));
    EXPECT_TRUE(trace().contains("Došlo k chybě při RLOCK() tabulky POJISTOV záznamu č. 1 ID=1  <no lock> "));

    other.unlockAll();
    ASSERT_OK(form.tblupdate());
    EXPECT_EQ(storedName(), "Nová");
    EXPECT_TRUE(trace().contains("Úspěšně uložen v tabulce POJISTOV záznam č. 1 ID=1  <no lock> "));
}

TEST_F(DataFormTest, ACursorThatIsNotToBeWrittenIsOnlyReverted)
{
    auto& second = form.open<POJISTOV>(CursorUse::NEZAPISOVAT, "druha");
    second.set(POJISTOV::naz, "Pomocná");
    ASSERT_OK(form.tblupdate());
    EXPECT_EQ(storedName(), "VZP");
    form.tblrevert();
    EXPECT_EQ(second[POJISTOV::naz], "VZP");
}

TEST_F(DataFormTest, ChangeLogNamesTheOperation)
{
    form.insurers.set(POJISTOV::naz, "Nová");
    form.doklad_logger(form.insurers);
    form.insurers.remove();
    form.doklad_logger(form.insurers);
    form.insurers.append(RecordOf<POJISTOV>().set(POJISTOV::id, 50));
    form.doklad_logger(form.insurers);
    form.insurers.remove();
    form.doklad_logger(form.insurers);

    QStringList logged;
    for (const auto& row : station.db().rows<SYS_ZUR>())
        logged << QString("%1 %2 %3").arg(row[SYS_ZUR::tabulka]).arg(row[SYS_ZUR::id_tab]).arg(row[SYS_ZUR::operace]);
    EXPECT_THAT(logged, testing::ElementsAre("POJISTOV 1 1", "POJISTOV 1 2", "POJISTOV 50 3", "POJISTOV 50 4"));
}

TEST(DataFormWithoutItsDatabase, SaysSoAndDoesNotOpen)
{
    const Station station;
    const std::shared_ptr<Database> practice = std::exchange(oApp.database, nullptr);
    Driver ui;
    bool opened = true;
    ui.start([&] { opened = guarded([] { DataForm form; }); });
    EXPECT_EQ(ui.title(), "Fatální chyba");
    ui.answer("Nepodařilo se otevřít databázi " + oApp.sys_datapath1);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(ui.hasWindow()) << "no error dialog follows";
    oApp.database = practice;
}

} // namespace
} // namespace zepir
