#include "platform/table/internal/cells.h"
#include "platform/table/internal/connection.h"
#include "platform/table/internal/row_store.h"
#include "platform/table/internal/sqlite.h"
#include "platform/table/internal/stored_query.h"
#include "platform/table/row_rule.h"

#include <QScopeGuard>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <unordered_set>

// Rows that all get the same values are written by set statements: the stored rows are never decoded, and the row
// rule is asked once for each set of values of the fields that it looks at, not once for each row.

namespace zepir {
namespace {

/// The edit by which the row-by-row path gives the rows the values.
std::function<void(Record&)> editOf(const Record& values)
{
    return [&values, fields = Cells::touched(values)](Record& row) {
        const int count = int(fields.size()) - 1;
        Cells::copy(values, row, fields);
        for (int i = 0; i < count; ++i) {
            if (fields.testBit(i))
                Cells::touch(row, i);
        }
        if (fields.testBit(count))
            row.setDeleted(values.isDeleted());
    };
}

QByteArray jsonOf(const std::vector<RecNo>& numbers)
{
    // Written in place: tens of thousands of numbers are a text of their own for each otherwise.
    QByteArray list(qsizetype(numbers.size()) * 21 + 2, Qt::Uninitialized);
    char* next = list.data();
    *next++ = '[';
    for (const RecNo recno : numbers) {
        next = std::to_chars(next, next + 20, recno).ptr;
        *next++ = ',';
    }
    if (!numbers.empty())
        --next;
    *next++ = ']';
    list.truncate(next - list.constData());
    return list;
}

/// Where the fields that the row rule reads stand; null where the rule does not say or names a field that the table
/// lacks.
std::optional<std::vector<int>> ruleReads(const Connection& connection, const TableDef& definition)
{
    static const QStringList kNone;
    const QStringList* const reads = connection.rowRulesEnabled ? rowRuleReads(definition) : &kNone;
    if (!reads)
        return std::nullopt;
    std::vector<int> positions;
    for (const QString& name : *reads) {
        const int position = definition.indexOf(name);
        if (position < 0)
            return std::nullopt;
        positions.push_back(position);
    }
    return positions;
}

/// Marks the fields at `positions` and the deletion mark.
QBitArray knownFrom(const TableDef& definition, const std::vector<int>& positions)
{
    QBitArray known(definition.fields.size() + 1);
    known.setBit(definition.fields.size());
    for (const int position : positions)
        known.setBit(position);
    return known;
}

/// A blank row with the deletion mark and the fields at `positions` as the query gives them, in that order.
Record heldIn(const StoredTable& table, const Statement& query, const std::vector<int>& positions)
{
    Record held = table.blank();
    for (size_t i = 0; i < positions.size(); ++i) {
        const int position = positions[i];
        Cells::holdsBytes(table.definition().fields[position])
            ? Cells::setBytes(held, position, query.bytes(int(i) + 1))
            : Cells::setNumber(held, position, query.number(int(i) + 1));
    }
    held.setDeleted(query.number(0) != 0);
    Cells::clearTouched(held);
    return held;
}

bool isHeldAlike(const Record& a, const Record& b, const std::vector<int>& positions)
{
    return a.isDeleted() == b.isDeleted() &&
           std::ranges::all_of(positions, [&](int position) { return Cells::same(a, b, position); });
}

} // namespace

bool StoredTable::keysFollow(const QBitArray& fields, const QBitArray& known) const
{
    const int count = int(holdsBytes_.size());
    const auto isMarked = [count](const QBitArray& bits, int position) {
        return bits.testBit(position < 0 ? count : position);
    };
    for (const IndexPtr& index : keyColumns_) {
        bool isRead = false;
        bool isKnown = true;
        for (int position = -1; position < count; ++position) {
            if (index->reads(position)) {
                isRead = isRead || isMarked(fields, position);
                isKnown = isKnown && isMarked(known, position);
            }
        }
        if (isRead && !isKnown)
            return false;
    }
    return true;
}

bool StoredTable::runAssignment(const Record& values, const QBitArray& fields, const QByteArray& where,
                                const std::function<void(Statement&)>& run)
{
    const int count = int(holdsBytes_.size());
    const bool isDeletionSet = fields.testBit(count);
    QByteArray sql;
    std::vector<int> assigned;
    for (int i = 0; i < count; ++i) {
        if (fields.testBit(i)) {
            assigned.push_back(i);
            sql += assignments_[i];
        }
    }
    std::vector<std::pair<const Index*, Key>> keys;
    for (const IndexPtr& index : keyColumns_) {
        if ((isDeletionSet && index->reads(-1)) ||
            std::ranges::any_of(assigned, [&](int field) { return index->reads(field); })) {
            sql += ',' + index->column() + "=?";
            keys.emplace_back(index.get(), index->keyOf(values));
        }
    }
    if (isDeletionSet)
        sql += values.isDeleted() ? ",_deleted=1" : ",_deleted=0";
    if (sql.isEmpty())
        return false;
    // Without a note of the rows written, whoever asks what was written since gets "too much to say".
    Statement update(sqliteForWriting(), "UPDATE " + sqlName_ + " SET " + sql.mid(1) + " WHERE " + where);
    update.bindInPlace();
    for (const int field : assigned)
        bindField(update, values, field);
    for (const auto& [index, key] : keys)
        index->bind(update, key);
    run(update);
    return true;
}

void StoredTable::assign(const Record& values, const QBitArray& fields, const QByteArray& numbers)
{
    runAssignment(values, fields, "_recno IN (SELECT value FROM json_each(?))",
                  [&](Statement& update) { update.bindText(numbers).step(); });
}

qint64 StoredTable::assignWhereHeld(const Record& values, const QBitArray& fields, const QByteArray& numbers,
                                    const std::vector<const Record*>& held, const std::vector<int>& positions)
{
    // Compared byte for byte, whatever order a collation gives the texts; and tested on each row as the numbers find
    // it, as no index on these columns could find fewer.
    QByteArray alike = "+_deleted=?";
    for (const int position : positions) {
        alike += " AND +" + quoted(definition_->fields[position].name) +
                 (holdsBytes_[position] ? "=? COLLATE BINARY" : "=?");
    }
    QByteArray where = "_recno IN (SELECT value FROM json_each(?)) AND (";
    for (size_t i = 0; i < held.size(); ++i)
        where += (i == 0 ? "(" : " OR (") + alike + ')';
    qint64 written = 0;
    runAssignment(values, fields, where + ')', [&](Statement& update) {
        update.bindText(numbers);
        for (const Record* row : held) {
            update.bind(row->isDeleted() ? 1 : 0);
            for (const int position : positions)
                bindField(update, *row, position);
        }
        update.step();
        written = connection_.sqlite().changedRows();
    });
    return written;
}

bool RowStore::assignRead(const Record& values, const Reader& read, qint64 expected, qint64& count)
{
    const TableDef& definition = table_.definition();
    const std::optional<std::vector<int>> read_ = ruleReads(*connection_, definition);
    if (!read_)
        return false;
    const std::vector<int>& positions = *read_;
    QByteArray columns = "_recno,_deleted";
    for (const int position : positions)
        columns += ',' + quoted(definition.fields[position].name);

    // The rows that hold the same values in the fields that the rule reads are stamped alike.
    struct Group {
        Record probe;
        std::vector<RecNo> numbers = {};
    };
    QHash<QByteArray, Group> groups;
    count = 0;
    // Neighbouring rows mostly hold the same, so the last group is tried before the hash.
    QByteArray held;
    QByteArray lastHeld;
    Group* last = nullptr;
    read(columns, [&](const Statement& row) {
        ++count;
        held.truncate(0);
        held += row.number(1) != 0 ? '1' : '0';
        for (size_t i = 0; i < positions.size(); ++i) {
            const int column = int(i) + 2;
            const qint64 number = row.number(column);
            held += '\0';
            held += Cells::holdsBytes(definition.fields[positions[i]])
                        ? row.bytes(column)
                        : QByteArrayView(reinterpret_cast<const char*>(&number), sizeof number);
        }
        if (last && held == lastHeld) {
            last->numbers.push_back(row.number(0));
            return;
        }
        auto group = groups.find(held);
        if (group == groups.end()) {
            Record probe = table_.blank();
            for (size_t i = 0; i < positions.size(); ++i) {
                const int column = int(i) + 2;
                Cells::holdsBytes(definition.fields[positions[i]])
                    ? Cells::setBytes(probe, positions[i], row.bytes(column))
                    : Cells::setNumber(probe, positions[i], row.number(column));
            }
            probe.setDeleted(row.number(1) != 0);
            Cells::clearTouched(probe);
            group = groups.insert(held, {std::move(probe)});
        }
        group->numbers.push_back(row.number(0));
        last = &*group;
        lastHeld = held;
    });
    if (expected >= 0 && count != expected)
        return false;

    const QBitArray known = knownFrom(definition, positions);
    std::vector<std::pair<Group*, QBitArray>> writes;
    for (Group& group : groups) {
        editOf(values)(group.probe);
        if (connection_->rowRulesEnabled)
            applyRowRule({group.probe, false, false, true, connection_->stamp(), connection_->writeRun()});
        const QBitArray fields = Cells::touched(group.probe);
        if (!table_.keysFollow(fields, fields | known))
            return false;
        writes.emplace_back(&group, fields);
    }
    // One lock for the table, as the row-by-row path would take it after its first few hundred rows anyway.
    if (!writes.empty() && !table_.locks().tryLockAllForWriting(owner))
        return false;
    for (const auto& [group, fields] : writes)
        table_.assign(group->probe, fields, jsonOf(group->numbers));
    return true;
}

bool RowStore::assignAlike(const Record& values, const std::vector<RecNo>& wanted)
{
    const TableDef& definition = table_.definition();
    const std::optional<std::vector<int>> positions = ruleReads(*connection_, definition);
    if (!positions)
        return false;
    QByteArray columns = "_deleted";
    for (const int position : *positions)
        columns += ',' + quoted(definition.fields[position].name);
    std::optional<Record> held;
    {
        Statement probes(table_.sqlite(),
                         "SELECT " + columns + " FROM " + table_.sqlName() + " WHERE _recno IN (?,?,?)");
        probes.bind(wanted.front()).bind(wanted[wanted.size() / 2]).bind(wanted.back());
        qsizetype found = 0;
        while (probes.step()) {
            ++found;
            Record row = heldIn(table_, probes, *positions);
            if (held && !isHeldAlike(*held, row, *positions))
                return false;
            held = std::move(row);
        }
        if (found < std::min<qsizetype>(3, qsizetype(wanted.size())))
            return false;
    }
    Record written = *held;
    editOf(values)(written);
    if (connection_->rowRulesEnabled)
        applyRowRule({written, false, false, true, connection_->stamp(), connection_->writeRun()});
    const QBitArray fields = Cells::touched(written);
    if (!table_.keysFollow(fields, fields | knownFrom(definition, *positions)) ||
        !table_.locks().tryLockAllForWriting(owner))
        return false;
    // A row that holds something else undoes what the statement wrote.
    Transaction alike(connection_);
    if (table_.assignWhereHeld(written, fields, jsonOf(wanted), {&*held}, *positions) != qint64(wanted.size()))
        return false;
    alike.commit().orThrow();
    return true;
}

bool RowStore::assignGrouped(const Record& values, const std::vector<RecNo>& wanted)
{
    const TableDef& definition = table_.definition();
    const std::optional<std::vector<int>> positions = ruleReads(*connection_, definition);
    if (!positions)
        return false;
    QByteArray columns = "_deleted";
    for (const int position : *positions)
        columns += ',' + quoted(definition.fields[position].name) +
                   (Cells::holdsBytes(definition.fields[position]) ? " COLLATE BINARY" : "");
    const QByteArray numbers = jsonOf(wanted);

    struct Group {
        Record held;
        Record written;
        QBitArray fields;
    };
    std::vector<Group> groups;
    qint64 count = 0;
    // Walked in the order of the numbers, whatever index would give the groups in order.
    Statement query(table_.sqlite(), "SELECT " + columns + ",count(*) FROM json_each(?) AS n CROSS JOIN " +
                                         table_.sqlName() + " AS t ON t._recno = n.value GROUP BY " + columns);
    query.bindText(numbers);
    const int countColumn = int(positions->size()) + 1;
    while (query.step()) {
        count += query.number(countColumn);
        Record held = heldIn(table_, query, *positions);
        groups.push_back({held, held});
    }
    // A number of no row gets the row-by-row path, which refuses it.
    if (count != qint64(wanted.size()))
        return false;

    const QBitArray known = knownFrom(definition, *positions);
    for (Group& group : groups) {
        editOf(values)(group.written);
        if (connection_->rowRulesEnabled)
            applyRowRule({group.written, false, false, true, connection_->stamp(), connection_->writeRun()});
        group.fields = Cells::touched(group.written);
        if (!table_.keysFollow(group.fields, group.fields | known))
            return false;
    }
    // The groups that the rule stamps alike are one statement: mostly all of them, as only a blank stamp differs.
    // A key that also reads what the groups hold differs between them.
    const auto isStampedAs = [&](const Group& group, const Group& other) {
        if (group.fields != other.fields || !table_.keysFollow(group.fields, group.fields))
            return false;
        for (int i = 0; i < definition.fields.size(); ++i) {
            if (group.fields.testBit(i) && !Cells::same(group.written, other.written, i))
                return false;
        }
        return !group.fields.testBit(definition.fields.size()) ||
               group.written.isDeleted() == other.written.isDeleted();
    };
    std::vector<std::vector<const Group*>> writes;
    for (const Group& group : groups) {
        const auto alike =
            std::ranges::find_if(writes, [&](const auto& write) { return isStampedAs(group, *write.front()); });
        alike == writes.end() ? writes.push_back({&group}) : alike->push_back(&group);
    }
    // One lock for the table, as the row-by-row path would take it after its first few hundred rows anyway.
    if (!writes.empty() && !table_.locks().tryLockAllForWriting(owner))
        return false;
    for (const std::vector<const Group*>& write : writes) {
        const Group& first = *write.front();
        if (writes.size() == 1) {
            table_.assign(first.written, first.fields, numbers);
            continue;
        }
        std::vector<const Record*> held;
        for (const Group* group : write)
            held.push_back(&group->held);
        table_.assignWhereHeld(first.written, first.fields, numbers, held, *positions);
    }
    return true;
}

qint64 RowStore::assignAll(const Rows& rows, const Selection& selection, const Record& values)
{
    requireWritable();
    const Record changes = table_.conformed(values);
    if (isBuffered() || !selection.tests.empty() || selection.showsOnlyFirstOfKey())
        return changeAll(rows, editOf(changes));
    Transaction transaction(connection_);
    const auto unlock = qScopeGuard([this] { connection_->unlockWritten(); });
    qint64 count = 0;
    const auto read = [&](const QByteArray& columns, const std::function<void(const Statement&)>& visit) {
        queryStored(table_, selection, {.whole = true}, columns, [&](const Statement& row) {
            visit(row);
            return true;
        });
    };
    if (!assignRead(changes, read, -1, count))
        count = changeAll(rows, editOf(changes));
    transaction.commit().orThrow();
    return count;
}

qint64 RowStore::assignEach(const std::vector<RecNo>& numbers, const Record& values)
{
    requireWritable();
    const Record changes = table_.conformed(values);
    if (isBuffered() || numbers.empty())
        return changeEach([&] { return numbers; }, editOf(changes));
    Transaction transaction(connection_);
    const auto unlock = qScopeGuard([this] { connection_->unlockWritten(); });
    std::vector<RecNo> wanted = numbers;
    std::ranges::sort(wanted);
    wanted.erase(std::ranges::unique(wanted).begin(), wanted.end());
    if (!assignAlike(changes, wanted) && !assignGrouped(changes, wanted))
        changeEach([&] { return numbers; }, editOf(changes));
    transaction.commit().orThrow();
    return qint64(numbers.size());
}

} // namespace zepir
