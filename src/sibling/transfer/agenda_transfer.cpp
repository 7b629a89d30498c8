#include "sibling/transfer/agenda_transfer.h"

#include "framework/context/status.h"
#include "framework/sys/text.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/table/xbase.h"
#include "platform/table/xbase_writer.h"

#include <QDir>

#include <set>

namespace zepir::sibling {
namespace {

constexpr char kId[] = "id";

/// The file of this name in the folder, found in any case.
QString fileIn(const QString& folder, const QString& name)
{
    const QStringList found = QDir(folder).entryList({name}, QDir::Files);
    return found.isEmpty() ? QString() : joinPath(folder, found.first());
}

const TransferTable* headerOf(const TransferList& list, const TransferTable& table)
{
    for (const TransferTable& other : list) {
        if (!table.nadriz.isEmpty() && other.soub.compare(table.nadriz, Qt::CaseInsensitive) == 0)
            return &other;
    }
    return nullptr;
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
Result<std::vector<Record>> readRows(const QString& path, const TableDef& target)
{
    const Result<XBaseTable> table = XBaseTable::open(path);
    ZEPIR_TRY(table);
    if (table->indexOf(kId) < 0)
        return Error{0, QString("Soubor %1 nemá pole ID.").arg(path)};
    std::vector<std::pair<int, const FieldDef*>> matched;
    for (const FieldDef& field : target.fields) {
        if (const int at = table->indexOf(field.name); at >= 0)
            matched.emplace_back(at, &field);
    }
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
        rows.push_back(std::move(record));
    }
    return rows;
}

struct Incoming {
    const TransferTable* table = nullptr;
    TableDef definition;
    std::vector<Record> rows;
    std::map<int, int> newIds; ///< the file's id to the one drawn here
};

} // namespace

Result<std::map<QString, qint64>> exportTables(const Database& database, const TransferList& list,
                                               const QString& folder)
{
    std::map<QString, std::set<int>> written;
    std::map<QString, qint64> counts;
    QStringList failures;
    // Reading the copies also brings the VAT-rate fields of older files to their four characters.
    std::optional<WaitWindow> checking;
    checking.emplace("Kontrola struktury položky DAŇ");
    for (const TransferTable& table : list) {
        if (!database.hasTable(table.soub))
            return Error{0, QString("Tabulka %1 neexistuje.").arg(table.soub)};
        const TableDef definition = database.storedDefinition(table.soub);
        const TransferTable* header = headerOf(list, table);
        const std::set<int>* headers = header ? &written[header->soub.toUpper()] : nullptr;
        std::set<int>& ids = written[table.soub.toUpper()];
        XBaseTableWriter writer(xbaseFieldsOf(definition));
        for (const Record& row : database.rows(table.soub).orderedBy(kId)) {
            if (table.filtr && !table.filtr(row))
                continue;
            if (headers && !table.nemazznad && !headers->contains(row.get<int>(table.headerField())))
                continue;
            QList<Value> values;
            for (const FieldDef& field : definition.fields)
                values << row.value(field.name);
            writer.append(values);
            ids.insert(row.get<int>(kId));
        }
        // A file that cannot be written fails the export, but the others are still written.
        if (const Status done = writer.write(joinPath(folder, table.fileName().toLower())); !done)
            failures << done.error().text;
        else
            counts[table.soub] = writer.rowCount();
    }
    if (!failures.isEmpty())
        return Error{0, failures.join('\n')};
    return counts;
}

Result<ImportResult> importTables(const Database& database, uniq& ids, const TransferList& list, const QString& folder,
                                  const ImportOptions& options)
{
    ImportResult result;
    std::vector<Incoming> incoming;
    QStringList missing;
    QStringList reasons;
    // Reading the copies also brings the VAT-rate fields of older files to their four characters.
    std::optional<WaitWindow> checking;
    checking.emplace("Kontrola struktury položky DAŇ");
    for (const TransferTable& table : list) {
        if (!database.hasTable(table.soub))
            return Error{0, QString("Tabulka %1 neexistuje.").arg(table.soub)};
        if (!table.nadriz.isEmpty() && !headerOf(list, table))
            return Error{0, QString("Hlavička %1 tabulky %2 chybí v seznamu.").arg(table.nadriz, table.soub)};
        Incoming one{.table = &table, .definition = database.storedDefinition(table.soub)};
        const QString path = fileIn(folder, table.fileName());
        Result<std::vector<Record>> rows =
            path.isEmpty() ? Result<std::vector<Record>>(Error{0, {}}) : readRows(path, one.definition);
        if (!rows) {
            if (!rows.error().text.isEmpty())
                reasons << rows.error().text;
            if (!table.netreba)
                missing << table.fileName();
            else if (!table.nehlasit)
                result.missingOptional << table.fileName();
            continue;
        }
        one.rows = std::move(*rows);
        incoming.push_back(std::move(one));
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
        return Error{0, "Import souborů nebyl úspěšný.", true};

    const auto find = [&](const QString& name) -> Incoming* {
        for (Incoming& one : incoming) {
            if (one.table->soub.compare(name, Qt::CaseInsensitive) == 0)
                return &one;
        }
        return nullptr;
    };

    const Status written = database.transact([&] {
        if (options.replaceAll) {
            for (const TransferTable& table : list)
                database.rows(table.soub).remove();
        }
        for (Incoming& one : incoming) {
            const TransferTable& table = *one.table;
            const bool isKeyTable = table.soub.compare(options.keyTable, Qt::CaseInsensitive) == 0;
            std::erase_if(one.rows, [&](const Record& row) {
                // Items follow their headers: those of a dropped document or of none go too.
                if (const TransferTable* header = headerOf(list, table)) {
                    const Incoming* headers = find(header->soub);
                    const bool kept = headers && headers->newIds.contains(row.get<int>(table.headerField()));
                    result.dropped[table.soub] += kept ? 0 : 1;
                    return !kept;
                }
                // An empty key names no document, so it replaces none.
                if (!isKeyTable || options.keyField.isEmpty() || isEmpty(row.value(options.keyField)))
                    return false;
                const Rows present = database.rows(table.soub).matching(options.keyField, row.value(options.keyField));
                if (!present.exists())
                    return false;
                if (options.keepPresent) {
                    ++result.dropped[table.soub];
                    return true;
                }
                present.remove(); // its items go at the end, as headerless ones
                return false;
            });
            const int first = one.rows.empty() ? 0 : ids.nove_id(table.soub, int(one.rows.size()));
            for (size_t i = 0; i < one.rows.size(); ++i) {
                one.newIds[one.rows[i].get<int>(kId)] = first + int(i);
                one.rows[i].set(kId, first + int(i));
                if (isKeyTable && !options.keepDates && one.definition.hasField("datum"))
                    one.rows[i].set("datum", options.workingDate);
            }
        }
        for (Incoming& one : incoming) {
            const TransferTable* header = headerOf(list, *one.table);
            for (Record& row : one.rows) {
                if (header) {
                    const QString field = one.table->headerField();
                    row.set(field, find(header->soub)->newIds.at(row.get<int>(field)));
                }
                database.append(row);
                if (options.indik)
                    options.indik();
            }
            result.appended[one.table->soub] = qint64(one.rows.size());
        }
        // Items left without a header: those of the documents replaced, and any older orphan.
        for (const TransferTable& table : list) {
            const TransferTable* header = headerOf(list, table);
            if (!header || table.headerField().compare("id_hlava", Qt::CaseInsensitive) != 0)
                continue;
            std::set<int> headers;
            for (const Record& row : database.rows(header->soub))
                headers.insert(row.get<int>(kId));
            database.rows(table.soub)
                .where([&](const Record& row) { return !headers.contains(row.get<int>("id_hlava")); })
                .remove();
        }
    });
    if (!written)
        return Error{written.error().number, "Import souborů nebyl úspěšný. " + written.error().text};
    return result;
}

} // namespace zepir::sibling
