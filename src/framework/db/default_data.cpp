#include "framework/db/default_data.h"

#include "framework/config/zumpa.h"
#include "framework/context/aplikace.h"
#include "framework/context/product.h"
#include "framework/db/folders.h"
#include "framework/db/id_repair.h"
#include "framework/db/progress.h"
#include "framework/db/shipped_rows.h"
#include "platform/core/no_case.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace zepir {
namespace {

QString fileOf(const QString& folder, const QString& table)
{
    return joinPath(folder, '_' + table.toLower() + ".dbf");
}

bool isDefaultTable(const QList<DefaultTable>& list, const QString& name)
{
    return std::ranges::any_of(list, [&](const DefaultTable& each) { return equalsNoCase(each.jmeno, name); });
}

QStringList ownDefaultTables()
{
    QStringList names;
    for (const DefaultTable& table : productSchema().vychozi()) {
        if (table.projekt & oApp.oMojeAplikace->livychozimaska)
            names << table.jmeno;
    }
    return names;
}

Rows defaultRows(const QString& file)
{
    if (!fileExists(file))
        throw Failure(0, "Nemohu najít výchozí tabulku " + file + '!');
    return Database::open(file, OpenMode::ReadOnly)->rows();
}

} // namespace

bool zaloz_vychozi(const QString& folder)
{
    return shown(statusOf([&] {
        makeFolder(folder).orThrow();
        const QList<DefaultTable> wanted = productSchema().vychozi();
        // Once they are all there, as at every start but the first, the declarations need not be read at all.
        if (std::ranges::all_of(wanted,
                                [&](const DefaultTable& each) { return fileExists(fileOf(folder, each.jmeno)); }))
            return;
        for (TableDef table : productSchema().tables()) {
            if (!isDefaultTable(wanted, table.name) || fileExists(fileOf(folder, table.name)))
                continue;
            table.tags.clear();
            table.rowRule.clear();
            shippedRows("vychozi", table).database().snapshot(fileOf(folder, table.name)).orThrow();
        }
    }));
}

Status prihrej_vychozi(const QString& folder, const Database& practice)
{
    return practice.transact([&] {
        for (const QString& table : ownDefaultTables()) {
            const Rows rows = defaultRows(fileOf(folder, table));
            if (!practice.hasTable(table))
                throw Failure(0, "Nemohu najít cílovou tabulku " + table + ".DBF!");
            practice.cursor(table).appendAll(rows);
        }
    });
}

Status napln_vych_id(const PracticeFiles& practice)
{
    return practice.store->database().transact([&] {
        for (const QString& table : ownDefaultTables())
            practice.store->ulozuniq(table, highestId(practice.database.rows(table))).orThrow();
    });
}

Result<QString> dej_vych_tab(const QString& table)
{
    const QString name = table.trimmed().toUpper();
    if (!isDefaultTable(productSchema().vychozi(), name))
        return Error{0, "Nemohu najít tabulku " + name + " ve výchozích tabulkách!"};
    return fileOf(defaultsFolder(), name);
}

bool napln_tab(const PracticeFiles& practice, const QString& table)
{
    return shown(practice.database.transact([&] {
        const QString name = table.trimmed();
        const Rows rows = defaultRows(dej_vych_tab(name).orThrow());
        if (!practice.database.hasTable(name))
            throw Failure(0, "Nemohu otevřít tabulku " + table + ".dbf !");
        Cursor target = practice.database.cursor(name);
        target.zap();
        target.appendAll(rows);
        if (!practice.store->ulozuniq(name, highestId(target.rows())))
            throw Failure(0, "Nemohu pracovat s firemní konfigurací!");
    }));
}

} // namespace zepir
