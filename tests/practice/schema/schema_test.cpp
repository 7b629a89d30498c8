#include "practice/schema/schema.h"

#include "framework/context/aplikace.h"
#include "framework/context/status.h"
#include "practice/core/kept_series.h"
#include "practice/core/settings.h"
#include "practice/schema/areas.h"
#include "practice/schema/row_rule.h"
#include "support/base/testing.h"
#include "support/sample/sample.h"
#include "support/station/station.h"
#include "tables/davky.h"
#include "tables/etrzby.h"
#include "tables/karta.h"
#include "tables/media.h"
#include "tables/odborn.h"
#include "tables/ucty.h"
#include "tables/uctyvyk.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace zepir {
namespace {

QStringList askSqlite(const QString& path, const char* sql)
{
    QStringList answers;
    sqlite3* database = nullptr;
    sqlite3_open(path.toUtf8(), &database);
    const auto collect = [](void* list, int, char** values, char**) {
        static_cast<QStringList*>(list)->append(values[0]);
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql, collect, &answers, nullptr), SQLITE_OK);
    sqlite3_close(database);
    return answers;
}

TEST(Schema, DeclaresEveryFieldTagAndRule)
{
    qsizetype fields = 0, tags = 0, ruled = 0;
    std::map<TagKind, int> kinds;
    for (const TableDef& table : practiceTables()) {
        fields += table.fields.size();
        tags += table.tags.size();
        ruled += table.rowRule == "vl_zurnal";
        for (const TagDef& tag : table.tags)
            ++kinds[tag.kind];
    }
    // 2500 and the insurer's device list's group, which it keeps from its file.
    EXPECT_EQ(fields, 2501);
    EXPECT_EQ(tags, 682);
    EXPECT_EQ(ruled, 95);
    EXPECT_EQ(kinds[TagKind::Primary], 87);
    EXPECT_EQ(kinds[TagKind::Candidate], 10);
}

TEST(Schema, HandlesAgreeWithTheDefinitions)
{
    EXPECT_EQ(DAVKY::definition().fields[DAVKY::char_.index].caption, "Char.dávky");
    EXPECT_EQ(KARTA::definition().fields[KARTA::rod_cis.index].mask, "99-99-99/9999");
    EXPECT_EQ(KARTA::definition().fields[KARTA::datopr.index].name, "datopr");
    EXPECT_EQ(KARTA::definition().tags[KARTA::tags::zamest.index].name, "zamest");
    EXPECT_EQ(ETRZBY::definition().fields[ETRZBY::kod_ch.index].comment, "Kód chyby");
}

TEST(Schema, PlainSqliteReadsTheTablesInCreationOrder)
{
    const TempFolder folder;
    ASSERT_OK(gen_db(folder / "zepir.dbc"));

    QStringList tables =
        askSqlite(folder / "zepir.dbc",
                  "SELECT name FROM sqlite_schema WHERE type = 'table' AND name GLOB '[A-Z]*' ORDER BY rowid");
    // The packed occurrences of the word index keep their chunks in a table of their own, made with them.
    EXPECT_EQ(tables.indexOf("SYS_FTR_packed"), tables.indexOf("SYS_FTR") + 1);
    tables.removeAll("SYS_FTR_packed");
    ASSERT_EQ(tables.size(), 98);
    EXPECT_EQ(tables.first(), "SYS_FT");
    EXPECT_EQ(tables[15], "KARTA");
    EXPECT_EQ(tables.last(), "ARI");
    EXPECT_EQ(askSqlite(folder / "zepir.dbc", "PRAGMA integrity_check"), QStringList{"ok"});
}

TEST(Schema, TheStatusBarFollowsTheGenerator)
{
    struct Recorder : StatusBar {
        void showText(const QString& text) override { texts << text; }
        void showProgress(int, int) override {}
        void showWorkingDate(QDate) override {}
        QStringList texts;
    };
    const auto recorder = std::make_shared<Recorder>();
    oApp.oStatusBar = recorder;
    const auto restore = qScopeGuard([] { oApp.oStatusBar.reset(); });
    const TempFolder folder;

    ASSERT_OK(gen_db(folder / "zepir.dbc"));
    const QStringList& texts = recorder->texts;
    ASSERT_EQ(texts.size(), 98 + 3);
    EXPECT_EQ(texts.first(), "Zakládám databázi...");
    EXPECT_EQ(texts[16], "Zakládám tabulku KARTA...");
    EXPECT_EQ(texts.sliced(99), QStringList({"Zakládám pravidla relační integrity...", "Ukončeno."}));

    recorder->texts.clear();
    EXPECT_FALSE(gen_db(folder / "zepir.dbc"));
    EXPECT_EQ(texts, QStringList({"Zakládám databázi...", ""}));
}

TEST(Schema, ReportsFailureAndReplacesNothing)
{
    const TempFolder folder;
    EXPECT_FALSE(gen_db(folder / "missing/zepir.dbc"));
    EXPECT_FALSE(gen_db(folder.write("zepir.dbc", "someone's data")));
    EXPECT_EQ(folder.read("zepir.dbc"), "someone's data");
}

