#include "sibling/transfer/agenda_transfer.h"

#include "framework/context/status.h"
#include "framework/sys/text.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/temp.h"
#include "platform/table/xbase.h"
#include "platform/table/xbase_writer.h"
#include "sibling/core/settings.h"
#include "sibling/core/tax_records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

namespace zepir::sibling {
namespace {

constexpr char kId[] = "id";

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The file of this name in the folder, found in any case.
QString fileIn(const QString& folder, const QString& name)
{
    const QStringList found = QDir(folder).entryList({name}, QDir::Files);
    return found.isEmpty() ? QString() : joinPath(folder, found.first());
}

const TransferTable* headerOf(const TransferList& list, const TransferTable& table)
{
    for (const TransferTable& other : list) {
        if (!table.nadriz.isEmpty() && same(other.soub, table.nadriz))
            return &other;
    }
    return nullptr;
}

/// The journals of postings, which go with their documents and are never emptied as a whole.
bool isJournal(const QString& table)
{
    const QString name = table.toUpper();
    return name.startsWith("UCT2") || name.startsWith("UCT8") || name.startsWith("UCT9");
}

/// The journals that an agenda's files never bring: the money journals are made anew where the documents land.
bool isNeverRead(const QString& table)
{
    const QString name = table.toUpper();
    return name.startsWith("UCT8") || name.startsWith("UCT9");
}

/// The journal that holds the entry a document's `id_denik` names: the accounts' journal, or in the tax records the
/// expected money journal for a receivable or payable and the money journal for any other document.
QString journalOfEntry(const QString& table)
{
    if (!fconfig.lZibDanEvid())
        return "UCT2";
    return postsExpectedEntries(table) ? "UCT9" : "UCT8";
}

int intOf(const Record& row, const QString& field)
{
    return row.definition().hasField(field) ? row.get<int>(field) : 0;
}

/// The VAT-rate fields that older files keep in two characters: their values come in the four-character form.
bool isShortVatRate(const QString& table, const QString& field, const XBaseField& stored)
{
    static const QMap<QString, QStringList> kFields = {
        {"DAN",
         {"CISSAZ", "POH1R", "POH1R_Z", "POH3R", "POH3R_Z", "SKL1", "SKL2R", "VYK1", "VYK2R", "SKLPOHR", "OBJPRIR",
          "OBJVYDR", "CASHR", "NABR", "POPR", "ZAV1R", "POKLADRR", "POKLADRRC"}},
        {"DANVZAK", {"SKL1", "VYK1"}},
        {"DPH", {"SKLMK", "SKLKARTA", "CENIK"}},
        {"DPHZ", {"SKLMK", "SKLKARTA"}}};
    return stored.type == 'C' && stored.width == 2 &&
           kFields.value(field.toUpper()).contains(table.toUpper(), Qt::CaseInsensitive);
}

/// The rows of a file as records of the target table, fields matched by name; rows marked deleted are left out.
/// Every row is marked as one that came in by an import, where the table keeps that mark.
Result<std::vector<Record>> readRows(const QString& path, const TableDef& target, bool* withoutCodePage)
{
    const Result<XBaseTable> table = XBaseTable::open(path);
    ZEPIR_TRY(table);
    if (table->indexOf(kId) < 0)
        return Error{0, QString("Soubor %1 nemá pole ID.").arg(path)};
    *withoutCodePage = table->codePage() == CodePage::Ibm852;
    std::vector<std::pair<int, const FieldDef*>> matched;
    for (const FieldDef& field : target.fields) {
        if (const int at = table->indexOf(field.name); at >= 0)
            matched.emplace_back(at, &field);
    }
    const bool marked = target.hasField("prihranoi");
    std::vector<Record> rows;
    for (qint64 row = 0; row < table->rowCount(); ++row) {
        if (table->isDeleted(row))
            continue;
        Record record(target);
        for (const auto& [at, field] : matched) {
            const auto bad = [&] {
                return Error{0, QString("Soubor %1: pole %2 v %3. záznamu má chybnou hodnotu.")
                                    .arg(path, field->name.toUpper())
                                    .arg(row + 1)};
            };
            try {
                std::optional<Value> value = table->value(row, at);
                if (!value)
                    return bad();
                if (isShortVatRate(target.name, field->name, table->fields()[at]) && !isEmpty(*value) &&
                    !dph2val(as<QString>(*value)).isZero())
                    value = dph2str(dph2val(as<QString>(*value)));
                if (const Status set = record.trySet(field->name, converted(*value, field->valueType())); !set)
                    return bad();
            } catch (const Failure&) {
                return bad();
            }
        }
        if (marked)
            record.set("prihranoi", true);
        rows.push_back(std::move(record));
    }
    return rows;
}

/// Copies a file into the import's own folder under the table's name, with its memo file.
bool copyIn(const QString& source, const QString& folder, const QString& table, QStringList* missing)
{
    const QString target = joinPath(folder, table.toLower() + ".dbf");
    if (!QFile::copy(source, target)) {
        *missing << table.toUpper() + ".DBF";
        return false;
    }
    // The memo file of FoxPro, or of the dBase programs.
    const QString sourceFolder = QFileInfo(source).absolutePath();
    for (const char* kind : {"FPT", "DBT"}) {
        const QString memo = fileIn(sourceFolder, QFileInfo(source).completeBaseName() + "." + kind);
        if (memo.isEmpty())
            continue;
        if (!QFile::copy(memo, joinPath(folder, table.toLower() + "." + QString(kind).toLower()))) {
            *missing << table.toUpper() + "." + kind;
            return false;
        }
    }
    return true;
}

/// Renumbers the copies from 1, headers first in the order of their names, their items and reverse links following.
void OpravID(ImportCopies& copies)
{
    std::set<QString> headers;
    for (const ImportCopies::Table& one : copies.tables) {
        if (one.table->isReverse())
            headers.insert(one.table->soub.toUpper());
        else if (!one.table->nadriz.isEmpty() && copies.find(one.table->nadriz))
            headers.insert(one.table->nadriz.toUpper());
    }
    const auto renumber = [](ImportCopies::Table& one) {
        std::map<int, int> newIds;
        int position = 0;
        for (Record& row : one.rows) {
            newIds.emplace(row.get<int>(kId), ++position);
            row.set(kId, position);
            if (one.definition.hasField("id_eet")) {
                const FieldType type = one.definition.field("id_eet").type;
                if (type == FieldType::Integer || type == FieldType::Numeric)
                    row.set("id_eet", 0);
            }
        }
        return newIds;
    };
    // A link to a row that did not come would land on some other row once the ids are shifted: it points at none.
    const auto remap = [](ImportCopies::Table& one, const QString& field, const std::map<int, int>& newIds) {
        for (Record& row : one.rows) {
            const auto found = newIds.find(intOf(row, field));
            row.set(field, found != newIds.end() ? found->second : 0);
        }
    };
    for (const QString& name : headers) {
        ImportCopies::Table& header = *copies.find(name);
        const std::map<int, int> newIds = renumber(header);
        for (ImportCopies::Table& one : copies.tables) {
            if (!one.table->isReverse() && same(one.table->nadriz, name))
                remap(one, one.table->headerField(), newIds);
        }
        if (header.table->isReverse()) {
            if (ImportCopies::Table* holder = copies.find(header.table->nadriz))
                remap(*holder, header.table->IdVhlav, newIds);
        }
    }
    for (ImportCopies::Table& one : copies.tables) {
        if (!headers.contains(one.table->soub.toUpper()))
            renumber(one);
    }
}

} // namespace

ImportCopies::Table* ImportCopies::find(const QString& name)
{
    for (Table& one : tables) {
        if (same(one.table->soub, name))
            return &one;
    }
    return nullptr;
}

QString idTwinOf(const QString& table)
{
    static const QMap<QString, QString> kPairs = {{"POKLAD", "POKLADC"}, {"BANKA", "BANKAC"},     {"ZAPOC1", "ZAPOC1C"},
                                                  {"UCT5", "UCT5C"},     {"UCT2", "UCT2C"},       {"UCT2R", "UCT2RC"},
                                                  {"UCT8", "UCT8C"},     {"UCT8R", "UCT8RC"},     {"UCT9", "UCT9C"},
                                                  {"UCT9R", "UCT9RC"},   {"POKLAD_Z", "POKLADZC"}};
    const QString name = table.toUpper();
    if (kPairs.contains(name))
        return kPairs.value(name);
    return kPairs.key(name);
}

Result<std::map<QString, qint64>> exportTables(const Database& database, const TransferList& list,
                                               const QString& folder, const ExportHooks& hooks)
{
    // First pass: each table's rows, as its own fields hold them.
    std::map<QString, std::vector<Record>> copies;
    for (const TransferTable& table : list) {
        if (!database.hasTable(table.soub))
            return Error{0, QString("Tabulka %1 neexistuje.").arg(table.soub)};
        const QString from = table.asoub.isEmpty() ? table.soub : table.asoub;
        if (!database.hasTable(from))
            return Error{0, QString("Tabulka %1 neexistuje.").arg(from)};
        const TableDef definition = database.storedDefinition(table.soub);
        std::vector<Record>& rows = copies[table.soub.toUpper()];
        for (const Record& row : database.rows(from).orderedBy(kId)) {
            if (table.filtr && !table.filtr(row))
                continue;
            rows.push_back(Record(definition).assign(row));
        }
    }
    // Second pass, in the list's order: an item whose header's copy does not hold it goes, and so do the rows of a
    // reverse link that no header names.
    for (const TransferTable& table : list) {
        const TransferTable* header = headerOf(list, table);
        if (!header || table.nemazznad)
            continue;
        std::set<int> keys;
        for (const Record& row : copies[header->soub.toUpper()])
            keys.insert(intOf(row, table.headerKey()));
        std::erase_if(copies[table.soub.toUpper()],
                      [&](const Record& row) { return !keys.contains(intOf(row, table.headerField())); });
    }

    QTemporaryDir temporary(joinPath(privateTempFolder(), "export-XXXXXX"));
    if (!temporary.isValid())
        return Error{0, "Nelze vytvořit dočasnou složku exportu."};
    std::map<QString, qint64> counts;
    QStringList failures;
    for (const TransferTable& table : list) {
        const TableDef definition = database.storedDefinition(table.soub);
        XBaseTableWriter writer(xbaseFieldsOf(definition));
        for (const Record& row : copies[table.soub.toUpper()]) {
            QList<Value> values;
            for (const FieldDef& field : definition.fields)
                values << row.value(field.name);
            writer.append(values);
        }
        if (const Status done = writer.write(joinPath(temporary.path(), table.soub.toLower() + ".dbf")); !done)
            failures << done.error().text;
        else
            counts[table.soub] = writer.rowCount();
    }
    if (hooks.exp1)
        hooks.exp1(temporary.path());
    // Third pass: into the chosen folder, over what is there; a copy that fails fails the export, the others go on.
    for (const TransferTable& table : list) {
        const QString copy = joinPath(temporary.path(), table.soub.toLower() + ".dbf");
        if (!QFile::exists(copy))
            continue;
        const QString target = joinPath(folder, table.fileName().toLower());
        if (const QString present = fileIn(folder, table.fileName()); !present.isEmpty())
            QFile::remove(present);
        bool copied = QFile::copy(copy, target);
        for (const char* kind : {"fpt", "dbt"}) {
            const QString memo = joinPath(temporary.path(), table.soub.toLower() + "." + kind);
            if (!QFile::exists(memo))
                continue;
            const QString memoTarget = withExtension(target, kind);
            if (const QString present = fileIn(folder, QFileInfo(memoTarget).fileName()); !present.isEmpty())
                QFile::remove(present);
            copied = QFile::copy(memo, memoTarget) && copied;
        }
        if (!copied) {
            failures << QString("Soubor %1 nelze zapsat.").arg(target);
            counts.erase(table.soub);
        }
    }
    if (!failures.isEmpty())
        return Error{0, failures.join('\n')};
    return counts;
}

Result<ImportResult> importTables(const Database& database, uniq& ids, const TransferList& list, const QString& folder,
                                  const ImportOptions& options)
{
    ImportResult result;
    QTemporaryDir temporary(joinPath(privateTempFolder(), "import-XXXXXX"));
    if (!temporary.isValid())
        return Error{0, "Nelze vytvořit dočasnou složku importu."};
    ImportCopies copies{.folder = temporary.path(), .type = options.type};
    QStringList missing;
    QStringList reasons;
    for (const TransferTable& table : list) {
        if (!database.hasTable(table.soub))
            return Error{0, QString("Tabulka %1 neexistuje.").arg(table.soub)};
        if (!table.nadriz.isEmpty() && !headerOf(list, table))
            return Error{0, QString("Hlavička %1 tabulky %2 chybí v seznamu.").arg(table.nadriz, table.soub)};
    }

    // Reading the copies also brings the VAT-rate fields of older files to their four characters.
    std::optional<WaitWindow> checking;
    checking.emplace("Kontrola struktury položky DAŇ");
    for (const TransferTable& table : list) {
        if (isNeverRead(table.soub))
            continue;
        ImportCopies::Table one{.table = &table, .definition = database.storedDefinition(table.soub)};
        const QString path = fileIn(folder, table.fileName());
        QStringList lost;
        Result<std::vector<Record>> rows = Error{0, {}};
        if (path.isEmpty())
            lost << table.soub.toUpper() + ".DBF";
        else if (copyIn(path, temporary.path(), table.soub, &lost))
            rows = readRows(joinPath(temporary.path(), table.soub.toLower() + ".dbf"), one.definition,
                            &one.withoutCodePage);
        else
            rows = Error{0, {}};
        if (!rows) {
            if (!rows.error().text.isEmpty()) {
                reasons << rows.error().text;
                if (lost.isEmpty())
                    lost << table.soub.toUpper() + ".DBF";
            }
            if (!table.netreba)
                missing << lost;
            else if (!table.nehlasit)
                result.missingOptional << lost;
            continue;
        }
        one.rows = std::move(*rows);
        if (same(table.soub, "POH1") && one.withoutCodePage)
            copies.preloz = true;
        copies.tables.push_back(std::move(one));
    }
    checking.reset();
    if (!missing.isEmpty()) {
        QString text =
            "Cílové místo neobsahuje, nebo se z něj nepovedlo importovat povinný(é) soubor(y): " + missing.join(", ") +
            "!";
        if (!result.missingOptional.isEmpty())
            text += " A také nepovinný(é) soubor(y): " + result.missingOptional.join(", ") + "!";
        return Error{0, (QStringList{text} + reasons).join('\n')};
    }
    if (!result.missingOptional.isEmpty() && options.goOnWithout &&
        !options.goOnWithout(result.missingOptional.join(", ")))
        return Error{0, {}, true};

    if (options.hooks.SlucDoklady && copies.find("MZD6"))
        options.hooks.SlucDoklady(copies);
    OpravID(copies);

    // The ids: above every id of the table and of its twin, deleted rows included, and drawn from the id service, so
    // that no other station takes them meanwhile.
    const auto highestOf = [&](const QString& table) {
        int highest = 0;
        for (const QString& name : {table, idTwinOf(table)}) {
            if (name.isEmpty() || !database.hasTable(name))
                continue;
            if (const auto last = database.rows(name).withDeleted().orderedBy(kId).last())
                highest = std::max(highest, last->get<int>(kId));
        }
        return highest;
    };
    const auto keyOfTable = [&](const QString& table) {
        return same(table, options.keyTable) && !options.keyFields.isEmpty();
    };
    for (ImportCopies::Table& one : copies.tables) {
        const QString& name = one.table->soub;
        const int highest = highestOf(name);
        if (ids.dejlastid(name) < highest)
            ZEPIR_TRY(ids.nastav_id(name, highest));
        const int count = int(one.rows.size());
        const int first = count > 0 ? ids.nove_id(name, count) : 0;
        one.puvID = count > 0 ? first - 1 : 0;
        for (Record& row : one.rows)
            row.set(kId, row.get<int>(kId) + one.puvID);
        if (options.archive) {
            for (const char* flag : {"stara", "archiv", "starde"}) {
                if (one.definition.hasField(flag) && one.definition.field(flag).type == FieldType::Logical)
                    for (Record& row : one.rows)
                        row.set(flag, true);
            }
        }
        // A reverse link's header names this table's rows by their new ids.
        if (one.table->isReverse()) {
            if (ImportCopies::Table* holder = copies.find(one.table->nadriz))
                for (Record& row : holder->rows)
                    if (const int linked = intOf(row, one.table->IdVhlav); linked > 0)
                        row.set(one.table->IdVhlav, linked + one.puvID);
        }
        // The journal's entries ride along with documents only when asked; the journal's own agenda always brings
        // them.
        if (!options.takePostings && isJournal(name) && !same(name, options.keyTable))
            one.rows.clear();
        // Where everything present goes first, nothing present is there to keep.
        if (options.keepPresent && !options.replaceAll && keyOfTable(name)) {
            std::set<QString> present;
            for (const Record& row : database.rows(name))
                present.insert(documentKeyOf(row, options.keyFields));
            std::erase_if(one.rows, [&](const Record& row) {
                const QString key = documentKeyOf(row, options.keyFields);
                const bool drop = !key.isEmpty() && present.contains(key);
                result.dropped[name] += drop ? 1 : 0;
                return drop;
            });
        }
        if (!options.keepDates && same(name, options.keyTable) && one.definition.hasField("datum") &&
            !same(name, "POSTA1") && !same(name, "POSTA2"))
            for (Record& row : one.rows)
                row.set("datum", options.workingDate);
    }
    // The documents whose journal entries do not come point at none, rather than at another entry of the same id.
    for (ImportCopies::Table& one : copies.tables) {
        if (!one.definition.hasField("id_denik"))
            continue;
        const bool journalComes = std::ranges::any_of(copies.tables, [&](const ImportCopies::Table& other) {
            return other.table->isReverse() && same(other.table->nadriz, one.table->soub) &&
                   same(other.table->IdVhlav, "id_denik") && !other.rows.empty();
        });
        if (!journalComes)
            for (Record& row : one.rows)
                row.set("id_denik", 0);
    }
    // The items follow their headers' new ids; an item whose header did not come with it, or was dropped, goes too,
    // as its link could only land on a document that it does not belong to.
    for (ImportCopies::Table& one : copies.tables) {
        if (one.table->nadriz.isEmpty())
            continue;
        const ImportCopies::Table* header = copies.find(one.table->nadriz);
        std::set<int> keys;
        if (header)
            for (const Record& row : header->rows)
                keys.insert(intOf(row, one.table->headerKey()));
        keys.erase(0);
        const QString field = one.table->headerField();
        std::erase_if(one.rows, [&](Record& row) {
            if (header && !one.table->isReverse() && intOf(row, field) != 0)
                row.set(field, intOf(row, field) + header->puvID);
            const bool kept = keys.contains(intOf(row, field));
            result.dropped[one.table->soub] += kept ? 0 : 1;
            return !kept;
        });
    }

    const auto refused = [](const std::function<bool(ImportCopies&)>& hook, ImportCopies& on) {
        return hook && !hook(on);
    };
    if (refused(options.hooks.imp1_test, copies))
        return Error{0, {}, true};
    if (options.hooks.imp2_zauct)
        options.hooks.imp2_zauct(copies);
    const bool upr = refused(options.hooks.imp3_upr, copies);
    const bool fin = refused(options.hooks.imp4_fin, copies);
    if (upr || fin)
        return Error{0, {}, true};

    // A present row that goes takes its own journal entry with it, the one that its `id_denik` names, with the
    // entry's lines. The money journal's entries of the payments that paired with a receivable name it by their
    // `id_evid`, but they are the payments' own and stay with them.
    const auto removeWithJournal = [&](const Rows& rows, bool documents) {
        for (const Record& row : rows) {
            const bool kept = documents && options.hooks.removing && options.hooks.removing(row);
            const int entry = kept ? 0 : intOf(row, "id_denik");
            const QString journal = journalOfEntry(row.definition().name);
            if (entry > 0 && database.hasTable(journal)) {
                database.rows(journal).matching(kId, entry).remove();
                if (database.hasTable(journal + "R"))
                    database.rows(journal + "R").matching("id_hlava", entry).remove();
            }
        }
        rows.remove();
    };
    const auto write = [&] {
        if (options.replaceAll) {
            for (const TransferTable& table : list)
                if (!isJournal(table.soub) || same(table.soub, options.keyTable))
                    removeWithJournal(database.rows(table.soub), same(table.soub, options.keyTable));
        }
        for (ImportCopies::Table& one : copies.tables) {
            const QString& name = one.table->soub;
            if (!options.keepPresent && !options.replaceAll && keyOfTable(name)) {
                std::set<QString> incoming;
                for (const Record& row : one.rows)
                    incoming.insert(documentKeyOf(row, options.keyFields));
                incoming.erase(QString());
                removeWithJournal(database.rows(name).where([&](const Record& row) {
                    return incoming.contains(documentKeyOf(row, options.keyFields));
                }),
                                  true);
            }
            for (const Record& row : one.rows) {
                database.append(row);
                if (options.indik)
                    options.indik();
            }
            result.appended[name] = qint64(one.rows.size());
        }
        deleteHeaderless(database, list).orThrow();
    };
    const Status written = database.transact([&] {
        if (options.hooks.writing)
            options.hooks.writing(write);
        else
            write();
    });
    // What failed; that the import did not succeed is said once, at its end.
    if (!written)
        return Error{written.error().number, written.error().text};
    if (refused(options.hooks.imp5_end, copies))
        return Error{0, {}, true};
    return result;
}

namespace {

ImportBooksOf& importBooks()
{
    static ImportBooksOf books;
    return books;
}

} // namespace

void setImportBooks(ImportBooksOf books)
{
    importBooks() = std::move(books);
}

ImportHooks importBooksOf(const Database& firm, const QString& table, const QStringList& keyFields)
{
    return importBooks() ? importBooks()(firm, table, keyFields) : ImportHooks{};
}

QString documentKeyOf(const Record& row, const QStringList& fields)
{
    QString key;
    for (const QString& field : fields)
        key += toDisplay(row.value(field)).trimmed();
    return key;
}

Result<qint64> deleteHeaderless(const Database& database, const TransferList& list)
{
    qint64 deleted = 0;
    const Status done = database.transact([&] {
        for (const TransferTable& table : list) {
            const TransferTable* header = headerOf(list, table);
            if (!header || !same(table.headerField(), "id_hlava") || !database.hasTable(table.soub) ||
                !database.hasTable(header->soub))
                continue;
            // The headers that an import replaced or deleted are no longer there.
            std::set<int> headers;
            for (const Record& row : database.rows(header->soub))
                headers.insert(row.get<int>(kId));
            deleted += database.rows(table.soub)
                           .where([&](const Record& row) { return !headers.contains(row.get<int>("id_hlava")); })
                           .remove();
        }
    });
    ZEPIR_TRY(done);
    return deleted;
}

} // namespace zepir::sibling
