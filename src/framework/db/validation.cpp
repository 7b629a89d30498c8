#include "framework/db/validation.h"

#include "framework/context/aplikace.h"
#include "framework/context/msg.h"
#include "framework/context/settings.h"
#include "framework/db/folders.h"
#include "framework/db/free_tables.h"
#include "framework/db/product_schema.h"
#include "framework/db/progress.h"
#include "framework/sys/roles.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <QSet>

namespace zepir {
namespace {

constexpr char kContainerFault[] = "Chyba validity databázového kontejneru.";

bool isTester()
{
    return !oApp.sys_pltf_runtime || sys_isbetauser();
}

/// A check that cannot even be made has failed.
bool holds(const std::function<bool()>& check)
{
    return attempt([&]() -> Result<bool> { return check(); }).valueOr(false);
}

bool hasFieldsOf(TableDef stored, const TableDef& declared)
{
    stored.tags = declared.tags;
    return stored.hasStructureOf(declared);
}

bool hasTagsOf(TableDef stored, const TableDef& declared)
{
    stored.fields = declared.fields;
    return stored.hasStructureOf(declared);
}

/// The names of the tables that are not as declared.
struct SchemaFaults {
    QStringList missing;
    QStringList structures;
    QStringList tags;

    bool isEmpty() const { return missing.isEmpty() && structures.isEmpty() && tags.isEmpty(); }

    /// Each check names the tables that fail it, so a missing table is named by all three, and a table with wrong
    /// fields is still asked for its tags.
    void check(const Database& database, const QList<TableDef>& tables)
    {
        const QStringList present = database.tableNames();
        for (const TableDef& declared : tables) {
            const bool isPresent = present.contains(declared.name, Qt::CaseInsensitive);
            if (!isPresent)
                missing << declared.name;
            TableDef stored;
            const bool isRead = isPresent && holds([&] {
                                    stored = database.storedDefinition(declared.name);
                                    return true;
                                });
            if (!isRead || !hasFieldsOf(stored, declared))
                structures << declared.name;
            if (!declared.tags.isEmpty() &&
                (!isRead || !hasTagsOf(stored, declared) || !holds([&] { return database.hasTagsOf(declared); })))
                tags << declared.name;
        }
    }

    void checkFreeTable(const QString& path)
    {
        const TableDef declared = freeTableOf(fileNameOf(path));
        const auto isSound = [&] {
            const Database table = Database::open(path, OpenMode::ReadOnly).orThrow();
            return hasFieldsOf(table.storedDefinition({}), declared) && is_dbc_valid(table);
        };
        if (!holds(isSound))
            structures << baseNameOf(path).toUpper();
    }
};

QStringList fullValidationFaults(const Database& database)
{
    QStringList messages;
    if (!is_dbc_valid(database))
        messages << kContainerFault;
    SchemaFaults faults;
    if (!statusOf([&] { faults.check(database, productSchema().tables()); }))
        return {kContainerFault};
    const QString folder = folderOf(database.path());
    faults.checkFreeTable(joinPath(folder, kFirmConfigFile));
    // Nothing is kept in the journal table, so nothing is lost with it.
    if (const QString journal = joinPath(folder, kJournalFile); fileExists(journal))
        faults.checkFreeTable(journal);

    for (const auto& [text, tables] : {std::pair{"Nepodařilo se najít databázové tabulky (", faults.missing},
                                       {"Struktury tabulek nejsou správné (", faults.structures},
                                       {"Tabulky nemají správné indexy (", faults.tags}}) {
        if (!tables.isEmpty())
            messages << text + tables.join(", ") + ')';
    }
    return messages;
}

/// Reads the table's stored description only where the file and the product's declaration of the table disagree on
/// whether it has the tag, since that costs more than the test itself.
bool areNewestRowsIndexed(const Database& database, const QString& table, const TableDef* declared, int count)
{
    const Transaction oneView(database, Transaction::Read);
    for (const char* tag : {"id", "id_hlava"}) {
        if (declared && !declared->hasTag(tag))
            continue;
        if (const std::optional<bool> found =
                declared ? database.findsNewestRowsByItsField(table, tag, count) : std::nullopt) {
            if (!*found)
                return false;
            continue;
        }
        const TableDef& definition = database.rows(table).definition();
        if (definition.hasTag(tag) && definition.hasField(tag) && !database.findsNewestRows(table, tag, count))
            return false;
    }
    return true;
}

} // namespace

bool is_dbc_valid(const Database& database)
{
    return database.isOpen() && database.checkIntegrity().isEmpty();
}

bool hasProductSchema(const Database& database)
{
    return holds([&] {
        const Transaction oneView(database, Transaction::Read);
        SchemaFaults faults;
        faults.check(database, productSchema().tables());
        return faults.isEmpty();
    });
}

Validity validatedb(const Database& database, Validation kind, Progress* progress)
{
    QStringList faults;
    if (kind == Validation::FULL)
        faults = fullValidationFaults(database);
    else if (!hasProductSchema(database))
        faults << kContainerFault << "I přes tyto chyby validity jedeme dál ...";
    if (faults.isEmpty() || !isTester())
        return {faults.isEmpty()};

    if (progress)
        progress->hide();
    for (const QString& fault : faults)
        msg::fatalchyba(fault);
    if (kind == Validation::FAST)
        return {true};
    return {false,
            msg::lanone("Přejete si opravit poškozenou databázi?") ? Validity::Action::ANO : Validity::Action::NE};
}

Validity validateAtStart(const Database& database, Validation kind)
{
    const Validity validity = validatedb(database, kind);
    if (!validity && validity.lcAction == Validity::Action::None) {
        msg::vystraha(
            "Databáze této firmy je poškozena.\rObnovte data ze zálohy, nebo je zachraňte kopií firmy do jiného "
            "adresáře (akce supersprávce).",
            "Chyba narušením integrity dat");
    }
    return validity;
}

bool test_indexu(const Database& database, bool plNoGUI)
{
    std::optional<Progress> progress;
    if (!plNoGUI)
        progress.emplace(Progress::Kind::BAR, "Kontrola indexů ...");
    const QStringList tables = database.tableNames();
    QList<TableDef> declared;
    std::ignore = statusOf([&] { declared = productSchema().tables(); });
    QHash<QString, const TableDef*> declaredByName;
    for (const TableDef& table : declared)
        declaredByName.insert(table.name.toLower(), &table);
    bool isSound = true;
    for (int i = 0; i < tables.size() && isSound; ++i) {
        if (progress)
            progress->step(i + 1, int(tables.size()));
        const TableDef* ownDeclaration = declaredByName.value(tables[i].toLower());
        isSound = holds(
            [&] { return areNewestRowsIndexed(database, tables[i], ownDeclaration, aplconfig.iZibRecordTest()); });
    }
    progress.reset();
    if (!isSound) {
        msg::vystraha("Proveďte prosím okamžitě servisní operaci Indexace a setřepání, \r"
                      "aby se předešlo dalším škodám na Vašich datech.",
                      "Nalezeny narušené indexy!");
    }
    return isSound;
}

} // namespace zepir
