#include "declarations.h"

#include "framework/config/identity.h"
#include "framework/config/version_marks.h"
#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/context/uniq.h"
#include "framework/db/folders.h"
#include "framework/db/validation.h"
#include "framework/firms/datzdroj.h"
#include "platform/core/no_case.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "practice/menu/product.h"
#include "sibling/host/product.h"
#include "support/program/program.h"

#include <functional>

namespace zepir {
namespace {

using namespace testing;

// A declaration that changes within a data version makes every database of that version damaged in the eyes of the
// program that follows: the version must move on, with its step, and its declarations be kept here.
TEST(Declarations, OfTodayAreThoseKeptForTheirDataVersion)
{
    const QString version = builtDataVersion();
    for (const DatabaseKind& kind : databaseKinds()) {
        const QList<TableDef> today = kind.tables();
        const auto kept = declarationsOf(kind.name, version);
        if (!kept && qEnvironmentVariableIsSet("ZEPIR_WRITE_DECLARATIONS")) {
            const QString heading = "# The stored tables of data version " + version + ", as it was released.\n";
            ASSERT_OK(writeFile(declarationsPath(kind.name, version), (heading + printDeclarations(today)).toUtf8()));
            continue;
        }
        ASSERT_TRUE(kept) << "Data version " << version << " has no kept declarations of " << kind.name
                          << ": write them as docs/architecture.md says (How to add... a field).";
        EXPECT_THAT(differingTables(*kept, today), IsEmpty())
            << "These tables of " << kind.name << " differ from those that data version " << version
            << " was released with. Raise the data version, add its upgrade step and keep the new declarations, as "
               "docs/architecture.md says (How to add... a field).";
    }
}

// Read from the text itself: a file of a made-up version among the kept ones would be met by the tests that list them.
TEST(Declarations, ReadBackAsTheyWerePrinted)
{
    for (const DatabaseKind& kind : databaseKinds()) {
        const QList<TableDef> read = parseDeclarations(QString::fromUtf8(printDeclarations(kind.tables()).toUtf8()));
        EXPECT_THAT(differingTables(read, kind.tables()), IsEmpty()) << kind.name;
    }
}

TEST(Declarations, AreKeptForEveryKindOfDatabaseOfEveryVersion)
{
    const QStringList versions = declaredVersions();
    EXPECT_THAT(versions, Contains(builtDataVersion()));
    EXPECT_GE(versions.size(), 2) << "the version before is kept too";
    for (const QString& version : versions)
        for (const DatabaseKind& kind : databaseKinds())
            EXPECT_TRUE(declarationsOf(kind.name, version)) << kind.name << " " << version;
}

/// The database made anew with the tables of an older version, its rows kept where the fields are.
void makeOfVersion(const QString& path, const QList<TableDef>& tables)
{
    Database database = Database::open(path, OpenMode::Exclusive).orThrow();
    const auto isDeclared = [&](const QString& name) {
        return std::ranges::any_of(tables, [&](const TableDef& t) { return equalsNoCase(t.name, name); });
    };
    for (const QString& name : database.tableNames())
        if (!isDeclared(name))
            database.dropTable(name).orThrow();
    for (const TableDef& table : tables) {
        if (!database.hasTable(table.name)) {
            database.createTable(table).orThrow();
        } else if (!equalsNoCase(database.storedDefinition(table.name).packedBy, table.packedBy)) {
            // Stored as the older program stored it: packed or one by one.
            const std::vector<Record> rows = database.rows(table.name).toList();
            database.dropTable(table.name).orThrow();
            database.createTable(table).orThrow();
            database.cursor(table.name).appendAll(rows);
        } else if (!database.storedDefinition(table.name).hasStructureOf(table)) {
            database.restructure(table).orThrow();
        }
    }
}

QList<TableDef> storedTables(const Database& database, const QList<TableDef>& declared)
{
    QList<TableDef> stored;
    for (const TableDef& table : declared)
        if (database.hasTable(table.name))
            stored << database.storedDefinition(table.name);
    return stored;
}

std::map<QString, std::vector<Record>> rowsOf(const Database& database)
{
    std::map<QString, std::vector<Record>> rows;
    for (const QString& table : database.tableNames())
        rows[table.toUpper()] = database.rows(table).toList();
    return rows;
}

/// A practice or a host's firm, made by the program of an earlier data version and opened by today's.
class EarlierVersion : public TestWithParam<std::tuple<const char*, QString>> {
protected:
    const char* kind() const { return std::get<0>(GetParam()); }
    QString version() const { return std::get<1>(GetParam()); }
    QList<TableDef> today() const
    {
        for (const DatabaseKind& each : databaseKinds())
            if (QString(each.name) == kind())
                return each.tables();
        return {};
    }
};

TEST_P(EarlierVersion, OpensWithoutAWarningItsFieldsAddedAndItsRowsKept)
{
    const auto old = declarationsOf(kind(), version());
    ASSERT_TRUE(old);
    const QStringList changed = differingTables(*old, today());
    Program program(QString(kind()) == "zepir" ? std::function(practiceProduct) : sibling::hostProduct);
    program.firstStart();
    const QString path = oApp.database->path();
    const QString folder = folderOf(path);
    // A row in every table that the version changes, so that the upgrade has something to carry over.
    oApp.database
        ->transact([&] {
            for (const QString& table : changed) {
                if (!oApp.database->hasTable(table))
                    continue;
                Cursor rows = oApp.database->cursor(table);
                Record row = rows.blank().set("id", nove_id(table));
                for (const FieldDef& field : rows.definition().fields)
                    if (field.type == FieldType::Character && field.width >= 5)
                        row.set(field.name, "Stará");
                rows.append(row);
            }
        })
        .orThrow();
    program.leavePractice();
    makeOfVersion(path, *old);
    ulozverzidat(**zumpa::open(joinPath(folder, kFirmConfigFile), zumpa::Table::Firm), version());
    oApp.oDatovyZdroj->firms().resetAllCaches();
    zrusverziapp(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, builtDataVersion());
    const auto before = rowsOf(*Database::open(path));
    // A version may change the tables of one kind of database only; the other is upgraded all the same. A table
    // that is only stored otherwise reads alike.
    QList<TableDef> restored = *old;
    for (TableDef& table : restored)
        for (const TableDef& now : today())
            if (equalsNoCase(now.name, table.name))
                table.packedBy = now.packedBy;
    EXPECT_EQ(hasProductSchema(*Database::open(path, OpenMode::ReadOnly)), differingTables(restored, today()).isEmpty())
        << "the version before differs";
    program.quit();

    program.launch();
    EXPECT_EQ(program.ui.title(), "Upgrade firem");
    program.ui.choose("zibgrd1", "Ordinace");
    program.ui.key(Qt::Key_Space);
    program.ui.press("OK");
    program.ui.answer("Byl proveden upgrade u 1 firem z 1 vybraných.");
    program.ui.press("O K");
    // The login's own check of the tables would warn here, and the driver fails at any box it does not expect.
    program.logIn();

    const Database& upgraded = *oApp.database;
    EXPECT_EQ(dejverzidat(*oApp.oZumpa), builtDataVersion());
    EXPECT_THAT(differingTables(storedTables(upgraded, today()), today()), IsEmpty());
    EXPECT_TRUE(validatedb(upgraded, Validation::FULL));
    for (const auto& [table, rows] : before) {
        const std::vector<Record> now = upgraded.rows(table).toList();
        ASSERT_EQ(now.size(), rows.size()) << table;
        for (size_t i = 0; i < rows.size(); ++i)
            for (const FieldDef& field : rows[i].definition().fields)
                EXPECT_EQ(now[i].value(field.name), rows[i].value(field.name))
                    << table << " " << i << " " << field.name;
    }
    for (const QString& table : changed)
        if (before.contains(table.toUpper()))
            EXPECT_FALSE(before.at(table.toUpper()).empty()) << table;
    program.leavePractice();
    program.quit();
}

/// Turns the open host firm at `path` into one of the older `version` with its rows, and logs in to it again through
/// the upgrade that the start offers.
void upgradeFromOlder(Program& program, const QString& path, const QList<TableDef>& old, const QString& version)
{
    program.leavePractice();
    makeOfVersion(path, old);
    ulozverzidat(**zumpa::open(joinPath(folderOf(path), kFirmConfigFile), zumpa::Table::Firm), version);
    oApp.oDatovyZdroj->firms().resetAllCaches();
    zrusverziapp(*oApp.oAZumpa, oApp.oMojeAplikace->cNazevProduktu, builtDataVersion());
    program.quit();

    program.launch();
    program.ui.choose("zibgrd1", "Ordinace");
    program.ui.key(Qt::Key_Space);
    program.ui.press("OK");
    program.ui.answer("Byl proveden upgrade u 1 firem z 1 vybraných.");
    program.ui.press("O K");
    program.logIn();
}

/// A new host firm with the rows that `fill` writes, turned into one of 2026.3 and logged in to again through the
/// upgrade that the start offers.
void upgradeHostFirmOf2026_3(Program& program, const std::function<void()>& fill)
{
    const QString version = "2026.3";
    const auto old = declarationsOf("zibhost", version);
    ASSERT_TRUE(old);
    program.firstStart();
    const QString path = oApp.database->path();
    oApp.database->transact(fill).orThrow();
    upgradeFromOlder(program, path, *old, version);
}

// A host firm of 2026.3 kept its documents' due dates in `splatno`; after the upgrade they are read from `splatnost`,
// and one that `splatnost` already has stays.
TEST(HostUpgrade, MovesTheDueDatesOfAFirmOf2026_3)
{
    const QStringList tables{"POH1", "POH2", "ZAV1", "ZAV2"};
    const QDate kept(2025, 6, 16);
    const QDate ownDue(2025, 6, 30);
    Program program(sibling::hostProduct);
    ASSERT_NO_FATAL_FAILURE(upgradeHostFirmOf2026_3(program, [&] {
        for (const QString& table : tables) {
            Cursor rows = oApp.database->cursor(table);
            rows.append(rows.blank().set("id", nove_id(table)).set("doklad", "OLD").set("splatno", kept));
            rows.append(rows.blank()
                            .set("id", nove_id(table))
                            .set("doklad", "OWN")
                            .set("splatno", kept)
                            .set("splatnost", ownDue));
        }
    }));

    EXPECT_EQ(dejverzidat(*oApp.oZumpa), builtDataVersion());
    for (const QString& table : tables) {
        const Rows rows = oApp.database->rows(table);
        EXPECT_EQ((*rows.matching("doklad", "OLD").first()).get<QDate>("splatnost"), kept) << table;
        EXPECT_EQ((*rows.matching("doklad", "OWN").first()).get<QDate>("splatnost"), ownDue) << table;
    }
    program.leavePractice();
    program.quit();
}

// A host firm of 2026.3 named the document that a set-off's line settles by its number and symbol; after the upgrade
// the line keeps that document's kind, side and id, and one whose number names two documents keeps none.
TEST(HostUpgrade, KeepsTheDocumentThatASetOffLineSettles)
{
    Program program(sibling::hostProduct);
    int issued = 0;
    ASSERT_NO_FATAL_FAILURE(upgradeHostFirmOf2026_3(program, [&] {
        Cursor invoices = oApp.database->cursor("POH1");
        issued = nove_id("POH1");
        invoices.append(invoices.blank().set("id", issued).set("doklad", "250097").set("variabil", "250097"));
        Cursor received = oApp.database->cursor("ZAV1");
        received.append(received.blank().set("id", nove_id("ZAV1")).set("doklad", "250097").set("variabil", "9001"));
        Cursor lines = oApp.database->cursor("ZAPOC1R");
        lines.append(lines.blank().set("id", nove_id("ZAPOC1R")).set("faktura", "250097").set("variabil", "250097"));
        lines.append(lines.blank().set("id", nove_id("ZAPOC1R")).set("faktura", "250097"));
    }));

    const Rows lines = oApp.database->rows("ZAPOC1R").matching("faktura", "250097");
    const Record named =
        *lines.where([](const Record& line) { return !line.get<QString>("variabil").isEmpty(); }).first();
    EXPECT_EQ(named.get<int>("id_evid"), issued);
    EXPECT_EQ(named.get<QString>("sparevid"), "FAK");
    EXPECT_EQ(named.get<QString>("pv"), "P");
    const Record both =
        *lines.where([](const Record& line) { return line.get<QString>("variabil").isEmpty(); }).first();
    EXPECT_EQ(both.get<int>("id_evid"), 0);
    program.leavePractice();
    program.quit();
}

// A host firm of 2026.3 kept no variable symbol or pairing on the lines of its cash documents in another currency;
// after the upgrade they have them, empty, so that each line stands as it was, paying nothing.
TEST(HostUpgrade, GivesTheLinesOfCashInEurosTheirPairingUnpaid)
{
    Program program(sibling::hostProduct);
    int id = 0;
    ASSERT_NO_FATAL_FAILURE(upgradeHostFirmOf2026_3(program, [&] {
        Cursor lines = oApp.database->cursor("POKLAD_ZR");
        id = nove_id("POKLAD_ZR");
        lines.append(lines.blank().set("id", id).set("text", QString("Prodej v eurech")).set("kcs", Decimal(40)));
    }));

    const Record line = *oApp.database->rows("POKLAD_ZR").matching("id", id).first();
    EXPECT_EQ(line.get<Decimal>("kcs"), Decimal(40));
    EXPECT_EQ(line.get<QString>("text"), "Prodej v eurech");
    EXPECT_EQ(line.get<QString>("variabil"), QString());
    EXPECT_FALSE(line.get<bool>("sparovano"));
    EXPECT_EQ(line.get<int>("id_evid"), 0);
    program.leavePractice();
    program.quit();
}

// A practice of 2026.4 kept its prescriptions' prices to tens of hallers; after the upgrade they read as they were,
// and a price to the haller is kept whole.
TEST(PracticeUpgrade, KeepsThePrescriptionsPricesOf2026_4AndTakesHallers)
{
    const QString version = "2026.4";
    const auto old = declarationsOf("zepir", version);
    ASSERT_TRUE(old);
    Program program(practiceProduct);
    program.firstStart();
    const QString path = oApp.database->path();
    int id = 0;
    oApp.database
        ->transact([&] {
            Cursor rows = oApp.database->cursor("RECEPTY");
            id = nove_id("RECEPTY");
            rows.append(rows.blank()
                            .set("id", id)
                            .set("kod", QString("0000002"))
                            .set("cena", "719.5"_d)
                            .set("max", "539.6"_d)
                            .set("cena2", "9999.9"_d));
        })
        .orThrow();
    upgradeFromOlder(program, path, *old, version);

    const Rows prescriptions = oApp.database->rows("RECEPTY").matching("id", id);
    Record row = *prescriptions.first();
    EXPECT_EQ(std::tuple(row.get<Decimal>("cena"), row.get<Decimal>("max"), row.get<Decimal>("cena2")),
              std::tuple("719.5"_d, "539.6"_d, "9999.9"_d));
    prescriptions.update([](Record& stored) { stored.set("cena", "613.03"_d).set("cena2", "123456.78"_d); });
    row = *oApp.database->rows("RECEPTY").matching("id", id).first();
    EXPECT_EQ(std::pair(row.get<Decimal>("cena"), row.get<Decimal>("cena2")), std::pair("613.03"_d, "123456.78"_d));
    program.leavePractice();
    program.quit();
}

std::vector<std::tuple<const char*, QString>> earlierVersions()
{
    std::vector<std::tuple<const char*, QString>> cases;
    for (const QString& version : declaredVersions()) {
        if (version != builtDataVersion()) {
            cases.emplace_back("zepir", version);
            cases.emplace_back("zibhost", version);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKept, EarlierVersion, ValuesIn(earlierVersions()), [](const auto& info) {
    return std::get<0>(info.param) + QString(std::get<1>(info.param)).replace('.', '_').prepend('_').toStdString();
});

} // namespace
} // namespace zepir