TEST(Schema, AttachmentsAreFoundByOwnerKindAndUser)
{
    registerPracticeRowRule();
    auto media = CursorOf<MEDIA>::temporary();
    const auto owned = RecordOf<MEDIA>().set(MEDIA::table, "karta").set(MEDIA::id_table, 42).set(MEDIA::user, "Eva");
    media.append(RecordOf<MEDIA>(owned).set(MEDIA::id, 1).set(MEDIA::addr_typ, 5).set(MEDIA::visible, true));
    media.append(RecordOf<MEDIA>(owned).set(MEDIA::id, 2).set(MEDIA::addr_typ, 1));

    EXPECT_EQ(media.rows().startingWith(MEDIA::tags::id_table, "KARTA                42").count(), 2);
    EXPECT_EQ(media.rows().startingWith(MEDIA::tags::id_tablm, "KARTA                42M").sum(MEDIA::id), 2);
    EXPECT_EQ(media.rows().startingWith(MEDIA::tags::id_tablu, "KARTA                42U.T.Eva").sum(MEDIA::id), 1);
}

/// Whether a write of a blank row as the logged-in user is refused by the row rule.
bool refusesBlankRow(Cursor& cursor)
{
    try {
        cursor.appendBlank();
        return false;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.error().text, "Pro uskutečnění této operace nemáte dostatečné oprávnění!");
        return true;
    }
}

TEST(Schema, EveryTableOfPatientsRecordsIsWrittenOnlyAtTheAddingLevelOfItsArea)
{
    registerPracticeRowRule();
    // The tables that key a patient by his birth number or card, hold his name, or are the lines of those records.
    const QStringList records = {
        "KARTA",   "CHOROB",   "SLECIVA", "MIRY",    "VYSLEDKY", "UCTY",     "UCTYVYK", "UCTYLEKY",
        "VYKAZA",  "DOLEVA",   "RECEPTY", "POUKAZY", "OCKOVANI", "VAKCIN",   "HPN",     "HOL",
        "ZOL",     "POP",      "ARI",     "KRIZ",    "KRIZW",    "PARODONT", "LABUCTY", "LABVYK",
        "LABLEKY", "PORADNIK", "DIAR",    "DAVKY",   "DAVKYR",   "REGPAC",   "REGPACR", "PLATBY",
        "PLATBYR", "PLATBYP",  "POKLAD",  "POKLADR", "NADS",     "NADSV",    "NADSL",   "FAKTURY",
    };
    // A table that keys a patient cannot be left out of them.
    for (const TableDef& table : practiceTables()) {
        if (keysPatient(table))
            EXPECT_TRUE(records.contains(table.name)) << qPrintable(table.name);
    }

    Database database = Database::inMemory(practiceTables());
    oApp.cUzivatel = "Eva";
    const auto reset = qScopeGuard([] {
        oApp.cUzivatel.clear();
        for (const char* area : {"Kartot", "Ordin", "Davky", "Platby", "Diar"})
            findRight(area)->set(int(Access::Unlimited));
    });
    for (const QString& name : records) {
        const Right* area = areaOf(*practiceDeclaration(name));
        ASSERT_NE(area, nullptr) << qPrintable(name);
        Cursor cursor = database.cursor(name);
        area->set(int(Access::View));
        EXPECT_TRUE(refusesBlankRow(cursor)) << qPrintable(name);
        area->set(int(Access::Add));
        EXPECT_FALSE(refusesBlankRow(cursor)) << qPrintable(name);
    }

    // An attachment is its record's, and a code list is nobody's.
    Cursor media = database.cursor("MEDIA");
    Cursor drugs = database.cursor("AMBULEKY");
    uprava.iZibOrdin.set(int(Access::View));
    uprava.iZibPlatby.set(int(Access::Unlimited));
    EXPECT_THROW(media.append(media.blank().set("id", 1).set("table", "chorob")), Failure);
    EXPECT_NO_THROW(media.append(media.blank().set("id", 2).set("table", "platby")));
    EXPECT_NO_THROW(media.append(media.blank().set("id", 3).set("table", "adresar")));
    EXPECT_FALSE(refusesBlankRow(drugs));
}

class RowRuleTest : public testing::TestWithParam<Buffering> {
protected:
    RowRuleTest() : list(Database::inMemory({ODBORN::definition()}).cursor<ODBORN>())
    {
        registerPracticeRowRule();
        oApp.cUzivatel.clear(); // as before a login, whatever the last test left
        list.setBuffering(GetParam());
    }

    /// Who created and who changed the row, once it is saved.
    QString stamps()
    {
        EXPECT_OK(list.save());
        list.refresh();
        return list[ODBORN::vystavil] + " " + ttos(list[ODBORN::datvyst]).right(6) + "|" + list[ODBORN::opravil] + " " +
               ttos(list[ODBORN::datopr]).right(6).trimmed();
    }

