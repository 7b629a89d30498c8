#include "fixture.h"
#include "framework/config/identity.h"
#include "framework/config/user_accounts.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/rights.h"
#include "framework/db/practice_copy.h"
#include "framework/db/replacement.h"
#include "framework/db/upgrade.h"
#include "framework/db/validation.h"
#include "platform/os/files.h"
#include "support/base/accidents.h"
#include "support/crash/crash_points.h"

namespace zepir {
namespace {

using testing::ElementsAre;

class CopyTest : public DbTest {
protected:
    bool copy(const QStringList& messages = {})
    {
        const auto before = filesOf(practice);
        const bool copied = run(
            [&] {
                return zkopiruj_firmu(practice, other, {" Kopie ", kEmptyLogo, 0, 2});
            },
            messages);
        EXPECT_EQ(filesOf(practice), before) << "the source is only read";
        EXPECT_TRUE(copied ? bool(validatedb(open(other), Validation::FULL)) : filesOf(other).isEmpty());
        return copied;
    }
    qint64 copiedCards() const { return open(other).rows("KARTA").count(); }
};

TEST_F(CopyTest, CarriesRowsStampsSettingsAndNestedFolders)
{
    ASSERT_TRUE(copy());
    EXPECT_EQ(copiedCards(), kCards);
    EXPECT_TRUE(open(other).rows("KARTA").last()->hasValuesOf(*open(practice).rows("KARTA").last()));
    EXPECT_EQ(filesOf(other).keys(), filesOf(practice).keys());
    const auto store = storeOf(other);
    EXPECT_EQ(std::tuple(dejfirmu(*store), dejvariantu(*store), dejzpracrok(*store)), std::tuple("Kopie", 2, 2025));
    EXPECT_EQ(dejheslo(*store, kSpravce), dejheslo(*storeOf(practice), kSpravce));
}

TEST_F(CopyTest, MendsIdsAndRaisesTheCounters)
{
    tamper("DROP INDEX \"KARTA.id\"; UPDATE KARTA SET id = 7 WHERE id = 8; UPDATE ODBORN SET id = 0 WHERE id = 1");
    ASSERT_TRUE(
        copy({"tabulky ODBORN byl vymazán záznam s nulovým ID", "tabulky KARTA byly vymazány záznamy s duplicitním"}));
    EXPECT_EQ(copiedCards(), kCards);
    EXPECT_EQ(storeOf(other)->dejlastid("KARTA"), kCards + 1);
}

TEST_F(CopyTest, SavesTheRowsAroundOverwrittenPages)
{
    overwritePageWith("poznamka 100.");
    overwritePageWith("poznamka 300.");
    overwritePageWith("Ortodoncie");
    ASSERT_TRUE(copy({"poškozené tabulky ODBORN", "byla opravena poškozená tabulka KARTA."}));
    const Rows cards = open(other).rows("KARTA");
    for (const int id : {1, 100, 200, 300, kCards})
        EXPECT_EQ(cards.matching("id", id).exists(), id != 100 && id != 300) << id;
    EXPECT_GT(cards.count(), kCards - 70);
}

TEST_F(CopyTest, SavesTheRowsBehindAPageThatWasWrittenToTheWrongPlace)
{
    QByteArray bytes = source.read("DATA1/zepir.dbc");
    const auto pageWith = [&](const char* text) { return bytes.indexOf(text) / 4096 * 4096; };
    source.write("DATA1/zepir.dbc",
                 bytes.replace(pageWith("poznamka 100."), 4096, bytes.mid(pageWith("poznamka 500."), 4096)));
    ASSERT_TRUE(copy({"duplicitním ID", "poškozená tabulka KARTA"}));
    EXPECT_THAT(copiedCards(), testing::AllOf(testing::Gt(kCards - 35), testing::Lt(kCards)));
}

TEST_F(CopyTest, SavesTheStartOfAFileThatIsCutShort)
{
    const QByteArray whole = source.read("DATA1/zepir.dbc");
    source.write("DATA1/zepir.dbc", whole.left(whole.indexOf("poznamka 400.")));
    ASSERT_TRUE(copy({"pokus o záchranu dat", "poškozená tabulka KARTA"}));
    EXPECT_THAT(copiedCards(), testing::AllOf(testing::Gt(360), testing::Lt(400)));
}

TEST_F(CopyTest, SavesTheTablesBehindADamagedPartOfTheSchema)
{
    for (int i = 0; i < 30; ++i)
        schema->declared.prepend({QString("PRAZDNA%1").arg(i), {{"id", FieldType::Integer}}, {}, QString(500, u'x')});
    const auto rows = open(practice).rows("KARTA").toList();
    ASSERT_OK(eraseFile(databaseIn(practice)));
    {
        const Database database = *schema->gen_db(databaseIn(practice));
        ASSERT_OK(database.transact([&] { std::ranges::for_each(rows, [&](auto& row) { database.append(row); }); }));
    }
    overwritePageWith("CREATE TABLE \"PRAZDNA15\"");
    ASSERT_TRUE(copy({"pokus o záchranu dat", "PRAZDNA15"}));
    EXPECT_EQ(copiedCards(), kCards);
}

TEST_F(CopyTest, IsRefusedWithAReason)
{
    {
        const Database station = open(practice);
        EXPECT_FALSE(copy({"probíhá dávková operace"}));
    }
    {
        const FullDisk full(80'000);
        EXPECT_FALSE(copy({"není dost místa"}));
        EXPECT_FALSE(run([&] { return prenes_firmu(practice, other); }, {"není dost místa"}));
    }
    source.write("DATA1/ZIB_USER.DBF", "x");
    EXPECT_FALSE(copy({"poškozené tabulky ZIB_USER.DBF", "poškození konfigurační tabulky"}));
    ASSERT_OK(eraseFile(practice + kFirmConfigFile));
    EXPECT_FALSE(copy({"Nemohu najít konfigurační soubor!"}));
    source.write("DATA1/zepir.dbc", "x");
    EXPECT_FALSE(copy({"V akci nelze pokračovat."}));
}

TEST_F(CopyTest, AFailedGenerationStopsTheCopyAndTheUpgrade)
{
    schema->declared << TableDef{"DVOJI", {{"id", FieldType::Integer}, {"id", FieldType::Integer}}};
    EXPECT_FALSE(copy({"DVOJI"}));
    const auto before = filesOf(practice);
    EXPECT_FALSE(run([&] { return upgrade_firmu(practice, 2026); }, {"DVOJI"}));
    EXPECT_EQ(filesOf(practice), before);
}

TEST_F(CopyTest, KilledItLeavesAWholePracticeOrNone)
{
    const auto check = [&] {
        ASSERT_OK(finishReplacement(other));
        if (const auto files = filesOf(other); !files.isEmpty()) {
            EXPECT_EQ(files.keys(), filesOf(practice).keys());
            EXPECT_EQ(copiedCards(), kCards);
        }
    };
    const auto clear = [&] { restore(other, {}); };
    EXPECT_GT(crashEverywhere(
                  clear, [&] { zkopiruj_firmu(practice, other, {"Kopie"}); }, check, 5),
              10);
    EXPECT_GT(crashEverywhere(
                  clear, [&] { prenes_firmu(practice, other); }, check, 5),
              5);
}

TEST_F(CopyTest, ATransferKeepsWhatOnlyTheTargetHas)
{
    source.write("DATA1/DAVKY/lekar/KDAVKA.111", "dávka");
    source.write("DATA2/ZALOHY/20250101.ZIP", "záloha");
    ASSERT_TRUE(run([&] { return prenes_firmu(practice, other); }));
    EXPECT_EQ(source.read("DATA2/DAVKY/lekar/KDAVKA.111"), "dávka");
    EXPECT_EQ(source.read("DATA2/ZALOHY/20250101.ZIP"), "záloha");
    EXPECT_EQ(copiedCards(), kCards);
}

/// The program has moved on a version: a field is renamed, one is dropped, one is added, and so is a table.
class UpgradeTest : public DbTest {
protected:
    UpgradeTest()
    {
        oApp.oMojeAplikace->cVerzeProduktu = "2026.2.21";
        schema->declared[0].fields[1].name = "poznamka";
        schema->declared[0].fields << FieldDef{"vaha", FieldType::Numeric, 5, 1};
        schema->declared[1].fields.removeAt(1);
        schema->declared << TableDef{"NOVA", {{"id", FieldType::Integer}}};
        schema->renamed = {{"karta", "POZN", "poznamka"}, {"ODBORN", "JMENO", "kod"}};
    }

    bool upgrade(const QStringList& messages = {})
    {
        return run([&] { return upgrade_firmu(practice, 2026); }, messages);
    }

    const QMap<QString, QByteArray> old = filesOf(practice);
};

TEST_F(UpgradeTest, KeepsRowsStampsCountersAndFiles)
{
    schema->step = [](const QString& oldVersion, const PracticeFiles& files) {
        return oldVersion == "2026.1" && files.database.rows("KARTA").update([](Record& row) { row.set("vaha", 70); });
    };
    ASSERT_TRUE(upgrade());
    EXPECT_TRUE(validatedb(open(practice), Validation::FULL));
    const Record card = *open(practice).rows("KARTA").matching("jmeno", "Pacient 77").first();
    EXPECT_THAT(card.get<QString>("poznamka"), HasText("poznamka 77."));
    EXPECT_EQ(card.get<QString>("vystavil"), "sestra");
    EXPECT_EQ(card.get<int>("vaha"), 70);
    const auto store = storeOf(practice);
    EXPECT_EQ(std::tuple(dejverzidat(*store), dejzpracrok(*store), store->dejlastid("KARTA")),
              std::tuple("2026.2", 2026, kCards));
    EXPECT_EQ(filesOf(practice).keys(), old.keys());
}

TEST_F(UpgradeTest, AnyFailureLeavesThePracticeAsItWas)
{
    {
        const Database station = open(practice);
        EXPECT_FALSE(upgrade({"používá jej jiný uživatel"}));
    }
    {
        const FullDisk full(80'000);
        EXPECT_FALSE(upgrade({"není dost místa"}));
    }
    schema->step = [](auto&, auto&) { return false; };
    EXPECT_FALSE(upgrade({"chyba při převodu dat!"}));
    EXPECT_EQ(filesOf(practice), old);

    schema->step = {};
    overwritePageWith("poznamka 300.");
    const auto damaged = filesOf(practice);
    // The box names the upgrade and the way out, as the opening of a damaged practice does.
    EXPECT_FALSE(upgrade({"Upgrade firmy se nezdařil. (SYSERR1025)\rSoubor " + practice +
                          "zepir.dbc je poškozen.\r"
                          "Obnovte data ze zálohy nebo z archivu (Supersprávce, Import), nebo je zachraňte kopií firmy "
                          "do jiného adresáře (Supersprávce, Kopie)"}));
    EXPECT_EQ(filesOf(practice), damaged);
}

TEST_F(UpgradeTest, KilledItLeavesThePracticeWhollyOldOrWhollyNew)
{
    std::set<QString> versions;
    const auto check = [&] {
        ASSERT_OK(finishReplacement(practice));
        const QString version = dejverzidat(*storeOf(practice));
        EXPECT_TRUE(version == "2026.1" ? filesOf(practice) == old
                                        : bool(validatedb(open(practice), Validation::FULL)));
        EXPECT_EQ(open(practice).rows("KARTA").count(), kCards);
        versions.insert(version);
    };
    EXPECT_GT(crashEverywhere([&] { restore(practice, old); }, [&] { upgrade_firmu(practice, 2026); }, check, 3), 15);
    EXPECT_THAT(versions, ElementsAre("2026.1", "2026.2"));
}

} // namespace
} // namespace zepir