    FakeClock clock;
    CursorOf<ODBORN> list;
};

TEST_P(RowRuleTest, StampsCreatorThenChangerUnlessSwitchedOff)
{
    list.append(RecordOf<ODBORN>().set(ODBORN::id, 1));
    EXPECT_EQ(stamps(), "Neznámý 100000| ");

    clock.advance(std::chrono::minutes(1));
    oApp.cUzivatel = " Správce";
    list.set(ODBORN::kod, "001");
    EXPECT_EQ(stamps(), "Neznámý 100000| Správce 100100");

    oApp.cUzivatel = "Eva";
    list.database().setRowRulesEnabled(false);
    list.set(ODBORN::kod, "002");
    EXPECT_EQ(stamps(), "Neznámý 100000| Správce 100100");

    list.database().setRowRulesEnabled(true);
    list.remove();
    EXPECT_EQ(stamps(), "Neznámý 100000|Eva 100100");
}

INSTANTIATE_TEST_SUITE_P(Schema, RowRuleTest, testing::Values(Buffering::None, Buffering::OptimisticTable));

TEST(Sample, IsConsistentAndAlwaysTheSame)
{
    const TempFolder folder;
    const Database one = createSample(folder / "one.dbc", SampleSize::of(40));
    const Database other = createSample(folder / "other.dbc", SampleSize::of(40));

    EXPECT_EQ(one.matching(UCTY::hukl, "").count(), 10);
    EXPECT_EQ(one.rows<UCTYVYK>().count(), 2050);
    EXPECT_EQ(one.rows<UCTY>().sum(UCTY::hbod), one.rows<UCTYVYK>().sum(UCTYVYK::vbod));
    EXPECT_TRUE(one.rows<UCTY>().last()->hasValuesOf(*other.rows<UCTY>().last()));
    for (const auto& card : one.rows<KARTA>()) {
        const QString number = card[KARTA::pojistka];
        EXPECT_TRUE(card[KARTA::dat_nar].year() < 1954 ? number.size() == 9 : number.toLongLong() % 11 == 0) << number;
    }
}

// A station that works on the sample hands out no number that its rows hold already, and its doctor's first line
// asks nothing, as a bench that types one has nobody to answer.
TEST(Sample, KeepsItsCountersPastItsNumbersAndGivesItsUserAWorkplace)
{
    const Station station;
    fillSample(station.db(), SampleSize::of(40));
    EXPECT_THAT(countersBehind(station.db(), *oApp.oZumpa), testing::IsEmpty());
    EXPECT_EQ(uconfig.cZibIcp().trimmed().size(), 8);
}

TEST(Sample, ListsEveryCodeThatItsRecordsUse)
{
    const TempFolder folder;
    const QString path = folder / "sample.dbc";
    createSample(path, SampleSize::of(40)).close();

    // What a record holds, and the code list where it must stand.
    const std::tuple<const char*, const char*, const char*, const char*> uses[] = {
        {"KARTA", "hpoj", "POJISTOV", "kod"},
        {"UCTY", "hpoj", "POJISTOV", "kod"},
        {"UCTY", "hodb", "ODBORN", "kod"},
        {"UCTY", "hpridg", "JDG4", "kod"},
        {"UCTYVYK", "vkod", "VYKONY", "kod"},
        {"UCTYVYK", "vodb", "ODBORN", "kod"},
        {"UCTYLEKY", "lkod", "LEKY", "kod"},
        {"UCTYLEKY", "ltyp", "DRUHPOL", "kod"},
        {"RECEPTY", "iif(ltyp = '1', kod || '|' || rad1, '')", "LEKY", "kod || '|' || naz"},
        {"RECEPTY", "kod2", "LEKY", "kod"},
        {"RECEPTY", "iif(ltyp = '2', rad1, '')", "MAGISTR", "nazev"},
        {"RECEPTY", "ltyp", "DRUHPOL", "kod"},
        {"POUKAZY", "kod || '|' || nazev", "SZM", "kod || '|' || naz"},
        {"OCKOVANI", "kod", "DRUHOCK", "kod"},
        {"OCKOVANI", "ocklatka || '|' || nemockod", "EO_LATKA", "kod || '|' || nemoci"},
        {"OCKOVANI", "nemockod || '|' || nemoczkr", "EO_NEMOC", "kod || '|' || zkratka"},
    };
    for (const auto& [table, used, list, listed] : uses) {
        const QString query = QString("SELECT count(*) FROM %1 WHERE %2 <> '' AND %2 NOT IN (SELECT %4 FROM %3)")
                                  .arg(table, used, list, listed);
        const QString count = QString("SELECT count(*) FROM %1 WHERE %2 <> ''").arg(table, used);
        EXPECT_EQ(askSqlite(path, query.toUtf8()), QStringList("0")) << table << " " << used;
        EXPECT_NE(askSqlite(path, count.toUtf8()), QStringList("0")) << table << " " << used;
    }
}

} // namespace
} // namespace zepir
